// The dog level's teaching on the real scene: the sweep a window needs, the hand, the dog's search and the hint's
// words.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "modes/dogs/SniffCoach.h"
#include "platform/ui/PointerService.h"
#include "tests/modes/dogs/DogsGame.h"

namespace DogsTests {
namespace {

using Tarvello::SniffCoach;

const DogsGame::PresetNames OneAllowed{{"Apple"}, {}};

struct CoachGame : DogsGame {
  void PlayInWindow(glm::vec2 window) {
    Play(0, {OneAllowed});
    Project().Resolve<Platform::PointerService>().SetWindowSize(window);
    finger = window * 0.5f;
    coach = World().FindObjectOfType<SniffCoach>();
    ASSERT_NE(coach, nullptr);
  }
  void PlayAtReferenceSize() { PlayInWindow(Platform::HeadlessBackend::WindowPixels); }
  // A quick sideways drag of `pixels` window pixels, in a quarter second.
  void Drag(float pixels) {
    Send(Platform::InputEvent::Kind::PointerDown, finger);
    const int frames = Frames(0.25);
    for (int i = 0; i < frames; ++i)
      Send(Platform::InputEvent::Kind::PointerMove, finger + glm::vec2(pixels / frames, 0.0f));
    Send(Platform::InputEvent::Kind::PointerUp, finger);
  }
  std::string Hint() const { return coach->HintLabel->GetText(); }
  bool Sniffing() const { return detector->Scanning(); }

  SniffCoach* coach = nullptr;
};

// The same share of the screen sets the dog sniffing in every window: a sniff takes more than 250 pixels
// of the 1080-wide reference screen between two checks, so a 200-pixel sweep does it in a 720-wide window
// and not in a 1080-wide one. The sweep comes right after a check, so the next check sees all of it.
TEST(DogsSearchSweep, TheSweepThatStartsASniffIsAShareOfTheScreen) {
  struct Case {
    const char* what;
    glm::vec2 window;
    float drag;  // window pixels
    bool sniffs;
  };
  const Case cases[] = {
      {"reference size, 240 px", {1080.0f, 1920.0f}, 240.0f, false},
      {"reference size, 270 px", {1080.0f, 1920.0f}, 270.0f, true},
      {"720 x 1280, 150 px", {720.0f, 1280.0f}, 150.0f, false},
      {"720 x 1280, 200 px", {720.0f, 1280.0f}, 200.0f, true},
      {"phone browser in CSS pixels, 85 px", {390.0f, 844.0f}, 85.0f, false},
      {"phone browser in CSS pixels, 100 px", {390.0f, 844.0f}, 100.0f, true},
  };
  for (const Case& c : cases) {
    CoachGame game;
    game.PlayInWindow(c.window);
    game.Wait(1.1);  // just past the first check
    game.Drag(c.drag);
    game.Wait(1.0);
    EXPECT_EQ(game.Sniffing(), c.sniffs) << c.what;
  }
}

TEST(DogsSearchSweep, TheHandSweepsHalfTheScreenUntilTheFirstFindAndGivesWayToTheFinger) {
  CoachGame game;
  game.PlayAtReferenceSize();
  game.Step();
  ASSERT_TRUE(game.coach->HandShown()) << "the level starts with the hand showing the sweep";
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < DogsGame::Frames(2.0 * (SniffCoach::SweepSeconds + SniffCoach::RestSeconds)); ++i) {
    game.Step();
    low = std::min(low, game.coach->Hand->AnchoredPosition().x);
    high = std::max(high, game.coach->Hand->AnchoredPosition().x);
  }
  EXPECT_NEAR(high - low, SniffCoach::SweepWidth, 1.0f);
  EXPECT_GT(SniffCoach::SweepWidth * Tarvello::DragPanCamera::Sensitivity, Tarvello::DogsController::SniffDistance)
      << "the sweep shown is one that starts a sniff";

