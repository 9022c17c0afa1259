#pragma once
// The tool bars' first-time tutorial pages: the account setting that says whether a page was
// shown, and the battle tutorial opened on a range of its pages.
class GuidePopView;

namespace FirstTimeGuide {

// Empty or missing: not shown on this account yet. Without a player there is no account to keep
// the setting in, and the page counts as shown.
bool NotShownYet(const char* key);
// Sets the key to "false" on the server, without waiting for the reply.
void MarkShown(const char* key);
// "BattleGuidePopView" from `beginPage` to `endPage`; null when it did not open.
GuidePopView* Open(int beginPage, int endPage);

}  // namespace FirstTimeGuide
