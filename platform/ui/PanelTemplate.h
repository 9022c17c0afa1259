#pragma once
// The example template builder over the generated art: a panel with the five gems and an "Ok"
// button, registered under "UI/Panel". The client's own builders follow the same pattern: a
// function that fills the template's root, registered under the path the client loads.
#include "platform/media/BundleLoader.h"
#include "platform/media/Resources.h"

namespace Platform {

class PanelTemplate {
public:
    static constexpr const char* Path = "UI/Panel";
    // The builder looks its pictures up when it runs (on the template's first load): the panel
    // and the button among the built-in resources, the gems in the bundles. A missing picture
    // leaves its image empty. Both must outlive the registration (the shared ones do).
    static void Register(Resources& resources, BundleLoader& bundles);
};

}  // namespace Platform
