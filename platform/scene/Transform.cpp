// Transform math and tree bookkeeping.
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/GameObject.h"

namespace Platform {

namespace {
// Stores only the pose relative to the parent; world values are worked out on each call by walking
// up the parents, so a change to an ancestor shows at once with nothing to invalidate. The world
// setters go the other way, converting into the parent's space before storing. The tree is held
// twice, as a child's parent pointer and as the parent's ordered child list, and code that relinks
// must change both.
float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input: -450 gives -90, which becomes 270.
  if (wrapped < 0.0f) wrapped += 360.0f;
  // fmod of a tiny negative value lands on 360.0f after the addition above.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

// Scale applies to a point first, then rotation, then translation.
glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), _localPosition);
  m *= glm::mat4_cast(_localRotation);
  return glm::scale(m, _localScale);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
  return _parent ? _parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::Position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

glm::quat Transform::Rotation() const {
  // Normalising keeps rounding errors from building up along a deep chain of parents.
  return _parent ? glm::normalize(_parent->Rotation() * _localRotation) : _localRotation;
}

glm::vec3 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

void Transform::SetPosition(const glm::vec3& world) {
  _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(const glm::quat& world) {
  // World rotation is parent * local, so the local part is the parent's inverse * world, in that
  // order.
  _localRotation = _parent ? glm::normalize(glm::inverse(_parent->Rotation()) * world) : glm::normalize(world);
}

void Transform::SetForward(const glm::vec3& direction) {
  if (glm::dot(direction, direction) < 1e-12f) return;
  LookAt(Position() + direction);
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
  glm::vec3 forward = worldPoint - Position();
  // A point closer than about 1e-6 gives no usable direction, so the rotation is left as it was.
  if (glm::dot(forward, forward) < 1e-12f) return;
  forward = glm::normalize(forward);
  glm::vec3 up = worldUp;
  // Within about 0.8 degrees of the up axis the cross product below nearly vanishes; with the
  // default up, world Z takes its place.
  if (std::abs(glm::dot(forward, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
  // Columns are the object's right, up and forward axes in world space (left-handed: right = up x forward).
  glm::vec3 right = glm::normalize(glm::cross(up, forward));
  // Already unit length, as forward and right are perpendicular unit vectors.
  glm::vec3 trueUp = glm::cross(forward, right);
  SetRotation(glm::quat_cast(glm::mat3(right, trueUp, forward)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

// Needs an invertible matrix, so no scale on this transform or its ancestors may be zero on any
// axis.
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(LocalToWorldMatrix()) * glm::vec4(world, 1.0f));
}

void Transform::DetachFromParent() {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  // A cycle would leave the walks up the parents without an end. IsChildOf counts the transform
  // itself, so self-parenting is caught as well.
  assert(!(parent && parent->IsChildOf(*this)) && "a transform cannot become a child of its own descendant");
  const bool wasActive = _owner.ActiveInHierarchy();
  // The world pose must be read before detaching, since these getters go through the old parent.
  const glm::vec3 position = Position();
  const glm::quat rotation = Rotation();
  const glm::vec3 scale = LossyScale();
  DetachFromParent();
  _parent = parent;
  if (parent) parent->_children.push_back(this);
  if (worldPositionStays) {
    // The new parent is already linked, so these setters convert into its space.
    SetPosition(position);
    SetRotation(rotation);
    const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
    // Per-axis division: a world scale of 3 under a parent scale of 2 is stored as 1.5.
    _localScale = scale / parentScale;
  }
  // Comes last so that the owner sees the finished links and pose, along with the active state
  // from before the move.
  _owner.OnHierarchyChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // Clamped after the erase, so the size excludes this transform: among three siblings, an index
  // of 2 or more puts it last.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  // Each pass consumes one name. The first child with that name is taken with no backtracking to a
  // later namesake, and an empty path returns this transform.
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->_children) {
      if (child->_owner.Name() == name) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // Starts at this transform, so it counts as a child of itself.
  for (const Transform* t = this; t; t = t->_parent)
    if (t == &ancestor) return true;
  return false;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return *t;
}

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
  // qy * qx * qz written out from the half angles: animators set Euler angles on every bone every
  // frame, so this runs thousands of times a frame; the product of unit quaternions needs no normalising.
  const glm::vec3 half = glm::radians(degrees) * 0.5f;
  const float cx = std::cos(half.x), sx = std::sin(half.x);
  const float cy = std::cos(half.y), sy = std::sin(half.y);
  const float cz = std::cos(half.z), sz = std::sin(half.z);
  glm::quat q;
  q.w = cx * cy * cz + sx * sy * sz;
  q.x = sx * cy * cz + cx * sy * sz;
  q.y = cx * sy * cz - sx * cy * sz;
  q.z = cx * cy * sz - sx * sy * cz;
  return q;
}

glm::vec3 Transform::ToEuler(const glm::quat& rotation) {
  // For R = Ry * Rx * Rz: R[1][2] = -sin x, R[0][2] / R[2][2] give y, R[1][0] / R[1][1] give z.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));  // m[column][row]
  // Rounding can push the element slightly past 1, where asin would return NaN.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With X near 90 or -90 degrees, Y and Z turn about the same axis and the atan2 arguments
    // above shrink towards zero. Z is left at 0 and Y takes the whole turn, read from the first
    // column, which is then (cos y, 0, -sin y).
    y = std::atan2(-m[0][2], m[0][0]);
  }
  // An X of -30 comes out as 330.
  return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

}  // namespace Platform
