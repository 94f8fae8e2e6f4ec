// Readers of the engine components used in scenes and templates, and of the engine's asset kinds.
#include "app/PlatformComponents.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ContentRanges.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldTable.h"
#include "platform/content/GltfModel.h"
#include "platform/content/TemplateScope.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Sky.h"

namespace Tarvello {

namespace {

constexpr std::pair<const char*, Platform::PrimitiveMesh> MeshNames[] = {
    {"Box", Platform::PrimitiveMesh::Box},           {"Sphere", Platform::PrimitiveMesh::Sphere},
    {"Cylinder", Platform::PrimitiveMesh::Cylinder}, {"Capsule", Platform::PrimitiveMesh::Capsule},
    {"Cone", Platform::PrimitiveMesh::Cone},         {"Plane", Platform::PrimitiveMesh::Plane},
};

}  // namespace

}  // namespace Tarvello

// Shared materials are meant to change at run time (stencil operation, tint) for every renderer that
// holds them; the catalogue hands assets out read-only, so renderers take them back as writable.
template <>
struct Platform::ContentField<std::shared_ptr<Platform::Material>> {
  static std::shared_ptr<Material> Read(const ContentNode& name, TemplateScope& scope) {
    return std::const_pointer_cast<Material>(scope.AssetNamed<Material>(name));
  }
};

