// Field tables: what each row option accepts and refuses, and how rows land on records and on each copy.
#include "platform/content/FieldTable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/scene/World.h"
#include "tests/platform/content/ContentFixture.h"

using namespace Platform;

namespace {

// Two field tables describe how JSON keys map to the members of a record, and the tests read
// records through them with ReadInto. One valid record serves as the base: each refusal case swaps
// a single piece of its text and checks the start of the resulting error. The last test registers
// a component with such a table and builds it from a template, to check setters and paths on real
// copies.
enum class Mode { Walk, Run };
constexpr std::pair<const char*, Mode> ModeNames[] = {{"Walk", Mode::Walk}, {"Run", Mode::Run}};

struct Part {
  std::string name;
  float weight = 0.0f;
};

struct TableTuning {
  float speed = 0.0f;
  std::string label;
  std::vector<std::string> tags;
  Mode mode = Mode::Walk;
  // Not zero, so the test can tell an untouched member from one that was reset.
  int retries = 7;
  std::vector<glm::vec3> points;
  std::vector<Part> parts;
};

// Must be defined before TuningFields, whose initialiser uses it: globals in one source file are
// initialised from top to bottom.
const FieldTable<Part> PartFields =
    FieldTable<Part>().Field("name", &Part::name).Field("weight", &Part::weight, Within<float>{0.0f, 10.0f});
// A row without Optional makes its key required. Within also reaches into vectors and tests each
// number, as the error path /points/1/2 shows. Its third argument names the value in the message,
// "a speed from 1 to 5"; without it the text says "a value".
const FieldTable<TableTuning> TuningFields =
    FieldTable<TableTuning>()
        .Field("speed", &TableTuning::speed, Within<float>{1.0f, 5.0f, "a speed"})
        .Field("label", &TableTuning::label, NonEmpty{})
        .Field("tags", &TableTuning::tags, AtLeast{2, "one per lane"}, AtMost{3, "three lanes"})
        .Field("mode", &TableTuning::mode, Named{ModeNames})
        .Field("retries", &TableTuning::retries, Optional{}, Within<int>{0, 9})
        .Field("points", &TableTuning::points, Optional{}, Within<float>{-100.0f, 100.0f})
        .Field("parts", &TableTuning::parts, Optional{}, Rows{PartFields});

// Returns the base record with the first occurrence of `replaced` exchanged for `by`, or unchanged
// if `replaced` is empty. The text must match the JSON exactly, spaces included: if it is not
// found, replace throws std::out_of_range. The base leaves out "retries" so that one optional key
// is absent.
std::string Record(const std::string& replaced, const std::string& by) {
  std::string text =
      R"({"speed": 2, "label": "lane", "tags": ["a", "b"], "mode": "Run", "points": [[0, 1, 2], [3, 4, 5]],
                         "parts": [{"name": "wheel", "weight": 2}, {"name": "axle", "weight": 3}]})";
  if (!replaced.empty()) text.replace(text.find(replaced), replaced.size(), by);
  return text;
}

TEST(FieldTable, EachOptionRefusesWhatItGuardsAndNamesTheValue) {
  struct Case {
    std::string replaced, by;
    const char* message;  // the start of the error after the file name; empty: the record reads
  };
  // Speed 1 is accepted, so the bounds are inclusive. 1e300 does not fit in a float and gets the
  // general "number out of range" message instead of the one with the row's bounds.
  const Case cases[] = {
      {"", "", ""},
      {R"("speed": 2)", R"("speed": 1)", ""},
      {R"("speed": 2)", R"("speed": 5.5)", "/speed: expected a speed from 1 to 5"},
      {R"("speed": 2, )", "", "missing key 'speed'"},
      {R"("lane")", R"("")", "/label: must not be empty"},
      {R"(["a", "b"])", R"(["a"])", "/tags: needs at least 2 entries: one per lane"},
      {R"(["a", "b"])", R"(["a", "b", "c"])", ""},
      {R"(["a", "b"])", R"(["a", "b", "c", "d"])", "/tags: has 4 entries, at most 3: three lanes"},
      {R"("Run")", R"("Fly")", "/mode: expected one of: Walk, Run"},
      {R"([3, 4, 5])", "[3, 4, 500]", "/points/1/2: expected a value from -100 to 100"},
      {R"([3, 4, 5])", "[3, 4, 1e300]", "/points/1/2: number out of range"},
      {R"("weight": 3)", R"("weight": -1)", "/parts/1/weight: "},
      {R"({"name": "axle", "weight": 3})", R"({"weight": 3})", "/parts/1: missing key 'name'"},
  };
  // The content folder stays empty; the library is here because a TemplateScope needs one.
  ContentFixture folder;
  ComponentRegistry registry;
  ContentLibrary library(folder.Root(), registry);
  for (const Case& c : cases) {
    const ContentNode node(ContentJson::parse(Record(c.replaced, c.by)), "x.json");
    // A new scope and record for each case, so nothing read in one case carries over to the next.
    TemplateScope scope(library);
    TableTuning tuning;
    try {
      TuningFields.ReadInto(tuning, node, scope);
      // Reached only when the record was read without an error, so a case that expects a message
      // fails here.
      EXPECT_STREQ(c.message, "") << c.by;
    } catch (const ContentError& error) {
      EXPECT_EQ(std::string(error.what()).rfind(std::string("x.json: ") + c.message, 0), 0u) << error.what();
    }
  }
}

