// Writing and reading recorded runs.
#include "devtools/SessionRecording.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Tarvello {

namespace {

using Json = nlohmann::ordered_json;
using Platform::AppEvent;
using Platform::InputEvent;
using Platform::Key;

// These tables are the file's vocabulary, written through NameOf and read through ValueOf, so
// renaming a word makes existing recordings unreadable. This one is sized by Key::Count: a key
// added to the enum without a row here still compiles, but is written as "?" and then refused on
// reading.
constexpr std::array<std::pair<Key, std::string_view>, static_cast<size_t>(Key::Count)> KeyNames{{
    {Key::S, "S"},
    {Key::D, "D"},
    {Key::F1, "F1"},
    {Key::F11, "F11"},
    {Key::Escape, "Escape"},
    {Key::Space, "Space"},
    {Key::Return, "Return"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
}};
constexpr std::array<std::pair<InputEvent::Kind, std::string_view>, 4> InputKinds{{
    {InputEvent::Kind::PointerDown, "down"},
    {InputEvent::Kind::PointerMove, "move"},
    {InputEvent::Kind::PointerUp, "up"},
    {InputEvent::Kind::KeyDown, "key"},
}};
constexpr std::array<std::pair<AppEvent, std::string_view>, 3> AppEvents{{
    {AppEvent::Pause, "pause"},
    {AppEvent::Resume, "resume"},
    {AppEvent::Quit, "quit"},
}};
constexpr std::array<std::pair<Platform::LocalAdsMode, std::string_view>, 3> AdsModes{{
    {Platform::LocalAdsMode::Normal, "normal"},
    {Platform::LocalAdsMode::NoFill, "nofill"},
    {Platform::LocalAdsMode::NeverEarn, "never-earn"},
}};

// The returned view points at a string literal in the table, so it outlives the call.
template <class Value, size_t N>
std::string_view NameOf(const std::array<std::pair<Value, std::string_view>, N>& names, Value value) {
  for (const auto& [v, name] : names)
    if (v == value) return name;
  // No table holds this word, so a value without a row makes a line that ValueOf refuses, not one
  // that reads back as something else.
  return "?";
}

// Callers pass a null Json for a missing member, which fails the string test like any other wrong
// type. On failure `out` keeps its value.
template <class Value, size_t N>
bool ValueOf(const std::array<std::pair<Value, std::string_view>, N>& names, const Json& json, Value& out) {
  if (!json.is_string()) return false;
  for (const auto& [v, name] : names)
    if (json.get<std::string>() == name) {
      out = v;
      return true;
    }
  return false;
}

// Two lower-case digits per byte. The store is arbitrary bytes, which a JSON string could not
// carry unchanged because it must be valid UTF-8.
std::string Hex(std::string_view bytes) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    // Where char is signed, a byte above 127 would be negative and index outside Digits. Byte 195
    // gives 195 >> 4 = 12 and 195 & 15 = 3, so "c3".
    const auto byte = static_cast<unsigned char>(c);
    text += Digits[byte >> 4];
    text += Digits[byte & 15];
  }
  return text;
}

// The inverse of Hex: "c3" gives 12 * 16 + 3 = 195. Upper-case digits are refused, and empty text
// gives empty bytes. After a failure `out` may hold the bytes decoded so far.
bool FromHex(const std::string& text, std::string& out) {
  if (text.size() % 2 != 0) return false;
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  out.clear();
  // The even length checked above keeps text[i + 1] inside the string.
  for (size_t i = 0; i < text.size(); i += 2) {
    const int high = digit(text[i]), low = digit(text[i + 1]);
    if (high < 0 || low < 0) return false;
    out += static_cast<char>(high * 16 + low);
  }
  return true;
}

// The library keeps a float as a double and writes enough digits to restore it, so ReadVec gets
// back the exact position that was recorded.
Json Vec(glm::vec2 v) { return Json::array({v.x, v.y}); }

// A number that converts to a float without leaving its range.
bool IsFloat(const Json& json) {
  return json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max();
}

bool ReadVec(const Json& json, glm::vec2& out) {
  // Both numbers are checked before `out` is touched. Whole numbers pass too, so [1280, 720] is as
  // good as [1280.0, 720.0].
  if (!json.is_array() || json.size() != 2 || !IsFloat(json[0]) || !IsFloat(json[1])) return false;
  out = {json[0].get<float>(), json[1].get<float>()};
  return true;
}

