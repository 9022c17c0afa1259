/*
 * Shows a message with an optional building picture and closes itself after ShowSeconds. Setup
 * fills in the content; the countdown starts in OnShowed, so time spent before the view is shown
 * does not count.
 */
#include "client/battle/results/HiddenStoreMessageView.h"

#include "client/battle/gems/ViewTweens.h"
#include "client/battle/results/ResultTemplates.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/views/ViewTemplates.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace {
Routine CloseAfter(Ref<HiddenStoreMessageView> view, double seconds) {
    // The view may be gone when the wait ends, so it is looked up again through the reference.
    co_await WaitSeconds{seconds};
    if (HiddenStoreMessageView* v = view.Get()) v->Close();
}
}  // namespace

void HiddenStoreMessageView::Setup(int sprite, const std::string& message) {
    if (Image* icon = Icon.Get()) {
        // With two pictures registered, 0 and 1 are valid; -1, 2 or a picture that failed to load
        // hides the icon and leaves the message alone.
        const bool known = sprite >= 0 && static_cast<size_t>(sprite) < Buildings.size() && Buildings[sprite];
        icon->sprite(known ? Buildings[static_cast<size_t>(sprite)] : nullptr);
        if (known) icon->SetNativeSize();
        icon->GetNode().SetActive(known);
    }
    if (Text* text = Message.Get()) text->text(message);
}

void HiddenStoreMessageView::OnShowed() {
    PopView::OnShowed();
    StartRoutine(CloseAfter(Ref<HiddenStoreMessageView>(this), ShowSeconds));
}

void HiddenStoreMessageView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        HiddenStoreMessageView& view = root.AddComponent<HiddenStoreMessageView>();
        Node& panel = ResultTemplates::Panel(engine, root, view, Name, "神秘商店", {540, 420}, false);
        // The order sets the numbers Setup accepts: 0 is the airship, 1 the crystal. A failed load
        // still takes its place in the list, so the other number stays right.
        for (const char* name : {"HiddenStore/Airship", "HiddenStore/VoidCrystal"})
            view.Buildings.push_back(ResourceLoader::LoadSprite(name));
        Node& icon = ViewTweens::Child(engine, panel, "Icon");
        RectTransform::Of(icon).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 160}, {0, 10});
        Image& image = icon.AddComponent<Image>();
        image.raycastTarget = false;
        view.Icon = image;
        Text& message = ViewTemplates::Label(engine, panel, "Message", "", 28);
        RectTransform::Of(message.GetNode()).Set({0, 0}, {1, 0}, {0.5f, 0}, {-60, 70}, {0, 30});
        view.Message = message;
    });
}
