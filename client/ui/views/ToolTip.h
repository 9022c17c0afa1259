#pragma once
// A small panel placed beside a host element (not a pop view). It is placed when shown and again
// on its first frame, once its own size is laid out; losing the application's focus closes it.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

enum class ToolTipPosition { None = 0, Top = 1, Right = 2, Bottom = 3 };

class ToolTip : public Platform::Component {
    GLIM_COMPONENT(ToolTip)

public:
    Platform::Ref<Platform::RectTransform> host;
    ToolTipPosition position = ToolTipPosition::None;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(host); }

    void Show(Platform::Ref<Platform::RectTransform> host, ToolTipPosition position);
    void Close();

protected:
    // Fills the tooltip before it is measured; the kinds with live content override it.
    virtual void OnStart() {}
    void OnFirstFrame() override;
    void OnAppFocus(bool focused) override;
};
