// The small request payloads, the platform's store kind, the server's system record, and the
// envelopes and collections that are plain objects on the wire.
#include <gtest/gtest.h>

#include "model/account/ReqBagItem.h"
#include "model/account/RespBase.h"
#include "model/account/RespCommonObject.h"
#include "model/account/ServerCollection.h"
#include "model/account/SystemInfo.h"
#include "model/core/LitConverter.h"
#include "model/data/DeviceInfo.h"
#include "model/data/GameCollection.h"
#include "model/data/GameDictionary.h"
#include "model/data/MYSQLEncoder.h"
#include "model/data/ReqParam.h"
#include "model/data/ReqShopItem.h"
#include "model/game/GameDictionary1.h"

namespace Zentro::Glimmark::Model {
namespace {

// Gives the compact text that the tests here compare exactly. Fields still at zero are left out of
// it, which the expected strings below rely on.
std::string Wire(const auto& record) { return LitConverter::ToSimplifyJson(record, true, false); }

// The three arguments differ, so a constructor that swapped two of them would fail here. On the
// wire the record's own toId comes before the inherited itemId and itemCount, unlike the argument
// order.
TEST(RequestRecordsTest, BagItemSetsItsThreeValuesInOrder) {
    auto item = std::make_shared<ReqBagItem>(31001, 2, 1005);
    EXPECT_EQ(item->itemId(), 31001);
    EXPECT_EQ(item->itemCount(), 2);
    EXPECT_EQ(item->toId(), 1005);
    EXPECT_EQ(Wire(item), R"({"toId":1005,"itemId":31001,"itemCount":2})");
    auto back = LitConverter::ToSimplifyObject<Ptr<ReqBagItem>>(Wire(item), true);
    EXPECT_EQ(back->toId(), 1005);
    EXPECT_EQ(std::make_shared<ReqBagItem>()->toId(), 0);
}

// A list request differs from an item request only by the missing key: itemId 0 is not written,
// while 40001 is.
TEST(RequestRecordsTest, ShopItemOfAShopListCarriesNoItemId) {
    auto list = std::make_shared<ReqShopItem>();
    list->shopType(static_cast<int32_t>(ShopType::stGnome));
    EXPECT_EQ(Wire(list), R"({"shopType":2})");
    list->itemId(40001);
    EXPECT_EQ(Wire(list), R"({"shopType":2,"itemId":40001})");
}

// isSuccess is true and reaches the wire without a setter call. The class name shows the record
// inside the Ptr, not the Ptr itself.
TEST(RequestRecordsTest, ParamIsSuccessfulAfterConstruction) {
    auto param = std::make_shared<ReqParam<Ptr<ReqShopItem>>>();
    EXPECT_TRUE(param->isSuccess());
    EXPECT_EQ(param->GetClass().name(), "ReqParam<ReqShopItem>");
    param->obj(std::make_shared<ReqShopItem>());
    param->obj()->shopType(1);
    EXPECT_EQ(Wire(param), R"({"obj":{"shopType":1},"isSuccess":true})");
}

TEST(RequestRecordsTest, PayTypeAsksThePlatformByName) {
    // The query table outlives the test, so the slot is cleared first to make the result
    // independent of earlier registrations.
    DeviceInfo::RegisterQuery(DeviceInfo::kPlatformQuery, nullptr);
    EXPECT_EQ(DeviceInfo::PayType(), PayType::ptNone);  // nothing to ask: a desktop or editor
    std::string platform = "IPhonePlayer";
    int asked = 0;
    DeviceInfo::RegisterQuery(DeviceInfo::kPlatformQuery, [&] {
        ++asked;
        return platform;
    });
    EXPECT_EQ(DeviceInfo::PayType(), PayType::ptAppleStore);
    platform = "Android";
    EXPECT_EQ(DeviceInfo::PayType(), PayType::ptGoogleStore);
    platform = "WindowsEditor";
    EXPECT_EQ(DeviceInfo::PayType(), PayType::ptNone);
    // Three calls ran while the query was registered and each asked again, so the answer is not
    // cached. The calls with a null query are not counted.
    EXPECT_EQ(asked, 3);
    // The lambda refers to locals of this test, so it must be unregistered before they go out of
    // scope.
    DeviceInfo::RegisterQuery(DeviceInfo::kPlatformQuery, nullptr);
    EXPECT_EQ(DeviceInfo::PayType(), PayType::ptNone);
}

TEST(RequestRecordsTest, SystemReplyCarriesADefaultSystemInfo) {
    Ptr<RespCommonObjectExt> reply = SystemInfo::getRespSystem();
    // obj is held by a base type, so the cast proves the actual class. The assertion stops the
    // test before a null pointer would be dereferenced below.
    auto info = std::dynamic_pointer_cast<SystemInfo>(reply->obj());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->product(), 0);
    EXPECT_EQ(info->serverVersion(), "0.9");
    EXPECT_EQ(info->sid(), "4e7a1c3f-9b2d-4c8e-a615-2f0d8b93c7e4");
    EXPECT_EQ(info->sid().size(), 36u);
    EXPECT_TRUE(reply->isSuccess());
    // This form writes zeros, so "product":0 appears, which the compact form would drop.
    const std::string text = LitConverter::ToJson(reply, false);
    EXPECT_NE(text.find(R"("obj":{"product":0,"serverVersion":"0.9","sid":"4e7a1c3f-9b2d-4c8e-a615-2f0d8b93c7e4"})"),
              std::string::npos)
        << text;
    // No error path is set on this reply, yet the result is cleared; the path decides only about
    // the delta.
    reply->ResetResultByError();
    EXPECT_FALSE(reply->obj());
}

// These are plain objects: the record base serves the mapper, but they have no tid on the wire,
// also where zeros are written.
TEST(RequestRecordsTest, EnvelopesAndCollectionsHaveNoTid) {
    for (const ClassInfo* cls :
         {&RespBase::StaticClass(), &RespCommonObject<int32_t>::StaticClass(), &ServerCollection::StaticClass(),
          &GameCollection::StaticClass(), &CollectionBase::StaticClass(), &GameDictionary::StaticClass(),
          &GameDictionary1::StaticClass(), &SystemInfo::StaticClass()}) {
        SCOPED_TRACE(std::string(cls->name()));
        EXPECT_EQ(cls->Find("tid"), nullptr);
        const std::string text = LitConverter::ToJson(cls->Create(), false);
        // Inherited fields are written after a record's own, so a tid from the record base would
        // close the object.
        EXPECT_FALSE(text.ends_with("\"tid\":0}")) << text;
    }
    EXPECT_NE(ReqShopItem::StaticClass().Find("tid"), nullptr);  // a bag record keeps its id
}

// The quote gets a backslash and no surrounding quotes are added, so it's the caller who must
// place the result inside a quoted literal.
TEST(RequestRecordsTest, SqlStringEscapesLikeEncode) {
    EXPECT_EQ(MYSQLEncoder::getSqlString("it's"), "it\\'s");
    EXPECT_EQ(MYSQLEncoder::getSqlString("a\nb"), MYSQLEncoder::encode("a\nb"));
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
