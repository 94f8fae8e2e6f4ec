// The carousel's bag traffic: in at one unit a second, reported once on the frame after arrival, out at two.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "modes/baggage/CarouselController.h"
#include "platform/EngineFixture.h"
#include "screening/NamedTemplate.h"

namespace {

using Tarvello::CarouselController;

struct Carousel : ::testing::Test {
  // The points lie along x; `start`, `target` and `out` are their x.
  void Build(float start, float target, float out) {
    Platform::GameObject& object = f.world.CreateGameObject("Carousel");
    object.SetActive(false);
    carousel = &object.AddComponent<CarouselController>();
    carousel->Construct(random);
    carousel->bags = {std::make_shared<const Platform::Template>(ScreeningTests::Named("Bag"))};
    carousel->startPoint = Point("Start", start);
    carousel->targetPoint = Point("Target", target);
    carousel->outPoint = Point("Out", out);
    carousel->BagInPlace.Subscribe([this] { reports.push_back(f.Frame()); });
    object.SetActive(true);
  }
  Platform::GameObject& Point(const char* name, float x) {
    Platform::GameObject& point = f.world.CreateGameObject(name);
    point.GetTransform().SetPosition({x, 0.5f, 2.0f});
    return point;
  }
  // The bag models on the belt, in the order they were placed.
  std::vector<Platform::GameObject*> Bags() const {
    std::vector<Platform::GameObject*> bags;
    for (Platform::GameObject* root : f.world.RootObjects())
      if (root->Name() == "Bag" && root->IsAlive()) bags.push_back(root);
    return bags;
  }
  float X(const Platform::GameObject& bag) const { return bag.GetTransform().Position().x; }
  // Steps until the only incoming bag has been reported; false when it never was.
  bool StepUntilReported(int limit = 600) {
    const size_t before = reports.size();
    for (int i = 0; i < limit && reports.size() == before; ++i) f.Step();
    return reports.size() > before;
  }

  EngineFixture f;
  Platform::Random random{3};
  CarouselController* carousel = nullptr;
  std::vector<int64_t> reports;  // frames in which BagInPlace was raised
};

TEST_F(Carousel, ReportsABagOnceOnTheFrameAfterItReachedTheTarget) {
  Build(0.0f, 0.5f, 1.5f);
  carousel->Next(true);
  ASSERT_EQ(Bags().size(), 1u);
  Platform::GameObject& bag = *Bags().front();
  EXPECT_EQ(bag.GetTransform().Position(), glm::vec3(0.0f, 0.5f, 2.0f)) << "placed at the start point";
  EXPECT_NEAR(bag.GetTransform().EulerAngles().z, 270.0f, 1e-3f) << "placed rolled by -90 degrees";

  int64_t arrived = 0;
  while (!arrived) {
    const float before = X(bag);
    f.Step();
    EXPECT_LE(X(bag) - before, f.world.GetTime().deltaTime + 1e-6f) << "one unit a second at most";
    if (X(bag) == 0.5f) arrived = f.Frame();
    ASSERT_TRUE(reports.empty()) << "not on the frame that brought it there";
  }
  f.Step();
  EXPECT_EQ(reports, std::vector<int64_t>{arrived + 1});
  f.Step(300);
  EXPECT_EQ(reports.size(), 1u) << "once per bag, however long it stays";
}

TEST_F(Carousel, ABagPlacedOnTheTargetIsReportedOnTheNextFrame) {
  Build(0.5f, 0.5f, 1.5f);
  carousel->Next(true);
  f.Step();
  EXPECT_EQ(reports, std::vector<int64_t>{f.Frame()});
}

TEST_F(Carousel, AJudgedBagLeavesAtTwiceTheSpeedAndIsGoneAtTheOutPoint) {
  Build(0.0f, 0.5f, 1.5f);
  carousel->Next(true);
  ASSERT_TRUE(StepUntilReported());
  Platform::GameObject* leaving = Bags().front();
  carousel->Next(true);
  Platform::GameObject* coming = Bags().back();
  ASSERT_NE(leaving, coming);
  const float leavingFrom = X(*leaving);
  const float comingFrom = X(*coming);
  f.Step(6);
  const float dt = f.world.GetTime().deltaTime;
  EXPECT_NEAR(X(*leaving) - leavingFrom, 2.0f * 6 * dt, 1e-4f);
  EXPECT_NEAR(X(*coming) - comingFrom, 6 * dt, 1e-4f);

  const Platform::Ref<Platform::GameObject> gone(leaving);
  f.Step(60);  // one unit at two units a second is half a second
  EXPECT_FALSE(gone) << "destroyed once it stood at the out point";
  EXPECT_EQ(Bags().size(), 1u);
}

TEST_F(Carousel, NextWithoutABagSendsTheOneInPlaceOutAndBringsNone) {
  Build(0.0f, 0.5f, 1.5f);
  carousel->Next(true);
  ASSERT_TRUE(StepUntilReported());
  carousel->Next(false);
  f.Step(120);
  EXPECT_TRUE(Bags().empty());
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Carousel, ABagStillLeavingWhenTheNextOneLeavesDoesNotStayOnTheBelt) {
  // A long way out and a short way in: the first bag is still on its way when the second is judged.
  Build(0.0f, 0.1f, 20.0f);
  carousel->Next(true);
  ASSERT_TRUE(StepUntilReported());
  const Platform::Ref<Platform::GameObject> first(Bags().front());
  carousel->Next(true);
  ASSERT_TRUE(StepUntilReported());
  ASSERT_TRUE(first) << "still leaving";
  carousel->Next(false);
  f.Step();
  EXPECT_FALSE(first);
  f.Step(700);
  EXPECT_TRUE(Bags().empty()) << "the second bag left the belt as well";
}

}  // namespace
