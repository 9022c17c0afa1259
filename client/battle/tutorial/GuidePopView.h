#pragma once
// The battle tutorial, a small picture book: it opens at a page, its confirm button turns the
// pages and closes it on the last page of this opening. Closed only by that button.
// "PopView/BattleGuidePopView", its pages the templates of GuideTemplates.
#include <vector>

#include "client/battle/tutorial/GuidePage.h"
#include "client/ui/popview/PopView.h"
#include "platform/media/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

class GuidePopView : public PopView {
    GLIM_COMPONENT(GuidePopView)

public:
    static constexpr const char* Name = "BattleGuidePopView";
    // The page and the pop view templates.
    static void RegisterTemplate(Platform::Resources& resources);

    GuidePopView() = default;
    GuidePopView(const GuidePopView& o)
        : PopView(o), PagePrefabs(o.PagePrefabs), PageContainer(o.PageContainer), ConfirmButton(o.ConfirmButton) {}

    // The page templates, in the book's order.
    std::vector<Platform::Ref<GuidePage>> PagePrefabs;
    Platform::Ref<Platform::RectTransform> PageContainer;
    Platform::Ref<Platform::Button> ConfirmButton;

    void RemapRefs(const Platform::CloneMap& m) override {
        PopView::RemapRefs(m);
        m.Remap(PageContainer);
        m.Remap(ConfirmButton);
    }

    // Opens the book at `pageIndex`, which is also its last page.
    void Setup(int pageIndex) { Setup(pageIndex, pageIndex); }
    void Setup(int beginPageIndex, int endPageIndex);
    // The confirm button's action before the last page; past the last template the shown page stays.
    void Next();
    GuidePage* CurrentPage() const { return currentPage_.Get(); }

private:
    void SetupPage(int index);
    void OnPageLoop(GuidePage& page);

    int index_ = 0;
    int endPageIndex_ = 0;
    Platform::Ref<GuidePage> currentPage_;
};
