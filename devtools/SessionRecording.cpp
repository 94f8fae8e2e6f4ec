// Writing and reading recorded runs.
#include "devtools/SessionRecording.h"

#include <array>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Tarvello {

namespace {

using Json = nlohmann::ordered_json;
using Platform::AppEvent;
using Platform::InputEvent;
using Platform::Key;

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

template <class Value, size_t N>
std::string_view NameOf(const std::array<std::pair<Value, std::string_view>, N>& names, Value value) {
  for (const auto& [v, name] : names)
    if (v == value) return name;
  return "?";
}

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

std::string Hex(std::string_view bytes) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    text += Digits[byte >> 4];
    text += Digits[byte & 15];
  }
  return text;
}

bool FromHex(const std::string& text, std::string& out) {
  if (text.size() % 2 != 0) return false;
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  out.clear();
  for (size_t i = 0; i < text.size(); i += 2) {
    const int high = digit(text[i]), low = digit(text[i + 1]);
    if (high < 0 || low < 0) return false;
    out += static_cast<char>(high * 16 + low);
  }
  return true;
}

Json Vec(glm::vec2 v) { return Json::array({v.x, v.y}); }

bool ReadVec(const Json& json, glm::vec2& out) {
  if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number()) return false;
  out = {json[0].get<float>(), json[1].get<float>()};
  return true;
}

Json OptionalText(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

Json InputJson(const InputEvent& event) {
  Json json = {{"kind", NameOf(InputKinds, event.kind)}};
  if (event.kind == InputEvent::Kind::KeyDown)
    json["key"] = NameOf(KeyNames, event.key);
  else
    json["at"] = Vec(event.position);
  return json;
}

bool ReadInput(const Json& json, InputEvent& event) {
  if (!json.is_object() || !ValueOf(InputKinds, json.value("kind", Json()), event.kind)) return false;
  if (event.kind == InputEvent::Kind::KeyDown) return ValueOf(KeyNames, json.value("key", Json()), event.key);
  return ReadVec(json.value("at", Json()), event.position);
}

// Every reader below answers false for a member of the wrong shape; Read names the line.
bool ReadHeader(const Json& json, SessionRecording::Header& header) {
  if (!json.is_object() || json.value("checkpointRecording", 0) != SessionRecording::FormatVersion) return false;
  const Json& seed = json.value("seed", Json());
  const Json& remote = json.value("remote", Json::object());
  const Json& remoteFile = json.value("remoteFile", Json());
  const Json& store = json.value("store", Json());
  if (!seed.is_number_unsigned() || seed.get<uint64_t>() > UINT32_MAX || !remote.is_object() ||
      !(remoteFile.is_null() || remoteFile.is_string()) || !(store.is_null() || store.is_string()) ||
      !json.value("content", Json()).is_string() || !ValueOf(AdsModes, json.value("ads", Json()), header.ads) ||
      !ReadVec(json.value("window", Json()), header.windowSize) || !json.value("frameSeconds", Json()).is_number())
    return false;
  header.program = json.value("program", "");
  header.content = json["content"].get<std::string>();
  header.seed = seed.get<uint32_t>();
  header.playerClosesAds = json.value("playerClosesAds", false);
  header.analytics = json.value("analytics", true);
  header.developer = json.value("developer", false);
  for (const auto& [key, value] : remote.items()) {
    if (!value.is_boolean()) return false;
    header.remote[key] = value.get<bool>();
  }
  if (remoteFile.is_string()) header.remoteFile = remoteFile.get<std::string>();
  if (store.is_string() && !FromHex(store.get<std::string>(), header.store.emplace())) return false;
  header.fixedTimeStep = json.value("fixedTimeStep", true);
  header.frameSeconds = json["frameSeconds"].get<double>();
  return true;
}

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
  for (const Json& input : json.value("input", Json::array()))
    if (!ReadInput(input, frame.input.emplace_back())) return false;
  for (const Json& app : json.value("app", Json::array()))
    if (!ValueOf(AppEvents, app, frame.app.emplace_back())) return false;
  return true;
}

}  // namespace

std::string SessionRecording::HeaderLine(const Header& header) {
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
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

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
  SessionRecording recording;
  int64_t lineNumber = 0;
  bool ended = false;
  const auto fail = [&](const std::string& what) {
    error = file.string() + ":" + std::to_string(lineNumber) + ": " + what;
    return std::nullopt;
  };
  // The readers check shapes first; a member of a type they did not expect still throws inside the
  // JSON library, and is caught here as a line that cannot be read.
  try {
    for (std::string line; std::getline(in, line);) {
      ++lineNumber;
      const Json json = Json::parse(line, nullptr, false);
      if (json.is_discarded()) {
        // A run killed while writing leaves a partial last line; anything else broken is an error.
        if (in.peek() == std::char_traits<char>::eof() && lineNumber > 1) break;
        return fail("not a JSON line");
      }
      if (lineNumber == 1) {
        if (!ReadHeader(json, recording.header))
          return fail("not a checkpoint recording of format " + std::to_string(FormatVersion));
        continue;
      }
      if (ended) return fail("a line after the end");
      if (json.is_object() && json.contains("end")) {
        if (!json["end"].is_number_integer() || json["end"].get<int64_t>() < recording.end) return fail("a bad end");
        recording.end = json["end"].get<int64_t>();
        recording.quit = json.value("quit", false);
        ended = true;
        continue;
      }
      const Json frame = json.is_object() ? json.value("frame", Json()) : Json();
      if (!frame.is_number_integer() || frame.get<int64_t>() <= recording.end) return fail("a frame out of order");
      recording.end = frame.get<int64_t>();
      if (!ReadFrame(json, recording.frames[recording.end])) return fail("a frame that cannot be read");
    }
  } catch (const nlohmann::json::exception&) {
    return fail("a member of the wrong type");
  }
  if (lineNumber == 0) {
    error = file.string() + ": empty, not a recording";
    return std::nullopt;
  }
  return recording;
}

}  // namespace Tarvello
