/*
 * Tweens the menu between two fixed anchored positions when the toggle changes, and switches the
 * toggle off when the component is disabled.
 */
#include "client/app/main/MainToggle.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Selectable.h"

using namespace Platform;

void MainToggle::OnValueChanged(bool isOn) {
    RectTransform* menu = Menu.Get();
    if (!menu) return;
    // Ends a slide still running, so two tweens don't write the same position.
    Tweens::KillTarget(menu->GetNode());
    Tween slide = Tweens::To<Vec2>([menu] { return menu->anchoredPosition(); },
                                   [menu](Vec2 p) { menu->anchoredPosition(p); }, isOn ? OpenPosition : ClosedPosition,
                                   isOn ? 0.4 : 0.3)
                      .SetTarget(menu->GetNode());
    if (isOn) slide.SetEase(Ease::OutQuart);
}

void MainToggle::OnDisabled() {
    if (Toggle* toggle = GetNode().GetComponent<Toggle>()) toggle->isOn(false);
}
