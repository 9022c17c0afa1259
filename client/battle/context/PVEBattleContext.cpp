/*
 * Answers what a battle scene asks of a map level's fight and posts its outcome. The address,
 * scene and team come from whatever was set on the context, each with a fallback when it is unset.
 * The post writes the outcome into the stored record, then hands it to the level request with a
 * relay made from the caller's two delegates.
 */
#include "client/battle/context/PVEBattleContext.h"

#include "battle/director/Director.h"
#include "dataengine/DataEngineExtentions.h"
#include "dataengine/HttpBattleLevel.h"
#include "dataengine/MissingArgument.h"
#include "model/core/Format.h"

namespace G = Zentro::Glimmark;
using G::Model::Ptr;

namespace {

constexpr const char* EndPath = "BattleLevel/end_level_battle";

const char* MapOf(int32_t levelType) {
    switch (levelType) {
        case 1: return "Normal";
        case 2: return "Difficult";
        default: return "Special";
    }
}

}  // namespace

PVEBattleContext::PVEBattleContext(float requestOffset, Ptr<G::Model::LevelSession> session)
    : BattleContext(requestOffset), session_(std::move(session)) {
    BattleContextType(::BattleContextType::PVE);
}

std::string PVEBattleContext::RetryUri() const {
    // Both pointers are read below, so both must be set. Type 1 with level 20001 and sub-level
    // 20101 gives "/Map/Normal/20001/20101/vs".
    if (!level_ || !subLevel_) return BattleContext::RetryUri();
    return G::Model::Format("/Map/{0}", MapOf(level_->levelType())) +
           G::Model::Format("/{0}/{1}/vs", level_->tid(), subLevel_->tid());
}

int32_t PVEBattleContext::SceneId() const {
    if (!level_) return DefaultSceneId;
    const auto info = G::DataEngine::DataEngineExtentions::LevelInfo(*level_);
    return info ? info->sceneId() : DefaultSceneId;
}

Ptr<BattleContext::CardList> PVEBattleContext::AllyTeam() const { return info_ ? info_->userCards() : nullptr; }

void PVEBattleContext::PostBattleResult(const Ptr<G::Director>& director, Success success, Failure failure) {
    // Nothing is sent without a director or record; the failure delegate hears of it instead.
    if (!director || !info_) return G::DataEngine::MissingArgument(failure, EndPath);
    info_->hpRate(HpRatio(director->PlayerTeam().get()));
    // A winner other than Ally is sent as 0.
    info_->isWin(director->Winner() == G::Side::Ally ? 1 : 0);
    info_->clientOffsetTime(ClientOffsetTime());
    using Reply = G::DataEngine::HttpBattleLevel::ResultReply;
    G::DataEngine::HttpBattleLevel().EndBattleLevels(subLevel_, info_, Relay<Reply>(success, failure, EndPath),
                                                     failure);
}
