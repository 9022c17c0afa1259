/*
 * Keeps the "shown" mark of each tutorial page in the account's settings and opens the tutorial on
 * a range of pages. Open does not touch the mark, so a caller checks NotShownYet and calls
 * MarkShown itself.
 */
#include "client/battle/toolbar/FirstTimeGuide.h"

#include <optional>
#include <string>

#include "client/battle/tutorial/GuidePopView.h"
#include "client/ui/core/ViewSystem.h"
#include "dataengine/DataManage.h"

namespace DataEngine = Zentro::Glimmark::DataEngine;

namespace FirstTimeGuide {

bool NotShownYet(const char* key) {
    DataEngine::DataManage& data = DataEngine::DataManage::Current();
    // Tested before the setting is read: with no player a missing value would otherwise pass for
    // "not shown".
    if (!data.AccInfo() || !data.AccInfo()->UserInfo()) return false;
    const std::optional<std::string> value = data.GetUserConfig(key);
    // Only the presence of text counts, so any value that is not empty means shown.
    return !value || value->empty();
}

void MarkShown(const char* key) { DataEngine::DataManage::Current().SetUserConfig(key, std::string("false")); }

GuidePopView* Open(int beginPage, int endPage) {
    ViewSystem* root = ViewSystem::Current();
    // Null without a view system, and also when the view that opens is of another type.
    auto* view = root ? dynamic_cast<GuidePopView*>(root->ShowView(GuidePopView::Name)) : nullptr;
    if (view) view->Setup(beginPage, endPage);
    return view;
}

}  // namespace FirstTimeGuide
