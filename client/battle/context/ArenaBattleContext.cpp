/*
 * Answers the battle scene from one stored arena record and reports the fight's end through the
 * session that record carries. The record has to be set before the scene asks: until then the team
 * is null, the battle record is empty and a post ends as a missing argument. The post fills that
 * session in place and sends the same object.
 */
#include "client/battle/context/ArenaBattleContext.h"

#include "battle/DestroyRecord.h"
#include "battle/director/Director.h"
#include "dataengine/HttpUserPvp.h"
#include "dataengine/MissingArgument.h"

namespace G = Zentro::Glimmark;
using G::Model::Ptr;

namespace {
constexpr const char* EndPath = "Pvp/end_pvp_battle";
}

ArenaBattleContext::ArenaBattleContext(float requestOffset, bool isTrain) : PVPBattleContext(requestOffset) {
    BattleContextType(::BattleContextType::PVP);
    EntryUri(isTrain ? "Main" : "Main/PvP");
}

Ptr<BattleContext::CardList> ArenaBattleContext::AllyTeam() const { return info_ ? info_->userCards() : nullptr; }

std::string ArenaBattleContext::BattleRecord() const {
    return info_ && info_->battleInfo() ? info_->battleInfo()->battleRecord() : std::string();
}

void ArenaBattleContext::PostBattleResult(const Ptr<G::Director>& director, Success success, Failure failure) {
    const Ptr<G::Model::PvpSession> session = info_ ? info_->session() : nullptr;
    if (!director || !session) return G::DataEngine::MissingArgument(failure, EndPath);
    // A winner other than Ally is sent as 0.
    session->isWin(director->Winner() == G::Side::Ally ? 1 : 0);
    const Ptr<G::DestroyRecord>& record = director->PlayerDestroyRecord();
    session->userRecord(record ? record->ToString() : std::string());
    session->clientOffsetTime(ClientOffsetTime());
    using Reply = G::DataEngine::HttpUserPvp::EndReply;
    G::DataEngine::HttpUserPvp().EndPvpBattle(session, Relay<Reply>(success, failure, EndPath), failure);
}
