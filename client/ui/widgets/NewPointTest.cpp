/*
 * Drives a NewPoint and its observer on one node through engine frames. Make builds the pair,
 * Raise sends a list through the manager's event, and stepping the engine lets the queued change
 * reach IsNew and then the red node.
 */
#include "client/ui/widgets/NewPoint.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/ui/testing/UiRootFixture.h"
#include "client/ui/widgets/NewPointObserver.h"
#include "dataengine/DataManage.h"

using namespace Platform;
using Zentro::Glimmark::DataEngine::DataManage;
using Zentro::Glimmark::Model::FunctionType;

namespace {

class NewPointTest : public UiTesting::UiRootTest {
protected:
    // Made after the root, whose start-up registers the shared manager.
    std::unique_ptr<DataManage> owned;
    DataManage& manager() { return *owned; }
    void SetUp() override {
        UiRootTest::SetUp();
        owned = std::make_unique<DataManage>();
    }

    struct Dot {
        NewPoint* point;
        NewPointObserver* observer;
        Node* red;
    };
    Dot Make(std::vector<FunctionType> functions) {
        Engine& e = t.GetEngine();
        // Created inactive, so that the dot's reference and the observer's Functions are in place
        // before activation; the step after it lets the observer subscribe on its first frame.
        Node& node = e.CreateNode("Mail", &Root()->GetNode(), false);
        Node& red = e.CreateNode("New", &node);
        NewPoint& point = node.AddComponent<NewPoint>();
        point.New = red.AddComponent<Image>();
        NewPointObserver& observer = node.AddComponent<NewPointObserver>();
        observer.Functions = std::move(functions);
        node.SetActive(true);
        t.Step();
        return {&point, &observer, &red};
    }
    void Raise(std::vector<int32_t> points) {
        manager().PointChanged().Raise(&manager(), std::make_shared<std::vector<int32_t>>(std::move(points)));
    }
};

TEST_F(NewPointTest, TheDotShowsExactlyWhileIsNewIsSet) {
    Dot dot = Make({});
    // IsNew starts false and one step has run, so the node is already hidden.
    EXPECT_FALSE(dot.red->ActiveSelf());
    dot.point->IsNew = true;
    t.Step();
    EXPECT_TRUE(dot.red->ActiveSelf());
    dot.point->IsNew = false;
    t.Step();
    EXPECT_FALSE(dot.red->ActiveSelf());
}

TEST_F(NewPointTest, ObserverShowsTheDotWhileTheListHoldsOneOfItsFunctions) {
    Dot mail = Make({FunctionType::ftEmail, FunctionType::ftTask});
    Dot none = Make({});
    // 3 is also in the second list, which clears the dot, so 8 is the entry that matches here.
    Raise({3, 8});
    EXPECT_FALSE(mail.point->IsNew);  // queued, never inside the data engine's event
    // The steps leave room for the queued call and for the frame in which NewPoint copies IsNew to
    // the node.
    t.Step(2);
    EXPECT_TRUE(mail.point->IsNew);
    EXPECT_TRUE(mail.red->ActiveSelf());
    EXPECT_FALSE(none.point->IsNew);  // no functions: never shown

    Raise({3, 9});
    t.Step(2);
    EXPECT_FALSE(mail.point->IsNew);
    EXPECT_FALSE(mail.red->ActiveSelf());

    // Set by hand, because the list before has already cleared it and the missing one needs
    // something to clear.
    mail.point->IsNew = true;
    manager().PointChanged().Raise(&manager(), nullptr);  // a missing list clears it
    t.Step(2);
    EXPECT_FALSE(mail.point->IsNew);
}

TEST_F(NewPointTest, ADestroyedObserverNeitherListensNorRunsWhatWasQueued) {
    Dot mail = Make({FunctionType::ftEmail});
    Raise({10});  // queued for the observer's next frame
    // Only the observer goes; the node and its NewPoint live on, so IsNew can still be read below.
    t.GetEngine().Destroy(*mail.observer);
    t.Step(2);
    EXPECT_FALSE(mail.point->IsNew);
    Raise({10});  // unsubscribed: nothing is queued for the gone observer
    t.Step(2);
    EXPECT_FALSE(mail.point->IsNew);
}

}  // namespace
