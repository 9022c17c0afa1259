#pragma once
// The parts the battle's pop views share: a titled panel over a dimmed screen, rows of buttons and
// stars, and the result music.
#include <string>

#include <vector>

#include "client/app/standins/GameItem.h"
#include "client/battle/results/ExpCardHead.h"
#include "client/ui/bars/ExpProgress.h"
#include "client/ui/popview/PopView.h"
#include "client/ui/widgets/Star.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace ResultTemplates {

// The view's panel of `size` under a title; sets its name, Content and whether a blank tap closes
// it (a view that does not close so keeps Escape to itself as well).
Platform::Node& Panel(Platform::Engine& engine, Platform::Node& root, PopView& view, const std::string& name,
                      const std::string& title, Platform::Vec2 size, bool closeByBlank);
// A text line `top` units below the panel's top edge.
Platform::Text& Line(Platform::Engine& engine, Platform::Node& panel, const std::string& name, float top,
                     int fontSize = 26);
Platform::Button& MakeButton(Platform::Engine& engine, Platform::Node& parent, const std::string& name,
                             const std::string& caption, Platform::Vec2 size, Platform::Vec2 position);
// A switch with its caption beside it, `top` units below the panel's top edge.
Platform::Toggle& MakeToggle(Platform::Engine& engine, Platform::Node& panel, const std::string& name,
                             const std::string& caption, float top);

// The row of the result and pause views' own buttons along the panel's bottom edge, under the
// canvas group the views fade in (starting see-through and untouchable when `hidden`).
Platform::CanvasGroup& ButtonRow(Platform::Engine& engine, Platform::Node& panel, bool hidden);
// Spreads the row's shown buttons evenly about its middle, once a view has hidden some of them.
void CentreShownButtons(Platform::Node& row);
// `count` stars side by side, centred `top` units below the panel's top edge: a dim slot each with
// its coloured star over it at scale 0, for Star::PopStar.
std::vector<Platform::Ref<Star>> StarRow(Platform::Engine& engine, Platform::Node& panel, int count, float top);

// Moves the panel's title to a band of fixed height along its top edge (for the tall views).
void TopTitle(Platform::Node& panel);
// An experience bar named "ExpProgress" under `parent`, its level shown in `level` as "LV.{0}";
// the caller places it.
ExpProgress& ExpBar(Platform::Engine& engine, Platform::Node& parent, Platform::Text& level, bool isPlayer);
// The rows both win views open with, from 206 units below the panel's top edge down: the
// account's level and experience bar, the coins ("+0"), and the row of hero heads, whose hidden
// head template goes under `parts`.
struct WinRows {
    ExpProgress& exp;
    Platform::Text& gold;
    Platform::RectTransform& heads;
    ExpCardHead& head;
};
WinRows BuildWinRows(Platform::Engine& engine, Platform::Node& panel, Platform::Node& parts);
// A reward item, 72 x 72, built under `parent`: the icon, its border and the count.
GameItem& ItemTemplate(Platform::Engine& engine, Platform::Node& parent);

// A result view's music: the battle's music stops and the clip `name` ("BGM_WIN") plays once.
void PlayResultMusic(const std::string& name);

}  // namespace ResultTemplates
