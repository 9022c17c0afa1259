/*
 * Links the node's button to OnClick, and OnClick to the Click event.
 */
#include "client/ui/buttons/Clickable.h"

#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"

void Clickable::OnClick() { click_->Raise(*this); }

void Clickable::OnFirstFrame() {
    if (auto* button = GetNode().GetComponent<Platform::Button>()) {
        // The button may outlive this item, so the listener checks a reference first.
        const Platform::Ref<Clickable> self(this);
        button->onClick.AddListener([self] {
            if (self.Alive()) self->OnClick();
        });
    }
    // Runs with or without a button.
    OnStart();
}

void Clickable::OnDestroyed() {
    // A fresh event: the handlers' subscriptions go with the old one.
    click_ = std::make_unique<ClickEvent>();
    OnDestroyCore();
}
