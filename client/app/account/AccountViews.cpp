/*
 * Registers the templates of all four account views in one call and reads the server's version
 * state for the panels that depend on it.
 */
#include "client/app/account/AccountViews.h"

#include "client/app/account/AboutPopView.h"
#include "client/app/account/ChangeHeadPopView.h"
#include "client/app/account/ChangeNamePopView.h"
#include "client/app/account/MyAccountView.h"
#include "dataengine/DataManage.h"

namespace AccountViews {

void RegisterTemplates(Platform::Resources& resources) {
    MyAccountView::RegisterTemplate(resources);
    ChangeNamePopView::RegisterTemplate(resources);
    ChangeHeadPopView::RegisterTemplate(resources);
    AboutPopView::RegisterTemplate(resources);
}

bool IsReviewVersion() {
    // Without the record the state reads as 0.
    const auto& url = Zentro::Glimmark::DataEngine::DataManage::Current().systemUrl();
    // Only 2 counts, so any other state leaves the panels showing.
    return url && url->versionState() == 2;
}

}  // namespace AccountViews
