/*
 * Runs ten sample record types through two shared checks, one for reading rows and writing them
 * back and one for values of the wrong kind. The samples live in one list of cases, each made of a
 * record type, a name, a text of rows and the tids expected from it in row order. Both tests pass
 * that same list to helpers in Testing, so a new record type joins both checks with one entry.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/data/DesignTableTesting.h"
#include "model/data/GDErrorPath.h"
#include "model/data/GDFunctionPath.h"
#include "model/data/GDGameActivity.h"
#include "model/data/GDHeaderInfo.h"
#include "model/data/GDNotifyInfo.h"
#include "model/data/GDRedeemCode.h"
#include "model/data/GDShopConfig.h"
#include "model/data/GDSystemConfig.h"
#include "model/data/GDSystemMail.h"
#include "model/data/GDUpgradeExp.h"

namespace Zentro::Glimmark::Model {
namespace {

using Testing::Table;
using Testing::TableCase;

// The six tables of the system collection, then the four records of no table.
const std::vector<TableCase>& SystemTables() {
    // Built on the first call and then shared by reference. The first row of a text names its
    // columns and the later rows give bare values in the same order: in
    // {"EnergyTime","360000",null,0,0,2,""} the sixth value, 2, is the tid, because tid is the
    // sixth name of the first row. A column added to a first row therefore needs a value at the
    // same place in the others. Times such as 1767225600000 exceed 2147483647, the largest value
    // of a signed 32-bit column.
    static const std::vector<TableCase> tables = {
        Table<GDSystemConfig>(
            "SystemConfigs",
            R"([{"ckey":"AutoBattleRange1","cvalue":"1,2","cextend":"","isDelete":0,"modType":0,"tid":1,"memo":"x"},)"
            R"({"EnergyTime","360000",null,0,0,2,""},{"splash","http://a.b/c.png","img",1,0,3,"y"}])",
            {1, 2, 3}),
        Table<GDUpgradeExp>(
            "UpgradeExps",
            R"([{"userLv":100,"cardLv":80,"upUserLv":100,"upCardLv":80,"maxFirend":20,"maxEnergy":60,"addEnergy":10,)"
            R"("maxSkill":5,"isDelete":0,"modType":0,"tid":1,"maxBread":3},{250,200,150,120,21,62,12,6,0,0,2,4}])",
            {1, 2}),
        Table<GDErrorPath>(
            "ErrorPaths",
            R"([{"msgType":2,"errDesc":"网络超时","errPath":"","isDelete":0,"modType":0,"tid":202,"level":1},)"
            R"({0,"金币不足","Main/BuyCoin",0,0,402,0}])",
            {202, 402}),
        Table<GDShopConfig>(
            "ShopConfigs",
            R"([{"initHour":9,"intervalTime":3,"appearRate":0.2500,"isDelete":0,"modType":0,"tid":1,"k":null},)"
            R"({0,24,0.0,0,0,2,null}])",
            {1, 2}),
        Table<GDHeaderInfo>(
            "HeaderInfos",
            R"([{"reachType":0,"reachValue":0,"headerName":"h","imgUrl":"http://a.b/h1.png","isDelete":0,"modType":0,)"
            R"("tid":1,"sort":1},{2,5,"v","",0,0,2,2}])",
            {1, 2}),
        Table<GDFunctionPath>(
            "FunctionPaths",
            R"([{"reqLv":10,"funcName":"竞技场","funcPath":"Main/Pvp","vip":0,"isShow":1,"imgUrl":"http://a.b/r.png",)"
            R"("isDelete":0,"modType":0,"tid":20,"icon":"p"},{0,"gnome","Main/Gnome",2,0,"",0,0,24,""}])",
            {20, 24}),
        Table<GDGameActivity>(
            "",
            R"([{"actName":"a","actDesc":"d","actType":5,"vip":0,"beginTime":1767225600000,"endTime":1767830400000,)"
            R"("actIcon":3,"reqVersion":"1.2.0","flagId":7,"flagItem":18002,"flagValue":0.8000,"isRead":1,"isDelete":0,)"
            R"("modType":0,"tid":1,"url":"u"},{"b","",1,2,0,1,0,"",0,0,1.0000,0,0,0,2,""}])",
            {1, 2}),
        Table<GDSystemMail>(
            "",
            R"([{"mesTitle":"t","mesDesc":"d","vip":1,"userLv":10,"readType":2,"beginTime":1767225600000,)"
            R"("endTime":1767830400000,"publisher":"p","mesItem":"18001:100,10001:1","isDelete":0,"modType":0,"tid":1,)"
            R"("k":true},{"u","e",0,0,0,0,0,"","",0,0,2,false}])",
            {1, 2}),
        Table<GDRedeemCode>(
            "",
            R"([{"mesCode":"ABC123","mesTitle":"t","maxCount":1000,"osType":2,"beginTime":1767225600000,)"
            R"("endTime":1767830400000,"mesItem":"18002:50","isDelete":0,"modType":0,"tid":1,"k":1},)"
            R"({"x","",0,0,0,-1,"",0,0,2,2}])",
            {1, 2}),
        Table<GDNotifyInfo>(
            "",
            R"([{"notify":"n","version":"1.2.0","osType":1,"limitTime":1767225600000,"isDelete":0,"modType":0,"tid":1,)"
            R"("k":"a"},{"","",0,5,0,0,2,"b"}])",
            {1, 2}),
    };
    return tables;
}

// Fractions in the samples carry four decimals, as 0.2500, or stand as 0.0. The rows must come
// back unchanged, so new samples should keep to these spellings.
TEST(SystemTablesTest, RowsReadAndWriteBackUnchanged) { Testing::ExpectRowsReadBack(SystemTables()); }

// Takes the same list as the test above, so a new entry has to suit both checks.
TEST(SystemTablesTest, WrongKindOfValueFailsInEveryColumn) { Testing::ExpectWrongKindsFail(SystemTables()); }

}  // namespace
}  // namespace Zentro::Glimmark::Model
