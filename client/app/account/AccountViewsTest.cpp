// The account views on a logged-in device: the rename's price and its checks in order (white
// space, the same name, the length in code points, a refused price), the name suggestions, the
// avatar choice, the share panel after a share, the review version's hidden panels, and the
// redeem code with its tester path.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "client/app/account/AboutPopView.h"
#include "client/app/account/AccountViews.h"
#include "client/app/account/ChangeHeadPopView.h"
#include "client/app/account/ChangeNamePopView.h"
#include "client/app/account/MyAccountView.h"
#include "client/app/testing/LoggedInDeviceTest.h"
#include "client/app/standins/RewardListView.h"
#include "client/app/standins/StandIns.h"
#include "model/account/BuyInfo.h"
#include "model/account/SystemUrl.h"
#include "model/game/DailyRecords.h"
#include "platform/media/Resources.h"

namespace {

namespace Model = Zentro::Glimmark::Model;

// The typed names of ConfirmChecksTheNameInOrder are 8 and 9 characters long and its expected
// message names the 8, so they change together with this.
constexpr int32_t MaxName = 8;

// Each test starts logged in, with the account templates registered and a known rename price. The
// helpers set the player's record, open a view and find the one showing; requests are checked by
// how many times the server has seen their path.
class AccountViewsTest : public AppTesting::LoggedInDeviceTest {
protected:
    void SetUp() override {
        LoggedInDeviceTest::SetUp();
        Start(ChannelCode::AGPF);
        StandIns::Register(t->GetEngine());
        AccountViews::RegisterTemplates(Platform::Resources::Instance());
        ASSERT_TRUE(LogIn());
        // The limit and the price rule are written after the login, over whatever it loaded.
        data->GameConfig()->MaxNickNameLength(MaxName);
        // Renames: the first free, each later one 100 crystals more.
        auto price = std::make_shared<Model::BuyConfig>();
        price->tid(static_cast<int32_t>(Model::ActionType::atResetNickName));
        // n counts the rename being bought: the first gives (1-1)*100 = 0, the second (2-1)*100 =
        // 100.
        price->crytralCal("(n-1)*100");
        price->priceType(static_cast<int32_t>(Model::PriceType::ptCrystal));
        data->GameInfo()->Daily()->BuyConfigs.Set(price->tid(), price);
    }
    // The live record the views read, so a test changes the player by writing to it. It needs a
    // login first, as nothing here is checked for null.
    Model::UserDetail& User() { return *data->AccInfo()->UserInfo(); }
    // The renames made so far, as the purchase rule counts them.
    void Renamed(int32_t times) {
        Model::AccData& account = *data->AccInfo();
        if (!account.BuyInfos()) account.BuyInfos(std::make_shared<Model::ObservableCollection<Model::Ptr<Model::BuyInfo>>>());
        auto& infos = *account.BuyInfos();
        // Earlier rename records are removed first, so the count is set and not added to. The loop
        // runs backwards because RemoveAt moves the later items down by one.
        for (int32_t i = infos.Count() - 1; i >= 0; --i)
            if (infos[i] && infos[i]->actionId() == static_cast<int32_t>(Model::ActionType::atResetNickName))
                infos.RemoveAt(i);
        auto info = std::make_shared<Model::BuyInfo>();
        info->actionId(static_cast<int32_t>(Model::ActionType::atResetNickName));
        info->sourceValue(times);
        infos.Add(info);
    }
    // Gives null when the name shows no view or one of another type, so callers assert on the
    // result. The 0.6 seconds let the view open and run its first frame.
    template <class View>
    View* Open(const std::string& name) {
        auto* view = dynamic_cast<View*>(ViewSystem::Current()->ShowView(name));
        t->Stepper().StepSeconds(0.6);
        return view;
    }
    // A view that has begun to close is skipped, so null means gone or on its way out, even while
    // it is still listed as open.
    template <class View>
    View* Shown() const {
        for (PopView* v : ViewSystem::Current()->OpenViews())
            if (auto* view = dynamic_cast<View*>(v); view && !view->IsClosing()) return view;
        return nullptr;
    }
    // Looks at the whole chain of parents, so a part inside a hidden panel is not active either. A
    // null part counts as not active.
    bool Active(const Platform::Component* part) const { return part && part->GetNode().ActiveInHierarchy(); }
};

TEST_F(AccountViewsTest, TheFirstRenameIsFreeAndNamesTheNextPrice) {
    ChangeNamePopView* view = Open<ChangeNamePopView>(ChangeNamePopView::Name);
    ASSERT_NE(view, nullptr);
    // No rename has been made, so n is 1 and the price 0. The tip already names the price for n =
    // 2, which is 100.
    EXPECT_TRUE(Active(view->FreeText.Get()));
    EXPECT_FALSE(Active(view->Price.Get()));
    EXPECT_NE(view->TipText->text().find("需要支付100水晶"), std::string::npos) << view->TipText->text();
    view->NameText->text("新名字");
    t->Screenshot("account_rename.png");
    // Counts are compared with this starting value, so that requests made before it do not matter.
    const size_t sent = Seen("Account/reset_nick_name");
    view->Confirm();
    ASSERT_TRUE(PumpUntil([&] { return Shown<ChangeNamePopView>() == nullptr; }));
    EXPECT_EQ(Seen("Account/reset_nick_name"), sent + 1);
    EXPECT_EQ(User().nickName(), "新名字");

    // The second is priced; short of crystals, Confirm shows the shortage and sends nothing.
    Renamed(1);
    // One rename made puts n at 2 and the price at 100, and 50 crystals do not cover it.
    User().crystal(50);
    view = Open<ChangeNamePopView>(ChangeNamePopView::Name);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Active(view->FreeText.Get()));
    ASSERT_TRUE(Active(view->Price.Get()));
    EXPECT_EQ(view->Price->Price(), 100);
    view->NameText->text("又一个");
    view->Confirm();
    Settle();
    EXPECT_NE(OpenBox(), nullptr);
    // Still the single request of the free rename: the shortage is found before anything is sent.
    EXPECT_EQ(Seen("Account/reset_nick_name"), sent + 1);
    CloseBoxes();
    view->Close();
    t->Stepper().StepSeconds(0.5);

