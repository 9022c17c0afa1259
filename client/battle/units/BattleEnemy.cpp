/*
 * Shows an enemy card and keeps its HP bar and round badge in step with the member. Binding fills
 * in the pictures, the bar and the badge directly, then subscribes to HP and round changes, which
 * go through UpdateHP and SetRoundText. A round of 1 starts an endless badge pulse that another
 * value stops. ShowDestroyRecord is separate from the binding: it clones a hidden child, animates
 * the clone over the card and destroys it when its fade ends.
 */
#include "client/battle/units/BattleEnemy.h"

#include <algorithm>
#include <string>

#include "battle/BattleType.h"
#include "battle/director/Director.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "client/battle/gems/DestroyRecordItemVisual.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/battle/scene/Battle.h"
#include "client/battle/toolbar/PVEToolBarView.h"
#include "client/ui/resources/ResourceLoader.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;
namespace G = Zentro::Glimmark;

BattleEnemy::BattleEnemy(const BattleEnemy& o)
    : BattleUnit(o),
      CardBack(o.CardBack),
      HPBar(o.HPBar),
      HPMaskAnimation(o.HPMaskAnimation),
      Round(o.Round),
      DestroyRecordPrefab(o.DestroyRecordPrefab) {}

void BattleEnemy::RemapRefs(const CloneMap& m) {
    BattleUnit::RemapRefs(m);
    m.Remap(CardBack);
    m.Remap(HPBar);
    m.Remap(HPMaskAnimation);
    m.Remap(Round);
    m.Remap(DestroyRecordPrefab);
}

// The badge has no reference of its own; it is found as the parent of the Round text, so that text
// must stay its direct child.
Node* BattleEnemy::Badge() const {
    const Text* round = Round.Get();
    return round ? round->GetNode().Parent() : nullptr;
}

// Does not call the base version, because the card takes its pictures from other loaders than the
// hero head. Both subscriptions go first, so that even a null member ends the old binding.
void BattleEnemy::OnMemberChanged() {
    hpChanged_.Reset();
    roundChanged_.Reset();
    if (!member || !member->Monster()) return;
    const G::MonsterInfo& monster = *member->Monster();
    ShowPicture(Career, ResourceLoader::LoadSprite("Career" + std::to_string(static_cast<int32_t>(monster.Element()))),
                {0, 0, 0, 0});
    ShowPicture(HeadImage, ResourceLoader::LoadCharacter(monster.ImageId(), SpriteSize::Small), FigureFallback());
    ShowPicture(CardBack, ResourceLoader::LoadCardBack(monster.Quality()), {0.16f, 0.14f, 0.22f, 1});
    ShowPicture(BorderImage, ResourceLoader::LoadCardBorder(monster.Quality()), {0, 0, 0, 0});
    if (ProgressBar* bar = HPBar.Get()) {
        bar->Max(member->HP().MaxHP());
        // Set directly, without the slide and flash of UpdateHP, since a new binding is not a hit.
        bar->Progress(member->HP().HPValue());
    }
    SetRoundText(member->Movement() ? member->Movement()->RoundRemain() : 0);
    const Ref<BattleEnemy> self(this);
    hpChanged_ = {member->HP().ValueChanged, [self](G::ValueEx&) {
                      if (BattleEnemy* enemy = self.Get(); enemy && !enemy->IsBeingDestroyed()) enemy->UpdateHP();
                  }};
    roundChanged_ = {member->RoundRemainChanged, [self](G::Member& m) {
                         if (BattleEnemy* enemy = self.Get(); enemy && !enemy->IsBeingDestroyed())
                             enemy->SetRoundText(m.Movement() ? m.Movement()->RoundRemain() : 0);
                     }};
}

void BattleEnemy::OnFirstFrame() {
    // In the arena the tool bar shows the opponent team's HP instead.
    const auto director = G::Director::Current();
    // Decided once, on the first frame; without a current director the bar and badge stay visible.
    if (!director || director->BattleType() != G::BattleType::PVP) return;
    if (Node* badge = Badge()) badge->SetActive(false);
    if (ProgressBar* bar = HPBar.Get()) bar->GetNode().SetActive(false);
}

