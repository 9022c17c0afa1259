/*
 * Starts the download when the view is shown and puts the resulting file into the image. Setup has
 * to supply the function before OnShowed runs, or nothing is requested. The callback holds
 * references, not pointers, since either view may be gone by then.
 */
#include "client/ui/views/RulePopView.h"

#include "client/ui/core/ViewSystem.h"
#include "client/ui/resources/ResourceLoader.h"
#include "dataengine/HttpDownImage.h"

using namespace Platform;
namespace DataEngine = Zentro::Glimmark::DataEngine;
namespace Model = Zentro::Glimmark::Model;

void RulePopView::Setup(Model::Ptr<Model::FunctionPath> function) { function_ = std::move(function); }

void RulePopView::OnShowed() {
    PopView::OnShowed();
    ViewSystem* root = ViewSystem::Current();
    if (!root || !function_) return;
    const Ref<PopView> connecting = root->ShowConnectingView({});
    const Ref<RulePopView> self(this);
    // A null reply becomes an empty file name, which LoadImage ignores, so the connecting view
    // still gets closed.
    DataEngine::HttpDownImage::Create()->DownImage(function_->imgUrl(), [self, connecting](const Model::Ptr<Model::RespBase>& reply) {
        // The reply may come after the view went: then only the connecting view is closed.
        if (RulePopView* view = self.Get(); view && !view->IsBeingDestroyed())
            view->LoadImage(reply ? reply->resp() : std::string());
        if (PopView* c = connecting.Get()) c->Close();
    });
}

void RulePopView::LoadImage(const std::string& file) {
    Platform::Image* image = Image.Get();
    if (!image || file.empty()) return;
    SpritePtr sprite = ResourceLoader::LoadImage(file, true);
    if (!sprite) return;
    image->sprite(sprite);
    image->SetNativeSize();
}
