// A view of one value in a content file that knows its file and JSON path, with typed reads that fail clearly.
#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform {

// Content keeps the members of an object in the order the author wrote them, so iteration and the
// first reported error follow the file from top to bottom.
using ContentJson = nlohmann::ordered_json;

// Every read either returns a value of the asked type or throws ContentError naming the file and the
// JSON pointer of the value. Nodes remember which keys were read, so a misspelt key can be reported.
class ContentNode {
 public:
  // Values in a content file nest at most this deep (arrays and objects); a deeper file is refused
  // as it is parsed, naming where it went too deep. Hand-written content nests about a dozen.
  static constexpr int MaxDepth = 64;

  // `source` is the file name shown in messages; `file` is where it lives on disk (for relative paths).
  explicit ContentNode(ContentJson document, std::string source = "", std::filesystem::path file = {});
  // Parses a file, comments allowed; a syntax error names the file, line and column.
  static ContentNode ReadFile(const std::filesystem::path& file, std::string source);

  // A key as one step of a JSON pointer: '~' and '/' escaped.
  static std::string PointerKey(std::string_view key);

  const std::string& Source() const;
  const std::string& Path() const { return _path; }
  // The raw value, for readers that hand it to nlohmann directly; counts the whole value as read.
  const ContentJson& Json() const;
  // The value converted by nlohmann (the type's from_json); a mismatch fails at this node.
  template <class V>
  V Get() const;
  [[noreturn]] void Fail(std::string_view message) const;

  bool IsObject() const { return _value->is_object(); }
  bool IsArray() const { return _value->is_array(); }
  bool IsString() const { return _value->is_string(); }
  bool IsNumber() const { return _value->is_number(); }

  // Object members and array elements.
  bool Has(std::string_view key) const;
  ContentNode Child(std::string_view key) const;
  std::optional<ContentNode> Optional(std::string_view key) const;
  std::vector<ContentNode> Items() const;
  std::vector<std::pair<std::string, ContentNode>> Members() const;
  // As Members, one at a time: `visit(key, node)`, without holding a node for each member at once.
  template <class Visit>
  void EachMember(Visit visit) const;

  // This value, read as a type.
  float AsFloat() const;
  int AsInt() const;
  bool AsBool() const;
  std::string AsString() const;
  glm::vec2 AsVec2() const;
  glm::vec3 AsVec3() const;
  // [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
  glm::vec4 AsColor() const;
  // [x, y, z] Euler angles in degrees, in the engine's rotation order.
  glm::quat AsEuler() const;
  // A file named relative to this content file's folder; it must exist.
  std::filesystem::path AsFilePath() const;
  // A name from a table of {name, value} pairs (a C array or any range of pairs).
  template <class Table>
  auto AsEnum(const Table& names) const;

  // A member, read as a type: required, or with the value to use when the key is absent.
  float Float(std::string_view key) const { return Child(key).AsFloat(); }
  float Float(std::string_view key, float fallback) const { return Or(key, fallback, &ContentNode::AsFloat); }
  int Int(std::string_view key) const { return Child(key).AsInt(); }
  int Int(std::string_view key, int fallback) const { return Or(key, fallback, &ContentNode::AsInt); }
  bool Bool(std::string_view key) const { return Child(key).AsBool(); }
  bool Bool(std::string_view key, bool fallback) const { return Or(key, fallback, &ContentNode::AsBool); }
  std::string String(std::string_view key) const { return Child(key).AsString(); }
  std::string String(std::string_view key, std::string fallback) const {
    return Or(key, std::move(fallback), &ContentNode::AsString);
  }
  glm::vec2 Vec2(std::string_view key) const { return Child(key).AsVec2(); }
  glm::vec2 Vec2(std::string_view key, glm::vec2 fallback) const { return Or(key, fallback, &ContentNode::AsVec2); }
  glm::vec3 Vec3(std::string_view key) const { return Child(key).AsVec3(); }
  glm::vec3 Vec3(std::string_view key, glm::vec3 fallback) const { return Or(key, fallback, &ContentNode::AsVec3); }
  glm::vec4 Color(std::string_view key) const { return Child(key).AsColor(); }
  glm::vec4 Color(std::string_view key, glm::vec4 fallback) const { return Or(key, fallback, &ContentNode::AsColor); }
  glm::quat Euler(std::string_view key) const { return Child(key).AsEuler(); }
  glm::quat Euler(std::string_view key, glm::quat fallback) const { return Or(key, fallback, &ContentNode::AsEuler); }
  std::filesystem::path FilePath(std::string_view key) const { return Child(key).AsFilePath(); }
  template <class Table>
  auto Enum(std::string_view key, const Table& names) const {
    return Child(key).AsEnum(names);
  }
  template <class Table, class E>
  E Enum(std::string_view key, const Table& names, E fallback) const {
    auto child = Optional(key);
    return child ? child->AsEnum(names) : fallback;
  }

  // Fails on the first object key under this node that no read has touched (a typo, or a field
  // nothing understands). Values taken whole through Json() count as read.
  void RejectUnreadKeys() const;

 private:
  struct Document;
  ContentNode(std::shared_ptr<Document> document, const ContentJson* value, std::string path);
  ContentNode Member(std::string_view key, const ContentJson& value) const;
  template <class V>
  V Or(std::string_view key, V fallback, V (ContentNode::*read)() const) const {
    auto child = Optional(key);
    return child ? ((*child).*read)() : fallback;
  }
  [[noreturn]] void FailConversion(const nlohmann::json::exception& error) const;
  [[noreturn]] void FailEnum(const std::vector<std::string_view>& names) const;
  template <size_t N>
  glm::vec<N, float> AsVector(std::string_view shape) const;

  std::shared_ptr<Document> _document;
  const ContentJson* _value;
  std::string _path;
};

template <class V>
V ContentNode::Get() const {
  try {
    return Json().get<V>();
  } catch (const nlohmann::json::exception& e) {
    FailConversion(e);
  }
}

template <class Visit>
void ContentNode::EachMember(Visit visit) const {
  if (!_value->is_object()) Fail("expected an object");
  for (const auto& [key, value] : _value->items()) visit(key, Member(key, value));
}

template <class Table>
auto ContentNode::AsEnum(const Table& names) const {
  using Value = std::remove_cvref_t<decltype(std::begin(names)->second)>;
  const std::string name = AsString();
  for (const auto& [candidate, value] : names)
    if (candidate == name) return Value(value);
  std::vector<std::string_view> known;
  for (const auto& entry : names) known.push_back(entry.first);
  FailEnum(known);
}

}  // namespace Platform
