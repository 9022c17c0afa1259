// The guide's step against the loopback game server: read from the account setting after a login,
// moved on one step at a time and saved as decimal text.
#include "client/app/guide/GuideManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/ui/testing/LoopbackUiFixture.h"

namespace {

using UiTesting::DataEngine::HttpAccountData;

class GuideManagerTest : public UiTesting::LoopbackUiTest {
protected:
    static constexpr const char* SaveOp = "Account/save_account_config";

    void SetUp() override {
        LoopbackUiTest::SetUp();
        ASSERT_TRUE(GuestLogIn());
        UiTesting::Model::Ptr<HttpAccountData::AccReply> acc;
        HttpAccountData().GetAccData([&](const auto& r) { acc = r; }, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return acc != nullptr; }));
        ASSERT_TRUE(acc->isSuccess());
        GuideManager::DisposeInstance();
    }
    void TearDown() override {
        GuideManager::DisposeInstance();
        LoopbackUiTest::TearDown();
    }
    std::optional<std::string> Stored() { return data.GetUserConfig(GuideManager::GUIDE_KEY); }
    // The saves the server has seen, after the frames a request sent now needs to get there.
    size_t Saves() {
        for (int i = 0; i < 20; ++i) {
            t.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return Seen(SaveOp);
    }
};

TEST_F(GuideManagerTest, TheStepIsReadFromTheSettingAndAgainAfterDisposeInstance) {
    // A new account has no setting: the guide starts.
    EXPECT_FALSE(Stored().has_value());
    EXPECT_EQ(GuideManager::Guide().CurrentStep(), 1);
    EXPECT_TRUE(GuideManager::Guide().IsGuiding());

    struct Case {
        const char* stored;
        int32_t step;
    };
    // Only the guide writes the setting; text that is no whole step does not hold the player in it.
    for (const Case c : {Case{"5", 5}, Case{"", 1}, Case{"-1", -1}, Case{"abc", -1}, Case{"2.5", -1}, Case{"8", 8}}) {
        SCOPED_TRACE(c.stored);
        data.SetUserConfig(GuideManager::GUIDE_KEY, std::string(c.stored));
        // The instance keeps what it read until it is disposed.
        const int32_t before = GuideManager::Guide().CurrentStep();
        EXPECT_EQ(GuideManager::Guide().CurrentStep(), before);
        GuideManager::DisposeInstance();
        EXPECT_EQ(GuideManager::Guide().CurrentStep(), c.step);
        EXPECT_EQ(GuideManager::Guide().IsGuiding(), c.step >= 1 && c.step <= 8);
        GuideManager::DisposeInstance();
    }
}

TEST_F(GuideManagerTest, ConfirmationMovesARunningGuideOneStepAndSavesIt) {
    struct Case {
        int32_t from;
        int32_t to;
        bool saved;
    };
    for (const Case c : {Case{1, 2, true}, Case{7, 8, true}, Case{8, -1, true}, Case{-1, -1, false}, Case{0, 0, false},
                         Case{9, 9, false}}) {
        SCOPED_TRACE(c.from);
        GuideManager& guide = GuideManager::Guide();
        guide.CurrentStep(c.from);
        guide.DetailStep(1);
        int raised = 0;
        const auto id = guide.CurrentStepChanged().Subscribe([&raised](GuideManager&) { ++raised; });
        const std::optional<std::string> storedBefore = Stored();
        const size_t savesBefore = Saves();
        guide.ConfirmCurrentStep();
        guide.CurrentStepChanged().Unsubscribe(id);
        EXPECT_EQ(guide.CurrentStep(), c.to);
        EXPECT_EQ(raised, c.saved ? 1 : 0);
        EXPECT_EQ(guide.DetailStep(), c.saved ? 0 : 1);
        // The local settings hold the new step at once; the server gets one save.
        EXPECT_EQ(Stored(), c.saved ? std::optional<std::string>(std::to_string(c.to)) : storedBefore);
        EXPECT_EQ(Saves(), savesBefore + (c.saved ? 1 : 0));
    }
}

TEST_F(GuideManagerTest, ASavedStepComesBackWithTheAccount) {
    const size_t before = Seen(SaveOp);
    GuideManager::Guide().CurrentStep(4);
    GuideManager::Guide().ConfirmCurrentStep();
    ASSERT_TRUE(PumpUntil([&] { return Seen(SaveOp) >= before + 1; }));
    // The account read again from the server, as after the next login.
    UiTesting::Model::Ptr<HttpAccountData::AccReply> acc;
    HttpAccountData().GetAccData([&](const auto& r) { acc = r; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return acc != nullptr; }));
    GuideManager::DisposeInstance();
    EXPECT_EQ(GuideManager::Guide().CurrentStep(), 5);
}

}  // namespace
