/*
 * Applies user input to the controls and keeps their visuals in step with their state. Clicks pass
 * only when the component is active and interactable; setters called from code skip that test.
 * Each value setter ignores an equal value, then updates the visuals before raising its event, so
 * listeners see the finished state.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace Platform {
namespace {

// Characters of UTF-8 text, counted as code points.
size_t CodePoints(const std::string& s) {
    // Continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts once.
    size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Cuts just before the lead byte of the first code point over the limit, never inside a character.
std::string CutTo(const std::string& s, size_t limit) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && n++ == limit) return s.substr(0, i);
    return s;
}

}  // namespace

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(GetNode()); }

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (Graphic* g = graphic.Get()) g->SetEnabled(on);
}

void Toggle::isOn(bool on) {
    // A listener that sets the same value again ends here instead of looping.
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) isOn(!isOn_);
}

void InputField::text(std::string t) {
    if (characterLimit > 0 && CodePoints(t) > static_cast<size_t>(characterLimit))
        t = CutTo(t, static_cast<size_t>(characterLimit));
    if (contentType == ContentType::IntegerNumber)
        std::erase_if(t, [](char c) { return !(c >= '0' && c <= '9') && c != '-'; });
    if (t == text_) return;
    text_ = std::move(t);
    Refresh();
    onValueChanged.Invoke(text_);
}

bool InputField::isFocused() const {
    EventSystem* es = EventSystem::Current();
    return es && es->Focused() == this;
}

void InputField::Type(const std::string& chars) {
    if (isFocused()) text(text_ + chars);
}

void InputField::Backspace() {
    if (!isFocused() || text_.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a whole code point goes, not one
    // byte.
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    text(text_.substr(0, i));
}

void InputField::EndEdit() {
    // Focus is given up before the event is raised; the event comes even if this field had no
    // focus.
    if (EventSystem* es = EventSystem::Current(); es && es->Focused() == this) es->Focus(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (EventSystem* es = EventSystem::Current()) es->Focus(this);
}

void InputField::Refresh() {
    // A password shows one asterisk per code point, not per byte.
    if (Text* t = textComponent.Get())
        t->text(contentType == ContentType::Password ? std::string(CodePoints(text_), '*') : text_);
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

}  // namespace Platform