void BattleEnemy::UpdateHP() {
    if (!member) return;
    if (ProgressBar* bar = HPBar.Get()) bar->AnimateValueTo(member->HP().HPValue(), 0.4f);
    if (GenericAnimation* pulse = HPMaskAnimation.Get()) pulse->PlayIn(0);
}

void BattleEnemy::SetRoundText(int round) {
    // The number shown comes from the member whenever it has a Movement, and from the argument
    // otherwise. The pulse below goes by the argument alone.
    const int shown = member && member->Movement() ? member->Movement()->RoundRemain() : round;
    if (Text* text = Round.Get()) text->text(std::to_string(std::max(0, shown)));
    Node* badge = Badge();
    if (round == 1) {
        // A pulse already running is left alone, so a repeated 1 does not make it jump. With
        // endless Yoyo loops the badge grows to 1.5 in 0.3 s and shrinks back in the next 0.3 s.
        if (badge && !roundTween.IsActive())
            roundTween = Tweens::Scale(*badge, {1.5f, 1.5f, 1}, 0.3).SetLoops(-1, LoopType::Yoyo);
        const auto director = G::Director::Current();
        if (director && director->BattleType() == G::BattleType::PVE)
            if (Battle* battle = Battle::Current())
                if (PVEToolBarView* bar = battle->PVEToolBar.Get()) bar->CheckFirstAttackGuide(member);
        return;
    }
    // The pulse never ends by itself, and killing it can leave the badge at a scale between 1 and
    // 1.5, hence the reset to 1 below.
    roundTween.Kill();
    roundTween = Tween();
    if (badge) badge->SetLocalScale({1, 1, 1});
}

void BattleEnemy::ShowDestroyRecord(const G::Model::Ptr<G::DestroyRecordItem>& record) {
    DestroyRecordItemVisual* prefab = DestroyRecordPrefab.Get();
    if (!prefab || !record) return;
    Node& copy = GetEngine().Instantiate(prefab->GetNode(), &GetNode());
    // The prefab child is kept inactive, so its copy has to be switched on.
    copy.SetActive(true);
    DestroyRecordItemVisual* item = copy.GetComponent<DestroyRecordItemVisual>();
    if (item) item->Setup(record);
    RectTransform& rect = RectTransform::Of(copy);
    rect.anchoredPosition({0, 20});
    // Starts invisibly small, and 20 above its anchor, for the pop and the rise below.
    copy.SetLocalScale({0, 0, 1});
    CanvasGroup* group = copy.GetComponent<CanvasGroup>();
    if (!group) group = &copy.AddComponent<CanvasGroup>();

    // Tweens still running on the card are brought to their end first; a punch started in the
    // middle of another would take the swollen scale as its resting size.
    Tweens::KillTarget(GetNode(), true);
    Tweens::PunchScale(GetNode(), {0.05f, 0.05f, 0}, 0.3, 10, 1);
    Tweens::Scale(copy, {1, 1, 1}, 0.2);
    const Ref<RectTransform> itemRect(rect);
    // The copy grows to full size in 0.2 s while it rises from 20 to 50 over 1 s. If the rect is
    // already gone, the getter returns the end value and the setter does nothing.
    Tweens::To<float>([itemRect] { return itemRect ? itemRect->anchoredPosition().y : 50.f; },
                      [itemRect](float y) {
                          if (RectTransform* r = itemRect.Get()) r->anchoredPosition({r->anchoredPosition().x, y});
                      },
                      50.f, 1.0)
        .SetTarget(rect);
    const Ref<Node> node(copy);
    // Starts at 0.7 s and lasts 0.3 s, so the copy is fully faded at 1.0 s, just as the rise ends,
    // and is then destroyed.
    ViewTweens::Fade(*group, 0, 0.3).SetDelay(0.7).OnComplete([node] {
        if (Node* n = node.Get()) n->GetEngine().Destroy(*n);
    });
}

void BattleEnemy::OnDestroyed() {
    BattleUnit::OnDestroyed();
    hpChanged_.Reset();
    roundChanged_.Reset();
}
