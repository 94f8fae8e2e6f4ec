// Animators advanced by the frame loop: triggers and transitions, clip poses and events, turning, switching off.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/animation/Animator.h"

namespace {

using Platform::AnimationClip;
using Controller = Platform::AnimatorController;
using Property = AnimationClip::Property;

// Notes each named handler call with the frame it came in.
struct EventLog : Platform::Component {
  // Pairs of handler name and frame count, in the order the calls arrived.
  std::vector<std::pair<std::string, int64_t>> calls;
  // Optional hook, run after the call has been recorded. A test uses it to answer an event from
  // inside its handler, for example by setting a trigger.
  std::function<void(const std::string&)> onCall;
  EventLog() {
    // Only these four names get a handler, so a clip event with another name leaves no entry in
    // the log. The name is captured by value because the loop variable is gone when a message
    // arrives; the pointer itself stays valid since it points at a string literal.
    for (const char* name : {"OnIntroFinished", "OnBagRemoved", "OnBagPlaced", "OnLoop"})
      OnMessage(name, [this, name] {
        calls.emplace_back(name, GameTime().frameCount);
        if (onCall) onCall(name);
      });
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& call : calls) n += call.first == name;
    return n;
  }
};

Controller::Parameter Trigger(std::string name) { return {std::move(name), Controller::ParameterType::Trigger, 0.0f}; }
Controller::Parameter Float(std::string name) { return {std::move(name), Controller::ParameterType::Float, 0.0f}; }

// Builds a state whose clip shares its name and has neither curves nor events; tests add those
// afterwards through the state's index. With next set, the animator moves there when the clip
// ends; with next empty, it stays in the state.
Controller::State State(std::string name, float duration = 0.0f, bool loop = false, std::string next = {}) {
  Controller::State state;
  state.name = std::move(name);
  state.clip.name = state.name;
  state.clip.duration = duration;
  state.clip.loop = loop;
  state.next = std::move(next);
  return state;
}

// Fills the curve by position and leaves the interpolation at its default; the step test below
// overrides it after the call.
AnimationClip::Curve Curve(std::string path, Property property, std::vector<AnimationClip::Keyframe> keys) {
  return {std::move(path), property, std::move(keys)};
}

// Puts an animator and an event log on the same object, so events from the animator's clips reach
// the log's handlers. The member order matters: the base's world must exist before go, and go
// before the two components added to it.
struct AnimatorFixture : EngineFixture {
  Platform::GameObject& go = world.CreateGameObject("actor");
  Platform::Animator& animator = go.AddComponent<Platform::Animator>();
  EventLog& log = go.AddComponent<EventLog>();

  // The animator gets a shared, constant controller. A test that passes its local controller hands
  // over a copy, so states, curves and transitions must be complete before this call; later edits
  // to the local have no effect.
  void Use(Controller controller) { animator.SetController(std::make_shared<const Controller>(std::move(controller))); }
};

TEST(Animator, ClipEndEventFiresOnceOnTheFrameTheClipEnds) {
  // A clip of N frames' length ends on its Nth frame, counting the frame its trigger was set in.
  for (const int frames : {1, 30, 60, 120}) {
    // Summing 1/60 s steps in floating point need not land exactly on the clip's length. Several
    // lengths are tried so that a rounding error moving the end by one frame would show.
    SCOPED_TRACE(frames);
    AnimatorFixture f;
    Controller c;
    c.parameters = {Trigger("PlayIntro")};
    c.states = {State("Idle"), State("Intro", static_cast<float>(frames) / 60.0f, false, "Idle")};
    // The event sits exactly on the clip's end, the edge where it could be missed or fired twice.
    // It reads the duration back from the state, so the states must be assigned first.
    c.states[1].clip.events = {{c.states[1].clip.duration, "OnIntroFinished"}};
    // The fields are source state, target state, trigger and conditions. An empty source means the
    // transition may start from any state.
    c.transitions = {{"", "Intro", "PlayIntro", {}}};
    f.Use(c);
    f.Step(1);

    f.animator.SetTrigger("PlayIntro");
    // Runs far past the end, 100 frames for a clip of 30, so that a second firing would be caught
    // by the size check.
    f.Step(3 * frames + 10);
    ASSERT_EQ(f.log.calls.size(), 1u);
    // One frame ran before the trigger was set. The frame after it already plays the clip's first
    // 1/60 s, so a clip of 30 frames ends on frame 31.
    EXPECT_EQ(f.log.calls[0].second, 1 + frames);
    EXPECT_TRUE(f.animator.IsInState("Idle"));
  }
}

