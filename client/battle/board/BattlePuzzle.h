#pragma once
// The gem board on screen and the player's input on it. The core owns the board (cells, burning
// groups, chains, combos) and calls this view through IPuzzleRenderer; every operation it waits on
// returns a controller that is raised later, from a tween or a routine, never inside the call.
// The board also turns taps and drags into swaps, shows the hint arrow, lights the gems for the
// player's gem phase and greys them after it, fires a bullet from each destroyed gem to every hero
// of its colour and shows the combo and chain labels. The battle scene builds it with Build and
// hands it to the core; without a scene (the tutorial pages, tests) its visuals stay on the board.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/IPuzzleRenderer.h"
#include "battle/Puzzle.h"
#include "battle/PuzzleStaticEventArgs.h"
#include "model/core/Reflection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "platform/media/Material.h"
#include "platform/media/Resources.h"
#include "platform/media/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class Battle;
class BattleAlly;
class BattleGem;
class BattleGemBullet;
class BattleGemShadow;
class BreakChainAnimation;
class DestroyAnimationControllerWrapper;
class PuzzleTipArrow;

class BattlePuzzle : public Platform::Component, public Zentro::Glimmark::IPuzzleRenderer {
    GLIM_COMPONENT(BattlePuzzle)

public:
    template <class T>
    using Ptr = Zentro::Glimmark::Model::Ptr<T>;
    using Cell = Zentro::Glimmark::Cell;

    // Gems set burning before the board settles that turn the back light on.
    static constexpr int32_t LightNeed = 20;
    // A drag beyond this many world units (strictly) asks for a swap.
    static constexpr float DragThreshold = 0.4f;
    static constexpr int PrecreatedGems = 35;
    static constexpr const char* ComboTextName = "ComboText";
    static constexpr const char* ComboTextPath = "Battle/ComboText";
    // The cell grid's insets from the board's left and top edges.
    static constexpr float LeftInset = 2;
    static constexpr float TopInset = 5;

    static constexpr double ExchangeSeconds = 0.15;  // divided by the core's destroy time scale
    static constexpr float FallSpeed = 800;          // layout units per second
    static constexpr double RebuildSeconds = 0.3;
    static constexpr double HintDelaySeconds = 1;
    static constexpr double EnableRingDelay = 0.1;
    static constexpr double DarkAllSeconds = 0.5;
    static constexpr double SelectPulseSeconds = 0.2;
    static constexpr float SelectPulseScale = 1.2f;
    static constexpr double BackLightShowSeconds = 2;
    static constexpr double BackLightHideSeconds = 0.5;
    static constexpr double FlashGrowSeconds = 0.5;
    static constexpr float FlashSize = 1500;
    static constexpr double PunchSeconds = 0.3;
    static constexpr float LabelShift = 20;
    static constexpr double LabelSlideSeconds = 0.2;
    static constexpr double LabelHoldSeconds = 0.7;

    // --- settings
    int32_t Columns = 7;
    int32_t Rows = 5;
    float GemSize = 80;
    // Half the gap between two gems.
    float GemSpace = 2;
    // The gem picture of colour n is entry n - 1.
    std::vector<Platform::SpritePtr> GemImages;
    // What a gem's picture is drawn with once it has landed.
    Platform::MaterialPtr SpriteDefault;
    // Templates (template nodes outside the scene).
    Platform::Ref<BattleGem> Gem;
    Platform::Ref<BattleGemBullet> Bullet;
    Platform::Ref<BattleGemShadow> Shadow;
    Platform::Ref<BreakChainAnimation> BreakChainAnim;
    Platform::Ref<Platform::Text> ComboText;
    Platform::Ref<PuzzleTipArrow> PuzzleTipPrefab;
    // The two layers of the cascade back light, each with a canvas group.
    Platform::Ref<Platform::RectTransform> BackLight;
    Platform::Ref<Platform::RectTransform> GridLight;

    BattlePuzzle() = default;
    // Settings only: a copy starts with no gems, no battle and no routines.
    BattlePuzzle(const BattlePuzzle& o);
    ~BattlePuzzle() override;
    void RemapRefs(const Platform::CloneMap& m) override;

    // The board of the battle scene under `parent`: its rectangle of 7 x 5 cells, the back-light
    // layers and the templates, with 35 gems made in advance.
    static BattlePuzzle& Build(Platform::Engine& engine, Platform::Node& parent);
    // The templates of every gem view the board uses.
    static void RegisterTemplate(Platform::Resources& resources);

    // Keeps the scene (null: no scene), builds one dark gem per cell of `puzzle` (null: the current
    // director's board).
    void Setup(Battle* battle, Ptr<Zentro::Glimmark::Puzzle> puzzle = nullptr);
    void Enable();
    void Disable();
    // Lights the gems outward from the centre; enables the board and then calls `callback` when the
    // last one is lit (0.8 s on the 7 x 5 board).
    void PlayEnableAnimation(std::function<void()> callback);
    void DarkAll();
    // The gems fade out and back in on unscaled time, so both play while the game stands still.
    void Pause();
    void Resume();
    // Whether the board takes input (Component::IsEnabled is the component's switch).
    bool get_IsEnabled() const { return isPuzzleEnable; }
    void ResetBurningCount();

