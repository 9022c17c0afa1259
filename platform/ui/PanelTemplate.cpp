/*
 * Builds a 256 x 192 panel as a small node tree: a background on the root, a strip of five gem
 * cells below the top edge, and a button with its label at the bottom.
 */
#include "platform/ui/PanelTemplate.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Platform {

void PanelTemplate::Register(Resources& resources, BundleLoader& bundles) {
    resources.AddTemplate(Path, [&resources, &bundles](Engine& engine, Node& root) {
        RectTransform::Of(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {256, 192}, {0, 0});
        root.AddComponent<Image>().sprite(resources.Load<Sprite>("Resource/Panel"));

        Node& gems = engine.CreateTemplate("Gems", &root);
        // The anchors stretch the strip over the panel's width, so the 0 adds nothing to it; its
        // top edge lies 56 below the panel's.
        RectTransform::Of(gems).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 48}, {0, -56});
        for (int e = 1; e <= 5; ++e) {
            Node& gem = engine.CreateTemplate("Cell" + std::to_string(e), &gems);
            // Cell 3 sits in the centre: the offsets run -88, -44, 0, 44, 88, leaving 4 between
            // cells 40 wide.
            RectTransform::Of(gem).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40},
                                       {static_cast<float>((e - 3) * 44), 0});
            gem.AddComponent<Image>().sprite(bundles.Load<Sprite>("Cell" + std::to_string(e)));
        }

        Node& ok = engine.CreateTemplate("Ok", &root);
        RectTransform::Of(ok).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {120, 42}, {0, 20});
        ok.AddComponent<Image>().sprite(resources.Load<Sprite>("Resource/Button"));
        ok.AddComponent<Button>();
        Node& label = engine.CreateTemplate("Label", &ok);
        RectTransform::Of(label).Stretch();
        Text& text = label.AddComponent<Text>();
        text.text("确定");
        text.fontSize(22);
        text.alignment(TextAnchor::MiddleCenter);
    });
}

}  // namespace Platform
