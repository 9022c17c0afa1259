#pragma once
// The battle scene: builds the core's director for the current context (or a test battle without
// one), drives it once per frame and is its view. The core never holds the scene itself: it holds
// the BattleViewAdapter, which reaches the scene through handles and goes quiet once it is gone.
// The board, units, tool bars and effects reach the scene's parts through Current().
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/IBattleHandler.h"
#include "battle/ICardRenderer.h"
#include "battle/spells/SpellEnums.h"
#include "client/ui/navigation/GameScene.h"
#include "model/core/Reflection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace Zentro::Glimmark {
class Director;
class Formation;
class MonsterInfo;
class SeededRandomSource;
class SpellInfo;
namespace Model {
class RespBase;
}
namespace Effects {
class DefaultAttackEffect;
}
}  // namespace Zentro::Glimmark

namespace Platform {
class Engine;
class Image;
class RectTransform;
class Toggle;
}  // namespace Platform

class BattleAlly;
class BattleCombo;
class BattleEffectLayer;
class BattleEnemy;
class BattlePuzzle;
class BattleUnit;
class BattleViewAdapter;
class BuffItem;
class DamageText;
class PausePopView;
class PopView;
class ProgressBar;
class PVEToolBarView;
class PVPToolBarView;
class ShakeAnimation;
class UseSpellPopView;
class WalkAnimation;

