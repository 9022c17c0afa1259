#include "client/ui/language/LanguagePack.h"

#include "client/ui/resources/ResourceLoader.h"
#include "platform/media/Asset.h"

namespace {

// The pattern "(.+)"="(.+)"; within one line with greedy groups: from the leftmost quote that
// starts a match, the key runs to the last quote-equals-quote that is still followed by a text
// and a quote-semicolon, the text to the last quote-semicolon.
void ParseLine(std::string_view line, std::unordered_map<std::string, std::string>& out) {
    size_t from = 0;
    while (from < line.size()) {
        size_t start = line.find('"', from);
        if (start == std::string_view::npos) return;
        const size_t lastSemi = line.rfind("\";");
        bool matched = false;
        for (; start != std::string_view::npos; start = line.find('"', start + 1)) {
            if (lastSemi == std::string_view::npos || lastSemi < start + 6) return;
            // The last "=" with a key of at least one character and a text of at least one before "; .
            size_t eq = line.rfind("\"=\"", lastSemi - 4);
            if (eq == std::string_view::npos || eq < start + 2) continue;
            std::string key(line.substr(start + 1, eq - start - 1));
            std::string text(line.substr(eq + 3, lastSemi - eq - 3));
            for (size_t p = text.find("\\r\\n"); p != std::string::npos; p = text.find("\\r\\n", p + 2))
                text.replace(p, 4, "\r\n");
            out[std::move(key)] = std::move(text);
            from = lastSemi + 2;
            matched = true;
            break;
        }
        if (!matched) return;
    }
}

}  // namespace

LanguagePack& LanguagePack::Instance() {
    if (!instance_) {
        instance_ = std::make_unique<LanguagePack>();
        for (const auto& asset : ResourceLoader::LoadFromAssetBundles<Platform::TextAsset>("zh-Hans"))
            instance_->Parse(asset->Text());
    }
    return *instance_;
}

void LanguagePack::Reset() { instance_.reset(); }

const std::string* LanguagePack::Get(const std::string& key) const {
    auto it = languages_.find(key);
    return it == languages_.end() ? nullptr : &it->second;
}

void LanguagePack::Parse(std::string_view text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ParseLine(text.substr(start, end - start), languages_);
        start = end + 1;
    }
}
