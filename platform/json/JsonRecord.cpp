// Strict readers for JSON scalars and the exact-float writer behind WriteJson/ReadJson.
#include "platform/json/JsonRecord.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Platform::JsonRecordDetail {

namespace {

[[noreturn]] void ThrowWrongType(const Json& json, std::string_view expected) {
  throw Json::type_error::create(
      302, "type must be " + std::string(expected) + ", but is " + std::string(json.type_name()), &json);
}

[[noreturn]] void ThrowOutOfRange(const Json& json) {
  throw Json::out_of_range::create(406, "number " + json.dump() + " is out of range", &json);
}

}  // namespace

void RequireObject(const Json& json) {
  if (!json.is_object()) {
    ThrowWrongType(json, "object");
  }
}

void ReadValue(const Json& json, bool& out) {
  if (!json.is_boolean()) {
    ThrowWrongType(json, "boolean");
  }
  out = json.get<bool>();
}

void ReadValue(const Json& json, double& out) {
  if (json.is_null()) {
    return;
  }
  if (!json.is_number()) {
    ThrowWrongType(json, "number");
  }
  out = json.get<double>();
}

void ReadValue(const Json& json, float& out) {
  double value = out;
  ReadValue(json, value);
  // The shortest text for FLT_MAX, 3.4028235e38, is above FLT_MAX as a double yet narrows to it,
  // so the test is whether narrowing overflows, not a comparison with FLT_MAX.
  const auto narrowed = static_cast<float>(value);
  if (std::isinf(narrowed) && std::isfinite(value)) {
    ThrowOutOfRange(json);
  }
  out = narrowed;
}

void ReadValue(const Json& json, std::string& out) {
  if (!json.is_string()) {
    ThrowWrongType(json, "string");
  }
  out = json.get_ref<const std::string&>();
}

int64_t ReadSigned(const Json& json, int64_t min, int64_t max) {
  if (json.is_number_unsigned()) {
    const auto value = json.get<uint64_t>();
    if (value > static_cast<uint64_t>(max)) {
      ThrowOutOfRange(json);
    }
    return static_cast<int64_t>(value);
  }
  if (!json.is_number_integer()) {
    ThrowWrongType(json, "integer");
  }
  const auto value = json.get<int64_t>();
  if (value < min || value > max) {
    ThrowOutOfRange(json);
  }
  return value;
}

uint64_t ReadUnsigned(const Json& json, uint64_t max) {
  if (!json.is_number_integer()) {
    ThrowWrongType(json, "integer");
  }
  if (!json.is_number_unsigned() && json.get<int64_t>() < 0) {
    ThrowOutOfRange(json);
  }
  const auto value = json.get<uint64_t>();
  if (value > max) {
    ThrowOutOfRange(json);
  }
  return value;
}

namespace {

// The float's shortest decimal that reads back as the same float, read as a double.
double ShortestDecimal(float value) {
  char text[32];
#if defined(__cpp_lib_to_chars)
  const auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = 0.0;
  std::from_chars(text, written.ptr, shortest);
  return shortest;
#else
  // Without floating-point to_chars (the web build's libc++): the fewest significant digits that
  // round-trip give the same decimal. Nine digits always do for a float.
  for (int digits = 1; digits < 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) {
      return std::strtod(text, nullptr);
    }
  }
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return std::strtod(text, nullptr);
#endif
}

}  // namespace

Json WriteValue(float value) {
  if (!std::isfinite(value)) {
    return nullptr;
  }
  // nlohmann stores a double and prints it exactly, which would turn 0.1f into 0.10000000149011612.
  // Store the double nearest to the float's shortest decimal instead, when it narrows back to the same float.
  const double shortest = ShortestDecimal(value);
  if (static_cast<float>(shortest) == value && std::signbit(shortest) == std::signbit(value)) {
    return shortest;
  }
  return static_cast<double>(value);
}

}  // namespace Platform::JsonRecordDetail