TEST(Animator, TriggerSetByAnEventPlaysTheNextClip) {
  // The bag row: the remove clip's end handler asks for the place clip.
  AnimatorFixture f;
  Controller c;
  c.parameters = {Trigger("RemoveBag"), Trigger("PlaceBag")};
  // Remove names no next state, so after its clip it waits there until PlaceBag leads on. Place
  // returns to Shown by itself.
  c.states = {State("Shown"), State("Remove", 0.5f), State("Place", 0.5f, false, "Shown")};
  c.states[1].clip.events = {{0.5f, "OnBagRemoved"}};
  c.states[2].clip.events = {{0.5f, "OnBagPlaced"}};
  c.transitions = {{"Shown", "Remove", "RemoveBag", {}}, {"Remove", "Place", "PlaceBag", {}}};
  f.Use(c);
  f.log.onCall = [&](const std::string& name) {
    // The filter matters because the hook also runs for OnBagPlaced, which must not ask for the
    // place clip again.
    if (name == "OnBagRemoved") f.animator.SetTrigger("PlaceBag");
  };

  // No frame has run yet, so frame 1 is the first of the remove clip and its 0.5 s end on frame
  // 30. The trigger set there is taken on frame 31, which counts as the place clip's first, so
  // that one ends on frame 60.
  f.animator.SetTrigger("RemoveBag");
  f.Step(90);
  ASSERT_EQ(f.log.calls.size(), 2u);
  EXPECT_EQ(f.log.calls[0], std::make_pair(std::string("OnBagRemoved"), int64_t{30}));
  EXPECT_EQ(f.log.calls[1], std::make_pair(std::string("OnBagPlaced"), int64_t{60}))
      << "a trigger set by an event is taken on the next frame";
  EXPECT_TRUE(f.animator.IsInState("Shown"));
}

TEST(Animator, TransitionsFromAnyStateAndFromOneStateWithPendingTriggers) {
  AnimatorFixture f;
  Controller c;
  c.parameters = {Trigger("ToB"), Trigger("ToC"), Trigger("Reset")};
  // C lasts 10 s so that its clip cannot end during the test, which leaves the triggers as the
  // only reason for a state change.
  c.states = {State("A"), State("B"), State("C", 10.0f)};
  c.transitions = {{"A", "B", "ToB", {}}, {"", "C", "ToC", {}}, {"", "A", "Reset", {}}};
  f.Use(c);
  f.Step(1);

  f.animator.SetTrigger("ToC");
  // Brings C to 0.5 s, so that a restart is easy to tell from playing on: one frame later the time
  // is 1/60 s instead of 31/60 s.
  f.Step(30);
  EXPECT_TRUE(f.animator.IsInState("C"));
  f.animator.SetTrigger("ToC");
  f.Step(1);
  EXPECT_NEAR(f.animator.CurrentStateTime(), 1.0 / 60.0, 1e-6) << "a trigger into the playing state restarts it";

  f.animator.SetTrigger("ToB");
  f.Step(5);
  EXPECT_TRUE(f.animator.IsInState("C")) << "ToB leads only from A";
  // ToB is still pending from before. Reset takes one frame to reach A, and only the following
  // frame uses ToB to go on to B, so a single frame does not chain both transitions.
  f.animator.SetTrigger("Reset");
  f.Step(1);
  EXPECT_TRUE(f.animator.IsInState("A"));
  f.Step(1);
  EXPECT_TRUE(f.animator.IsInState("B")) << "an unused trigger stays set until a transition takes it";

  f.animator.SetTrigger("Reset");
  f.Step(1);
  f.animator.SetTrigger("ToB");
  // The trigger is withdrawn before a frame can see it. The animator is in A, where ToB would
  // otherwise lead to B within the two frames that follow.
  f.animator.ResetTrigger("ToB");
  f.Step(2);
  EXPECT_TRUE(f.animator.IsInState("A"));
}

