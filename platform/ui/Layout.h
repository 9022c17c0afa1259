#pragma once
// Layout: a layout element overrides a node's sizes for its group; vertical and grid groups place
// their active children from the top-left. A layout pass first computes sizes from the leaves up,
// then sets the children's rectangles from the root down; the layout step of each frame runs one
// over every canvas, and ForceRebuildLayoutImmediate runs one at once.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"

namespace Platform {

class LayoutElement final : public Component {
    GLIM_COMPONENT(LayoutElement)

public:
    bool ignoreLayout = false;
    // Negative: not set.
    float minWidth = -1, minHeight = -1, preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Computed by the pass.
    float preferredWidth() const { return preferredWidth_; }
    float preferredHeight() const { return preferredHeight_; }

    virtual void CalculateLayoutInput() = 0;
    virtual void SetLayout() = 0;

    // Running groups, in the order they started: the frame pass visits these rather than every
    // node of every canvas, which nearly all hold no group.
    static const std::vector<LayoutGroup*>& All() { return all_; }

protected:
    // The active children that take part, gathered into a kept buffer.
    const std::vector<RectTransform*>& Children();
    void OnEnabled() override { all_.push_back(this); }
    void OnDisabled() override { std::erase(all_, this); }
    float preferredWidth_ = 0, preferredHeight_ = 0;

private:
    std::vector<RectTransform*> children_;
    static inline std::vector<LayoutGroup*> all_;
};

class VerticalLayoutGroup : public LayoutGroup {
    GLIM_COMPONENT(VerticalLayoutGroup)

public:
    float spacing = 0;
    bool childControlWidth = true, childControlHeight = true;
    bool childForceExpandWidth = true, childForceExpandHeight = false;

    void CalculateLayoutInput() override;
    void SetLayout() override;
};

class GridLayoutGroup : public LayoutGroup {
    GLIM_COMPONENT(GridLayoutGroup)

public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInput() override;
    void SetLayout() override;
    int Columns(size_t count) const;
};

class LayoutUtility {
public:
    // A layout element's value, else a group's computed size, else a graphic's, else the size.
    static float GetPreferredWidth(RectTransform& rt);
    static float GetPreferredHeight(RectTransform& rt);
    static bool Ignores(const Node& node);
};

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // The per-frame pass over every canvas.
    static void RunFramePass(Engine& engine);
};

}  // namespace Platform
