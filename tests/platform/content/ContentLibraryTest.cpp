// Templates and scenes from a content folder: references land on each new copy; bad content names file and path.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/TreeReader.h"
#include "platform/di/Container.h"
#include "platform/scene/World.h"
#include "tests/platform/content/ContentFixture.h"

using namespace Platform;

namespace {

// Each test writes JSON into a temporary content folder, opens a ContentLibrary over it and checks
// what comes out. The good cases build objects in a World and compare the fields of Pointer with
// what Find reaches inside the same copy, which shows that a path was resolved on that copy and
// not on another. The bad cases catch the ContentError and compare its text, so the wording, the
// file label and the path inside the JSON are all part of what is tested. Files are written before
// the library is opened, and a Turret template is present in each fixture from the start.
struct Target : Component {};
struct SpecialTarget : Target {};
struct InjectedService {};
struct Injected : Component {
  // Null until Construct runs, so the injection test can tell an injected component from one that
  // was merely created.
  InjectedService* service = nullptr;
  void Construct(InjectedService& s) { service = &s; }
};
// Holds one of each kind of reference content can make.
struct Pointer : Component {
  float speed = 0.0f;
  // Declared as the base type, while the turret's barrel carries a SpecialTarget: the lookup has
  // to accept a derived component.
  Ref<Target> target;
  // Stays null when the entry has no "aim" key.
  GameObject* aim = nullptr;
  // Refers to a template, not to an object in the world; dereference it to instantiate a copy.
  TemplateRef spawn;
};

// Registers the component types the JSON can name. Pointer shows the two stages of loading: the
// outer function reads one JSON entry, and the function it returns fills in the component on each
// copy. Bad values and unknown names can therefore be reported while the content is read, before
// any object exists.
ComponentRegistry MakeRegistry() {
  ComponentRegistry registry;
  registry.Register<Target>("Target");
  registry.Register<SpecialTarget>("SpecialTarget");
  registry.Register<Injected>("Injected");
  registry.Register<Pointer>("Pointer", [](const ContentNode& entry, TemplateScope& scope) {
    const float speed = entry.Float("speed", 0.0f);
    // Holds a path and not a component, because no copy exists yet while the entry is read. Empty
    // means the key was absent, which is allowed.
    std::optional<ComponentPath<Target>> target;
    if (auto node = entry.Optional("target")) target = scope.ComponentAt<Target>(*node);
    std::optional<ObjectPath> aim;
    if (auto node = entry.Optional("aim")) aim = scope.ObjectAt(*node);
    TemplateRef spawn;
    // A template is the same for all copies, so unlike the two paths above it needs no Resolve
    // later.
    if (auto node = entry.Optional("spawn")) spawn = scope.TemplateNamed(*node);
    // Captures by value because this function outlives the reader's local variables; capturing by
    // reference would leave it with dangling references when a copy is built.
    return [=](Pointer& pointer, const InstanceContext& copy) {
      pointer.speed = speed;
      // Turns the stored path into the component inside this particular copy. Without the key the
      // Ref keeps its empty initial value.
      if (target) pointer.target = target->Resolve(copy);
      if (aim) pointer.aim = &aim->Resolve(copy);
      pointer.spawn = spawn;
    };
  });
  return registry;
}

// The pointer reads its target before the tree has got to it, and spawns copies of its own template.
constexpr const char* TurretJson = R"({
  "name": "Turret",
  "components": [{"type": "Pointer", "target": "Barrel", "aim": "Barrel/Tip", "spawn": "Turret", "speed": 2}],
  "children": [
    {"name": "Barrel", "position": [0, 1, 0], "components": [{"type": "SpecialTarget"}], "children": [{"name": "Tip"}]}
  ]
})";

// Gives each test its own folder, registry and world, with the turret file already in place. A
// test that needs more content adds files to the folder before it calls Open.
class ContentLibraryTest : public ::testing::Test {
 protected:
  // The members are constructed before this body runs, so the content folder already exists here.
  ContentLibraryTest() { folder.Write("templates/turret.json", TurretJson); }

