// Typed reads of content values: what they accept, and the one-line message naming file and path when they refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/content/ContentError.h"
#include "platform/content/ContentNode.h"
#include "platform/scene/Transform.h"
#include "tests/platform/content/ContentFixture.h"

using Platform::ContentError;
using Platform::ContentJson;
using Platform::ContentNode;

namespace {

// Small JSON texts are wrapped in a ContentNode and read through its typed accessors, and the
// results or the error texts are compared. Refusals run from a table, where ErrorOf turns a thrown
// ContentError into a string that can be compared with the expected message. The later tests go
// through ReadFile on real files, which brings in comments, parse errors, repeated keys and paths
// beside the file. A node also remembers which keys have been read, so in the test of unknown keys
// the order of the calls matters.
enum class Shape { Box, Sphere };
// The order of the pairs is also the order of the names in the "expected one of" message.
constexpr std::pair<std::string_view, Shape> ShapeNames[] = {{"Box", Shape::Box}, {"Sphere", Shape::Sphere}};

// The file name is just a label that appears at the start of error messages; no such file is
// opened.
ContentNode Parse(std::string_view text) { return ContentNode(ContentJson::parse(text), "content/x.json"); }

// Runs the read and returns the message of the ContentError it throws. Other exception types pass
// through and fail the calling test.
std::string ErrorOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const ContentError& e) {
    return e.what();
  }
  return "(no error)";
}

struct RefusedRead {
  const char* json;
  // Takes the node as const, so the generic lambdas in the table are compiled with auto as a const
  // ContentNode.
  std::function<void(const ContentNode&)> read;
  const char* message;
};

class ContentNodeRefuses : public ::testing::TestWithParam<RefusedRead> {};

TEST_P(ContentNodeRefuses, NamingFileAndPath) {
  const RefusedRead& c = GetParam();
  // Parsed outside ErrorOf, so the message compared below comes from the read itself.
  const ContentNode node = Parse(c.json);
  EXPECT_EQ(ErrorOf([&] { c.read(node); }), c.message);
}

// A fallback does not excuse a wrong type: "fast" is refused with and without one. The count
// 3000000000 is a whole number but exceeds the largest 32-bit int, 2147483647, and so has its own
// message. In paths a key's "~" is written ~0 and its "/" ~1, which turns "a/b~" into /a~1b~0 and
// keeps it apart from two nested keys. The word template before Get is required because the type
// of n depends on the lambda's auto parameter.
INSTANTIATE_TEST_SUITE_P(
    Reads, ContentNodeRefuses,
    ::testing::Values(
        RefusedRead{R"({"speed": "fast"})", [](auto& n) { n.Float("speed"); },
                    "content/x.json: /speed: expected a number"},
        RefusedRead{R"({"speed": "fast"})", [](auto& n) { n.Float("speed", 1.0f); },
                    "content/x.json: /speed: expected a number"},
        RefusedRead{R"({})", [](auto& n) { n.Float("speed"); }, "content/x.json: missing key 'speed'"},
        RefusedRead{R"({"items": [{}, {"count": 1.5}]})", [](auto& n) { n.Child("items").Items()[1].Int("count"); },
                    "content/x.json: /items/1/count: expected a whole number"},
        RefusedRead{R"({"count": 3000000000})", [](auto& n) { n.Int("count"); },
                    "content/x.json: /count: number out of range"},
        RefusedRead{R"({"on": 1})", [](auto& n) { n.Bool("on"); }, "content/x.json: /on: expected true or false"},
        RefusedRead{R"({"a/b~": 2})", [](auto& n) { n.String("a/b~"); }, "content/x.json: /a~1b~0: expected a string"},
        RefusedRead{R"({"at": [1, 2]})", [](auto& n) { n.Vec3("at"); }, "content/x.json: /at: expected [x, y, z]"},
        RefusedRead{R"({"at": [1, "2"]})", [](auto& n) { n.Vec2("at"); }, "content/x.json: /at: expected [x, y]"},
        RefusedRead{R"({"tint": "#12345g"})", [](auto& n) { n.Color("tint"); },
                    "content/x.json: /tint: expected a colour: \"#rrggbb\", \"#rrggbbaa\", [r, g, b] or [r, g, b, a]"},
        RefusedRead{R"({"shape": "Cone"})", [](auto& n) { n.Enum("shape", ShapeNames); },
                    "content/x.json: /shape: expected one of: Box, Sphere"},
        RefusedRead{R"([1])", [](auto& n) { n.Child("x"); }, "content/x.json: expected an object"},
        RefusedRead{R"({"n": {"m": 1}})", [](auto& n) { n.Child("n").Items(); },
                    "content/x.json: /n: expected an array"},
        RefusedRead{R"({"n": "7"})", [](auto& n) { n.Child("n").template Get<int>(); },
                    "content/x.json: /n: type must be number, but is string"}));

