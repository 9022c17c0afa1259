/*
 * Runs the town: it opens buildings as views, routes navigation addresses to them and leads the
 * player through the guide's steps. The building methods go through Open, which closes the
 * previous view, checks the function gate and remembers the new view in functionView, where
 * Navigate picks it up. Activation shows the game-start story or starts the guide, and CheckGuide
 * then highlights what the current step needs. Callbacks and routines that can outlast the town
 * hold a Ref to it. A small connection test for debugging closes the file.
 */
#include "client/app/main/Main.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>

#include "client/app/guide/GuideManager.h"
#include "client/app/guide/GuideMask.h"
#include "client/app/main/FunctionLocker.h"
#include "client/app/standins/Alchemist.h"
#include "client/app/standins/Store.h"
#include "client/app/standins/StoreUtility.h"
#include "client/app/story/StoryManager.h"
#include "client/app/story/StoryPopView.h"
#include "client/ui/core/ISoundSeam.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/language/Language.h"
#include "client/ui/list/LayoutExtentions.h"
#include "client/ui/navigation/NavigationManager.h"
#include "client/ui/navigation/NavigationUri.h"
#include "client/ui/views/MessageBox.h"
#include "dataengine/DataManage.h"
#include "dataengine/HttpWebClient.h"
#include "model/core/Format.h"
#include "model/core/Log.h"
#include "platform/net/HttpClient.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;
using Model::FunctionType;

// A building: its function gate, its view, whether the view is owned by the town and hides it,
// and whether the tap plays the building sound.
struct Main::Building {
    FunctionType gate;
    const char* view;
    bool ownedByTown;
    bool sound = true;
};

