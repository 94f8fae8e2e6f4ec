// Plain structs to and from JSON: members written in declaration order, read strictly, never throwing.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform {

// Declares a record's members for WriteJson/ReadJson. Use it at namespace scope, in the record's namespace:
//   struct Progress { int level = 1; std::vector<int> stars; };
//   PLATFORM_JSON_RECORD(Progress, level, stars)
// Members missing from the text keep their default values; members the record does not know are ignored.
#define PLATFORM_JSON_RECORD(Type, ...)                                                \
  inline void to_json(nlohmann::ordered_json& json, const Type& record) {              \
    json = nlohmann::ordered_json::object();                                           \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PLATFORM_JSON_WRITE_MEMBER, __VA_ARGS__)) \
  }                                                                                    \
  inline void from_json(const nlohmann::ordered_json& json, Type& record) {            \
    ::Platform::JsonRecordDetail::RequireObject(json);                                 \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PLATFORM_JSON_READ_MEMBER, __VA_ARGS__))  \
  }

#define PLATFORM_JSON_WRITE_MEMBER(member) ::Platform::JsonRecordDetail::WriteMember(json, #member, record.member);
#define PLATFORM_JSON_READ_MEMBER(member) ::Platform::JsonRecordDetail::ReadMember(json, #member, record.member);

namespace JsonRecordDetail {

using Json = nlohmann::ordered_json;

// nlohmann's own conversions turn true into 1 and 1e30 into an undefined int, so numbers and
// booleans are read here and a mismatch throws (caught in ReadJson). Null floats keep their
// default: JSON cannot hold inf or NaN, and nlohmann writes them as null.
void RequireObject(const Json& json);
void ReadValue(const Json& json, bool& out);
void ReadValue(const Json& json, float& out);
void ReadValue(const Json& json, double& out);
void ReadValue(const Json& json, std::string& out);
int64_t ReadSigned(const Json& json, int64_t min, int64_t max);
uint64_t ReadUnsigned(const Json& json, uint64_t max);

// Floats are written as the shortest decimal that reads back to the same bits.
Json WriteValue(float value);

template <std::integral T>
requires(!std::same_as<T, bool>) void ReadValue(const Json& json, T& out) {
  if constexpr (std::is_signed_v<T>) {
    out = static_cast<T>(ReadSigned(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else {
    out = static_cast<T>(ReadUnsigned(json, std::numeric_limits<T>::max()));
  }
}

template <class T>
void ReadValue(const Json& json, T& out);

template <class T>
void ReadValue(const Json& json, std::vector<T>& out) {
  if (!json.is_array()) {
    throw Json::type_error::create(302, "type must be array, but is " + std::string(json.type_name()), &json);
  }
  std::vector<T> items;
  items.reserve(json.size());
  for (const Json& element : json) {
    T item{};
    ReadValue(element, item);
    items.push_back(std::move(item));
  }
  out = std::move(items);
}

// Records (through the from_json the macro defines) and any other type nlohmann knows.
template <class T>
void ReadValue(const Json& json, T& out) {
  json.get_to(out);
}

template <class T>
Json WriteValue(const T& value) {
  return Json(value);
}

template <class T>
Json WriteValue(const std::vector<T>& values) {
  Json array = Json::array();
  for (const T& value : values) {
    array.push_back(WriteValue(value));
  }
  return array;
}

template <class T>
void WriteMember(Json& json, const char* name, const T& value) {
  json[name] = WriteValue(value);
}

template <class T>
void ReadMember(const Json& json, const char* name, T& value) {
  if (const auto found = json.find(name); found != json.end()) {
    ReadValue(*found, value);
  }
}

}  // namespace JsonRecordDetail

// indent < 0 writes one compact line; otherwise members go on their own lines, indented.
template <class T>
std::string WriteJson(const T& record, int indent = -1) {
  // Replace rather than throw on strings that are not valid UTF-8 (a pasted player name, say).
  return JsonRecordDetail::WriteValue(record).dump(indent, ' ', false,
                                                   nlohmann::ordered_json::error_handler_t::replace);
}

// nullopt for malformed text or a member of the wrong type or out of range.
template <class T>
std::optional<T> ReadJson(std::string_view text) {
  try {
    const auto json = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
      return std::nullopt;
    }
    T record{};
    JsonRecordDetail::ReadValue(json, record);
    return record;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace Platform
