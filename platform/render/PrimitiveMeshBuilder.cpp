// Vertex and index data for the built-in primitives, generated in code with outward normals.
#include "platform/render/PrimitiveMeshBuilder.h"

#include <algorithm>
#include <utility>

#include <cmath>
#include <numbers>

namespace Platform {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

class Builder {
 public:
  explicit Builder(int around = MeshDetail{}.around) : _around(around) {}

  std::uint32_t Vertex(glm::vec3 position, glm::vec3 normal) {
    _mesh.vertices.push_back({position, glm::normalize(normal)});
    return static_cast<std::uint32_t>(_mesh.vertices.size() - 1);
  }

  // Orders the corners so the face points the way its vertex normals do; slivers at poles are dropped.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const MeshVertex& va = _mesh.vertices[a];
    const MeshVertex& vb = _mesh.vertices[b];
    const MeshVertex& vc = _mesh.vertices[c];
    const glm::vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
    if (glm::dot(face, face) < 1e-14f) return;
    if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0.0f) std::swap(b, c);
    _mesh.indices.insert(_mesh.indices.end(), {a, b, c});
  }

  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

  // A disc of radius r at height y facing up (+1) or down (-1).
  void Disc(float y, float r, float facing) {
    const glm::vec3 n{0.0f, facing, 0.0f};
    const std::uint32_t centre = Vertex({0.0f, y, 0.0f}, n);
    const std::uint32_t first = Vertex(Around0(y, r), n);
    std::uint32_t previous = first;
    for (int i = 1; i <= _around; ++i) {
      const std::uint32_t next = i == _around ? first : Vertex(AroundAt(i, y, r), n);
      Triangle(centre, previous, next);
      previous = next;
    }
  }

  // Rings of vertices sharing the same angle steps, stitched into quads; each ring is (y, radius, normal).
  struct Ring {
    float y;
    float radius;
    float normalY;  // normal = (cos * normalRadial, normalY, sin * normalRadial)
    float normalRadial;
  };
  void Lathe(const std::vector<Ring>& rings) {
    std::vector<std::uint32_t> previous;
    for (const Ring& ring : rings) {
      std::vector<std::uint32_t> current;
      for (int i = 0; i <= _around; ++i) {
        const float angle = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(_around);
        const glm::vec3 radial{std::cos(angle), 0.0f, std::sin(angle)};
        current.push_back(Vertex(radial * ring.radius + glm::vec3(0.0f, ring.y, 0.0f),
                                 radial * ring.normalRadial + glm::vec3(0.0f, ring.normalY, 0.0f)));
      }
      if (!previous.empty())
        for (int i = 0; i < _around; ++i)
          Quad(previous[static_cast<size_t>(i)], previous[static_cast<size_t>(i) + 1],
               current[static_cast<size_t>(i) + 1], current[static_cast<size_t>(i)]);
      previous = std::move(current);
    }
  }

  MeshData Take() { return std::move(_mesh); }

 private:
  static glm::vec3 Around0(float y, float r) { return {r, y, 0.0f}; }
  glm::vec3 AroundAt(int i, float y, float r) const {
    const float angle = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(_around);
    return {std::cos(angle) * r, y, std::sin(angle) * r};
  }

  int _around;
  MeshData _mesh;
};

// A hemisphere-capped lathe: `halfLength` of straight side between the two caps' centres.
std::vector<Builder::Ring> RoundedRings(float radius, float halfLength, int segments) {
  std::vector<Builder::Ring> rings;
  for (int i = 0; i <= segments; ++i) {
    const float theta = Pi * static_cast<float>(i) / static_cast<float>(segments);  // 0 at the top pole
    const float offset = i <= segments / 2 ? halfLength : -halfLength;
    rings.push_back({std::cos(theta) * radius + offset, std::sin(theta) * radius, std::cos(theta), std::sin(theta)});
    if (i == segments / 2 && halfLength > 0.0f)  // the equator again at the bottom: this pair is the straight side
      rings.push_back({-halfLength, radius, 0.0f, 1.0f});
  }
  return rings;
}

