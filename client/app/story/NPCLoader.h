#pragma once
// Shows one character's picture: the template of its padded card id, else "UI/GenericNPC" with the
// sprite of that name, mirrored when the art faces away from the slot. Loads on start and whenever
// the id changes.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/media/Resources.h"

enum class NPCOrientation : int32_t { LeftToRight = 1, RightToLeft = 2 };

class NPCLoader : public Platform::Component {
    GLIM_COMPONENT(NPCLoader)

public:
    static constexpr const char* GenericTemplate = "UI/GenericNPC";
    static void RegisterTemplate(Platform::Resources& resources);

    // --- set per template
    // A fixed card id; a key that is not a whole number shows nothing.
    std::string Key;
    NPCOrientation Orientation = NPCOrientation::LeftToRight;

    int32_t ID() const { return id_; }
    void ID(int32_t id);
    void Load();

protected:
    void OnFirstFrame() override { Load(); }

private:
    int32_t id_ = 0;
};