// Null means there was no file, while "" means there was an empty one; the reader keeps the two
// apart.
Json OptionalText(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

// A key press carries "key", each pointer event carries "at", as in
// {"kind":"down","at":[10.0,20.0]}. ReadInput makes the same choice by kind, so the two must
// change together.
Json InputJson(const InputEvent& event) {
  Json json = {{"kind", NameOf(InputKinds, event.kind)}};
  if (event.kind == InputEvent::Kind::KeyDown)
    json["key"] = NameOf(KeyNames, event.key);
  else
    json["at"] = Vec(event.position);
  return json;
}

bool ReadInput(const Json& json, InputEvent& event) {
  // The object test comes first because value() throws on anything else.
  if (!json.is_object() || !ValueOf(InputKinds, json.value("kind", Json()), event.kind)) return false;
  if (event.kind == InputEvent::Kind::KeyDown) return ValueOf(KeyNames, json.value("key", Json()), event.key);
  return ReadVec(json.value("at", Json()), event.position);
}

// Reads the header's members one by one; the first that is missing or out of its type or range is
// named. Members a recording may leave out keep the header's defaults.
class HeaderReader {
 public:
  // Keeps references to both arguments, so it must not outlive them; Read uses it as a temporary
  // within one expression.
  HeaderReader(const Json& json, std::string& error) : _json(json), _error(error) {}

  bool Read(SessionRecording::Header& header) {
    // Checked before the other members, so a file of another format is reported as such and not by
    // whichever member happens to differ.
    const Json* format = Find("checkpointRecording");
    // Compared as a whole number: a huge real would not convert to one.
    if (!format || !format->is_number_integer() || format->get<int64_t>() != SessionRecording::FormatVersion)
      return Fail("not a checkpoint recording of format " + std::to_string(SessionRecording::FormatVersion));
    // The chain stops at the first failure, which leaves that member's message in _error.
    // FrameSeconds must come after "fixedTimeStep", because its range depends on the flag just
    // read. Content, seed, ads, window and frameSeconds are required; the rest may be missing.
    return Text("program", header.program, false) && Text("content", header.content, true) && Seed(header.seed) &&
           Ads(header.ads) && Flag("playerClosesAds", header.playerClosesAds) && Flag("analytics", header.analytics) &&
           Flag("developer", header.developer) && Remote(header.remote) &&
           OptionalText("remoteFile", header.remoteFile) && Store(header.store) && Window(header.windowSize) &&
           Flag("fixedTimeStep", header.fixedTimeStep) && FrameSeconds(header);
  }

 private:
  // A null pointer means the member is absent; a member written as JSON null still gives a
  // pointer.
  const Json* Find(const char* name) const {
    const auto it = _json.find(name);
    return it == _json.end() ? nullptr : &*it;
  }
  bool Fail(const std::string& message) {
    _error = message;
    return false;
  }
  bool Wrong(const char* name, const std::string& expected) {
    return Fail("header member '" + std::string(name) + "': expected " + expected);
  }
  bool Text(const char* name, std::string& out, bool required) {
    const Json* json = Find(name);
    // A missing optional member succeeds and leaves `out` alone; a missing required one goes on to
    // Wrong, which sets the error and returns false.
    if (!json) return !required || Wrong(name, "a string");
    if (!json->is_string()) return Wrong(name, "a string");
    out = json->get<std::string>();
    return true;
  }
  bool OptionalText(const char* name, std::optional<std::string>& out) {
    const Json* json = Find(name);
    if (!json || json->is_null()) return true;
    if (!json->is_string()) return Wrong(name, "a string or null");
    out = json->get<std::string>();
    return true;
  }
  bool Flag(const char* name, bool& out) {
    const Json* json = Find(name);
    if (!json) return true;
    if (!json->is_boolean()) return Wrong(name, "true or false");
    out = json->get<bool>();
    return true;
  }
  bool Seed(uint32_t& out) {
    const Json* json = Find("seed");
    // The parser marks only whole numbers without a minus sign as unsigned, so -1 and 7.0 are
    // refused. Reading 64 bits first lets 4294967296 be refused instead of wrapping to 0.
    if (!json || !json->is_number_unsigned() || json->get<uint64_t>() > UINT32_MAX)
      return Wrong("seed", "a whole number from 0 to " + std::to_string(UINT32_MAX));
    out = json->get<uint32_t>();
    return true;
  }
  bool Ads(Platform::LocalAdsMode& out) {
    const Json* json = Find("ads");
    return (json && ValueOf(AdsModes, *json, out)) || Wrong("ads", "normal, nofill or never-earn");
  }
  bool Remote(Platform::RemoteValues& out) {
    const Json* json = Find("remote");
    if (!json) return true;
    if (!json->is_object()) return Wrong("remote", "an object of true or false values");
    // Entries go into `out` as they are met, so a bad value leaves the earlier ones there; Read
    // then drops the whole recording.
    for (const auto& [key, value] : json->items()) {
      if (!value.is_boolean()) return Wrong("remote", "an object of true or false values");
      out[key] = value.get<bool>();
    }
    return true;
  }
  bool Store(std::optional<std::string>& out) {
    const Json* json = Find("store");
    if (!json || json->is_null()) return true;
    // emplace runs only once the member is known to be a string, and gives FromHex an empty string
    // to fill. So "" becomes an empty store, while null leaves no store.
    if (!json->is_string() || !FromHex(json->get<std::string>(), out.emplace()))
      return Wrong("store", "the store's bytes in lower-case hexadecimal, or null");
    return true;
  }
  bool Window(glm::vec2& out) {
    const Json* json = Find("window");
    const std::string expected = "[width, height] in points, each from 0 to " +
                                 std::to_string(static_cast<int>(SessionRecording::MaxWindowSide));
    if (!json || !ReadVec(*json, out)) return Wrong("window", expected);
    const bool fits = out.x >= 0.0f && out.y >= 0.0f && out.x <= SessionRecording::MaxWindowSide &&
                      out.y <= SessionRecording::MaxWindowSide;
    return fits || Wrong("window", expected);
  }
  // A fixed step must move time on; a run on a real clock records 0 here (its frames carry their time).
  bool FrameSeconds(SessionRecording::Header& header) {
    const Json* json = Find("frameSeconds");
    // -1 stands for a missing or non-numeric member and falls outside both ranges below.
    const double seconds = json && json->is_number() ? json->get<double>() : -1.0;
    const bool fits = header.fixedTimeStep ? seconds > 0.0 && seconds <= SessionRecording::MaxFrameSeconds
                                           : seconds >= 0.0 && seconds <= SessionRecording::MaxFrameSeconds;
    // dump() writes the limit as 1.0, where std::to_string would give 1.000000.
    if (!fits)
      return Wrong("frameSeconds", std::string(header.fixedTimeStep ? "more than 0" : "0 or more") + " and at most " +
                                       Json(SessionRecording::MaxFrameSeconds).dump() + " seconds");
    header.frameSeconds = seconds;
    return true;
  }

  const Json& _json;
  std::string& _error;
};

// Each member is optional, so a line with just a frame number reads as an empty Frame. On failure
// the frame is left half filled, and the caller discards the recording.
bool ReadFrame(const Json& json, SessionRecording::Frame& frame) {
  if (json.contains("seconds")) {
    if (!json["seconds"].is_number()) return false;
    frame.seconds = json["seconds"].get<double>();
  }
  if (json.contains("window") && !ReadVec(json["window"], frame.windowSize.emplace())) return false;
  if (json.contains("adClosed")) {
    if (!json["adClosed"].is_boolean()) return false;
    frame.adClosed = json["adClosed"].get<bool>();
  }
  // A missing list becomes an empty array and the loop does nothing. Each event is read straight
  // into its new slot, in the order written, which is the order of the replay.
  for (const Json& input : json.value("input", Json::array()))
    if (!ReadInput(input, frame.input.emplace_back())) return false;
  for (const Json& app : json.value("app", Json::array()))
    if (!ValueOf(AppEvents, app, frame.app.emplace_back())) return false;
  return true;
}

}  // namespace

