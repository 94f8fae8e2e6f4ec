// Scene 1 as shipped, in a whole game session: the level played through the pointer, restart and next
// level through real scene loads, the pan that carries the detector, and bags the detector can sweep.
#include <gtest/gtest.h>

#include <string>

#include "app/GameFixture.h"
#include "core/SceneList.h"
#include "modes/baggage/BaggageClaimCameraController.h"
#include "modes/baggage/BaggageClaimMode.h"
#include "modes/baggage/BaggageContent.h"
#include "modes/baggage/CarouselController.h"
#include "modes/baggage/ItemSet.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "screening/detector/Detector.h"
#include "ui/UIController.h"

namespace {

using Tarvello::SceneList;

// A session whose level sequence starts on a baggage level, so launch goes straight to scene 1.
struct BaggageGame : GameFixture {
  BaggageGame() {
    content.GameConfig().gameSettings.levelsSequence = {3, 0};
    Start();
    Step(3);
  }

  template <class T>
  T* Find(bool includeInactive = false) {
    return World().FindObjectOfType<T>(includeInactive);
  }
  Tarvello::UI::UIController& Ui() { return *Find<Tarvello::UI::UIController>(); }
  bool Shown(const Platform::Component& panel) { return panel.GetGameObject().ActiveInHierarchy(); }
  // Runs frames until `done`, at most `limit`; false when it never came.
  template <class Done>
  bool StepUntil(Done done, int limit = 3000) {
    for (int i = 0; i < limit && !done(); ++i) Step();
    return done();
  }

  // The pointer, in window pixels, as the player's finger gives it.
  void Press(glm::vec2 at) { Queue(Platform::InputEvent::Kind::PointerDown, at); }
  void MoveTo(glm::vec2 at) { Queue(Platform::InputEvent::Kind::PointerMove, at); }
  void Release(glm::vec2 at) { Queue(Platform::InputEvent::Kind::PointerUp, at); }
  void Queue(Platform::InputEvent::Kind kind, glm::vec2 at) {
    backend.Input().Queue(World().GetTime().frameCount + 1, {kind, at});
    Step();
  }
  glm::vec2 CentreOf(const Platform::GameObject& object) {
    const glm::vec2 centre = object.GetComponent<Platform::RectTransform>()->WorldRect().Center();
    return Platform::Canvas::ReferenceToScreen(centre, Platform::HeadlessBackend::WindowPixels);
  }
  // A tap on the middle of a button a quarter of a second after it has come up, as a player reacts: a
  // screen's first frame may still shuffle its buttons.
  void Tap(const Platform::GameObject& object) {
    const auto& events = Project().Resolve<Platform::EventSystem>();
    const auto* button = object.GetComponent<Platform::Button>();
    const auto pressable = [&] { return events.ButtonAt(CentreOf(object)) == button; };
    ASSERT_TRUE(StepUntil(pressable, 600)) << object.Name();
    Step(15);
    ASSERT_TRUE(pressable()) << object.Name();
    Press(CentreOf(object));
    Release(CentreOf(object));
  }
  void Tap(const Platform::Component& component) { Tap(component.GetGameObject()); }

