// Stories against the loopback game server with the design fixture plus a few stories of their own:
// the order and speakers of a dialogue, typing and tapping, the rating story, the presentation of
// completed quests, and the portraits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/app/guide/GuideMask.h"
#include "client/app/standins/RewardListView.h"
#include "client/app/story/NPCLoader.h"
#include "client/app/story/StoryManager.h"
#include "client/app/story/StoryPopView.h"
#include "client/ui/bridge/ClientServices.h"
#include "client/ui/testing/LoopbackUiFixture.h"
#include "client/ui/views/MessageBox.h"
#include "dataengine/HttpUserBase.h"
#include "model/data/DesignTableTesting.h"
#include "model/data/GameConst.h"
#include "model/game/GameDataTesting.h"
#include "platform/media/DeviceInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace {

using namespace Platform;
using UiTesting::DataEngine::HttpAccountData;
namespace Model = UiTesting::Model;
using Line = StoryPopView::Line;

// Code points of a UTF-8 text.
size_t Chars(const std::string& s) {
    // Counts the bytes that do not have the form 10xxxxxx, since UTF-8 continuation bytes have it
    // and a character's first byte does not. "a谢" is four bytes, 61 E8 B0 A2, and gives 2.
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string PathOf(const Node& node) {
    // Built from the node upwards, putting each parent's name in front, so the result runs from
    // the topmost ancestor down to the node, separated by slashes. This is the form t.Tap is
    // given.
    std::string path = node.Name();
    for (const Node* p = node.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// Each test starts logged in as a guest, with the account data loaded and the extra stories in the
// design data. Time moves only when a test steps it, so animations and typing are checked at
// chosen moments, while server replies are awaited with PumpUntil.
class StoryTest : public UiTesting::LoopbackUiTest {
protected:
    static constexpr const char* Seen_ = "Task/finish_task_story";

    void SetUp() override {
        LoopbackUiTest::SetUp();
        auto collection = Model::Testing::FixtureCollection();
        // Story 95 is listed with index 2 before index 1, so a test that reads its lines back as
        // 1, 2 proves the sorting. Stories 91 and 92 are the completion stories of the quest test,
        // and 60370 is RATE_STORY.
        const auto lines = Model::Testing::Rows<Model::GDTaskStory>(
            R"([{"tid":9101,"storyId":91,"storyType":5,"storyIndex":1,"cardId":1,"storyLines":"谢谢你的帮助！"},
                {"tid":9201,"storyId":92,"storyType":5,"storyIndex":1,"cardId":2,"storyLines":"任务完成了。"},
                {"tid":9502,"storyId":95,"storyType":2,"storyIndex":2,"cardId":2,"storyLines":"第二句"},
                {"tid":9501,"storyId":95,"storyType":2,"storyIndex":1,"cardId":1,"storyLines":"第一句"},
                {"tid":9601,"storyId":60370,"storyType":4,"storyIndex":1,"cardId":900,"storyLines":"喜欢这个游戏吗？"}])");
        // The rows are appended to the fixture's own, and this has to come before RegenGameData,
        // which hands the collection to the game.
        collection->Daily()->TaskStorys()->insert(collection->Daily()->TaskStorys()->end(), lines->begin(),
                                                  lines->end());
        data.GameInfo()->RegenGameData(*collection);
        // A fatal failure here or below ends SetUp, and gtest then leaves out the test body but
        // still runs TearDown.
        ASSERT_TRUE(GuestLogIn());
        Model::Ptr<HttpAccountData::AccReply> acc;
        // The reply comes asynchronously: acc stays null until the pumping below delivers it.
        HttpAccountData().GetAccData([&](const auto& r) { acc = r; }, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return acc != nullptr; }));
        ASSERT_TRUE(acc->isSuccess());
        // A static flag outlives a test, so it is cleared on the way in as well as in TearDown.
        StoryPopView::PreventStory = false;
        // Gives the quest test a reward pop-up it can find by type and close.
        StandInPopView::RegisterTemplate<RewardListView>(Resources::Instance(), "RewardListView", "获得奖励");
        // Addresses opened by the client land in t.Urls().opened, where the rating test reads
        // them.
        ClientServices::Instance().Urls = &t.Urls();
    }
    void TearDown() override {
        StoryPopView::PreventStory = false;
        // The platform, the services and the design data are shared by the whole process. They are
        // put back before the base class tears down, so that an iPhone case, for instance, does
        // not leak into the next test.
        DeviceInfo::Instance().platform = RuntimePlatform::Other;
        ClientServices::Instance().Reset();
        data.GameInfo()->RegenGameData(Model::GameCollection());
        LoopbackUiTest::TearDown();
    }

    // The index decides the line's place in the dialogue, and a cardId of 0 makes it narration
    // without a speaker. The fields not set here keep their defaults.
    static Line MakeLine(int32_t storyId, int32_t index, int32_t cardId, const std::string& text) {
        auto line = std::make_shared<Model::TaskStory>();
        line->storyId(storyId);
        line->storyIndex(index);
        line->cardId(cardId);
        line->storyLines(text);
        return line;
    }
    // The open views of a kind, oldest first.
    template <class T>
    std::vector<T*> Open() {
        // A view that has begun to close is left out even if the root still lists it, so an empty
        // result means "gone or going", not "destroyed".
        std::vector<T*> out;
        for (PopView* v : Root()->OpenViews())
            if (auto* x = dynamic_cast<T*>(v); x && !x->IsClosing()) out.push_back(x);
        return out;
    }
    // Past the background's fade-in and the first speaker's entrance.
    void PastEntrance() { t.Stepper().StepSeconds(0.7); }
    std::string Shown(StoryPopView& view) {
        // There is no current line until the first one starts, and that case reads as empty text
        // instead of failing.
        StoryLineItem* line = view.currentLine();
        return line && line->LineText ? line->LineText->text() : std::string();
    }
    // Goes through the tap simulation with the button's path instead of invoking onClick directly.
    bool TapAnywhere(StoryPopView& view) { return t.Tap(PathOf(view.FullScreenButton->GetNode())); }
};

