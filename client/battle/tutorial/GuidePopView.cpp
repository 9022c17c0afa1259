#include "client/battle/tutorial/GuidePopView.h"

#include <string>

#include "client/battle/results/ResultTemplates.h"
#include "client/battle/tutorial/GuideTemplates.h"
#include "client/ui/language/Language.h"

using namespace Platform;

void GuidePopView::Setup(int beginPageIndex, int endPageIndex) {
    endPageIndex_ = endPageIndex;
    SetupPage(beginPageIndex);
}

void GuidePopView::Next() { SetupPage(index_ + 1); }

void GuidePopView::SetupPage(int index) {
    if (index < 0 || index >= static_cast<int>(PagePrefabs.size())) return;
    index_ = index;
    if (Button* confirm = ConfirmButton.Get()) {
        confirm->onClick.RemoveAllListeners();
        // The last template ends any opening: past it the button would turn to nothing, and the
        // book closes by that button alone.
        const bool last = index >= endPageIndex_ || index + 1 >= static_cast<int>(PagePrefabs.size());
        if (Text* label = confirm->GetNode().GetComponentInChildren<Text>(true))
            label->text(last ? Language::Get("Guide.Close", "关闭") : Language::Get("Guide.Next", "下一步"));
        const Ref<GuidePopView> self(this);
        if (last)
            confirm->onClick.AddListener([self] {
                if (GuidePopView* view = self.Get()) view->Close();
            });
        else
            confirm->onClick.AddListener([self] {
                if (GuidePopView* view = self.Get()) view->Next();
            });
    }
    if (GuidePage* shown = currentPage_.Get()) GetEngine().Destroy(shown->GetNode());
    currentPage_ = {};
    GuidePage* prefab = PagePrefabs[index].Get();
    RectTransform* container = PageContainer.Get();
    if (!prefab || !container) return;
    Node& copy = GetEngine().Instantiate(prefab->GetNode());
    // Through the rectangle, so that the page's parts keep their anchored places in the container.
    RectTransform::Of(copy).SetParent(&container->GetNode(), false);
    RectTransform::Of(copy).Stretch();
    GuidePage* page = copy.GetComponent<GuidePage>();
    if (!page) return;
    const Ref<GuidePopView> self(this);
    // The page's event goes with the page, and the subscription with it.
    page->Loop().Subscribe([self](GuidePage& looped) {
        if (GuidePopView* view = self.Get()) view->OnPageLoop(looped);
    });
    currentPage_ = page;
}

void GuidePopView::OnPageLoop(GuidePage& page) {
    if (&page != currentPage_.Get()) return;
    // The fresh copy starts its demonstration from the beginning.
    SetupPage(index_);
}

void GuidePopView::RegisterTemplate(Resources& resources) {
    GuideTemplates::RegisterPages(resources);
    resources.AddTemplate(std::string("PopView/") + Name, [&resources](Engine& engine, Node& root) {
        GuidePopView& view = root.AddComponent<GuidePopView>();
        Node& panel = ResultTemplates::Panel(engine, root, view, Name, "战斗教程", {560, 720}, false);
        // Between the title band (the panel's top fifth) and the confirm button.
        Node& pages = engine.CreateTemplate("PageContainer", &panel);
        RectTransform::Of(pages).Set({0, 0}, {1, 0.8f}, {0.5f, 0.5f}, {-40, -130}, {0, 45});
        view.PageContainer = RectTransform::Of(pages);
        for (int i = 0; i < GuideTemplates::PageCount; ++i) {
            Node* page = resources.LoadTemplate(engine, GuideTemplates::PagePath(i));
            view.PagePrefabs.push_back(page ? page->GetComponent<GuidePage>() : nullptr);
        }
        view.ConfirmButton = ResultTemplates::MakeButton(engine, panel, "ConfirmButton", "下一步", {220, 68}, {0, 30});
    });
}
