/*
 * Keeps the current battle context and ties a clock node to a context's life. Construction creates
 * the node and starts it at the begin request's offset, result posts read it as milliseconds, and
 * DestroyTimer or the destructor removes it. The remaining helpers turn a team's pools into ratios
 * and a reply without its record into a failure.
 */
#include "client/battle/context/BattleContext.h"

#include "battle/units/DEF.h"
#include "battle/units/HP.h"
#include "battle/units/Team.h"
#include "dataengine/LogHelper.h"
#include "platform/engine/Engine.h"

using Zentro::Glimmark::Model::Ptr;

namespace {

// A function-local static is built on first use, so no static initialiser elsewhere can meet it
// unbuilt.
Ptr<BattleContext>& Slot() {
    static Ptr<BattleContext> context;
    return context;
}

}  // namespace

BattleContext::BattleContext(float requestOffset) {
    Platform::Engine* engine = Platform::Engine::Current();
    if (!engine) return;
    Platform::Node& node = engine->CreateNode("[Timer]");
    // The context is made before the battle scene is loaded; without this the load would take the
    // clock with it.
    engine->KeepAcrossLoads(node);
    BattleClock& clock = node.AddComponent<BattleClock>();
    clock.SetupBeginOffset(requestOffset);
    timer_ = clock;
}

// A context dropped without DestroyTimer must not leave its kept node behind.
BattleContext::~BattleContext() { DestroyTimer(); }

const Ptr<BattleContext>& BattleContext::Current() { return Slot(); }
void BattleContext::Current(Ptr<BattleContext> context) { Slot() = std::move(context); }

void BattleContext::DestroyTimer() {
    // Without a running engine its objects are gone already; the handle is not resolved then.
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine && !engine->IsTearingDown())
        if (BattleClock* clock = timer_.Get()) engine->Destroy(clock->GetNode());
    // The emptied handle leaves a second call nothing to destroy, as when the destructor follows
    // an explicit DestroyTimer.
    timer_ = {};
}

int64_t BattleContext::ClientOffsetTime() const {
    const BattleClock* clock = timer_.Get();
    return clock ? clock->ElapsedMilliseconds() : 0;
}

float BattleContext::HpRatio(const Zentro::Glimmark::Team* team) {
    return team && team->HP() ? team->HP()->Ratio() : 0.0f;
}

float BattleContext::DefRatio(const Zentro::Glimmark::Team* team) {
    if (!team || !team->DEF()) return 0.0f;
    const float max = team->DEF()->MaxDEF();
    // With 30 of 120 left this gives 0.25; the check keeps a maximum of 0 out of the division.
    return max > 0 ? team->DEF()->DEFValue() / max : 0.0f;
}

void BattleContext::ReportNoRecord(const Failure& failure, const std::string& path) {
    namespace DE = Zentro::Glimmark::DataEngine;
    namespace M = Zentro::Glimmark::Model;
    DE::Log::LogHelper::Warning("{0}: the result reply holds no result record", path);
    if (!failure) return;
    auto r = DE::HttpBase::createRespBase<M::RespBase>(M::ErrorPathType::eptDataError, false,
                                                       std::string("The reply holds no record"), path);
    r->failureDetail(path + ": the reply of state 1 lacks its result record");
    failure(r);
}
