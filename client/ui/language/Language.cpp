/*
 * Resolves keys through the shared LanguagePack. The component replaces its node's text once, on
 * creation, and leaves it alone without a key or a usable entry.
 */
#include "client/ui/language/Language.h"

#include "client/ui/language/LanguagePack.h"
#include "platform/engine/Node.h"
#include "platform/ui/Text.h"

std::string Language::Get(const std::string& key, const std::string& defaultText) {
    const std::string_view* text = LanguagePack::Instance().Get(key);
    return text && !text->empty() ? std::string(*text) : defaultText;
}

void Language::OnCreate() {
    if (Key.empty()) return;
    if (auto* label = GetNode().GetComponent<Platform::Text>()) label->text(Get(Key, label->text()));
}
