// Reading glTF files with tinygltf, and turning their nodes and animations into templates and clips.
#include "platform/content/GltfModel.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/content/ContentError.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

// Images are not decoded (materials are base colours), so neither stb_image nor its writer is needed.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

namespace Platform {

namespace {

constexpr int Triangles = 4;  // glTF primitive mode

// What went wrong, with the file named as messages show it; the JSON path is the model's own.
[[noreturn]] void Fail(const std::string& file, const std::string& message) { throw ContentError(file, "", message); }

// The entry an index in the file names; a broken index is the file's fault, reported as such.
template <class T>
const T& Entry(const std::vector<T>& entries, int index, const char* what, const std::string& file) {
  // An unset reference is -1 in tinygltf, so a required reference the file leaves out ends here
  // too. The sign is tested before the cast, since a negative int would turn into a huge size_t.
  if (index < 0 || static_cast<size_t>(index) >= entries.size())
    Fail(file, std::string(what) + " " + std::to_string(index) + " is named but the file has no such " + what);
  return entries[static_cast<size_t>(index)];
}

// One element of an accessor as up to four floats; integer components are scaled to 0..1 when the
// accessor says they are normalised, and kept as whole numbers (joint indices) otherwise.
float ComponentAt(const unsigned char* p, int type, bool normalised) {
  // The bytes are copied out with memcpy because p points into a raw byte buffer and need not be
  // aligned for the type being read.
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: {
      float f;
      std::memcpy(&f, p, sizeof f);
      return f;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      // Normalised, 255 becomes 1.0 and 51 becomes 0.2; without the flag a joint index of 51 stays
      // 51.
      return normalised ? *p / 255.0f : *p;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
      std::uint16_t v;
      std::memcpy(&v, p, sizeof v);
      return normalised ? v / 65535.0f : v;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
      std::uint32_t v;
      std::memcpy(&v, p, sizeof v);
      return static_cast<float>(v);
    }
    case TINYGLTF_COMPONENT_TYPE_BYTE: {
      std::int8_t v;
      std::memcpy(&v, p, sizeof v);
      // The signed range has one more step below zero than above: -128 / 127 is about -1.008, so
      // it is clamped to -1.
      return normalised ? std::max(v / 127.0f, -1.0f) : v;
    }
    case TINYGLTF_COMPONENT_TYPE_SHORT: {
      std::int16_t v;
      std::memcpy(&v, p, sizeof v);
      return normalised ? std::max(v / 32767.0f, -1.0f) : v;
    }
    default:
      return 0.0f;
  }
}

// Every element of an accessor, each as `width` floats in a row (16 for a matrix).
std::vector<float> ReadAccessor(const tinygltf::Model& model, int index, int width, const std::string& file) {
  const tinygltf::Accessor& accessor = Entry(model.accessors, index, "accessor", file);
  const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
  const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
  // tinygltf answers -1 for a type or component type it does not know. An element wider than the
  // caller's row would spill into the next row, so it is refused; a narrower one is accepted and
  // padded.
  if (components <= 0 || componentSize <= 0 || components > width)
    Fail(file, "accessor " + std::to_string(index) + " has a type the engine does not read here");
  // Rows are `width` floats long whatever the accessor holds, and start as zeros: a
  // three-component element read with width 4 keeps 0 in its fourth place.
  std::vector<float> out(accessor.count * static_cast<size_t>(width), 0.0f);
  if (accessor.bufferView < 0) return out;  // all zeros, as glTF defines an accessor without a view
  const tinygltf::BufferView& view = Entry(model.bufferViews, accessor.bufferView, "buffer view", file);
  const tinygltf::Buffer& buffer = Entry(model.buffers, view.buffer, "buffer", file);
  // A byteStride of 0 means the elements are tightly packed, so the step is the element's own
  // size; a set stride lets several attributes be interleaved in one view.
  const size_t stride = view.byteStride ? view.byteStride : static_cast<size_t>(components * componentSize);
  const size_t start = view.byteOffset + accessor.byteOffset;
  // The last element counts with its own size, not a whole stride. Three elements of 12 bytes at
  // stride 16 end at start + 2 * 16 + 12 = start + 44; asking for 48 would refuse a valid
  // interleaved view. With no elements nothing is read, and the subtraction of 1 must not be
  // reached, as it would wrap.
  const size_t last =
      accessor.count ? start + stride * (accessor.count - 1) + static_cast<size_t>(components * componentSize) : start;
  // Both limits matter: the view may claim more than its buffer holds, and the accessor may run
  // out of its view while still inside the buffer. The loop below indexes the bytes without
  // further tests.
  if (last > buffer.data.size() || last > view.byteOffset + view.byteLength)
    Fail(file, "accessor " + std::to_string(index) + " reaches past the end of its buffer");
  for (size_t i = 0; i < accessor.count; ++i)
    for (int c = 0; c < components; ++c)
      out[i * static_cast<size_t>(width) + static_cast<size_t>(c)] =
          ComponentAt(&buffer.data[start + i * stride + static_cast<size_t>(c * componentSize)], accessor.componentType,
                      accessor.normalized);
  return out;
}

std::vector<glm::vec4> ReadVec4s(const tinygltf::Model& model, int index, const std::string& file, float fill = 0.0f) {
  // The accessor is looked up again for its component count, because the flat rows no longer tell
  // a stored fourth component from padding.
  const tinygltf::Accessor& accessor = Entry(model.accessors, index, "accessor", file);
  const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
  const std::vector<float> flat = ReadAccessor(model, index, 4, file);
  std::vector<glm::vec4> out(flat.size() / 4);
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = glm::vec4(flat[i * 4], flat[i * 4 + 1], flat[i * 4 + 2], flat[i * 4 + 3]);
    // Colours pass a fill of 1, so an RGB colour (0.2, 0.4, 0.6) comes out opaque as (0.2, 0.4,
    // 0.6, 1) rather than with alpha 0.
    if (components < 4) out[i].w = fill;
  }
  return out;
}

