#pragma once
// The result of a won map level: the stars, the account's and the heroes' experience, the coins,
// the reward items, what the level unlocked and the offer to befriend the lent hero's owner, one
// after another once the view shows; then the ways out. Closed only by its buttons.
// "PopView/WinPopView".
#include <vector>

#include "client/app/standins/GameItem.h"
#include "client/battle/results/ExpCardHead.h"
#include "client/ui/popview/PopView.h"
#include "client/ui/widgets/Star.h"
#include "model/session/BattleResult.h"
#include "platform/media/Resources.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

class WinPopView : public PopView {
    GLIM_COMPONENT(WinPopView)

public:
    static constexpr const char* Name = "WinPopView";
    static void RegisterTemplate(Platform::Resources& resources);

    WinPopView();
    WinPopView(const WinPopView& o);

    // --- set per template
    std::vector<Platform::Ref<Star>> Stars;
    Platform::Ref<::ExpProgress> ExpProgress;
    Platform::Ref<Platform::RectTransform> AllyHeadContainer;
    Platform::Ref<ExpCardHead> CardHead;
    Platform::Ref<Platform::Text> GoldText;
    Platform::Ref<Platform::CanvasGroup> ButtonContainer;
    Platform::Ref<Platform::Text> NoItemText;
    Platform::Ref<Platform::GridLayoutGroup> ItemList;
    Platform::Ref<GameItem> Item;
    Platform::Ref<Platform::RectTransform> RestartButton;
    Platform::Ref<Platform::Text> UnlockText;

    void RemapRefs(const Platform::CloneMap& m) override;

    void Setup(Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::BattleResult> result);
    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::BattleResult>& result() const { return result_; }
    const std::vector<Platform::Ref<ExpCardHead>>& headList() const { return headList_; }
    // The reward items Setup made, in the order they appear.
    const std::vector<Platform::Ref<GameItem>>& items() const { return items_; }

    // Every head counts its experience up.
    void AddMonsterExp();
    // Leave to the context's entry; fight the level again.
    void Exit();
    void Replay();

    void OnShowed() override;
    void OnClosed() override;

protected:
    void OnFirstFrame() override;

private:
    Platform::Routine Animate();

    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::BattleResult> result_;
    std::vector<Platform::Ref<ExpCardHead>> headList_;
    std::vector<Platform::Ref<GameItem>> items_;
};
