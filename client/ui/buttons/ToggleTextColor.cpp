/*
 * Recolours the label in the first frame and at each toggle change.
 */
#include "client/ui/buttons/ToggleTextColor.h"

using namespace Platform;

void ToggleTextColor::OnFirstFrame() {
    toggle = GetNode().GetComponent<Toggle>();
    // The event reports only later changes, so the initial state is applied here.
    RefreshColor();
    if (Toggle* t = toggle.Get()) {
        const Ref<ToggleTextColor> self(this);
        t->onValueChanged.AddListener([self](bool) {
            if (self.Alive()) self->RefreshColor();
        });
    }
}

void ToggleTextColor::RefreshColor() {
    Toggle* t = toggle.Get();
    if (Platform::Text* label = Text.Get(); label && t) label->color = t->isOn() ? CheckedColor : NormalColor;
}
