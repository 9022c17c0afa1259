#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/core/LitConverter.h"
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

namespace Zentro::Glimmark::Model::TableTests {
// Defined in TaskTablesTest.cpp.
using RoundTrip = std::string (*)(std::string_view compactList);
void ExpectRoundTrip(const ClassInfo& cls, std::string_view table, std::string_view text, RoundTrip roundTrip);
void ExpectWrongKindsFail(const ClassInfo& cls, RoundTrip roundTrip);
}  // namespace Zentro::Glimmark::Model::TableTests

namespace Zentro::Glimmark::Model {
namespace {

struct TableCase {
    const ClassInfo& cls;
    std::string_view table;
    std::string_view text;
    TableTests::RoundTrip roundTrip;
};

template <class T>
TableCase Table(std::string_view table, std::string_view text) {
    return {T::StaticClass(), table, text, [](std::string_view t) {
                return LitConverter::ToSimplifyJson(LitConverter::ToSimplifyObject<Ptr<List<Ptr<T>>>>(t, true), true, true);
            }};
}

// The six tables of the system collection, then the four records of no table.
const std::vector<TableCase>& SystemTables() {
    static const std::vector<TableCase> tables = {
        Table<GDSystemConfig>(
            "SystemConfigs",
            R"([{"ckey":"AutoBattleRange1","cvalue":"1,2","cextend":"","isDelete":0,"modType":0,"tid":1,"memo":"x"},)"
            R"({"EnergyTime","360000",null,0,0,2,""},{"splash","http://a.b/c.png","img",1,0,3,"y"}])"),
        Table<GDUpgradeExp>(
            "UpgradeExps",
            R"([{"userLv":100,"cardLv":80,"upUserLv":100,"upCardLv":80,"maxFirend":20,"maxEnergy":60,"addEnergy":10,)"
            R"("maxSkill":5,"isDelete":0,"modType":0,"tid":1,"maxBread":3},{250,200,150,120,21,62,12,6,0,0,2,4}])"),
        Table<GDErrorPath>(
            "ErrorPaths",
            R"([{"msgType":2,"errDesc":"网络超时","errPath":"","isDelete":0,"modType":0,"tid":202,"level":1},)"
            R"({0,"金币不足","Main/BuyCoin",0,0,402,0}])"),
        Table<GDShopConfig>(
            "ShopConfigs",
            R"([{"initHour":9,"intervalTime":3,"appearRate":0.2500,"isDelete":0,"modType":0,"tid":1,"k":null},)"
            R"({0,24,0.0,0,0,2,null}])"),
        Table<GDHeaderInfo>(
            "HeaderInfos",
            R"([{"reachType":0,"reachValue":0,"headerName":"h","imgUrl":"http://a.b/h1.png","isDelete":0,"modType":0,)"
            R"("tid":1,"sort":1},{2,5,"v","",0,0,2,2}])"),
        Table<GDFunctionPath>(
            "FunctionPaths",
            R"([{"reqLv":10,"funcName":"竞技场","funcPath":"Main/Pvp","vip":0,"isShow":1,"imgUrl":"http://a.b/r.png",)"
            R"("isDelete":0,"modType":0,"tid":20,"icon":"p"},{0,"gnome","Main/Gnome",2,0,"",0,0,24,""}])"),
        Table<GDGameActivity>(
            "",
            R"([{"actName":"a","actDesc":"d","actType":5,"vip":0,"beginTime":1767225600000,"endTime":1767830400000,)"
            R"("actIcon":3,"reqVersion":"1.2.0","flagId":7,"flagItem":18002,"flagValue":0.8000,"isRead":1,"isDelete":0,)"
            R"("modType":0,"tid":1,"url":"u"},{"b","",1,2,0,1,0,"",0,0,1.0000,0,0,0,2,""}])"),
        Table<GDSystemMail>(
            "",
            R"([{"mesTitle":"t","mesDesc":"d","vip":1,"userLv":10,"readType":2,"beginTime":1767225600000,)"
            R"("endTime":1767830400000,"publisher":"p","mesItem":"18001:100,10001:1","isDelete":0,"modType":0,"tid":1,)"
            R"("k":true},{"u","e",0,0,0,0,0,"","",0,0,2,false}])"),
        Table<GDRedeemCode>(
            "",
            R"([{"mesCode":"ABC123","mesTitle":"t","maxCount":1000,"osType":2,"beginTime":1767225600000,)"
            R"("endTime":1767830400000,"mesItem":"18002:50","isDelete":0,"modType":0,"tid":1,"k":1},)"
            R"({"x","",0,0,0,-1,"",0,0,2,2}])"),
        Table<GDNotifyInfo>(
            "",
            R"([{"notify":"n","version":"1.2.0","osType":1,"limitTime":1767225600000,"isDelete":0,"modType":0,"tid":1,)"
            R"("k":"a"},{"","",0,5,0,0,2,"b"}])"),
    };
    return tables;
}

TEST(SystemTablesTest, RowsReadAndWriteBackUnchanged) {
    for (const TableCase& c : SystemTables()) TableTests::ExpectRoundTrip(c.cls, c.table, c.text, c.roundTrip);
}

TEST(SystemTablesTest, WrongKindOfValueFailsInEveryColumn) {
    for (const TableCase& c : SystemTables()) TableTests::ExpectWrongKindsFail(c.cls, c.roundTrip);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
