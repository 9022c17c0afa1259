#pragma once
// The result of a won arena or expedition fight: the arena rank it moved, and the ways out. A
// blank tap closes it. "PopView/PVPWinPopView".
#include "client/ui/popview/PopView.h"
#include "model/account/ExpeditionBattleResult.h"
#include "model/session/PvpBattleResult.h"
#include "platform/media/Resources.h"
#include "platform/ui/Text.h"

class PVPWinPopView : public PopView {
    GLIM_COMPONENT(PVPWinPopView)

public:
    static constexpr const char* Name = "PVPWinPopView";
    static void RegisterTemplate(Platform::Resources& resources);

    PVPWinPopView() = default;
    PVPWinPopView(const PVPWinPopView& o) : PopView(o), RankText(o.RankText) {}

    // "{begin} → {end}" of an arena fight; hidden after an expedition.
    Platform::Ref<Platform::Text> RankText;

    void RemapRefs(const Platform::CloneMap& m) override {
        PopView::RemapRefs(m);
        m.Remap(RankText);
    }

    void Setup(Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::PvpBattleResult> result);
    void Setup(Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::ExpeditionBattleResult> result);
    // The arena result; none after an expedition.
    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::PvpBattleResult>& result() const { return result_; }

private:
    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::PvpBattleResult> result_;
};
