/*
 * Runs a buff's life on its member, from attaching through refreshes and round ends to removal.
 * Attach applies the record's generic attributes, notes what it added and subscribes to the
 * member's ActionEnd. Each such event may trigger the buff, uses up one round and, at zero, calls
 * Clear, which sends a detach action through the current director. Detach undoes what Attach
 * noted, and derived buffs add their own behaviour through the On... hooks.
 */
#include "battle/buffs/Buff.h"

#include <algorithm>
#include <array>

#include "battle/actions/ActionEventArgs.h"
#include "battle/actions/AttachBuffAction.h"
#include "battle/actions/DetachBuffAction.h"
#include "battle/actions/TriggerBuffAction.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/buffs/BuffRegistry.h"
#include "battle/director/Director.h"
#include "battle/units/FloatCast.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark {

namespace {

void AddGain(ValueEx& value, float v) { value.Gain(value.Gain() + v); }
void AddScale(ValueEx& value, float v) { value.Scale(value.Scale() + v); }

// The function must be purely additive: Detach calls it with the negated value to undo the
// attachment.
struct GenericKey {
    std::string_view key;
    void (*add)(Member&, float);
};

// The attribute each generic key raises, in the order they are applied and removed.
const std::array<GenericKey, 17>& GenericKeys() {
    static const std::array<GenericKey, 17> keys{{
        {"HP",
         [](Member& m, float v) {
             // Gain and current health move together. A value of 200 takes health from 500 to 700,
             // and detaching takes 200 off again.
             AddGain(m.HP(), v);
             m.HP().HPValue(m.HP().HPValue() + v);
         }},
        {"ATK_Physical", [](Member& m, float v) { AddGain(m.PhysicsAttack(), v); }},
        {"ATK_Physical_Scale", [](Member& m, float v) { AddScale(m.PhysicsAttack(), v); }},
        {"ATK_Physical_Critical",
         [](Member& m, float v) { m.PhysicsAttack().CriticalRate(m.PhysicsAttack().CriticalRate() + v); }},
        {"HIT_Physical_Rate", [](Member& m, float v) { m.PhysicsAttack().HitRate(m.PhysicsAttack().HitRate() + v); }},
        {"DEF_Physical", [](Member& m, float v) { AddGain(m.PhysicsDefense(), v); }},
        {"DEF_Physical_Scale", [](Member& m, float v) { AddScale(m.PhysicsDefense(), v); }},
        {"DOG_Physical_Rate",
         [](Member& m, float v) { m.PhysicsDefense().DodgeRate(m.PhysicsDefense().DodgeRate() + v); }},
        {"ATK_Magic", [](Member& m, float v) { AddGain(m.MagicAttack(), v); }},
        {"ATK_Magic_Scale", [](Member& m, float v) { AddScale(m.MagicAttack(), v); }},
        {"ATK_Magic_Critical",
         [](Member& m, float v) { m.MagicAttack().CriticalRate(m.MagicAttack().CriticalRate() + v); }},
        {"HIT_Magic_Rate", [](Member& m, float v) { m.MagicAttack().HitRate(m.MagicAttack().HitRate() + v); }},
        {"DEF_Magic", [](Member& m, float v) { AddGain(m.MagicDefense(), v); }},
        {"DEF_Magic_Scale", [](Member& m, float v) { AddScale(m.MagicDefense(), v); }},
        {"DOG_Magic_Rate", [](Member& m, float v) { m.MagicDefense().DodgeRate(m.MagicDefense().DodgeRate() + v); }},
        {"ATK_Critical",
         [](Member& m, float v) {
             // Raises both critical rates, on top of what the separate physical and magic keys
             // add.
             m.PhysicsAttack().CriticalRate(m.PhysicsAttack().CriticalRate() + v);
             m.MagicAttack().CriticalRate(m.MagicAttack().CriticalRate() + v);
         }},
        {"Per_Destroy_Energy", [](Member& m, float v) { m.PerDestroyEnergy(m.PerDestroyEnergy() + v); }},
    }};
    return keys;
}

}  // namespace

Model::Ptr<Buff> Buff::CreateBuff(const Model::Ptr<AttachBuffAction>& buffAction) {
    return BuffRegistry::Catalogue().Create(buffAction);
}

// These keys steer the buff itself, so Refresh takes them from the incoming record and does not
// add or compare them.
bool Buff::IsSpecialKey(std::string_view key) {
    return key == BuffInfo::BUFF_ICON || key == BuffInfo::BUFF_ROUND || key == BuffInfo::BUFF_RATE ||
           key == BuffInfo::BUFF_TARGET || key == BuffInfo::BUFF_TARGET_LEVEL || key == BuffInfo::BUFF;
}

Buff::Buff(Model::Ptr<AttachBuffAction> buffAction) : buffAction_(std::move(buffAction)) {
    info_ = buffAction_ ? buffAction_->Buff() : nullptr;
    RoundsRemain(info_ ? info_->Rounds() : 0);
}

Buff::~Buff() = default;

Member* Buff::Target() const { return buffAction_ ? buffAction_->Target() : nullptr; }
Member* Buff::Speller() const { return buffAction_ ? buffAction_->Actor() : nullptr; }

std::string Buff::ToString() const { return info_ ? info_->Name() : std::string(); }

