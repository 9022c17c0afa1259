#pragma once
// A number stepped between Min and Max by buttons (Up, Down, Maximum). The text shows
// ValueTextFormat with {0} the value and {1} the maximum; every real change raises ValueChanged.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentEvent.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

class Spin : public Platform::Component {
    GLIM_COMPONENT(Spin)

public:
    int32_t Min = 0;
    int32_t Max = 0;
    // Held in range only by the operations here; a value set from outside shows at the next change.
    int32_t Value = 0;
    Platform::Ref<Platform::Text> ValueText;
    std::string ValueTextFormat = "{0}";
    Platform::ComponentEvent<> ValueChanged;

    void RemapRefs(const Platform::CloneMap& m) override {
        m.Remap(ValueText);
        ValueChanged.Remap(m);
    }

    void Up();
    void Down();
    void Maximum();

protected:
    virtual void OnValueChanged() { ValueChanged.Invoke(); }
    void OnFirstFrame() override { RefreshText(); }

private:
    void Change(int32_t value);
    void RefreshText();
};
