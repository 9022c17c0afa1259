#pragma once
// The skill-promotion batch of one hero screen: each tap raises a skill on the device at once
// (level, coins, one skill point) and the taps go to the server later as one request. A refusal
// puts the account back as it was before the batch, then applies what the server sent with it.
//
// The batch lives in a shared block that the request's handlers hold, so the batch ends (and the
// in-flight flag clears) even when the screen's object is gone before the reply.
#include <atomic>
#include <cstdint>
#include <memory>

#include "dataengine/HttpBase.h"
#include "model/account/RespCommonList.h"
#include "model/account/UserSkill.h"

namespace Zentro::Glimmark::DataEngine {

class HttpUserSkill : public HttpBase {
public:
    using SkillsReply = Model::RespCommonList<Model::Ptr<Model::UserSkill>>;
    using Failed = HttpCompletedEventHandler<Model::RespBase>;

    // The pending skills and what the batch took locally.
    struct Batch {
        Model::List<Model::Ptr<Model::UserSkill>> _listSkill;      // the account's own records
        Model::List<Model::Ptr<Model::UserSkill>> _listRockSkill;  // copies from before the first upgrade
        int32_t _totalCoin = 0;
        int32_t _tmpSkillPt = 0;  // skill points when the batch began; 0 while none has begun
    };

    // True while a batch is being submitted, for every object of the process: upgrades and the
    // user-detail refresh wait for it, so neither overwrites what the batch applied locally.
    static inline std::atomic<bool> _isSubmiss{false};

    HttpUserSkill();

    // One upgrade, applied to the account at once. Nothing happens for addLv of 0 or below or when
    // the player has fewer skill points than addLv.
    void AddCardSkill(const Model::Ptr<Model::UserSkill>& skill, int32_t costCoin, int32_t addLv);
    // Sends the batch; an empty batch sends nothing.
    void SubmitPromoteSkill(HttpCompletedEventHandler<SkillsReply> completedEvent, Failed failedEvent);
    // "Card/promote_card_skill" with the pending skills and the levels each gained.
    void PromoteCardSkill(const Model::List<Model::Ptr<Model::UserSkill>>& list,
                          HttpCompletedEventHandler<SkillsReply> completedEvent, Failed failedEvent);

    const Batch& batch() const { return *batch_; }

    // The steps of a refusal, on the batch they act on.
    static void rollbackCardSkill(Batch& batch);
    // Applies the timer points and the skill levels that a refusal carries; a success is left to
    // the delta merge.
    static void ResetSkillCache(const Model::RespBase* reply, const Model::List<Model::Ptr<Model::UserSkill>>* skills,
                                bool isResetTime);
    static void clearSkillData(Batch& batch);

private:
    std::shared_ptr<Batch> batch_;
};

}  // namespace Zentro::Glimmark::DataEngine