TEST(ContentNode, ReadsValuesAndFallsBackOnlyWhenAbsent) {
  const ContentNode node = Parse(R"({
    "speed": 2.5, "count": 3, "on": false, "label": "gate", "size": [1, 2], "at": [1, 2, 3],
    "hex": "#ff000080", "rgb": "#00ff00", "rgba": [0, 0, 1, 0.5], "triple": [1, 1, 1],
    "turn": [0, 90, 0], "shape": "Sphere"
  })");
  EXPECT_FLOAT_EQ(node.Float("speed"), 2.5f);
  EXPECT_FLOAT_EQ(node.Float("count"), 3.0f);  // a whole number is a number too
  EXPECT_EQ(node.Int("count"), 3);
  // The fallback is the opposite of the written value, so using it by mistake would show.
  EXPECT_FALSE(node.Bool("on", true));
  EXPECT_EQ(node.String("label"), "gate");
  EXPECT_EQ(node.Vec2("size"), glm::vec2(1, 2));
  EXPECT_EQ(node.Vec3("at"), glm::vec3(1, 2, 3));
  // The last two hex digits are alpha: 80 in hex is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(node.Color("hex").w, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(node.Color("hex").x, 1.0f);
  // A colour without an alpha part is opaque, in hex form here and in array form for "triple".
  EXPECT_EQ(node.Color("rgb"), glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(node.Color("rgba"), glm::vec4(0, 0, 1, 0.5f));
  EXPECT_EQ(node.Color("triple"), glm::vec4(1));
  const glm::quat turn = node.Euler("turn");
  const glm::quat expected = Platform::Transform::FromEuler({0, 90, 0});
  // A quaternion and its negation describe the same rotation, so the dot product may be near 1 or
  // near -1; abs accepts both.
  EXPECT_NEAR(std::abs(glm::dot(turn, expected)), 1.0f, 1e-6f);
  EXPECT_EQ(node.Enum("shape", ShapeNames), Shape::Sphere);
  EXPECT_EQ(node.Enum("missing", ShapeNames, Shape::Box), Shape::Box);
  EXPECT_FLOAT_EQ(node.Float("missing", 7.0f), 7.0f);
  EXPECT_EQ(node.String("missing", "none"), "none");
}

TEST(ContentNode, ReportsTheFirstKeyNothingRead) {
  const ContentNode node = Parse(R"({"speed": 1, "target": {"path": "A", "wieght": 2}, "raw": {"anything": 1}})");
  node.Float("speed");
  node.Child("target").String("path");
  node.Child("raw").Json();  // handed whole to a reader: its insides count as read
  // speed and path have been read and raw was taken whole, which leaves the misspelt key as the
  // first one to report.
  EXPECT_EQ(ErrorOf([&] { node.RejectUnreadKeys(); }), "content/x.json: /target/wieght: unknown key");
  // Child is called afresh here, yet the read still counts in the next check: nodes reached from
  // the same root share their record of what was read.
  node.Child("target").Float("wieght");
  EXPECT_EQ(ErrorOf([&] { node.RejectUnreadKeys(); }), "(no error)");
}

TEST(ContentNode, FilePathsAreRelativeToTheContentFileAndMustExist) {
  ContentFixture folder;
  folder.Write("assets/sounds/beep.wav", "RIFF");
  folder.Write("assets/sounds.json", R"({"present": "sounds/beep.wav", "absent": "sounds/boop.wav"})");
  // The real path opens the file and serves as the base for FilePath, while the second argument is
  // the label used in messages.
  const ContentNode node = ContentNode::ReadFile(folder.Root() / "assets/sounds.json", "content/assets/sounds.json");
  EXPECT_EQ(node.FilePath("present"), folder.Root() / "assets/sounds/beep.wav");
  EXPECT_EQ(ErrorOf([&] { node.FilePath("absent"); }),
            "content/assets/sounds.json: /absent: no file 'sounds/boop.wav' beside this content file");
}

TEST(ContentNode, MalformedFileNamesFileAndLineAndCommentsAreAllowed) {
  ContentFixture folder;
  folder.Write("good.json", "// a comment an author left\n{\"a\": 1 /* inline */}");
  folder.Write("bad.json", "{\n  \"a\": 1,\n  \"b\": \n}\n");
  EXPECT_EQ(ContentNode::ReadFile(folder.Root() / "good.json", "content/good.json").Int("a"), 1);
  const std::string error = ErrorOf([&] { ContentNode::ReadFile(folder.Root() / "bad.json", "content/bad.json"); });
  // Compares the start alone; what follows the position is the JSON library's own wording.
  EXPECT_EQ(error.rfind("content/bad.json: parse error at line 4, column 1: ", 0), 0u) << error;
}

// The file reader builds the value itself: it must hold exactly what the JSON library's own parse does.
TEST(ContentNode, AReadFileHoldsTheWrittenValueAndRefusesAKeyWrittenTwice) {
  ContentFixture folder;
  // Mixes empty containers, nested arrays, null, escapes and 18446744073709551615, the largest
  // unsigned 64-bit number, which a signed integer or a double could not hold exactly.
  const std::string text = R"({"z": 1, "a": [[], {}, [1, -2, 3.5, 18446744073709551615], {"k~/": null}],
                               "m": {"t": true, "f": false, "s": "\u00e9\n"}, "b": [[[{"deep": [0]}]]]})";
  folder.Write("same.json", text);
  const ContentNode read = ContentNode::ReadFile(folder.Root() / "same.json", "content/same.json");
  EXPECT_EQ(read.Json(), ContentJson::parse(text));
  EXPECT_EQ(read.Json().dump(), ContentJson::parse(text).dump()) << "members keep the order they were written in";

  // The second "speed" sits deep inside an array, so the error must carry the full path and not
  // just the key.
  folder.Write("twice.json", R"({"record": {"items": [{"speed": 1, "count": 2, "speed": 3}]}})");
  EXPECT_EQ(ErrorOf([&] { ContentNode::ReadFile(folder.Root() / "twice.json", "content/twice.json"); }),
            "content/twice.json: /record/items/0/speed: this key is written twice in its object");
}

}  // namespace