namespace Tarvello {

namespace {

// {"type": "MeshRenderer" or "SkinnedMeshRenderer", "mesh": "Box", "size": [x, y, z], "offset": [x, y, z],
//  "material": name or "materials": [names], "castShadows": true, "receiveShadows": true}; all optional.
template <class R>
void RegisterRenderer(Platform::ComponentRegistry& registry, std::string typeName) {
  using Platform::Optional;
  registry.Register<R>(std::move(typeName),
                       Platform::FieldTable<R>()
                           .Field("mesh", &R::SetMesh, Optional{}, Platform::Named{MeshNames})
                           .Field("size", &R::SetMeshSize, Optional{}, ContentRanges::Size)
                           .Field("offset", &R::SetMeshOffset, Optional{}, ContentRanges::Position)
                           .Field("material", &R::SetSharedMaterial, Optional{})
                           .Field("materials", &R::SetSharedMaterials, Optional{})
                           .Field("castShadows", &R::SetCastShadows, Optional{})
                           .Field("receiveShadows", &R::SetReceiveShadows, Optional{})
                           .Check([](const Platform::ContentNode& entry, Platform::TemplateScope&) {
                             if (entry.Has("material") && entry.Has("materials"))
                               entry.Fail("expected one of \"material\" and \"materials\"");
                           }));
}

void RegisterColliders(Platform::ComponentRegistry& registry) {
  using Platform::BoxCollider;
  using Platform::Optional;
  using Platform::SphereCollider;
  // {"type": "BoxCollider", "center": [x, y, z], "size": [x, y, z], "isTrigger": false}; all optional.
  registry.Register<BoxCollider>("BoxCollider",
                                 Platform::FieldTable<BoxCollider>()
                                     .Field("center", &BoxCollider::SetCenter, Optional{}, ContentRanges::Position)
                                     .Field("size", &BoxCollider::SetSize, Optional{}, ContentRanges::Size)
                                     .Field("isTrigger", &BoxCollider::SetIsTrigger, Optional{}));
  // {"type": "SphereCollider", "center": [x, y, z], "radius": 0.5, "isTrigger": false}; all optional.
  registry.Register<SphereCollider>(
      "SphereCollider", Platform::FieldTable<SphereCollider>()
                            .Field("center", &SphereCollider::SetCenter, Optional{}, ContentRanges::Position)
                            .Field("radius", &SphereCollider::SetRadius, Optional{}, ContentRanges::Size)
                            .Field("isTrigger", &SphereCollider::SetIsTrigger, Optional{}));
}

// The node a controller problem's JSON pointer names, or the deepest part of it the file has.
Platform::ContentNode NodeAt(const Platform::ContentNode& root, const std::string& pointer) {
  // `at` is the start of the current step; 1 skips the leading slash and 0 marks the last step as
  // done. For "/states/2/name" it goes 1, 8, 10, 0 while the steps are "states", "2" and "name".
  // An empty pointer skips the loop and gives the root.
  Platform::ContentNode node = root;
  size_t at = 1;
  while (at <= pointer.size() && at > 0) {
    const size_t end = pointer.find('/', at);
    const std::string step = pointer.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (node.IsArray()) {
      const auto items = node.Items();
      // A step below an array has to be a decimal index, because stoul throws on text that does
      // not start with a number.
      const size_t index = std::stoul(step);
      // An index past the end stops at the array itself: with three states, "/states/5/name" gives
      // the "states" node.
      if (index >= items.size()) break;
      node = items[index];
    } else if (node.IsObject() && node.Has(step)) {
      node = node.Child(step);
    } else {
      // A key the file leaves out ends the walk at its parent, so a problem with an omitted
      // optional field is reported on the object that lacks it.
      break;
    }
    at = end == std::string::npos ? 0 : end + 1;
  }
  return node;
}

using Clip = Platform::AnimationClip;
using Controller = Platform::AnimatorController;
using Platform::Named;
using Platform::Optional;
using Platform::Rows;

constexpr std::pair<const char*, Clip::Property> ClipProperties[] = {
    {"localPosition", Clip::Property::LocalPosition},
    {"localEulerAngles", Clip::Property::LocalEulerAngles},
    {"localScale", Clip::Property::LocalScale},
};
constexpr std::pair<const char*, Controller::ParameterType> ParameterTypes[] = {
    {"Float", Controller::ParameterType::Float}, {"Trigger", Controller::ParameterType::Trigger}};
constexpr std::pair<const char*, Controller::Comparison> Comparisons[] = {{"Greater", Controller::Comparison::Greater},
                                                                          {"Less", Controller::Comparison::Less}};

// An animator controller, from the innermost record out: each table names the ones it holds.
const Platform::FieldTable<Clip::Keyframe> KeyframeFields =
    Platform::FieldTable<Clip::Keyframe>()
        .Field("time", &Clip::Keyframe::time, ContentRanges::ClipTime)
        .Field("value", &Clip::Keyframe::value);
const Platform::FieldTable<Clip::Curve> CurveFields =
    Platform::FieldTable<Clip::Curve>()
        .Field("path", &Clip::Curve::path, Optional{})
        .Field("property", &Clip::Curve::property, Optional{}, Named{ClipProperties})
        .Field("keys", &Clip::Curve::keys, Optional{}, Rows{KeyframeFields});
const Platform::FieldTable<Clip::Event> EventFields = Platform::FieldTable<Clip::Event>()
                                                          .Field("time", &Clip::Event::time, ContentRanges::ClipTime)
                                                          .Field("function", &Clip::Event::function);
const Platform::FieldTable<Clip> ClipFields =
    Platform::FieldTable<Clip>()
        .Field("name", &Clip::name, Optional{})
        .Field("duration", &Clip::duration, Optional{}, ContentRanges::ClipTime)
        .Field("loop", &Clip::loop, Optional{})
        .Field("curves", &Clip::curves, Optional{}, Rows{CurveFields})
        .Field("events", &Clip::events, Optional{}, Rows{EventFields});
// What a model's animation takes from content besides its curves: whether it loops, and its events.
const Platform::FieldTable<Clip> ModelClipFields = Platform::FieldTable<Clip>()
                                                       .Field("loop", &Clip::loop, Optional{})
                                                       .Field("events", &Clip::events, Optional{}, Rows{EventFields});

// The node of `model` that `rootNode` names; the content check stops there when the model has none.
int ModelRoot(const Platform::GltfModel& model, const Platform::ContentNode& rootNode) {
  const int root = model.FindNode(rootNode.AsString());
  if (root < 0)
    rootNode.Fail("the model " + model.DisplayName() + " has no node named \"" + rootNode.AsString() + "\"");
  return root;
}

// The animation `name` of `model`, played on the object made from its node `root`. The content check
// stops at `nameWhere` when the model has no such animation, at `rootWhere` when it drives a node
// outside `root`.
Clip ModelAnimation(const Platform::GltfModel& model, int root, const std::string& name, bool loop,
                    const Platform::ContentNode& nameWhere, const Platform::ContentNode& rootWhere) {
  const Platform::GltfModel::Animation* animation = model.FindAnimation(name);
  if (!animation) {
    std::string known;
    for (const std::string& each : model.AnimationNames()) known += (known.empty() ? "" : ", ") + each;
    nameWhere.Fail("the model " + model.DisplayName() + " has no animation named \"" + name +
                   "\" (it has: " + (known.empty() ? "none" : known) + ")");
  }
  try {
    return model.Clip(*animation, root, loop);
  } catch (const Platform::ContentError& error) {
    rootWhere.Fail(error.Message() + " (in " + error.File() + ")");
  }
}

// {"model": name, "node": the node the animator's object is, "animation": name, "loop", "events"}: an
// animation of a model, played on the object made from `node` (each channel drives a node under it).
Clip ReadModelClip(const Platform::ContentNode& node, Platform::TemplateScope& scope) {
  const std::shared_ptr<const Platform::GltfModel> model = scope.Library().Model(node.Child("model"));
  const int root = ModelRoot(*model, node.Child("node"));
  Clip clip =
      ModelAnimation(*model, root, node.String("animation"), false, node.Child("animation"), node.Child("node"));
  ModelClipFields.ReadInto(clip, node, scope);
  return clip;
}

}  // namespace

}  // namespace Tarvello