    // The inset of cell (column, row) from the board's top-left corner.
    Platform::Vec2 GetLocation(int32_t column, int32_t row) const;
    // The centre of cell (column, row), relative to the board's top-left corner, y up.
    Platform::Vec2 GetCenter(int32_t column, int32_t row) const;
    float Pitch() const { return GemSize + 2 * GemSpace; }
    BattleGem* GetGem(const Cell* cell) const;
    BattleGem* GetGemAtPosition(int32_t column, int32_t row) const;
    // The gem of the lowest row of that column that has one.
    BattleGem* GetTopGem(int32_t column) const;
    // Null when the pool cannot make a gem (no template).
    BattleGem* CreateCellObject(const Ptr<Cell>& cell);
    void BuildPuzzle(bool dispose);

    // Asks the core for the swap; false when refused (a gem without a cell, one burning or moving,
    // not neighbours). Clears the selection in every case.
    bool Exchange(BattleGem* gem1, BattleGem* gem2);

    // --- state, read by the scene and tests
    const std::vector<Platform::Ref<BattleGem>>& Gems() const { return gemList; }
    BattleGem* SelectedGem() const;
    bool IsDragging() const { return isDragging; }
    int32_t BurningBeforeStatic() const { return burningBeforeStatic; }
    bool IsBackLightEnabled() const { return isBackLightEnabled; }
    bool IsLightPassed() const { return isLightPassed; }
    PuzzleTipArrow* ShownTip() const;
    Battle* GetBattle() const;
    Ptr<Zentro::Glimmark::Puzzle> CorePuzzle() const { return puzzle_.lock(); }

    // --- IPuzzleRenderer
    Ptr<Zentro::Glimmark::AnimationController> DoExchangeAnimation(const Ptr<Cell>& cell1,
                                                                   const Ptr<Cell>& cell2) override;
    Ptr<Zentro::Glimmark::DestroyAnimationController> DoDestroyCellAnimation(const Ptr<Cell>& cell) override;
    Ptr<Zentro::Glimmark::AnimationController> DoMoveCellAnimation(const Ptr<Cell>& cell) override;
    Ptr<Zentro::Glimmark::AnimationController> DoRebuildAnimation() override;
    void DoBurningAnimation(const Ptr<Cell>& cell) override;
    void DoShowCombo(const Ptr<Zentro::Glimmark::DestroyGroup>& group, int32_t combo) override;
    void DoShowChain(const Ptr<Cell>& cell, int32_t chain) override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void OnGemMouseDown(BattleGem& gem);
    void SelectCell(BattleGem& gem);
    void ProcessDrag();
    bool IsPaused() const;
    Platform::Vec3 PointerWorld() const;
    Platform::Node& EffectParent();
    void PlaceGem(BattleGem& gem, Platform::Vec2 center);
    void ReturnGem(BattleGem& gem);

    void SubscribeStatic();
    void UnsubscribeStatic();
    void OnAllStatic(const Zentro::Glimmark::PuzzleStaticEventArgs& e);
    void DelayAndShowPuzzleTip();
    void StopPuzzleTip();
    void ShowBackLight();
    void HideBackLight();
    void HideBackLightIfPassed();

    Platform::Routine DestroyRoutine(Ptr<Cell> cell, std::shared_ptr<DestroyAnimationControllerWrapper> wrapper);
    Platform::Routine BulletRoutine(Ptr<Cell> cell, Platform::Vec3 from, Platform::Ref<BattleAlly> ally,
                                    std::shared_ptr<DestroyAnimationControllerWrapper> wrapper);
    Platform::Routine RebuildRoutine(Ptr<Zentro::Glimmark::AnimationController> controller);
    // One full turn of every listed gem, all together.
    std::vector<Platform::Tween> TurnAll(Platform::Ease ease);
    // Until every tween given has ended (completed or killed).
    static Platform::WaitUntil AllEnded(std::vector<Platform::Tween> tweens);
    Platform::Routine PuzzleTipRoutine();
    Platform::Routine BackLightRoutine();
    Platform::Routine LabelRoutine(std::string text, Platform::Vec3 at);
    Platform::Routine EnableRoutine(Platform::Tween last, std::function<void()> callback);
    Platform::Routine CompleteLater(Ptr<Zentro::Glimmark::AnimationController> controller);
    void ShowLabel(const Cell& cell, std::string text);
    float DestroyTimeScale() const;

    std::vector<Platform::Ref<BattleGem>> gemList;
    Platform::Ref<BattleGem> selectedGem;
    Platform::Ref<Battle> battle;
    std::weak_ptr<Zentro::Glimmark::Puzzle> puzzle_;
    Platform::RoutineHandle puzzleTipCoroutine;
    Platform::Ref<PuzzleTipArrow> puzzleTipArrow;
    bool isPuzzleEnable = true;
    Platform::Vec3 dragBeginPoint{};
    bool isDragging = false;
    int32_t burningBeforeStatic = 0;
    bool isBackLightEnabled = false;
    bool isLightPassed = false;
    Platform::Tween selectPulse_;
    Platform::SubscriptionId staticSub_ = 0;
    std::weak_ptr<Zentro::Glimmark::Puzzle> staticPuzzle_;
};