std::string SessionRecording::HeaderLine(const Header& header) {
  // Starts as an object because a default Json is null: a run without overrides must write {},
  // since HeaderReader refuses null here.
  Json remote = Json::object();
  for (const auto& [key, value] : header.remote) remote[key] = value;
  const Json json = {
      {"checkpointRecording", FormatVersion},
      {"program", header.program},
      {"content", header.content},
      {"seed", header.seed},
      {"ads", NameOf(AdsModes, header.ads)},
      {"playerClosesAds", header.playerClosesAds},
      {"analytics", header.analytics},
      {"developer", header.developer},
      {"remote", remote},
      {"remoteFile", OptionalText(header.remoteFile)},
      {"store", header.store ? Json(Hex(*header.store)) : Json(nullptr)},
      {"window", Vec(header.windowSize)},
      {"fixedTimeStep", header.fixedTimeStep},
      {"frameSeconds", header.frameSeconds},
  };
  // Indent -1 keeps the header on one line, and line breaks inside strings are escaped, as the
  // line-by-line reader needs. Invalid UTF-8 in a string is replaced; the default handler would
  // throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Only what the frame holds is written: a quit at frame 12 gives {"frame":12,"app":["quit"]}, and
// an empty frame gives just its number.
std::string SessionRecording::FrameLine(int64_t frame, const Frame& content) {
  Json json = {{"frame", frame}};
  if (content.seconds) json["seconds"] = *content.seconds;
  if (content.windowSize) json["window"] = Vec(*content.windowSize);
  if (content.adClosed) json["adClosed"] = *content.adClosed;
  if (!content.input.empty()) {
    Json& input = json["input"] = Json::array();
    for (const InputEvent& event : content.input) input.push_back(InputJson(event));
  }
  if (!content.app.empty()) {
    Json& app = json["app"] = Json::array();
    for (const AppEvent event : content.app) app.push_back(NameOf(AppEvents, event));
  }
  return json.dump();
}

std::string SessionRecording::EndLine(int64_t end, bool quit) { return Json{{"end", end}, {"quit", quit}}.dump(); }

std::optional<SessionRecording> SessionRecording::Read(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be read";
    return std::nullopt;
  }
  // While reading, `recording.end` is the number of the last frame accepted. It starts at 0, so
  // the first frame must be 1 or later.
  SessionRecording recording;
  int64_t lineNumber = 0;
  bool ended = false;
  const auto fail = [&](const std::string& what) {
    error = file.string() + ":" + std::to_string(lineNumber) + ": " + what;
    return std::nullopt;
  };
  // Names recording.end as the line before, so it must be called before `end` moves on. After
  // frame 10 the furthest number accepted is 3610.
  const auto quietTooLong = [&](const std::string& what) {
    return what + " more than " + std::to_string(MaxQuietFrames) + " frames after the line before it (frame " +
           std::to_string(recording.end) + "): a recording writes a line at least that often";
  };
  // The readers check shapes first; a member of a type they did not expect still throws inside the
  // JSON library, and is caught here as a line that cannot be read.
  try {
    for (std::string line; std::getline(in, line);) {
      ++lineNumber;
      // With exceptions off, broken text comes back as a discarded value, so the next test can
      // tell a cut-off last line from damage further up.
      const Json json = Json::parse(line, nullptr, false);
      if (json.is_discarded()) {
        // A run killed while writing leaves a partial last line; anything else broken is an error.
        if (in.peek() == std::char_traits<char>::eof() && lineNumber > 1) break;
        return fail("not a JSON line");
      }
      if (lineNumber == 1) {
        std::string why;
        // `why` stays empty only when the line is not an object, since HeaderReader sets a message
        // whenever it fails.
        if (!json.is_object() || !HeaderReader(json, why).Read(recording.header))
          return fail(why.empty() ? "not a checkpoint recording of format " + std::to_string(FormatVersion) : why);
        continue;
      }
      if (ended) return fail("a line after the end");
      if (json.is_object() && json.contains("end")) {
        const Json& end = json["end"];
        // The end may equal the last frame or lie beyond it: after frame 120, an end of 200 means
        // 80 more frames with nothing to replay.
        if (!end.is_number_integer() || end.get<int64_t>() < recording.end) return fail("a bad end");
        if (end.get<int64_t>() - recording.end > MaxQuietFrames) return fail(quietTooLong("the end"));
        const Json& quit = json.value("quit", Json(false));
        if (!quit.is_boolean()) return fail("a bad end: 'quit' is not true or false");
        recording.end = end.get<int64_t>();
        recording.quit = quit.get<bool>();
        ended = true;
        continue;
      }
      const Json frame = json.is_object() ? json.value("frame", Json()) : Json();
      // Numbers must rise strictly, so a repeated frame is refused. A line that is not an object,
      // or has no "frame", arrives here as null and is refused too.
      if (!frame.is_number_integer() || frame.get<int64_t>() <= recording.end) return fail("a frame out of order");
      if (frame.get<int64_t>() - recording.end > MaxQuietFrames) return fail(quietTooLong("a frame"));
      recording.end = frame.get<int64_t>();
      // The strict order means this key is new, so operator[] makes an empty Frame for ReadFrame
      // to fill.
      if (!ReadFrame(json, recording.frames[recording.end])) return fail("a frame that cannot be read");
    }
  } catch (const nlohmann::json::exception&) {
    return fail("a member of the wrong type");
  }
  if (lineNumber == 0) {
    error = file.string() + ": empty, not a recording";
    return std::nullopt;
  }
  // Accepted frames start at 1, so 0 means the file had a header and at most an end line.
  if (recording.end == 0) {
    error = file.string() + ": no frames were recorded, so there is nothing to replay";
    return std::nullopt;
  }
  return recording;
}

}  // namespace Tarvello