    // A rename the rule refuses outright (past its count) never reads as free.
    Renamed(std::numeric_limits<int32_t>::max());
    // The next n would be 2147483648, one more than an int32_t holds. Neither the free text nor a
    // price may show then, and the crystals are raised so that the 50 from the step before are not
    // what stops the rename.
    User().crystal(100000);
    view = Open<ChangeNamePopView>(ChangeNamePopView::Name);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Active(view->FreeText.Get()));
    EXPECT_FALSE(Active(view->Price.Get()));
    view->NameText->text("再一个");
    view->Confirm();
    Settle();
    EXPECT_NE(OpenBox(), nullptr);
    EXPECT_EQ(Seen("Account/reset_nick_name"), sent + 1);
}

TEST_F(AccountViewsTest, ConfirmChecksTheNameInOrder) {
    // A case with neither a toast nor tooLong is one that must be accepted.
    struct Case {
        const char* name;
        std::string typed;
        const char* toast;
        bool tooLong;
    };
    // Taken before the loop, because the accepted cases rename the player. The same-name case
    // therefore has to come before them.
    const std::string current = User().nickName();
    // The bytes E3 80 80 are the ideographic space U+3000 in UTF-8, so white space beyond ASCII
    // must be trimmed too. Eight Chinese characters take 24 bytes and nine take 27; accepting the
    // eight shows that code points are counted and not bytes.
    const Case cases[] = {
        {"spaces only", " \t\xE3\x80\x80 ", "请输入昵称", false},
        {"the same name", current, "请输入一个新的昵称", false},
        {"one Latin letter too many", "abcdefghi", nullptr, true},
        {"one Chinese character too many", "一二三四五六七八九", nullptr, true},
        {"exactly the most in Chinese", "一二三四五六七八", nullptr, false},
        {"exactly the most in Latin", "abcdefgh", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeNamePopView* view = Open<ChangeNamePopView>(ChangeNamePopView::Name);
        ASSERT_NE(view, nullptr);
        view->NameText->text(c.typed);
        const size_t sent = Seen("Account/reset_nick_name");
        view->Confirm();
        Settle();
        const bool accepted = !c.toast && !c.tooLong;
        EXPECT_EQ(Seen("Account/reset_nick_name"), sent + (accepted ? 1 : 0));
        if (c.toast) {
            EXPECT_NE(t->FindText(c.toast), nullptr);
        }
        if (c.tooLong) {
            EXPECT_NE(BoxText().find("昵称不能超过8个字符"), std::string::npos) << BoxText();
        }
        if (accepted) {
            EXPECT_EQ(Shown<ChangeNamePopView>(), nullptr);
            EXPECT_EQ(User().nickName(), c.typed);
        } else {
            // A refused name leaves the view open under any message box, so both are closed here
            // and the next case starts from a fresh view.
            CloseBoxes();
            view->Close();
        }
        t->Stepper().StepSeconds(2.5);  // the toast goes
    }
}

TEST_F(AccountViewsTest, SuggestionsFillTheFieldAndAnEmptyListLeavesIt) {
    ChangeNamePopView* view = Open<ChangeNamePopView>(ChangeNamePopView::Name);
    ASSERT_NE(view, nullptr);
    view->NameText->text("mine");
    // The first request brings no names, and what the player typed must survive that.
    Fault("Account/gen_account_name=norecord@1");
    view->SetRandomName();
    Settle();
    EXPECT_EQ(view->NameText->text(), "mine");
    EXPECT_TRUE(view->randomNames().empty());
    // The next throw asks again, and the dice walks the list.
    view->SetRandomName();
    // The request is answered some frames later, so the test steps until the list arrives before
    // it reads the field.
    ASSERT_TRUE(PumpUntil([&] { return !view->randomNames().empty(); }));
    Settle();
    EXPECT_EQ(view->NameText->text(), view->randomNames()[0]);
    ASSERT_GE(view->randomNames().size(), 2u);
    view->SetRandomName();
    // Checked with no frame in between: the second name comes from the list already held, within
    // the call itself.
    EXPECT_EQ(view->NameText->text(), view->randomNames()[1]);
}

TEST_F(AccountViewsTest, TheCurrentAvatarClosesWithoutARequest) {
    ChangeHeadPopView* view = Open<ChangeHeadPopView>(ChangeHeadPopView::Name);
    ASSERT_NE(view, nullptr);
    // The view opens with the player's own avatar selected, so confirming at once changes nothing
    // and needs no request.
    EXPECT_EQ(view->selectedHead(), User().gameHeader());
    EXPECT_GT(view->Count(), 0);
    const size_t sent = Seen("Account/reset_user_header");
    view->Confirm();
    Settle();
    EXPECT_EQ(Shown<ChangeHeadPopView>(), nullptr);
    EXPECT_EQ(Seen("Account/reset_user_header"), sent);
}

TEST_F(AccountViewsTest, TheSharePanelTurnsIntoTheSharedTextAfterAShare) {
    User().isShared(0);
    MyAccountView* view = Open<MyAccountView>(MyAccountView::Name);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->NickNameText->text(), User().nickName());
    EXPECT_TRUE(Active(view->ShareWithRewardPanel.Get()));
    EXPECT_FALSE(Active(view->ShareText.Get()));
    // rfind with position 0 tests only the start of the text, so the size of the reward is left
    // open.
    EXPECT_EQ(view->ShareWithRewardText->text().rfind("分享+", 0), 0u);
    EXPECT_TRUE(Active(view->SupportPanel.Get()));
    EXPECT_TRUE(Active(view->RateButton.Get()));
    t->Screenshot("account_view.png");

    // A share that did not happen grants nothing.
    share.nextCode = "0";
    const size_t sent = Seen("Account/share_game");
    view->Share();
    // Gives a wrongly sent request time to reach the server before the count is compared.
    Settle();
    EXPECT_EQ(Seen("Account/share_game"), sent);
    // 200 is the code that counts as a share done; only then is the server told and the panel
    // swapped.
    share.nextCode = "200";
    view->Share();
    ASSERT_TRUE(PumpUntil([&] { return Active(view->ShareText.Get()); }));
    EXPECT_EQ(Seen("Account/share_game"), sent + 1);
    EXPECT_FALSE(Active(view->ShareWithRewardPanel.Get()));
    EXPECT_NE(t->FindText("分享成功"), nullptr);

    // The detail's changes follow: a new name shows.
    User().nickName("改过了");
    // The view is not called here: it has to notice the changed record by itself within two
    // frames.
    t->Step(2);
    EXPECT_EQ(view->NickNameText->text(), "改过了");

    // A share reported after the view has gone still tells the server, and touches no view.
    User().isShared(0);
    view->Share();
    // Closed straight after sharing, so the request and its answer have to manage without the
    // view.
    view->Close();
    ASSERT_TRUE(PumpUntil([&] { return Seen("Account/share_game") == sent + 2; }));
    Settle();
    EXPECT_EQ(Shown<MyAccountView>(), nullptr);

    // Off the standard stores there is no rate button.
    Start(ChannelCode::AOF);
    ASSERT_TRUE(LogIn());
    view = Open<MyAccountView>(MyAccountView::Name);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Active(view->RateButton.Get()));
}