  // Builds a new library on each call, over whatever the folder holds. The returned object is
  // constructed directly in the caller's variable, so nothing is copied or moved.
  ContentLibrary Open() { return ContentLibrary(folder.Root(), registry); }

  ContentFixture folder;
  ComponentRegistry registry = MakeRegistry();
  World world;
};

// Builds two copies from one template. If paths were resolved once for the template instead of
// once per copy, both pointers would end up at the same barrel.
TEST_F(ContentLibraryTest, SiblingReferencesResolveInsideEachNewCopy) {
  ContentLibrary library = Open();
  TemplateRef turret = library.Template("Turret");
  GameObject& first = world.Instantiate(*turret);
  GameObject& second = world.Instantiate(*turret);
  Pointer* a = first.GetComponent<Pointer>();
  Pointer* b = second.GetComponent<Pointer>();
  // Stops the test here if a component or reference is missing, because the lines below
  // dereference all four.
  ASSERT_TRUE(a && b && a->target && b->target);
  EXPECT_NE(a->target.Get(), b->target.Get());
  EXPECT_TRUE(a->target->GetTransform().IsChildOf(first.GetTransform()));
  EXPECT_TRUE(b->target->GetTransform().IsChildOf(second.GetTransform()));
  // Compares addresses, so an equal "Tip" in the second copy would not pass.
  EXPECT_EQ(a->aim, &first.GetTransform().Find("Barrel/Tip")->GetGameObject());
  EXPECT_FLOAT_EQ(a->speed, 2.0f);
}

// Post reaches into a nested instance with "Right/Barrel", counted from Post's root, while each
// nested Turret has its own "Barrel", counted from that turret's root. All three paths must work
// in one built tree, even though two barrels have the same name.
TEST_F(ContentLibraryTest, NestedInstancesKeepPathsRelativeToTheirOwnTree) {
  folder.Write("templates/post.json", R"({
    "name": "Post",
    "components": [{"type": "Pointer", "target": "Right/Barrel"}],
    "children": [
      {"template": "Turret", "name": "Left", "position": [-1, 0, 0]},
      {"template": "Turret", "name": "Right", "position": [1, 0, 0]}
    ]
  })");
  ContentLibrary library = Open();
  GameObject& post = world.Instantiate(*library.Template("Post"));
  Transform& left = *post.GetTransform().Find("Left");
  Transform& right = *post.GetTransform().Find("Right");
  EXPECT_EQ(left.LocalPosition(), glm::vec3(-1, 0, 0));
  // The barrel holds a SpecialTarget, so GetComponent<Target> has to find it through its base
  // type.
  EXPECT_EQ(post.GetComponent<Pointer>()->target.Get(), right.Find("Barrel")->GetGameObject().GetComponent<Target>());
  // If the turret's path were read from Post's root, "Barrel" would not be found, since Post's
  // direct children are Left and Right.
  EXPECT_EQ(left.GetGameObject().GetComponent<Pointer>()->target.Get(),
            left.Find("Barrel")->GetGameObject().GetComponent<Target>());
  EXPECT_EQ(right.GetGameObject().GetComponent<Pointer>()->target.Get(),
            right.Find("Barrel")->GetGameObject().GetComponent<Target>());
}

// A root entry with a "template" key takes over the turret's components and children and replaces
// only what it states, here the name and the scale.
TEST_F(ContentLibraryTest, AVariantIsAnInstanceWithChanges) {
  folder.Write("templates/big.json", R"({"name": "BigTurret", "template": "Turret", "scale": [2, 2, 2]})");
  ContentLibrary library = Open();
  GameObject& big = world.Instantiate(*library.Template("BigTurret"));
  EXPECT_EQ(big.Name(), "BigTurret");
  EXPECT_EQ(big.GetTransform().LocalScale(), glm::vec3(2));
  // The barrel hangs directly under the new root, so the inherited path was resolved in the
  // variant's own copy.
  EXPECT_EQ(big.GetComponent<Pointer>()->target->GetTransform().Parent(), &big.GetTransform());
}

