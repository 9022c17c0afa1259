#pragma once
// What a game mode hands the battle scene: the kind of battle, its background and music, the
// player's heroes, where to go afterwards and to fight again, the battle clock, and the post of the
// result. The mode makes it, sets Current and navigates to "Battle"; the scene drops it at unload.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/battle/context/BattleContextType.h"
#include "client/battle/timing/BattleClock.h"
#include "dataengine/HttpBase.h"
#include "model/account/RespBase.h"
#include "model/account/UserCard.h"
#include "model/core/Reflection.h"
#include "platform/engine/Ref.h"

namespace Zentro::Glimmark {
class Director;
class Team;
}  // namespace Zentro::Glimmark

class BattleContext {
public:
    using Success = std::function<void(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::RespBase>&)>;
    using Failure = Zentro::Glimmark::DataEngine::HttpCompletedEventHandler<Zentro::Glimmark::Model::RespBase>;
    using CardList = Zentro::Glimmark::Model::List<Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserCard>>;

    static constexpr int32_t DefaultSceneId = 40001;

    // `requestOffset`: seconds the begin request took (its reply's GetRequestOffset / 1000).
    explicit BattleContext(float requestOffset);
    virtual ~BattleContext();
    BattleContext(const BattleContext&) = delete;
    BattleContext& operator=(const BattleContext&) = delete;

    static const Zentro::Glimmark::Model::Ptr<BattleContext>& Current();
    static void Current(Zentro::Glimmark::Model::Ptr<BattleContext> context);

    const std::string& EntryUri() const { return entryUri_; }
    void EntryUri(std::string uri) { entryUri_ = std::move(uri); }
    ::BattleContextType BattleContextType() const { return type_; }
    void BattleContextType(::BattleContextType type) { type_ = type; }
    // Empty once destroyed, and when the context was made without an engine.
    const Platform::Ref<BattleClock>& Timer() const { return timer_; }
    void Timer(Platform::Ref<BattleClock> timer) { timer_ = timer; }

    virtual std::string RetryUri() const { return entryUri_; }
    virtual int32_t SceneId() const { return DefaultSceneId; }
    virtual std::string BGMName() const { return "BGM_BATTLE"; }
    virtual Zentro::Glimmark::Model::Ptr<CardList> AllyTeam() const = 0;
    // Posts the result of the director's battle. Every end reaches exactly one delegate: `success`
    // with a reply that holds its result record, else `failure` (the data engine's failures, and
    // the client's own for a post with nothing to send or a reply without its record, which carry
    // no message view). Either may be null.
    virtual void PostBattleResult(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Director>& director,
                                  Success success, Failure failure) = 0;

    void DestroyTimer();

protected:
    // The clock's seconds as whole milliseconds, truncated; 0 without a clock.
    int64_t ClientOffsetTime() const;

    // A team's remaining share of its pools; 0 for a team without pools or whose maximum is 0.
    static float HpRatio(const Zentro::Glimmark::Team* team);
    static float DefRatio(const Zentro::Glimmark::Team* team);

    // The completion of a result post: a reply with its record goes to `success`, one without to
    // `failure` as a client-made failure of `path`.
    template <class Reply>
    static std::function<void(const Zentro::Glimmark::Model::Ptr<Reply>&)> Relay(Success success, Failure failure,
                                                                                 std::string path) {
        return [success = std::move(success), failure = std::move(failure),
                path = std::move(path)](const Zentro::Glimmark::Model::Ptr<Reply>& reply) {
            if (reply && reply->obj()) {
                if (success) success(reply);
                return;
            }
            ReportNoRecord(failure, path);
        };
    }
    static void ReportNoRecord(const Failure& failure, const std::string& path);

private:
    std::string entryUri_ = "Main";
    ::BattleContextType type_ = ::BattleContextType::PVE;
    Platform::Ref<BattleClock> timer_;
};
