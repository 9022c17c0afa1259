#pragma once
// The player's heroes on the game server: summon from soul stones, star and quality steps, putting
// on and taking off equipment, and the batched skill upgrades. The server decides every outcome;
// the account changes through the reply's delta (the skill batch alone applies its taps at once).
#include <cstdint>
#include <memory>
#include <string>

#include "dataengine/HttpBase.h"
#include "dataengine/HttpUserSkill.h"
#include "model/account/RespCommonList.h"
#include "model/account/UserItem.h"
#include "model/account/UserSkill.h"

namespace Zentro::Glimmark::DataEngine {

class HttpUserCard : public HttpBase {
public:
    using ItemsReply = Model::RespCommonList<Model::Ptr<Model::UserItem>>;
    using Failed = HttpCompletedEventHandler<Model::RespBase>;
    template <class T>
    using Done = HttpCompletedEventHandler<T>;

    HttpUserCard();

    void SummonUserCard(int32_t cardId, Done<Model::RespBase> completedEvent, Failed failedEvent);
    void PromoteCardQuality(int32_t cardId, Done<Model::RespBase> completedEvent, Failed failedEvent);
    void PromoteCardStar(int32_t cardId, Done<Model::RespBase> completedEvent, Failed failedEvent);
    // The reply lists the items handed to the player (a reward list when not empty).
    void AddCardItem(int32_t cardId, int32_t itemId, Done<ItemsReply> completedEvent, Failed failedEvent);
    void RemoveCardItem(int32_t cardId, int32_t itemId, Done<ItemsReply> completedEvent, Failed failedEvent);
    // "Card/{path}" with a UserCard {userId, cardId} or a CardItem {userId, cardId, itemId}.
    void doHttpCard(const std::string& path, int32_t cardId, Done<Model::RespBase> completedEvent, Failed failedEvent);
    void doHttpCardItem(const std::string& path, int32_t cardId, int32_t itemId, Done<Model::RespBase> completedEvent,
                        Failed failedEvent);

    // Both do nothing while any skill batch is on its way.
    void AddCardSkill(const Model::Ptr<Model::UserSkill>& skill, int32_t costCoin, int32_t addLv);
    void SubmitPromoteSkill(Done<HttpUserSkill::SkillsReply> completedEvent = nullptr, Failed failedEvent = nullptr);

    HttpUserSkill& hus() { return *hus_; }

private:
    std::unique_ptr<HttpUserSkill> hus_;
};

}  // namespace Zentro::Glimmark::DataEngine
