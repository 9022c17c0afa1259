/*
 * Turns 0-255 channels, packed integers, table qualities and elements into colours with 0-1
 * channels. Every path but the white fallback and ChangeAlpha ends in the four-float GetColor,
 * which does the division by 255.
 */
#include "client/ui/widgets/ColorHelper.h"

#include "dataengine/DataEngineExtentions.h"

using Platform::Color;
using Zentro::Glimmark::Element;

Color ColorHelper::GetColor(float r, float g, float b, float a) { return {r / 255, g / 255, b / 255, a / 255}; }

Color ColorHelper::GetColor(int32_t rgb) {
    // For example 0xFF8000 splits into 255, 128 and 0.
    return GetColor(static_cast<float>((rgb >> 16) & 0xff), static_cast<float>((rgb >> 8) & 0xff),
                    static_cast<float>(rgb & 0xff), 255);
}

Color ColorHelper::GetCardQualityColor(int32_t quality) {
    const auto row = Zentro::Glimmark::DataEngine::DataEngineExtentions::GetCardQuality(quality);
    if (!row) return {1, 1, 1, 1};
    // The mask keeps the low 24 bits, so anything above them in the table's value is dropped.
    return GetColor(static_cast<int32_t>(row->qualityColor() & 0xffffff));
}

Color ColorHelper::GetItemQualityColor(int32_t quality) {
    // Entry 0 is filler that lets the quality serve as the index; qualities outside 1 to 5 are
    // looked up unchanged.
    static constexpr int32_t cardQuality[] = {0, 1, 2, 4, 7, 11};
    if (quality >= 1 && quality <= 5) quality = cardQuality[quality];
    return GetCardQualityColor(quality);
}

Color ColorHelper::GetCareerColor(Element element) {
    switch (element) {
        case Element::Light: return GetColor(241, 182, 24, 255);
        case Element::Dark: return GetColor(166, 40, 244, 255);
        case Element::Water: return GetColor(21, 107, 249, 255);
        case Element::Nature: return GetColor(92, 188, 39, 255);
        // Fire leaves the switch and shares the return below with values outside the enum.
        case Element::Fire: break;
    }
    return GetColor(233, 78, 59, 255);
}

Color ColorHelper::GetActiveEffectColor(Element element) {
    switch (element) {
        case Element::Light: return GetColor(255, 210, 65, 255);
        case Element::Dark: return GetColor(207, 89, 255, 255);
        case Element::Water: return GetColor(73, 179, 255, 255);
        case Element::Nature: return GetColor(144, 255, 129, 255);
        case Element::Fire: break;
    }
    return GetColor(255, 93, 93, 255);
}

// Alpha is given as 0-255, while the colour's own channels are already 0-1 and stay as they are.
Color ColorHelper::ChangeAlpha(Color color, float a) { return {color.r, color.g, color.b, a / 255}; }
