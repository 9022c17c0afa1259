#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// One design-like record; every benchmark maps into or out of this shape.
struct BenchRow {
    int32_t tid = 0;
    int32_t cardId = 0, cardLv = 0, star = 0, qualityId = 0, skillId = 0, itemCount = 0, price = 0, vip = 0;
    int64_t exp = 0, createTime = 0, beginTime = 0, endTime = 0;
    float hpRate = 0, atkRate = 0, defRate = 0, critRate = 0;
    std::string cardName, cardDesc, iconPath, crytralCal;

    bool operator==(const BenchRow&) const = default;
};

// Calls visit(name, member) for every member in text order (tid last), so each
// mapper lists the names once.
template <class Row, class Visit>
void VisitMembers(Row& row, Visit&& visit) {
    visit("cardId", row.cardId);
    visit("cardLv", row.cardLv);
    visit("star", row.star);
    visit("qualityId", row.qualityId);
    visit("skillId", row.skillId);
    visit("itemCount", row.itemCount);
    visit("price", row.price);
    visit("vip", row.vip);
    visit("exp", row.exp);
    visit("createTime", row.createTime);
    visit("beginTime", row.beginTime);
    visit("endTime", row.endTime);
    visit("hpRate", row.hpRate);
    visit("atkRate", row.atkRate);
    visit("defRate", row.defRate);
    visit("critRate", row.critRate);
    visit("cardName", row.cardName);
    visit("cardDesc", row.cardDesc);
    visit("iconPath", row.iconPath);
    visit("crytralCal", row.crytralCal);
    visit("tid", row.tid);
}

struct BenchData {
    std::vector<std::vector<BenchRow>> rows;  // tables x rows
    std::vector<std::string> namedTables;     // each table as an array of objects
    size_t namedBytes = 0;                    // sum of namedTables sizes
    size_t rowCount = 0;                      // rows over all tables
};

// Generated on first use from a fixed seed: identical in every run.
const BenchData& Data();

}  // namespace bench
