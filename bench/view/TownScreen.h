#pragma once
// The town screen the view benchmarks share: the town scene under the UI root and its banner, with
// its lockers, no view open, for a player at full energy and bread with the guide done; and the
// scroll that moves the town 4 px a frame from one end to the other and back.
#include <memory>

#include "bench/view/ViewScreen.h"
#include "client/app/guide/GuideManager.h"
#include "client/app/main/Main.h"
#include "client/ui/banner/TopBannerView.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/navigation/NavigationManager.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/testing/UiRoot.h"
#include "dataengine/DataManage.h"
#include "model/account/AccData.h"
#include "model/account/UserDetail.h"
#include "platform/media/DeviceInfo.h"
#include "platform/ui/RectTransform.h"

namespace bench {

struct TownScreen {
    explicit TownScreen(bool drawn) : s(drawn) {
        namespace Model = Zentro::Glimmark::Model;
        // The generated town picture, as the client draws it.
        Platform::DeviceInfo::Instance().readOnlyPath = GLIM_ARTGEN_DIR;
        ResourceLoader::LoadAllAssetBundle();
        Model::AccData snapshot;
        Model::UserDetail& player = *snapshot.UserInfo();
        player.nickName("Fern");
        player.userLevel(12);
        player.maxEnergy(60);
        player.energy(60);
        player.maxBread(20);
        player.bread(20);
        data->UpdateAccInfo(&snapshot);
        // The guide done: no mask over the town.
        GuideManager::Guide().CurrentStep(-1);
        ViewSystem& root = UiTesting::BuildRoot(s.E());
        s.stepper.Step(2);
        TopBannerView::Build(s.E(), root);
        TopBannerView::IgnoreLevelup = true;
        Main::Register(s.E());
        NavigationManager::Instance().Navigate("/Main");
        for (int i = 0; i < 600 && !Town(); ++i) s.stepper.Step(1);
        // The scene-change curtain gone.
        s.stepper.StepSeconds(2);
    }
    static Main* Town() { return dynamic_cast<Main*>(NavigationManager::Instance().ActiveScene()); }

    // The town's content moved 4 px, turning at either end (the content's x at +640 and -640).
    void ScrollStep() {
        if (!content_) content_ = Town()->MainScrollView->GetNode().Find("Town")->GetComponent<Platform::RectTransform>();
        Platform::RectTransform& content = *content_;
        const float end = (content.sizeDelta().x - 640) / 2;
        const Platform::Vec2 p = content.anchoredPosition();
        if (p.x + step_ < -end || p.x + step_ > end) step_ = -step_;
        content.anchoredPosition({p.x + step_, p.y});
    }

    Screen s;
    std::unique_ptr<Zentro::Glimmark::DataEngine::DataManage> data =
        std::make_unique<Zentro::Glimmark::DataEngine::DataManage>();

private:
    Platform::RectTransform* content_ = nullptr;
    float step_ = -4;
};

}  // namespace bench