TEST_F(StoryTest, LinesPlayByIndexAndThreeSpeakersTakeTurnsOnTwoPortraits) {
    // The view is returned before it has shown, so Setup can still replace the design lines with
    // the test's own before the first step.
    StoryPopView* view = StoryManager::Instance().ShowStory(91);
    ASSERT_NE(view, nullptr);
    // Out of order, and two lines of one index kept in their given order.
    view->Setup({MakeLine(91, 3, 3, "我是C"), MakeLine(91, 1, 1, "我是A"), MakeLine(91, 2, 2, "我是B"),
                 MakeLine(91, 2, 0, "旁白")});
    // The given indexes are 3, 1, 2, 2. Sorting puts A first and C last, and the two lines with
    // index 2 must stay B, then narration, which an unstable sort would not guarantee.
    std::vector<std::string> order;
    for (const Line& l : view->Lines()) order.push_back(l->storyLines());
    EXPECT_EQ(order, (std::vector<std::string>{"我是A", "我是B", "旁白", "我是C"}));
    t.Step(2);
    PastEntrance();
    NPCLoader& left = *view->NPC1.Get();
    NPCLoader& right = *view->NPC2.Get();

    // Waits until the line is fully typed, because a tap during typing would complete the line
    // instead of moving on. The last half second gives the next speaker time to come in. A failing
    // ASSERT leaves only this lambda, not the test.
    const auto finishLine = [&] {
        t.Stepper().StepSeconds(1.5);
        ASSERT_FALSE(view->currentLine()->IsPlaying());
        EXPECT_TRUE(TapAnywhere(*view));
        t.Stepper().StepSeconds(0.5);
    };
    // A enters on the left.
    EXPECT_EQ(left.ID(), 1);
    EXPECT_EQ(view->activeNPC(), &left);
    finishLine();
    // B enters on the right.
    EXPECT_EQ(Shown(*view).empty(), false);
    // A was active on the left, so the new speaker takes the other slot and A's portrait stays
    // where it is.
    EXPECT_EQ(right.ID(), 2);
    EXPECT_EQ(left.ID(), 1);
    EXPECT_EQ(view->activeNPC(), &right);
    finishLine();
    // Narration: nobody changes, both dimmed.
    EXPECT_EQ(view->activeNPC(), &right);
    // The narration line is finished like the others. The active portrait is still the right one,
    // which is why C then goes to the left.
    finishLine();
    // C replaces A on the left; B stays on the right, dimmed.
    EXPECT_EQ(left.ID(), 3);
    EXPECT_EQ(right.ID(), 2);
    EXPECT_EQ(view->activeNPC(), &left);
    // Time for the tint to reach its end value. The dimmed red channel is 80 of 255, about 0.314,
    // and the lit one is 1.
    t.Stepper().StepSeconds(0.4);
    for (Image* image : right.GetNode().GetComponentsInChildren<Image>(true)) EXPECT_NEAR(image->color.r, 80 / 255.0, 1e-3);
    for (Image* image : left.GetNode().GetComponentsInChildren<Image>(true)) EXPECT_NEAR(image->color.r, 1, 1e-3);
    // The newest bubble comes first in the column; four were made.
    EXPECT_EQ(view->LineContainer->GetNode().ChildCount(), 4u);
    EXPECT_EQ(view->LineContainer->GetNode().Child(0).GetComponent<StoryLineItem>(), view->currentLine());
    t.Screenshot("story_three_speakers.png");
    // After the last line the dialogue closes.
    t.Stepper().StepSeconds(1.5);
    // The fourth line is the last, so this tap finds no next line and starts the closing
    // animation.
    EXPECT_TRUE(TapAnywhere(*view));
    t.Stepper().StepSeconds(0.6);
    EXPECT_TRUE(Open<StoryPopView>().empty());
}

