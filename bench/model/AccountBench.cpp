// A reply's way into the account: reading a reply envelope with a 20-record delta and merging it
// into an account of 300 heroes and 500 items, against parsing the same text with nlohmann::json and
// looking each record up; and building and writing a request envelope with its token.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>
#include <unordered_map>
#include <vector>

#include "model/account/AccData.h"
#include "model/account/RespBase.h"
#include "model/core/LitConverter.h"
#include "model/data/ReqBase.h"

namespace bench {
namespace {

using namespace Zentro::Glimmark::Model;

constexpr int32_t kUser = 7;
constexpr int kHeroes = 300, kItems = 500;

// Ten item counts and ten hero levels change (mdtUpdate, so repeating the merge costs the same).
// Named members throughout: the generic parser reads no compact rows.
std::string ReplyText() {
    std::string t = R"({"state":1,"time":1700000000123,"desc":"","modData":{"UserItems":[)";
    for (int i = 0; i < 10; ++i) {
        const std::string id = std::to_string(10001 + i * 37);
        t += (i ? "," : "") + std::string(R"({"userId":7,"itemId":)") + id +
             R"(,"itemCount":1,"modifyTime":1700000000000,"modType":1,"tid":9)" + id + "}";
    }
    t += R"(],"UserCards":[)";
    for (int i = 0; i < 10; ++i) {
        const std::string id = std::to_string(1 + i * 29);
        t += (i ? "," : "") + std::string(R"({"userId":7,"cardId":)") + id +
             R"(,"cardLv":0,"cardExp":25,"ability":12,"modifyTime":1700000000000,"modType":1,"tid":8)" + id + "}";
    }
    t += R"(]}})";
    return t;
}

Ptr<AccData> Account() {
    auto acc = std::make_shared<AccData>();
    for (int i = 0; i < kHeroes; ++i) {
        auto card = std::make_shared<UserCard>(kUser, 1 + i);
        card->tid(800001 + i);
        card->cardLv(10);
        card->qualityId(2);
        acc->UserCards()->Add(card);
    }
    for (int i = 0; i < kItems; ++i) {
        auto item = std::make_shared<UserItem>(kUser, 10001 + i * 37 % 20000, 5);
        item->tid(900001 + i);
        acc->UserItems()->Add(item);
    }
    return acc;
}

void ReplyMerge_ours(benchmark::State& state) {
    const std::string text = ReplyText();
    const Ptr<AccData> acc = Account();
    for (auto _ : state) {
        auto reply = LitConverter::ToSimplifyObject<Ptr<RespBase>>(text, true);
        if (reply->isSuccess() && reply->modData()) reply->modData()->MargeAccData(kUser, acc.get());
        benchmark::DoNotOptimize(reply);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["reply_bytes"] = static_cast<double>(text.size());
}

// The baseline: the same text parsed into a generic document, each delta record looked up by its
// key in a prepared index and its count or experience added.
void ReplyMerge_nlohmann(benchmark::State& state) {
    const std::string text = ReplyText();
    struct Held {
        int32_t count = 0;
    };
    std::unordered_map<int32_t, Held> items, cards;
    for (int i = 0; i < kItems; ++i) items[10001 + i * 37 % 20000] = Held{5};
    for (int i = 0; i < kHeroes; ++i) cards[1 + i] = Held{0};
    for (auto _ : state) {
        const nlohmann::json reply = nlohmann::json::parse(text);
        const nlohmann::json& delta = reply.at("modData");
        for (const nlohmann::json& row : delta.at("UserItems"))
            if (auto it = items.find(row.at("itemId").get<int32_t>()); it != items.end())
                it->second.count += row.at("itemCount").get<int32_t>();
        for (const nlohmann::json& row : delta.at("UserCards"))
            if (auto it = cards.find(row.at("cardId").get<int32_t>()); it != cards.end())
                it->second.count += row.at("cardExp").get<int32_t>();
        benchmark::DoNotOptimize(items);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void RequestWrite_ours(benchmark::State& state) {
    int64_t time = 1700000000123;
    size_t bytes = 0;
    for (auto _ : state) {
        auto device = std::make_shared<DeviceModel>();
        device->did(1699999999000);
        device->version("1.0.2");
        device->osType(1);
        device->userId(kUser);
        device->time(++time);
        device->token(device->genToken(0));
        device->lan("zh");
        device->ch("std");
        device->pk("com.example.game");
        auto req = std::make_shared<ReqBase>();
        req->className("UserCard");
        req->device(device);
        std::string body = LitConverter::ToSimplifyJson(req, true, false);
        bytes = body.size();
        benchmark::DoNotOptimize(body);
    }
    state.counters["body_bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(ReplyMerge_ours)->Name("ReplyMerge/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(ReplyMerge_nlohmann)->Name("ReplyMerge/nlohmann")->Unit(benchmark::kMicrosecond);
BENCHMARK(RequestWrite_ours)->Name("RequestWrite/ours")->Unit(benchmark::kMicrosecond);

}  // namespace bench
