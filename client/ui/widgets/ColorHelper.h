#pragma once
// The colour rules shared by the views: 0-255 and 0xRRGGBB colours, the quality colours of the
// design tables, and the text and spell-glow colours of the five elements.
#include <cstdint>

#include "battle/units/Element.h"
#include "platform/engine/Vector.h"

class ColorHelper {
public:
    static Platform::Color GetColor(float r, float g, float b, float a);
    // 0xRRGGBB, opaque.
    static Platform::Color GetColor(int32_t rgb);
    // The card-quality row's colour; opaque white for a quality without a row.
    static Platform::Color GetCardQualityColor(int32_t quality);
    // Item qualities 1 to 5 are card qualities 1, 2, 4, 7 and 11.
    static Platform::Color GetItemQualityColor(int32_t quality);
    // Unknown elements take Fire's colours.
    static Platform::Color GetCareerColor(Zentro::Glimmark::Element element);
    static Platform::Color GetCareerColor(int32_t element) {
        return GetCareerColor(static_cast<Zentro::Glimmark::Element>(element));
    }
    static Platform::Color GetActiveEffectColor(Zentro::Glimmark::Element element);
    static Platform::Color ChangeAlpha(Platform::Color color, float a);
};
