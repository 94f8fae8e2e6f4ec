// The dog scene's three parts on their own: the scan meter, the preview stand and the bag ring.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/scan/ScanTargetItem.h"
#include "modes/dogs/Bags.h"
#include "modes/dogs/DogDetector.h"
#include "modes/dogs/ItemPreview.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "tests/platform/EngineFixture.h"

namespace DogsTests {
namespace {

using Platform::GameObject;

// The tests read the fill through the detector's own Progress image, so they check what the
// component writes, not a copy. The subscription captures this, so a Meter has to stay at the
// address where it was constructed.
struct Meter : EngineFixture {
  Meter() {
    GameObject& object = world.CreateGameObject("Meter");
    detector = &object.AddComponent<Tarvello::DogDetector>();
    detector->Progress = object.AddComponent<Platform::Image>();
    detector->Progress->SetFillAmount(0.0f);
    detector->ScanCompleted.Subscribe([this] { ++completed; });
  }
  float Fill() const { return detector->Progress->FillAmount(); }
  // Turns seconds into whole frames at 60 per second, so 1.5 gives 90. The added 0.5 rounds to the
  // nearest frame; a plain cast would drop one whenever the product fell just below a whole
  // number.
  static int Frames(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }

  Tarvello::DogDetector* detector = nullptr;
  int completed = 0;
};

TEST(DogDetector, AScanFromEmptyTakesTwoSecondsThenEmptiesAndStops) {
  Meter meter;
  meter.Step();
  meter.detector->EnableScan(true);
  meter.Step(Meter::Frames(1.0));
  EXPECT_NEAR(meter.Fill(), 0.5f, 0.01f);
  // 59 frames on top of the 60 above make 119, one short of two seconds. The single step that
  // follows is the 120th, so the event is pinned to an exact frame.
  meter.Step(Meter::Frames(1.0) - 1);
  EXPECT_EQ(meter.completed, 0);
  meter.Step();
  EXPECT_EQ(meter.completed, 1);
  EXPECT_FLOAT_EQ(meter.Fill(), 0.0f);
  EXPECT_FALSE(meter.detector->Scanning());
  // Three more seconds are longer than a whole scan, so a meter that went on filling would have
  // raised the event again by now.
  meter.Step(Meter::Frames(3.0));
  EXPECT_EQ(meter.completed, 1) << "once per scan";
}

TEST(DogDetector, ARestartEmptiesTheMeterAndAPausedMeterResumesFromItsFill) {
  Meter meter;
  meter.Step();
  meter.detector->EnableScan(true);
  meter.Step(Meter::Frames(1.5));
  // The meter is at about 0.75 here. No frame runs between this call and the check, so the call
  // itself has to empty it.
  meter.detector->EnableScan(true);
  EXPECT_FLOAT_EQ(meter.Fill(), 0.0f);

  meter.Step(Meter::Frames(1.0));
  // Switched off at about half full. The 300 frames that follow would finish a scan twice over if
  // inactive time counted.
  meter.detector->GetGameObject().SetActive(false);
  const float paused = meter.Fill();
  meter.Step(Meter::Frames(5.0));
  EXPECT_FLOAT_EQ(meter.Fill(), paused) << "an inactive meter holds";
  EXPECT_EQ(meter.completed, 0);
  meter.detector->GetGameObject().SetActive(true);
  // 30 active frames add a quarter to the half already there, giving 0.75. The last 30 bring the
  // count since the restart to 120.
  meter.Step(Meter::Frames(0.5));
  EXPECT_NEAR(meter.Fill(), 0.75f, 0.01f);
  meter.Step(Meter::Frames(0.5));
  EXPECT_EQ(meter.completed, 1) << "two seconds of active frames in all";
}

// Preview models named as the test needs, each with one renderer of two parts (a blade and its handle, say)
// wearing two shared X-ray materials.
struct Stand : EngineFixture {
  // The root stays inactive until Items is full and the models have their renderers, so whatever
  // the preview does on activation finds the complete list.
  explicit Stand(const std::vector<std::string>& names) {
    // A value other than 0 lets the later test tell the shared materials, still at 3, from the
    // ones the preview draws with. The list copies the pointers, so the members' own materials are
    // changed.
    for (const auto& material : {xray, handle}) material->SetInt(Tarvello::Characters::ScanTargetItem::StencilOp, 3);
    GameObject& root = world.CreateGameObject("Stand");
    root.SetActive(false);
    preview = &root.AddComponent<Tarvello::ItemPreview>();
    for (const std::string& name : names) {
      GameObject& model = world.CreateGameObject(name, &root.GetTransform());
      model.AddComponent<Platform::MeshRenderer>().SetSharedMaterials({xray, handle});
      preview->Items.emplace_back(model);
    }
    root.SetActive(true);
  }
  // Names come in the order of Items, not in the order the models were shown, and expected lists
  // have to follow that.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const auto& item : preview->Items)
      if (item->ActiveSelf()) shown.push_back(item->Name());
    return shown;
  }

