// One-line form of a content error: "file: /json/path: message".
#include "platform/content/ContentError.h"

namespace Platform {

namespace {
std::string OneLine(const std::string& file, const std::string& path, const std::string& message) {
  return path.empty() ? file + ": " + message : file + ": " + path + ": " + message;
}
}  // namespace

ContentError::ContentError(std::string file, std::string path, std::string message)
    : std::runtime_error(OneLine(file, path, message)),
      _file(std::move(file)),
      _path(std::move(path)),
      _message(std::move(message)) {}

}  // namespace Platform
