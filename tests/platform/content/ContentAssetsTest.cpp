// Named assets of registered kinds and tuning records: loaded once, shared, and refused with file and path.
#include <gtest/gtest.h>

#include <functional>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/scene/World.h"
#include "tests/platform/content/ContentFixture.h"

using namespace Platform;

namespace {

struct Material {
  glm::vec4 color;
  // Optional in the content; the loader registered in Open uses 0 when it is absent.
  int stencilOp;
};
struct Clip {
  std::filesystem::path file;
};
// Outfits may build on another outfit: a loader that asks the library for more assets.
struct Outfit {
  // Null for an outfit that builds on no other.
  std::shared_ptr<const Outfit> base;
};
// Keeps the shared pointer itself, so a test can check that two copies hold the same material and
// not merely equal ones.
struct Painted : Component {
  std::shared_ptr<const Material> material;
};

struct DetectorTuning {
  float radius;
  bool beep;
};

class ContentAssetsTest : public ::testing::Test {
 protected:
  ContentAssetsTest() {
    // Works in two steps: the outer function looks the material up from the template's entry, and
    // the function it returns hands that same pointer to a component being set up.
    registry.Register<Painted>("Painted", [](const ContentNode& entry, TemplateScope& scope) {
      auto material = scope.AssetNamed<Material>(entry.Child("material"));
      return [material](Painted& painted, const InstanceContext&) { painted.material = material; };
    });
    // The clip loader asks only for the file's path, so the file has to exist but need not hold
    // real sound.
    folder.Write("assets/sounds/beep.wav", "RIFF");
    // Assets are grouped by kind, then by name. The two materials write their colour in different
    // forms, and Glass omits stencilOp.
    folder.Write("assets/look.json", R"({
      "material": {"Skin": {"color": "#ff8000", "stencilOp": 2}, "Glass": {"color": [1, 1, 1, 0.25]}},
      "clip": {"Beep": {"file": "sounds/beep.wav"}}
    })");
    folder.Write("records/tuning.json", R"({"Detector": {"radius": 0.5, "beep": true}, "Queue": {"length": 4}})");
  }

  // Tests write their extra files before calling this. The material loader captures the fixture to
  // count its runs, so the library must not outlive the fixture.
  ContentLibrary Open() {
    ContentLibrary library(folder.Root(), registry);
    library.RegisterAssetKind<Material>("material", [this](const ContentNode& node) {
      ++materialLoads;
      return std::make_shared<Material>(Material{node.Color("color"), node.Int("stencilOp", 0)});
    });
    library.RegisterAssetKind<Clip>(
        "clip", [](const ContentNode& node) { return std::make_shared<Clip>(Clip{node.FilePath("file")}); });
    return library;
  }

  // Kept out of Open because the loader captures the library by reference: it must be given the
  // object the test goes on using, not a local that Open returns.
  static void RegisterOutfits(ContentLibrary& library) {
    library.RegisterAssetKind<Outfit>("outfit", [&library](const ContentNode& node) {
      auto base = node.Optional("base");
      // Asking for the base runs this same loader again for another name, which is how a circle of
      // outfits can arise.
      return std::make_shared<Outfit>(Outfit{base ? library.Assets().Get<Outfit>(*base) : nullptr});
    });
  }

  ContentFixture folder;
  ComponentRegistry registry;
  World world;
  // Counts runs of the loader, which tells a shared material from one loaded again.
  int materialLoads = 0;
};

TEST_F(ContentAssetsTest, AssetsLoadOnceAndAreSharedByEveryCopy) {
  folder.Write("templates/bag.json", R"({"name": "Bag", "components": [{"type": "Painted", "material": "Skin"}]})");
  ContentLibrary library = Open();
  const TemplateRef bag = library.Template("Bag");
  GameObject& first = world.Instantiate(*bag);
  GameObject& second = world.Instantiate(*bag);
  const auto skin = library.Asset<Material>("Skin");
  // Compares pointers, so equal contents in separate objects would not pass.
  EXPECT_EQ(first.GetComponent<Painted>()->material, skin);
  EXPECT_EQ(second.GetComponent<Painted>()->material, skin);
  // #ff8000 has the bytes 255, 128 and 0, each divided by 255; with no alpha given it becomes 1.
  EXPECT_EQ(skin->color, glm::vec4(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
  EXPECT_EQ(skin->stencilOp, 2);
  EXPECT_EQ(materialLoads, 1);
  // The path in the content is relative to the folder of the file that names it, here assets.
  EXPECT_EQ(library.Asset<Clip>("Beep")->file, folder.Root() / "assets/sounds/beep.wav");
  // Checking the library loads the assets nothing has asked for yet, so the count rises by one.
  library.Validate();
  EXPECT_EQ(materialLoads, 2);  // Glass, loaded by the check; Skin stays loaded
}

TEST_F(ContentAssetsTest, RecordsAreReadByTheGameAndUnreadKeysAreRefused) {
  folder.Write("records/typo.json", R"({"Dog": {"speed": 1, "sped": 2}})");
  ContentLibrary library = Open();
  // Record gives the JSON as it stands, whereas ReadRecord passes a node to the reader and returns
  // what the reader builds.
  EXPECT_EQ(library.Record("Queue")["length"], 4);
  const DetectorTuning tuning = library.ReadRecord("Detector", [](const ContentNode& node) {
    return DetectorTuning{node.Float("radius"), node.Bool("beep")};
  });
  EXPECT_FLOAT_EQ(tuning.radius, 0.5f);
  EXPECT_TRUE(tuning.beep);
  try {
    // The reader asks for speed only. The key sped is never read, and that is what gets it
    // refused, without any list of allowed keys.
    library.ReadRecord("Dog", [](const ContentNode& node) { return node.Float("speed"); });
    ADD_FAILURE() << "a misspelt key went through";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "content/records/typo.json: /Dog/sped: unknown key");
  }
}

// One case of the suite below. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct BrokenAsset {
  const char* name;
  const char* file;
  const char* json;
  // The step expected to fail: a check of the whole library or a request for a single asset.
  std::function<void(ContentLibrary&)> use;
  const char* message;
};

