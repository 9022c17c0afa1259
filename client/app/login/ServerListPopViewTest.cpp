// The server choice from a constructed list: state marks at 100 and 101 users, roles, the
// recommended row, taps on it and on the list's rows (a reused row handles a tap once); and the
// notice view.
#include "client/app/login/ServerListPopView.h"

#include <gtest/gtest.h>

#include "client/app/login/NoticePopView.h"
#include "client/ui/testing/UiRootFixture.h"
#include "platform/media/Resources.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScrollRect.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;

namespace {

using ServerPtr = Model::Ptr<Model::ServerInfo>;

// `id` is what the recommendation and the roles match on; `index` appears only in the label.
ServerPtr Server(int32_t id, int32_t index, const std::string& name, int32_t users) {
    auto s = std::make_shared<Model::ServerInfo>();
    s->tid(id);
    s->serverIndex(index);
    s->serverName(name);
    s->userCount(users);
    return s;
}

// `serverId` must equal a server's `id`, not its index, for the role to appear on that row.
Model::Ptr<Model::UserData> Role(int32_t serverId, const std::string& nick, int32_t level) {
    auto r = std::make_shared<Model::UserData>();
    r->serverId(serverId);
    r->nickName(nick);
    r->userLevel(level);
    return r;
}

class ServerListTest : public UiTesting::UiRootTest {
protected:
    // The base sets up the UI root first. The templates must be registered before a test calls
    // ShowView, which finds them by name.
    void SetUp() override {
        UiRootTest::SetUp();
        ServerListPopView::RegisterTemplate(Resources::Instance());
        NoticePopView::RegisterTemplate(Resources::Instance());
    }

    // The tests fill these before Open. Load receives the shared pointers, so the view and the
    // test look at the same ServerInfo objects and can be compared by pointer.
    ServerListPopView::ServerList servers = std::make_shared<Model::List<ServerPtr>>();
    ServerListPopView::RoleList roles = std::make_shared<Model::List<Model::Ptr<Model::UserData>>>();

    // Shows the view, loads it and steps half a second, so that rows exist before a test looks for
    // them. The result is null if the view isn't of the expected type, which the callers assert.
    ServerListPopView* Open(int32_t recommended) {
        auto* view = dynamic_cast<ServerListPopView*>(Root()->ShowView(ServerListPopView::Name));
        if (view) view->Load(servers, recommended, roles);
        t.Stepper().StepSeconds(0.5);
        return view;
    }
    // Null when the list has no item for that index, which a test can also use to show that a row
    // is absent.
    ServerItem* Row(ServerListPopView& view, int32_t index) {
        RectTransform* row = view.ListView->GetItem(index);
        return row ? row->GetNode().GetComponent<ServerItem>() : nullptr;
    }
    // A tap at the row's centre through the real raycast.
    bool TapRow(const ServerItem& row) {
        // One step before measuring lets pending layout settle; the one after the two pointer
        // events lets them be handled.
        t.Step(1);
        const Vec2 p = ScreenTest::ScreenCenter(row.GetNode());
        // Only reports whether the row is what lies under the point. The tap is queued either way,
        // so callers assert the result.
        const bool hit = t.HitTest(row.GetNode(), p);
        Input::QueuePointer(InputEvent::Kind::PointerDown, p);
        Input::QueuePointer(InputEvent::Kind::PointerUp, p);
        t.Step(1);
        return hit;
    }
};

// The user counts sit on both sides of BusyAbove, and only server 2 has a role, so the rows around
// it must hide theirs.
TEST_F(ServerListTest, RowsShowTheStateTheNameAndTheRole) {
    servers->push_back(Server(1, 1, "晨曦", 100));
    servers->push_back(Server(2, 2, "烈焰", 101));
    servers->push_back(Server(3, 3, "空城", 0));
    roles->push_back(Role(2, "勇者", 12));
    ServerListPopView* view = Open(2);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Count(), 3);
    struct Case {
        int32_t index;
        bool busy;
        const char* name;
        const char* role;
    };
    // A null role means that the role's node must be inactive; its text is then not compared.
    for (const Case& c : {Case{0, false, "1区 晨曦", nullptr}, Case{1, true, "2区 烈焰", "勇者(12)"},
                          Case{2, false, "3区 空城", nullptr}}) {
        SCOPED_TRACE(c.index);
        ServerItem* row = Row(*view, c.index);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->ServerState->sprite(), c.busy ? row->BusyIcon : row->FreeIcon);
        EXPECT_EQ(row->ServerNameText->text(), c.name);
        EXPECT_EQ(row->UserNameText->GetNode().ActiveSelf(), c.role != nullptr);
        if (c.role) {
            EXPECT_EQ(row->UserNameText->text(), c.role);
        }
    }
    // The recommended server twice: above the list, and in it.
    ServerItem* top = view->RecommendRow();
    ASSERT_NE(top, nullptr);
    // Compares pointers: the recommended row holds the very object in the list.
    EXPECT_EQ(top->Server(), (*servers)[1]);
    EXPECT_EQ(top->ServerNameText->text(), "2区 烈焰");
    EXPECT_EQ(top->UserNameText->text(), "勇者(12)");
    EXPECT_EQ(top->ServerState->sprite(), top->BusyIcon);
    EXPECT_EQ(RectTransform::Of(top->GetNode()).localScale(), (Vec3{1, 1, 1}));
    t.Screenshot("login_server_list.png");
}

