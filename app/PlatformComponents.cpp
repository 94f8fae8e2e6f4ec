// Readers of the engine components used in scenes and templates, and of the engine's asset kinds.
#include "app/PlatformComponents.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/GltfModel.h"
#include "platform/content/TemplateScope.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Tarvello {

namespace {

constexpr std::pair<const char*, Platform::PrimitiveMesh> MeshNames[] = {
    {"Box", Platform::PrimitiveMesh::Box},         {"Sphere", Platform::PrimitiveMesh::Sphere},
    {"Cylinder", Platform::PrimitiveMesh::Cylinder}, {"Capsule", Platform::PrimitiveMesh::Capsule},
    {"Cone", Platform::PrimitiveMesh::Cone},       {"Plane", Platform::PrimitiveMesh::Plane},
};

// Shared materials are meant to change at run time (stencil operation, tint) for every renderer that
// holds them; the catalogue hands assets out read-only, so renderers take them back as writable.
std::shared_ptr<Platform::Material> SharedMaterial(Platform::TemplateScope& scope, const Platform::ContentNode& name) {
  return std::const_pointer_cast<Platform::Material>(scope.AssetNamed<Platform::Material>(name));
}

// {"type": "MeshRenderer" or "SkinnedMeshRenderer", "mesh": "Box", "size": [x, y, z], "offset": [x, y, z],
//  "material": name or "materials": [names], "castShadows": true, "receiveShadows": true}; all optional.
template <class R>
void RegisterRenderer(Platform::ComponentRegistry& registry, std::string typeName) {
  registry.Register<R>(std::move(typeName), [](const Platform::ContentNode& entry, Platform::TemplateScope& scope) {
    const auto mesh = entry.Enum("mesh", MeshNames, Platform::PrimitiveMesh::Box);
    const glm::vec3 size = entry.Vec3("size", glm::vec3(1.0f));
    const glm::vec3 offset = entry.Vec3("offset", glm::vec3(0.0f));
    Platform::Renderer::MaterialList materials;
    if (auto one = entry.Optional("material")) materials.push_back(SharedMaterial(scope, *one));
    if (auto many = entry.Optional("materials"))
      for (const Platform::ContentNode& name : many->Items()) materials.push_back(SharedMaterial(scope, name));
    const bool cast = entry.Bool("castShadows", true);
    const bool receive = entry.Bool("receiveShadows", true);
    return [=](R& renderer, const Platform::InstanceContext&) {
      renderer.SetMesh(mesh);
      renderer.SetMeshSize(size);
      renderer.SetMeshOffset(offset);
      renderer.SetSharedMaterials(materials);
      renderer.SetCastShadows(cast);
      renderer.SetReceiveShadows(receive);
    };
  });
}

void RegisterColliders(Platform::ComponentRegistry& registry) {
  // {"type": "BoxCollider", "center": [x, y, z], "size": [x, y, z], "isTrigger": false}; all optional.
  registry.Register<Platform::BoxCollider>("BoxCollider", [](const Platform::ContentNode& entry, Platform::TemplateScope&) {
    const glm::vec3 center = entry.Vec3("center", glm::vec3(0.0f));
    const glm::vec3 size = entry.Vec3("size", glm::vec3(1.0f));
    if (size.x < 0.0f || size.y < 0.0f || size.z < 0.0f) entry.Child("size").Fail("a box cannot be smaller than nothing");
    const bool trigger = entry.Bool("isTrigger", false);
    return [=](Platform::BoxCollider& box, const Platform::InstanceContext&) {
      box.SetCenter(center);
      box.SetSize(size);
      box.SetIsTrigger(trigger);
    };
  });
  // {"type": "SphereCollider", "center": [x, y, z], "radius": 0.5, "isTrigger": false}; all optional.
  registry.Register<Platform::SphereCollider>(
      "SphereCollider", [](const Platform::ContentNode& entry, Platform::TemplateScope&) {
        const glm::vec3 center = entry.Vec3("center", glm::vec3(0.0f));
        const float radius = entry.Float("radius", 0.5f);
        if (radius < 0.0f) entry.Child("radius").Fail("a sphere cannot be smaller than nothing");
        const bool trigger = entry.Bool("isTrigger", false);
        return [=](Platform::SphereCollider& sphere, const Platform::InstanceContext&) {
          sphere.SetCenter(center);
          sphere.SetRadius(radius);
          sphere.SetIsTrigger(trigger);
        };
      });
}

// The node a controller problem's JSON pointer names, or the deepest part of it the file has.
Platform::ContentNode NodeAt(const Platform::ContentNode& root, const std::string& pointer) {
  Platform::ContentNode node = root;
  size_t at = 1;
  while (at <= pointer.size() && at > 0) {
    const size_t end = pointer.find('/', at);
    const std::string step = pointer.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (node.IsArray()) {
      const auto items = node.Items();
      const size_t index = std::stoul(step);
      if (index >= items.size()) break;
      node = items[index];
    } else if (node.IsObject() && node.Has(step)) {
      node = node.Child(step);
    } else {
      break;
    }
    at = end == std::string::npos ? 0 : end + 1;
  }
  return node;
}

template <class Read>
auto ReadList(const Platform::ContentNode& node, std::string_view key, Read read) {
  std::vector<decltype(read(node))> items;
  if (auto list = node.Optional(key))
    for (const Platform::ContentNode& item : list->Items()) items.push_back(read(item));
  return items;
}

std::vector<Platform::AnimationClip::Event> ReadEvents(const Platform::ContentNode& node) {
  return ReadList(node, "events", [](const Platform::ContentNode& e) {
    return Platform::AnimationClip::Event{e.Float("time"), e.String("function")};
  });
}

// {"model": name, "node": the node the animator's object is, "animation": name, "loop", "events"}: an
// animation of a model, played on the object made from `node` (each channel drives a node under it).
Platform::AnimationClip ReadModelClip(const Platform::ContentNode& node, Platform::ContentLibrary& library) {
  const std::shared_ptr<const Platform::GltfModel> model = library.Model(node.Child("model"));
  const Platform::ContentNode rootNode = node.Child("node");
  const int root = model->FindNode(rootNode.AsString());
  if (root < 0) rootNode.Fail("the model " + model->DisplayName() + " has no node named \"" + rootNode.AsString() + "\"");
  const Platform::ContentNode animationNode = node.Child("animation");
  const Platform::GltfModel::Animation* animation = model->FindAnimation(animationNode.AsString());
  if (!animation) {
    std::string known;
    for (const std::string& name : model->AnimationNames()) known += (known.empty() ? "" : ", ") + name;
    animationNode.Fail("the model " + model->DisplayName() + " has no animation named \"" + animationNode.AsString() +
                       "\" (it has: " + (known.empty() ? "none" : known) + ")");
  }
  Platform::AnimationClip clip;
  try {
    clip = model->Clip(*animation, root, node.Bool("loop", false));
  } catch (const Platform::ContentError& error) {
    rootNode.Fail(error.Message() + " (in " + error.File() + ")");
  }
  clip.events = ReadEvents(node);
  return clip;
}

Platform::AnimationClip ReadClip(const Platform::ContentNode& node, Platform::ContentLibrary& library) {
  if (node.Has("model")) return ReadModelClip(node, library);
  constexpr std::pair<const char*, Platform::AnimationClip::Property> properties[] = {
      {"localPosition", Platform::AnimationClip::Property::LocalPosition},
      {"localEulerAngles", Platform::AnimationClip::Property::LocalEulerAngles},
      {"localScale", Platform::AnimationClip::Property::LocalScale},
  };
  Platform::AnimationClip clip;
  clip.name = node.String("name", "");
  clip.duration = node.Float("duration", 0.0f);
  clip.loop = node.Bool("loop", false);
  clip.curves = ReadList(node, "curves", [&](const Platform::ContentNode& c) {
    return Platform::AnimationClip::Curve{
        c.String("path", ""), c.Enum("property", properties, Platform::AnimationClip::Property::LocalPosition),
        ReadList(c, "keys", [](const Platform::ContentNode& k) {
          return Platform::AnimationClip::Keyframe{k.Float("time"), k.Vec3("value")};
        })};
  });
  clip.events = ReadEvents(node);
  return clip;
}

// {"parameters": [{"name", "type": "Float" | "Trigger", "default"}], "states": [{"name", "clip": {"duration",
//  "loop", "curves": [{"path", "property", "keys": [{"time", "value"}]}], "events": [{"time", "function"}]},
//  "speed", "speedParameter", "next"}], "defaultState", "transitions": [{"from", "to", "trigger", "conditions":
//  [{"parameter", "comparison": "Greater" | "Less", "threshold"}], "fade"}], "turns": [{"parameter", "path",
//  "degreesPerSecond"}]}; a clip may instead be a model's animation (ReadModelClip).
std::shared_ptr<Platform::AnimatorController> ReadController(const Platform::ContentNode& node,
                                                             Platform::ContentLibrary& library) {
  using Controller = Platform::AnimatorController;
  constexpr std::pair<const char*, Controller::ParameterType> types[] = {{"Float", Controller::ParameterType::Float},
                                                                         {"Trigger", Controller::ParameterType::Trigger}};
  constexpr std::pair<const char*, Controller::Comparison> comparisons[] = {{"Greater", Controller::Comparison::Greater},
                                                                            {"Less", Controller::Comparison::Less}};
  auto controller = std::make_shared<Controller>();
  controller->name = node.Path().substr(node.Path().rfind('/') + 1);
  controller->parameters = ReadList(node, "parameters", [&](const Platform::ContentNode& p) {
    return Controller::Parameter{p.String("name"), p.Enum("type", types), p.Float("default", 0.0f)};
  });
  controller->states = ReadList(node, "states", [&](const Platform::ContentNode& s) {
    const auto clip = s.Optional("clip");
    return Controller::State{s.String("name"), clip ? ReadClip(*clip, library) : Platform::AnimationClip{},
                             s.Float("speed", 1.0f), s.String("next", ""), s.String("speedParameter", "")};
  });
  controller->defaultState = node.String("defaultState", "");
  controller->transitions = ReadList(node, "transitions", [&](const Platform::ContentNode& t) {
    return Controller::Transition{t.String("from", ""), t.String("to"), t.String("trigger", ""),
                                  ReadList(t, "conditions", [&](const Platform::ContentNode& c) {
                                    return Controller::Condition{c.String("parameter"), c.Enum("comparison", comparisons),
                                                                 c.Float("threshold", 0.0f)};
                                  }),
                                  t.Float("fade", 0.0f)};
  });
  controller->turns = ReadList(node, "turns", [](const Platform::ContentNode& t) {
    return Controller::Turn{t.String("parameter"), t.String("path", ""), t.Float("degreesPerSecond")};
  });
  if (auto problem = controller->Validate()) NodeAt(node, problem->path).Fail(problem->message);
  return controller;
}

}  // namespace

