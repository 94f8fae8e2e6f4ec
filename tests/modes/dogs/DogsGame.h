// A whole game session on the dog scene, over the real content, with a finger driven frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameFixture.h"
#include "core/SceneList.h"
#include "modes/baggage/DogsCameraController.h"
#include "modes/dogs/DogsController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIController.h"

namespace DogsTests {

struct DogsGame : GameFixture {
  static constexpr int FramesPerSecond = 60;
  static constexpr float PixelsPerUnit = 1000.0f;  // the drag-pan cameras move 0.001 units per pixel

  // The presets the level plays in place of the content's ones, by item template names.
  struct PresetNames {
    std::vector<std::string> items;
    std::vector<std::string> restricted;
  };

  // Starts a session whose level sequence begins with a dog level and runs until the dog scene is up.
  // `presets` replaces the content's presets when given; `preset` is the stored DogsPreset.
  void Play(int preset = 0, const std::vector<PresetNames>& presets = {}) {
    content.GameConfig().gameSettings.levelsSequence = {5, 0};
    if (!presets.empty()) {
      auto& list = content.GameConfig().dogsSettings.Presets;
      list.clear();
      for (const PresetNames& names : presets) list.push_back({Items(names.items), Items(names.restricted)});
    }
    Start();
    Progress().Data.DogsPreset = preset;
    for (int i = 0; i < 10 && World().ActiveSceneIndex() != Tarvello::SceneList::SnifferDog; ++i) Step();
    ASSERT_EQ(World().ActiveSceneIndex(), Tarvello::SceneList::SnifferDog);
    controller = World().FindObjectOfType<Tarvello::DogsController>(true);
    camera = World().FindObjectOfType<Tarvello::DogsCameraController>(true);
    detector = World().FindObjectOfType<Tarvello::DogDetector>(true);
    ui = &Scene().Resolve<Tarvello::UI::UIController>();
    start = CameraPosition();
  }

  std::vector<Tarvello::Characters::ScanTargetItemPrefab> Items(const std::vector<std::string>& names) {
    std::vector<Tarvello::Characters::ScanTargetItemPrefab> items;
    for (const std::string& name : names)
      items.push_back(*Tarvello::Characters::ScanTargetItemPrefab::Of(content.Library().Template(name)));
    return items;
  }

  static int Frames(double seconds) { return static_cast<int>(seconds * FramesPerSecond + 0.5); }
  double Now() { return World().GetTime().time; }
  void Wait(double seconds) { Step(Frames(seconds)); }
  // Steps until `done` holds, at most `seconds` of game time; false when it never did.
  template <class Done>
  bool WaitUntil(Done done, double seconds = 20.0) {
    for (int i = 0; i < Frames(seconds); ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  // The finger, in window pixels (y down). Each call queues one event for the next frame and runs it.
  void Send(Platform::InputEvent::Kind kind, glm::vec2 at) {
    backend.Input().Queue(World().GetTime().frameCount + 1, {kind, at});
    finger = at;
    Step();
  }
  // Drags the camera by `units` along x over `seconds`, then lifts the finger.
  void Pan(float units, double seconds = 0.5) { PanBy({units, 0.0f, 0.0f}, seconds); }
  // The same by a world offset in x and z: the finger moves along x for x and up the screen for z.
  void PanBy(glm::vec3 offset, double seconds) {
    Send(Platform::InputEvent::Kind::PointerDown, finger);
    const int frames = std::max(1, Frames(seconds));
    const glm::vec2 step = glm::vec2{offset.x, -offset.z} * PixelsPerUnit / static_cast<float>(frames);
    for (int i = 0; i < frames; ++i) Send(Platform::InputEvent::Kind::PointerMove, finger + step);
    Send(Platform::InputEvent::Kind::PointerUp, finger);
  }
  // A tap on a UI object, at the middle of its rectangle.
  void Tap(Platform::GameObject& object) {
    const Platform::Rect rect = object.GetComponent<Platform::RectTransform>()->WorldRect();
    const glm::vec2 at = Platform::Canvas::ReferenceToScreen(rect.Center(), Platform::HeadlessBackend::WindowPixels);
    Send(Platform::InputEvent::Kind::PointerDown, at);
    Send(Platform::InputEvent::Kind::PointerUp, at);
  }

  // Pans to the far corner of the camera's box. The diagonal is long enough that a movement check
  // falling halfway still sees a sniff's worth of it.
  void PanAcross() {
    const glm::vec3 corner =
        CameraPosition().x > start.x ? glm::vec3{-0.45f, 0.0f, -0.3f} : glm::vec3{0.45f, 0.0f, 0.3f};
    PanBy(start + corner - CameraPosition(), 0.2);
  }
  // Pans, then holds still until the dog reports a find.
  bool SniffOut() {
    PanAcross();
    return WaitUntil([&] { return controller->FindShown() || controller->LevelFinished(); });
  }
  // Gives the right verdict on the find on show: an arrest for a restricted item, the automatic pass otherwise.
  void JudgeRight() {
    if (controller->IsRestricted(*controller->Item()))
      Tap(*ui->mainControlsPanel->ArrrestBtn);
    else
      WaitUntil([&] { return !controller->FindShown(); }, 2.5);
  }

  float Fill() const { return detector->Progress->FillAmount(); }
  bool Shown(const Platform::Component* panel) const { return panel->GetGameObject().ActiveInHierarchy(); }
  glm::vec3 CameraPosition() const { return camera->GetTransform().Position(); }

  glm::vec2 finger{540.0f, 1200.0f};
  glm::vec3 start{0.0f};  // where the camera starts
  Tarvello::DogsController* controller = nullptr;
  Tarvello::DogsCameraController* camera = nullptr;
  Tarvello::DogDetector* detector = nullptr;
  Tarvello::UI::UIController* ui = nullptr;
};

}  // namespace DogsTests