TEST_F(StoryTest, ATapWhileTypingShowsTheWholeLineAndTheNextTapGoesOn) {
    StoryPopView* view = StoryManager::Instance().ShowStory(95);
    ASSERT_NE(view, nullptr);
    // Without the colour tag the line has 32 characters. At twelve a second that takes about 2.7
    // seconds, so it is still being typed when the checks below run.
    const std::string full = "勇者啊，<color=#FFD926>北方的港口</color>已经被魔物占领了，请你乘船前往，把它们赶走吧！";
    view->Setup({MakeLine(95, 1, 1, full), MakeLine(95, 2, 2, "我这就出发。")});
    t.Step(2);
    PastEntrance();
    t.Stepper().StepSeconds(1.0);
    StoryLineItem* first = view->currentLine();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->IsPlaying());
    // The next button is hidden during typing and appears once the line is complete.
    EXPECT_FALSE(view->NextButton->GetNode().ActiveSelf());
    const std::string half = Shown(*view);
    // The lower bound is in code points and counts markup characters too; the upper bound compares
    // bytes, which is enough to show that text is still to come.
    EXPECT_GT(Chars(half), 5u);
    EXPECT_LT(half.size(), full.size());
    EXPECT_EQ(first->SpeekerText->text(), "Ember");
    t.Screenshot("story_line_half_typed.png");

    // The first tap completes the text and leaves the index at 0. The second one moves to index 1
    // and makes a new bubble, so the current line is no longer the first item.
    EXPECT_TRUE(TapAnywhere(*view));
    EXPECT_EQ(Shown(*view), full);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_TRUE(view->NextButton->GetNode().ActiveSelf());
    EXPECT_EQ(view->lineIndex(), 0);
    EXPECT_TRUE(TapAnywhere(*view));
    EXPECT_EQ(view->lineIndex(), 1);
    EXPECT_NE(view->currentLine(), first);
}

TEST_F(StoryTest, SkipAsksFirstAndOnlyOKEndsTheDialogue) {
    StoryPopView* view = StoryManager::Instance().ShowStory(95);
    ASSERT_NE(view, nullptr);
    int beforeClose = 0;
    // Counts how often the event is raised: it must stay at 0 after Cancel and be exactly 1 after
    // OK.
    view->BeforeClose().Subscribe([&beforeClose](StoryPopView&) { ++beforeClose; });
    t.Step(2);
    PastEntrance();
    // Cancel comes first because both rounds use the same view, and OK ends it.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        EXPECT_TRUE(t.Tap(PathOf(view->SkipButton->GetNode())));
        t.Stepper().StepSeconds(0.5);
        const std::vector<MessageBox*> boxes = Open<MessageBox>();
        // In the second round this also shows that the cancelled box has gone.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]->MessageText->text(), "确定跳过这段剧情吗？");
        (ok ? boxes[0]->ConfirmButton : boxes[0]->CancelButton)->onClick.Invoke();
        t.Stepper().StepSeconds(0.6);
        EXPECT_EQ(beforeClose, ok ? 1 : 0);
        EXPECT_EQ(Open<StoryPopView>().size(), ok ? 0u : 1u);
    }
}

