#pragma once
// The result of a won arena or expedition fight: the account's experience bar and the team's
// heads (no gain in these fights), the arena rank counting to its new value and, for a rank
// gained, the offer to share it for honour; then the way out. A blank tap closes it.
// "PopView/PVPWinPopView".
#include <string>
#include <vector>

#include "client/battle/results/ExpCardHead.h"
#include "client/ui/popview/PopView.h"
#include "client/ui/widgets/Number.h"
#include "model/account/ExpeditionBattleResult.h"
#include "model/session/PvpBattleResult.h"
#include "platform/media/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

class PVPWinPopView : public PopView {
    GLIM_COMPONENT(PVPWinPopView)

public:
    static constexpr const char* Name = "PVPWinPopView";
    // In the writable data folder; deleted once the share's honour is granted.
    static constexpr const char* ScreenShotFile = "/ScreenShot.png";
    static void RegisterTemplate(Platform::Resources& resources);

    PVPWinPopView();
    PVPWinPopView(const PVPWinPopView& o);

    // --- set per template
    Platform::Ref<::ExpProgress> ExpProgress;
    Platform::Ref<Platform::RectTransform> AllyHeadContainer;
    Platform::Ref<ExpCardHead> CardHead;
    Platform::Ref<Platform::Text> GoldText;
    Platform::Ref<Platform::CanvasGroup> ButtonContainer;
    // Its parent is the rank line, hidden after an expedition.
    Platform::Ref<Number> RankText;
    Platform::Ref<Platform::RectTransform> SharePanel;
    Platform::Ref<Platform::RectTransform> ShareRewardPanel;
    Platform::Ref<Platform::Text> ShareRewardText;

    void RemapRefs(const Platform::CloneMap& m) override;

    void Setup(Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::PvpBattleResult> result);
    void Setup(Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::ExpeditionBattleResult> result);
    // The arena result; none after an expedition.
    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::PvpBattleResult>& result() const { return result_; }
    const std::vector<Platform::Ref<ExpCardHead>>& headList() const { return headList_; }

    // Leave to the context's entry.
    void Exit();
    // Writes the arena share picture and hands it to the platform's share; a reported share while
    // the reward panel shows claims the honour once.
    void Share();

    void OnShowed() override;

protected:
    void OnFirstFrame() override;

private:
    void SetupCommon();
    Platform::Routine Animate();
    // The platform reported the share of `file`.
    void OnShared(const std::string& file);

    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::PvpBattleResult> result_;
    std::vector<Platform::Ref<ExpCardHead>> headList_;
    // A share's honour is being claimed: a second report claims nothing more.
    bool claiming_ = false;
};