std::vector<glm::vec3> ReadVec3s(const tinygltf::Model& model, int index, const std::string& file) {
  std::vector<glm::vec3> out;
  // Building a vec3 from the vec4 drops the padded w.
  for (const glm::vec4& v : ReadVec4s(model, index, file)) out.emplace_back(v);
  return out;
}

// Approximates the sRGB curve with a plain power of 1/2.2: a linear 0.5 becomes about 0.73.
// Negative channels are raised to 0 first, since pow has no defined result for them; alpha is not
// a colour and passes through unchanged.
glm::vec4 LinearToSrgb(glm::vec4 c) {
  return {glm::pow(glm::max(glm::vec3(c), glm::vec3(0.0f)), glm::vec3(1.0f / 2.2f)), c.w};
}

// Returns the accessor index, or -1 when the primitive lacks the attribute, so callers test the
// sign before reading.
int Attribute(const tinygltf::Primitive& primitive, const char* name) {
  const auto it = primitive.attributes.find(name);
  return it == primitive.attributes.end() ? -1 : it->second;
}

// Every primitive of a glTF mesh becomes one part of a single vertex set.
GltfModel::Mesh ReadMesh(const tinygltf::Model& model, const tinygltf::Mesh& source, const std::string& file) {
  // Built through a non-const pointer and handed over as const at the end, so all changes to the
  // vertex data have to happen in this function.
  auto data = std::make_shared<MeshAsset>();
  data->name = source.name;
  GltfModel::Mesh mesh;
  const std::string where = "mesh \"" + source.name + "\"";
  for (const tinygltf::Primitive& primitive : source.primitives) {
    if (primitive.mode != Triangles) Fail(file, where + " has a part that is not triangles");
    const int position = Attribute(primitive, "POSITION");
    const int normal = Attribute(primitive, "NORMAL");
    if (position < 0 || normal < 0) Fail(file, where + " has a part without positions or normals");
    // Where this part's vertices begin in the shared arrays. The file counts indices from 0 within
    // a part, so after a part of 24 vertices the next part's index 5 is stored as 29.
    const auto first = static_cast<std::uint32_t>(data->positions.size());
    const std::vector<glm::vec3> positions = ReadVec3s(model, position, file);
    const std::vector<glm::vec3> normals = ReadVec3s(model, normal, file);
    // The per-vertex arrays run in parallel: entry n of each belongs to vertex n, so a different
    // count would shift the normals of all later parts.
    if (normals.size() != positions.size()) Fail(file, where + " has fewer normals than positions");
    data->positions.insert(data->positions.end(), positions.begin(), positions.end());
    data->normals.insert(data->normals.end(), normals.begin(), normals.end());
    if (const int colour = Attribute(primitive, "COLOR_0"); colour >= 0) {
      // Earlier parts without colours are filled with white up to this part's first vertex.
      // Without it these colours would land on the vertices of an earlier part.
      data->colours.resize(first, glm::vec4(1.0f));
      const std::vector<glm::vec4> colours = ReadVec4s(model, colour, file, 1.0f);
      data->colours.insert(data->colours.end(), colours.begin(), colours.end());
    }
    const int joints = Attribute(primitive, "JOINTS_0");
    const int weights = Attribute(primitive, "WEIGHTS_0");
    // One without the other cannot be skinned. The two signs must agree: both attributes present,
    // or both absent.
    if ((joints < 0) != (weights < 0)) Fail(file, where + " has joints without weights, or weights without joints");
    if (joints >= 0) {
      data->joints.resize(first, glm::vec4(0.0f));
      // Vertices of earlier unskinned parts get full weight on joint 0, so their weights still add
      // up to 1.
      data->weights.resize(first, glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
      const std::vector<glm::vec4> j = ReadVec4s(model, joints, file);
      for (glm::vec4 w : ReadVec4s(model, weights, file)) {
        const float sum = w.x + w.y + w.z + w.w;
        // Weights are scaled to add up to 1: (0.5, 0.25, 0, 0) has the sum 0.75 and becomes about
        // (0.67, 0.33, 0, 0). A sum of 0 would divide by zero, so such a vertex follows its first
        // joint entirely.
        data->weights.push_back(sum > 0.0f ? w / sum : glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
      }
      data->joints.insert(data->joints.end(), j.begin(), j.end());
    }
    GltfModel::Mesh::PartMaterial material;
    // A part without a material keeps the defaults, an empty name and white, and is still pushed
    // below so that materials and parts stay paired by position.
    if (primitive.material >= 0) {
      const tinygltf::Material& m = Entry(model.materials, primitive.material, "material", file);
      const std::vector<double>& f = m.pbrMetallicRoughness.baseColorFactor;
      // The four factors are indexed directly below, so the count has to be settled first.
      if (f.size() != 4) Fail(file, "material \"" + m.name + "\" has a base colour that is not four numbers");
      material.name = m.name;
      material.colour = LinearToSrgb(glm::vec4(f[0], f[1], f[2], f[3]));
    }
    mesh.materials.push_back(material);
    // firstIndex is taken before this part's indices are appended; the count stays 0 until they
    // are in and the difference can be measured.
    MeshAsset::Part part{static_cast<std::uint32_t>(data->indices.size()), 0};
    if (primitive.indices >= 0) {
      const std::vector<float> indices = ReadAccessor(model, primitive.indices, 1, file);
      for (float i : indices) data->indices.push_back(first + static_cast<std::uint32_t>(i));
    } else {
      // Without an index accessor the vertices are drawn in stored order, so the part gets the
      // running indices first, first + 1 and so on.
      for (std::uint32_t i = 0; i < positions.size(); ++i) data->indices.push_back(first + i);
    }
    part.indexCount = static_cast<std::uint32_t>(data->indices.size()) - part.firstIndex;
    if (part.indexCount % 3 != 0) Fail(file, where + " has a part whose index count is not a multiple of three");
    data->parts.push_back(part);
  }
  const size_t vertices = data->positions.size();
  // Fills up parts that came after the last coloured one; the resize inside the loop covers those
  // before. When no part had colours the array stays empty, which tells the mesh has none.
  if (!data->colours.empty()) data->colours.resize(vertices, glm::vec4(1.0f));
  if (!data->joints.empty()) {
    data->joints.resize(vertices, glm::vec4(0.0f));
    data->weights.resize(vertices, glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
  }
  // Checked once all parts are in, against the whole vertex set, so nothing later reads beyond the
  // arrays.
  for (std::uint32_t index : data->indices)
    if (index >= vertices) Fail(file, where + " has an index past its last vertex");
  // Every mesh of every model stays in memory for the whole run: none keeps the slack of its growth.
  data->positions.shrink_to_fit();
  data->normals.shrink_to_fit();
  data->colours.shrink_to_fit();
  data->joints.shrink_to_fit();
  data->weights.shrink_to_fit();
  data->indices.shrink_to_fit();
  // An empty mesh keeps the bounds MeshAsset starts with; otherwise the inverted extremes set
  // below would remain as its box.
  if (vertices > 0) {
    // Minimum starts at the largest float and maximum at the lowest, so the first vertex replaces
    // both. lowest() is needed because min() is the smallest positive float.
    data->boundsMin = glm::vec3(std::numeric_limits<float>::max());
    data->boundsMax = glm::vec3(std::numeric_limits<float>::lowest());
    for (const glm::vec3& p : data->positions) {
      data->boundsMin = glm::min(data->boundsMin, p);
      data->boundsMax = glm::max(data->boundsMax, p);
    }
  }
  mesh.data = std::move(data);
  return mesh;
}

// Copies one node without checking its references. The parent stays -1 here, and Load sets it and
// tests children, mesh and skin once the whole lists are known.
GltfModel::Node ReadNode(const tinygltf::Node& source, const std::string& file) {
  GltfModel::Node node;
  node.name = source.name;
  node.mesh = source.mesh;
  node.skin = source.skin;
  for (int child : source.children) node.children.push_back(child);
  // Templates and animation curves work on separate position, rotation and scale, so a matrix is
  // refused instead of being taken apart.
  if (source.matrix.size() == 16)
    Fail(file, "node \"" + source.name + "\" is placed by a matrix; export it with translation, rotation and scale");
  if (source.translation.size() == 3)
    node.position = glm::vec3(source.translation[0], source.translation[1], source.translation[2]);
  // glTF stores a quaternion as x, y, z, w while this constructor takes w first. The file's (0,
  // 0.707, 0, 0.707), a quarter turn about Y, is therefore passed as (0.707, 0, 0.707, 0).
  if (source.rotation.size() == 4)
    node.rotation = glm::quat(static_cast<float>(source.rotation[3]), static_cast<float>(source.rotation[0]),
                              static_cast<float>(source.rotation[1]), static_cast<float>(source.rotation[2]));
  if (source.scale.size() == 3) node.scale = glm::vec3(source.scale[0], source.scale[1], source.scale[2]);
  return node;
}

GltfModel::Skin ReadSkin(const tinygltf::Model& model, const tinygltf::Skin& source, const std::string& file) {
  GltfModel::Skin skin;
  skin.joints = source.joints;
  if (source.inverseBindMatrices >= 0) {
    const std::vector<float> flat = ReadAccessor(model, source.inverseBindMatrices, 16, file);
    for (size_t i = 0; i + 16 <= flat.size(); i += 16) {
      glm::mat4 m;
      std::memcpy(&m[0][0], &flat[i], sizeof m);  // both column-major
      skin.inverseBinds.push_back(m);
    }
  }
  // Keeps one matrix per joint, in the same order. A skin without the accessor gets identities,
  // which glTF defines as the meaning of leaving it out.
  skin.inverseBinds.resize(skin.joints.size(), glm::mat4(1.0f));
  return skin;
}

AnimationClip::Curve ReadChannel(const tinygltf::Model& model, const tinygltf::Animation& animation,
                                 const tinygltf::AnimationChannel& channel, const std::string& file) {
  const tinygltf::AnimationSampler& sampler = Entry(animation.samplers, channel.sampler, "animation sampler", file);
  const std::string where = "animation \"" + animation.name + "\"";
  AnimationClip::Curve curve;
  const std::string& path = channel.target_path;
  if (path == "translation")
    curve.property = AnimationClip::Property::LocalPosition;
  else if (path == "rotation")
    curve.property = AnimationClip::Property::LocalRotation;
  else if (path == "scale")
    curve.property = AnimationClip::Property::LocalScale;
  else
    Fail(file, where + " animates \"" + path + "\", which the engine does not play");
  // CUBICSPLINE ends up as Linear here; its tangents are dropped further down.
  curve.interpolation =
      sampler.interpolation == "STEP" ? AnimationClip::Interpolation::Step : AnimationClip::Interpolation::Linear;
  const std::vector<float> times = ReadAccessor(model, sampler.input, 1, file);
  const std::vector<glm::vec4> values = ReadVec4s(model, sampler.output, file);
  // A cubic spline keeps an in-tangent, the value and an out-tangent per key: the values alone, linearly,
  // are a close likeness of the curve at the key rates Blender exports.
  const bool cubic = sampler.interpolation == "CUBICSPLINE";
  // Two cubic keys come with six values, and the ones at 0 * 3 + 1 = 1 and 1 * 3 + 1 = 4 are kept.
  // For the other modes value k belongs to key k.
  const size_t perKey = cubic ? 3 : 1;
  // Empty curves are refused as well, which ReadAnimation relies on when it takes the last key.
  if (times.empty() || values.size() != times.size() * perKey)
    Fail(file, where + " has a channel whose keys and values do not pair up");
  for (size_t k = 0; k < times.size(); ++k) {
    // Equal times are let through; only a step back in time fails. The last key is therefore the
    // latest one.
    if (k > 0 && times[k] < times[k - 1]) Fail(file, where + " has key times that go backwards");
    const glm::vec4 v = values[k * perKey + (cubic ? 1 : 0)];
    AnimationClip::Keyframe key{times[k], glm::vec3(v)};
    // The accessor's x, y, z, w are reordered for glm's w-first constructor, and normalised
    // because stored values, above all those in small integers, may be slightly off unit length.
    if (curve.property == AnimationClip::Property::LocalRotation)
      key.rotation = glm::normalize(glm::quat(v.w, v.x, v.y, v.z));
    curve.keys.push_back(key);
  }
  return curve;
}

GltfModel::Animation ReadAnimation(const tinygltf::Model& model, const tinygltf::Animation& source,
                                   const std::string& file) {
  GltfModel::Animation animation;
  animation.name = source.name;
  for (const tinygltf::AnimationChannel& channel : source.channels) {
    if (channel.target_node < 0) continue;  // a channel for an extension the engine does not know
    GltfModel::Animation::Channel c{channel.target_node, ReadChannel(model, source, channel, file)};
    // The animation lasts until the latest last key among its channels: channels ending at 1.0 and
    // 1.5 seconds give 1.5.
    animation.duration = std::max(animation.duration, c.curve.keys.back().time);
    animation.channels.push_back(std::move(c));
  }
  return animation;
}

}  // namespace

// Reads the file, converts nodes, meshes, skins and animations, then checks the references between
// them. The other methods index these lists without range checks, so a new kind of reference needs
// its check here before the model is returned.
std::shared_ptr<const GltfModel> GltfModel::Load(const std::filesystem::path& file, std::string displayName) {
  tinygltf::TinyGLTF loader;
  // Images are left undecoded: the engine draws base colours.
  loader.SetImageLoader([](tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int,
                           void*) { return true; },
                        nullptr);
  tinygltf::Model model;
  std::string error;
  std::string warning;
  const std::string path = file.string();
  // .glb is the binary container; other extensions are read as JSON text.
  const bool binary = file.extension() == ".glb";
  const bool read = binary ? loader.LoadBinaryFromFile(&model, &error, &warning, path)
                           : loader.LoadASCIIFromFile(&model, &error, &warning, path);
  if (!read) Fail(displayName, "cannot read the model: " + (error.empty() ? std::string("unknown error") : error));

  auto out = std::make_shared<GltfModel>();
  out->_displayName = displayName;
  for (const tinygltf::Node& node : model.nodes) out->_nodes.push_back(ReadNode(node, displayName));
  const int nodeCount = static_cast<int>(out->_nodes.size());
  for (int i = 0; i < nodeCount; ++i)
    for (int child : out->_nodes[static_cast<size_t>(i)].children) {
      // A parent that is already set means the child is listed twice, by two nodes or by the same
      // one. Refusing that gives a node one parent at most, which the walks up the tree depend on.
      if (child < 0 || child >= nodeCount || out->_nodes[static_cast<size_t>(child)].parent >= 0 || child == i)
        Fail(displayName, "node \"" + out->_nodes[static_cast<size_t>(i)].name + "\" has a child that is not a tree's");
      out->_nodes[static_cast<size_t>(child)].parent = i;
    }
  // Children that lead back to an ancestor would make a loop, not a tree.
  for (int i = 0; i < nodeCount; ++i) {
    // A walk up a proper tree visits at most nodeCount nodes. If nodes 0 and 1 are each other's
    // child, the walk from 0 goes 0, 1, 0 and its third step exceeds 2. PathBelow and NodeTemplate
    // could otherwise run without end.
    int steps = 0;
    for (int at = i; at >= 0; at = out->_nodes[static_cast<size_t>(at)].parent)
      if (++steps > nodeCount)
        Fail(displayName, "node \"" + out->_nodes[static_cast<size_t>(i)].name + "\" is its own ancestor");
  }
  for (const tinygltf::Mesh& mesh : model.meshes) out->_meshes.push_back(ReadMesh(model, mesh, displayName));
  for (const tinygltf::Skin& skin : model.skins) out->_skins.push_back(ReadSkin(model, skin, displayName));
  for (const tinygltf::Animation& animation : model.animations)
    out->_animations.push_back(ReadAnimation(model, animation, displayName));
  for (const Node& node : out->_nodes) {
    // An index of -1 means none and passes; the comparison is signed so that it stays below the
    // size.
    if (node.mesh >= static_cast<int>(out->_meshes.size()) || node.skin >= static_cast<int>(out->_skins.size()))
      Fail(displayName, "node \"" + node.name + "\" names a mesh or skin the file does not have");
    // The mesh must carry joints and weights, because NodeTemplate picks the skinned renderer by
    // the node's skin alone.
    if (node.skin >= 0 && (node.mesh < 0 || !out->_meshes[static_cast<size_t>(node.mesh)].data->Skinned()))
      Fail(displayName, "node \"" + node.name + "\" has a skin but no skinned mesh");
  }
  for (const Skin& skin : out->_skins) {
    if (skin.joints.size() > static_cast<size_t>(SkinnedMeshRenderer::MaxBones))
      Fail(displayName, "a skin has " + std::to_string(skin.joints.size()) + " bones; at most " +
                            std::to_string(SkinnedMeshRenderer::MaxBones) + " are drawn");
    // Joints are used as node indices by PathBelow and in messages, so they have to be in range.
    for (int joint : skin.joints)
      if (joint < 0 || joint >= nodeCount) Fail(displayName, "a skin names a bone the file does not have");
  }
  // Only the upper end needs testing: ReadAnimation has already skipped channels with a negative
  // node.
  for (const Animation& animation : out->_animations)
    for (const Animation::Channel& channel : animation.channels)
      if (channel.node >= nodeCount)
        Fail(displayName, "animation \"" + animation.name + "\" drives a node the file does not have");
  return out;
}

int GltfModel::FindNode(std::string_view name) const {
  for (size_t i = 0; i < _nodes.size(); ++i)
    if (_nodes[i].name == name) return static_cast<int>(i);
  return -1;
}

// The pointer leads into this model's own list, so it is valid only as long as the model is. The
// first match wins, and null means there is none.
const GltfModel::Animation* GltfModel::FindAnimation(std::string_view name) const {
  for (const Animation& animation : _animations)
    if (animation.name == name) return &animation;
  return nullptr;
}

// Names come in file order, repeats included; FindAnimation reaches just the first of several
// equal ones.
std::vector<std::string> GltfModel::AnimationNames() const {
  std::vector<std::string> names;
  for (const Animation& animation : _animations) names.push_back(animation.name);
  return names;
}

// Climbs from the node by its parents, putting each name in front of the path so far. For root >
// Body > Hand, starting at Hand gives "Hand", then "Body/Hand". The node being the root itself
// gives an empty path, which differs from nullopt.
std::optional<std::string> GltfModel::PathBelow(int root, int node) const {
  std::string path;
  for (int at = node; at != root; at = _nodes[static_cast<size_t>(at)].parent) {
    // Passing the top of the tree without meeting root means the node lies elsewhere. This has to
    // come before the name is read, as -1 is no valid index.
    if (at < 0) return std::nullopt;
    path = _nodes[static_cast<size_t>(at)].name + (path.empty() ? "" : "/" + path);
  }
  return path;
}

// Builds the template recursively, carrying the depth below the requested node so that a skinned
// renderer can climb back to the top of its copy.
Template GltfModel::NodeTemplate(int index, const MaterialLookup& materials) const {
  // Bones are looked up from the top of this template, so the copy need not be the root of its tree.
  const auto build = [&](const auto& self, int at, int depth) -> Template {
    const Node& node = _nodes[static_cast<size_t>(at)];
    Template object;
    object.name = node.name;
    object.position = node.position;
    object.rotation = node.rotation;
    object.scale = node.scale;
    if (node.mesh >= 0) {
      const Mesh& mesh = _meshes[static_cast<size_t>(node.mesh)];
      Renderer::MaterialList list;
      // The lookup runs here, once per part, while the template is being built. The resulting list
      // is captured below, so copies of the template share these materials.
      for (const Mesh::PartMaterial& material : mesh.materials) list.push_back(materials(material));
      // A shared pointer of its own lets the captured function keep the mesh data alive after the
      // model is gone.
      std::shared_ptr<const MeshAsset> data = mesh.data;
      if (node.skin < 0) {
        object.With<MeshRenderer>([data, list](MeshRenderer& renderer, const InstanceContext&) {
          renderer.SetModelMesh(data);
          renderer.SetSharedMaterials(list);
        });
        // The type name is written to the spec just added. TemplateScope looks components up by
        // this name when it checks that a referenced object has a fitting one.
        object.components.back().type = "MeshRenderer";
      } else {
        const Skin& skin = _skins[static_cast<size_t>(node.skin)];
        // Paths follow the order of skin.joints, because the vertices' joint numbers and the
        // inverse bind matrices both count in that order.
        std::vector<std::string> bones;
        for (int joint : skin.joints) {
          // Resolved while building, so a bone outside the requested subtree fails here with names
          // rather than later on a copy.
          std::optional<std::string> path = PathBelow(index, joint);
          if (!path && joint != index)
            Fail(_displayName, "the skin of \"" + node.name + "\" uses the bone \"" +
                                   _nodes[static_cast<size_t>(joint)].name + "\", which is not under \"" +
                                   _nodes[static_cast<size_t>(index)].name + "\"");
          bones.push_back(path.value_or(""));
        }
        // One set of matrices is shared by all copies; only the bone objects differ between them.
        auto inverseBinds = std::make_shared<const std::vector<glm::mat4>>(skin.inverseBinds);
        object.With<SkinnedMeshRenderer>(
            [data, list, bones, inverseBinds, depth](SkinnedMeshRenderer& renderer, const InstanceContext&) {
              renderer.SetModelMesh(data);
              renderer.SetSharedMaterials(list);
              // From the renderer's own object, climbs one parent per level: a mesh two levels
              // below the top has depth 2 and goes up twice, one on the top node stays put. Bone
              // paths start at that top, and an empty path is the top itself. The copy's hierarchy
              // must be in place and its bones still named as in the model when this runs.
              Transform* top = &renderer.GetTransform();
              for (int up = 0; up < depth; ++up) top = top->Parent();
              std::vector<Ref<GameObject>> found;
              for (const std::string& path : bones)
                found.emplace_back(path.empty() ? &top->GetGameObject() : &top->Find(path)->GetGameObject());
              renderer.SetBones(std::move(found), inverseBinds);
            });
        object.components.back().type = "SkinnedMeshRenderer";
      }
    }
    for (int child : node.children) object.children.push_back(self(self, child, depth + 1));
    return object;
  };
  return build(build, index, 0);
}

// The same animation can serve different roots: node indices are turned into paths for the given
// root here, and the stored animation is left as it was.
AnimationClip GltfModel::Clip(const Animation& animation, int root, bool loop) const {
  AnimationClip clip;
  clip.name = animation.name;
  clip.duration = animation.duration;
  clip.loop = loop;
  for (const Animation::Channel& channel : animation.channels) {
    // A channel driving the root itself gets an empty path, which is valid; only a node outside
    // the root's subtree fails.
    std::optional<std::string> path = PathBelow(root, channel.node);
    if (!path)
      Fail(_displayName, "animation \"" + animation.name + "\" drives \"" +
                             _nodes[static_cast<size_t>(channel.node)].name + "\", which is not under \"" +
                             _nodes[static_cast<size_t>(root)].name + "\"");
    // Works on a copy, since the model is const and its curves carry no path of their own.
    AnimationClip::Curve curve = channel.curve;
    curve.path = *path;
    clip.curves.push_back(std::move(curve));
  }
  return clip;
}

}  // namespace Platform
