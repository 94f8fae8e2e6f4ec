// A headless engine with a pointer, an event system and one canvas; helpers to place UI and log button events.
#pragma once

#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerService.h"
#include "platform/ui/RectTransform.h"

struct UIScene {
  EngineFixture f;
  Platform::PointerService pointer{f.engine.Input(), Platform::Canvas::ReferenceResolution()};
  Platform::EventSystem events{f.world, pointer};
  Platform::Canvas& canvas = AddCanvas("Canvas");
  std::vector<std::string> log;  // "name.press@frame", "name.release@frame", "name.click@frame"

  UIScene() { f.world.AddTickable(events); }
  ~UIScene() { f.world.RemoveTickable(events); }

  Platform::Canvas& AddCanvas(std::string name) {
    return f.world.CreateGameObject(std::move(name)).AddComponent<Platform::Canvas>();
  }

  // A rectangle centred at `center` (reference pixels from the parent rectangle's bottom-left corner).
  Platform::RectTransform& AddRect(const std::string& name, glm::vec2 center, glm::vec2 size,
                                   Platform::Transform* parent = nullptr) {
    auto& go = f.world.CreateGameObject(name, parent ? parent : &canvas.GetTransform());
    auto& rect = go.AddComponent<Platform::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetAnchoredPosition(center);
    rect.SetSizeDelta(size);
    return rect;
  }
  Platform::Image& AddImage(const std::string& name, glm::vec2 center, glm::vec2 size,
                            Platform::Transform* parent = nullptr) {
    return AddRect(name, center, size, parent).GetGameObject().AddComponent<Platform::Image>();
  }
  // An image with a button whose events go to the log.
  Platform::Button& AddButton(const std::string& name, glm::vec2 center, glm::vec2 size,
                              Platform::Transform* parent = nullptr) {
    auto& button = AddImage(name, center, size, parent).GetGameObject().AddComponent<Platform::Button>();
    button.OnPress.Subscribe([this, name] { Log(name + ".press"); });
    button.OnRelease.Subscribe([this, name] { Log(name + ".release"); });
    button.OnClick.Subscribe([this, name] { Log(name + ".click"); });
    return button;
  }

  static Platform::RectTransform& RectOf(const Platform::Component& c) {
    return *c.GetGameObject().GetComponent<Platform::RectTransform>();
  }

  // Window pixel of a reference point for the pointer's current window.
  glm::vec2 Window(glm::vec2 reference) const {
    return Platform::Canvas::ReferenceToScreen(reference, pointer.WindowSize());
  }
  // Pointer events in reference pixels, queued for the given frames.
  void Down(int64_t frame, glm::vec2 at) { f.backend.Input().PointerDown(frame, Window(at)); }
  void Move(int64_t frame, glm::vec2 at) { f.backend.Input().PointerMove(frame, Window(at)); }
  void Up(int64_t frame, glm::vec2 at) { f.backend.Input().PointerUp(frame, Window(at)); }
  std::string HitAt(glm::vec2 reference) {
    const Platform::Button* button = events.ButtonAt(Window(reference));
    return button ? button->GetGameObject().Name() : "";
  }

 private:
  void Log(const std::string& what) { log.push_back(what + "@" + std::to_string(f.Frame())); }
};
