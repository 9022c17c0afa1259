/*
 * Stores what a map battle was begun with and answers the base context's questions from it. The
 * constructor takes only the offset and the session, so whoever begins the battle sets the level,
 * sub-level and record afterwards. Until then the retry address and scene fall back to defaults,
 * the team is null and a post goes to the failure delegate.
 */
#pragma once
// A map level's battle: the level and sub-level fought, the record posted at the end, the friend's
// hero lent for it, and the begin reply's session (its rewards feed the tool bar).
#include "client/battle/context/BattleContext.h"
#include "model/account/UserCard.h"
#include "model/session/BattleInfo.h"
#include "model/session/BattleSubLevel.h"
#include "model/session/FriendCard.h"
#include "model/session/ILevelInfo.h"
#include "model/session/LevelSession.h"

class PVEBattleContext : public BattleContext {
public:
    // The offset is in seconds, while the posted clientOffsetTime is in milliseconds: 12.3456
    // counts as 12345 there.
    PVEBattleContext(float requestOffset, Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::LevelSession> session);

    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::ILevelInfo>& Level() const { return level_; }
    void Level(Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::ILevelInfo> v) { level_ = std::move(v); }
    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::BattleSubLevel>& SubLevel() const { return subLevel_; }
    void SubLevel(Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::BattleSubLevel> v) { subLevel_ = std::move(v); }
    // PostBattleResult writes hpRate, isWin and clientOffsetTime into this same object, so other
    // holders of the pointer see the changes.
    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::BattleInfo>& BattleInfo() const { return info_; }
    void BattleInfo(Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::BattleInfo> v) { info_ = std::move(v); }
    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::FriendCard>& Striker() const { return striker_; }
    void Striker(Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::FriendCard> v) { striker_ = std::move(v); }
    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserCard>& StrikerCard() const { return strikerCard_; }
    void StrikerCard(Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserCard> v) { strikerCard_ = std::move(v); }
    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::LevelSession>& Session() const { return session_; }
    void Session(Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::LevelSession> v) { session_ = std::move(v); }

    // "/Map/{Normal|Difficult|Special}/{level}/{sub}/vs"; the entry without a level and sub-level.
    std::string RetryUri() const override;
    // The level's design record's scene; 40001 without one.
    int32_t SceneId() const override;
    // Null until a record is set; otherwise the cards stored in that record.
    Zentro::Glimmark::Model::Ptr<CardList> AllyTeam() const override;
    // The record must already carry the begin reply's token, because the post fills in only the
    // outcome and the clock.
    void PostBattleResult(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Director>& director, Success success,
                          Failure failure) override;

private:
    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::ILevelInfo> level_;
    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::BattleSubLevel> subLevel_;
    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::BattleInfo> info_;
    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::FriendCard> striker_;
    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserCard> strikerCard_;
    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::LevelSession> session_;
};
