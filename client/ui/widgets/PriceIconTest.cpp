#include "client/ui/widgets/PriceIcon.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "client/ui/testing/UiRootFixture.h"
#include "dataengine/DataManage.h"
#include "platform/tween/Tweens.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;
using Model::PriceType;

namespace {

// Runs an action once, late in its first frame (after the UI root has drained its queue).
class AtFrameEnd : public Component {
    GLIM_COMPONENT(AtFrameEnd)

public:
    std::function<void()> action;

protected:
    void OnAfterFrame() override {
        if (auto a = std::exchange(action, nullptr)) a();
    }
};

class PriceIconTest : public UiTesting::UiRootTest {
protected:
    // The test's own, registered while it lives; made after the root, whose start-up registers the
    // shared one.
    std::unique_ptr<Zentro::Glimmark::DataEngine::DataManage> manager;
    std::shared_ptr<Model::UserDetail> player = std::make_shared<Model::UserDetail>();

    void SetUp() override {
        UiRootTest::SetUp();
        manager = std::make_unique<Zentro::Glimmark::DataEngine::DataManage>();
        manager->AccInfo()->UserInfo(player);
    }

    PriceIcon& Make(bool bind, PriceType type = PriceType::ptNone) {
        Engine& e = t.GetEngine();
        Node& node = e.CreateNode("Price", &Root()->GetNode(), false);
        RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 60}, {0, 0});
        Node& icon = e.CreateNode("Icon", &node);
        RectTransform::Of(icon).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {56, 56}, {0, 0});
        Node& label = e.CreateNode("Text", &node);
        RectTransform::Of(label).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-64, 0}, {32, 0});
        PriceIcon& price = node.AddComponent<PriceIcon>();
        price.Icon = icon.AddComponent<Image>();
        price.CoinText = label.AddComponent<Text>();
        price.BindUserInfo = bind;
        price.SetPrice(type, 0);
        node.SetActive(true);
        t.Step();
        return price;
    }
    std::string Shown(PriceIcon& price) { return price.CoinText->text(); }
};

TEST_F(PriceIconTest, IsEnoughComparesThePlayersAmountOfTheCurrency) {
    player->coin(5'000'000'000);  // beyond 32 bits
    player->crystal(30);
    player->honor(7);
    player->expedition(8);
    player->bread(9);
    player->vacant(10);
    struct Case {
        PriceType type;
        int64_t price;
        bool enough;
    };
    PriceIcon& price = Make(false);
    for (const Case& c : {Case{PriceType::ptNone, 1'000'000, true}, Case{PriceType::ptCoin, 5'000'000'000, true},
                          Case{PriceType::ptCoin, 5'000'000'001, false}, Case{PriceType::ptCrystal, 30, true},
                          Case{PriceType::ptCrystal, 31, false}, Case{PriceType::ptHonor, 8, false},
                          Case{PriceType::ptExpedition, 8, true}, Case{PriceType::ptBread, 10, false},
                          Case{PriceType::ptVacant, 10, true}, Case{static_cast<PriceType>(9), 0, false}}) {
        price.SetPrice(c.type, c.price);
        EXPECT_EQ(price.IsEnough(), c.enough) << static_cast<int>(c.type) << " " << c.price;
    }
    // Before the first account load the player holds nothing.
    manager->AccInfo()->UserInfo(nullptr);
    price.SetPrice(PriceType::ptCoin, 1);
    EXPECT_FALSE(price.IsEnough());
    price.SetPrice(PriceType::ptCoin, 0);
    EXPECT_TRUE(price.IsEnough());
}

TEST_F(PriceIconTest, ShowsTheAmountGroupedWithTheCurrencysIcon) {
    PriceIcon& price = Make(false);
    auto coin = std::make_shared<Sprite>("coin", nullptr);
    auto crystal = std::make_shared<Sprite>("crystal", nullptr);
    price.IconList = {{"ptCoin", coin, {}}, {"ptCrystal", crystal, {}}};
    price.Format = "x {0}";
    price.SetPrice(PriceType::ptCrystal, 1234567);
    EXPECT_EQ(Shown(price), "x 1,234,567");
    EXPECT_EQ(price.Icon->sprite(), crystal);
    price.Icon->sprite(nullptr);  // drawn as a plain colour
    price.Icon->color = {0.4f, 0.7f, 1, 1};
    price.CoinText->fontSize(32);
    price.CoinText->alignment(TextAnchor::MiddleLeft);
    t.Step();
    t.Screenshot("price_icon_crystal.png");
    price.Icon->sprite(crystal);
    price.SetPrice(PriceType::ptHonor, 5);  // no icon of that name: the icon stays
    EXPECT_EQ(price.Icon->sprite(), crystal);
    EXPECT_EQ(price.PriceType(), PriceType::ptHonor);
    EXPECT_EQ(price.Price(), 5);
}

TEST_F(PriceIconTest, BoundIconCountsToEachNewBalanceOnTheMainThread) {
    player->coin(100);
    player->crystal(3);
    PriceIcon& price = Make(true, PriceType::ptCoin);
    EXPECT_EQ(Shown(price), "100");

    player->crystal(50);  // another currency: the coin count stays
    player->energy(4);
    t.Step(2);
    EXPECT_EQ(Shown(price), "100");

    std::thread([&] { player->coin(2100); }).join();
    t.Step(1);  // the count is queued, then starts on the next frame
    t.Stepper().StepSeconds(0.25);
    std::string text = Shown(price);
    std::erase(text, ',');
    const int64_t halfway = std::stoll(text);
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 2100);
    t.Stepper().StepSeconds(0.3);
    EXPECT_EQ(Shown(price), "2,100");
    EXPECT_EQ(price.Price(), 2100);
    EXPECT_TRUE(price.IsEnough());
}

TEST_F(PriceIconTest, TheNewestOfTwoQuickChangesIsTheOneShown) {
    player->coin(0);
    PriceIcon& price = Make(true, PriceType::ptCoin);
    player->coin(1000);
    t.Stepper().StepSeconds(0.2);
    player->coin(10);  // while the first count still runs
    t.Stepper().StepSeconds(1);
    EXPECT_EQ(Shown(price), "10");
}

TEST_F(PriceIconTest, ABoundIconDestroyedBetweenAChangeAndItsFrameDoesNothing) {
    player->coin(100);
    PriceIcon& price = Make(true, PriceType::ptCoin);
    ASSERT_EQ(Shown(price), "100");  // bound
    // The change arrives after this frame's queue ran, and the icon goes at the frame's end:
    // the queued count runs a frame after the icon is gone.
    Node& icon = price.GetNode();
    Root()->GetNode().AddComponent<AtFrameEnd>().action = [&] {
        player->coin(900);
        t.GetEngine().Destroy(icon);
    };
    ASSERT_EQ(Tweens::ActiveCount(), 0u);
    t.Step(3);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    player->coin(901);  // nobody listens any more
    t.Step(2);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

}  // namespace