void PlatformComponents::Register(Platform::ComponentRegistry& registry) {
  // {"type": "Camera", "fieldOfView": degrees, "near": units, "far": units}, each optional.
  registry.Register<Platform::Camera>("Camera", [](const Platform::ContentNode& entry, Platform::TemplateScope&) {
    const Platform::Camera defaults;
    const float fieldOfView = entry.Float("fieldOfView", defaults.FieldOfView());
    const float nearPlane = entry.Float("near", defaults.NearClipPlane());
    const float farPlane = entry.Float("far", defaults.FarClipPlane());
    if (fieldOfView <= 0.0f || fieldOfView >= 180.0f) entry.Child("fieldOfView").Fail("expected degrees between 0 and 180");
    if (nearPlane <= 0.0f || farPlane <= nearPlane) entry.Fail("expected 0 < near < far");
    return [=](Platform::Camera& camera, const Platform::InstanceContext&) {
      camera.SetFieldOfView(fieldOfView);
      camera.SetNearClipPlane(nearPlane);
      camera.SetFarClipPlane(farPlane);
    };
  });
  RegisterRenderer<Platform::MeshRenderer>(registry, "MeshRenderer");
  RegisterRenderer<Platform::SkinnedMeshRenderer>(registry, "SkinnedMeshRenderer");
  RegisterColliders(registry);
  // {"type": "Animator", "controller": name of an "animatorController" asset}.
  registry.Register<Platform::Animator>("Animator", [](const Platform::ContentNode& entry, Platform::TemplateScope& scope) {
    const auto controller = scope.AssetNamed<Platform::AnimatorController>(entry.Child("controller"));
    return [controller](Platform::Animator& animator, const Platform::InstanceContext&) { animator.SetController(controller); };
  });
}

