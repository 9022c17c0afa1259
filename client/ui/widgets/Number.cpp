/*
 * Matches the number of image children to the decimal digits, then gives each child its picture
 * from left to right. Destroyed children stay in the child list for a while, so counting, removing
 * and assigning all skip them.
 */
#include "client/ui/widgets/Number.h"

#include <string>

#include "client/ui/resources/ResourceLoader.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

void Number::Value(int32_t value) {
    if (value == val) return;
    val = value;
    Redraw();
}

void Number::Redraw() {
    // Values are never negative; a negative one shows its digits without a sign.
    std::string digits = std::to_string(val);
    if (!digits.empty() && digits.front() == '-') digits.erase(0, 1);

    Node& node = GetNode();
    Engine& engine = GetEngine();
    // Children whose destroy is pending (an earlier redraw of this frame) no longer count.
    size_t live = 0;
    for (size_t i = 0; i < node.ChildCount(); ++i)
        if (!node.Child(i).IsBeingDestroyed()) ++live;
    while (live < digits.size()) {
        Node& child = engine.CreateNode("Digit", &node);
        RectTransform::Of(child).localScale({1, 1, 1});
        child.AddComponent<Image>();
        ++live;
    }
    // Goes from the back, so the leading children survive: from 100 to 99 the third one is
    // destroyed and the first two are reused.
    for (size_t i = node.ChildCount(); i-- > 0 && live > digits.size();) {
        Node& child = node.Child(i);
        if (child.IsBeingDestroyed()) continue;
        engine.Destroy(child);
        --live;
    }
    size_t digit = 0;
    // digit advances only on a live child, apart from i: after 12345, 7 and 680 in one frame, four
    // dying children sit between the 6 and the 8.
    for (size_t i = 0; i < node.ChildCount() && digit < digits.size(); ++i) {
        Node& child = node.Child(i);
        if (child.IsBeingDestroyed()) continue;
        Image* image = child.GetComponent<Image>();
        if (!image) image = &child.AddComponent<Image>();
        image->sprite(ResourceLoader::LoadNumber(digits[digit++] - '0'));
    }
}
