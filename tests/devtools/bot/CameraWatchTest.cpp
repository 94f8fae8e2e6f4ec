// What the bot's camera checks count: frames inside a body, and a judged subject's longest time out of view.
#include <gtest/gtest.h>

#include "devtools/bot/CameraWatch.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerService.h"
#include "tests/platform/EngineFixture.h"

namespace {

using Platform::GameObject;

// A camera at the origin looking along +z, and a person-sized body to move around it.
struct Watch : EngineFixture {
  Watch() {
    world.CreateGameObject("Camera").AddComponent<Platform::Camera>();
    auto& shape = body.AddComponent<Platform::MeshRenderer>();
    shape.SetMeshSize({0.8f, 1.9f, 0.5f});
    shape.SetMeshOffset({0.0f, 0.95f, 0.0f});
  }
  // `frames` frames with the body standing at `at`.
  void Hold(glm::vec3 at, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      body.GetTransform().SetPosition(at);
      Step();
      watch.Frame(view, {&body}, false);
    }
  }

  Platform::InputState input;
  Platform::PointerService pointer{input, {1080.0f, 1920.0f}};
  Platform::EventSystem events{world, pointer};
  Tarvello::Bot::BotView view{world, pointer, events};
  GameObject& body = world.CreateGameObject("Body");
  Tarvello::Bot::CameraWatch watch;
};

const glm::vec3 InFront{0.0f, -1.0f, 3.0f};
const glm::vec3 Behind{0.0f, -1.0f, -3.0f};
const glm::vec3 AroundTheCamera{0.0f, -1.0f, 0.0f};

TEST(CameraWatch, FramesWithTheCameraInsideABodyAreCounted) {
  Watch w;
  w.Hold(InFront, 10);
  w.Hold(AroundTheCamera, 7);
  w.Hold(Behind, 10);
  EXPECT_EQ(w.watch.InsideFrames(), 7);
}

// Out of view from the verdict on: the stretch ends when the subject comes into view, or when it leaves.
TEST(CameraWatch, TheLongestStretchAJudgedSubjectIsOutOfViewIsKept) {
  struct Case {
    int behindFirst, thenInFront, thenBehind;
    bool leavesBehind;  // the subject leaves at the end, out of view; else the attempt stops in view
    double unseen;
  };
  for (const Case& c : {Case{30, 10, 12, true, 0.5}, Case{6, 10, 45, true, 0.75}, Case{0, 20, 0, false, 0.0}}) {
    Watch w;
    w.watch.Judged(w.view, &w.body);
    w.Hold(Behind, c.behindFirst);
    w.Hold(InFront, c.thenInFront);
    w.Hold(Behind, c.thenBehind);
    if (c.leavesBehind) {
      w.body.SetActive(false);
      w.watch.Frame(w.view, {}, false);
    }
    w.watch.Stop(w.view);
    EXPECT_NEAR(w.watch.LongestUnseen(), c.unseen, 1.5 / 60.0) << c.behindFirst << "/" << c.thenBehind;
    EXPECT_EQ(w.watch.Subject(), nullptr);
  }
}

}  // namespace
