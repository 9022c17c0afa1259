#pragma once
// A horizontal bar: the fill (Track) stretched to the share of the maximum inside the margins, and
// an optional caption: a language text, a fixed text, or the value and maximum in `format`.
#include <string>

#include "client/ui/bars/RangeBase.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class ProgressBar : public RangeBase {
    GLIM_COMPONENT(ProgressBar)

public:
    ProgressBar() = default;
    // Settings only: a copy runs no tween of its own yet.
    ProgressBar(const ProgressBar& o);

    Platform::Ref<Platform::Text> Text;
    Platform::Ref<Platform::Image> Track;
    Platform::RectOffset Margin;
    std::string ToolTipLanguageKey;

    void RemapRefs(const Platform::CloneMap& m) override {
        m.Remap(Text);
        m.Remap(Track);
    }

    const std::string& ToolTip() const { return toolTip; }
    void ToolTip(const std::string& value);
    const std::string& Format() const { return format; }
    void Format(const std::string& value);

    // Moves the value there over `duration` seconds (default ease), each step through the Progress
    // setter; the running one stops where it is. The tween dies with the bar.
    virtual Platform::Tween AnimateValueTo(float value, float duration);

    // The filled share: progress / max at most 1, 0 without a maximum.
    float Ratio() const { return RatioOf(progress); }

protected:
    Platform::Tween tween;
    std::string toolTip;
    std::string format = "{0:N0}/{1:N0}";

    void OnProgressChanged() override;
    virtual void OnTextChanged();
    void OnSizeChanged() override { OnProgressChanged(); }

    float RatioOf(float value) const;
    // Lays `target` out as the fill of `ratio`: from the left inset, inside the top and bottom.
    void LayOutFill(Platform::RectTransform& target, float ratio) const;
    Platform::Vec2 BarSize() const;
};
