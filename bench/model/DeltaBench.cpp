// The account delta at scale: a reply of N records merged into an account of 500 items and 300
// heroes. A merge that searches the held lists, or moves every record on an insert at the front,
// grows with N squared; the goal is that 10x the records cost about 10x the time.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "model/account/ModData.h"
#include "model/data/Enumerations.h"

namespace bench {
namespace {

using namespace Zentro::Glimmark::Model;

constexpr int32_t kUser = 7;
constexpr int32_t kHeldItems = 500, kHeldHeroes = 300;
constexpr int32_t kUpdate = static_cast<int32_t>(ModDataType::mdtUpdate);

Ptr<AccData> Account() {
    auto acc = std::make_shared<AccData>();
    for (int32_t i = 0; i < kHeldHeroes; ++i) acc->UserCards()->Add(std::make_shared<UserCard>(kUser, 1 + i));
    for (int32_t i = 0; i < kHeldItems; ++i) acc->UserItems()->Add(std::make_shared<UserItem>(kUser, 10001 + i, 5));
    return acc;
}

template <class T>
Ptr<T> Entry() {
    auto e = std::make_shared<T>();
    e->modType(kUpdate);
    return e;
}

Ptr<UserItem> Item(int32_t itemId, int32_t count) {
    auto e = Entry<UserItem>();
    e->itemId(itemId);
    e->itemCount(count);
    return e;
}

// Per ten records: four new items (each goes first), a new hero (appended), a held item's count,
// a held hero's experience or a new piece of its equipment, a second change to one of this reply's
// new items, a new purchase counter (first) and one of this reply's new items used up (removed).
// Each list is made in one run, as a reply is read list by list.
Ptr<ModData> Delta(int32_t n) {
    auto delta = std::make_shared<ModData>();
    auto items = std::make_shared<List<Ptr<UserItem>>>();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t round = i / 10;
        switch (i % 10) {
            case 0:
            case 1:
            case 2:
            case 3: items->push_back(Item(100000 + i, 1)); break;
            case 5: items->push_back(Item(10001 + round % kHeldItems, 1)); break;
            case 7: items->push_back(Item(100000 + i - 7, 2)); break;
            case 9: items->push_back(Item(100000 + i - 8, -1)); break;
            default: break;
        }
    }
    auto cards = std::make_shared<List<Ptr<UserCard>>>();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t round = i / 10;
        if (i % 10 == 4) {
            auto hero = Entry<UserCard>();
            hero->cardId(1000 + i);
            cards->push_back(hero);
        } else if (i % 10 == 6 && round % 2 == 0) {
            auto hero = Entry<UserCard>();
            hero->cardId(1 + round % kHeldHeroes);
            hero->cardExp(5);
            cards->push_back(hero);
        }
    }
    auto gear = std::make_shared<List<Ptr<CardItem>>>();
    for (int32_t i = 6; i < n; i += 10) {
        if ((i / 10) % 2 == 0) continue;
        auto piece = Entry<CardItem>();
        piece->cardId(1 + (i / 10) % kHeldHeroes);
        piece->itemId(200000 + i);
        piece->strengLv(1);
        gear->push_back(piece);
    }
    auto buys = std::make_shared<List<Ptr<BuyInfo>>>();
    for (int32_t i = 8; i < n; i += 10) {
        auto buy = Entry<BuyInfo>();
        buy->actionId(i);
        buy->sourceValue(1);
        buys->push_back(buy);
    }
    delta->UserItems(items);
    delta->UserCards(cards);
    delta->CardItems(gear);
    delta->BuyInfos(buys);
    return delta;
}

void DeltaMerge(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Ptr<AccData> acc = Account();
        Ptr<ModData> delta = Delta(n);
        state.ResumeTiming();
        delta->MargeAccData(kUser, acc.get());
        benchmark::DoNotOptimize(acc->UserItems()->Count());
        state.PauseTiming();
        acc.reset();  // freeing the records is not the merge's cost
        delta.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

BENCHMARK(DeltaMerge)->Name("DeltaMerge")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace bench
