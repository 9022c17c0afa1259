// The rules view fetches its picture through the data engine's picture store.
#include "client/ui/views/RulePopView.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "client/ui/testing/LoopbackUiFixture.h"
#include "client/ui/views/ConnectingPopView.h"
#include "client/ui/views/ViewTemplates.h"
#include "platform/media/Resources.h"

using namespace Platform;

namespace {

// Adds a minimal rules template to the loopback fixture, so the view can be opened by name as in
// the game.
class RulePopViewTest : public UiTesting::LoopbackUiTest {
protected:
    void SetUp() override {
        LoopbackUiTest::SetUp();
        Resources::Instance().AddTemplate("PopView/Rules", [](Engine& engine, Node& root) {
            ViewTemplates::Background(root, 0.5f);
            RulePopView& view = root.AddComponent<RulePopView>();
            Node& panel = ViewTemplates::Panel(engine, root, "Content", {500, 700});
            view.Content = RectTransform::Of(panel);
            view.Image = engine.CreateTemplate("Picture", &panel).AddComponent<Image>();
        });
    }
    // Setup runs after ShowView has returned but before the next frame is stepped; the test counts
    // on OnShowed coming later, when the function is set. Null means that no rules view was
    // opened.
    RulePopView* Open(const std::string& url) {
        auto function = std::make_shared<UiTesting::Model::FunctionPath>();
        function->imgUrl(url);
        auto* view = dynamic_cast<RulePopView*>(Root()->ShowView("Rules"));
        if (view) view->Setup(function);
        return view;
    }
    // Searches by type, so it finds a connecting view whatever name it was opened under.
    bool ConnectingOpen() {
        for (PopView* v : Root()->OpenViews())
            if (dynamic_cast<ConnectingPopView*>(v)) return true;
        return false;
    }
};

// Covers both ends of the download: a file the store already has, and an address that gives
// nothing.
TEST_F(RulePopViewTest, AStoredPictureShowsAtOnceAndAFailedOneLeavesItEmpty) {
    // A picture already in the store: any PNG will do, a shot of the screen.
    const std::string url = "http://127.0.0.1:1/rules/altar.png";
    // The store maps the address to a file path; a picture copied there counts as downloaded.
    // Nothing is expected to answer on port 1, so a sprite can only have come from the store.
    const std::string file = store->getFileNameByUrl(url).value();
    std::filesystem::copy_file(t.Screenshot("ui_rules_source.png"), file,
                               std::filesystem::copy_options::overwrite_existing);
    RulePopView* rules = Open(url);
    ASSERT_NE(rules, nullptr);
    t.Stepper().StepSeconds(0.3);
    ASSERT_NE(rules->Image->sprite(), nullptr);
    // The shot has the size of the 640 by 1136 test screen, so this shows that the image took the
    // picture's native size.
    EXPECT_EQ(RectTransform::Of(rules->Image->GetNode()).Size(), (Vec2{640, 1136}));
    t.Step(1);
    EXPECT_FALSE(ConnectingOpen());
    rules->Close();
    t.Stepper().StepSeconds(0.3);

    // Nowhere to fetch it from: the picture stays empty and the connecting view goes.
    RulePopView* failed = Open("http://127.0.0.1:1/rules/missing.png");
    ASSERT_NE(failed, nullptr);
    t.Stepper().StepSeconds(0.3);
    // The failure comes back in real time, so this waits for up to 600 frames instead of a fixed
    // step.
    ASSERT_TRUE(PumpUntil([&] { return !ConnectingOpen(); }, 600));
    EXPECT_EQ(failed->Image->sprite(), nullptr);
}

}  // namespace
