/*
 * Draws a gem colour from a percentage table picked by the guide step, and leaves other steps to
 * the base class.
 */
#include "client/battle/tutorial/GuidePuzzleConfig.h"

#include <span>

#include "battle/units/Element.h"
#include "client/app/guide/GuideManager.h"

namespace {

using Zentro::Glimmark::Element;

// Each band ends below `upTo`; the last one reaches 100.
struct Band {
    // Exclusive and cumulative: Dark in Step2 gets 62 - 50 = 12 draws in a hundred.
    int32_t upTo;
    Element color;
};

// Water 50 %, Dark 12 %, Fire 12 %, Light 12 %, Nature 14 %.
constexpr Band Step2[] = {
    {50, Element::Water}, {62, Element::Dark}, {74, Element::Fire}, {86, Element::Light}, {100, Element::Nature}};
// Water 30 %, Dark 30 %, Fire 13 %, Light 13 %, Nature 14 %.
constexpr Band Step3[] = {
    {30, Element::Water}, {60, Element::Dark}, {73, Element::Fire}, {86, Element::Light}, {100, Element::Nature}};

// The first band above the number wins, so the bands must ascend: in Step3 a draw of 60 fails 60 <
// 60 and gives Fire.
int32_t Pick(std::span<const Band> bands, int32_t randomNum) {
    for (const Band& band : bands)
        if (randomNum < band.upTo) return static_cast<int32_t>(band.color);
    // A number of 100 or more ends here and takes the last colour.
    return static_cast<int32_t>(bands.back().color);
}

}  // namespace

int32_t GuidePuzzleConfig::GetColor(int32_t randomNum) const {
    switch (GuideManager::Guide().CurrentStep()) {
        case 2:
            return Pick(Step2, randomNum);
        case 3:
            return Pick(Step3, randomNum);
        default:
            return PuzzleConfig::GetColor(randomNum);
    }
}
