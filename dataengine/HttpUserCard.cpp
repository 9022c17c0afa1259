/*
 * Sends the hero and equipment requests, each as a small record posted to a "Card/" path. The
 * three hero steps share doHttpCard; putting on and taking off build their own request because
 * their reply carries a list of items. Skill upgrades go to the HttpUserSkill object that each
 * instance owns, unless a batch is being submitted.
 */
#include "dataengine/HttpUserCard.h"

#include "dataengine/ParamHelper.h"
#include "model/account/CardItem.h"
#include "model/account/UserCard.h"

namespace Zentro::Glimmark::DataEngine {

using Model::Ptr;
using Model::RespBase;

// Each instance has its own batch, but the _isSubmiss flag tested below belongs to the class, so a
// submit from one instance holds back the others.
HttpUserCard::HttpUserCard() : hus_(std::make_unique<HttpUserSkill>()) {}

void HttpUserCard::SummonUserCard(int32_t cardId, Done<RespBase> completedEvent, Failed failedEvent) {
    doHttpCard("summon_user_card", cardId, std::move(completedEvent), std::move(failedEvent));
}

void HttpUserCard::PromoteCardQuality(int32_t cardId, Done<RespBase> completedEvent, Failed failedEvent) {
    doHttpCard("promote_card_quality", cardId, std::move(completedEvent), std::move(failedEvent));
}

void HttpUserCard::PromoteCardStar(int32_t cardId, Done<RespBase> completedEvent, Failed failedEvent) {
    doHttpCard("promote_card_star", cardId, std::move(completedEvent), std::move(failedEvent));
}

void HttpUserCard::AddCardItem(int32_t cardId, int32_t itemId, Done<ItemsReply> completedEvent, Failed failedEvent) {
    auto body = std::make_shared<Model::CardItem>(userId(), cardId, itemId);
    doAsyncWeb<ItemsReply>(getAccountByPath("Card/add_card_item"), ParamHelper::getObjectParam(body, false),
                           std::move(completedEvent), std::move(failedEvent));
}

void HttpUserCard::RemoveCardItem(int32_t cardId, int32_t itemId, Done<ItemsReply> completedEvent, Failed failedEvent) {
    auto body = std::make_shared<Model::CardItem>(userId(), cardId, itemId);
    doAsyncWeb<ItemsReply>(getAccountByPath("Card/remove_card_item"), ParamHelper::getObjectParam(body, false),
                           std::move(completedEvent), std::move(failedEvent));
}

// Sets just the player's and the hero's id; the payload then holds these two fields and no other
// part of UserCard.
void HttpUserCard::doHttpCard(const std::string& path, int32_t cardId, Done<RespBase> completedEvent,
                              Failed failedEvent) {
    auto body = std::make_shared<Model::UserCard>();
    body->userId(userId());
    body->cardId(cardId);
    doAsyncWeb<RespBase>(getAccountByPath("Card/" + path), ParamHelper::getObjectParam(body, false),
                         std::move(completedEvent), std::move(failedEvent));
}

// The same record as AddCardItem, but the reply is read as a plain RespBase, so the items handed
// back are not available to the caller.
void HttpUserCard::doHttpCardItem(const std::string& path, int32_t cardId, int32_t itemId,
                                  Done<RespBase> completedEvent, Failed failedEvent) {
    auto body = std::make_shared<Model::CardItem>(userId(), cardId, itemId);
    doAsyncWeb<RespBase>(getAccountByPath("Card/" + path), ParamHelper::getObjectParam(body, false),
                         std::move(completedEvent), std::move(failedEvent));
}

// A tap made during a submit is dropped, not queued.
void HttpUserCard::AddCardSkill(const Ptr<Model::UserSkill>& skill, int32_t costCoin, int32_t addLv) {
    if (HttpUserSkill::_isSubmiss) return;
    hus_->AddCardSkill(skill, costCoin, addLv);
}

// When a submit is already running, neither handler is called, so a caller must not wait for one.
void HttpUserCard::SubmitPromoteSkill(Done<HttpUserSkill::SkillsReply> completedEvent, Failed failedEvent) {
    if (HttpUserSkill::_isSubmiss) return;
    hus_->SubmitPromoteSkill(std::move(completedEvent), std::move(failedEvent));
}

}  // namespace Zentro::Glimmark::DataEngine
