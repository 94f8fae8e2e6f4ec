// Position, rotation and scale of a game object, and its place in the object tree.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace Platform {

class GameObject;

// Y-up, left-handed, +Z forward; Euler angles in degrees, applied Z, then X, then Y.
class Transform {
 public:
  explicit Transform(GameObject& owner) : _owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return _owner; }

  const glm::vec3& LocalPosition() const { return _localPosition; }
  const glm::quat& LocalRotation() const { return _localRotation; }
  const glm::vec3& LocalScale() const { return _localScale; }
  void SetLocalPosition(const glm::vec3& p) { _localPosition = p; }
  void SetLocalRotation(const glm::quat& r) { _localRotation = glm::normalize(r); }
  void SetLocalScale(const glm::vec3& s) { _localScale = s; }
  glm::vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
  void SetLocalEulerAngles(const glm::vec3& degrees) { _localRotation = FromEuler(degrees); }

  glm::vec3 Position() const;
  glm::quat Rotation() const;
  glm::vec3 LossyScale() const;
  void SetPosition(const glm::vec3& world);
  void SetRotation(const glm::quat& world);
  glm::vec3 EulerAngles() const { return ToEuler(Rotation()); }
  void SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }

  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
  // Turns the object so its forward axis points along `direction` (world), keeping world up.
  void SetForward(const glm::vec3& direction);
  void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = {0, 1, 0});
  // Rotates by Euler angles about the object's own axes.
  void Rotate(const glm::vec3& degrees) { _localRotation = glm::normalize(_localRotation * FromEuler(degrees)); }

  glm::mat4 LocalMatrix() const;
  glm::mat4 LocalToWorldMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

  Transform* Parent() const { return _parent; }
  // Keeps the world pose by default, as editors do when an object is dragged to a new parent.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Transform& GetChild(int index) const { return *_children.at(static_cast<size_t>(index)); }
  const std::vector<Transform*>& Children() const { return _children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  // Finds a descendant by a '/'-separated path of child names ("Body/Arm/Hand").
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;
  Transform& Root();

  static glm::quat FromEuler(const glm::vec3& degrees);
  // Angles in [0, 360), the X angle taken in [-90, 90] before wrapping, as editors show them.
  static glm::vec3 ToEuler(const glm::quat& rotation);

 private:
  friend class GameObject;
  friend class World;
  void DetachFromParent();

  GameObject& _owner;
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
};

}  // namespace Platform
