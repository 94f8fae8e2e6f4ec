// Every live game object, in creation order, with the scene they belong to; the frame steps that touch them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/di/ITickable.h"
#include "platform/engine/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/sequence/SequenceRunner.h"
#include "platform/tween/TweenSystem.h"

namespace Platform {

// Builds and tears down scenes by build index; the application supplies it.
class ISceneDirector {
 public:
  virtual ~ISceneDirector() = default;
  virtual int SceneCount() const = 0;
  virtual void BuildScene(World& world, int buildIndex) = 0;
  // Called before the scene's objects are destroyed.
  virtual void TearDownScene(World& world, int buildIndex) = 0;
};

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  // Builds a copy of the template; `beforeAwake` sees the whole copy before any Awake (used for injection).
  GameObject& Instantiate(const Template& source, Transform* parent = nullptr,
                          const std::function<void(GameObject&)>& beforeAwake = {});
  // Handles read none at once; the objects stay in the tree until the end of the frame.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Moves a root object to the project level: it survives scene loads.
  void DontDestroyOnLoad(GameObject& object);

  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const auto& [c, typed] : ComponentsOfType<T>())
      if (c->IsAlive() && (includeInactive || c->GetGameObject().ActiveInHierarchy()))
        found.push_back(static_cast<T*>(typed));
    return found;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& [c, typed] : ComponentsOfType<T>())
      if (c->IsAlive() && (includeInactive || c->GetGameObject().ActiveInHierarchy())) return static_cast<T*>(typed);
    return nullptr;
  }
  // Root objects of the active scene and of the project level, in creation order.
  std::vector<GameObject*> RootObjects() const;

  const Time& GetTime() const { return _time; }
  Time& MutableTime() { return _time; }
  SequenceRunner& Sequences() { return _sequences; }
  PhysicsWorld& Physics() { return _physics; }
  AnimationSystem& Animation() { return _animation; }
  TweenSystem& Tweens() { return _tweens; }
  AudioSystem& Audio() { return _audio; }

  // Tickable services run at the start of the update step, in the order they joined.
  void AddTickable(ITickable& tickable) { _tickables.push_back(&tickable); }
  void RemoveTickable(ITickable& tickable) { std::erase(_tickables, &tickable); }

  // Scenes: a load or reload is requested now and happens at the end of the frame.
  void SetSceneDirector(ISceneDirector* director) { _director = director; }
  void LoadScene(int buildIndex);
  void ReloadActiveScene() { LoadScene(_activeScene); }
  int ActiveSceneIndex() const { return _activeScene; }
  int SceneLoadCount() const { return _sceneLoads; }
  bool HasPendingSceneLoad() const { return _pendingScene >= 0; }

  // Frame steps, called by the engine loop in its order.
  void RunStarts();
  void RunUpdates();
  void FlushDestroys();
  void ApplyPendingSceneLoad();
  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationQuit();
  // Destroys everything, project level included (process end).
  void Shutdown();

  static constexpr int ProjectSceneHandle = 0;

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component& component);
  void Activate(GameObject& object);    // the object became active in hierarchy
  void Deactivate(GameObject& object);  // the object stopped being active in hierarchy
  void Awaken(Component& component);
  void Enable(Component& component);
  void Disable(Component& component);
  GameObject& BuildCopy(const Template& source, Transform* parent, bool isRoot,
                        std::vector<std::pair<const ComponentSpec*, Component*>>& specs);
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void DestroySceneObjects();
  void CompactLists();

  // Every registered component that is a T, in creation order, with its address as a T: one
  // dynamic_cast per component and type, ever. Lookups run every frame (the UI's canvases, the game's
  // scene queries), and a failed cast walks type names. New components are taken in at the next
  // lookup; the lists start over when destroyed components leave the registry.
  using TypedComponents = std::vector<std::pair<Component*, void*>>;
  struct TypeIndex {
    uint64_t epoch = 0;
    size_t scanned = 0;  // components of _components looked at so far
    TypedComponents found;
  };
  template <class T>
  const TypedComponents& ComponentsOfType() const {
    TypeIndex& index = _typeIndex[std::type_index(typeid(T))];
    if (index.epoch != _componentsEpoch) index = TypeIndex{_componentsEpoch, 0, {}};
    for (; index.scanned < _components.size(); ++index.scanned) {
      Component* c = _components[index.scanned];
      if (auto* typed = dynamic_cast<T*>(c)) index.found.emplace_back(c, typed);
    }
    return index.found;
  }

  Time _time;
  SequenceRunner _sequences{_time};
  PhysicsWorld _physics;
  AnimationSystem _animation;
  TweenSystem _tweens{_time};
  AudioSystem _audio;

  std::vector<std::unique_ptr<GameObject>> _objects;  // creation order
  std::vector<Component*> _components;                // creation order; null once destroyed
  std::vector<Component*> _updating;                  // the same, less those known to have no Update
  std::vector<Component*> _pendingStart;
  std::vector<ITickable*> _tickables;
  std::vector<GameObject*> _destroyObjects;
  std::vector<Component*> _destroyComponents;
  bool _needsCompaction = false;
  uint64_t _componentsEpoch = 1;  // moves on whenever components leave _components
  mutable std::unordered_map<std::type_index, TypeIndex> _typeIndex;

  ISceneDirector* _director = nullptr;
  int _activeScene = -1;
  int _pendingScene = -1;
  int _sceneHandle = ProjectSceneHandle;
  int _sceneLoads = 0;
};

}  // namespace Platform
