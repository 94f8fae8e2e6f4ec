// The character's state machine: call order around a change, subscribers, and a state replacing itself.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screening/characters/CharacterStateMachine.h"

namespace {

using Tarvello::Characters::CharacterStateMachine;
using Tarvello::StateMachine::IState;

// Records every call a state receives as a line of text, then compares the whole list, so a call
// that is missing, extra or out of order fails the test. States and subscribers write to the same
// journal, which puts their calls in one sequence. The journal is declared before the machine in
// each test and so outlives it: the machine's last state still writes its "dropped" line when the
// machine goes.
struct Journal {
  std::vector<std::string> lines;
};

struct LoggingState : IState {
  LoggingState(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
  ~LoggingState() override { journal.lines.push_back(name + " dropped"); }
  void Enter() override { journal.lines.push_back(name + " enter"); }
  void Execute() override {
    journal.lines.push_back(name + " execute");
    // The hook may replace this very state, so its caller must keep the object alive until Execute
    // returns.
    if (onExecute) onExecute();
  }
  void Exit() override { journal.lines.push_back(name + " exit"); }
  Journal& journal;
  std::string name;
  std::function<void()> onExecute;
};

TEST(CharacterStateMachineTest, ChangeExitsOldEntersNewThenTellsSubscribersInOrder) {
  Journal journal;
  CharacterStateMachine machine;
  machine.Update();  // no state yet: nothing runs
  EXPECT_EQ(machine.CurrentState(), nullptr);

  machine.SubscribeStateChanged([&](const std::shared_ptr<IState>& s) {
    journal.lines.push_back("first sees " + static_cast<LoggingState&>(*s).name);
  });
  const auto second =
      machine.SubscribeStateChanged([&](const std::shared_ptr<IState>&) { journal.lines.push_back("second"); });

  machine.ChangeState(std::make_shared<LoggingState>(journal, "a"));
  machine.Update();
  machine.UnsubscribeStateChanged(second);
  machine.ChangeState(std::make_shared<LoggingState>(journal, "b"));

  // "a dropped" comes before "b enter": the test keeps no pointer to a, so the machine's release
  // destroys it at once. "second" is absent after b because it was unsubscribed.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a enter", "first sees a", "second", "a execute", "a exit",
                                                     "a dropped", "b enter", "first sees b"}));
  EXPECT_EQ(static_cast<LoggingState&>(*machine.CurrentState()).name, "b");
}

TEST(CharacterStateMachineTest, StateThatReplacesItselfInExecuteLivesUntilExecuteReturns) {
  Journal journal;
  CharacterStateMachine machine;
  auto first = std::make_shared<LoggingState>(journal, "a");
  LoggingState* raw = first.get();
  // The hook reads the state through a raw pointer. A captured shared_ptr would make the state own
  // itself, and "a dropped" would never be written.
  first->onExecute = [&] {
    machine.ChangeState(std::make_shared<LoggingState>(journal, "b"));
    journal.lines.push_back(raw->name + " still here");  // reads the replaced state's own field
  };
  // Moving leaves the test without a share in the state, so only the machine's side decides when
  // it is destroyed.
  machine.ChangeState(std::move(first));
  machine.Update();
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"a enter", "a execute", "a exit", "b enter", "a still here", "a dropped"}));
}

}  // namespace
