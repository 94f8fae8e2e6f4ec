// A baggage claim scene built in code around the UI root template: carousel, detector, bag contents and the mode.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameState.h"
#include "core/SceneRouter.h"
#include "level/LevelCompletion.h"
#include "modes/baggage/BaggageClaimMode.h"
#include "modes/baggage/CarouselController.h"
#include "modes/baggage/ItemSet.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "screening/NamedTemplate.h"
#include "screening/detector/Detector.h"
#include "tests/ui/UiScene.h"

namespace BaggageTests {

struct RecordingAnalytics : Platform::IAnalytics {
  void Initialize() override {}
  void ProgressionEvent(Platform::ProgressionStatus status, std::string_view name) override {
    events.emplace_back(status, std::string(name));
  }
  std::vector<std::pair<Platform::ProgressionStatus, std::string>> events;
};

// What a bag holds in these tests: a phone, or a phone and a knife; every set lists the knife, a pistol
// and a grenade, so only the knife makes a bag restricted.
enum class Bag { Clean, Packed };

struct BaggageSceneOptions {
  // One entry per baggage level, three bags each.
  std::vector<std::vector<Bag>> levels = {{Bag::Packed, Bag::Clean, Bag::Packed}, {Bag::Clean, Bag::Clean, Bag::Clean}};
  int baggageClaimItems = 0;
  int score = 0;           // the money total when the level starts
  int additionalTime = 0;  // GameState::AdditionalTime left by the previous level
  // Where the detector rests once shown: over the knife's place in the bag, or over nothing.
  bool detectorOverKnife = false;
};

// The carousel brings a bag from one unit left of the inspection place in one second; a judged bag
// clears the belt in half a second.
class BaggageScene {
 public:
  static constexpr glm::vec3 Place{0.0f, 1.0f, 0.0f};
  static constexpr glm::vec3 KnifeOffset{0.2f, 0.0f, 0.0f};
  static constexpr glm::vec3 PhoneOffset{-0.2f, 0.0f, 0.0f};

  explicit BaggageScene(BaggageSceneOptions options = {}) {
    gameState.AdditionalTime = options.additionalTime;
    ui.progress.Data.BaggageClaimItems = options.baggageClaimItems;
    ui.progress.Data.Score = options.score;
    ui.settings.levelsSequence = {0, 3, 1};
    BuildCarousel();
    BuildDetector(options.detectorOverKnife ? Place + KnifeOffset : glm::vec3(0.0f, 10.0f, 0.0f));

    Platform::GameObject& object = ui.world.CreateGameObject("BaggageClaimMode");
    object.SetActive(false);
    mode = &object.AddComponent<Tarvello::BaggageClaimMode>();
    mode->carouselController = carousel;
    mode->uIController = ui.root;
    mode->detector = detector->GetGameObject();
    for (const auto& level : options.levels) {
      Tarvello::ItemSets& sets = mode->itemSets.emplace_back();
      for (Bag bag : level) sets.Sets.push_back(bag == Bag::Packed ? packed : clean);
    }
    mode->Construct(ui.progress, *detector, *ui.async, gameState, completion, router, analytics);
    object.SetActive(true);
    ui.Step(3);  // the ad placements have their ads
  }
  // The scene's objects go while the ad stand-in they talk to on destruction still exists.
  ~BaggageScene() { ui.world.Shutdown(); }

  // The player's moves, as the buttons deliver them; false when the button could not be pressed.
  bool CloseClipboard() { return UiTests::UiScene::Click(*ui.clipboard->closeButton); }
  bool Pass() { return UiTests::UiScene::Click(*ui.controls->PassBtn); }
  bool Arrest() { return UiTests::UiScene::Click(*ui.controls->ArrrestBtn); }
  bool ButtonsUp() const { return ui.controls->PassBtn->ActiveInHierarchy(); }
  bool StepUntilBagInPlace(int limit = 200) {
    return ui.StepUntil([&] { return ButtonsUp(); }, limit);
  }
  // The clipboard is closed and the first bag stands in place, ready for a verdict.
  void StartPlaying() {
    ASSERT_TRUE(CloseClipboard());
    ASSERT_TRUE(StepUntilBagInPlace());
  }
  bool WinShown() const { return ui.win->GetGameObject().ActiveSelf(); }
  bool FailShown() const { return ui.fail->GetGameObject().ActiveSelf(); }
  std::string FailMessage() const { return ui.fail->messageLabel->GetText(); }
  double Now() const { return ui.Now(); }
  // The contents standing at the inspection place, if any.
  Tarvello::ItemSet* ContentsInPlace() const {
    return carousel->targetPoint->GetComponentInChildren<Tarvello::ItemSet>();
  }
  int FailEvents() const {
    int count = 0;
    for (const auto& [status, name] : analytics.events) count += status == Platform::ProgressionStatus::Fail;
    return count;
  }

