// The camera checks of a level attempt.
#include "devtools/bot/CameraWatch.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/render/Camera.h"
#include "platform/render/DrawnBox.h"
#include "platform/render/SceneFrameExtractor.h"

namespace Tarvello::Bot {

namespace {

// No body reaches farther than this from its object's origin: a car, the longest, is under 5 m long
// about its middle; a person stands on their origin and is under 2 m tall.
constexpr float FarthestReach = 3.0f;

// The camera the frame is drawn with, as the renderer picks it: the first active one.
std::optional<Platform::FrameCamera> RenderingCamera(const BotView& view) {
  for (const Platform::Camera* camera : view.World().FindObjectsOfType<Platform::Camera>())
    if (camera->IsActiveAndEnabled()) return Platform::SceneFrameExtractor::CameraOf(*camera);
  return std::nullopt;
}

}  // namespace

void CameraWatch::Frame(const BotView& view, const std::vector<Platform::GameObject*>& bodies, bool subjectLeft) {
  const auto camera = RenderingCamera(view);
  if (!camera) return;
  Follow(view, *camera, subjectLeft);
  const bool inside = std::any_of(bodies.begin(), bodies.end(), [&](const Platform::GameObject* body) {
    // Boxes cost a walk of the body's tree: only near bodies are measured.
    if (!body || glm::distance(body->GetTransform().Position(), camera->position) > FarthestReach) return false;
    const auto box = Platform::DrawnBox::Of(*body);
    return box && box->Contains(camera->position);
  });
  _insideFrames += inside ? 1 : 0;
}

void CameraWatch::Judged(const BotView& view, Platform::GameObject* subject) {
  Stop(view);
  _subject = subject;
}

void CameraWatch::Follow(const BotView& view, const Platform::FrameCamera& camera, bool left) {
  if (!_subject) {
    CloseStretch(view.Now());
    return;
  }
  if (left || !_subject->ActiveInHierarchy()) {
    Stop(view);
    return;
  }
  const auto box = Platform::DrawnBox::Of(*_subject);
  const glm::vec2 size = view.WindowSize();
  const bool seen = box && box->InView(camera, size.x / size.y);
  if (seen) {
    CloseStretch(view.Now());
  } else if (!_unseenSince) {
    _unseenSince = view.Now();
  }
}

void CameraWatch::Stop(const BotView& view) {
  CloseStretch(view.Now());
  _subject = nullptr;
}

void CameraWatch::CloseStretch(double now) {
  if (_unseenSince) _longestUnseen = std::max(_longestUnseen, now - *_unseenSince);
  _unseenSince.reset();
}

}  // namespace Tarvello::Bot