TEST_F(ContentLibraryTest, ReferencesToTemplatesStayTemplates) {
  // A spawner refers to a bullet that contains a spawner: a reference back, not a template inside itself.
  folder.Write("templates/spawner.json", R"([
    {"name": "Spawner", "components": [{"type": "Pointer", "spawn": "Bullet"}]},
    {"name": "Bullet", "children": [{"template": "Spawner"}]}
  ])");
  ContentLibrary library = Open();
  // Must return without throwing: Spawner merely refers to Bullet, while Bullet really contains a
  // Spawner, so building either one comes to an end.
  library.Validate();
  // Spawner is written before Bullet in its file but expected after it: the names come back in
  // sorted order. Turret comes from the fixture's own file.
  EXPECT_EQ(library.TemplateNames(), (std::vector<std::string>{"Bullet", "Spawner", "Turret"}))
      << "every root of every file";
  GameObject& turret = world.Instantiate(*library.Template("Turret"));
  // The turret names itself as its spawn, which works because a reference does not build anything.
  EXPECT_EQ(turret.GetComponent<Pointer>()->spawn, library.Template("Turret"));
  GameObject& spawner = world.Instantiate(*library.Template("Spawner"));
  const TemplateRef bullet = spawner.GetComponent<Pointer>()->spawn;
  EXPECT_EQ(bullet, library.Template("Bullet"));
  // Guards the index below, which would be out of bounds on an empty list.
  ASSERT_EQ(bullet->children.size(), 1u);
  // The instance states no name of its own, so it takes the name of the template it instances.
  EXPECT_EQ(bullet->children[0].name, "Spawner");
  EXPECT_EQ(world.RootObjects().size(), 2u);  // holding a template builds nothing
}

// Covers both places where a scene can use a template: as a root with every override set, and as a
// plain child of an ordinary object.
TEST_F(ContentLibraryTest, SceneRootsInstantiateTemplatesWithOverrides) {
  folder.Write("scenes/levels/gate.json", R"({"objects": [
    {"template": "Turret", "name": "GateTurret", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
     "active": false},
    {"name": "Floor", "children": [{"template": "Turret"}]}
  ]})");
  ContentLibrary library = Open();
  // A scene is named by its path below scenes/, without the extension and with a forward slash, so
  // scenes/levels/gate.json becomes "levels/gate".
  EXPECT_EQ(library.SceneNames(), std::vector<std::string>{"levels/gate"});
  const std::vector<Template>& roots = library.Scene("levels/gate");
  ASSERT_EQ(roots.size(), 2u);
  GameObject& gate = world.Instantiate(roots[0]);
  EXPECT_EQ(gate.Name(), "GateTurret");
  EXPECT_FALSE(gate.ActiveSelf());
  EXPECT_EQ(gate.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
  // The angle is read back from a rotation and may carry rounding, so it gets a tolerance;
  // position and scale are compared exactly.
  EXPECT_NEAR(gate.GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(gate.GetTransform().LocalScale(), glm::vec3(2));
  EXPECT_EQ(gate.GetComponent<Pointer>()->target->GetTransform().Parent(), &gate.GetTransform());
  GameObject& floor = world.Instantiate(roots[1]);
  // Found under "Turret" because this instance gives no name and keeps the template's.
  Transform& inner = *floor.GetTransform().Find("Turret");
  // The first root switched its own turret off. This one must still be active, so an override may
  // not leak into the shared template.
  EXPECT_TRUE(floor.GetTransform().Find("Turret")->GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(inner.GetGameObject().GetComponent<Pointer>()->target.Get(),
            inner.Find("Barrel")->GetGameObject().GetComponent<Target>());
}

TEST_F(ContentLibraryTest, ComponentsAreCreatedForInjectionAndMayStartDisabled) {
  folder.Write("templates/guard.json", R"({"name": "Guard", "components": [
    {"type": "Injected"}, {"type": "Target", "enabled": false}
  ]})");
  ContentLibrary library = Open();
  InjectedService service;
  // InstantiateInjected builds the copy through the container, which is what lets Construct
  // receive the bound service.
  Container container(world);
  container.BindInstance(service);
  GameObject& guard = container.InstantiateInjected(*library.Template("Guard"));
  // Comparing addresses shows that the component got the bound object itself and not a copy of it.
  EXPECT_EQ(guard.GetComponent<Injected>()->service, &service);
  EXPECT_FALSE(guard.GetComponent<Target>()->Enabled());
}