TEST(Animator, FloatConditionsChooseWalkOrIdleWithoutRestartingTheWalk) {
  AnimatorFixture f;
  Controller c;
  c.parameters = {Float("Speed")};
  c.states = {State("Idle", 1.0f, true), State("Walk", 1.0f, true)};
  // Both transitions start from any state and have no trigger, so their conditions are tested
  // while their own target is already playing. Unlike a trigger, a condition that merely stays
  // true must not enter the state again.
  c.transitions = {{"", "Walk", "", {{"Speed", Controller::Comparison::Greater, 0.5f}}},
                   {"", "Idle", "", {{"Speed", Controller::Comparison::Less, 0.5f}}}};
  f.Use(c);
  f.Step(2);
  EXPECT_TRUE(f.animator.IsInState("Idle"));

  f.animator.SetFloat("Speed", 1.0f);
  // The value set by name is read back through the name's hash, so both ways must reach the same
  // parameter.
  EXPECT_EQ(f.animator.GetFloat(Platform::Animator::StringToHash("Speed")), 1.0f);
  f.Step(30);
  EXPECT_TRUE(f.animator.IsInState("Walk"));
  // 30 frames at 1/60 s give 0.5 s. Had the walk restarted on each frame, the time would still be
  // 1/60 s.
  EXPECT_NEAR(f.animator.CurrentStateTime(), 0.5, 1e-4) << "the walk keeps playing while its condition holds";

  f.animator.SetFloat("Speed", 0.0f);
  f.Step(1);
  EXPECT_TRUE(f.animator.IsInState("Idle"));
}

TEST(Animator, ClipPosesInterpolateLoopAndCarryOverIntoTheNextState) {
  AnimatorFixture f;
  auto& arm = f.world.CreateGameObject("Arm", &f.go.GetTransform());
  Controller c;
  c.parameters = {Trigger("Swing")};
  c.states = {State("Sway", 1.0f, true), State("Swing", 0.5f, false, "Rest"), State("Rest", 1.0f)};
  // The arm's x is twice the clip time. After 15 frames (0.25 s) it is 0.5, and after 75 frames
  // (1.25 s) the loop has wrapped to 0.25 s and gives 0.5 again.
  c.states[0].clip.curves = {Curve("Arm", Property::LocalPosition, {{0.0f, {0, 0, 0}}, {1.0f, {2, 0, 0}}})};
  c.states[0].clip.events = {{0.0f, "OnLoop"}};
  // An empty path aims the curve at the animator's own object, while "Arm" names its child. The
  // turn reaches 90 degrees after 15 of its 30 frames.
  c.states[1].clip.curves = {Curve("", Property::LocalEulerAngles, {{0.0f, {0, 0, 0}}, {0.5f, {0, 180, 0}}})};
  c.states[2].clip.curves = {Curve("Arm", Property::LocalScale, {{0.0f, {1, 1, 1}}, {1.0f, {3, 3, 3}}})};
  c.transitions = {{"", "Swing", "Swing", {}}};
  f.Use(c);

  f.Step(15);
  EXPECT_NEAR(arm.GetTransform().LocalPosition().x, 0.5f, 1e-4f);
  f.Step(60);
  EXPECT_NEAR(arm.GetTransform().LocalPosition().x, 0.5f, 1e-4f) << "the loop wrapped after one second";
  // The first call comes as the state starts. Frames 1 to 60 fill the first cycle, so the second
  // begins on frame 61.
  ASSERT_EQ(f.log.Count("OnLoop"), 2);
  EXPECT_EQ(f.log.calls[1].second, 61) << "an event at time 0 fires as each cycle begins";

  f.animator.SetTrigger("Swing");
  f.Step(15);
  EXPECT_NEAR(f.go.GetTransform().LocalEulerAngles().y, 90.0f, 1e-2f);
  // The swing has now had 45 frames, or 0.75 s: 0.5 s finish its clip and 0.25 s carry over into
  // Rest. There the scale is 1 + 2 x 0.25 = 1.5. Rest has no curve for the actor's rotation, so
  // nothing overwrites the 180 degrees.
  f.Step(30);
  ASSERT_TRUE(f.animator.IsInState("Rest"));
  EXPECT_NEAR(f.animator.CurrentStateTime(), 0.25, 1e-4) << "time past the clip's end goes on in the next state";
  EXPECT_NEAR(arm.GetTransform().LocalScale().x, 1.5f, 1e-3f);
  EXPECT_NEAR(f.go.GetTransform().LocalEulerAngles().y, 180.0f, 1e-2f) << "the last pose of the swing stays";
}

