#include "client/battle/results/UseSpellPopView.h"

#include "battle/spells/Spell.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/Member.h"
#include "client/battle/results/ResultTemplates.h"

using namespace Platform;
namespace G = Zentro::Glimmark;
namespace Model = Zentro::Glimmark::Model;

void UseSpellPopView::Load(std::shared_ptr<G::Member> member, Model::Ptr<Model::UserCard>) {
    member_ = std::move(member);
    const G::Spell* spell = member_ ? member_->UniqueSpell().get() : nullptr;
    const G::SpellInfo* info = spell ? spell->SpellInfo().get() : nullptr;
    if (Text* name = SpellName.Get()) name->text(info ? info->DisplayName() : std::string());
    if (Text* desc = SpellDesc.Get()) desc->text(info ? info->Description() : std::string());
}

void UseSpellPopView::OnUseClick() {
    // A second tap while the view closes uses nothing more.
    if (used_ || IsClosing()) return;
    used_ = true;
    useClick_->Raise(*this);
    Close();
}

void UseSpellPopView::OnDestroyed() {
    useClick_ = std::make_unique<Event<UseSpellPopView&>>();
    PopView::OnDestroyed();
}

void UseSpellPopView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        UseSpellPopView& view = root.AddComponent<UseSpellPopView>();
        Node& panel = ResultTemplates::Panel(engine, root, view, Name, "释放技能", {560, 520}, false);
        view.SpellName = ResultTemplates::Line(engine, panel, "SpellName", 115, 30);
        Text& desc = ResultTemplates::Line(engine, panel, "SpellDesc", 185, 22);
        RectTransform::Of(desc.GetNode()).sizeDelta({-60, 80});
        view.SpellDesc = desc;
        view.UnremindToggle = ResultTemplates::MakeToggle(engine, panel, "UnremindToggle", "不再提示", 300);
        ResultTemplates::MakeButton(engine, panel, "UseButton", "释放", {200, 64}, {0, 120})
            .onClick.AddPersistentListener<UseSpellPopView>(view, &UseSpellPopView::OnUseClick);
        ResultTemplates::LeaveButtons(engine, root, panel, view);
    });
}
