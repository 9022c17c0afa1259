/*
 * Resets an attribute through its own setters, so clearing raises one event for each number that
 * was not already neutral.
 */
#include "battle/units/ValueEx.h"

namespace Zentro::Glimmark {

void ValueEx::Clear() {
    BaseValue(0.0f);
    Gain(0.0f);
    Scale(1.0f);
}

void ValueEx::OnValueChanged() {
    if (ValueChanged.HasSubscribers()) ValueChanged.Raise(*this);
}

void ValueEx::Store(float& field, float v) {
    if (field == v) return;
    field = v;
    OnValueChanged();
}

}  // namespace Zentro::Glimmark
