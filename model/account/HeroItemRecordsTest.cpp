/*
 * Checks the hero, equipment, skill and item records at the points where other code depends on
 * them: property names and order, JSON in both directions, change events and the stat bag.
 * OwnNames reads a class's reflected properties for the first test, and the JSON tests then show
 * those same names and that order on the wire. The event tests subscribe first, change properties
 * and compare the collected names, so they cover which changes are announced as well as the
 * resulting values. Each test builds its own records, and no state passes between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/account/CardDataEx.h"
#include "model/account/CardItem.h"
#include "model/account/ComItem.h"
#include "model/account/UserCard.h"
#include "model/account/UserItem.h"
#include "model/account/UserSkill.h"
#include "model/core/LitConverter.h"

namespace Zentro::Glimmark::Model {
namespace {

using Names = std::vector<std::string>;

// The class's own properties, in declaration order; "*" marks a plain one.
Names OwnNames(const ClassInfo& cls) {
    Names names;
    for (const PropertyInfo& p : cls.properties()) {
        // This relies on properties() giving a class's own entries before the inherited ones: the
        // first name the base also knows ends the list.
        if (cls.base() && cls.base()->Find(p.name)) break;
        names.emplace_back(std::string(p.name) + (p.IsBag() ? "" : "*"));
    }
    return names;
}

// A rename or reorder fails here before it changes a request body, because the serialiser writes
// properties in this order.
TEST(HeroItemRecordsTest, PropertyNamesAndOrder) {
    EXPECT_EQ(OwnNames(UserCard::StaticClass()), (Names{"userId", "qualityId", "star", "cardId", "cardLv", "cardExp",
                                                        "ability", "cardSkills*", "cardItems*"}));
    EXPECT_EQ(OwnNames(CardItem::StaticClass()), (Names{"userId", "itemId", "cardId", "itemTypeId", "strengLv",
                                                        "strengRate", "enchantStar", "enchantEngrgy", "enchantRate"}));
    EXPECT_EQ(OwnNames(EnchantInfo::StaticClass()), (Names{"userItems*"}));
    EXPECT_EQ(OwnNames(UserSkill::StaticClass()), (Names{"userId", "cardId", "skillId", "skillLv", "unlock"}));
    EXPECT_EQ(OwnNames(UserSkillExt::StaticClass()), (Names{"upLv"}));
    // UserItem shows no isNewCard because it uses the one of ModelBase, while ComItem declares its
    // own.
    EXPECT_EQ(OwnNames(UserItem::StaticClass()), (Names{"userId", "itemId", "itemCount"}));
    EXPECT_EQ(OwnNames(ComItem::StaticClass()), (Names{"itemCount", "itemId", "isCritical", "isNewCard"}));
    EXPECT_EQ(OwnNames(CardDataEx::StaticClass()),
              (Names{"physicsMissVal", "physicsHitVal", "magicMissVal", "magicHitVal"}));
    // OwnNames leaves inherited properties out, so the base classes are checked separately.
    EXPECT_TRUE(CardDataEx::StaticClass().IsA(CardData::StaticClass()));
    EXPECT_TRUE(CardDataEx::StaticClass().IsA(GDCardData::StaticClass()));
    EXPECT_TRUE(EnchantInfo::StaticClass().IsA(CardItem::StaticClass()));
    EXPECT_TRUE(UserSkillExt::StaticClass().IsA(UserSkill::StaticClass()));
}

// Lists that the JSON leaves out must stay null rather than become empty, so a reader can tell
// "not sent" from "sent with no entries".
TEST(HeroItemRecordsTest, HeroFromTheWireWithAndWithoutEquipment) {
    auto bare = LitConverter::ToObject<Ptr<UserCard>>(R"({"cardId":101,"cardLv":12,"qualityId":3,"star":2})");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->cardItems(), nullptr);  // no equipment until the merge creates the list
    EXPECT_EQ(bare->cardSkills(), nullptr);

    // Reading through the interface shows that its getters reach the same values the JSON filled
    // in.
    const ICard& card = *bare;
    EXPECT_EQ(card.cardId(), 101);
    EXPECT_EQ(card.cardLv(), 12);
    EXPECT_EQ(card.qualityId(), 3);
    EXPECT_EQ(card.star(), 2);

    // The adjacent raw strings join into one JSON text with one equipment entry and one skill.
    auto worn = LitConverter::ToObject<Ptr<UserCard>>(
        R"({"cardId":101,"cardItems":[{"cardId":101,"itemId":3001,"itemTypeId":5,"strengLv":2,"strengRate":0.25,)"
        R"("enchantStar":1,"enchantEngrgy":40,"enchantRate":0.5}],)"
        R"("cardSkills":[{"cardId":101,"skillId":7,"skillLv":3,"unlock":true}]})");
    // ASSERT ends the test here if a list is missing; the lines below dereference both.
    ASSERT_TRUE(worn && worn->cardItems() && worn->cardSkills());
    ASSERT_EQ(worn->cardItems()->Count(), 1);
    const CardItem& item = *(*worn->cardItems())[0];
    EXPECT_EQ(item.itemId(), 3001);
    EXPECT_EQ(item.itemTypeId(), 5);
    EXPECT_EQ(item.strengLv(), 2);
    EXPECT_FLOAT_EQ(item.strengRate(), 0.25f);
    EXPECT_EQ(item.enchantStar(), 1);
    EXPECT_EQ(item.enchantEngrgy(), 40);
    EXPECT_FLOAT_EQ(item.enchantRate(), 0.5f);
    ASSERT_EQ(worn->cardSkills()->Count(), 1);
    EXPECT_EQ((*worn->cardSkills())[0]->skillLv(), 3);
    EXPECT_TRUE((*worn->cardSkills())[0]->unlock());
}

TEST(HeroItemRecordsTest, HeroSeenThroughItsInterface) {
    // The constructor sets userId and cardId before anyone subscribes, so neither name appears in
    // seen.
    UserCard card(7, 101);
    ICard& view = card;
    Names seen;
    view.PropertyChanged().Subscribe(
        [&](const ObjectBase&, const ModelPropertyChangedEventArgs& e) { seen.emplace_back(e.PropertyName()); });
    card.cardLv(5);
    card.star(1);
    // Repeating the same star raises no event, which is why seen holds "star" once.
    card.star(1);
    EXPECT_EQ(seen, (Names{"cardLv", "star"}));
    EXPECT_EQ(view.cardLv(), 5);
}

TEST(HeroItemRecordsTest, RequestBodies) {
    // Properties that were never set, such as cardLv or the null lists, are left out of the body
    // with these flags.
    EXPECT_EQ(LitConverter::ToSimplifyJson(std::make_shared<UserCard>(7, 101), true, false),
              R"({"userId":7,"cardId":101})");
    EXPECT_EQ(LitConverter::ToSimplifyJson(std::make_shared<CardItem>(7, 101, 3001), true, false),
              R"({"userId":7,"itemId":3001,"cardId":101})");

    auto enchant = std::make_shared<EnchantInfo>();
    enchant->cardId(101);
    enchant->itemId(3001);
    enchant->userItems(std::make_shared<List<Ptr<UserItem>>>(
        List<Ptr<UserItem>>{std::make_shared<UserItem>(4001, 2), std::make_shared<UserItem>(4002, 1)}));
    // The derived class's userItems comes first, then the inherited names in CardItem's order:
    // itemId before cardId, although cardId was set first.
    EXPECT_EQ(LitConverter::ToSimplifyJson(enchant, true, false),
              R"({"userItems":[{"itemId":4001,"itemCount":2},{"itemId":4002,"itemCount":1}],)"
              R"("itemId":3001,"cardId":101})");

    auto up = std::make_shared<UserSkillExt>();
    up->cardId(101);
    up->skillId(7);
    up->upLv(3);
    // Again upLv, the derived class's own property, precedes the inherited cardId and skillId.
    EXPECT_EQ(LitConverter::ToSimplifyJson(up, true, false), R"({"upLv":3,"cardId":101,"skillId":7})");
}

TEST(HeroItemRecordsTest, ItemConstructors) {
    UserItem two(4001, 5);
    // With two arguments the first is the item id, not the user id, so userId keeps its default of
    // 0.
    EXPECT_EQ(two.userId(), 0);
    EXPECT_EQ(two.itemId(), 4001);
    EXPECT_EQ(two.itemCount(), 5);
    UserItem three(7, 4001, 5);
    EXPECT_EQ(three.userId(), 7);
    EXPECT_EQ(three.itemId(), 4001);
    EXPECT_EQ(three.itemCount(), 5);
}

// Both item records, seen through the interface that reward lists and the bag use.
TEST(HeroItemRecordsTest, ItemEntriesThroughTheInterface) {
    UserItem held(7, 4001, 5);
    ComItem reward;
    for (IItemInfo* item : std::vector<IItemInfo*>{&held, &reward}) {
        // The handler holds this list by reference and the list ends with the loop turn, so
        // neither record may be changed after the loop.
        Names seen;
        item->PropertyChanged().Subscribe(
            [&](const ObjectBase&, const ModelPropertyChangedEventArgs& e) { seen.emplace_back(e.PropertyName()); });
        item->itemId(4001);
        item->itemCount(5);
        item->itemCount(5);  // the value it already has: no event
        item->isNewCard(true);
        EXPECT_EQ(item->itemId(), 4001);
        EXPECT_EQ(item->itemCount(), 5);
        EXPECT_TRUE(item->isNewCard());
        // The held item already had 4001 and 5, so only the mark changes.
        EXPECT_EQ(seen, item == &held ? Names{"isNewCard"} : (Names{"itemId", "itemCount", "isNewCard"}));
    }
    EXPECT_TRUE(held.ModelBase::isNewCard());  // the mark is ModelBase's own
    // For ComItem the mark lies in the bag under its property name, so a read by name finds it.
    EXPECT_TRUE(reward._GP<bool>("isNewCard"));
}

TEST(HeroItemRecordsTest, RewardEntryFromTheWire) {
    auto reward = LitConverter::ToObject<Ptr<ComItem>>(R"({"itemId":17101,"itemCount":1,"isCritical":true})");
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->itemId(), 17101);
    EXPECT_EQ(reward->itemCount(), 1);
    EXPECT_TRUE(reward->isCritical());
    // A flag missing from the JSON reads as false.
    EXPECT_FALSE(reward->isNewCard());
}

// Hit rates start at 1 and critical damage at 2, while the other stats checked here start at 0,
// ready for item values to be added.
TEST(HeroItemRecordsTest, NewComputedStatsStartNeutral) {
    CardDataEx ex;
    EXPECT_FLOAT_EQ(ex.physicsHit(), 1.0f);
    EXPECT_FLOAT_EQ(ex.magicHit(), 1.0f);
    EXPECT_FLOAT_EQ(ex.physicsCriticalDamage(), 2.0f);
    EXPECT_FLOAT_EQ(ex.magicCriticalDamage(), 2.0f);
    EXPECT_FLOAT_EQ(ex.MaxHp(), 0.0f);
    EXPECT_FLOAT_EQ(ex.Critical(), 0.0f);
    EXPECT_FLOAT_EQ(ex.physicsMiss(), 0.0f);
    EXPECT_FLOAT_EQ(ex.physicsHitVal(), 0.0f);
    EXPECT_EQ(ex.cardId(), 0);
}

// Item values add to the stat names ("maxHp", ...), which the computed properties read.
TEST(HeroItemRecordsTest, ComputedStatsLiveUnderTheStatNames) {
    struct Stat {
        const char* key;
        // Getter and setter share one name, so the two member pointer types pick the right
        // overload from the same expression in the table below.
        float (CardDataEx::*get)() const;
        void (CardDataEx::*set)(const float&);
    };
    const std::vector<Stat> stats{
        {"maxHp", &CardDataEx::MaxHp, &CardDataEx::MaxHp},
        {"def", &CardDataEx::Def, &CardDataEx::Def},
        {"physicalAttack", &CardDataEx::PhysicalAttack, &CardDataEx::PhysicalAttack},
        {"magicStrength", &CardDataEx::MagicStrength, &CardDataEx::MagicStrength},
        {"physicalArmor", &CardDataEx::PhysicalArmor, &CardDataEx::PhysicalArmor},
        {"magicResistance", &CardDataEx::MagicResistance, &CardDataEx::MagicResistance},
        {"comboRate", &CardDataEx::ComboRate, &CardDataEx::ComboRate},
        {"critical", &CardDataEx::Critical, &CardDataEx::Critical},
    };
    CardDataEx ex;
    Names seen;
    ex.PropertyChanged().Subscribe(
        [&](const ObjectBase&, const ModelPropertyChangedEventArgs& e) { seen.emplace_back(e.PropertyName()); });
    // Each stat gets its own numbers: maxHp is written as 1.5 and then 2.5, def as 11.5 and then
    // 12.5. An accessor tied to another stat's key would therefore read a wrong value.
    float v = 1.5f;
    for (const Stat& s : stats) {
        // One direction is written by name and read by getter, the other written by setter and
        // read by name, so both accessors must use the same key.
        ex._SP<float>(s.key, v);
        EXPECT_FLOAT_EQ((ex.*s.get)(), v) << s.key;
        (ex.*s.set)(v + 1);
        EXPECT_FLOAT_EQ(ex._GP<float>(s.key), v + 1) << s.key;
        v += 10;
    }
    // Eight stats with two changes each give 16 events; a setter that announced nothing, or
    // announced a second name, would break the count.
    EXPECT_EQ(seen.size(), 2 * stats.size());
    // The event carries the bag key "maxHp", not the accessor's name MaxHp.
    EXPECT_EQ(seen.front(), "maxHp");
    // The columns and raw values share the bag under their own names.
    ex._SP<float>("physicsHitVal", 350.0f);
    // These writes come after the event count is checked, so they do not disturb it.
    EXPECT_FLOAT_EQ(ex.physicsHitVal(), 350.0f);
    // Not among CardDataEx's own names, so this one checks an inherited property in the same bag.
    ex._SP<float>("endurance", 4.0f);
    EXPECT_FLOAT_EQ(ex.endurance(), 4.0f);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
