// Component services that need the world: sequences, enabling, messages.
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace Platform {

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }
World& Component::GetWorld() const { return _gameObject->GetWorld(); }
const Time& Component::GameTime() const { return GetWorld().GetTime(); }

bool Component::IsActiveAndEnabled() const { return IsAlive() && _enabled && _gameObject->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (!IsAlive() || !_gameObject->ActiveInHierarchy()) return;
  // Unlike deactivating the object, disabling a component leaves its sequences running.
  if (enabled)
    GetWorld().Enable(*this);
  else
    GetWorld().Disable(*this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
  // An inactive or destroyed object cannot own a sequence: it would never be resumed.
  if (!IsAlive() || !_gameObject->ActiveInHierarchy()) return {};
  return GetWorld().Sequences().Start(std::move(sequence), this);
}

void Component::StopSequence(const SequenceHandle& handle) { GetWorld().Sequences().Stop(handle); }

void Component::StopAllSequences() { GetWorld().Sequences().StopAllOf(this); }

void Component::OnMessage(std::string name, std::function<void()> handler) {
  _messages[std::move(name)] = std::move(handler);
}

bool Component::ReceiveMessage(std::string_view name) {
  auto it = _messages.find(name);
  if (it == _messages.end()) return false;
  it->second();
  return true;
}

}  // namespace Platform
