#pragma once
// The arena as it stands until its screen is built: the opponents the server offers, and a button
// that fights the first of them with the player's team. "PopView/ArenaPopView".
#include "client/ui/popview/PopView.h"
#include "model/account/UserPvpInfo.h"
#include "platform/media/Resources.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

class ArenaPopView : public PopView {
    GLIM_COMPONENT(ArenaPopView)

public:
    static constexpr const char* Name = "ArenaPopView";
    static void RegisterTemplate(Platform::Resources& resources);

    ArenaPopView() = default;
    ArenaPopView(const ArenaPopView& o) : PopView(o), Opponent(o.Opponent), FightButton(o.FightButton) {}

    // The first opponent's name, or why there is none.
    Platform::Ref<Platform::Text> Opponent;
    Platform::Ref<Platform::Button> FightButton;

    void RemapRefs(const Platform::CloneMap& m) override {
        PopView::RemapRefs(m);
        m.Remap(Opponent);
        m.Remap(FightButton);
    }

    void OnShowed() override;
    // Begins a fight with the first opponent; on the reply the battle starts with an arena context.
    void Fight();
    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserPvpInfo>& Rival() const { return rival_; }

private:
    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserPvpInfo> rival_;
    bool beginning_ = false;
};
