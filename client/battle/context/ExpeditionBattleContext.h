#pragma once
// An expedition fight: the heroes the player chose with the states they carry, and the begin
// reply's session with the stored stage (the opponent's heroes and destroy record).
#include "client/battle/context/PVPBattleContext.h"
#include "model/account/ExpeditionBattleCard.h"
#include "model/account/ExpeditionBattleSession.h"

namespace Zentro::Glimmark {
class Team;
}

class ExpeditionBattleContext : public PVPBattleContext {
public:
    using ExpeditionCardList =
        Zentro::Glimmark::Model::List<Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::ExpeditionBattleCard>>;

    explicit ExpeditionBattleContext(float requestOffset);

    const Zentro::Glimmark::Model::Ptr<ExpeditionCardList>& SelectedAllys() const { return selectedAllys_; }
    // Also makes the same cards the player's team.
    void SelectedAllys(Zentro::Glimmark::Model::Ptr<ExpeditionCardList> cards);
    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::ExpeditionBattleSession>& BattleInfo() const {
        return info_;
    }
    void BattleInfo(Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::ExpeditionBattleSession> v) {
        info_ = std::move(v);
    }

    int32_t SceneId() const override { return 40024; }
    Zentro::Glimmark::Model::Ptr<CardList> AllyTeam() const override { return allyTeam_; }
    std::string BattleRecord() const override;
    void PostBattleResult(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Director>& director, Success success,
                          Failure failure) override;

    // One state per member in team order: the monster's picture id and the member's energy now.
    static Zentro::Glimmark::Model::Ptr<
        Zentro::Glimmark::Model::List<Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::BattleCardInfo>>>
    CreateBattleCardInfos(const Zentro::Glimmark::Team* team);

private:
    Zentro::Glimmark::Model::Ptr<ExpeditionCardList> selectedAllys_;
    Zentro::Glimmark::Model::Ptr<CardList> allyTeam_;
    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::ExpeditionBattleSession> info_;
};
