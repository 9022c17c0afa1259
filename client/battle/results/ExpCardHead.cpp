/*
 * Shows a hero's experience before and after a battle on a result head. Setup works out both
 * values and hands them to the bar, AnimateExp starts the count, and the bar's level-up event
 * leads back to ShowLevelUp. The head stays subscribed to one bar at a time and lets go of it in
 * OnDestroyed.
 */
#include "client/battle/results/ExpCardHead.h"

#include "client/battle/gems/ViewTweens.h"
#include "client/battle/results/ResultTemplates.h"
#include "client/ui/views/ViewTemplates.h"
#include "dataengine/DataManage.h"
#include "model/account/ProviderManage.h"
#include "model/core/Format.h"
#include "model/session/BattleCard.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;

namespace {

// Falls back to 0 when there is no account or no user in it.
int32_t PlayerLevel() {
    const auto& acc = Zentro::Glimmark::DataEngine::DataManage::Current().AccInfo();
    const auto& user = acc ? acc->UserInfo() : nullptr;
    return user ? user->userLevel() : 0;
}

}  // namespace

void ExpCardHead::Setup(std::shared_ptr<Model::ICard> card) {
    // The cast comes before any change to the head. It also gives null for an empty pointer, so a
    // missing card and one of another kind both end here.
    auto* userCard = dynamic_cast<Model::UserCard*>(card.get());
    if (!userCard) return;
    CardHead::Setup(card);
    Model::ProviderManage& provider = *Model::ProviderManage::SharedInstance();
    const int32_t level = PlayerLevel();
    // Adding 0 yields the experience the bar starts from.
    const Model::Experience begin = provider.AddCardExp(level, userCard, 0);
    auto* battleCard = dynamic_cast<Model::BattleCard*>(userCard);
    const int32_t gained = battleCard ? battleCard->gotExp() : 0;
    // For a BattleCard that gained 50, the bar runs from the result for 0 to the result for 50 and
    // the text reads "+50". A plain UserCard has equal ends and "+0".
    const Model::Experience final = battleCard ? provider.AddCardExp(level, userCard, gained) : begin;
    if (::ExpProgress* bar = ExpProgress.Get()) bar->Setup(begin, final);
    if (Text* exp = Exp.Get()) exp->text(Model::Format("+{0}", gained));
    if (battleCard) Subscribe();
}

// Setup may run again on the same head; the check against subscribedTo_ keeps one level-up from
// being reported twice.
void ExpCardHead::Subscribe() {
    ::ExpProgress* bar = ExpProgress.Get();
    if (!bar || subscribedTo_.Get() == bar) return;
    // The bar's event holds this callback, so it goes through a checked reference and also skips a
    // head that is already being destroyed.
    Ref<ExpCardHead> self(this);
    levelUp_ = bar->LevelUp().Subscribe([self] {
        if (ExpCardHead* head = self.Get(); head && !head->IsBeingDestroyed()) head->ShowLevelUp();
    });
    subscribedTo_ = bar;
}

RoutineHandle ExpCardHead::AnimateExp() {
    ::ExpProgress* bar = ExpProgress.Get();
    // Without a bar the caller gets an empty handle.
    return bar ? bar->Animate() : RoutineHandle{};
}

void ExpCardHead::ShowLevelUp() {
    Text* text = LevelUpText.Get();
    // One text for every level reached while it floats.
    if (!text || text->GetNode().ActiveSelf()) return;
    Node& node = text->GetNode();
    node.SetActive(true);
    Color c = text->color;
    // An earlier run of the text ended at alpha 0, so it has to be made opaque again before it
    // floats.
    c.a = 1;
    text->color = c;
    RectTransform& rect = RectTransform::Of(node);
    rect.anchoredPosition({0, -20});
    ViewTweens::AnchoredMove(rect, {0, 20}, 1);
    Ref<Text> ref(text);
    // The text rises for 1 s, stays opaque for the first 0.7 s and fades over the last 0.3 s, so
    // both tweens end together. Switching the node off then lets a later level-up show it again.
    ViewTweens::Alpha(*text, 0, 0.3).SetDelay(0.7).OnComplete([ref] {
        if (Text* t = ref.Get()) t->GetNode().SetActive(false);
    });
}

void ExpCardHead::OnDestroyed() {
    // Uses the bar that was actually subscribed to, which need not be the one ExpProgress refers
    // to by now.
    if (::ExpProgress* bar = subscribedTo_.Get()) bar->LevelUp().Unsubscribe(levelUp_);
    subscribedTo_ = {};
    CardHead::OnDestroyed();
}

ExpCardHead& ExpCardHead::BuildTemplate(Engine& engine, Node& parent) {
    auto child = [&engine](const std::string& name, Node& p) -> Node& { return ViewTweens::Child(engine, p, name); };
    Node& root = child("ExpCardHead", parent);
    RectTransform::Of(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {112, 170}, {0, 0});
    ExpCardHead& head = root.AddComponent<ExpCardHead>();

    Node& picture = child("Head", root);
    RectTransform::Of(picture).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {96, 96}, {0, -4});
    Image& face = picture.AddComponent<Image>();
    face.color = {0.35f, 0.38f, 0.5f, 1};
    face.raycastTarget = false;
    head.Head = face;
    Node& border = child("Border", picture);
    RectTransform::Of(border).Stretch();
    Image& frame = border.AddComponent<Image>();
    frame.raycastTarget = false;
    head.Border = frame;

    // Made before the bar because ExpBar takes this label as an argument.
    Text& level = ViewTemplates::Label(engine, picture, "Level", "", 20);
    level.alignment(TextAnchor::LowerRight);
    RectTransform::Of(level.GetNode()).Set({0, 0}, {1, 0}, {0.5f, 0}, {-8, 26}, {0, 2});

    // The bar under the head, the hero's level over the head's corner.
    ::ExpProgress& exp = ResultTemplates::ExpBar(engine, root, level, false);
    // The picture covers 4 to 100 below the top, the bar 106 to 122, and the gain text below it
    // 126 to 166 of the 170.
    RectTransform::Of(exp.GetNode()).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {100, 16}, {0, -106});
    head.ExpProgress = exp;

    Text& gain = ViewTemplates::Label(engine, root, "Exp", "+0", 22);
    gain.color = {1, 0.85f, 0.4f, 1};
    RectTransform::Of(gain.GetNode()).Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 4});
    head.Exp = gain;

    Text& up = ViewTemplates::Label(engine, root, "LevelUpText", "升级！", 26);
    up.color = {0.55f, 1, 0.45f, 1};
    up.raycastTarget = false;
    RectTransform::Of(up.GetNode()).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 36}, {0, -20});
    up.GetNode().SetActive(false);
    head.LevelUpText = up;
    return head;
}