// Each case writes one file over the good fixture and expects the whole load to stop with this message.
struct BrokenContent {
  // Becomes part of the generated test name, so it must be unique in the list and made of letters,
  // digits or underscores.
  const char* name;
  const char* file;
  const char* json;
  // The whole expected text, compared for equality and not as a prefix.
  const char* message;
};

// Inherits the turret file as well, so a case may instance "Turret" or clash with its name.
class ContentLibraryRefuses : public ContentLibraryTest, public ::testing::WithParamInterface<BrokenContent> {};

TEST_P(ContentLibraryRefuses, WithFileAndPath) {
  const BrokenContent& c = GetParam();
  folder.Write(c.file, c.json);
  // Stands until an exception replaces it, so content that is wrongly accepted shows up as "(no
  // error)" in the failure output.
  std::string error = "(no error)";
  try {
    // Opening and validating both sit inside the try, so it does not matter which of the two steps
    // finds the fault.
    Open().Validate();
  } catch (const ContentError& e) {
    error = e.what();
  }
  EXPECT_EQ(error, c.message);
}

// The path after the file name leads from the file's root value to the faulty one, with array
// positions counted from 0. InstanceWithChildren has an array as its root, so its path starts with
// /0; the files with a single object start at /children or /components. In DuplicateName the extra
// file b.json counts as the first definition, so the error is placed in turret.json and names
// b.json as the earlier one. A missing key is reported at the object that lacks it, which for a
// root object leaves no path at all.
INSTANTIATE_TEST_SUITE_P(
    Templates, ContentLibraryRefuses,
    ::testing::Values(
        BrokenContent{"UnknownTemplateReference", "templates/a.json",
                      R"({"name": "A", "components": [{"type": "Pointer", "spawn": "Missing"}]})",
                      "content/templates/a.json: /components/0/spawn: unknown template 'Missing'"},
        BrokenContent{"UnknownTemplateInstance", "templates/a.json",
                      R"({"name": "A", "children": [{"template": "Missing"}]})",
                      "content/templates/a.json: /children/0/template: unknown template 'Missing'"},
        BrokenContent{
            "UnknownObjectPath", "templates/a.json",
            R"({"name": "A", "components": [{"type": "Pointer", "aim": "Barrel"}], "children": [{"name": "Barel"}]})",
            "content/templates/a.json: /components/0/aim: no object 'Barrel' in this tree: the root has no child "
            "'Barrel'"},
        BrokenContent{
            "UnknownDeepPath", "templates/a.json",
            R"({"name": "A", "components": [{"type": "Pointer", "aim": "Body/Hand"}], "children": [{"name": "Body"}]})",
            "content/templates/a.json: /components/0/aim: no object 'Body/Hand' in this tree: 'Body' has no child "
            "'Hand'"},
        BrokenContent{
            "AmbiguousPath", "templates/a.json",
            R"({"name": "A", "components": [{"type": "Pointer", "aim": "B"}], "children": [{"name": "B"}, {"name": "B"}]})",
            "content/templates/a.json: /components/0/aim: 'B' is ambiguous: the root has 2 children named 'B'"},
        BrokenContent{"PathWithoutTheComponent", "templates/a.json",
                      R"({"name": "A", "components": [{"type": "Pointer", "target": "B"}],
                          "children": [{"name": "B", "components": [{"type": "Injected"}]}]})",
                      "content/templates/a.json: /components/0/target: 'B' has no component of the referenced type (it "
                      "has: Injected)"},
        BrokenContent{"UnknownComponentType", "templates/a.json",
                      R"({"name": "A", "components": [{"type": "Pointr"}]})",
                      "content/templates/a.json: /components/0/type: unknown component type 'Pointr'"},
        BrokenContent{"StringForNumber", "templates/a.json",
                      R"({"name": "A", "components": [{"type": "Pointer", "speed": "fast"}]})",
                      "content/templates/a.json: /components/0/speed: expected a number"},
        BrokenContent{"MisspeltField", "templates/a.json",
                      R"({"name": "A", "components": [{"type": "Pointer", "sped": 2}]})",
                      "content/templates/a.json: /components/0/sped: unknown key"},
        BrokenContent{"InstanceWithChildren", "templates/a.json",
                      R"([{"name": "A", "children": [{"template": "Turret", "children": []}]}])",
                      "content/templates/a.json: /0/children/0/children: unknown key"},
        BrokenContent{"NameWithSlash", "templates/a.json", R"({"name": "A", "children": [{"name": "B/C"}]})",
                      "content/templates/a.json: /children/0/name: an object name must be non-empty, not \".\", and "
                      "without '/'"},
        BrokenContent{"TemplateContainingItself", "templates/a.json",
                      R"({"name": "A", "children": [{"template": "A"}]})",
                      "content/templates/a.json: /children/0/template: template 'A' contains itself: A -> A"},
        BrokenContent{"DuplicateName", "templates/b.json", R"({"name": "Turret"})",
                      "content/templates/turret.json: /name: template 'Turret' is already defined in "
                      "content/templates/b.json"},
        BrokenContent{"MissingName", "templates/a.json", R"({"components": []})",
                      "content/templates/a.json: missing key 'name'"},
        BrokenContent{"MalformedJson", "templates/a.json", "{\n  \"name\": \"A\",\n  \"children\": [\n}",
                      "content/templates/a.json: parse error at line 4, column 1: syntax error while parsing value - "
                      "unexpected '}'; expected '[', '{', or a literal"},
        BrokenContent{"SceneOverrideOfWrongShape", "scenes/level.json",
                      R"({"objects": [{"name": "Floor"}, {"template": "Turret", "position": "up"}]})",
                      "content/scenes/level.json: /objects/1/position: expected [x, y, z]"},
        BrokenContent{"SceneWithoutObjects", "scenes/level.json", R"({"object": []})",
                      "content/scenes/level.json: missing key 'objects'"}),
    [](const auto& info) { return std::string(info.param.name); });

