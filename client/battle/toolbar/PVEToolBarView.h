#pragma once
// The tool bar of a level battle: the stage counter, the super-mode bar, the coins and drops
// collected so far, the auto-battle toggle, the pause button and the first-time tutorial pages.
// The pause button and the toggle are bound by the scene. Template "Battle/PVEToolBar".
#include <vector>

#include "client/battle/toolbar/StageTitleAnimation.h"
#include "client/ui/bars/ProgressBar.h"
#include "model/core/Reflection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/media/Resources.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Zentro::Glimmark {
class Member;
class Stage;
}  // namespace Zentro::Glimmark

class BattleUnit;

class PVEToolBarView : public Platform::Component {
    GLIM_COMPONENT(PVEToolBarView)

public:
    static constexpr const char* Path = "Battle/PVEToolBar";
    static constexpr const char* DropTreasureName = "DropTreasure";
    // The first-time settings: empty until the page has been shown once.
    static constexpr const char* IS_FIRST_PVE = "IS_FIRST_PVE";
    static constexpr const char* IS_FIRST_AUTOBATTLE = "IS_FIRST_AUTOBATTLE";
    static constexpr const char* IS_FIRST_SPELL = "IS_FIRST_SPELL";
    static constexpr const char* IS_ENMEY_FIRST_ATTACK = "IS_ENMEY_FIRST_ATTACK";
    // World units a second.
    static constexpr float DropSpeed = 7;

    static void RegisterTemplate(Platform::Resources& resources);
    // A copy of the template under `parent`, stretched over it.
    static PVEToolBarView& Build(Platform::Engine& engine, Platform::Node& parent);

    PVEToolBarView() = default;
    // Settings only: a copy has collected nothing.
    PVEToolBarView(const PVEToolBarView& o);

    Platform::Ref<Platform::Button> PauseButton;
    Platform::Ref<Platform::Text> StageText;
    Platform::Ref<::StageTitleAnimation> StageTitleAnimation;
    Platform::Ref<ProgressBar> DoubleProgress;
    Platform::Ref<Platform::Text> CoinText;
    Platform::Ref<Platform::RectTransform> TreasureIcon;
    Platform::Ref<Platform::Text> TreasureText;
    // One flying drop, pooled as "DropTreasure".
    Platform::Ref<Platform::RectTransform> DropTreasure;
    Platform::Ref<Platform::Toggle> AutoBattleToggle;

    void RemapRefs(const Platform::CloneMap& m) override;

    // "{position}/{count}" of the stage among the director's stages.
    void SetupStage(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Stage>& currentStage);
    void NoticeSuperProgressChanged(float progress);
    // The enemy's share of the level's coins and its drops; only in a level battle.
    void NoticeEnemyDead(BattleUnit& enemy);
    // The drops still waiting fly at once.
    void NoticeStageEnd();
    void CheckGuide();
    void CheckSpellGuide();
    void CheckFirstAttackGuide(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Member>& member);

    float GotCoin() const { return gotCoin; }
    int TreasureDisplayCount() const { return treasureDisplayCount; }
    size_t FlightCount() const { return treasureMoveTweens.size(); }

protected:
    void OnCreate() override;

private:
    struct Flight {
        Platform::Ref<Platform::RectTransform> drop;
        Platform::Tween wait;
    };
    void Fly(const Platform::Ref<Platform::RectTransform>& drop);
    void Arrive(const Platform::Ref<Platform::RectTransform>& drop);
    bool IsAutoToggleShown() const;

    float gotCoin = 0;
    Platform::Tween gotCoinTween;
    std::vector<Flight> treasureMoveTweens;
    int treasureDisplayCount = 0;
    bool battleGuideChecked = false;
    bool spellGuideChecked = false;
};
