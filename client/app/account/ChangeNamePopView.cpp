/*
 * Runs a rename from the typed or suggested name to the request. OnLoad asks the purchase rule for
 * the price and shows the free mark, the price or neither; SetRandomName walks through a fetched
 * list of names and fetches again at its end. Confirm asks for the price once more and sends the
 * name only when its checks have passed. Replies hand their work to the UI queue, where the view
 * is looked up again through a Ref because it may have been closed meanwhile.
 */
#include "client/app/account/ChangeNamePopView.h"

#include "client/app/login/LoginTemplates.h"
#include "client/ui/core/UIDispatcher.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/language/Language.h"
#include "client/ui/views/MessageBox.h"
#include "client/ui/views/ViewTemplates.h"
#include "dataengine/DataManage.h"
#include "dataengine/HttpAccountData.h"
#include "dataengine/HttpGameCenter.h"
#include "model/core/Format.h"
#include "model/core/Utf16.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;

namespace {

// One UTF-16 unit is enough to decide: the white space listed lies below U+10000 and outside the
// surrogate range, so half a pair never matches.
bool IsWhiteSpace(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

// Counts the UTF-16 units that are not low surrogates. The letter a followed by U+1F600 is 0061
// D83D DE00; DE00 is skipped, so the result is 2.
size_t ChangeNamePopView::CodePoints(const std::string& text) {
    size_t n = 0;
    // Through the UTF-16 helper, so invalid bytes count as it counts them; a pair is one.
    for (char16_t c : Model::ToUtf16(text)) n += c < 0xDC00 || c > 0xDFFF;
    return n;
}

// Works on UTF-16 units so that a space of several UTF-8 bytes is compared whole. Text of white
// space alone ends with begin == end and gives an empty string.
std::string ChangeNamePopView::Trim(const std::string& text) {
    const std::u16string units = Model::ToUtf16(text);
    size_t begin = 0, end = units.size();
    while (begin < end && IsWhiteSpace(units[begin])) ++begin;
    while (end > begin && IsWhiteSpace(units[end - 1])) --end;
    return Model::FromUtf16(std::u16string_view(units).substr(begin, end - begin));
}

Model::Ptr<Model::BuyActionInfo> ChangeNamePopView::RenamePrice() {
    return DataEngine::DataManage::Current().CelBuyAction(Model::ActionType::atResetNickName, 0, 1);
}

void ChangeNamePopView::OnLoad(LoadCompleted completed) {
    PopView::OnLoad(std::move(completed));
    const Model::Ptr<Model::BuyActionInfo> price = RenamePrice();
    if (Text* tip = TipText.Get())
        tip->text(Model::Format(Language::Get("Main.About.ChangeNameCostTip", "您可以免费更名一次，之后每次更名需要支付{0}水晶"),
                                price ? price->nextPrice() : 0));
    // Free only when the rule allows it at no price; a refusal (the limit) has no price to show,
    // a shortage still shows what it would cost.
    const bool free = price && !price->error() && price->price() <= 0;
    // At most one of the two marks shows. Price 0 without an error is free; price 50 shows the
    // icon even with an error; price 0 with an error, or no price info, shows neither.
    const bool priced = price && price->price() > 0;
    if (RectTransform* f = FreeText.Get()) f->GetNode().SetActive(free);
    if (PriceIcon* p = Price.Get()) {
        if (priced) p->SetPrice(static_cast<Model::PriceType>(price->priceType()), price->price());
        p->GetNode().SetActive(priced);
    }
}

// The first tap fetches, as hasNames_ is still false, and the reply shows name 0. With three names
// the next two taps show 1 and 2; the one after makes the index 3, past the end, and fetches a new
// list.
void ChangeNamePopView::SetRandomName() {
    ++randomIndex_;
    if (!hasNames_ || randomIndex_ >= static_cast<int32_t>(randomNames_.size())) {
        FetchRandomNames();
        return;
    }
    if (InputField* field = NameText.Get()) field->text(randomNames_[static_cast<size_t>(randomIndex_)]);
}

void ChangeNamePopView::FetchRandomNames() {
    const Ref<ChangeNamePopView> self(*this);
    DataEngine::HttpGameCenter().genAccountNames([self](const Model::Ptr<DataEngine::HttpGameCenter::NamesReply>& r) {
        // A failed reply changes nothing here, so the next tap asks again.
        if (!r || !r->isSuccess()) return;
        std::vector<std::string> names;
        if (r->list())
            for (const std::string& n : *r->list()) names.push_back(n);
        // The names are plain copies by now, so the queued step needs nothing from the reply.
        UIDispatcher::Queue([self, names = std::move(names)] {
            ChangeNamePopView* view = self.Get();
            if (!view || view->IsBeingDestroyed()) return;
            view->randomNames_ = names;
            view->hasNames_ = true;
            view->randomIndex_ = 0;
            // None suggested: the field stays as it is.
            if (!names.empty())
                if (InputField* field = view->NameText.Get()) field->text(names.front());
        });
    });
}

// Stops at the first check that fails, so a tap gives one message at most. Trim serves the empty
// check alone: the name is compared, measured and sent as typed, outer spaces included.
void ChangeNamePopView::Confirm() {
    ViewSystem* root = ViewSystem::Current();
    DataEngine::DataManage& data = DataEngine::DataManage::Current();
    const Model::Ptr<Model::UserDetail> user = data.AccInfo() ? data.AccInfo()->UserInfo() : nullptr;
    const std::string typed = NameText ? NameText->text() : "";
    if (!root || !user) return;
    // 1
    if (Trim(typed).empty()) {
        root->Toast(Language::Get("Main.About.NameIsEmpty", "请输入昵称"));
        return;
    }
    // 2
    if (typed == user->nickName()) {
        root->Toast(Language::Get("Main.About.NameIsSame", "请输入一个新的昵称"));
        return;
    }
    // 3
    const Model::GameConst* constants = data.GameConfig();
    const int32_t longest = constants ? constants->MaxNickNameLength() : 0;
    // Without constants the limit is 0, and a name that got this far is refused as too long. The
    // max matters for a negative limit: cast to size_t, -1 would become a huge number and let
    // every length through.
    if (CodePoints(typed) > static_cast<size_t>(std::max(longest, 0))) {
        root->ShowMessageBox(Model::Format(Language::Get("Main.About.LongNickName", "昵称不能超过{0}个字符"), longest),
                             MessageBoxStyle::OK, nullptr, nullptr);
        return;
    }
    // 4: a refused rename shows the rule's own path (the limit, or the shortage).
    const Model::Ptr<Model::BuyActionInfo> price = RenamePrice();
    if (!price || price->error()) {
        data.ShowErrorPath(price && price->error() ? static_cast<Model::ErrorPathType>(price->error()->tid())
                                                   : Model::ErrorPathType::eptServerDataError);
        return;
    }
    // Holding exactly the price is enough: 50 crystals pay for a price of 50.
    if (price->price() > user->crystal()) {
        data.ShowErrorPath(Model::ErrorPathType::eptShortCrystal);
        return;
    }
    // 5
    const Ref<ChangeNamePopView> self(*this);
    // Success closes the view; after a failure it stays open with the typed name.
    DataEngine::HttpAccountData().ResetNickName(
        typed,
        [self](const auto&) {
            UIDispatcher::Queue([self] {
                if (ChangeNamePopView* view = self.Get(); view && !view->IsClosing()) view->Close();
            });
        },
        nullptr);
}

void ChangeNamePopView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        ViewTemplates::Background(root, 0.6f);
        ChangeNamePopView& view = root.AddComponent<ChangeNamePopView>();
        view.ViewName = Name;
        Node& panel = ViewTemplates::Panel(engine, root, "Content", {540, 520});
        view.Content = RectTransform::Of(panel);
        LoginTemplates::Title(engine, panel, "Main.About.ChangeName", "修改昵称", 50);
        InputField& field = LoginTemplates::Field(engine, panel, "NameText", "Main.About.NameHint", "请输入新的昵称", 170, InputField::ContentType::Standard);
        // Replaces the size and place that Field gave, so that the dice button fits on the same
        // row to the right.
        RectTransform::Of(field.GetNode()).sizeDelta({360, 64});
        RectTransform::Of(field.GetNode()).anchoredPosition({-40, -170});
        view.NameText = field;
        Button& dice = LoginTemplates::TextButton(engine, panel, "RandomButton", "Main.About.Random", "随机", {90, 64}, 170, 200);
        dice.onClick.AddPersistentListener<ChangeNamePopView>(view, &ChangeNamePopView::SetRandomName);

        Text& tip = ViewTemplates::Label(engine, panel, "TipText", "", 18);
        tip.lineSpacing(1.2f);
        LoginTemplates::PlaceFromTop(tip.GetNode(), {490, 60}, 250);
        view.TipText = tip;

        Node& free = engine.CreateTemplate("FreeText", &panel);
        // The free mark and the price start hidden at the same height; OnLoad turns on the one
        // that applies.
        free.SetActive(false);
        LoginTemplates::PlaceFromTop(free, {300, 40}, 310);
        Text& freeLabel = ViewTemplates::Label(engine, free, "Label", Language::Get("Main.About.Free", "本次免费"), 24);
        freeLabel.color = {0.4f, 0.95f, 0.5f, 1};
        RectTransform::Of(freeLabel.GetNode()).Stretch();
        view.FreeText = RectTransform::Of(free);

        Node& priceNode = engine.CreateTemplate("Price", &panel);
        priceNode.SetActive(false);
        LoginTemplates::PlaceFromTop(priceNode, {200, 44}, 310);
        Node& icon = engine.CreateTemplate("Icon", &priceNode);
        RectTransform::Of(icon).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 40}, {0, 0});
        Node& amount = engine.CreateTemplate("Text", &priceNode);
        // Stretched over the parent, but 48 narrower and moved 24 to the right: in the 200-wide
        // node the amount runs from 48 to 200, clear of the 40-wide icon.
        RectTransform::Of(amount).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-48, 0}, {24, 0});
        PriceIcon& price = priceNode.AddComponent<PriceIcon>();
        price.Icon = icon.AddComponent<Image>();
        Text& amountText = amount.AddComponent<Text>();
        amountText.fontSize(26);
        price.CoinText = amountText;
        view.Price = price;

        Button& confirm = LoginTemplates::TextButton(engine, panel, "ConfirmButton", "Main.About.Confirm", "确定", {220, 70}, 420);
        confirm.onClick.AddPersistentListener<ChangeNamePopView>(view, &ChangeNamePopView::Confirm);
    });
}