class Battle : public GameScene,
               public Zentro::Glimmark::IBattleHandler,
               public Zentro::Glimmark::ICardRenderer {
    GLIM_COMPONENT(Battle)

public:
    template <class T>
    using Ptr = Zentro::Glimmark::Model::Ptr<T>;
    using Member = Zentro::Glimmark::Member;

    static constexpr const char* SceneName = "Battle";
    // Formation heights are for a container this high; lower ones squeeze the rows.
    static constexpr float FormationHeight = 642;

    Battle();
    Battle(const Battle&);
    ~Battle() override;

    // The active scene if it is a battle, else none.
    static Battle* Current();
    // Seed of the next battle's random source; none: seeded from the clock. Tests and benchmarks
    // set it before the scene starts.
    static void NextSeed(std::optional<uint64_t> seed);
    // Teams of the next test battle in place of its fixed heroes and enemies (benchmarks); null:
    // the fixed ones.
    using TeamLoader = std::function<void(Zentro::Glimmark::Director&)>;
    static void NextTestTeams(TeamLoader load);

    // --- scene parts (the "Battle" scene builder wires them)
    Platform::Ref<Platform::Image> Background;
    Platform::Ref<Platform::Image> DarkMask;
    Platform::Ref<BattleAlly> Ally;
    Platform::Ref<Platform::RectTransform> PlayerHeadContainer;
    Platform::Ref<BattleEnemy> Enemy;
    Platform::Ref<BattleEnemy> Boss;
    Platform::Ref<ShakeAnimation> FullShackAnimation;
    Platform::Ref<Platform::RectTransform> BackEnemyContainer;
    Platform::Ref<Platform::RectTransform> ForeEnemyContainer;
    Platform::Ref<Platform::RectTransform> HPContainer;
    Platform::Ref<Platform::RectTransform> TimeContainer;
    Platform::Ref<ProgressBar> HP;
    Platform::Ref<ProgressBar> DEF;
    Platform::Ref<ProgressBar> TIME;
    Platform::Ref<BattleCombo> COMBO;
    Platform::Ref<Platform::RectTransform> SceneForeground;
    Platform::Ref<BattleEffectLayer> EffectLayer;
    Platform::Ref<::WalkAnimation> WalkAnimation;
    Platform::Ref<PVEToolBarView> PVEToolBar;
    Platform::Ref<PVPToolBarView> PVPToolBar;
    Platform::Ref<Platform::RectTransform> TimeoutPanel;
    Platform::Ref<BuffItem> BuffPrefab;
    Platform::Ref<DamageText> DamageTextPrefab;
    Platform::Ref<BattlePuzzle> Puzzle;
    Platform::Ref<Platform::Toggle> SpeedToggle;
    // False: OnStart only becomes the active scene and starts no battle (tests of the parts).
    bool AutoStart = true;

    // Where enemy `index` of a stage of `count` stands: in the front row (indices 0 and 1) or the
    // back row, at the formation's (X, -Y), Y squeezed into a row container lower than the
    // formation's height. Counts without a formation (0, above 5) use the 5-enemy places (i mod 5).
    struct EnemyPlace {
        bool front = true;
        float x = 0, y = 0;
    };
    static EnemyPlace PlaceOf(const Zentro::Glimmark::Formation* formation, int32_t index, float containerHeight);

    // --- queries
    // The hero heads in team order and the current stage's enemy units in placing order. Effect
    // tests on a scene that never started (AutoStart false) fill them with units of their own.
    std::vector<Platform::Ref<BattleAlly>>& Allies() { return allies_; }
    const std::vector<Platform::Ref<BattleAlly>>& Allies() const { return allies_; }
    std::vector<Platform::Ref<BattleEnemy>>& Enemies() { return enemies_; }
    const std::vector<Platform::Ref<BattleEnemy>>& Enemies() const { return enemies_; }
    bool IsPause() const { return isPause_; }
    bool IsTest() const { return isTest_; }
    // The unit of that member, or none.
    BattleAlly* GetPlayer(const Member* member) const;
    BattleEnemy* GetEnemy(const Member* member) const;
    const Ptr<Zentro::Glimmark::Director>& GetDirector() const { return director_; }
    PopView* ResultView() const;
    PausePopView* PauseView() const;
    // True once the end of battle acted (posted, or would have in a test battle).
    bool HasEnded() const { return hasEnded_; }

    // --- player commands
    void Pause(bool canRetry);
    void Resume();
    void Restart();
    void Escape();
    void Exit();
    void ToggleAutoBattle(bool isOn);
    void ToggleSpeed(bool isOn);
    void PlayerHeaderClick(BattleUnit& sender);
    void View_UseClick(UseSpellPopView& view);

    // --- test and cheat commands
    void StartTest();
    void Cheat(int32_t level);
    void Win();
    void Lost();
    void Enemy_Click(BattleUnit& sender);
    static Ptr<Zentro::Glimmark::MonsterInfo> Create(const std::string& name, int32_t element, float hp,
                                                     float physicsAttack, float physicsDefense, float magicAttack,
                                                     float magicDefense, int32_t waitRound);
    static Ptr<Zentro::Glimmark::SpellInfo> CreateBaseAttackSpell(Zentro::Glimmark::DamageType damageType,
                                                                  float baseAttack, float stepAttack,
                                                                  Zentro::Glimmark::AttackRange range,
                                                                  int32_t castRound);

    // --- in slot order
    std::string BGMName() const override;
    void OnStart() override;
    void OnUnload() override;
    bool OnHandleEscape() override;

    Ptr<Zentro::Glimmark::IPuzzleRenderer> PuzzleRenderer() const override;
    Ptr<Zentro::Glimmark::ICardRenderer> CardRenderer() const override;
    void OnBeginBattle() override;
    void OnBeginStage() override;
    void OnBeginRound() override;
    void OnBeginPuzzle() override;
    void OnEndPuzzle() override;
    void OnBeginTeamAction() override;
    void OnEndTeamAction() override;
    void OnEndRound() override;
    void OnEndStage() override;
    void OnEndBattle() override;
    void OnSuperProgressChanged(float progress) override;
    void Freeze() override;
    void Unfreeze() override;
    Ptr<Zentro::Glimmark::AnimationController> DoBeginStageAnimation() override;
    Ptr<Zentro::Glimmark::AnimationController> DoStepNextStageAnimation() override;
    void DoShowEnemyDestroyRecord(const Ptr<Zentro::Glimmark::DestroyRecordItem>& recordItem) override;
    Ptr<Zentro::Glimmark::AnimationController> DoUpdateFinalAttack() override;
    void DoEnablePuzzle() override;
    void DoDisablePuzzle() override;
    Ptr<Zentro::Glimmark::AnimationController> DoUpdateAttack(const Ptr<Member>& member) override;

    void PlayActionAnimation(const Ptr<Member>& member) override;
    Ptr<Zentro::Glimmark::AnimationController> PlaySpellingAnimation(
        const Ptr<Zentro::Glimmark::SpellAction>& action) override;
    Ptr<Zentro::Glimmark::AnimationController> StopSpellingAnimation(
        const Ptr<Zentro::Glimmark::SpellAction>& action) override;
    Ptr<Zentro::Glimmark::AttackAnimationController> PlayAttackAnimation(
        const Ptr<Zentro::Glimmark::AttackAction>& attack) override;
    Ptr<Zentro::Glimmark::AnimationController> PlayHitAnimation(
        const Ptr<Zentro::Glimmark::AttackDamage>& damage) override;
    Ptr<Zentro::Glimmark::AnimationController> PlayAttachBuffAnimation(
        const Ptr<Zentro::Glimmark::AttachBuffAction>& action) override;
    Ptr<Zentro::Glimmark::AnimationController> PlayDetachBuffAnimation(
        const Ptr<Zentro::Glimmark::DetachBuffAction>& action) override;
    Ptr<Zentro::Glimmark::AnimationController> PlayTriggerBuffAnimation(
        const Ptr<Zentro::Glimmark::TriggerBuffAction>& action) override;
    Ptr<Zentro::Glimmark::AnimationController> PlayDeadAnimation(const Ptr<Member>& member) override;
    void UpdateWaitRound(const Ptr<Member>& member) override;

protected:
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnDestroyed() override;

private:
    struct Subscriptions;

    void Setup();
    void DisablePlayerHead();
    void EnablePlayerHead();
    void PlaceEnimies();
    void PlaceEnemy(BattleEnemy& unit, int32_t index);
    void CheckGuideAndAction();
    void LoadBackground(int32_t sceneId);
    void ShowToolBar(bool pve);
    bool IsPVE() const;
    Platform::Routine StageRoutine(Ptr<Zentro::Glimmark::AnimationController> controller);
    Platform::Routine DelayAndShowResult(Ptr<Zentro::Glimmark::Model::RespBase> reply);
    Platform::Routine DelayAndShowPvPResult(Ptr<Zentro::Glimmark::Model::RespBase> reply);
    Platform::Routine DelayAndShowExpeditionResult(Ptr<Zentro::Glimmark::Model::RespBase> reply);
    void OnPostSucceeded(const Ptr<Zentro::Glimmark::Model::RespBase>& reply);
    void OnPostFailed(const Ptr<Zentro::Glimmark::Model::RespBase>& reply);
    // Keeps the shown result view; closing it leaves the battle, which is over and whose pause
    // buttons take no more taps.
    void HoldResult(PopView* view);
    void SetPauseButtonsEnabled(bool enabled);
    void StopFollowing();
    // Forgets the finished test battle's units and flags before a fresh one starts.
    void ResetForNewBattle();
    // Ends the scene's own share of the battle (timers, tweens, routines, director).
    void TearDown();

    Ptr<Zentro::Glimmark::Director> director_;
    Ptr<BattleViewAdapter> adapter_;
    Ptr<Zentro::Glimmark::SeededRandomSource> random_;
    std::vector<Platform::Ref<BattleAlly>> allies_;
    std::vector<Platform::Ref<BattleEnemy>> enemies_;
    bool isPlayerHeaderEnable_ = true;
    bool isCountingDown_ = false;
    bool isPause_ = false;
    bool isEscape_ = false;
    bool isTest_ = false;
    bool hasEnded_ = false;
    bool isLeaving_ = false;
    bool appPaused_ = false;
    float timeScaleBeforeAppPause_ = 1;
    Platform::Ref<PopView> resultView_;
    Platform::Ref<PausePopView> pauseView_;
    Ptr<Zentro::Glimmark::Effects::DefaultAttackEffect> defaultAttackEffect_;
    Platform::Tween timeoutTween_;
    std::shared_ptr<Subscriptions> subscriptions_;
};
