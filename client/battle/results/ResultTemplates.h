#pragma once
// The parts the battle's pop-view templates share: a titled panel over a dimmed screen, and a row
// of buttons that close the view or leave the battle through its BattleLeaveButtons.
#include <string>

#include "client/ui/popview/PopView.h"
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
// "关闭", "离开", "重来" and "逃跑" along the panel's bottom edge; the first closes the view (a
// closed result view leaves the battle, Battle::HoldResult), the others call Exit, Restart and
// Escape of the battle. Returns the row.
Platform::Node& LeaveButtons(Platform::Engine& engine, Platform::Node& root, Platform::Node& panel, PopView& view);
Platform::Button& MakeButton(Platform::Engine& engine, Platform::Node& parent, const std::string& name,
                             const std::string& caption, Platform::Vec2 size, Platform::Vec2 position);
// A switch with its caption beside it, `top` units below the panel's top edge.
Platform::Toggle& MakeToggle(Platform::Engine& engine, Platform::Node& panel, const std::string& name,
                             const std::string& caption, float top);

}  // namespace ResultTemplates