  game.Send(Platform::InputEvent::Kind::PointerDown, game.finger);
  EXPECT_FALSE(game.coach->HandShown()) << "the finger is down";
  game.Send(Platform::InputEvent::Kind::PointerUp, game.finger);
  EXPECT_TRUE(game.coach->HandShown());

  game.PanAcross();
  ASSERT_TRUE(game.WaitUntil([&] { return game.Sniffing(); }));
  EXPECT_FALSE(game.coach->HandShown()) << "hidden while the dog sniffs";
}

TEST(DogsSearchSweep, TheHandStaysAwayOnceTheLevelHasShownAFind) {
  CoachGame game;
  game.Play(0, {{{"Apple", "Book"}, {}}});
  game.coach = game.World().FindObjectOfType<SniffCoach>();
  ASSERT_TRUE(game.SniffOut());
  game.JudgeRight();
  ASSERT_FALSE(game.controller->FindShown());
  game.Wait(1.0);
  EXPECT_FALSE(game.controller->LevelFinished());
  EXPECT_FALSE(game.coach->HandShown()) << "the player has found one: the hand has done its job";
}

TEST(DogsSearchSweep, TheDogSearchesWhileThePlayerPansAndSniffsOnItsOwnClip) {
  CoachGame game;
  game.PlayAtReferenceSize();
  Platform::Animator& dog = *game.controller->DogAnimator;
  game.Wait(1.1);
  game.Send(Platform::InputEvent::Kind::PointerDown, game.finger);
  for (int i = 0; i < DogsGame::Frames(0.3); ++i)
    game.Send(Platform::InputEvent::Kind::PointerMove, game.finger + glm::vec2(3.0f, 0.0f));
  EXPECT_TRUE(game.coach->DogSearching());
  EXPECT_EQ(dog.GetFloat(SniffCoach::SearchParameter), 1.0f);
  EXPECT_TRUE(dog.IsInState("Search")) << dog.CurrentStateName();
  game.Send(Platform::InputEvent::Kind::PointerUp, game.finger);
  game.Wait(0.5);
  EXPECT_FALSE(game.coach->DogSearching()) << "the camera has stopped";
  EXPECT_TRUE(dog.IsInState("Idle")) << dog.CurrentStateName();

  game.PanAcross();
  ASSERT_TRUE(game.WaitUntil([&] { return game.Sniffing(); }));
  game.Step(2);
  EXPECT_FALSE(game.coach->DogSearching());
  EXPECT_TRUE(dog.IsInState("Sniff")) << dog.CurrentStateName();
}

// The hint's words follow the dog: a pan a check found too short asks for a wider sweep for a while; a
// jiggle of the finger does not; a sniff says to hold still.
TEST(DogsSearchSweep, TheHintAsksForAWiderSweepAfterAPanTooShortAndToHoldStillWhileSniffing) {
  struct Case {
    const char* what;
    float pan;  // units, right after a check
    bool wider;
  };
  const Case cases[] = {{"a jiggle", 0.03f, false}, {"too short", 0.15f, true}, {"a sniff's worth", 0.3f, false}};
  for (const Case& c : cases) {
    CoachGame game;
    game.PlayAtReferenceSize();
    EXPECT_EQ(game.Hint(), game.coach->searchText) << c.what;
    game.Wait(1.1);
    game.Pan(c.pan, 0.2);
    bool askedWider = false;
    for (int i = 0; i < DogsGame::Frames(1.0); ++i) {
      game.Step();
      askedWider = askedWider || game.Hint() == game.coach->widerText;
    }
    EXPECT_EQ(askedWider, c.wider) << c.what;
    EXPECT_EQ(game.Hint() == game.coach->sniffingText, game.Sniffing()) << c.what;
    if (!c.wider) continue;
    game.Wait(SniffCoach::WiderSeconds);
    EXPECT_EQ(game.Hint(), game.coach->searchText) << c.what << ": the call goes after a while";
  }
}

}  // namespace
}  // namespace DogsTests
