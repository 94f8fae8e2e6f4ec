// The one error bad content raises: which file, where in it (a JSON pointer) and what is wrong.
#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// Thrown while content is read; the top of the program catches it, prints what() and exits with 2.
class ContentError : public std::runtime_error {
 public:
  // `path` is a JSON pointer ("/components/2/speed"); empty when the whole file is at fault.
  ContentError(std::string file, std::string path, std::string message);

  const std::string& File() const { return _file; }
  const std::string& Path() const { return _path; }
  const std::string& Message() const { return _message; }

 private:
  std::string _file;
  std::string _path;
  std::string _message;
};

}  // namespace Platform