TEST(Animator, SpeedParameterScalesTheStatesPlaybackAsItChanges) {
  AnimatorFixture f;
  auto& leg = f.world.CreateGameObject("Leg", &f.go.GetTransform());
  Controller c;
  c.parameters = {Float("Speed")};
  c.states = {State("Walk", 10.0f)};
  c.states[0].speedParameter = "Speed";
  // The state's own speed and the parameter multiply, so the clip runs at 2 x Speed.
  c.states[0].speed = 2.0f;
  // The leg's x equals the clip time in seconds, so each check reads the playback position
  // directly.
  c.states[0].clip.curves = {Curve("Leg", Property::LocalPosition, {{0.0f, {0, 0, 0}}, {10.0f, {10, 0, 0}}})};
  f.Use(c);
  f.Step(30);
  EXPECT_NEAR(leg.GetTransform().LocalPosition().x, 0.0f, 1e-5f) << "standing still: Speed 0 holds the clip";
  f.animator.SetFloat("Speed", 0.5f);
  f.Step(30);
  EXPECT_NEAR(leg.GetTransform().LocalPosition().x, 0.5f, 1e-4f) << "half a second at 2 x 0.5";
  // Only the time still to come is scaled: 0.5 s x 3 adds 1.5 to the 0.5 already played. Applying
  // the new rate to the whole 1.5 s elapsed would give 4.5 instead of 2.
  f.animator.SetFloat("Speed", 1.5f);
  f.Step(30);
  EXPECT_NEAR(leg.GetTransform().LocalPosition().x, 2.0f, 1e-4f) << "then half a second at 2 x 1.5";
}

TEST(Animator, TransitionFadeBlendsFromTheStateLeftToTheNewOne) {
  AnimatorFixture f;
  auto& arm = f.world.CreateGameObject("Arm", &f.go.GetTransform());
  Controller c;
  c.parameters = {Trigger("Raise")};
  c.states = {State("Down", 1.0f, true), State("Up", 1.0f, true)};
  const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  AnimationClip::Curve down = Curve("Arm", Property::LocalRotation, {{0.0f, {}}});
  // Rotation curves take the key's third field, a quaternion, so the vector before it stays empty.
  // The down curve leaves the quaternion at its default, the unturned pose from which the blend
  // starts.
  AnimationClip::Curve up = Curve("Arm", Property::LocalRotation, {{0.0f, {}, quarter}});
  c.states[0].clip.curves = {down, Curve("Arm", Property::LocalPosition, {{0.0f, {0, 0, 0}}})};
  c.states[1].clip.curves = {up, Curve("Arm", Property::LocalPosition, {{0.0f, {0, 4, 0}}})};
  // The fifth field is the fade's length: 0.5 s, or 30 frames.
  c.transitions = {{"", "Up", "Raise", {}, 0.5f}};
  f.Use(c);
  f.Step(2);
  f.animator.SetTrigger("Raise");
  f.Step(15);  // half the fade: eased, the new pose has half the say
  // The new state counts as current as soon as the fade begins, not when it ends. At half weight
  // the height is 4 x 0.5 = 2 and the angle 90 x 0.5 = 45 degrees.
  EXPECT_TRUE(f.animator.IsInState("Up"));
  EXPECT_NEAR(arm.GetTransform().LocalPosition().y, 2.0f, 1e-3f);
  EXPECT_NEAR(glm::degrees(glm::angle(arm.GetTransform().LocalRotation())), 45.0f, 0.05f);
  // At 20 of 30 frames only bounds are checked, because the eased weight is not simply two thirds.
  f.Step(5);
  EXPECT_GT(arm.GetTransform().LocalPosition().y, 2.0f);
  EXPECT_LT(arm.GetTransform().LocalPosition().y, 4.0f);
  f.Step(10);
  EXPECT_NEAR(arm.GetTransform().LocalPosition().y, 4.0f, 1e-5f) << "the fade is over";
  EXPECT_NEAR(glm::degrees(glm::angle(arm.GetTransform().LocalRotation())), 90.0f, 0.05f);
}

