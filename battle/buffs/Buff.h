#pragma once
// A lasting effect on one member, made by name from its record: the generic attribute keys, round
// counting and triggering; the catalogue's classes add their own behaviour through the hooks.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/core/Event.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class AttachBuffAction;
class BuffInfo;
class Member;
class TriggerBuffAction;

class Buff : public std::enable_shared_from_this<Buff> {
public:
    using RemainRoundChangedEvent = Model::Event<const Buff&>;

    // The buff's class by the record's implementation name; the base class for an empty Name or an
    // unknown class.
    static Model::Ptr<Buff> CreateBuff(const Model::Ptr<AttachBuffAction>& buffAction);
    // The parameters that configure a buff rather than change an attribute.
    static bool IsSpecialKey(std::string_view key);

    explicit Buff(Model::Ptr<AttachBuffAction> buffAction);
    Buff(const Buff&) = delete;
    Buff& operator=(const Buff&) = delete;
    virtual ~Buff();

    RemainRoundChangedEvent RemainRoundChanged;

    const Model::Ptr<AttachBuffAction>& BuffAction() const { return buffAction_; }
    // The record the buff works with: the attach action's, or its own stacked copy after a Merge or
    // PreferGreat refresh.
    const Model::Ptr<Glimmark::BuffInfo>& BuffInfo() const { return info_; }
    // The member holding the buff.
    Member* Target() const;
    // The member that attached it.
    Member* Speller() const;
    int32_t RoundsRemain() const { return roundsRemain_; }
    void RoundsRemain(int32_t v) {
        roundsRemain_ = v;
        OnRemainRoundChanged();
    }
    bool IsCleared() const { return isCleared_; }

    // Called by the member once, after adding the buff to its list.
    void Attach();
    // Takes back exactly what Attach added, whatever the record holds by now.
    void Detach();
    // A second attach of the same name: the stacking rule of the new record, applied to a copy of it.
    void Refresh(const Model::Ptr<AttachBuffAction>& buffAction);
    // Asks for the buff's removal through a detach action, once.
    void Clear();

    virtual std::string ToString() const;

protected:
    virtual void OnAttach() {}
    virtual void OnDetach() {}
    virtual void OnRefresh(const Model::Ptr<AttachBuffAction>& oldBuffAction,
                           const Model::Ptr<AttachBuffAction>& newBuffAction) {
        (void)oldBuffAction;
        (void)newBuffAction;
    }
    virtual void OnTrigger(const Model::Ptr<TriggerBuffAction>& action) { (void)action; }
    virtual void OnRoundEnd() {}
    virtual void OnRemainRoundChanged() { RemainRoundChanged.Raise(*this); }

private:
    void OnTargetActionEnd();

    Model::Ptr<AttachBuffAction> buffAction_;
    Model::Ptr<Glimmark::BuffInfo> info_;
    bool isCleared_ = false;
    int32_t roundsRemain_ = 0;
    // The amounts Attach added, by generic key, so Detach subtracts exactly those.
    std::vector<std::pair<std::string_view, float>> applied_;
    bool attached_ = false;
    Model::SubscriptionId actionEndSubscription_ = 0;
    Member* subscribedTarget_ = nullptr;
};

}  // namespace Zentro::Glimmark