void PlatformComponents::RegisterAssetKinds(Platform::ContentLibrary& library) {
  // {"color": colour, "surface": "opaque" | "unlit" | "transparent" | "xray" | "lens", "ints": {"_StencilOp": 0, ...}};
  // all optional (white, opaque, no properties). See Platform::MaterialSurface for how each surface draws.
  library.RegisterAssetKind<Platform::Material>("material", [](const Platform::ContentNode& node) {
    constexpr std::pair<const char*, Platform::MaterialSurface> surfaces[] = {
        {"opaque", Platform::MaterialSurface::Opaque},           {"unlit", Platform::MaterialSurface::Unlit},
        {"transparent", Platform::MaterialSurface::Transparent}, {"xray", Platform::MaterialSurface::XRay},
        {"lens", Platform::MaterialSurface::Lens}};
    auto material = std::make_shared<Platform::Material>(node.Path().substr(node.Path().rfind('/') + 1),
                                                         node.Color("color", glm::vec4(1.0f)));
    material->SetSurface(node.Enum("surface", surfaces, Platform::MaterialSurface::Opaque));
    if (auto ints = node.Optional("ints"))
      for (const auto& [name, value] : ints->Members()) material->SetInt(name, value.AsInt());
    return material;
  });
  library.RegisterAssetKind<Platform::AnimatorController>(
      "animatorController", [&library](const Platform::ContentNode& node) { return ReadController(node, library); });
}

}  // namespace Tarvello
