/*
 * Builds a row with an icon on the left and a count on the right, then fills it from a destroy
 * record. Build leaves the label empty and the icon without a sprite, so Setup has to follow
 * before the row shows anything useful.
 */
#include "client/battle/gems/DestroyRecordItemVisual.h"

#include "client/battle/gems/ViewTweens.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/views/ViewTemplates.h"
#include "model/core/Format.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

// A null record leaves the earlier icon and count in place. A count of 3 is shown as "x3".
void DestroyRecordItemVisual::Setup(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::DestroyRecordItem>& record) {
    if (!record) return;
    if (Image* icon = Icon.Get()) icon->sprite(ResourceLoader::LoadElement(record->Color()));
    if (Platform::Text* text = Text.Get()) text->text(Zentro::Glimmark::Model::Format("x{0}", record->Count()));
}

DestroyRecordItemVisual& DestroyRecordItemVisual::Build(Engine& engine, Node& parent) {
    Node& node = ViewTweens::Child(engine, parent, "DestroyRecordItem");
    RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {110, 44}, {0, 0});
    DestroyRecordItemVisual& visual = node.AddComponent<DestroyRecordItemVisual>();
    Node& icon = ViewTweens::Child(engine, node, "Icon");
    RectTransform::Of(icon).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 40}, {0, 0});
    Image& image = icon.AddComponent<Image>();
    image.raycastTarget = false;
    image.preserveAspect = true;
    visual.Icon = image;
    Platform::Text& count = ViewTemplates::Label(engine, node, "Text", "", 26);
    count.alignment(TextAnchor::MiddleLeft);
    // Stretched over the row but 44 narrower and shifted right by 44, so in a row 110 wide the
    // text covers 44 to 110, leaving a gap of 4 after the 40-wide icon.
    RectTransform::Of(count.GetNode()).Set({0, 0}, {1, 1}, {0, 0.5f}, {-44, 0}, {44, 0});
    visual.Text = count;
    return visual;
}