// The loop runs through two files and an ordinary object, Inner. Starting from A, the error lies
// in b.json, where A is asked for again; starting from B, it lies in a.json.
TEST_F(ContentLibraryTest, TemplatesContainingEachOtherAreALoopNamedWhereItCloses) {
  folder.Write("templates/a.json", R"({"name": "A", "children": [{"template": "B"}]})");
  folder.Write("templates/b.json",
               R"({"name": "B", "children": [{"name": "Inner", "children": [{"template": "A"}]}]})");
  ContentLibrary library = Open();
  // Both names are asked of the same library, so the failure on A must not leave anything behind
  // that changes the answer for B.
  for (const char* first : {"A", "B"}) {
    std::string error;
    try {
      library.Template(first);
    } catch (const ContentError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, std::string(first) == "A"
                         ? "content/templates/b.json: /children/0/children/0/template: template 'A' contains itself: "
                           "A -> B -> A"
                         : "content/templates/a.json: /children/0/template: template 'B' contains itself: B -> A -> B");
  }
}

TEST_F(ContentLibraryTest, MissingNamesAskedForByTheGameNameTheFolder) {
  ContentLibrary library = Open();
  // Maps each expected message to the call that should produce it. The fixture creates neither
  // scenes/ nor records/, so an absent folder must give the same kind of message as an absent
  // name.
  const std::map<std::string, std::function<void()>> asks = {
      {"content/templates: no template named 'Nope'", [&] { library.Template("Nope"); }},
      {"content/scenes: no scene named 'Nope'", [&] { library.Scene("Nope"); }},
      {"content/records: no record named 'Nope'", [&] { library.Record("Nope"); }},
  };
  for (const auto& [message, ask] : asks) {
    try {
      ask();
      // Reached only if the call did not throw. It records the failure and lets the loop go on to
      // the remaining calls.
      ADD_FAILURE() << "no error for: " << message;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
}

// Returns an empty string when times is zero or less.
std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// `levels` templates, each a child instance of the one below it, so the outermost is `levels` deep. Named
// so that the outermost comes first in the library's order (each build then waits on the next) or last.
std::string ChainOfInstances(int levels, bool outermostFirst) {
  // Adding 100000 keeps all numbers at six digits for the sizes used here, so sorting the names as
  // text also sorts them by number. With 3 levels and outermostFirst, level 3 becomes "L100000"
  // and level 1 becomes "L100002". The quotes are part of the result.
  const auto name = [&](int level) {
    return "\"L" + std::to_string(100000 + (outermostFirst ? levels - level : level)) + "\"";
  };
  // Level 1 is the innermost template and has no children, which ends the chain.
  std::string trees = "[{\"name\": " + name(1) + "}";
  // With 2 levels and outermostFirst false this yields L100001, then L100002 with L100001 as its
  // child. The order in the file is the same for both settings; only the names change.
  for (int level = 2; level <= levels; ++level)
    trees += ", {\"name\": " + name(level) + ", \"children\": [{\"template\": " + name(level - 1) + "}]}";
  return trees + "]";
}

// Every walk of a tree or a value recurses, so content past the limits is refused before anything walks it.
TEST_F(ContentLibraryTest, ContentNestedPastItsLimitIsOneErrorNamingWhere) {
  // Both limits come from the code under test, so the cases at and just past them move along if a
  // limit changes.
  const int objects = TreeReader::MaxDepth;
  const int values = ContentNode::MaxDepth;
  // Arrays and objects both count as a level. One step down a tree costs two levels, the children
  // array and the object in it, hence values / 2 repeats of /children/0 before the refusal. In the
  // records the outer object takes one level, so values - 1 nested arrays are exactly at the
  // limit, and one array more is refused. The template chains are shallow as JSON and deep only
  // once instances are followed, so they test the separate limit on objects, in both build orders.
  const struct {
    std::string name;
    std::string file;
    std::string text;
    std::string error;  // the start of the message, or empty when the content is fine
  } cases[] = {
      {"a 20,000-deep tree", "templates/deep.json",
       Repeat(R"({"name": "N", "children": [)", 20000) + R"({"name": "Leaf"})" + Repeat("]}", 20000),
       "content/templates/deep.json: " + Repeat("/children/0", values / 2) + ": values nest deeper than "},
      {"a 1,000,000-deep array", "records/deep.json",
       R"({"Deep": )" + Repeat("[", 1000000) + Repeat("]", 1000000) + "}",
       "content/records/deep.json: /Deep" + Repeat("/0", values - 1) + ": values nest deeper than "},
      {"values at the limit", "records/deep.json",
       R"({"Deep": )" + Repeat("[", values - 1) + Repeat("]", values - 1) + "}", ""},
      {"20,000 templates each instancing the one before", "templates/chain.json", ChainOfInstances(20000, true),
       "content/templates/chain.json: /"},
      {"instances at the limit, built outermost first", "templates/chain.json", ChainOfInstances(objects, true), ""},
      {"instances at the limit, built innermost first", "templates/chain.json", ChainOfInstances(objects, false), ""},
      {"instances past the limit, built outermost first", "templates/chain.json", ChainOfInstances(objects + 1, true),
       "content/templates/chain.json: /"},
      {"instances past the limit, built innermost first", "templates/chain.json", ChainOfInstances(objects + 1, false),
       "content/templates/chain.json: /"},
  };
  for (const auto& c : cases) {
    // A new folder per case, so that one case's chain.json or deep.json is not loaded along with
    // the next.
    ContentFixture content;
    content.Write(c.file, c.text);
    std::string error;
    try {
      ContentLibrary library(content.Root(), registry);
      library.Validate();
    } catch (const ContentError& e) {
      error = e.what();
    }
    if (c.error.empty()) {
      EXPECT_EQ(error, "") << c.name;
      // Skips the prefix check, which an empty expected text would pass whatever the error was.
      continue;
    }
    // rfind with position 0 can match only at the start, so this tests for a prefix without
    // searching the very long message.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.name << ": " << error;
    // The chain cases give no more than the file and the start of a path, so this makes sure that
    // the depth limit, and not some other fault, stopped them.
    EXPECT_NE(error.find("deeper than"), std::string::npos) << c.name << ": " << error;
  }
}

}  // namespace
