// Building a content file's value from the parser's events: depth, keys written twice, trimmed containers.
#include "platform/content/ContentReader.h"

#include <algorithm>

#include "platform/content/ContentError.h"

namespace Platform {

namespace {

using Members = ContentJson::object_t::Container;

// Checked once the object is complete: no set of keys is kept while it is read. A small object is
// compared pair by pair; a large one by sorting its keys.
const std::string* KeyWrittenTwice(const Members& members) {
  constexpr size_t small = 8;
  if (members.size() <= small) {
    for (size_t i = 0; i < members.size(); ++i)
      for (size_t j = i + 1; j < members.size(); ++j)
        if (members[i].first == members[j].first) return &members[i].first;
    return nullptr;
  }
  std::vector<const std::string*> keys;
  keys.reserve(members.size());
  for (const auto& member : members) keys.push_back(&member.first);
  std::sort(keys.begin(), keys.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
  const auto twice =
      std::adjacent_find(keys.begin(), keys.end(), [](const std::string* a, const std::string* b) { return *a == *b; });
  return twice == keys.end() ? nullptr : *twice;
}

// Not shrink_to_fit: a member's key is const, so the vector would copy every value under it.
void Trim(Members& members) {
  if (members.capacity() == members.size()) return;
  Members trimmed;
  trimmed.reserve(members.size());
  for (auto& [key, value] : members) trimmed.emplace_back(key, std::move(value));
  members.swap(trimmed);
}

}  // namespace

ContentJson ContentReader::Parse(const std::string& text, const std::string& source) {
  ContentJson root;
  ContentReader reader(root, source);
  ContentJson::sax_parse(text, &reader, nlohmann::detail::input_format_t::json, /*strict=*/true,
                         /*ignore_comments=*/true);
  return root;
}

bool ContentReader::key(std::string& key) {
  _levels.back().key = std::move(key);
  return true;
}

bool ContentReader::end_object() {
  Members& members = _levels.back().value->get_ref<ContentJson::object_t&>();
  if (const std::string* twice = KeyWrittenTwice(members))
    throw ContentError(_source, Path(_levels.size() - 1) + "/" + ContentNode::PointerKey(*twice),
                       "this key is written twice in its object");
  Trim(members);
  return Leave();
}

bool ContentReader::end_array() {
  _levels.back().value->get_ref<ContentJson::array_t&>().shrink_to_fit();
  return Leave();
}

// Where the next value goes: the root, the end of the open array, or the open object's member.
ContentJson& ContentReader::Add(ContentJson value) {
  if (_levels.empty()) return _root = std::move(value);
  Level& level = _levels.back();
  if (level.value->is_array()) return level.value->get_ref<ContentJson::array_t&>().emplace_back(std::move(value));
  Members& members = level.value->get_ref<ContentJson::object_t&>();
  return members.emplace_back(level.key, std::move(value)).second;
}

bool ContentReader::Enter(ContentJson::value_t type) {
  if (_levels.size() >= static_cast<size_t>(ContentNode::MaxDepth))
    throw ContentError(_source, Path(_levels.size()),
                       "values nest deeper than " + std::to_string(ContentNode::MaxDepth) + " levels");
  ContentJson& container = Add(ContentJson(type));
  _levels.push_back(Level{&container, 0, {}});
  return true;
}

bool ContentReader::Leave() {
  _levels.pop_back();
  return Done();
}

// A value is complete: in an array, the next one has the next index.
bool ContentReader::Done() {
  if (!_levels.empty()) ++_levels.back().index;
  return true;
}

// The JSON pointer of the value being read, through the outermost `depth` open containers.
std::string ContentReader::Path(size_t depth) const {
  std::string path;
  for (size_t i = 0; i < depth; ++i) {
    const Level& level = _levels[i];
    path += "/" + (level.value->is_array() ? std::to_string(level.index) : ContentNode::PointerKey(level.key));
  }
  return path;
}

}  // namespace Platform
