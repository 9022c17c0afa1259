/*
 * Fills a pop-up that offers one spell and reports its use once. Load tries the card's skills
 * first and falls back to the member's own spell; both ways end in Show, which writes to the bound
 * parts. The use button raises the event and then closes the view, while the cancel button only
 * closes it. RegisterTemplate builds the nodes and binds the references that Show writes through.
 */
#include "client/battle/results/UseSpellPopView.h"

#include <string>

#include "battle/spells/Spell.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/Member.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/battle/results/ResultTemplates.h"
#include "client/battle/results/SpellUtility.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/views/ViewTemplates.h"
#include "dataengine/DataEngineExtentions.h"
#include "model/core/Format.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;
namespace G = Zentro::Glimmark;
namespace Model = Zentro::Glimmark::Model;
using Zentro::Glimmark::DataEngine::DataEngineExtentions;

// The member is kept even when the card supplies the texts, because subscribers of UseClick read
// it from the view.
void UseSpellPopView::Load(std::shared_ptr<G::Member> member, Model::Ptr<Model::UserCard> card) {
    member_ = std::move(member);
    if (card && LoadSkill(*card)) return;
    LoadSpell();
}

// Returns false when nothing was shown, which sends Load on to the member's spell. Null skills,
// skills without a design record and those of another type are passed over, so a passive skill in
// front of an active one does no harm.
bool UseSpellPopView::LoadSkill(const Model::UserCard& card) {
    const auto& skills = card.cardSkills();
    if (!skills) return false;
    for (const Model::Ptr<Model::UserSkill>& skill : *skills) {
        if (!skill) continue;
        const Model::Ptr<Model::CardSkill> design = DataEngineExtentions::CardSkill(*skill);
        if (!design || design->skillType() != 2) continue;
        Show(ResourceLoader::LoadSpellIcon(skill->skillId()), design->skillName(),
             Model::Format(DescFormat, design->skillDesc(), SpellUtility::GetAdditionalDescription(*skill)));
        return true;
    }
    return false;
}

void UseSpellPopView::LoadSpell() {
    // Each link from member to spell to info may be missing. Any gap ends in empty texts and no
    // icon, which also clears what an earlier Load left.
    const G::Spell* spell = member_ ? member_->UniqueSpell().get() : nullptr;
    const G::SpellInfo* info = spell ? spell->SpellInfo().get() : nullptr;
    if (!info) {
        Show(nullptr, std::string(), std::string());
        return;
    }
    Show(ResourceLoader::LoadSpellIcon(info->Id()), info->DisplayName(), info->Description());
}

void UseSpellPopView::Show(SpritePtr icon, const std::string& name, const std::string& desc) {
    if (Image* image = SpellIcon.Get()) {
        image->sprite(std::move(icon));
        // No icon leaves an empty frame rather than a blank white square.
        image->SetEnabled(image->sprite() != nullptr);
    }
    if (Text* text = SpellName.Get()) text->text(name);
    if (Text* text = SpellDesc.Get()) text->text(desc);
}

void UseSpellPopView::OnUseClick() {
    // A second tap while the view closes uses nothing more.
    if (used_ || IsClosing()) return;
    // Set before the event is raised, so a subscriber that leads back here cannot use the spell
    // twice.
    used_ = true;
    // Raised before Close, while the view and its switch can still be read by the subscribers.
    useClick_->Raise(*this);
    Close();
}

void UseSpellPopView::OnDestroyed() {
    // Destroys the old event together with its handlers but puts a new one in its place, because
    // UseClick dereferences the pointer without a check.
    useClick_ = std::make_unique<Event<UseSpellPopView&>>();
    PopView::OnDestroyed();
}

void UseSpellPopView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        UseSpellPopView& view = root.AddComponent<UseSpellPopView>();
        // Below the panel picture's header band (its top fifth).
        Node& panel = ResultTemplates::Panel(engine, root, view, Name, "释放技能", {560, 640}, false);
        Node& frame = ViewTweens::Child(engine, panel, "IconFrame");
        RectTransform::Of(frame).Set({0, 1}, {0, 1}, {0, 1}, {108, 108}, {40, -148});
        frame.AddComponent<Image>().color = {0.1f, 0.1f, 0.14f, 1};
        Node& icon = ViewTweens::Child(engine, frame, "SpellIcon");
        RectTransform::Of(icon).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {96, 96}, {0, 0});
        Image& iconImage = icon.AddComponent<Image>();
        iconImage.preserveAspect = true;
        // Only a picture, so it takes no touches.
        iconImage.raycastTarget = false;
        view.SpellIcon = iconImage;
        Text& name = ViewTemplates::Label(engine, panel, "SpellName", "", 32);
        name.alignment(TextAnchor::MiddleLeft);
        // Starts 20 to the right of the frame: 40 + 108 + 20 = 168. Anchored across the 560 wide
        // panel, -200 leaves a width of 360, so the name ends at 528.
        RectTransform::Of(name.GetNode()).Set({0, 1}, {1, 1}, {0, 1}, {-200, 108}, {168, -148});
        view.SpellName = name;
        // A light page under the description: its extra numbers are dark green.
        Node& page = ViewTweens::Child(engine, panel, "DescBack");
        // Begins 20 below the icon frame: 148 + 108 + 20 = 276. With a height of 190 it ends at
        // 466, above the switch placed at 504.
        RectTransform::Of(page).Set({0, 1}, {1, 1}, {0.5f, 1}, {-80, 190}, {0, -276});
        Image& pageImage = page.AddComponent<Image>();
        pageImage.color = {0.93f, 0.89f, 0.78f, 1};
        pageImage.raycastTarget = false;
        Text& desc = ViewTemplates::Label(engine, page, "SpellDesc", "", 22);
        desc.alignment(TextAnchor::UpperLeft);
        desc.supportRichText(true);
        desc.color = {0.2f, 0.16f, 0.12f, 1};
        RectTransform::Of(desc.GetNode()).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-32, -28}, {0, 0});
        view.SpellDesc = desc;
        view.UnremindToggle = ResultTemplates::MakeToggle(engine, panel, "UnremindToggle", "不再提示", 504);
        ResultTemplates::MakeButton(engine, panel, "CloseButton", "取消", {180, 64}, {-110, 30})
            .onClick.AddPersistentListener<PopView>(view, &PopView::Close);
        ResultTemplates::MakeButton(engine, panel, "UseButton", "释放", {180, 64}, {110, 30})
            .onClick.AddPersistentListener<UseSpellPopView>(view, &UseSpellPopView::OnUseClick);
    });
}