  bool ButtonsUp() { return Ui().mainControlsPanel->PassBtn->ActiveInHierarchy(); }
  Tarvello::ItemSet* Contents() { return Find<Tarvello::ItemSet>(); }
  // Closes the clipboard and judges the bags, rightly or not, until the level has ended.
  void Play(bool rightly) {
    Tap(*Ui().clipboardPanel->closeButton);
    for (int bag = 0; bag < Tarvello::BaggageClaimMode::BagsPerLevel; ++bag) {
      if (!StepUntil([&] { return ButtonsUp() || Shown(*Ui().failPanel); })) return;
      if (Shown(*Ui().failPanel)) return;
      const bool arrest = Contents()->Restricted() == rightly;
      Tap(arrest ? *Ui().mainControlsPanel->ArrrestBtn : *Ui().mainControlsPanel->PassBtn);
    }
  }
};

TEST(BaggageScene, ALevelWonThroughThePointerPaysAndItsNextLevelLeavesThroughSceneZero) {
  BaggageGame game;
  ASSERT_EQ(game.World().ActiveSceneIndex(), SceneList::BaggageClaim);
  ASSERT_NE(game.Find<Tarvello::BaggageClaimMode>(), nullptr);
  EXPECT_TRUE(game.Shown(*game.Ui().clipboardPanel));
  EXPECT_EQ(game.Ui().clipboardPanel->line->GetText(), "Stop any bag that holds these!") << "the bags' own words";

  game.Play(true);
  ASSERT_TRUE(game.StepUntil([&] { return game.Shown(*game.Ui().winPanel); }));
  EXPECT_EQ(game.Progress().Data.Score, 750);
  EXPECT_EQ(game.Progress().Data.BaggageClaimItems, 1);
  EXPECT_EQ(game.Progress().Data.Env, 1);

  const int loads = game.World().SceneLoadCount();
  game.Tap(*game.Ui().winPanel->nextLevelButton);
  ASSERT_TRUE(game.StepUntil([&] { return game.World().SceneLoadCount() > loads; }));
  EXPECT_EQ(game.World().ActiveSceneIndex(), SceneList::Passenger);
}

TEST(BaggageScene, AFailedLevelsRestartReplaysTheSameBagsInAFreshScene) {
  BaggageGame game;
  game.Play(false);
  ASSERT_TRUE(game.StepUntil([&] { return game.Shown(*game.Ui().failPanel); }));
  const int loads = game.World().SceneLoadCount();
  game.Tap(*game.Ui().failPanel->restartButton);
  ASSERT_TRUE(game.StepUntil([&] { return game.World().SceneLoadCount() > loads; }));
  EXPECT_EQ(game.World().ActiveSceneIndex(), SceneList::BaggageClaim);
  EXPECT_EQ(game.Progress().Data.BaggageClaimItems, 0);
  EXPECT_EQ(game.Progress().Data.Env, 0);
  game.Step(2);
  EXPECT_TRUE(game.Shown(*game.Ui().clipboardPanel)) << "the level starts over";
}

TEST(BaggageScene, ADragPansTheCameraAndTheDetectorUnderIt) {
  BaggageGame game;
  auto& camera = *game.Find<Tarvello::BaggageClaimCameraController>();
  auto& detector = *game.Find<Tarvello::Characters::Detector>(true);
  const glm::vec3 cameraFrom = camera.GetTransform().Position();
  const glm::vec3 detectorFrom = detector.GetTransform().Position();
  game.Tap(*game.Ui().clipboardPanel->closeButton);
  const glm::vec2 at = Platform::HeadlessBackend::WindowPixels * 0.5f;
  game.Press(at);
  game.MoveTo(at + glm::vec2(100.0f, -100.0f));  // right and up
  const glm::vec3 moved = camera.GetTransform().Position() - cameraFrom;
  EXPECT_NEAR(moved.x, -0.1f, 1e-4f) << "against the finger";
  EXPECT_NEAR(moved.y, 0.1f, 1e-4f) << "with it";
  EXPECT_NEAR(glm::distance(detector.GetTransform().Position() - detectorFrom, moved), 0.0f, 1e-5f);
}

// Every item of every bag lies where some pan brings the lens over it.
TEST(BaggageScene, EveryBagsItemsLieWithinTheDetectorsSweep) {
  BaggageGame game;
  auto& camera = *game.Find<Tarvello::BaggageClaimCameraController>();
  auto& detector = *game.Find<Tarvello::Characters::Detector>(true);
  const auto& mode = *game.Find<Tarvello::BaggageClaimMode>();
  Platform::Transform& place = game.Find<Tarvello::CarouselController>()->targetPoint->GetTransform();
  const float reach = 0.5f * detector.GetGameObject().GetComponent<Platform::BoxCollider>()->Size().x;
  const glm::vec3 offset = detector.GetTransform().Position() - camera.GetTransform().Position();
  const glm::vec3 low = camera.InitialPosition() + camera.min + offset - glm::vec3(reach);
  const glm::vec3 high = camera.InitialPosition() + camera.max + offset + glm::vec3(reach);
  int checked = 0;
  for (const auto& level : mode.itemSets)
    for (const auto& set : level.Sets) {
      Platform::GameObject& copy = game.World().Instantiate(*set, &place);
      copy.GetTransform().SetLocalPosition(glm::vec3(0.0f));
      for (const auto* item : copy.GetComponentsInChildren<Tarvello::Characters::ScanTargetItem>()) {
        const glm::vec3 p = item->GetTransform().Position();
        EXPECT_TRUE(p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y)
            << set->name << "/" << item->GetGameObject().Name();
        ++checked;
      }
      game.World().Destroy(copy);
    }
  EXPECT_GT(checked, 0);
}

}  // namespace
