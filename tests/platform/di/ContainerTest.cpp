// Bindings, roles and lifetimes of the dependency-injection container.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/di/Container.h"

namespace {

// Exercises the container with small types that write what happens to them into a shared Journal,
// so the order of construction, injection and lifetime calls can be compared as one list. Service
// is driven through its initialise, tick and dispose roles, Listener is a component injected
// before Awake, and Square and Widget cover transients, aliases and factories. Clock is a plain
// dependency whose value and address show which instance was supplied.
struct Journal {
  std::vector<std::string> lines;
};

struct Clock {
  int now = 7;
};

// Inject lists the dependencies in the order of the constructor's parameters. Both are kept as
// references, so the journal and clock must outlive the service.
struct Service : Platform::IInitializable, Platform::ITickable, Platform::IDisposable {
  using Inject = Platform::Inject<Journal, Clock>;
  Service(Journal& j, Clock& c) : journal(j), clock(c) { journal.lines.push_back("built"); }
  void Initialize() override { journal.lines.push_back("init"); }
  void Tick() override { journal.lines.push_back("tick"); }
  void Dispose() override { journal.lines.push_back("dispose"); }
  Journal& journal;
  Clock& clock;
};

// Takes its dependencies through Construct instead of a constructor. The pointers start null so
// that Awake can record whether injection came first.
struct Listener : Platform::Component {
  Journal* journal = nullptr;
  Service* service = nullptr;
  void Construct(Journal& j, Service& s) {
    journal = &j;
    service = &s;
  }
  void Awake() override { journal->lines.push_back(service ? "awake injected" : "awake empty"); }
};

struct IShape {
  virtual ~IShape() = default;
  virtual int Sides() const = 0;
};
struct Square : IShape {
  int Sides() const override { return 4; }
};

// Inject names just the Clock; size comes from the caller of Create. The time is copied at
// construction, so later clock changes do not reach the widget.
struct Widget {
  using Inject = Platform::Inject<Clock>;
  Widget(int size, Clock& c) : size(size), time(c.now) {}
  int size;
  int time;
  using Factory = Platform::PlaceholderFactory<std::unique_ptr<Widget>, int>;
};

struct DiTest : ::testing::Test {
  EngineFixture f;
  Journal journal;
  Clock clock;
  // Declared last and therefore destroyed first, while the journal, clock and world it was given
  // still exist.
  Platform::Container project{f.world};
};

TEST_F(DiTest, RolesRunOnceInOrderAndTickWithTheFrameLoop) {
  project.BindInstance(journal);
  project.BindInstance(clock);
  project.BindInterfacesAndSelfTo<Service>();
  EXPECT_TRUE(journal.lines.empty()) << "singles are built lazily or at initialisation";
  project.Initialize();
  // The repeated call must not add a second "init".
  project.Initialize();
  f.Step(2);
  project.Dispose();
  // A frame after Dispose must add no "tick", so the two ticks come from Step(2) alone.
  f.Step(1);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"built", "init", "tick", "tick", "dispose"}));
}

TEST_F(DiTest, SceneContainerSeesProjectBindingsAndEndsBeforeIt) {
  project.BindInstance(journal);
  project.BindInstance(clock);
  auto scene = std::make_unique<Platform::Container>(f.world, &project);
  // Service is bound in the scene, but its Journal and Clock are found in the parent project.
  scene->BindSingle<Service>();
  Service& a = scene->Resolve<Service>();
  EXPECT_EQ(&a, &scene->Resolve<Service>()) << "a single is shared within its container";
  EXPECT_EQ(&a.clock, &clock);
  EXPECT_EQ(project.TryResolve<Service>(), nullptr) << "the project cannot see scene bindings";
  scene.reset();
  EXPECT_EQ(&project.Resolve<Clock>(), &clock);
}

TEST_F(DiTest, ComponentsAreInjectedBeforeAwake) {
  project.BindInstance(journal);
  project.BindInstance(clock);
  project.BindSingle<Service>();
  project.BindNewComponentOnNewGameObject<Listener>();
  // Resolving creates the component and runs Awake, which gives the first "awake injected"; the
  // template copy below gives the second. Both share one Service, so "built" appears once.
  Listener& listener = project.Resolve<Listener>();
  EXPECT_EQ(listener.service, &project.Resolve<Service>());

  Platform::Template source;
  source.name = "listener";
  source.With<Listener>();
  auto& copy = project.InstantiateInjected(source);
  EXPECT_EQ(copy.GetComponent<Listener>()->journal, &journal);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"built", "awake injected", "awake injected"}));
}

TEST_F(DiTest, TransientsAliasesAndFactories) {
  project.BindInstance(clock);
  project.BindTransient<Square>();
  EXPECT_NE(&project.Resolve<Square>(), &project.Resolve<Square>()) << "new per request";

  // A separate container without a parent, so Square can be a single here although it is transient
  // in the project.
  Platform::Container other(f.world);
  other.BindSingle<Square>();
  other.BindAs<IShape, Square>();
  EXPECT_EQ(other.Resolve<IShape>().Sides(), 4);
  // The alias must lead to the same Square, not to a second one; the cast makes both sides IShape
  // pointers.
  EXPECT_EQ(&other.Resolve<IShape>(), static_cast<IShape*>(&other.Resolve<Square>()));

  project.BindFactoryNew<Widget::Factory, Widget>();
  // Changed after the factory is bound but before Create, so reading 42 instead of 7 shows the
  // widget is built at the call.
  clock.now = 42;
  auto widget = project.Resolve<Widget::Factory>().Create(3);
  EXPECT_EQ(widget->size, 3);
  EXPECT_EQ(widget->time, 42) << "factory arguments first, then dependencies from the container";
}

}  // namespace
