#pragma once
// Controls: a selectable base (interactable, also through the canvas groups above), the button,
// the toggle and the input field.
#include <string>

#include "platform/engine/ComponentEvent.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"

namespace Platform {

class Selectable : public Component {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;

    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    void RemapRefs(const CloneMap& m) override { m.Remap(targetGraphic); }
};

class Button : public Selectable, public IPointerClickHandler {
    GLIM_COMPONENT(Button)

public:
    ComponentEvent<> onClick;

    void OnPointerClick(PointerEventData&) override { Press(); }
    // The submit action (a held repeat button submits): the same as a click.
    void OnSubmit() { Press(); }
    void RemapRefs(const CloneMap& m) override {
        Selectable::RemapRefs(m);
        onClick.Remap(m);
    }

private:
    void Press();
};

class Toggle : public Selectable, public IPointerClickHandler {
    GLIM_COMPONENT(Toggle)

public:
    // Shown while on.
    Ref<Graphic> graphic;
    ComponentEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void isOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(PointerEventData&) override;
    void RemapRefs(const CloneMap& m) override {
        Selectable::RemapRefs(m);
        m.Remap(graphic);
        onValueChanged.Remap(m);
    }

protected:
    void OnCreate() override { SetIsOnWithoutNotify(isOn_); }

private:
    bool isOn_ = false;
};

class InputField : public Selectable, public IPointerClickHandler {
    GLIM_COMPONENT(InputField)

public:
    enum class ContentType { Standard, Password, IntegerNumber };
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // 0: no limit
    ContentType contentType = ContentType::Standard;
    ComponentEvent<const std::string&> onValueChanged;
    ComponentEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the character limit; raises onValueChanged when it changes.
    void text(std::string t);
    bool isFocused() const;
    // Typing: characters while focused, Backspace, Return ends the edit.
    void Type(const std::string& chars);
    void Backspace();
    void EndEdit();

    void OnPointerClick(PointerEventData&) override;
    void RemapRefs(const CloneMap& m) override {
        Selectable::RemapRefs(m);
        m.Remap(textComponent);
        m.Remap(placeholder);
        onValueChanged.Remap(m);
        onEndEdit.Remap(m);
    }

protected:
    void OnCreate() override { Refresh(); }

private:
    void Refresh();
    std::string text_;
};

}  // namespace Platform
