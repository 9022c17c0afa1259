#pragma once
// Offers a hero's charged spell: its icon, name and what it does at the hero's skill level, a use
// button that raises UseClick and closes, and a switch that stops the offer for that hero. Closed
// only by its buttons. "PopView/UseSpellPopView".
#include <memory>

#include "client/ui/popview/PopView.h"
#include "model/account/UserCard.h"
#include "platform/engine/Event.h"
#include "platform/media/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Zentro::Glimmark {
class Member;
}

class UseSpellPopView : public PopView {
    GLIM_COMPONENT(UseSpellPopView)

public:
    static constexpr const char* Name = "UseSpellPopView";
    // The extra text stands after an empty line, dark green.
    static constexpr const char* DescFormat = "{0}\r\n\r\n<color='#29410DFF'>{1}</color>";
    static void RegisterTemplate(Platform::Resources& resources);

    UseSpellPopView() = default;
    UseSpellPopView(const UseSpellPopView& o)
        : PopView(o),
          SpellIcon(o.SpellIcon),
          SpellName(o.SpellName),
          SpellDesc(o.SpellDesc),
          UnremindToggle(o.UnremindToggle) {}

    Platform::Ref<Platform::Image> SpellIcon;
    Platform::Ref<Platform::Text> SpellName;
    Platform::Ref<Platform::Text> SpellDesc;
    // Read by the scene when the spell is used: on, the offer is not made again for this hero.
    Platform::Ref<Platform::Toggle> UnremindToggle;

    void RemapRefs(const Platform::CloneMap& m) override {
        PopView::RemapRefs(m);
        m.Remap(SpellIcon);
        m.Remap(SpellName);
        m.Remap(SpellDesc);
        m.Remap(UnremindToggle);
    }

    // The card's first active skill (skill type 2) with its design texts. Without a card, or with
    // no active skill on it (a hero the scene did not find in its team), the member's own spell.
    void Load(std::shared_ptr<Zentro::Glimmark::Member> member,
              Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserCard> card);
    const std::shared_ptr<Zentro::Glimmark::Member>& Member() const { return member_; }
    // Raised once by the use button, with this view, before it closes.
    Platform::Event<UseSpellPopView&>& UseClick() { return *useClick_; }
    void OnUseClick();

protected:
    // Its subscribers go with it.
    void OnDestroyed() override;

private:
    bool LoadSkill(const Zentro::Glimmark::Model::UserCard& card);
    void LoadSpell();
    void Show(Platform::SpritePtr icon, const std::string& name, const std::string& desc);

    std::shared_ptr<Zentro::Glimmark::Member> member_;
    std::unique_ptr<Platform::Event<UseSpellPopView&>> useClick_ =
        std::make_unique<Platform::Event<UseSpellPopView&>>();
    bool used_ = false;
};