  // Sound off: the detector's beep is not what these scenes look at.
  UiTests::UiScene ui{UiTests::UiSceneOptions{.sound = 0}};
  RecordingAnalytics analytics;
  Platform::Random random{11};
  Tarvello::GameState gameState{ui.store, ui.log};
  Tarvello::SceneRouter router{ui.world, ui.settings, ui.progress};
  Tarvello::LevelCompletion completion{ui.progress, ui.settings, *ui.root, analytics, router};
  std::shared_ptr<Platform::Material> highlight = std::make_shared<Platform::Material>("HighlightedMaterial");
  Platform::TemplateRef clean;
  Platform::TemplateRef packed;
  Tarvello::CarouselController* carousel = nullptr;
  Tarvello::Characters::Detector* detector = nullptr;
  Tarvello::BaggageClaimMode* mode = nullptr;

 private:
  static Platform::TemplateRef Item(std::string name, Tarvello::Characters::ScanItemType type, glm::vec3 at) {
    Platform::Template item = ScreeningTests::Named(name);
    item.position = at;
    item.With<Tarvello::Characters::ScanTargetItem>([name, type](auto& i, const Platform::InstanceContext&) {
      i.sprite = "icon_" + name;
      i.itemType = type;
      i.itemName = name;
    });
    item.With<Platform::BoxCollider>([](auto& box, const Platform::InstanceContext&) { box.SetSize(glm::vec3(0.1f)); });
    item.With<Platform::MeshRenderer>([](auto& renderer, const Platform::InstanceContext&) {
      renderer.SetSharedMaterial(std::make_shared<Platform::Material>("XRayMetal"));
    });
    return std::make_shared<const Platform::Template>(std::move(item));
  }

  static Platform::TemplateRef Contents(std::string name, std::vector<Platform::TemplateRef> items) {
    using Tarvello::Characters::ScanItemType;
    std::vector<Tarvello::Characters::ScanTargetItemPrefab> listed;
    for (const char* entry : {"knife", "pistol", "grenade"})
      listed.push_back(*Tarvello::Characters::ScanTargetItemPrefab::Of(Item(entry, ScanItemType::Restricted, {})));
    Platform::Template set = ScreeningTests::Named(std::move(name));
    set.With<Tarvello::ItemSet>(
        [listed](Tarvello::ItemSet& s, const Platform::InstanceContext&) { s.restrictedItems = listed; });
    for (const auto& item : items) set.Child(*item);
    return std::make_shared<const Platform::Template>(std::move(set));
  }

  void BuildCarousel() {
    using Tarvello::Characters::ScanItemType;
    clean = Contents("Clean", {Item("phone", ScanItemType::Allowed, PhoneOffset)});
    packed = Contents("Packed", {Item("phone", ScanItemType::Allowed, PhoneOffset),
                                 Item("knife", ScanItemType::Restricted, KnifeOffset)});

    Platform::GameObject& object = ui.world.CreateGameObject("Carousel");
    object.SetActive(false);
    carousel = &object.AddComponent<Tarvello::CarouselController>();
    carousel->Construct(random);
    carousel->bags = {std::make_shared<const Platform::Template>(ScreeningTests::Named("Suitcase"))};
    carousel->startPoint = Point("Start", Place - glm::vec3(1.0f, 0.0f, 0.0f));
    carousel->targetPoint = Point("Target", Place);
    carousel->outPoint = Point("Out", Place + glm::vec3(1.0f, 0.0f, 0.0f));
    object.SetActive(true);
  }
  Platform::GameObject& Point(const char* name, glm::vec3 at) {
    Platform::GameObject& point = ui.world.CreateGameObject(name);
    point.GetTransform().SetPosition(at);
    return point;
  }

  // Hidden until a bag is in place, as the scene has it.
  void BuildDetector(glm::vec3 at) {
    Platform::GameObject& object = ui.world.CreateGameObject("Detector");
    object.SetActive(false);
    object.GetTransform().SetPosition(at);
    detector = &object.AddComponent<Tarvello::Characters::Detector>();
    detector->Construct(*ui.sound);
    detector->HighlightedMaterial = highlight;
    object.AddComponent<Platform::BoxCollider>().SetIsTrigger(true);
    object.GetComponent<Platform::BoxCollider>()->SetSize(glm::vec3(0.05f));
  }
};

}  // namespace BaggageTests