TEST_F(StoryTest, TypingRunsAtSpeedAndANonPositiveSpeedAtTwelve) {
    struct Case {
        float speed;
        size_t afterOneSecond;
    };
    // Sixty characters outlast the measured second even at the highest speed: 24 a second needs
    // 2.5 seconds, so the count is not cut off by the end of the line.
    const std::string full(60, 'a');
    for (const Case c : {Case{12, 12}, Case{0, 12}, Case{-3, 12}, Case{24, 24}}) {
        SCOPED_TRACE(c.speed);
        StoryPopView* view = StoryManager::Instance().ShowStory(95);
        ASSERT_NE(view, nullptr);
        // Set on the template before any bubble of this view exists.
        view->LineTemplate->Speed = c.speed;
        view->Setup({MakeLine(95, 1, 1, full)});
        t.Step(2);
        t.Stepper().StepSeconds(0.3);
        // The fade's end starts the typing; one second of it.
        while (!view->currentLine()) t.Step(1);
        // Measured from the moment a current line exists, so the length of the fade does not enter
        // the count.
        t.Stepper().StepSeconds(1.0);
        const size_t shown = Chars(Shown(*view));
        // One character of tolerance either way, so a speed of 12 accepts 11 to 13. Adding to the
        // left side avoids subtracting from an unsigned value.
        EXPECT_GE(shown + 1, c.afterOneSecond);
        EXPECT_LE(shown, c.afterOneSecond + 1);
        view->Close();
        t.Step(3);
    }
}

TEST_F(StoryTest, TheRatingStoryPlaysOnlyOnAnIPhoneAndYesOpensOnlyAWebOrStoreAddress) {
    struct Case {
        RuntimePlatform platform;
        const char* url;
        bool plays;
        bool opened;
    };
    // Two platforms where the story must not play, then four addresses on an iPhone. The question
    // appears for all four, but the javascript and file addresses must not be opened even after a
    // yes.
    for (const Case c : {Case{RuntimePlatform::Android, "https://store.example/app", false, false},
                         Case{RuntimePlatform::Other, "https://store.example/app", false, false},
                         Case{RuntimePlatform::IPhone, "https://store.example/app", true, true},
                         Case{RuntimePlatform::IPhone, "itms-apps://itunes.example/app/1", true, true},
                         Case{RuntimePlatform::IPhone, "javascript:alert(1)", true, false},
                         Case{RuntimePlatform::IPhone, "file:///etc/passwd", true, false}}) {
        SCOPED_TRACE(c.url);
        DeviceInfo::Instance().platform = c.platform;
        data.GameConfig()->AppStoreUrl(c.url);
        // The list keeps growing across rounds, and the check below compares it as a whole.
        t.Urls().opened.clear();
        StoryPopView* view = StoryManager::Instance().ShowStory(StoryPopView::RATE_STORY);
        // A view is returned on the other platforms too; it is just no longer open a few steps
        // later.
        ASSERT_NE(view, nullptr);
        t.Step(3);
        if (!c.plays) {
            EXPECT_TRUE(Open<StoryPopView>().empty());
            EXPECT_TRUE(Open<MessageBox>().empty());
            continue;
        }
        PastEntrance();
        ASSERT_NE(view->currentLine(), nullptr);
        // Completes the text because the line is still being typed here. The second call then runs
        // past the single line, and the question follows the closing.
        view->Next();  // the whole line
        view->Next();  // past the last line: the closing animation
        t.Stepper().StepSeconds(0.5);
        const std::vector<MessageBox*> boxes = Open<MessageBox>();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]->MessageText->text(), "亲爱的Glimmark，您愿意花费几分钟时间为我们评分吗？");
        EXPECT_TRUE(Open<StoryPopView>().empty());
        boxes[0]->ConfirmButton->onClick.Invoke();
        t.Step(3);
        EXPECT_EQ(t.Urls().opened, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        // Lets the message box finish closing, since the next round counts boxes again.
        t.Stepper().StepSeconds(0.5);
    }
}