// A state's clip is written out in content, or is a model's animation.
template <>
struct Platform::ContentField<Platform::AnimationClip> {
  static AnimationClip Read(const ContentNode& node, TemplateScope& scope) {
    if (node.Has("model")) return Tarvello::ReadModelClip(node, scope);
    AnimationClip clip;
    Tarvello::ClipFields.ReadInto(clip, node, scope);
    return clip;
  }
};

namespace Tarvello {

namespace {

const Platform::FieldTable<Controller::Parameter> ParameterFields =
    Platform::FieldTable<Controller::Parameter>()
        .Field("name", &Controller::Parameter::name)
        .Field("type", &Controller::Parameter::type, Named{ParameterTypes})
        .Field("default", &Controller::Parameter::defaultValue, Optional{});
const Platform::FieldTable<Controller::State> StateFields =
    Platform::FieldTable<Controller::State>()
        .Field("name", &Controller::State::name)
        .Field("clip", &Controller::State::clip, Optional{})
        .Field("speed", &Controller::State::speed, Optional{}, ContentRanges::PlaybackSpeed)
        .Field("next", &Controller::State::next, Optional{})
        .Field("speedParameter", &Controller::State::speedParameter, Optional{});
const Platform::FieldTable<Controller::Condition> ConditionFields =
    Platform::FieldTable<Controller::Condition>()
        .Field("parameter", &Controller::Condition::parameter)
        .Field("comparison", &Controller::Condition::comparison, Named{Comparisons})
        .Field("threshold", &Controller::Condition::threshold, Optional{});
const Platform::FieldTable<Controller::Transition> TransitionFields =
    Platform::FieldTable<Controller::Transition>()
        .Field("from", &Controller::Transition::from, Optional{})
        .Field("to", &Controller::Transition::to)
        .Field("trigger", &Controller::Transition::trigger, Optional{})
        .Field("conditions", &Controller::Transition::conditions, Optional{}, Rows{ConditionFields})
        .Field("fade", &Controller::Transition::fade, Optional{}, ContentRanges::ClipTime);
const Platform::FieldTable<Controller::Turn> TurnFields =
    Platform::FieldTable<Controller::Turn>()
        .Field("parameter", &Controller::Turn::parameter)
        .Field("path", &Controller::Turn::path, Optional{})
        .Field("degreesPerSecond", &Controller::Turn::degreesPerSecond, ContentRanges::AnimatedTurn);
const Platform::FieldTable<Controller> ControllerFields =
    Platform::FieldTable<Controller>()
        .Field("parameters", &Controller::parameters, Optional{}, Rows{ParameterFields})
        .Field("states", &Controller::states, Optional{}, Rows{StateFields})
        .Field("defaultState", &Controller::defaultState, Optional{})
        .Field("transitions", &Controller::transitions, Optional{}, Rows{TransitionFields})
        .Field("turns", &Controller::turns, Optional{}, Rows{TurnFields});

// {"from": controller, "model": name, "node": name}: the controller `from`, every state of it playing the
// animation of the same name of this model's node instead, with the same looping and events. Models made
// on one skeleton share their clips' names but not their bones' lengths, so each plays its own animations.
std::shared_ptr<Controller> ReadControllerForModel(Platform::ContentLibrary& library,
                                                   const Platform::ContentNode& node) {
  auto controller = std::make_shared<Controller>(*library.Assets().Get<Controller>(node.Child("from")));
  const std::shared_ptr<const Platform::GltfModel> model = library.Model(node.Child("model"));
  const int root = ModelRoot(*model, node.Child("node"));
  for (Controller::State& state : controller->states) {
    Clip clip = ModelAnimation(*model, root, state.clip.name, state.clip.loop, node.Child("model"), node.Child("node"));
    clip.events = std::move(state.clip.events);
    state.clip = std::move(clip);
  }
  return controller;
}

// {"parameters": [{"name", "type": "Float" | "Trigger", "default"}], "states": [{"name", "clip": {"duration",
//  "loop", "curves": [{"path", "property", "keys": [{"time", "value"}]}], "events": [{"time", "function"}]},
//  "speed", "speedParameter", "next"}], "defaultState", "transitions": [{"from", "to", "trigger", "conditions":
//  [{"parameter", "comparison": "Greater" | "Less", "threshold"}], "fade"}], "turns": [{"parameter", "path",
//  "degreesPerSecond"}]}; a clip may instead be a model's animation (ReadModelClip). Or a controller made
// from another for a model (ReadControllerForModel).
std::shared_ptr<Controller> ReadController(Platform::ContentLibrary& library, const Platform::ContentNode& node) {
  std::shared_ptr<Controller> controller;
  if (node.Has("from")) {
    controller = ReadControllerForModel(library, node);
  } else {
    controller = std::make_shared<Controller>();
    // Rows hold values; only a model's animation reaches into the library, for the model.
    Platform::TemplateScope scope(library);
    ControllerFields.ReadInto(*controller, node, scope);
  }
  controller->name = node.Path().substr(node.Path().rfind('/') + 1);
  if (auto problem = controller->Validate()) NodeAt(node, problem->path).Fail(problem->message);
  return controller;
}

}  // namespace

void PlatformComponents::Register(Platform::ComponentRegistry& registry) {
  // {"type": "Camera", "fieldOfView": degrees, "near": units, "far": units}, each optional.
  using Platform::Camera;
  registry.Register<Camera>(
      "Camera", Platform::FieldTable<Camera>()
                    .Field("fieldOfView", &Camera::SetFieldOfView, Platform::Optional{}, ContentRanges::FieldOfView)
                    .Field("near", &Camera::SetNearClipPlane, Platform::Optional{}, ContentRanges::ClipDistance)
                    .Field("far", &Camera::SetFarClipPlane, Platform::Optional{}, ContentRanges::ClipDistance)
                    .Check([](const Platform::ContentNode& entry, Platform::TemplateScope&) {
                      const Camera defaults;
                      if (entry.Float("far", defaults.FarClipPlane()) <= entry.Float("near", defaults.NearClipPlane()))
                        entry.Fail("expected near < far");
                    }));
  // {"type": "Sky", "top": colour, "bottom": colour, "sun": colour, "ambient": colour}, each optional (daylight).
  using Platform::Sky;
  registry.Register<Sky>("Sky", Platform::FieldTable<Sky>()
                                    .Field("top", &Sky::SetTop, Platform::Optional{})
                                    .Field("bottom", &Sky::SetBottom, Platform::Optional{})
                                    .Field("sun", &Sky::SetSunColour, Platform::Optional{})
                                    .Field("ambient", &Sky::SetAmbient, Platform::Optional{}));
  RegisterRenderer<Platform::MeshRenderer>(registry, "MeshRenderer");
  RegisterRenderer<Platform::SkinnedMeshRenderer>(registry, "SkinnedMeshRenderer");
  RegisterColliders(registry);
  // {"type": "Animator", "controller": name of an "animatorController" asset}.
  registry.Register<Platform::Animator>(
      "Animator", Platform::FieldTable<Platform::Animator>().Field("controller", &Platform::Animator::SetController));
}

void PlatformComponents::RegisterAssetKinds(Platform::ContentLibrary& library) {
  // {"color": colour, "surface": "opaque" | "unlit" | "transparent" | "xray" | "lens", "ints": {"_StencilOp": 0, ...}};
  // all optional (white, opaque, no properties). See Platform::MaterialSurface for how each surface draws.
  library.RegisterAssetKind<Platform::Material>("material", [](const Platform::ContentNode& node) {
    constexpr std::pair<const char*, Platform::MaterialSurface> surfaces[] = {
        {"opaque", Platform::MaterialSurface::Opaque},
        {"unlit", Platform::MaterialSurface::Unlit},
        {"transparent", Platform::MaterialSurface::Transparent},
        {"xray", Platform::MaterialSurface::XRay},
        {"lens", Platform::MaterialSurface::Lens}};
    auto material = std::make_shared<Platform::Material>(node.Path().substr(node.Path().rfind('/') + 1),
                                                         node.Color("color", glm::vec4(1.0f)));
    material->SetSurface(node.Enum("surface", surfaces, Platform::MaterialSurface::Opaque));
    if (auto ints = node.Optional("ints"))
      for (const auto& [name, value] : ints->Members()) material->SetInt(name, value.AsInt());
    return material;
  });
  library.RegisterAssetKind<Platform::AnimatorController>(
      "animatorController", [&library](const Platform::ContentNode& node) { return ReadController(library, node); });
}

}  // namespace Tarvello
