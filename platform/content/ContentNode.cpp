// Typed reads of content values, read-tracking for misspelt keys, and parsing of content files.
#include "platform/content/ContentNode.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <system_error>
#include <unordered_set>

#include "platform/content/ContentError.h"
#include "platform/content/ContentReader.h"
#include "platform/scene/Transform.h"

namespace Platform {

// Shared by every node of one file: the parsed value keeps living as long as any node of it.
struct ContentNode::Document {
  // Nodes hold raw pointers into this value, so it must not be changed or replaced once a node has
  // been made from it.
  ContentJson json;
  std::string source;
  std::filesystem::path file;
  // Keyed by path rather than by node, so a read through one node counts for every other node of
  // the same document.
  std::unordered_set<std::string> read;   // pointers reached through Child, Optional, Items, Members
  std::unordered_set<std::string> whole;  // pointers taken whole through Json()
};

namespace {

// Returns -1 for a character that is not a hex digit; both letter cases are accepted.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb" or "#rrggbbaa"; nothing for anything else.
std::optional<glm::vec4> ParseHexColor(const std::string& text) {
  // Only these two lengths get through, so the loop below finds its digits in complete pairs.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  glm::vec4 color{1.0f};
  // Runs three times for 7 characters and four for 9; with three, alpha keeps the 1.0 it started
  // with, so "#rrggbb" is opaque.
  for (size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
    const int high = HexDigit(text[channel * 2 + 1]);
    const int low = HexDigit(text[channel * 2 + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    // Two digits make one byte scaled to 0..1: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about
    // 0.502.
    color[static_cast<glm::length_t>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return color;
}

// nlohmann prefixes its messages with an id tag ("[json.exception.parse_error.101] "); authors need the rest.
std::string WithoutExceptionTag(const std::string& message) {
  const size_t end = message.find("] ");
  return end == std::string::npos ? message : message.substr(end + 2);
}

}  // namespace

// The value pointer is taken from the shared document, not from the argument, which has been moved
// from by then. This needs _document to be initialised before _value.
ContentNode::ContentNode(ContentJson document, std::string source, std::filesystem::path file)
    : _document(std::make_shared<Document>(Document{std::move(document), std::move(source), std::move(file), {}, {}})),
      _value(&_document->json) {}

ContentNode::ContentNode(std::shared_ptr<Document> document, const ContentJson* value, std::string path)
    : _document(std::move(document)), _value(value), _path(std::move(path)) {}

ContentNode ContentNode::ReadFile(const std::filesystem::path& file, std::string source) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(source, "", "cannot read the file");
  // The text is held once, at its size: at the peak it lives beside the parsed value.
  std::string text;
  // An unknown size only costs the reservation; the loop below reads to the end of the stream
  // either way.
  std::error_code sizeUnknown;
  const auto size = std::filesystem::file_size(file, sizeUnknown);
  if (!sizeUnknown) text.reserve(size);
  // The last, partly filled chunk makes read() fail, yet gcount() still reports its bytes. Testing
  // both keeps that tail and stops once a read delivers nothing.
  char chunk[1 << 16];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) text.append(chunk, static_cast<size_t>(in.gcount()));
  ContentJson document;
  try {
    document = ContentReader::Parse(text, source);
  } catch (const ContentJson::exception& e) {
    // Not only syntax errors: a number too big for a double ("1e400") fails as out_of_range.
    throw ContentError(source, "", WithoutExceptionTag(e.what()));
  }
  return ContentNode(std::move(document), std::move(source), file);
}

// Escapes a key as one JSON pointer segment, so "a/b~c" becomes "a~1b~0c". Going character by
// character keeps the '~' of an added escape from being escaped again.
std::string ContentNode::PointerKey(std::string_view key) {
  std::string escaped;
  for (char c : key) {
    if (c == '~')
      escaped += "~0";
    else if (c == '/')
      escaped += "~1";
    else
      escaped += c;
  }
  return escaped;
}

const std::string& ContentNode::Source() const { return _document->source; }

const ContentJson& ContentNode::Json() const {
  // The caller may look at anything inside the raw value, which cannot be tracked, so
  // RejectUnreadKeys accepts everything from here down.
  _document->whole.insert(_path);
  return *_value;
}

// Always throws, so the checks in this file rely on nothing after a failed one being run.
void ContentNode::Fail(std::string_view message) const {
  throw ContentError(_document->source, _path, std::string(message));
}

// Does not mark the key as read: a key that is only tested here is still rejected by
// RejectUnreadKeys. False for a value that is not an object.
bool ContentNode::Has(std::string_view key) const { return _value->is_object() && _value->contains(std::string(key)); }

// Marks the member as read and keeps the address of `value`, which therefore has to lie inside
// this document's own JSON.
ContentNode ContentNode::Member(std::string_view key, const ContentJson& value) const {
  std::string path = _path + "/" + PointerKey(key);
  _document->read.insert(path);
  return ContentNode(_document, &value, std::move(path));
}

ContentNode ContentNode::Child(std::string_view key) const {
  auto child = Optional(key);
  // Reported at the parent, since a missing key has no place of its own in the file.
  if (!child) Fail("missing key '" + std::string(key) + "'");
  return *child;
}

std::optional<ContentNode> ContentNode::Optional(std::string_view key) const {
  if (!_value->is_object()) Fail("expected an object");
  auto it = _value->find(std::string(key));
  // Only an absent key gives nothing; a key whose value is null still comes back as a node.
  if (it == _value->end()) return std::nullopt;
  return Member(key, *it);
}

std::vector<ContentNode> ContentNode::Items() const {
  if (!_value->is_array()) Fail("expected an array");
  std::vector<ContentNode> items;
  for (size_t i = 0; i < _value->size(); ++i) {
    std::string path = _path + "/" + std::to_string(i);
    // The mark is what makes RejectUnreadKeys descend into this element later.
    _document->read.insert(path);
    items.push_back(ContentNode(_document, &(*_value)[i], std::move(path)));
  }
  return items;
}

std::vector<std::pair<std::string, ContentNode>> ContentNode::Members() const {
  std::vector<std::pair<std::string, ContentNode>> members;
  EachMember([&members](const std::string& key, ContentNode member) { members.emplace_back(key, std::move(member)); });
  return members;
}

// A double past the float range has no float value (the conversion is undefined), and an infinite
// position or speed breaks every sum it enters.
float ContentNode::AsFloat() const {
  if (!_value->is_number()) Fail("expected a number");
  const double value = _value->get<double>();
  if (std::abs(value) > std::numeric_limits<float>::max()) Fail("number out of range");
  return static_cast<float>(value);
}

int ContentNode::AsInt() const {
  // A number stored as floating point is refused even when it has no fraction, such as 3.0.
  if (!_value->is_number_integer()) Fail("expected a whole number");
  constexpr auto max = std::numeric_limits<int>::max();
  constexpr auto min = std::numeric_limits<int>::min();
  // Unsigned first: a huge unsigned value would wrap if read as a signed one.
  const bool fits = _value->is_number_unsigned() ? _value->get<uint64_t>() <= static_cast<uint64_t>(max)
                                                 : _value->get<int64_t>() >= min && _value->get<int64_t>() <= max;
  if (!fits) Fail("number out of range");
  return _value->get<int>();
}

bool ContentNode::AsBool() const {
  if (!_value->is_boolean()) Fail("expected true or false");
  return _value->get<bool>();
}

std::string ContentNode::AsString() const {
  if (!_value->is_string()) Fail("expected a string");
  return _value->get<std::string>();
}

template <size_t N>
glm::vec<N, float> ContentNode::AsVector(std::string_view shape) const {
  // The shape is checked in full first, so a wrong length or a non-number is reported at the array
  // itself, with the expected form. A number out of range is reported by AsFloat at its own
  // element, such as "/position/1".
  bool fits = _value->is_array() && _value->size() == N;
  for (size_t i = 0; fits && i < N; ++i) fits = (*_value)[i].is_number();
  if (!fits) Fail("expected " + std::string(shape));
  const std::vector<ContentNode> axes = Items();
  glm::vec<N, float> v{0.0f};
  for (size_t i = 0; i < N; ++i) v[static_cast<glm::length_t>(i)] = axes[i].AsFloat();
  return v;
}

glm::vec2 ContentNode::AsVec2() const { return AsVector<2>("[x, y]"); }

glm::vec3 ContentNode::AsVec3() const { return AsVector<3>("[x, y, z]"); }

glm::vec4 ContentNode::AsColor() const {
  constexpr std::string_view shape = "a colour: \"#rrggbb\", \"#rrggbbaa\", [r, g, b] or [r, g, b, a]";
  if (_value->is_string()) {
    if (auto color = ParseHexColor(_value->get<std::string>())) return *color;
    Fail("expected " + std::string(shape));
  }
  // Three numbers get alpha 1. Every other non-string value goes on to the four-number read, whose
  // failure message lists all the accepted forms.
  if (_value->is_array() && _value->size() == 3) return glm::vec4(AsVector<3>(shape), 1.0f);
  return AsVector<4>(shape);
}

glm::quat ContentNode::AsEuler() const { return Transform::FromEuler(AsVector<3>("[x, y, z] angles in degrees")); }

std::filesystem::path ContentNode::AsFilePath() const {
  const std::string name = AsString();
  if (name.empty()) Fail("expected a file name");
  // Names are relative to the folder of the content file: "b.png" named in "assets/ui/a.json"
  // gives "assets/ui/b.png".
  const std::filesystem::path resolved = _document->file.parent_path() / name;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(resolved, error);
  // A missing file may set the error code too; it is let through here to get the plainer message
  // below.
  if (error && status.type() != std::filesystem::file_type::not_found)
    Fail("cannot examine the file '" + name + "': " + error.message());
  if (!std::filesystem::is_regular_file(status)) Fail("no file '" + name + "' beside this content file");
  return resolved;
}

void ContentNode::FailConversion(const nlohmann::json::exception& error) const {
  Fail(WithoutExceptionTag(error.what()));
}

void ContentNode::FailEnum(const std::vector<std::string_view>& names) const {
  std::string list;
  for (std::string_view name : names) list += (list.empty() ? "" : ", ") + std::string(name);
  Fail("expected one of: " + list);
}

// Call this after the reader has finished, as a key not fetched by then counts as unknown. The
// first such key throws, at its own path.
void ContentNode::RejectUnreadKeys() const {
  if (_document->whole.contains(_path)) return;
  if (_value->is_object()) {
    for (const auto& [key, value] : _value->items()) {
      // Built directly instead of through Member, which would mark the key as read and defeat the
      // check on the next line.
      const ContentNode child(_document, &value, _path + "/" + PointerKey(key));
      if (!_document->read.contains(child._path)) child.Fail("unknown key");
      child.RejectUnreadKeys();
    }
  } else if (_value->is_array()) {
    for (size_t i = 0; i < _value->size(); ++i) {
      const ContentNode element(_document, &(*_value)[i], _path + "/" + std::to_string(i));
      // Unlike an object key, an element nobody read is skipped, not rejected; only elements that
      // were handed out have their own keys checked.
      if (_document->read.contains(element._path)) element.RejectUnreadKeys();
    }
  }
}

}  // namespace Platform