MeshData BuildBox() {
  Builder b;
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.0f, -1.0f}) {
      const glm::vec3 n = axes[axis] * sign;
      const glm::vec3 u = axes[(axis + 1) % 3] * 0.5f;
      const glm::vec3 v = axes[(axis + 2) % 3] * 0.5f;
      const glm::vec3 c = n * 0.5f;
      b.Quad(b.Vertex(c - u - v, n), b.Vertex(c + u - v, n), b.Vertex(c + u + v, n), b.Vertex(c - u + v, n));
    }
  }
  return b.Take();
}

MeshData BuildCylinder(const MeshDetail& detail) {
  Builder b(detail.around);
  b.Lathe({{0.5f, 0.5f, 0.0f, 1.0f}, {-0.5f, 0.5f, 0.0f, 1.0f}});
  b.Disc(0.5f, 0.5f, 1.0f);
  b.Disc(-0.5f, 0.5f, -1.0f);
  return b.Take();
}

// A capsule twice as tall as wide, squashed to unit height; normals follow the squash (inverse transpose).
MeshData BuildCapsule(const MeshDetail& detail) {
  Builder b(detail.around);
  b.Lathe(RoundedRings(0.5f, 0.5f, detail.rings));
  MeshData mesh = b.Take();
  for (MeshVertex& v : mesh.vertices) {
    v.position.y *= 0.5f;
    v.normal = glm::normalize(v.normal * glm::vec3(1.0f, 2.0f, 1.0f));
  }
  return mesh;
}

MeshData BuildCone(const MeshDetail& detail) {
  Builder b(detail.around);
  // Side normals lean up by the slope (radius 0.5 over height 1). The tip ring has zero radius but
  // its own normals, which keeps the shading smooth right up to the point.
  const glm::vec2 n = glm::normalize(glm::vec2(1.0f, 0.5f));
  b.Lathe({{0.5f, 0.0f, n.y, n.x}, {-0.5f, 0.5f, n.y, n.x}});
  b.Disc(-0.5f, 0.5f, -1.0f);
  return b.Take();
}

MeshData BuildPlane() {
  Builder b;
  const glm::vec3 up{0, 1, 0};
  const float h = 0.5f;
  b.Quad(b.Vertex({-h, 0, -h}, up), b.Vertex({h, 0, -h}, up), b.Vertex({h, 0, h}, up), b.Vertex({-h, 0, h}, up));
  return b.Take();
}

}  // namespace

MeshData PrimitiveMeshBuilder::Build(PrimitiveMesh primitive, MeshDetail detail) {
  // A multiple of four around, so the outline reaches the bounds on both axes, and an even number
  // pole to pole, so spheres have an equator.
  detail.around = std::max((detail.around + 3) / 4 * 4, 4);
  detail.rings = std::max(detail.rings + detail.rings % 2, 2);
  switch (primitive) {
    case PrimitiveMesh::Box:
      return BuildBox();
    case PrimitiveMesh::Sphere: {
      Builder b(detail.around);
      b.Lathe(RoundedRings(0.5f, 0.0f, detail.rings));
      return b.Take();
    }
    case PrimitiveMesh::Cylinder:
      return BuildCylinder(detail);
    case PrimitiveMesh::Capsule:
      return BuildCapsule(detail);
    case PrimitiveMesh::Cone:
      return BuildCone(detail);
    case PrimitiveMesh::Plane:
      return BuildPlane();
  }
  return {};
}

glm::vec3 PrimitiveMeshBuilder::HalfExtents(PrimitiveMesh primitive) {
  switch (primitive) {
    case PrimitiveMesh::Box:
    case PrimitiveMesh::Sphere:
    case PrimitiveMesh::Cylinder:
    case PrimitiveMesh::Capsule:
    case PrimitiveMesh::Cone:
      return {0.5f, 0.5f, 0.5f};
    case PrimitiveMesh::Plane:
      return {0.5f, 0.0f, 0.5f};
  }
  return {0.5f, 0.5f, 0.5f};
}

}  // namespace Platform
