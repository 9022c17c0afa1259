/*
 * Checks the path from a button tap through OnClick to the Click handlers, and the order of the
 * hooks around it. JournalItem writes each hook to a shared journal, which the tests compare as a
 * sequence. Its destroy hook raises Click once more, so a handler that had survived would show up
 * there.
 */
#include "client/ui/buttons/Clickable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ui/testing/UiRootFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

using namespace Platform;

namespace {

// Static: the items outlive the fixture (the engine goes after TearDown).
std::vector<std::string> journal;

// An item that overrides both hooks, as the client's items do.
class JournalItem : public Clickable {
    GLIM_COMPONENT(JournalItem)

public:
    void OnClick() override {
        // Logged before the base call, so OnClick stands ahead of Click in the journal.
        journal.push_back("OnClick");
        Clickable::OnClick();
    }

protected:
    void OnStart() override { journal.push_back("OnStart"); }
    void OnDestroyCore() override {
        journal.push_back("OnDestroyCore");
        Clickable::OnClick();  // the handlers are already dropped
    }
};

class ClickableTest : public UiTesting::UiRootTest {
protected:
    std::vector<std::string>& log = journal;
    void SetUp() override {
        UiRootTest::SetUp();
        // Items of an earlier test may have logged their destruction after its TearDown.
        journal.clear();
    }
};

TEST_F(ClickableTest, TheButtonRunsOnClickWhichRaisesClickWithTheItem) {
    Node& head = t.GetEngine().CreateNode("Head", &Root()->GetNode());
    RectTransform::Of(head).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 120}, {0, 0});
    head.AddComponent<Image>();
    Button& button = head.AddComponent<Button>();
    JournalItem& item = head.AddComponent<JournalItem>();
    Clickable* sender = nullptr;
    item.Click().Subscribe([&](Clickable& c) {
        sender = &c;
        log.push_back("Click");
    });
    t.Step();
    ASSERT_TRUE(t.Tap("UIRoot/Head"));
    EXPECT_EQ(sender, &item);
    EXPECT_EQ(log, (std::vector<std::string>{"OnStart", "OnClick", "Click"}));

    log.clear();
    t.GetEngine().Destroy(button.GetNode());
    t.Step();
    // No Click entry follows, although the hook called the base OnClick: the subscriber was
    // already gone.
    EXPECT_EQ(log, (std::vector<std::string>{"OnDestroyCore"}));
}

TEST_F(ClickableTest, WithoutAButtonOnlyOverridesRaiseClick) {
    Node& node = t.GetEngine().CreateNode("Slot", &Root()->GetNode());
    JournalItem& item = node.AddComponent<JournalItem>();
    int clicks = 0;
    item.Click().Subscribe([&](Clickable&) { ++clicks; });
    t.Step();
    // With no button to listen to, a direct call still reaches the subscribers.
    item.OnClick();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