TEST(AnimationClip, StepCurvesHoldEachKeyUntilTheNext) {
  AnimationClip::Curve curve =
      Curve("", Property::LocalPosition, {{0.0f, {0, 0, 0}}, {1.0f, {2, 0, 0}}, {2.0f, {3, 0, 0}}});
  curve.interpolation = AnimationClip::Interpolation::Step;
  // Evaluates the curve directly, without a world. Times before the first key give the first value
  // and times after the last give the last. A key's own time already belongs to that key: 0.99
  // still gives 0, while 1.0 gives 2.
  const std::pair<float, float> samples[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.99f, 0.0f}, {1.0f, 2.0f},
                                             {1.5f, 2.0f},  {2.0f, 3.0f}, {9.0f, 3.0f}};
  for (const auto& [time, x] : samples) EXPECT_EQ(curve.Evaluate(time).x, x) << "at " << time;
}

TEST(Animator, TurnParameterTurnsItsTargetAtTheSetSpeed) {
  struct Case {
    const char* path;
    float value;
    float degreesPerSecond;
    float expectedYaw;
  };
  // 60 frames make one second, so the yaw is value x degreesPerSecond. A turn of -90 degrees reads
  // back as 270.
  for (const Case& k : {Case{"", 1.0f, 90.0f, 90.0f}, Case{"", -1.0f, 90.0f, 270.0f}, Case{"", 0.5f, 90.0f, 45.0f},
                        Case{"Body", 1.0f, 45.0f, 45.0f}}) {
    SCOPED_TRACE(std::string(k.path) + " " + std::to_string(k.value));
    AnimatorFixture f;
    auto& body = f.world.CreateGameObject("Body", &f.go.GetTransform());
    Controller c;
    c.parameters = {Float("Turn")};
    // The state has no curves, so no clip pose competes with the turning.
    c.states = {State("Idle")};
    c.turns = {{"Turn", k.path, k.degreesPerSecond}};
    f.Use(c);
    f.animator.SetFloat("Turn", k.value);
    f.Step(60);
    const Platform::Transform& turned = std::string(k.path).empty() ? f.go.GetTransform() : body.GetTransform();
    // The object not aimed at must keep its local yaw. Turning the parent does move the child in
    // the world, but leaves the child's local angles at 0.
    const Platform::Transform& other = std::string(k.path).empty() ? body.GetTransform() : f.go.GetTransform();
    EXPECT_NEAR(turned.LocalEulerAngles().y, k.expectedYaw, 0.01f);
    EXPECT_NEAR(other.LocalEulerAngles().y, 0.0f, 0.01f);
    f.animator.SetFloat("Turn", 0.0f);
    f.Step(10);
    EXPECT_NEAR(turned.LocalEulerAngles().y, k.expectedYaw, 0.01f) << "turning stops with the parameter";
  }
}

