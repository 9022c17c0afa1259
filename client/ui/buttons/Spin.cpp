/*
 * Each operation checks its bound, then changes the value through Change.
 */
#include "client/ui/buttons/Spin.h"

#include "model/core/Format.h"

void Spin::Up() {
    if (Value < Max) Change(Value + 1);
}

void Spin::Down() {
    if (Value > Min) Change(Value - 1);
}

void Spin::Maximum() {
    if (Value != Max) Change(Max);
}

void Spin::Change(int32_t value) {
    // Stored first, so the text and the ValueChanged handlers see the new value.
    Value = value;
    RefreshText();
    OnValueChanged();
}

void Spin::RefreshText() {
    if (Platform::Text* text = ValueText.Get()) text->text(Zentro::Glimmark::Model::Format(ValueTextFormat, Value, Max));
}
