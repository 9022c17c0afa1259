#include "client/ui/language/Language.h"

#include "client/ui/language/LanguagePack.h"
#include "platform/engine/Node.h"
#include "platform/ui/Text.h"

std::string Language::Get(const std::string& key, const std::string& defaultText) {
    const std::string* text = LanguagePack::Instance().Get(key);
    return text && !text->empty() ? *text : defaultText;
}

void Language::OnCreate() {
    if (Key.empty()) return;
    if (auto* label = GetNode().GetComponent<Platform::Text>()) label->text(Get(Key, label->text()));
}