void Buff::Attach() {
    Member* target = Target();
    // A second Attach would add the attributes twice and lose the first subscription's handle.
    if (attached_ || !target) return;
    attached_ = true;
    // Remembered because Refresh swaps the action and Target() follows it, while Detach must undo
    // its work on this very member.
    subscribedTarget_ = target;
    // A strong reference here would let the member's event keep the buff alive.
    std::weak_ptr<Buff> self = weak_from_this();
    actionEndSubscription_ = target->ActionEnd.Subscribe([self](Member&, const ActionEventArgs&) {
        // The round end may remove the buff from its member: hold it for the call.
        if (auto buff = self.lock()) buff->OnTargetActionEnd();
    });
    OnAttach();
    applied_.clear();
    if (!info_) return;
    for (const GenericKey& g : GenericKeys()) {
        float v = info_->GetAddtionalValue(std::string(g.key), 0);
        // Keys that are absent read as 0 and are not noted, so Detach has nothing to undo for
        // them.
        if (v == 0) continue;
        g.add(*target, v);
        applied_.emplace_back(g.key, v);
    }
}

void Buff::Detach() {
    if (!attached_) return;
    attached_ = false;
    Member* target = subscribedTarget_;
    // Exactly what Attach added, so refreshes never leave a remainder on the member.
    for (const GenericKey& g : GenericKeys()) {
        auto it = std::find_if(applied_.begin(), applied_.end(), [&](const auto& a) { return a.first == g.key; });
        if (it != applied_.end() && target) g.add(*target, -it->second);
    }
    applied_.clear();
    OnDetach();
    if (target) target->ActionEnd.Unsubscribe(actionEndSubscription_);
    subscribedTarget_ = nullptr;
    actionEndSubscription_ = 0;
}

// Replaces the action and combines the records by the incoming one's overlay rule. The generic
// attributes already on the member are not touched here. A null action is ignored; an action
// without a record changes only the action, and OnRefresh still runs.
void Buff::Refresh(const Model::Ptr<AttachBuffAction>& buffAction) {
    if (!buffAction) return;
    Model::Ptr<AttachBuffAction> old = buffAction_;
    buffAction_ = buffAction;
    const Model::Ptr<Glimmark::BuffInfo>& incoming = buffAction->Buff();
    if (!incoming) {
        OnRefresh(old, buffAction_);
        return;
    }
    Model::Ptr<Glimmark::BuffInfo> held = info_;
    switch (incoming->Overlay()) {
        case BuffOverlay::PreferGreat:
        case BuffOverlay::Merge: {
            // The incoming record is usually the spell's one shared record: stack on a copy, so no
            // later attach of that spell starts from stacked values.
            auto merged = std::make_shared<Glimmark::BuffInfo>(*incoming);
            // With 10 held and 15 incoming, PreferGreat keeps 15 and Merge gives 25. With 2 rounds
            // left and 3 incoming, they leave 3 and 5 rounds. The loop walks the incoming copy, so
            // a key found only in the held record is dropped.
            bool prefer = incoming->Overlay() == BuffOverlay::PreferGreat;
            for (auto& [key, value] : merged->AdditionalValues()) {
                if (IsSpecialKey(key)) continue;
                const float* before = held ? held->AdditionalValues().Find(key) : nullptr;
                if (prefer)
                    value = std::max(before ? *before : 0.0f, value);
                else if (before)
                    value = *before + value;
            }
            info_ = std::move(merged);
            // Design counts reach the int32 limits: the sum saturates rather than wraps.
            RoundsRemain(prefer ? incoming->Rounds()
                                : ClampToInt32(static_cast<int64_t>(RoundsRemain()) + incoming->Rounds()));
            break;
        }
        case BuffOverlay::None:
            info_ = incoming;
            RoundsRemain(incoming->Rounds());
            break;
        // Other overlay values take the new record but keep the rounds that remain.
        default: info_ = incoming; break;
    }
    OnRefresh(old, buffAction_);
}

void Buff::Clear() {
    if (isCleared_) return;
    auto director = Director::Current();
    // Returns before marking the buff as cleared, so a later call can still remove it once a
    // director is current.
    if (!director) return;
    auto action = std::make_shared<DetachBuffAction>();
    action->Actor(Target());
    action->Buff(info_);
    action->PrevAction(buffAction_);
    action->Target(Target());
    // Marked first: the detach may reach this buff's own handlers again.
    isCleared_ = true;
    director->Execute(action);
}

// The trigger comes before the countdown, so a buff also triggers in its last round. With 2
// rounds, the first call leaves 1 and the second leaves 0 and clears the buff.
void Buff::OnTargetActionEnd() {
    if (info_ && info_->CanTrigger()) {
        auto action = std::make_shared<TriggerBuffAction>();
        action->Actor(Speller());
        action->Buff(info_);
        action->Target(Target());
        // The hook sees the action before it is executed, so a derived buff can fill in its
        // damage.
        OnTrigger(action);
        if (auto director = Director::Current()) director->Execute(action);
    }
    // Subtracts in 64 bits, so the lowest int32 value stays put instead of wrapping to a huge
    // count.
    RoundsRemain(ClampToInt32(static_cast<int64_t>(RoundsRemain()) - 1));
    OnRoundEnd();
    if (RoundsRemain() <= 0) Clear();
}

}  // namespace Zentro::Glimmark
