#pragma once
// The chain-link overlay of a chained gem: two halves that close into a link once, until reset.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/ui/RectTransform.h"

class BattleChain : public Platform::Component {
    GLIM_COMPONENT(BattleChain)

public:
    static constexpr double ExpandSeconds = 0.3;

    Platform::Ref<Platform::RectTransform> Left;
    Platform::Ref<Platform::RectTransform> Right;

    void RemapRefs(const Platform::CloneMap& m) override {
        m.Remap(Left);
        m.Remap(Right);
    }
    // An overlay under `parent` (a template piece when `parent` is one), `vertical` turned by 90°.
    static BattleChain& Build(Platform::Engine& engine, Platform::Node& parent, const char* name, bool vertical);

    bool IsExpanded() const { return isExpanded; }
    // Closes the link (only once until reset).
    void Expand();
    // Puts the halves back open at once.
    void Reset();

protected:
    void OnCreate() override;

private:
    void Remember();

    bool isExpanded = false;
    bool remembered_ = false;
    Platform::Vec3 leftRotation_{};
    Platform::Vec3 rightRotation_{};
};
