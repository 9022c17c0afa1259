/*
 * Turns a change of the combo value into label text, plus a pulse when the value rises. A fall,
 * such as 5 to 0, only rewrites the text, and setting 0 on a new counter leaves the label blank
 * because the value has not changed.
 */
#include "client/battle/gems/BattleCombo.h"

#include <string>

#include "client/battle/gems/ViewTweens.h"
#include "client/ui/views/ViewTemplates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

void BattleCombo::Combo(int32_t value) {
    if (value != combo) {
        if (Text* text = ComboText.Get()) {
            text->text(std::to_string(value));
            if (value > combo) {
                // Finishes the previous pulse first, so quick hits do not start from a half-grown
                // scale and leave the label enlarged. Two yoyo loops go up to 1.5 and back in 0.2
                // seconds.
                tween.Complete();
                tween = Tweens::Scale(text->GetNode(), {PulseScale, PulseScale, 1}, PulseSeconds)
                            .SetLoops(2, LoopType::Yoyo);
            }
        }
    }
    combo = value;
}

BattleCombo& BattleCombo::Build(Engine& engine, Node& parent) {
    Node& node = ViewTweens::Child(engine, parent, "COMBO");
    RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 60}, {0, 0});
    BattleCombo& counter = node.AddComponent<BattleCombo>();
    Text& text = ViewTemplates::Label(engine, node, "ComboText", "", 40);
    RectTransform::Of(text.GetNode()).Stretch();
    text.color = {1, 0.85f, 0.15f, 1};
    counter.ComboText = text;
    return counter;
}