// No server has the id 99, so Load finds no recommendation and copies no row into the container,
// while the list fills as usual.
TEST_F(ServerListTest, WithoutTheRecommendedIdOnlyTheListShows) {
    servers->push_back(Server(1, 1, "晨曦", 5));
    servers->push_back(Server(2, 2, "烈焰", 5));
    ServerListPopView* view = Open(99);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->RecommendServer(), nullptr);
    EXPECT_EQ(view->RecommendRow(), nullptr);
    EXPECT_EQ(view->RecommendContainer->GetNode().ChildCount(), 0u);
    EXPECT_NE(Row(*view, 1), nullptr);

    // No list at all: an empty list, nothing to tap.
    view->Load(nullptr, 1, nullptr);
    // The view is already the list's data source, so this second Load takes the ReloadData branch,
    // and the rows from before must disappear.
    t.Step(1);
    EXPECT_EQ(view->Count(), 0);
    EXPECT_EQ(view->RecommendRow(), nullptr);
    EXPECT_EQ(Row(*view, 0), nullptr);
}

// Server 2 can be reached in two ways, by the recommended row or by index 1 in the list, and both
// must select the same object.
TEST_F(ServerListTest, TheRecommendedRowOrTheSameServerInTheListSelectsIt) {
    servers->push_back(Server(1, 1, "晨曦", 5));
    servers->push_back(Server(2, 2, "烈焰", 5));
    for (bool recommendedRow : {true, false}) {
        SCOPED_TRACE(recommendedRow);
        // A Ref, since the view closes within the pass and may be destroyed while the steps run.
        // Each pass opens its own view.
        Ref<ServerListPopView> view = Open(2);
        ASSERT_TRUE(view);
        ServerItem* row = recommendedRow ? view->RecommendRow() : Row(*view.Get(), 1);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(TapRow(*row));
        EXPECT_EQ(view->SelectedServer(), (*servers)[1]);
        EXPECT_TRUE(view->IsClosing());
        // Gives the closing time to finish before the next pass opens the view again.
        t.Stepper().StepSeconds(0.5);
    }
}

TEST_F(ServerListTest, AReusedRowHandlesATapOnce) {
    // Forty rows of 76 with 10 between them need 3430 units against a list 600 high, so scrolling
    // has to reuse rows.
    for (int32_t i = 1; i <= 40; ++i) servers->push_back(Server(i, i, "服" + std::to_string(i), i * 5));
    ServerListPopView* view = Open(1);
    ASSERT_NE(view, nullptr);
    // Every close is refused and counted, so each run of the tap handler shows.
    int closings = 0;
    view->Closing().Subscribe([&](TEventArgs<bool>& e) {
        ++closings;
        e.Data = true;
    });
    ServerItem* first = Row(*view, 0);
    ASSERT_NE(first, nullptr);
    // 0 is the bottom and 1 the top. Going down, up and down again sets rows up repeatedly; a
    // handler left from an earlier use would push the count below past 1.
    view->ListView->ScrollRect()->verticalNormalizedPosition(0);
    t.Step(2);
    view->ListView->ScrollRect()->verticalNormalizedPosition(1);
    t.Step(2);
    view->ListView->ScrollRect()->verticalNormalizedPosition(0);
    t.Step(2);
    ServerItem* last = Row(*view, 39);
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(TapRow(*last));
    EXPECT_EQ(closings, 1);
    // The reused row selects the server it shows now, not one it held earlier.
    EXPECT_EQ(view->SelectedServer(), (*servers)[39]);
    // Loading again rebuilds the recommended row with one handler too.
    view->Load(servers, 2, roles);
    t.Step(2);
    ASSERT_NE(view->RecommendRow(), nullptr);
    // Calls the click directly, without a raycast. The count goes from 1 to 2, so the rebuilt row
    // ran its handler once.
    view->RecommendRow()->OnClick();
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(view->SelectedServer(), (*servers)[1]);
}

TEST_F(ServerListTest, TheNoticeShowsItsTextAndATapBesideClosesIt) {
    // The Ref turns false once the view is destroyed, which the last check relies on.
    Ref<NoticePopView> notice = dynamic_cast<NoticePopView*>(Root()->ShowView(NoticePopView::Name));
    ASSERT_TRUE(notice);
    notice->Setup("停服维护公告：今晚 23:00 至 24:00 维护，期间无法登录。");
    // Lets the show animation run before the picture is taken and the tap is sent.
    t.Stepper().StepSeconds(0.6);
    EXPECT_EQ(notice->NoticeText->text(), "停服维护公告：今晚 23:00 至 24:00 维护，期间无法登录。");
    t.Screenshot("login_notice.png");
    // A point near the screen's corner, beside the panel, where CloseByTouchBlank makes a tap
    // close the view.
    Input::QueuePointer(InputEvent::Kind::PointerDown, {10, 10});
    Input::QueuePointer(InputEvent::Kind::PointerUp, {10, 10});
    t.Step(1);
    // One step after the tap the view may be closing or already gone; both count as closed.
    EXPECT_TRUE(!notice || notice->IsClosing());
    t.Stepper().StepSeconds(0.6);
    EXPECT_FALSE(notice);
}

}  // namespace
