// Gestures as frames of pointer events.
#include "devtools/bot/BotPointer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Tarvello::Bot {

using Kind = Platform::InputEvent::Kind;

// Every event gets a step of its own, so a press and its lift never fall in the same frame.
void BotPointer::Add(Kind kind, glm::vec2 at) { _steps.push_back({Platform::InputEvent{kind, at}}); }

void BotPointer::Tap(glm::vec2 at) {
  Add(Kind::PointerDown, at);
  Add(Kind::PointerUp, at);
}

void BotPointer::Drag(const std::vector<glm::vec2>& path, int holdFrames) {
  if (path.empty()) return;
  Add(Kind::PointerDown, path.front());
  glm::vec2 at = path.front();
  for (size_t i = 1; i < path.size(); ++i) {
    const glm::vec2 to = path[i];
    // Rounding up keeps each move within DragSpeed: 100 pixels take three moves of about 33. The
    // minimum of one still sends a move when two points coincide.
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(to - at) / DragSpeed)));
    for (int s = 1; s <= steps; ++s) Add(Kind::PointerMove, at + (to - at) * (static_cast<float>(s) / steps));
    at = to;
  }
  // Empty steps send nothing but keep the pointer busy, which delays the lift.
  for (int i = 0; i < holdFrames; ++i) _steps.emplace_back();
  Add(Kind::PointerUp, at);
}

void BotPointer::Wait(int frames) {
  for (int i = 0; i < frames; ++i) _steps.emplace_back();
}

// One step is used up per call, empty ones too, and that is how a wait runs out. Events already in
// `out` are kept.
void BotPointer::Collect(std::vector<Platform::InputEvent>& out) {
  if (_steps.empty()) return;
  out.insert(out.end(), _steps.front().begin(), _steps.front().end());
  _steps.pop_front();
}

}  // namespace Tarvello::Bot
