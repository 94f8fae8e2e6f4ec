// Parses the text of one content file into its value, with the checks content needs beyond JSON syntax.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/content/ContentNode.h"

namespace Platform {

// Builds the value from the parser's events. Over nlohmann's own builder it stops at a value nested
// deeper than ContentNode::MaxDepth (the parser keeps its stack on the heap, but every walk of the value
// afterwards recurses), refuses a key written twice in one object (only one of the two would count),
// appends members without searching the object for each (which made a file of many records quadratic),
// and trims every container to its size (up to halving the memory of many small ones).
class ContentReader {
 public:
  // Throws ContentError naming `source` and the JSON pointer for content too deep or a key written twice,
  // and the JSON library's parse error for bad syntax.
  static ContentJson Parse(const std::string& text, const std::string& source);

  // The parser's events (the JSON library calls them by these names).
  bool null() { return Scalar(nullptr); }
  bool boolean(bool value) { return Scalar(value); }
  bool number_integer(ContentJson::number_integer_t value) { return Scalar(value); }
  bool number_unsigned(ContentJson::number_unsigned_t value) { return Scalar(value); }
  bool number_float(ContentJson::number_float_t value, const std::string&) { return Scalar(value); }
  bool string(std::string& value) { return Scalar(std::move(value)); }
  bool binary(ContentJson::binary_t& value) { return Scalar(std::move(value)); }
  bool start_object(size_t) { return Enter(ContentJson::value_t::object); }
  bool start_array(size_t) { return Enter(ContentJson::value_t::array); }
  bool key(std::string& key);
  bool end_object();
  bool end_array();
  template <class Exception>
  bool parse_error(size_t, const std::string&, const Exception& error) {
    throw error;
  }

 private:
  struct Level {
    ContentJson* value;  // stays put: a container grows only once its open child has closed
    size_t index = 0;    // of the next element, in an array
    std::string key;     // of the member being read, in an object
  };

  ContentReader(ContentJson& root, const std::string& source) : _root(root), _source(source) {}

  ContentJson& Add(ContentJson value);
  template <class V>
  bool Scalar(V&& value) {
    Add(ContentJson(std::forward<V>(value)));
    return Done();
  }
  bool Enter(ContentJson::value_t type);
  bool Leave();
  bool Done();
  std::string Path(size_t depth) const;

  ContentJson& _root;
  const std::string& _source;
  std::vector<Level> _levels;
};

}  // namespace Platform
