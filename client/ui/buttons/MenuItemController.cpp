/*
 * On a click, instantiates the pop-view template and hands the copy to the current root to show.
 */
#include "client/ui/buttons/MenuItemController.h"

#include "client/ui/core/ViewSystem.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Selectable.h"

using namespace Platform;

void MenuItemController::OnFirstFrame() {
    Button* button = GetNode().GetComponent<Button>();
    if (!button) return;
    const Ref<MenuItemController> self(this);
    button->onClick.AddListener([self] {
        if (self.Alive()) self->Open();
    });
}

void MenuItemController::Open() {
    ::PopView* prefab = PopView.Get();
    ViewSystem* root = ViewSystem::Current();
    // Checked before the copy is made, so a click without a root leaves no unshown copy behind.
    if (!prefab || !root) return;
    Node& copy = GetEngine().Instantiate(prefab->GetNode());
    root->ShowView(copy.GetComponent<::PopView>());
}