TEST_F(StoryTest, CompletedQuestsWaitForTheBattleThenShowStoryAndRewardsInTurn) {
    // A story or reward item of 0 means the quest has none; with a reward item, the count is 3.
    const auto quest = [](int32_t tid, int32_t story, int32_t rewardItem) {
        auto q = std::make_shared<Model::TaskInfo>();
        q->tid(tid);
        q->completeStory(story);
        if (rewardItem) {
            auto item = std::make_shared<Model::TaskItem>();
            item->itemId(rewardItem);
            item->itemCount(3);
            q->RewardItems->push_back(item);
        }
        return q;
    };
    auto quests = std::make_shared<StoryManager::QuestList>();
    quests->push_back(quest(90001, 91, 18002));
    quests->push_back(quest(90003, 0, 0));  // neither story nor rewards: skipped
    quests->push_back(quest(90002, 92, 18003));
    StoryManager& stories = StoryManager::Instance();
    stories.PreventStory(true);
    // Taken as a baseline, so only requests made from here on count towards the two expected at
    // the end.
    const size_t marked = Seen(Seen_);
    // Raised directly, as if the server had just reported the quests complete.
    UiTesting::DataEngine::HttpUserBase::TaskCompleted().Raise(&data, quests);
    EXPECT_TRUE(stories.WaitForStoryDone());
    // The quest with nothing to show is queued as well; it is passed over when its turn comes.
    EXPECT_EQ(stories.completedQuests().size(), 3u);
    t.Step(20);
    EXPECT_TRUE(Open<StoryPopView>().empty());
    stories.PreventStory(false);

    std::vector<std::string> shown;
    // Each round closes at most one pop-up and four are expected. The limit of eight makes a stuck
    // queue fail the comparison below instead of looping forever.
    for (int round = 0; round < 8 && stories.WaitForStoryDone(); ++round) {
        t.Step(3);
        if (auto s = Open<StoryPopView>(); !s.empty()) {
            shown.push_back("story " + s[0]->Lines().front()->storyLines());
            // A story started meanwhile joins the queue, presented by the same run.
            s[0]->Close();
        } else if (auto r = Open<RewardListView>(); !r.empty()) {
            shown.push_back("rewards");
            r[0]->Close();
        }
        // The next pop-up comes only after the closed one has had time to go.
        t.Stepper().StepSeconds(0.5);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"story 谢谢你的帮助！", "rewards", "story 任务完成了。", "rewards"}));
    EXPECT_FALSE(stories.WaitForStoryDone());
    EXPECT_TRUE(stories.completedQuests().empty());
    // Stories 91 and 92 are each reported as seen. The requests travel asynchronously, hence the
    // pumping.
    ASSERT_TRUE(PumpUntil([&] { return Seen(Seen_) >= marked + 2; }));
}

TEST_F(StoryTest, AnAutomaticStoryIsMarkedSeenAndDoesNotComeAgain) {
    StoryManager& stories = StoryManager::Instance();
    StoryPopView* view = stories.CheckAndShowStory(Model::TaskStoryType::tstGameStart, 0, 0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(stories.currentStoryView(), view);
    std::vector<int32_t> indexes;
    for (const Line& l : view->Lines()) indexes.push_back(l->storyIndex());
    EXPECT_EQ(indexes, (std::vector<int32_t>{1, 2}));
    // The finished mark has to be in the account data before the story is asked for again, as it
    // is what makes the second call return null.
    ASSERT_TRUE(PumpUntil([&] { return data.CheckStoryFinished(95); }));
    view->Close();
    t.Step(3);
    EXPECT_EQ(stories.CheckAndShowStory(Model::TaskStoryType::tstGameStart, 0, 0), nullptr);
    // By id it shows again, unmarked and not kept.
    StoryPopView* again = stories.ShowStory(95);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Lines().size(), 2u);
    EXPECT_NE(stories.currentStoryView(), again);
}

