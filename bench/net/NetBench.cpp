// One request over the loopback: raw libcurl against the whole road (envelope, token, payload,
// post, reply parse, merge), both pumped frame after frame with no frame wait; the envelope alone;
// and the duplicate guard over 100 000 posts on a clock that moves 1 ms per post.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "bench/AllocCounter.h"
#include "dataengine/AsyncWebClient.h"
#include "dataengine/HttpBase.h"
#include "dataengine/ParamHelper.h"
#include "dataengine/testing/HeadlessViewSystem.h"
#include "model/account/AccData.h"
#include "model/account/ProviderManage.h"
#include "model/account/RespCommonObject.h"
#include "model/account/UserData.h"
#include "model/data/GameVersion.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/HeadlessStepper.h"
#include "platform/net/testing/LoopbackProcess.h"

namespace bench {
namespace {

using namespace Zentro::Glimmark;
using DataEngine::HttpBase;
using DataEngine::ParamHelper;

constexpr const char* kOp = "GameData/get_data_version";

// The loopback servers, started once beside this program (both are built into the same folder).
Platform::Testing::LoopbackProcess& Servers() {
    static std::unique_ptr<Platform::Testing::LoopbackProcess> servers = [] {
        Platform::EngineLog::SetEcho(false);
        auto dir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        return Platform::Testing::LoopbackProcess::Start((dir / "devserver").string(), {"--quiet", "--with-parent"});
    }();
    return *servers;
}

// A payload of about 1 KiB; `n` keeps bodies of one millisecond apart for the duplicate guard.
Model::Ptr<Model::UserData> Payload(int64_t n) {
    auto p = std::make_shared<Model::UserData>();
    p->accountId(1);
    p->serverId(1);
    p->nickName(std::to_string(n) + std::string(900, 'x'));
    return p;
}

size_t Discard(char*, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(size * count, '\0');
    return size * count;
}

void RoundTripCurl(benchmark::State& state) {
    const std::string url = Servers().Address("center") + kOp;
    const std::string body = ParamHelper::getObjectParam(Payload(0));
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Content-Type: application/json;charset=utf-8");
    headers = curl_slist_append(headers, "Accept: text/plain");
    headers = curl_slist_append(headers, "Expect:");
    std::string reply;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
    for (auto _ : state) {
        reply.clear();
        if (curl_easy_perform(easy) != CURLE_OK) {
            state.SkipWithError("the post failed");
            break;
        }
        benchmark::DoNotOptimize(reply.size());
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
}
BENCHMARK(RoundTripCurl)->Name("RoundTrip/curl")->UseRealTime()->Unit(benchmark::kMicrosecond);

class Account final : public Model::IDataManage {
public:
    Model::GameConst* GameConfig() override { return nullptr; }
    Model::GameData* GameInfo() override { return nullptr; }
    Model::AccData* AccInfo() override { return &acc; }
    Model::AccData acc;
};

void RoundTripOurs(benchmark::State& state) {
    using Reply = Model::RespCommonObject<Model::Ptr<Model::RespGameVersion>>;
    const std::string url = Servers().Address("center") + kOp;
    Platform::HeadlessStepper stepper;
    // Its UI root drains the main-thread queue each frame; it is not registered as the bridge.
    DataEngine::Testing::HeadlessViewSystem views(stepper.GetEngine());
    if (state.range(0) == 1) views.Register();
    Account account;
    auto* pm = Model::ProviderManage::SharedInstance();
    pm->DataManage(&account);
    DataEngine::AsyncWebClient::AysnTimeOut = INT32_MAX / 4;
    // Across runs too: two runs may start in one millisecond, and the guard would drop the second's
    // first post as a duplicate of the first's.
    static int64_t n = 0;
    for (auto _ : state) {
        bool done = false, ok = false;
        HttpBase http;
        http.doAsyncWeb<Reply>(
            url, ParamHelper::getObjectParam(Payload(++n)),
            [&](const Model::Ptr<Reply>& r) { ok = done = r->obj() != nullptr; },
            [&](const Model::Ptr<Model::RespBase>&) { done = true; });
        while (!done) {
            stepper.Step();
            std::this_thread::yield();
        }
        if (!ok) {
            state.SkipWithError("the road failed");
            break;
        }
        views.ClearRecords();
    }
    DataEngine::AsyncWebClient::AysnTimeOut = 15000;
    pm->DataManage(nullptr);
}
BENCHMARK(RoundTripOurs)->Name("RoundTrip/ours")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

void EnvelopeOurs(benchmark::State& state) {
    auto payload = Payload(1);
    ParamHelper::UserIdSource = [] { return 1002; };
    size_t bytes = 0;
    for (auto _ : state) {
        std::string body = ParamHelper::getObjectParam(payload);
        bytes += body.size();
        benchmark::DoNotOptimize(body.data());
    }
    ParamHelper::UserIdSource = nullptr;
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(EnvelopeOurs)->Name("Envelope/ours")->Unit(benchmark::kMicrosecond);

void DuplicateGuard(benchmark::State& state) {
    const std::string url = "http://127.0.0.1:9510/api/Account/get_user_detail";
    const std::string body = ParamHelper::getBaseParam(0);
    int64_t clock = 1700000000000;
    size_t largest = 0;
    int64_t liveAfterWarmUp = 0;
    for (auto _ : state) {
        HttpBase::ClearDuplicateTable();
        AllocCounter::Scope scope;
        for (int i = 0; i < state.range(0); ++i) {
            clock += 1;  // at least 1 ms per post
            benchmark::DoNotOptimize(HttpBase::CheckRequest(url, body + std::to_string(i), clock));
            if (i == 2000) liveAfterWarmUp = scope.Bytes();
        }
        largest = std::max(largest, HttpBase::DuplicateTableSize());
        state.counters["live_bytes_growth"] = static_cast<double>(scope.Bytes() - liveAfterWarmUp);
    }
    state.counters["table_entries"] = static_cast<double>(largest);
    HttpBase::ClearDuplicateTable();
}
BENCHMARK(DuplicateGuard)->Name("DuplicateGuard")->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
