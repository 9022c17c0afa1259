#pragma once
// An arena fight: the begin reply's record with the opponent, the player's chosen heroes and the
// session that the end report sends back.
#include "client/battle/context/PVPBattleContext.h"
#include "model/session/PvpBattleInfo.h"

class ArenaBattleContext : public PVPBattleContext {
public:
    // A training fight leaves to "Main", a ranked one to "Main/PvP".
    ArenaBattleContext(float requestOffset, bool isTrain);

    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::PvpBattleInfo>& PvPBattleInfo() const { return info_; }
    void PvPBattleInfo(Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::PvpBattleInfo> v) { info_ = std::move(v); }

    int32_t SceneId() const override { return 40016; }
    std::string BGMName() const override { return "BGM_PVP"; }
    Zentro::Glimmark::Model::Ptr<CardList> AllyTeam() const override;
    std::string BattleRecord() const override;
    void PostBattleResult(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Director>& director, Success success,
                          Failure failure) override;

private:
    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::PvpBattleInfo> info_;
};
