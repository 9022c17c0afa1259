/*
 * Rebuilds the picture under its node from one card id. Load clears the old children, settles the
 * id from Key or id_, looks up the card resource, then instantiates either the card's own template
 * or the generic one with a sprite. The result is stretched over the slot and flipped if needed.
 * Each early return comes after the clearing, so a failed lookup leaves the slot empty.
 */
#include "client/app/story/NPCLoader.h"

#include "client/ui/resources/ResourceLoader.h"
#include "dataengine/DataEngineExtentions.h"
#include "dataengine/LogHelper.h"
#include "model/core/NumberText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;
using Zentro::Glimmark::DataEngine::DataEngineExtentions;
using Zentro::Glimmark::DataEngine::Log::LogHelper;

void NPCLoader::ID(int32_t id) {
    // Repeating the current id keeps the existing picture instead of rebuilding it.
    if (id == id_) return;
    id_ = id;
    Load();
}

void NPCLoader::Load() {
    Node& node = GetNode();
    Engine& engine = GetEngine();
    // 1
    for (size_t i = 0; i < node.ChildCount(); ++i) engine.Destroy(node.Child(i));
    if (Key.empty() && id_ <= 0) return;
    // 2: a key that is not a card id names no one.
    int32_t cardId = id_;
    // A non-empty Key takes precedence over id_, even when ID has been called.
    if (!Key.empty()) {
        const std::optional<int32_t> fixed = Model::ParseNumberText<int32_t>(Key);
        if (!fixed) return;
        cardId = *fixed;
    }
    if (cardId <= 0) return;
    // 3
    const Model::Ptr<Model::CardResource> resource = DataEngineExtentions::GetCardResource(cardId);
    if (!resource) return;
    std::string name = std::to_string(cardId);
    // Pads to at least four digits: 37 becomes "0037", while 12345 stays as it is.
    if (name.size() < 4) name.insert(0, 4 - name.size(), '0');
    const int32_t artFaces = resource->orientation();
    // An orientation value other than 1 or 2 never mirrors.
    const bool mirror = (Orientation == NPCOrientation::LeftToRight && artFaces == 2) ||
                        (Orientation == NPCOrientation::RightToLeft && artFaces == 1);
    // 4
    LogHelper::Debug("NPCLoader load: {0}", name);
    // 5
    Node* instance = nullptr;
    if (RectTransform* own = ResourceLoader::Load<RectTransform>(name)) {
        instance = &engine.Instantiate(own->GetNode(), &node);
    } else {
        Resources& resources = Resources::Instance();
        // The generic template is registered on first need, so no start-up call is required.
        if (!resources.Contains(GenericTemplate)) RegisterTemplate(resources);
        RectTransform* generic = ResourceLoader::Load<RectTransform>(GenericTemplate);
        if (!generic) return;
        instance = &engine.Instantiate(generic->GetNode(), &node);
        if (Image* image = instance->GetComponentInChildren<Image>(true)) image->sprite(ResourceLoader::LoadSprite(name));
    }
    // 6
    RectTransform& rect = RectTransform::Of(*instance);
    // The anchors span the whole slot, and the central pivot makes the negative scale below flip
    // the picture in place.
    rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    instance->SetLocalScale({mirror ? -1.0f : 1.0f, 1, 1});
}

void NPCLoader::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(GenericTemplate, [](Engine&, Node& root) {
        RectTransform::Of(root).Stretch();
        Image& image = root.AddComponent<Image>();
        image.preserveAspect = true;
        image.raycastTarget = false;
    });
}
