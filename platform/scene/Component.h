// Base of every behaviour attached to a game object: lifecycle hooks, messages, timed sequences.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/di/Injection.h"
#include "platform/sequence/Sequence.h"

namespace Platform {

class GameObject;
class Transform;
class World;
class Collider;
struct Time;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& GetGameObject() const { return *_gameObject; }
  Transform& GetTransform() const;
  World& GetWorld() const;
  const Time& GameTime() const;

  // A disabled component keeps its object but gets no Start, Update or trigger calls.
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Runs a timed sequence owned by this component: synchronously up to its first wait, then from the
  // frame loop. It stops when the component's object is deactivated or destroyed.
  SequenceHandle StartSequence(Sequence sequence);
  void StopSequence(const SequenceHandle& handle);
  void StopAllSequences();

  // Fills the injection method once; later calls do nothing (injected fields are set once).
  void InjectOnce(IResolver& resolver) {
    if (_injected) return;
    _injected = true;
    if (_inject) _inject(*this, resolver);
  }

  // Named handlers, called by animation events and SendMessage-style broadcasts on the object.
  bool ReceiveMessage(std::string_view name);

  // Lifecycle, in the order the engine calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The frame loop stops calling a component whose class leaves this one in place (see World::RunUpdates).
  virtual void Update() { _inheritsUpdate = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Physics trigger notifications, delivered to components of the trigger's object.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

  // Application lifecycle, broadcast to every live component.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  Component() = default;
  void OnMessage(std::string name, std::function<void()> handler);

 private:
  friend class GameObject;
  friend class World;

  GameObject* _gameObject = nullptr;
  InjectFunction _inject = nullptr;
  bool _injected = false;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _onEnableCalled = false;  // true between an OnEnable and its matching OnDisable
  bool _inheritsUpdate = false;  // its class has no Update of its own
  std::map<std::string, std::function<void()>, std::less<>> _messages;
};

}  // namespace Platform