TEST(FieldTable, ARecordGetsEveryRowAndAnAbsentOptionalKeyKeepsTheInitialValue) {
  ContentFixture folder;
  ComponentRegistry registry;
  ContentLibrary library(folder.Root(), registry);
  TemplateScope scope(library);
  TableTuning tuning;
  TuningFields.ReadInto(tuning, ContentNode(ContentJson::parse(Record("", "")), "x.json"), scope);
  EXPECT_EQ(tuning.speed, 2.0f);
  EXPECT_EQ(tuning.mode, Mode::Run);
  // The record has no "retries" key, so this is the member's initial value.
  EXPECT_EQ(tuning.retries, 7);
  EXPECT_EQ(tuning.points, (std::vector<glm::vec3>{{0, 1, 2}, {3, 4, 5}}));
  ASSERT_EQ(tuning.parts.size(), 2u);
  EXPECT_EQ(tuning.parts[1].name, "axle");
  EXPECT_EQ(tuning.parts[1].weight, 3.0f);
}

// A setter row calls its setter only for a key the entry gives; a path row lands on each copy's own object.
struct Dial : Component {
  Ref<Dial> peer;
  float gain = 3.0f;
  // Counts the calls, because the value of gain alone could not reveal a setter called with the
  // initial 3.0.
  int gainSets = 0;
  void SetGain(float value) {
    gain = value;
    ++gainSets;
  }
};

TEST(FieldTable, SetterRowsRunOnlyForGivenKeysAndPathsResolveOnEachCopy) {
  ContentFixture folder;
  // The knob's "." stands for the root of the template's tree and not for the knob itself, so its
  // peer is the panel's dial. The two dials point at each other.
  folder.Write("templates/panel.json", R"({
    "name": "Panel",
    "components": [{"type": "Dial", "peer": "Knob", "gain": 0.5}],
    "children": [{"name": "Knob", "components": [{"type": "Dial", "peer": "."}]}]
  })");
  ComponentRegistry registry;
  // The macro supplies the row for peer from the member's name. gain goes through the setter and
  // has to be Optional, because the knob's entry does not give it.
  registry.Register<Dial>("Dial", PLATFORM_CONTENT_FIELDS(Dial, peer).Field("gain", &Dial::SetGain, Optional{}));
  ContentLibrary library(folder.Root(), registry);
  World world;
  GameObject& first = world.Instantiate(*library.Template("Panel"));
  GameObject& second = world.Instantiate(*library.Template("Panel"));
  // Checks both copies, since a path resolved just once would leave the second panel pointing into
  // the first.
  for (GameObject* panel : {&first, &second}) {
    Dial* dial = panel->GetComponent<Dial>();
    Dial* knob = panel->GetTransform().Find("Knob")->GetGameObject().GetComponent<Dial>();
    EXPECT_EQ(dial->peer.Get(), knob);
    EXPECT_EQ(knob->peer.Get(), dial);
    EXPECT_EQ(dial->gain, 0.5f);
    EXPECT_EQ(knob->gainSets, 0) << "an absent key leaves the setter alone";
    EXPECT_EQ(knob->gain, 3.0f);
  }
}

}  // namespace