TEST_F(StoryTest, AStoryWaitsWhilePreventedAndHidesTheGuideMaskWhileShown) {
    Node& control = t.GetEngine().CreateNode("Boat", t.Find("UIRoot"));
    RectTransform::Of(control).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0});
    control.AddComponent<Image>();
    control.AddComponent<Button>();
    control.SetAsFirstSibling();
    GuideMask* mask = GuideMask::Hightlight(control);
    ASSERT_NE(mask, nullptr);
    t.Step(3);
    // Set before ShowStory because it is the opening that waits. The view exists but is not
    // loaded, and the mask stays visible, until the flag is cleared.
    StoryPopView::PreventStory = true;
    StoryPopView* view = StoryManager::Instance().ShowStory(95);
    ASSERT_NE(view, nullptr);
    t.Step(20);
    EXPECT_FALSE(view->IsLoaded());
    EXPECT_TRUE(mask->GetNode().ActiveSelf());
    StoryPopView::PreventStory = false;
    t.Step(3);
    EXPECT_TRUE(view->IsLoaded());
    EXPECT_FALSE(mask->GetNode().ActiveSelf());
    view->Close();
    t.Step(3);
    // The mask was only deactivated during the story, so the same object is still current and
    // becomes active again.
    EXPECT_EQ(GuideMask::Current(), mask);
    EXPECT_TRUE(mask->GetNode().ActiveSelf());
    mask->Close();
    t.Step(2);
}

TEST_F(StoryTest, APortraitShowsItsCardMirroredAgainstItsSlotAndNothingWithoutOne) {
    // A non-empty key wins over the id: "3" with id 0 shows a portrait, while "x" with the valid
    // id 1 shows none. scaleX is 1 when card and slot face the same way and -1 when they differ;
    // 900 has no facing and stays unmirrored. Where nothing shows, scaleX is not compared.
    struct Case {
        const char* key;
        int32_t id;
        NPCOrientation slot;
        bool shows;
        float scaleX;
    };
    // Resources: 1 and 3 face left to right (1), 2 right to left (2), 900 neither.
    for (const Case c : {Case{"", 1, NPCOrientation::LeftToRight, true, 1}, Case{"", 2, NPCOrientation::LeftToRight, true, -1},
                         Case{"", 1, NPCOrientation::RightToLeft, true, -1}, Case{"", 2, NPCOrientation::RightToLeft, true, 1},
                         Case{"", 900, NPCOrientation::RightToLeft, true, 1}, Case{"3", 0, NPCOrientation::LeftToRight, true, 1},
                         Case{"x", 1, NPCOrientation::LeftToRight, false, 0}, Case{"", 77, NPCOrientation::LeftToRight, false, 0},
                         Case{"", 0, NPCOrientation::LeftToRight, false, 0}}) {
        SCOPED_TRACE(std::string(c.key) + "/" + std::to_string(c.id));
        Node& node = t.GetEngine().CreateNode("Portrait", t.Find("UIRoot"));
        RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {284, 300}, {0, 0});
        NPCLoader& loader = node.AddComponent<NPCLoader>();
        loader.Key = c.key;
        loader.Orientation = c.slot;
        loader.ID(c.id);
        t.Step(2);
        size_t live = 0;
        const Node* shown = nullptr;
        // Destroyed children can stay in the list for a while, so just those not being destroyed
        // are counted.
        for (size_t i = 0; i < node.ChildCount(); ++i)
            if (!node.Child(i).IsBeingDestroyed()) {
                ++live;
                shown = &node.Child(i);
            }
        EXPECT_EQ(live, c.shows ? 1u : 0u);
        if (shown) {
            EXPECT_EQ(shown->LocalScale().x, c.scaleX);
            const Image* image = shown->GetComponentInChildren<Image>(true);
            ASSERT_NE(image, nullptr);
            EXPECT_NE(image->sprite(), nullptr);
        }
        // Removed before the next round creates another node with the same name.
        t.GetEngine().Destroy(node);
        t.Step(1);
    }
}

}  // namespace