TEST_F(AccountViewsTest, TheReviewVersionHidesSupportAndRedeem) {
    auto url = std::make_shared<Model::SystemUrl>();
    url->versionState(2);
    // Set before either view opens, because the about view reads the state once, in its OnCreate.
    data->systemUrl(url);
    MyAccountView* account = Open<MyAccountView>(MyAccountView::Name);
    ASSERT_NE(account, nullptr);
    EXPECT_FALSE(Active(account->SupportPanel.Get()));
    AboutPopView* about = Open<AboutPopView>(AboutPopView::Name);
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(Active(about->RedeemPanel.Get()));
}

TEST_F(AccountViewsTest, ARedeemCodeOpensTheRewardsAndATesterSendsACommand) {
    AboutPopView* view = Open<AboutPopView>(AboutPopView::Name);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Active(view->RedeemPanel.Get()));
    EXPECT_EQ(view->VersionText->text(), "1.0");

    // The field is still empty, so this ends at the toast with no request, and a single frame is
    // enough to show it.
    view->RedeemButtonClick();
    t->Step(1);
    EXPECT_NE(t->FindText("未输入兑换码"), nullptr);

    view->RedeemCodeInput->text("WELCOME");
    view->RedeemButtonClick();
    // The rewards open from a queued call after the server's reply, so the test steps until they
    // appear.
    ASSERT_TRUE(PumpUntil([&] { return Shown<RewardListView>() != nullptr; }));
    Shown<RewardListView>()->Close();
    t->Stepper().StepSeconds(0.5);

    User().userGroup(AboutPopView::TesterGroup);
    // Both counts are taken so that the test can show the command went out and that the same text
    // was not redeemed as a code as well.
    const size_t commands = Seen("Account/exec_gm_cmd"), redeems = Seen("Account/got_redeem_code");
    view->RedeemCodeInput->text("add crystal 100");
    view->RedeemButtonClick();
    Settle();
    EXPECT_EQ(Seen("Account/exec_gm_cmd"), commands + 1);
    EXPECT_EQ(Seen("Account/got_redeem_code"), redeems);
}

}  // namespace
