#pragma once
// The rename view: a new nickname, typed or taken from the account centre's suggestions (the dice),
// free the first time and paid after. Confirm checks the name (empty after trimming, unchanged, too
// long in code points) and the price before it sends anything; the view closes on success. Its
// template is "PopView/ChangeNamePopView".
//
// Where it goes beyond a plain reading of its design, on purpose:
// - a rename the purchase rule refuses (the limit reached) never reads as free: neither the free
//   mark nor a price shows, and Confirm shows the rule's error path (the limit's, or 403 for too few
//   crystals) and sends nothing;
// - an empty suggestion list leaves the name field as it is;
// - the trim removes every Unicode white space, the ideographic space (U+3000) too.
#include <cstdint>
#include <string>
#include <vector>

#include "client/ui/popview/PopView.h"
#include "client/ui/widgets/PriceIcon.h"
#include "model/account/BuyActionInfo.h"
#include "platform/media/Resources.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

class ChangeNamePopView : public PopView {
    GLIM_COMPONENT(ChangeNamePopView)

public:
    static constexpr const char* Name = "ChangeNamePopView";
    static void RegisterTemplate(Platform::Resources& resources);

    ChangeNamePopView() = default;
    // A copy starts without suggestions.
    ChangeNamePopView(const ChangeNamePopView& o)
        : PopView(o), NameText(o.NameText), TipText(o.TipText), FreeText(o.FreeText), Price(o.Price) {}

    Platform::Ref<Platform::InputField> NameText;
    Platform::Ref<Platform::Text> TipText;
    Platform::Ref<Platform::RectTransform> FreeText;
    Platform::Ref<::PriceIcon> Price;

    void RemapRefs(const Platform::CloneMap& m) override {
        PopView::RemapRefs(m);
        m.Remap(NameText);
        m.Remap(TipText);
        m.Remap(FreeText);
        m.Remap(Price);
    }

    void OnLoad(LoadCompleted completed) override;
    // The dice: the next suggestion, or a new list past the last.
    void SetRandomName();
    void FetchRandomNames();
    void Confirm();

    const std::vector<std::string>& randomNames() const { return randomNames_; }
    int32_t randomIndex() const { return randomIndex_; }

    // Code points of UTF-8 text (an invalid byte counts as one).
    static size_t CodePoints(const std::string& text);
    // Without the Unicode white space at either end.
    static std::string Trim(const std::string& text);

private:
    // The price of one rename now.
    static Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::BuyActionInfo> RenamePrice();

    std::vector<std::string> randomNames_;
    bool hasNames_ = false;
    int32_t randomIndex_ = 0;
};
