#include "client/battle/tutorial/GuidePopView.h"

#include <string>

#include "client/battle/tutorial/GuidePage7.h"
#include "client/battle/results/ResultTemplates.h"
#include "client/ui/language/Language.h"
#include "client/ui/views/ViewTemplates.h"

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
        const bool last = index >= endPageIndex_;
        if (Text* label = confirm->GetNode().GetComponentInChildren<Text>(true))
            label->text(last ? Language::Get("Guide.Close", "关闭") : Language::Get("Guide.Next", "下一步"));
        if (last)
            confirm->onClick.AddListener([this] { Close(); });
        else
            confirm->onClick.AddListener([this] { Next(); });
    }
    if (GuidePage* shown = currentPage_.Get()) GetEngine().Destroy(shown->GetNode());
    currentPage_ = {};
    GuidePage* prefab = PagePrefabs[index].Get();
    RectTransform* container = PageContainer.Get();
    if (!prefab || !container) return;
    Node& copy = GetEngine().Instantiate(prefab->GetNode(), &container->GetNode());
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
    for (int i = 0; i < PageCount; ++i) {
        resources.AddTemplate("BattleGuide/Page" + std::to_string(i), [i](Engine& engine, Node& root) {
            RectTransform::Of(root).Stretch();
            Text& text = ViewTemplates::Label(engine, root, "Text", "战斗教程 第" + std::to_string(i + 1) + "页", 30);
            RectTransform::Of(text.GetNode()).Set({0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            if (i != 6) {
                root.AddComponent<GuidePage>();
                return;
            }
            GuidePage7& page = root.AddComponent<GuidePage7>();
            Text& enemy = ViewTemplates::Label(engine, root, "EnemyName", "", 28);
            RectTransform::Of(enemy.GetNode()).Set({0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            page.EnemyName = enemy;
        });
    }
    resources.AddTemplate(std::string("PopView/") + Name, [&resources](Engine& engine, Node& root) {
        GuidePopView& view = root.AddComponent<GuidePopView>();
        Node& panel = ResultTemplates::Panel(engine, root, view, Name, "战斗教程", {560, 600}, false);
        Node& pages = engine.CreateTemplate("PageContainer", &panel);
        RectTransform::Of(pages).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-60, -320}, {0, 20});
        view.PageContainer = RectTransform::Of(pages);
        for (int i = 0; i < PageCount; ++i) {
            Node* page = resources.LoadTemplate(engine, "BattleGuide/Page" + std::to_string(i));
            view.PagePrefabs.push_back(page ? page->GetComponent<GuidePage>() : nullptr);
        }
        view.ConfirmButton = ResultTemplates::MakeButton(engine, panel, "ConfirmButton", "下一步", {200, 64}, {0, 120});
        ResultTemplates::LeaveButtons(engine, root, panel, view);
    });
}
