/*
 * Builds the about view's template, fills in its texts and sends what the player enters in the
 * redeem field. RegisterTemplate stores the parts it creates in the view's refs, which RemapRefs
 * in the header carries over when the template is cloned, so a new part needs both. OnCreate
 * settles whether the redeem panel shows, and OnFirstFrame writes the texts and hooks up the
 * button that leads to RedeemButtonClick. The rewards of a redeemed code open in a view of their
 * own through UIDispatcher.
 */
#include "client/app/account/AboutPopView.h"

#include "client/app/account/AccountViews.h"
#include "client/app/login/LoginTemplates.h"
#include "client/app/standins/RewardListView.h"
#include "client/ui/core/UIDispatcher.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/language/Language.h"
#include "client/ui/views/ViewTemplates.h"
#include "dataengine/DataManage.h"
#include "dataengine/HttpAccountData.h"
#include "model/core/Format.h"
#include "platform/media/DeviceInfo.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;

void AboutPopView::OnCreate() {
    // Switching the panel off takes its field and button with it. The state is read once, on
    // creation, so a later change does not reach a view that is already open.
    if (RectTransform* redeem = RedeemPanel.Get()) redeem->GetNode().SetActive(!AccountViews::IsReviewVersion());
}

void AboutPopView::OnFirstFrame() {
    // May be null; the contacts are then written as empty texts.
    const Model::GameConst* constants = DataEngine::DataManage::Current().GameConfig();
    if (Text* t = VersionText.Get()) t->text(Model::Format("{0}", DeviceInfo::Instance().version));
    if (Text* t = OfficialWebsiteText.Get()) {
        const std::string url = constants ? constants->OfficialUrl() : "";
        // The text's parent is its row, so without an address the caption goes as well. The mail
        // and QQ rows stay, with an empty value.
        if (Node* parent = t->GetNode().Parent()) parent->SetActive(!url.empty());
        t->text(url);
    }
    if (Text* t = OfficialMailText.Get()) t->text(constants ? constants->OfficialMail() : "");
    if (Text* t = OfficialQQText.Get()) t->text(constants ? constants->OfficialQQ() : "");
    if (Button* redeem = RedeemButton.Get()) {
        // The listener holds a Ref and not the bare pointer, so a click that comes after the view
        // has gone does nothing.
        const Ref<AboutPopView> self(*this);
        redeem->onClick.AddListener([self] {
            if (AboutPopView* view = self.Get()) view->RedeemButtonClick();
        });
    }
}

void AboutPopView::RedeemButtonClick() {
    ViewSystem* root = ViewSystem::Current();
    const std::string code = RedeemCodeInput ? RedeemCodeInput->text() : "";
    if (!root) return;
    if (code.empty()) {
        root->Toast(Language::Get("Main.About.InputRedeem", "未输入兑换码"));
        return;
    }
    DataEngine::DataManage& data = DataEngine::DataManage::Current();
    // Without an account or a user the input takes the ordinary redeem path.
    const Model::Ptr<Model::UserDetail> user = data.AccInfo() ? data.AccInfo()->UserInfo() : nullptr;
    if (user && user->userGroup() == TesterGroup) {
        // Both callbacks are null, so the view reports nothing back. The return keeps the command
        // from being sent as a redeem code too.
        DataEngine::HttpAccountData().ExecGmCmd(code, nullptr, nullptr);
        return;
    }
    DataEngine::HttpAccountData().GotRedeemCode(
        code,
        [](const Model::Ptr<DataEngine::HttpAccountData::ItemListReply>& reply) {
            // Null items are dropped. A reply without a list leaves this empty, and the reward
            // view is opened all the same.
            RewardListView::Rewards rewards;
            if (reply && reply->list())
                for (const auto& item : *reply->list())
                    if (item) rewards.push_back(item);
            // The closure owns its rewards and looks up the view system when it runs, so it
            // depends neither on the reply nor on the about view, which may be closed by then.
            UIDispatcher::Queue([rewards = std::move(rewards)] {
                ViewSystem* r = ViewSystem::Current();
                if (auto* view = r ? dynamic_cast<RewardListView*>(r->ShowView("RewardListView")) : nullptr)
                    view->Load(rewards);
            });
        },
        nullptr);
}

void AboutPopView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        ViewTemplates::Background(root, 0.6f);
        AboutPopView& view = root.AddComponent<AboutPopView>();
        view.ViewName = Name;
        Node& panel = ViewTemplates::Panel(engine, root, "Content", {540, 700});
        view.Content = RectTransform::Of(panel);
        LoginTemplates::Title(engine, panel, "Main.About.Title", "关于", 50);

        // One line of the table per contact row; the member pointer says which ref receives the
        // value text, so a new row needs only a new entry and its field.
        struct Row {
            const char* name;
            const char* key;
            const char* caption;
            float top;
            Ref<Text> AboutPopView::*field;
        };
        for (const Row& r : {Row{"Version", "Main.About.Version", "版本", 130, &AboutPopView::VersionText},
                             Row{"Website", "Main.About.Website", "官网", 180, &AboutPopView::OfficialWebsiteText},
                             Row{"Mail", "Main.About.Mail", "邮箱", 230, &AboutPopView::OfficialMailText},
                             Row{"QQ", "Main.About.QQ", "QQ群", 280, &AboutPopView::OfficialQQText}}) {
            Node& row = engine.CreateTemplate(r.name, &panel);
            LoginTemplates::PlaceFromTop(row, {460, 40}, r.top);
            Text& label = ViewTemplates::Label(engine, row, "Label", Language::Get(r.key, r.caption), 22);
            label.alignment(TextAnchor::MiddleLeft);
            // The caption takes the left 30% of the 460 wide row, 138, and the value the remaining
            // 322.
            RectTransform::Of(label.GetNode()).Set({0, 0}, {0.3f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            Text& value = ViewTemplates::Label(engine, row, std::string(r.name) + "Text", "", 22);
            value.alignment(TextAnchor::MiddleLeft);
            RectTransform::Of(value.GetNode()).Set({0.3f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            view.*r.field = value;
        }

        Node& redeem = engine.CreateTemplate("RedeemPanel", &panel);
        // Anchored to the bottom edge: 300 high and raised by 40, it covers 360 to 660 from the
        // top of the 700 high panel.
        RectTransform::Of(redeem).Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 300}, {0, 40});
        Text& redeemTitle = ViewTemplates::Label(engine, redeem, "Title", Language::Get("Main.About.Redeem", "兑换码"), 26);
        LoginTemplates::PlaceFromTop(redeemTitle.GetNode(), {460, 40}, 30);
        view.RedeemCodeInput = LoginTemplates::Field(engine, redeem, "RedeemCodeInput", "Main.About.RedeemHint", "请输入兑换码", 110);
        Button& go = LoginTemplates::TextButton(engine, redeem, "RedeemButton", "Main.About.RedeemButton", "兑换", {220, 70}, 210);
        view.RedeemButton = go;
        view.RedeemPanel = RectTransform::Of(redeem);
    });
}
