/*
 * Collects skill upgrades into a batch that is applied to the account at once, sends them as one
 * request and undoes them when the server refuses. AddCardSkill fills the shared batch with the
 * raised records, their starting copies and what was taken; PromoteCardSkill turns it into upgrade
 * items and raises the in-flight flag. A success just clears the batch, while a final failure
 * rolls the account back and then applies the values the refusal carries. Upgrading stops the
 * skill-point timer, and the failure path starts it again.
 */
#include "dataengine/HttpUserSkill.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "dataengine/DataManage.h"
#include "dataengine/ITimerManage.h"
#include "dataengine/LogHelper.h"
#include "dataengine/ParamHelper.h"
#include "model/account/AccData.h"
#include "model/core/DeepCopyHelper.h"
#include "model/data/Enumerations.h"

namespace Zentro::Glimmark::DataEngine {

using Model::Ptr;
using Model::UserSkill;

namespace {

Model::AccData* Account() { return DataManage::Current().AccInfo(); }

// Null while there is no account or no user record, so callers test the result before touching
// coins or points.
Model::UserDetail* Player() {
    Model::AccData* acc = Account();
    return acc ? acc->UserInfo().get() : nullptr;
}

// Identity is the pair of ids, not the pointer: the starting copies and the server's records are
// different objects from the account's own.
bool SameSkill(const UserSkill& a, const UserSkill& b) {
    return a.cardId() == b.cardId() && a.skillId() == b.skillId();
}

// Every skill record of the account's heroes with that hero and skill id.
template <class F>
void ForEachAccountSkill(const UserSkill& key, F f) {
    Model::AccData* acc = Account();
    if (!acc || !acc->UserCards()) return;
    for (const auto& card : *acc->UserCards()) {
        if (!card || !card->cardSkills()) continue;
        for (const auto& s : *card->cardSkills())
            if (s && SameSkill(*s, key)) f(*s);
    }
}

// A box whose only button sends the request again is on the screen: that request ends the batch.
bool RetryPending(const Model::RespBase& reply) {
    const auto& path = reply.errorPath();
    // A box that carries a path navigates instead of sending again, so it does not count as a
    // retry and the batch ends.
    return path && path->msgType() == static_cast<int32_t>(Model::MessageBoxType::mbtRetry) &&
           path->errPath().empty() && reply.failView();
}

}  // namespace

HttpUserSkill::HttpUserSkill() : batch_(std::make_shared<Batch>()) {}

// With level 1, 1000 coins and 10 points, taps costing 150, 200 and 250 at addLv 1 leave level 4,
// 400 coins and 7 points. The batch then holds one skill, a total of 600 coins and a copy still at
// level 1.
void HttpUserSkill::AddCardSkill(const Ptr<UserSkill>& skill, int32_t costCoin, int32_t addLv) {
    Model::UserDetail* user = Player();
    if (!skill || !user || addLv <= 0 || user->skillPt() < addLv) return;
    // A level the server sent at the top of the range cannot rise: nothing is taken for it.
    if (skill->skillLv() > std::numeric_limits<int32_t>::max() - addLv) return;
    Batch& b = *batch_;
    auto held = std::find_if(b._listSkill.begin(), b._listSkill.end(),
                             [&](const Ptr<UserSkill>& s) { return SameSkill(*s, *skill); });
    if (held == b._listSkill.end()) {
        // The copy must be taken before the level rises below: both the rollback and upLv read the
        // starting level from it.
        auto copy = std::make_shared<UserSkill>();
        Model::DeepCopyHelper::Copy(copy.get(), skill.get());
        b._listRockSkill.push_back(copy);
        b._listSkill.push_back(skill);
        Log::LogHelper::Debug("Add skill, current count： {0}", b._listSkill.size());
    }
    // Only the first tap records the points. The guard above ensures at least addLv points, so at
    // least 1, and a recorded value can't be mistaken for the 0 that means no batch.
    if (b._tmpSkillPt <= 0) b._tmpSkillPt = user->skillPt();
    skill->skillLv(skill->skillLv() + addLv);
    if (costCoin > 0) {
        b._totalCoin += costCoin;
        user->coin(user->coin() - costCoin);
    }
    user->skillPt(user->skillPt() - std::min(addLv, user->skillPt()));
    // Regeneration pauses because a rollback writes the starting points back, which would wipe out
    // a point gained in between.
    if (ITimerManage* timers = ITimerManage::Current()) timers->StopTimerTick(LastTimeType::lttSkill, 0);
}

void HttpUserSkill::SubmitPromoteSkill(HttpCompletedEventHandler<SkillsReply> completedEvent, Failed failedEvent) {
    if (batch_->_listSkill.empty()) return;
    PromoteCardSkill(batch_->_listSkill, std::move(completedEvent), std::move(failedEvent));
}

void HttpUserSkill::PromoteCardSkill(const Model::List<Ptr<UserSkill>>& list,
                                     HttpCompletedEventHandler<SkillsReply> completedEvent, Failed failedEvent) {
    // A second submission during the first is dropped, and neither of its delegates is called.
    if (_isSubmiss) return;
    _isSubmiss = true;
    auto items = std::make_shared<Model::List<Ptr<Model::UserSkillExt>>>();
    for (const auto& skill : list) {
        auto item = std::make_shared<Model::UserSkillExt>();
        Model::DeepCopyHelper::Copy(item.get(), skill.get());
        // A skill without a starting copy gets an upLv of 0. One raised from 1 to 4 is sent with
        // skillLv 4 and upLv 3.
        int32_t before = skill->skillLv();
        for (const auto& copy : batch_->_listRockSkill)
            if (SameSkill(*copy, *skill)) before = copy->skillLv();
        item->upLv(skill->skillLv() - before);
        items->push_back(item);
    }

    // The handlers capture this local pointer; naming the member inside them would capture the
    // controller, which may be gone by then.
    std::shared_ptr<Batch> batch = batch_;
    auto succeeded = [batch](const Ptr<SkillsReply>&) {
        clearSkillData(*batch);
        _isSubmiss = false;
    };
    auto refused = [batch](const Ptr<Model::RespBase>& reply) {
        // Flag and batch stay as they are, because the request sent again ends through these same
        // handlers.
        if (reply && RetryPending(*reply)) return;
        // Every other failure ends the batch, so upgrades and the heartbeat are never held for the
        // rest of the run by a failure that no retry will follow.
        try {
            // The rollback comes first so that the server's values win: a skill rolled back to
            // level 3 ends at 5 if the refusal says 5.
            rollbackCardSkill(*batch);
            // The cast gives null for a reply of another type, and the skill levels are then left
            // as rolled back.
            auto skills = std::dynamic_pointer_cast<SkillsReply>(reply);
            ResetSkillCache(reply.get(), skills ? skills->list().get() : nullptr, true);
            if (ITimerManage* timers = ITimerManage::Current()) timers->StartTimerTick(LastTimeType::lttSkill, 0);
        } catch (const std::exception& e) {
            Log::LogHelper::Error("skill rollback failed:{0}", e.what());
        } catch (...) {
            Log::LogHelper::Error("skill rollback failed");
        }
        _isSubmiss = false;
    };
    Failed failed = refused;
    if (failedEvent)
        failed = [caller = std::move(failedEvent), refused](const Ptr<Model::RespBase>& reply) {
            // The batch ends even when the caller's delegate throws.
            try {
                caller(reply);
            } catch (...) {
                refused(reply);
                throw;
            }
            refused(reply);
        };
    doAsyncWeb<SkillsReply>(getAccountByPath("Card/promote_card_skill"), ParamHelper::getObjectParam(items),
                            std::move(completedEvent), std::move(failed), true, succeeded);
}

void HttpUserSkill::rollbackCardSkill(Batch& batch) {
    // An empty batch took nothing: its zero start points must not become the player's.
    if (batch._listSkill.empty()) return;
    Model::UserDetail* user = Player();
    if (user) user->coin(user->coin() + batch._totalCoin);
    // Levels are written by id into the records the account holds now, not through the pointers
    // collected at tap time.
    for (const auto& copy : batch._listRockSkill)
        ForEachAccountSkill(*copy, [&](UserSkill& s) { s.skillLv(copy->skillLv()); });
    if (user && batch._tmpSkillPt > 0) user->skillPt(batch._tmpSkillPt);
    clearSkillData(batch);
}

void HttpUserSkill::ResetSkillCache(const Model::RespBase* reply, const Model::List<Ptr<UserSkill>>* skills,
                                    bool isResetTime) {
    if (!reply || reply->isSuccess()) return;
    const auto& delta = reply->modData();
    const auto timer = delta ? delta->UserTimer() : nullptr;
    if (timer) {
        // The tick must not run half-way through, nor stay paused should the restart throw.
        struct Pause {
            ITimerManage* timers = ITimerManage::Current();
            Pause() {
                if (timers) timers->isUpdateTimer(true);
            }
            ~Pause() {
                if (timers) timers->isUpdateTimer(false);
            }
        } pause;
        // The points are set whether or not the timer is also restarted below.
        if (Model::UserDetail* user = Player()) user->skillPt(timer->skillPt());
        if (isResetTime && pause.timers && timer->checkResetTime())
            pause.timers->ResetUserTick(reply->time(), timer->energyTime(), timer->skillPtTime(), timer->breadTime());
    }
    if (!skills) return;
    for (const auto& s : *skills)
        if (s) ForEachAccountSkill(*s, [&](UserSkill& held) { held.skillLv(s->skillLv()); });
}

// Empties the block but keeps it, so the same screen can collect its next batch in it.
void HttpUserSkill::clearSkillData(Batch& batch) {
    batch._listSkill.clear();
    batch._listRockSkill.clear();
    batch._totalCoin = 0;
    batch._tmpSkillPt = 0;
}

}  // namespace Zentro::Glimmark::DataEngine
