/*
 * Checks the shop, pay and VIP records from three sides: table text read and written back, the
 * purchase limits and prices, and the change event of a store entry. ShopTables holds one sample
 * per record type, and two tests hand the whole list to the shared helpers, so a table added there
 * gets both checks. The other tests build single records, from JSON or through setters, and
 * compare the results with numbers that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "model/core/LitConverter.h"
#include "model/data/DesignTableTesting.h"
#include "model/data/GDBuyConfig.h"
#include "model/data/GDPayInfo.h"
#include "model/data/GDPayItem.h"
#include "model/data/GDPayProduct.h"
#include "model/data/GDProductItem.h"
#include "model/data/GDShopItem.h"
#include "model/data/GDVipPrivilege.h"

namespace Zentro::Glimmark::Model {
namespace {

using Testing::Table;
using Testing::TableCase;

// Built at the first call and then shared by both table tests. A sample has two rows: the first
// names its members, the second gives bare values in the same order, so a column added to one row
// needs its partner at the same place in the other. The closing list holds the keys the rows are
// filed under, which need not be consecutive: BuyConfigs gives 1 and 4, from tid.
const std::vector<TableCase>& ShopTables() {
    static const std::vector<TableCase> tables = {
        // Filed by vip, not by tid.
        Table<GDVipPrivilege>(
            "VipPrivileges",
            R"([{"vipDesc":"Level 1","reachDesc":"r","vip":1,"reachCrystal":60,"sweepCount":10,"buyEnergy":2,)"
            R"("buyCoin":3,"buySkill":4,"resetLevel":5,"buyPvp":6,"resetPvp":7,"buyBread":8,"buyShop":9,)"
            R"("buyGnomeShop":10,"buyPvpShop":11,"buyExpeditionShop":12,"maxTownTask":13,"autoBattleType":1,)"
            R"("buyVacantShop":14,"isDelete":0,"modType":0,"tid":7,"newColumn":"x"},)"
            R"({"Level 2","",2,300,20,3,4,5,6,7,8,9,10,11,12,13,14,2,15,0,0,8,"y"}])",
            {1, 2}),
        Table<GDPayProduct>(
            "PayProducts",
            R"([{"productName":"Crystals","productDesc":"60 crystals","firstDesc":"Double at first","osType":2,)"
            R"("imageId":3,"isRecommend":1,"supFirst":1,"validCrystal":60,"crash":6.0000,"validTime":4102444800000,)"
            R"("showDesc":"s","isValid":true,"isPayed":false,"payType":1,"payIdentify":"crystal60","payData":"d",)"
            R"("isDelete":0,"modType":0,"tid":1,"newColumn":1},)"
            R"({"Month","m","",1,0,0,0,300,30.5000,-1,"",false,true,2,"","",0,0,2,2}])",
            {1, 2}),
        Table<GDProductItem>(
            "ProductItems",
            R"([{"productId":1,"giveType":2,"itemId":18002,"itemCount":60,"isDelete":0,"modType":0,"tid":1,"newColumn":1},)"
            R"({1,4,18001,1000,0,0,2,2}])",
            {1, 2}),
        Table<GDBuyConfig>(
            "BuyConfigs",
            R"([{"buyTypeName":"Energy","internalCount":"1","crytralCal":"n*10+20","priceType":2,"itemId":18004,)"
            R"("itemCount":120,"criticalRate":0.1000,"criticalValue":2.0000,"isDelete":0,"modType":0,"tid":1,"newColumn":"a"},)"
            R"({"Coin","","n*n",2,18002,5000,0.2500,1.5000,0,0,4,"b"}])",
            {1, 4}),
        Table<GDShopItem>(
            "ShopItems",
            R"([{"items":"10001,10002","shopType":2,"beginLv":10,"endLv":30,"beginIndex":1,"endIndex":6,"appearRate":0.5000,)"
            R"("itemCount":1,"priceType":1,"price":500,"priceRate":1.2500,"criticalRate":0.1000,"criticalValue":3.0000,)"
            R"("isDelete":0,"modType":0,"tid":1,"newColumn":true},)"
            R"({"",5,1,99,7,12,0.7500,2,6,80,1.0000,0.0,0.0,0,0,2,false}])",
            {1, 2}),
        Table<GDPayInfo>(
            "PayInfos",
            R"([{"payName":"Small","payDesc":"p","osType":1,"payCrystal":60,"isDelete":0,"modType":0,"tid":1,"newColumn":1},)"
            R"({"Large","q",2,6480,0,0,2,2}])",
            {1, 2}),
        Table<GDPayItem>(
            "PayItems",
            R"([{"payId":1,"itemId":18002,"itemCount":100,"isDelete":0,"modType":0,"tid":1,"newColumn":"g"},)"
            R"({2,10001,1,0,0,2,"h"}])",
            {1, 2}),
    };
    return tables;
}

TEST(ShopTablesTest, RowsReadAndWriteBackUnchanged) { Testing::ExpectRowsReadBack(ShopTables()); }

TEST(ShopTablesTest, WrongKindOfValueFailsInEveryColumn) { Testing::ExpectWrongKindsFail(ShopTables()); }

TEST(ShopTablesTest, GetMaxCountReadsTheActionsColumn) {
    // Every limit differs, and the columns that are no limit hold 99.
    auto vip = LitConverter::ToObject<Ptr<GDVipPrivilege>>(
        R"({"vip":99,"reachCrystal":99,"sweepCount":99,"buyEnergy":21,"buyCoin":24,"buySkill":22,"resetLevel":23,)"
        R"("buyPvp":30,"resetPvp":32,"buyBread":31,"buyShop":25,"buyGnomeShop":26,"buyPvpShop":27,)"
        R"("buyExpeditionShop":28,"maxTownTask":99,"autoBattleType":99,"buyVacantShop":33})");
    // The limits loaded above are 20 plus the action number, which makes a mix-up of columns
    // visible: action 2 must read buySkill, 22, and action 4 buyCoin, 24, though buyCoin stands
    // before buySkill in the text.
    const std::pair<int32_t, int32_t> cases[] = {
        {1, 21},  {2, 22},   {3, 23},
        {4, 24},  {5, 25},   {6, 26},
        {7, 27},  {8, 28},   {9, std::numeric_limits<int32_t>::max()},  // renaming has no limit
        {10, 30}, {11, 31},  {12, 32},
        {13, 33}, {0, 0},    {14, 0},
        {101, 0}, {1008, 0},  // no purchase, or no name at all
    };
    for (auto [action, count] : cases) EXPECT_EQ(vip->GetMaxCount(static_cast<ActionType>(action)), count) << action;
    // A record with no column set gives the same answer, so the renaming limit does not come from
    // the data.
    EXPECT_EQ(GDVipPrivilege().GetMaxCount(ActionType::atResetNickName), std::numeric_limits<int32_t>::max());
}

TEST(ShopTablesTest, PurchasePricesFollowTheFormulaInN) {
    // Sets the formula alone; the other columns keep their defaults, so the prices below depend on
    // n.
    auto config = [](const char* formula) {
        auto c = std::make_shared<GDBuyConfig>();
        c->crytralCal(formula);
        return c;
    };
    auto linear = config("n*10+20");
    // n is the ordinal of the purchase and starts at 1: 1*10+20 = 30.
    EXPECT_EQ(linear->PriceOf(1), 30);
    EXPECT_EQ(linear->PriceOf(3), 50);
    // One purchase is already made, so the two priced here are n = 2 and n = 3.
    EXPECT_EQ(linear->TotalPrice(1, 2), 40 + 50);
    // One made before, two in this purchase and one for the purchase after it: n = 4.
    EXPECT_EQ(linear->PriceOf(1 + 2 + 1), 60);  // the next price shown
    EXPECT_EQ(linear->TotalPrice(-2, 1), 30);   // counted from the first
    EXPECT_EQ(linear->TotalPrice(3, 0), 0);
    EXPECT_EQ(linear->TotalPrice(3, -1), 0);
    EXPECT_EQ(config("n*n")->PriceOf(12), 144);  // every n, several digits

    // A formula without a value prices at 0.
    for (const char* broken : {"", "n*", "a*n", "1/0"}) EXPECT_EQ(config(broken)->PriceOf(2), 0) << broken;

    // Sums past the int range do not wrap, and ordinals past it are not priced.
    EXPECT_EQ(config("2000000000")->TotalPrice(0, 3), 6000000000);
    // The first of the five ordinals is 2147483647, the largest int32_t; the four after it are
    // left out, so the total is a single price of 1.
    EXPECT_EQ(config("1")->TotalPrice(std::numeric_limits<int32_t>::max() - 1, 5), 1);
}

TEST(ShopTablesTest, TheStoreEntryFollowsTheBoughtMark) {
    GDPayProduct product;
    std::vector<std::string> changed;
    product.PropertyChanged().Subscribe(
        [&](const ObjectBase&, const ModelPropertyChangedEventArgs& e) { changed.push_back(e.PropertyName()); });
    product.isPayed(true);
    // Setting the value the record already has raises no event, so the list below holds one name.
    product.isPayed(true);
    EXPECT_EQ(changed, std::vector<std::string>{"isPayed"});
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
