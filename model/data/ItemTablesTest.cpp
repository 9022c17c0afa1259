/*
 * Checks the row classes of the item tables in two ways. ItemTables supplies sample JSON for each
 * table, and the shared helpers in Testing run over that list, once for reading and writing back
 * and once for values of the wrong kind. The remaining tests build rows by hand and check the
 * small rules the classes carry: which types count as equipment, how a row answers as an
 * IItemInfo, which enchant energy row applies, and when a star is reached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "model/core/LitConverter.h"
#include "model/data/DesignTableTesting.h"
#include "model/data/GDEnchantConfig.h"
#include "model/data/GDEnchantEngrgy.h"
#include "model/data/GDItemGift.h"
#include "model/data/GDItemInfo.h"
#include "model/data/GDItemMix.h"
#include "model/data/GDItemType.h"
#include "model/data/GDItemUpgrade.h"
#include "model/data/GDItemValue.h"
#include "model/data/GDQualityEvolution.h"

namespace Zentro::Glimmark::Model {
namespace {

using Testing::Table;
using Testing::TableCase;

// Built on the first call and then shared by both table tests. In each text the first row names
// its columns and the second gives bare values in the same order, so a new column needs a value at
// the same position in both. In ItemTypes, {"Piece","Soul",0,0,6,2} puts 6 under tid and 2 under
// newColumn, which is why the expected keys are 5 and 6.
const std::vector<TableCase>& ItemTables() {
    static const std::vector<TableCase> tables = {
        Table<GDItemInfo>(
            "ItemInfos",
            R"([{"itemTypeId":1,"qualityType":3,"itemName":"Iron Blade","itemDesc":"Sharp","itemEffect":"e",)"
            R"("equipCards":"1001,1002","reqCardLv":10,"callCount":30,"mixCount":5,"mixCoin":200,"useType":0,)"
            R"("saleCoin":50,"mixCardId":1001,"reqVersion":"1.2","limitTime":5000000000,"rare":2,)"
            R"("recommendCards":"all","isDelete":0,"modType":0,"tid":10001,"newColumn":"x"},)"
            R"({6,2,"Soul","","","all",0,80,10,1000,1,5,1002,"",-1,0,"",1,2,13002,7}])",
            {10001, 13002}),
        Table<GDItemType>(
            "ItemTypes",
            R"([{"typeName":"Equip","subTypeName":"Weapon","isDelete":0,"modType":0,"tid":5,"newColumn":1},)"
            R"({"Piece","Soul",0,0,6,2}])",
            {5, 6}),
        Table<GDItemMix>(
            "ItemMixs",
            R"([{"mixItemId":10005,"sourceItemId":14005,"itemCount":3,"isDelete":0,"modType":0,"tid":1,"newColumn":1},)"
            R"({10005,16001,2,0,0,2,2}])",
            {1, 2}),
        Table<GDItemGift>(
            "ItemGifts",
            R"([{"giftId":16101,"itemId":17003,"itemCount":1,"isGroup":1,"isDelete":0,"modType":0,"tid":1,"newColumn":"a"},)"
            R"({16101,18001,500,0,1,5,2,"b"}])",
            {1, 2}),
        Table<GDItemValue>(
            "ItemValues",
            R"([{"sourceId":10001,"itemId":18002,"propertyName":"maxHp","itemValue":120.5000,"valueType":1,)"
            R"("isDelete":0,"modType":0,"tid":1,"newColumn":7},)"
            R"({10001,0,"physicalAttack",0.1500,2,0,0,2,8}])",
            {1, 2}),
        Table<GDQualityEvolution>(
            "QualityEvolutions",
            R"([{"cardId":1001,"qualityId":2,"itemId":10003,"itemCount":4,"isDelete":0,"modType":0,"tid":1,"newColumn":true},)"
            R"({1001,3,10004,1,0,0,2,false}])",
            {1, 2}),
        Table<GDEnchantEngrgy>(
            "EnchantEngrgys",
            R"([{"itemId":12001,"itemTypeId":16,"qualityType":2,"engrgyCount":30,"isDelete":0,"modType":0,"tid":1,"newColumn":0},)"
            R"({0,16,3,60,0,0,2,0}])",
            {1, 2}),
        Table<GDItemUpgrade>(
            "ItemUpgrades",
            R"([{"strengRate":0.0500,"strengCritical":1.5000,"strengCriticalRate":0.2500,"enchantRate":0.1000,)"
            R"("initCoin":100,"stepCoin":20,"strengMax":60,"enchantMax":5,"isDelete":0,"modType":0,"tid":1,"newColumn":"q"},)"
            R"({0.0750,2.0000,0.3000,0.1250,150,30,80,6,0,0,2,"r"}])",
            {1, 2}),
        Table<GDEnchantConfig>(
            "EnchantConfigs",
            R"([{"enchantName":"One","enchantStar":1,"qualityType":3,"engrgyCount":100,"totalEngrgy":100,)"
            R"("enchantCoin":9,"isDelete":0,"modType":0,"tid":1,"newColumn":null},)"
            R"({"Two",2,3,150,250,9,0,0,2,null}])",
            {1, 2}),
    };
    return tables;
}

TEST(ItemTablesTest, RowsReadAndWriteBackUnchanged) { Testing::ExpectRowsReadBack(ItemTables()); }

TEST(ItemTablesTest, WrongKindOfValueFailsInEveryColumn) { Testing::ExpectWrongKindsFail(ItemTables()); }

// Types 1 and 5 are accepted while their neighbours 0 and 6 are refused, which fixes both ends of
// the equipment range.
TEST(ItemTablesTest, CheckEquipType) {
    const std::pair<int32_t, bool> cases[] = {{0, false}, {1, true}, {5, true}, {6, false}, {28, false}};
    for (auto [type, equip] : cases) {
        GDItemInfo item;
        item.itemTypeId(type);
        EXPECT_EQ(item.CheckEquipType(), equip) << type;
    }
}

// Row must derive from ModelBase, implement IItemInfo and be able to write itself as JSON. The
// setters are called through the interface and the results read from the record, so a forward that
// kept a value of its own would show up.
template <class Row>
void ExpectItemEntry() {
    auto row = std::make_shared<Row>();
    IItemInfo& item = *row;
    std::vector<std::string> changed;
    // Subscribing comes before the setters, since changes made earlier would not be recorded. The
    // handler holds a reference to the local list, so it must not be called after this function
    // returns.
    item.PropertyChanged().Subscribe(
        [&](const ObjectBase&, const ModelPropertyChangedEventArgs& e) { changed.push_back(e.PropertyName()); });
    item.itemId(15001);
    item.itemCount(3);
    item.isNewCard(true);
    EXPECT_EQ(row->itemId(), 15001);
    EXPECT_EQ(row->itemCount(), 3);
    // The qualified call reads the mark from the base class itself, past the forwarding isNewCard
    // that the row class may declare.
    EXPECT_TRUE(row->ModelBase::isNewCard());
    // One event is expected for each setter, in the order of the calls.
    EXPECT_EQ(changed, (std::vector<std::string>{"itemId", "itemCount", "isNewCard"}));
    // The new-item mark is the client's own and never written.
    EXPECT_EQ(LitConverter::ToSimplifyJson(row, true, false), R"({"itemId":15001,"itemCount":3})");
}

TEST(ItemTablesTest, ItemEntriesAnswerTheInterfaceWithTheirColumns) {
    ExpectItemEntry<GDItemGift>();
    ExpectItemEntry<GDQualityEvolution>();
}

// The arguments follow the order id, type, quality, energy. All four are plain int32_t, so a
// swapped pair would compile unnoticed.
Ptr<GDEnchantEngrgy> EnergyRow(int32_t itemId, int32_t itemTypeId, int32_t qualityType, int32_t energy) {
    auto row = std::make_shared<GDEnchantEngrgy>();
    row->itemId(itemId);
    row->itemTypeId(itemTypeId);
    row->qualityType(qualityType);
    row->engrgyCount(energy);
    return row;
}

TEST(ItemTablesTest, EnchantEnergyRowsApplyByItemOrByTypeAndQuality) {
    struct Case {
        int32_t rowItem, rowType, rowQuality;
        int32_t item, type, quality;
        bool applies;
    };
    // A row applies if its id equals the item's, or if type and quality both agree. For the row
    // {0, 16, 2}, an item of type 15 and quality 2 fails because only one half of the pair
    // matches.
    const Case cases[] = {
        {12001, 0, 0, 12001, 16, 2, true},   // named by id
        {12001, 0, 0, 12002, 16, 2, false},  // another item
        {0, 16, 2, 12003, 16, 2, true},      // type and quality
        {0, 16, 2, 12003, 16, 3, false},     // other quality
        {0, 16, 2, 12003, 15, 2, false},     // other type
        {12001, 16, 2, 12005, 16, 2, true},  // a named row still matches by kind
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnergyRow(c.rowItem, c.rowType, c.rowQuality, 0)->AppliesTo(c.item, c.type, c.quality), c.applies)
            << c.rowItem << " " << c.rowType << " " << c.rowQuality;
    }

    // The first applying row gives the energy, whichever way it applies.
    auto energyOf = [](const List<Ptr<GDEnchantEngrgy>>& rows) {
        // The search stops at the first match, so the order of the rows is significant; with no
        // match the energy is 0.
        auto it = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r->AppliesTo(12001, 16, 2); });
        return it == rows.end() ? 0 : (*it)->engrgyCount();
    };
    // Both rows apply to item 12001 of type 16 and quality 2, one by id and one by kind. Swapping
    // them changes the answer from 30 to 10, so a match by id has no precedence over a match by
    // kind.
    Ptr<GDEnchantEngrgy> byId = EnergyRow(12001, 0, 0, 30), byKind = EnergyRow(0, 16, 2, 10);
    EXPECT_EQ(energyOf({byId, byKind}), 30);
    EXPECT_EQ(energyOf({byKind, byId}), 10);
}

// The bound is inclusive: with a total of 250, an energy of 250 reaches the star and 249 does not.
// Quality must match as well, so quality 4 fails even with 400.
TEST(ItemTablesTest, AnEnchantStarIsReachedAtItsTotalEnergy) {
    GDEnchantConfig star;
    star.qualityType(3);
    star.totalEngrgy(250);
    EXPECT_TRUE(star.IsReachedBy(3, 250));
    EXPECT_TRUE(star.IsReachedBy(3, 400));
    EXPECT_FALSE(star.IsReachedBy(3, 249));
    EXPECT_FALSE(star.IsReachedBy(4, 400));
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