// Adds a parameter to the fixture, so each case starts with its own folder and the valid files
// written there.
class ContentAssetsRefuse : public ContentAssetsTest, public ::testing::WithParamInterface<BrokenAsset> {};

TEST_P(ContentAssetsRefuse, WithFileAndPath) {
  const BrokenAsset& c = GetParam();
  folder.Write(c.file, c.json);
  std::string error = "(no error)";
  try {
    // Opened inside the try, so an error raised while opening counts as well as one raised by use.
    ContentLibrary library = Open();
    // Done for every case, not only the outfit ones, because the message for an unknown kind lists
    // all registered kinds.
    RegisterOutfits(library);
    c.use(library);
  } catch (const ContentError& e) {
    error = e.what();
  }
  EXPECT_EQ(error, c.message);
}

const auto validate = [](ContentLibrary& library) { library.Validate(); };

// Each case adds one file to the valid set. For duplicates, the file later in name order is blamed
// and the earlier one is cited: more.json after look.json, but tuning.json after more.json. A name
// requested by code has no referring file, so only the assets folder is given. In the loop, Guard
// asks for Officer, which asks for Guard again.
INSTANTIATE_TEST_SUITE_P(
    Assets, ContentAssetsRefuse,
    ::testing::Values(
        BrokenAsset{"UnknownAssetReference", "templates/a.json",
                    R"({"name": "A", "components": [{"type": "Painted", "material": "Rock"}]})", validate,
                    "content/templates/a.json: /components/0/material: no material named 'Rock'"},
        BrokenAsset{"UnknownAssetAskedByTheGame", "assets/more.json", R"({})",
                    [](ContentLibrary& library) { library.Asset<Material>("Rock"); },
                    "content/assets: no material named 'Rock'"},
        BrokenAsset{"UnknownKind", "assets/more.json", R"({"matrial": {}})", validate,
                    "content/assets/more.json: /matrial: unknown asset kind (known kinds: clip, material, outfit)"},
        BrokenAsset{"DuplicateName", "assets/more.json", R"({"material": {"Skin": {"color": "#000000"}}})", validate,
                    "content/assets/more.json: /material/Skin: material 'Skin' is already defined in "
                    "content/assets/look.json"},
        BrokenAsset{"BadField", "assets/more.json", R"({"material": {"Rock": {"color": "grey"}}})", validate,
                    "content/assets/more.json: /material/Rock/color: expected a colour: \"#rrggbb\", \"#rrggbbaa\", "
                    "[r, g, b] or [r, g, b, a]"},
        BrokenAsset{"MisspeltField", "assets/more.json",
                    R"({"material": {"Rock": {"color": "#000000", "stencil": 1}}})", validate,
                    "content/assets/more.json: /material/Rock/stencil: unknown key"},
        BrokenAsset{"MissingFile", "assets/more.json", R"({"clip": {"Boop": {"file": "sounds/boop.wav"}}})", validate,
                    "content/assets/more.json: /clip/Boop/file: no file 'sounds/boop.wav' beside this content file"},
        BrokenAsset{"LoaderLoop", "assets/outfits.json",
                    R"({"outfit": {"Guard": {"base": "Officer"}, "Officer": {"base": "Guard"}}})", validate,
                    "content/assets/outfits.json: /outfit/Guard: outfit 'Guard' refers back to itself"},
        BrokenAsset{
            "DuplicateRecord", "records/more.json", R"({"Queue": {"length": 5}})", validate,
            "content/records/tuning.json: /Queue: record 'Queue' is already defined in content/records/more.json"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