namespace {

constexpr float GuideRecheckSeconds = 0.01f;
constexpr int32_t WebTestTimeoutMs = 500;

// The four-iterator form of equal also compares lengths, so "townhall" matches "TownHall" but
// "Store" does not match "StoreX". The cast is needed because tolower is undefined for a negative
// char.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

void Main::RemapRefs(const CloneMap& m) {
    GameScene::RemapRefs(m);
    for (Ref<RectTransform>* r : {&MainScrollView, &Boat, &Pub, &Altar, &HiddenStore, &VanityStore, &DailyButton})
        m.Remap(*r);
    m.Remap(MainMenu);
    m.Remap(functionView);
}

// ---------------------------------------------------------------- buildings

void Main::CloseFunctionView() {
    // A view already on its way out is left alone, so Close is not called on it a second time.
    if (PopView* view = functionView.Get(); view && !view->IsClosing()) view->Close();
}

void Main::PlayBuildingSound() {
    if (BuildingSound.empty()) return;
    if (ViewSystem* root = ViewSystem::Current(); root && root->Sound()) root->Sound()->PlaySound(BuildingSound);
}

// Returns the new view, or null when the function is closed, no ViewSystem is current or the view
// could not be shown. The earlier view is closed and the sound played before the gate is checked,
// so a tap on a locked building does both and then gets the lock message.
PopView* Main::Open(const Building& building) {
    CloseFunctionView();
    if (building.sound) PlayBuildingSound();
    if (!IsFunctionOpen(building.gate)) return nullptr;
    ViewSystem* root = ViewSystem::Current();
    if (!root) return nullptr;
    // Only a view owned by the town gets the town's transform; the others get an empty reference.
    PopView* view =
        root->ShowView(building.view, building.ownedByTown ? Ref<RectTransform>(RectTransform::Of(GetNode())) : Ref<RectTransform>());
    functionView = view;
    // A view not owned by the town leaves the scroll view as it is, so it needs no handlers.
    if (!view || !building.ownedByTown) return view;
    const Ref<Main> self(this);
    // The town is hidden on Showed rather than right after ShowView, so it stays visible until the
    // view reports that it is up.
    view->Showed().Subscribe([self] {
        if (Main* main = self.Get(); main && main->MainScrollView) main->MainScrollView->GetNode().SetActive(false);
    });
    view->Closed().Subscribe([self] {
        Main* main = self.Get();
        if (!main) return;
        if (main->MainScrollView) main->MainScrollView->GetNode().SetActive(true);
        // The guide is looked at again a moment later, in a routine, not inside the view's Closed
        // event.
        if (GuideManager::Guide().IsGuiding()) main->StartRoutine(main->CheckGuideLater());
    });
    return view;
}

// The last value turns the building sound off; the entries that leave it out get the default,
// true.
void Main::ShowBag() { Open({FunctionType::ftBag, "BAGPopView", false, false}); }
void Main::ShowMail() { Open({FunctionType::ftEmail, "MAIL", false}); }
void Main::ShowAltar() { Open({FunctionType::ftAltar, "ALTAR", true}); }
void Main::ShowTreasure() { Open({FunctionType::ftTreasure, "PUB", true}); }
void Main::ShowTownHall() { Open({FunctionType::ftTownTask, "TownHallPopView", true}); }
void Main::ShowArena() { Open({FunctionType::ftPvp, "ArenaPopView", true}); }
void Main::ShowExpedition() { Open({FunctionType::ftExpedition, "ExpeditionPopView", true}); }

void Main::ShowAlchemist() {
    PlayBuildingSound();
    ShowAlchemistInternel();
}

// Without the sound: its callers play it.
Alchemist* Main::ShowAlchemistInternel() {
    // The cast gives null both when Open returned null and when the view is of another type.
    return dynamic_cast<Alchemist*>(Open({FunctionType::ftAlchemist, "ALCHEMIST", true, false}));
}

void Main::ShowStore(int32_t shopType) {
    const auto type = static_cast<Model::ShopType>(shopType);
    // The gate depends on the shop type, so each kind of store can open at its own level. The view
    // itself is shared, and SetupShop then tells it which shop to show.
    if (auto* store = dynamic_cast<::Store*>(Open({StoreUtility::ParseFunctionType(type), "STORE", true})))
        store->SetupShop(type);
}

// The map is reached through the NavigationManager and not through Open, so no gate is checked
// here and functionView is left untouched.
void Main::ShowMap() {
    PlayBuildingSound();
    NavigationManager::Instance().Navigate("/Map");
}

// More than a query: for a closed function it also shows a message box with the level at which it
// opens. A caller that only wants the state should ask DataManage.
bool Main::IsFunctionOpen(FunctionType function) {
    DataEngine::DataManage& data = DataEngine::DataManage::Current();
    if (data.checkFunctionOpen(function)) return true;
    if (ViewSystem* root = ViewSystem::Current())
        root->ShowMessageBox(Model::Format(Language::Get("Main.Function.LockMessage", "{0}级才开放哦~"),
                                           data.getFunctionOpenLv(function)),
                             MessageBoxStyle::OK, nullptr, nullptr);
    return false;
}

// ---------------------------------------------------------------- navigation

void Main::Navigate(const std::string& uri) {
    using Action = void (*)(Main&);
    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // constexpr. The first matching name is taken, and the whole name has to match.
    static constexpr std::pair<std::string_view, Action> fragments[] = {
        {"Bag", [](Main& m) { m.ShowBag(); }},
        {"Alchemist",
         [](Main& m) {
             m.PlayBuildingSound();
             m.ShowAlchemistInternel();
         }},
        {"Altar", [](Main& m) { m.ShowAltar(); }},
        {"Store", [](Main& m) { m.ShowStore(static_cast<int32_t>(Model::ShopType::stNormal)); }},
        {"Mail", [](Main& m) { m.ShowMail(); }},
        {"Treasure", [](Main& m) { m.ShowTreasure(); }},
        {"Pvp", [](Main& m) { m.ShowArena(); }},
        {"TownHall", [](Main& m) { m.ShowTownHall(); }},
        {"Expedition", [](Main& m) { m.ShowExpedition(); }},
        {"GnomeStore", [](Main& m) { m.ShowStore(static_cast<int32_t>(Model::ShopType::stGnome)); }},
        {"ArenaStore", [](Main& m) { m.ShowStore(static_cast<int32_t>(Model::ShopType::stPvp)); }},
        {"ExpeditionStore", [](Main& m) { m.ShowStore(static_cast<int32_t>(Model::ShopType::stExpedition)); }},
        {"VanityStore", [](Main& m) { m.ShowStore(static_cast<int32_t>(Model::ShopType::stVacant)); }},
    };
    std::string first;
    // The first fragment picks the building; the remainder is kept for the view that building
    // opens.
    const std::string rest = NavigationUri::RemoveFirstFragment(uri, first);
    const auto match = std::find_if(std::begin(fragments), std::end(fragments),
                                    [&](const auto& f) { return EqualsIgnoringCase(f.first, first); });
    // A fragment that names no building opens nothing, and hands nothing to a view opened earlier.
    if (match == std::end(fragments)) return;
    match->second(*this);
    if (PopView* view = functionView.Get(); view && !view->IsBeingDestroyed())
        if (auto* target = dynamic_cast<INavigation*>(view)) target->Navigate(rest);
}

// ---------------------------------------------------------------- activation and the guide

void Main::OnActive(bool isActivated) {
    if (!isActivated) return;
    // The points are synchronised at each activation, before the story and the guide are
    // considered.
    DataEngine::DataManage::Current().SyncUserPoints();
    GuideManager& guide = GuideManager::Guide();
    StoryPopView* story = StoryManager::Instance().CheckAndShowStory(Model::TaskStoryType::tstGameStart, -1, -1);
    if (story) {
        const Ref<Main> self(this);
        // While the story is up the guide waits; closing the story leads to CheckGuide, so no
        // routine is started on this path.
        story->Closed().Subscribe([self] {
            if (Main* main = self.Get()) main->View_Closed();
        });
        if (guide.CurrentStep() == 1) guide.ConfirmCurrentStep();
    } else if (guide.IsGuiding()) {
        // Without a game-start story to show (seen already, or none in the tables) step 1 is done
        // here too, or the guide would wait at it for ever.
        if (guide.CurrentStep() == 1) guide.ConfirmCurrentStep();
        StartRoutine(DoGuide());
    }
    // A locker refreshes itself on enabling, on its first frame and on a level change. A store it
    // has hidden gets no enabling, so the two are refreshed here by hand.
    for (RectTransform* store : {HiddenStore.Get(), VanityStore.Get()})
        if (store)
            if (auto* locker = store->GetNode().GetComponent<FunctionLocker>()) locker->Refresh();
}

void Main::View_Closed() { CheckGuide(); }

Routine Main::DoGuide() {
    // Highlighting has to wait until the loading view is gone, or it would happen behind it.
    co_await WaitUntil{[] { return NavigationManager::Instance().GetLoadingView() == nullptr; }};
    CheckGuide();
}

Routine Main::CheckGuideLater() {
    co_await WaitSeconds{GuideRecheckSeconds};
    CheckGuide();
}

// Shows what the current step asks for without confirming the step, so it can be called again, for
// instance after a view closes. Steps outside 2 to 8 do nothing, and a target that is not bound is
// skipped.
void Main::CheckGuide() {
    switch (GuideManager::Guide().CurrentStep()) {
        case 2:
        case 3:
            if (Boat) Highlight(*Boat.Get());
            break;
        case 4:
        case 5:
            if (Pub) Highlight(*Pub.Get());
            break;
        case 6:
            if (Altar) Highlight(*Altar.Get());
            // Unlike step 7, which highlights the same building, this step also shows a story.
            StoryManager::Instance().ShowStory(60407);
            break;
        case 7:
            if (Altar) Highlight(*Altar.Get());
            break;
        case 8:
            // The daily button belongs to the slide-out menu, so the menu is switched on before
            // the button is highlighted.
            if (MainMenu) MainMenu->isOn(true);
            if (DailyButton) GuideMask::Hightlight(DailyButton->GetNode());
            StoryManager::Instance().ShowStory(60409);
            break;
        default:
            break;
    }
}

void Main::Highlight(RectTransform& building) {
    // The position is relative to the building's parent and goes to ScrollToCenter unconverted.
    // The scrolling is asked for first, to bring the building into view for the mask.
    const Vec3 p = building.GetNode().LocalPosition();
    if (MainScrollView)
        if (auto* scroll = MainScrollView->GetNode().GetComponent<ScrollRect>())
            LayoutExtentions::ScrollToCenter(*scroll, {p.x, p.y}, true);
    GuideMask::Hightlight(building.GetNode());
}

// ---------------------------------------------------------------- debug

void Main::Test() {
    // Cleared before the routine starts, because a flag left from an earlier test would end the
    // new wait at once.
    timeout = false;
    StartRoutine(DoWebTest());
    if (ViewSystem* root = ViewSystem::Current()) {
        const Ref<Main> self(this);
        root->TimerSystem().Register(WebTestTimeoutMs, {}, [self](const std::any&) {
            if (Main* main = self.Get()) main->timeout = true;
        });
    }
}

Routine Main::DoWebTest() {
    const char* setting = std::getenv("GLIM_WEB_TEST_URL");
    const std::string url = setting ? setting : "";
    // Written on the client's worker thread, read here on the main thread.
    struct Outcome {
        std::atomic<bool> done{false};
        // A plain string, guarded by the order of use: the worker writes it before the release
        // store to done, and the routine reads it only after an acquire load has seen true.
        std::string error;
    };
    // Shared by the routine and the reply's callback, so a reply that comes after the routine has
    // ended still writes to live memory.
    auto outcome = std::make_shared<Outcome>();
    std::shared_ptr<HttpTransfer> transfer;
    if (HttpClient::IsUsableAddress(url)) {
        transfer = DataEngine::HttpWebClient::Shared().Post(url, "", {}, {}, [outcome](HttpResult result) {
            outcome->error = result.message();
            outcome->done.store(true, std::memory_order_release);
        });
    } else {
        outcome->error = "no usable address in GLIM_WEB_TEST_URL";
        outcome->done.store(true, std::memory_order_release);
    }
    const Ref<Main> self(this);
    // Named: g++ 12 destroys a capturing temporary of a co_await expression twice.
    WaitUntil finished{[self, outcome] { return outcome->done.load(std::memory_order_acquire) || !self || self->timeout; }};
    co_await finished;
    // The wait also ends on the timeout or when the town is gone, so done is asked again. From
    // here on no member is touched, since the town may no longer exist.
    if (outcome->done.load(std::memory_order_acquire)) {
        Model::Log("connect success");
        if (!outcome->error.empty()) Model::Log("{0}", outcome->error);
    } else {
        Model::Log("connect timeout");
    }
    // After a timeout this stops the request that is still running; without a usable address there
    // is no transfer to cancel.
    if (transfer) transfer->Cancel();
}
