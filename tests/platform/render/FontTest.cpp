// Loading a font file: what is not a TrueType font is one message naming the file, never a read past its end.
#include "platform/render/Font.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/platform/TempFolder.h"

namespace Platform {
namespace {

TEST(FontTest, RefusesFilesThatAreNotFonts) {
  PlatformTests::TempFolder folder;
  struct Case {
    const char* name;
    std::string bytes;  // written to the file; "missing" writes nothing
    const char* message;
  };
  const Case cases[] = {
      {"missing.ttf", "missing", "cannot open font file "},
      {"empty.ttf", "", "not a TrueType font: "},
      {"short.ttf", std::string("\0\1\0\0", 4), "not a TrueType font: "},
      {"text.ttf", "these are not the glyphs you are looking for", "not a TrueType font: "},
  };
  for (const Case& c : cases) {
    const std::string path = (folder.Path() / c.name).string();
    if (c.bytes != "missing") std::ofstream(path, std::ios::binary) << c.bytes;
    std::string error;
    EXPECT_EQ(Font::Load(path, &error), nullptr) << c.name;
    EXPECT_EQ(error, c.message + path) << c.name;
  }
}

}  // namespace
}  // namespace Platform
