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

struct Meter : EngineFixture {
  Meter() {
    GameObject& object = world.CreateGameObject("Meter");
    detector = &object.AddComponent<Tarvello::DogDetector>();
    detector->Progress = object.AddComponent<Platform::Image>();
    detector->Progress->SetFillAmount(0.0f);
    detector->ScanCompleted.Subscribe([this] { ++completed; });
  }
  float Fill() const { return detector->Progress->FillAmount(); }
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
  meter.Step(Meter::Frames(1.0) - 1);
  EXPECT_EQ(meter.completed, 0);
  meter.Step();
  EXPECT_EQ(meter.completed, 1);
  EXPECT_FLOAT_EQ(meter.Fill(), 0.0f);
  EXPECT_FALSE(meter.detector->Scanning());
  meter.Step(Meter::Frames(3.0));
  EXPECT_EQ(meter.completed, 1) << "once per scan";
}

TEST(DogDetector, ARestartEmptiesTheMeterAndAPausedMeterResumesFromItsFill) {
  Meter meter;
  meter.Step();
  meter.detector->EnableScan(true);
  meter.Step(Meter::Frames(1.5));
  meter.detector->EnableScan(true);
  EXPECT_FLOAT_EQ(meter.Fill(), 0.0f);

  meter.Step(Meter::Frames(1.0));
  meter.detector->GetGameObject().SetActive(false);
  const float paused = meter.Fill();
  meter.Step(Meter::Frames(5.0));
  EXPECT_FLOAT_EQ(meter.Fill(), paused) << "an inactive meter holds";
  EXPECT_EQ(meter.completed, 0);
  meter.detector->GetGameObject().SetActive(true);
  meter.Step(Meter::Frames(0.5));
  EXPECT_NEAR(meter.Fill(), 0.75f, 0.01f);
  meter.Step(Meter::Frames(0.5));
  EXPECT_EQ(meter.completed, 1) << "two seconds of active frames in all";
}

// Preview models named as the test needs, each with one renderer wearing one shared X-ray material.
struct Stand : EngineFixture {
  explicit Stand(const std::vector<std::string>& names) {
    xray->SetInt(Tarvello::Characters::ScanTargetItem::StencilOp, 3);
    GameObject& root = world.CreateGameObject("Stand");
    root.SetActive(false);
    preview = &root.AddComponent<Tarvello::ItemPreview>();
    for (const std::string& name : names) {
      GameObject& model = world.CreateGameObject(name, &root.GetTransform());
      model.AddComponent<Platform::MeshRenderer>().SetSharedMaterial(xray);
      preview->Items.emplace_back(model);
    }
    root.SetActive(true);
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const auto& item : preview->Items)
      if (item->ActiveSelf()) shown.push_back(item->Name());
    return shown;
  }

  std::shared_ptr<Platform::Material> xray = std::make_shared<Platform::Material>("XRayMetal");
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
    Stand stand(c.models);
    EXPECT_TRUE(stand.Shown().empty()) << "hidden from the start";
    stand.preview->ShowItem(c.item);
    EXPECT_EQ(stand.Shown(), c.shown) << c.item;
  }
}

TEST(ItemPreview, EarlierModelsStayUntilHiddenAndTheStandLeavesTheSharedMaterialAlone) {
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
  for (const auto& item : stand.preview->Items) {
    const auto material = item->GetComponent<Platform::MeshRenderer>()->SharedMaterial();
    EXPECT_NE(material, stand.xray);
    EXPECT_EQ(material->GetInt(op), 0) << item->Name();
  }
}

// The stand hangs under a camera turned half round, so its right is the world's -x: the dog's side is
// judged in the view, not in the world. The stand keeps its height and depth, and its distance across.
TEST(ItemPreview, AFindStandsOnTheSideOfTheViewAwayFromTheDog) {
  struct Case {
    float dogX;
    float standX;  // in the view, + is right
  };
  for (const Case& c : {Case{-2.0f, -0.2f}, Case{2.0f, 0.2f}, Case{-0.1f, -0.2f}}) {
    EngineFixture scene;
    GameObject& view = scene.world.CreateGameObject("View");
    view.GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    GameObject& stand = scene.world.CreateGameObject("Stand", &view.GetTransform());
    stand.GetTransform().SetLocalPosition({0.2f, -0.1f, 0.95f});
    auto& preview = stand.AddComponent<Tarvello::ItemPreview>();
    GameObject& dog = scene.world.CreateGameObject("Dog");
    dog.GetTransform().SetPosition({c.dogX, 0.0f, -3.0f});

    preview.StandClearOf(dog.GetTransform());
    EXPECT_EQ(stand.GetTransform().LocalPosition(), glm::vec3(c.standX, -0.1f, 0.95f)) << c.dogX;
  }
}

// A ring of bags whose animator plays no clips: the test calls the clip ends itself.
struct Ring : EngineFixture {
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
  for (int expected : {1, 2, 0, 1}) {
    EXPECT_TRUE(ring.bags->GetGameObject().SendMessage("OnBagRemoved"));
    EXPECT_EQ(ring.Shown(), std::vector<int>{expected});
    EXPECT_EQ(ring.bags->CurrentBag(), expected);
  }
  EXPECT_TRUE(ring.bags->GetGameObject().SendMessage("OnBagPlaced"));
  EXPECT_EQ(placed, 1);
}

}  // namespace
}  // namespace DogsTests
