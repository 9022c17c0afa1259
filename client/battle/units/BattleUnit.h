#pragma once
// A battle member's figure on screen, the base of the hero heads and the enemy cards: it binds a
// core member, follows its buffs into the buff row, raises Click when tapped, shows damage numbers
// and shakes. Once its object is destroyed it follows nothing of the member any more.
#include <string>

#include "battle/spells/SpellEnums.h"
#include "model/core/Event.h"
#include "model/core/Reflection.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentEvent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/media/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"

namespace Zentro::Glimmark {
class Member;
class Buff;
class BuffEventArgs;
}  // namespace Zentro::Glimmark

class BattleBuffList;

class BattleUnit : public Platform::Component, public Platform::IPointerClickHandler {
public:
    using MemberPtr = Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Member>;

    BattleUnit() = default;
    // Settings only: a copy is bound to no member and keeps no runtime listener.
    BattleUnit(const BattleUnit& o);

    // Element icon (ally) or picture (enemy); the gem bullets fly to it. May be absent.
    Platform::Ref<Platform::Image> Career;
    Platform::Ref<Platform::Image> HeadImage;
    Platform::Ref<Platform::Image> BorderImage;
    Platform::Ref<BattleBuffList> BuffList;
    // Height above the pivot, in the unit's local units, where damage numbers appear.
    float DamagePosition = 0;
    int DamageFontSize = 35;
    float DamageRaise = 50;
    // Sender: the unit.
    Platform::ComponentEvent<BattleUnit&> Click;

    void RemapRefs(const Platform::CloneMap& m) override;

    const MemberPtr& Member() const { return member; }
    // The property alone: no binding, no display.
    void Member(MemberPtr value) { member = std::move(value); }

    virtual void SetupMember(MemberPtr value);
    void ShowDamage(const std::string& damageText, Zentro::Glimmark::SpellType spellType, bool isCritical);
    void Shake();

    void OnPointerClick(Platform::PointerEventData& e) override;

protected:
    // Shows the member's element, head and border.
    virtual void OnMemberChanged();
    // The picture when there is one; else a plain `fallback` (a picture the bundle lacks would
    // otherwise draw as a white box over the unit).
    static void ShowPicture(const Platform::Ref<Platform::Image>& image, Platform::SpritePtr sprite,
                            Platform::Color fallback);
    // The plain stand-in for a missing figure: the element's colour, darkened.
    Platform::Color FigureFallback() const;
    // Drops every subscription to the member and every Click listener.
    void OnDestroyed() override;

    MemberPtr member;
    Platform::Tween shakeTween;

private:
    void FollowBuffs();

    Zentro::Glimmark::Model::Event<Zentro::Glimmark::Member&, const Zentro::Glimmark::BuffEventArgs&>::Scoped
        buffAttached_,
        buffDetached_;
    Zentro::Glimmark::Model::Event<Zentro::Glimmark::Member&>::Scoped buffClear_;
};