TEST(Animator, SwitchedOffAnimatorLeavesTheTransformAloneAndCarriesOnLater) {
  // Disabling the component and deactivating its whole object must have the same effect on the
  // animator.
  for (const bool deactivateObject : {false, true}) {
    SCOPED_TRACE(deactivateObject ? "object deactivated" : "animator disabled");
    AnimatorFixture f;
    Controller c;
    c.parameters = {Trigger("Go"), Float("Turn")};
    c.states = {State("Hold"), State("Move", 0.5f)};
    c.states[0].clip.curves = {Curve("", Property::LocalPosition, {{0.0f, {5, 0, 0}}})};
    c.states[1].clip.curves = {Curve("", Property::LocalPosition, {{0.0f, {0, 0, 0}}, {0.5f, {0, 0, 10}}})};
    c.states[1].clip.events = {{0.5f, "OnIntroFinished"}};
    c.transitions = {{"", "Move", "Go", {}}};
    c.turns = {{"Turn", "", 90.0f}};
    f.Use(c);
    f.Step(1);
    EXPECT_EQ(f.go.GetTransform().LocalPosition(), glm::vec3(5, 0, 0));

    const auto switchTo = [&](bool on) { deactivateObject ? f.go.SetActive(on) : f.animator.SetEnabled(on); };
    switchTo(false);
    // Neither clip produces this position, so any write by the switched-off animator would show.
    // The trigger and the turn set next give it something to do if it were still running.
    f.go.GetTransform().SetLocalPosition({1, 2, 3});
    f.animator.SetTrigger("Go");
    f.animator.SetFloat("Turn", 1.0f);
    f.Step(60);
    EXPECT_EQ(f.go.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(f.go.GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(f.animator.IsInState("Hold"));
    EXPECT_TRUE(f.log.calls.empty());

    switchTo(true);
    // Move lasts 0.5 s, exactly these 30 frames, so it is at its last key and its end event has
    // fired once. With no next state it remains in Move.
    f.Step(30);
    EXPECT_TRUE(f.animator.IsInState("Move")) << "the trigger set while off is taken once back on";
    EXPECT_NEAR(f.go.GetTransform().LocalPosition().z, 10.0f, 1e-3f);
    EXPECT_EQ(f.log.Count("OnIntroFinished"), 1);
  }
}

TEST(Animator, DestroyedAnimatorLeavesTheSystem) {
  AnimatorFixture f;
  Controller c;
  c.states = {State("Idle", 1.0f, true)};
  f.Use(c);
  f.Step(1);
  EXPECT_EQ(f.world.Animation().Count(), 1u);
  f.world.Destroy(f.go);
  // The count is checked after further frames, so updates also run with the animator's object
  // destroyed.
  f.Step(2);
  EXPECT_EQ(f.world.Animation().Count(), 0u);
}

TEST(AnimatorController, ValidateNamesTheFirstBadEntry) {
  Controller good;
  good.parameters = {Trigger("Go"), Float("Speed")};
  good.states = {State("Idle"), State("Walk", 1.0f, false, "Idle")};
  good.states[1].clip.curves = {Curve("", Property::LocalPosition, {{0.0f, {}}, {1.0f, {}}})};
  good.states[1].clip.events = {{1.0f, "OnIntroFinished"}};
  good.transitions = {{"Idle", "Walk", "Go", {{"Speed", Controller::Comparison::Greater, 0.1f}}}};
  good.turns = {{"Speed", "", 10.0f}};
  // Validate returns an empty result for a sound controller. This must hold first, or the cases
  // below could report a fault of the shared base instead of their own.
  ASSERT_FALSE(good.Validate());

  struct Case {
    const char* path;
    std::function<void(Controller&)> spoil;
  };
  // Paths count entries from 0. Some cases use a name that exists but has the wrong kind: Speed is
  // no trigger, and Go is no float for a condition. The next state is refused both when it is
  // unknown and when the clip loops; an event at 2 s lies outside its 1 s clip.
  const std::vector<Case> cases = {
      {"/states", [](Controller& c) { c.states.clear(); }},
      {"/states/1/name", [](Controller& c) { c.states[1].name = "Idle"; }},
      {"/states/1/next", [](Controller& c) { c.states[1].next = "Run"; }},
      {"/states/1/next", [](Controller& c) { c.states[1].clip.loop = true; }},
      {"/states/1/clip/curves/0/keys/1/time", [](Controller& c) { c.states[1].clip.curves[0].keys[1].time = -1.0f; }},
      {"/states/1/clip/events/0/time", [](Controller& c) { c.states[1].clip.events[0].time = 2.0f; }},
      {"/defaultState", [](Controller& c) { c.defaultState = "Run"; }},
      {"/parameters/1/name", [](Controller& c) { c.parameters[1].name = "Go"; }},
      {"/transitions/0/to", [](Controller& c) { c.transitions[0].to = "Run"; }},
      {"/transitions/0/trigger", [](Controller& c) { c.transitions[0].trigger = "Speed"; }},
      {"/transitions/0/conditions/0/parameter", [](Controller& c) { c.transitions[0].conditions[0].parameter = "Go"; }},
      {"/transitions/0",
       [](Controller& c) {
         // With neither a trigger nor a condition nothing would decide when to take the
         // transition, so the entry as a whole is named rather than one field.
         c.transitions[0] = {"Idle", "Walk", "", {}};
       }},
      {"/turns/0/parameter", [](Controller& c) { c.turns[0].parameter = "Turn"; }},
  };
  for (const Case& k : cases) {
    // Each case spoils a fresh copy, so faults do not add up from one case to the next.
    Controller spoiled = good;
    k.spoil(spoiled);
    const auto problem = spoiled.Validate();
    ASSERT_TRUE(problem) << k.path;
    EXPECT_EQ(problem->path, k.path) << problem->message;
  }
}

}  // namespace
