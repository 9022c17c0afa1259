#pragma once
// The result of a won map level: what the reply gave, and the ways out. Closed only by its
// buttons. "PopView/WinPopView".
#include "client/ui/popview/PopView.h"
#include "model/session/BattleResult.h"
#include "platform/media/Resources.h"
#include "platform/ui/Text.h"

class WinPopView : public PopView {
    GLIM_COMPONENT(WinPopView)

public:
    static constexpr const char* Name = "WinPopView";
    static void RegisterTemplate(Platform::Resources& resources);

    WinPopView() = default;
    WinPopView(const WinPopView& o) : PopView(o), Summary(o.Summary) {}

    // Stars, coins and experience of the result.
    Platform::Ref<Platform::Text> Summary;

    void RemapRefs(const Platform::CloneMap& m) override {
        PopView::RemapRefs(m);
        m.Remap(Summary);
    }

    void Setup(Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::BattleResult> result);
    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::BattleResult>& result() const { return result_; }

private:
    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::BattleResult> result_;
};