  // Declared below the constructor but initialised before its body runs, so both materials exist
  // when the models are given them.
  std::shared_ptr<Platform::Material> xray = std::make_shared<Platform::Material>("XRayMetal");
  std::shared_ptr<Platform::Material> handle = std::make_shared<Platform::Material>("XRayPlastic");
  Tarvello::ItemPreview* preview = nullptr;
};

TEST(ItemPreview, ShowsTheFirstModelWhoseNameOccursInTheItemName) {
  struct Case {
    std::vector<std::string> models;
    std::string item;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {{"Pen", "PenKnife"}, "PenKnife", {"Pen"}},  // both names occur: the earlier one wins
      {{"PenKnife", "Pen"}, "PenKnife", {"PenKnife"}},
      {{"Knife", "Apple"}, "Kitchen Knife", {"Knife"}},  // a part of the name is enough
      {{"Knife", "Apple"}, "knife", {}},                 // case counts
      {{"Knife", "Apple"}, "Book", {}},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh stand, because a model once shown stays visible until HideItems.
    Stand stand(c.models);
    EXPECT_TRUE(stand.Shown().empty()) << "hidden from the start";
    stand.preview->ShowItem(c.item);
    EXPECT_EQ(stand.Shown(), c.shown) << c.item;
  }
}

TEST(ItemPreview, EarlierModelsStayUntilHiddenAndEveryPartIsDrawnWithTheSharedMaterialsLeftAlone) {
  Stand stand({"Knife", "Apple"});
  stand.preview->ShowItem("Knife");
  stand.preview->ShowItem("Apple");
  EXPECT_EQ(stand.Shown(), (std::vector<std::string>{"Knife", "Apple"}));
  stand.preview->ShowItem("Book");
  EXPECT_EQ(stand.Shown().size(), 2u) << "no match changes nothing";
  stand.preview->HideItems();
  EXPECT_TRUE(stand.Shown().empty());

  const int op = Tarvello::Characters::ScanTargetItem::StencilOp;
  EXPECT_EQ(stand.xray->GetInt(op), 3) << "the scanned items keep hiding";
  EXPECT_EQ(stand.handle->GetInt(op), 3);
  // The models are hidden again by now, so these checks read how the renderers were set up and not
  // whether a model is on show.
  for (const auto& item : stand.preview->Items) {
    const auto& renderer = *item->GetComponent<Platform::MeshRenderer>();
    EXPECT_FALSE(renderer.CastShadows()) << item->Name() << " floats: no shadow on the floor";
    const auto& materials = renderer.SharedMaterials();
    // The loop pairs part 0 with xray and the other part with handle, and with an empty list it
    // would pass without checking anything.
    ASSERT_EQ(materials.size(), 2u);
    for (size_t part = 0; part < materials.size(); ++part) {
      // Compares addresses: the preview's 0 has to be written to a separate material, or it would
      // also change the items that share the original.
      EXPECT_NE(materials[part].get(), (part == 0 ? stand.xray : stand.handle).get());
      EXPECT_EQ(materials[part]->GetInt(op), 0) << item->Name() << " part " << part << " is drawn";
    }
  }
}

// A ring of bags whose animator plays no clips: the test calls the clip ends itself.
struct Ring : EngineFixture {
  // Bag 0 alone starts active, matching a ring that begins at index 0, so the first removal is
  // expected to bring bag 1. As in Stand, the row wakes after its list is filled.
  explicit Ring(int count) {
    GameObject& row = world.CreateGameObject("Row");
    row.SetActive(false);
    animator = &row.AddComponent<Platform::Animator>();
    bags = &row.AddComponent<Tarvello::Bags>();
    for (int i = 0; i < count; ++i) {
      GameObject& bag = world.CreateGameObject("Bag" + std::to_string(i), &row.GetTransform());
      bag.SetActive(i == 0);
      bags->BagObjs.emplace_back(bag);
    }
    row.SetActive(true);
  }
  // Returns indices instead of one number, so two bags visible together, or none, fail the
  // comparison too.
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (size_t i = 0; i < bags->BagObjs.size(); ++i)
      if (bags->BagObjs[i]->ActiveSelf()) shown.push_back(static_cast<int>(i));
    return shown;
  }
  Platform::Animator* animator = nullptr;
  Tarvello::Bags* bags = nullptr;
};

TEST(Bags, TheBagsComeRoundInARingOneAtATime) {
  Ring ring(3);
  int placed = 0;
  ring.bags->BagPlaced.Subscribe([&] { ++placed; });
  // Starting from 0, three bags go 1, 2 and back to 0; the fourth removal shows that the ring
  // carries on after wrapping.
  for (int expected : {1, 2, 0, 1}) {
    // The handler is named by a string, so the compiler would not notice if it were renamed; the
    // expected true catches that.
    EXPECT_TRUE(ring.bags->GetGameObject().SendMessage("OnBagRemoved"));
    EXPECT_EQ(ring.Shown(), std::vector<int>{expected});
    EXPECT_EQ(ring.bags->CurrentBag(), expected);
  }
  EXPECT_TRUE(ring.bags->GetGameObject().SendMessage("OnBagPlaced"));
  // A total of one also shows that the four removals before it raised no BagPlaced.
  EXPECT_EQ(placed, 1);
}

}  // namespace
}  // namespace DogsTests
