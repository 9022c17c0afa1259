/*
 * Builds one layout for lost battles and adapts it to the kind of battle at run time. The
 * registered builder makes the node tree, keeps the parts that change later in the view's Refs and
 * binds the buttons to its handlers. On the first frame the current Director decides whether the
 * arena variant replaces the default one. Once the view has shown, the button row opens, and the
 * handlers leave the battle, restart it or navigate to another screen.
 */
#include "client/battle/results/LostPopView.h"

#include "battle/director/Director.h"
#include "client/app/guide/GuideManager.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/battle/results/BattleLeaveButtons.h"
#include "client/battle/results/ResultTemplates.h"
#include "client/ui/navigation/NavigationManager.h"
#include "client/ui/views/ViewTemplates.h"

using namespace Platform;
namespace G = Zentro::Glimmark;

LostPopView::LostPopView() {
    UseShowAnimation = true;
    UseCloseAnimation = true;
    CloseByTouchBlank = false;
    BlockEscape = true;
}

// The copied Refs still name the source's nodes until RemapRefs points them at the copy's own, so
// a Ref added to the class belongs in both lists.
LostPopView::LostPopView(const LostPopView& o)
    : PopView(o),
      ButtonContainer(o.ButtonContainer),
      StarPanel(o.StarPanel),
      PVETipRect(o.PVETipRect),
      PVPTipRect(o.PVPTipRect),
      RetryButton(o.RetryButton) {}

void LostPopView::RemapRefs(const CloneMap& m) {
    PopView::RemapRefs(m);
    m.Remap(ButtonContainer);
    m.Remap(StarPanel);
    m.Remap(PVETipRect);
    m.Remap(PVPTipRect);
    m.Remap(RetryButton);
}

void LostPopView::OnFirstFrame() {
    PopView::OnFirstFrame();
    const auto director = G::Director::Current();
    // Without a Director the battle counts as not PVP, and the layout stays as built: stars, retry
    // and the PVE tips.
    if (director && director->BattleType() == G::BattleType::PVP) {
        if (RectTransform* stars = StarPanel.Get()) stars->GetNode().SetActive(false);
        if (Button* retry = RetryButton.Get()) retry->GetNode().SetActive(false);
        // Comes after retry is hidden, because the centring goes by the buttons still shown; the
        // leave button was built at x = -120 to sit beside retry.
        if (Platform::CanvasGroup* buttons = ButtonContainer.Get()) ResultTemplates::CentreShownButtons(buttons->GetNode());
        if (RectTransform* tips = PVETipRect.Get()) tips->GetNode().SetActive(false);
        if (RectTransform* tips = PVPTipRect.Get()) tips->GetNode().SetActive(true);
    }
    ResultTemplates::PlayResultMusic("BGM_LOST");
}

void LostPopView::OnShowed() {
    PopView::OnShowed();
    Platform::CanvasGroup* buttons = ButtonContainer.Get();
    if (!buttons) return;
    // Taps are accepted at once, while the fade waits half a second and then runs for one, so the
    // row is fully visible about 1.5 s after the view has shown.
    buttons->interactable = true;
    ViewTweens::Fade(*buttons, 1, 1).SetDelay(0.5);
}

void LostPopView::Exit() { BattleLeaveButtons::ExitBattle(); }

void LostPopView::Replay() { BattleLeaveButtons::RestartBattle(); }

void LostPopView::GuideLevelUp() {
    GuideManager::Guide().UpGuideStep(GuideManager::UpGuide::Level);
    NavigationManager::Instance().Navigate("/Main/Altar");
}

// Opens the same screen as GuideLevelUp; the guide step set beforehand is what tells the two tips
// apart.
void LostPopView::GuideSkillUp() {
    GuideManager::Guide().UpGuideStep(GuideManager::UpGuide::Spell);
    NavigationManager::Instance().Navigate("/Main/Altar");
}

void LostPopView::GuideEquipUp() {
    GuideManager::Guide().UpGuideStep(GuideManager::UpGuide::Equip);
    NavigationManager::Instance().Navigate("/Main/Alchemist");
}

void LostPopView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        LostPopView& view = root.AddComponent<LostPopView>();
        Node& panel = ResultTemplates::Panel(engine, root, view, Name, "失败", {600, 660}, false);
        ResultTemplates::TopTitle(panel);

        Node& stars = ViewTweens::Child(engine, panel, "StarPanel");
        RectTransform& starsRect = RectTransform::Of(stars);
        starsRect.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 110}, {0, -140});
        ResultTemplates::StarRow(engine, stars, 3, 55);
        view.StarPanel = starsRect;

        // The ways to grow stronger: each tip opens the screen that does it.
        Node& pve = ViewTweens::Child(engine, panel, "PVETipRect");
        RectTransform& pveRect = RectTransform::Of(pve);
        pveRect.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 260}, {0, -250});
        ResultTemplates::Line(engine, pve, "TipText", 10, 24).text("胜败乃兵家常事，提升实力再来挑战吧");
        struct Tip {
            const char* name;
            const char* caption;
            void (LostPopView::*go)();
        };
        constexpr Tip tips[] = {
            {"GuideLevelUp", "升级英雄", &LostPopView::GuideLevelUp},
            {"GuideSkillUp", "升级技能", &LostPopView::GuideSkillUp},
            {"GuideEquipUp", "强化装备", &LostPopView::GuideEquipUp},
        };
        // The index becomes a float before 1 is taken off, as an unsigned 0 - 1 would wrap. The
        // buttons land at x = -176, 0 and 176, 16 apart at a width of 160.
        for (size_t i = 0; i < std::size(tips); ++i)
            ResultTemplates::MakeButton(engine, pve, tips[i].name, tips[i].caption, {160, 110},
                                        {(static_cast<float>(i) - 1) * 176, 40})
                .onClick.AddPersistentListener<LostPopView>(view, tips[i].go);
        view.PVETipRect = pveRect;

        Node& pvp = ViewTweens::Child(engine, panel, "PVPTipRect");
        RectTransform& pvpRect = RectTransform::Of(pvp);
        // Starts 180 below the top, inside the band of 140 to 250 that the stars take up; this
        // works because OnFirstFrame hides the stars before it shows these tips.
        pvpRect.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 260}, {0, -180});
        ResultTemplates::Line(engine, pvp, "TipText", 40, 24).text("调整阵容、提升英雄后再来挑战吧");
        ResultTemplates::Line(engine, pvp, "TipText2", 110, 22).text("竞技场每天都可以重新挑战");
        pvp.SetActive(false);
        view.PVPTipRect = pvpRect;

        Platform::CanvasGroup& buttons = ResultTemplates::ButtonRow(engine, panel, true);
        view.ButtonContainer = buttons;
        ResultTemplates::MakeButton(engine, buttons.GetNode(), "ExitButton", "离开", {200, 70}, {-120, 5})
            .onClick.AddPersistentListener<LostPopView>(view, &LostPopView::Exit);
        Button& retry =
            ResultTemplates::MakeButton(engine, buttons.GetNode(), "RetryButton", "再来一次", {200, 70}, {120, 5});
        retry.onClick.AddPersistentListener<LostPopView>(view, &LostPopView::Replay);
        view.RetryButton = retry;
    });
}
