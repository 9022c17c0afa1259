#include "client/ui/language/LanguagePack.h"

#include <algorithm>
#include <cstring>

#include "client/ui/resources/ResourceLoader.h"
#include "platform/media/Asset.h"

namespace {

// The pattern "(.+)"="(.+)"; within one line with greedy groups: from the leftmost quote that
// starts a match, the key runs to the last quote-equals-quote that is still followed by a text
// and a quote-semicolon, the text to the last quote-semicolon. `line` lies in the pack's own copy:
// the text's "\\r\\n" become CR LF where they stand (the text only shrinks).
// The last position at or before `before` where `pattern` starts (npos when none), scanning
// backwards for its first character: the library's rfind compares the whole pattern at every
// position. memrchr finds the candidates.
size_t LastOf(std::string_view text, std::string_view pattern, size_t before) {
    if (text.size() < pattern.size()) return std::string_view::npos;
    size_t end = std::min(before, text.size() - pattern.size()) + 1;  // candidates below it
    while (end > 0) {
        const void* hit = memrchr(text.data(), pattern[0], end);
        if (!hit) return std::string_view::npos;
        const size_t i = static_cast<size_t>(static_cast<const char*>(hit) - text.data());
        if (text.compare(i, pattern.size(), pattern) == 0) return i;
        end = i;
    }
    return std::string_view::npos;
}

void ParseLine(char* line, size_t size, std::unordered_map<std::string_view, std::string_view>& out) {
    const std::string_view view(line, size);
    size_t from = 0;
    while (from < view.size()) {
        size_t start = view.find('"', from);
        if (start == std::string_view::npos) return;
        const size_t lastSemi = LastOf(view, "\";", std::string_view::npos);
        bool matched = false;
        for (; start != std::string_view::npos; start = view.find('"', start + 1)) {
            if (lastSemi == std::string_view::npos || lastSemi < start + 6) return;
            // The last "=" with a key of at least one character and a text of at least one before "; .
            size_t eq = LastOf(view, "\"=\"", lastSemi - 4);
            if (eq == std::string_view::npos || eq < start + 2) continue;
            char* text = line + eq + 3;
            const std::string_view raw(text, lastSemi - eq - 3);
            size_t length = 0;
            for (size_t r = 0; r < raw.size();) {
                size_t hit = raw.find('\\', r);
                if (hit == std::string_view::npos) hit = raw.size();
                std::memmove(text + length, raw.data() + r, hit - r);
                length += hit - r;
                r = hit;
                if (r == raw.size()) break;
                if (raw.compare(r, 4, "\\r\\n") == 0) {
                    text[length++] = '\r';
                    text[length++] = '\n';
                    r += 4;
                } else {
                    text[length++] = raw[r++];
                }
            }
            out.insert_or_assign(view.substr(start + 1, eq - start - 1), std::string_view(text, length));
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

const std::string_view* LanguagePack::Get(const std::string& key) const {
    auto it = languages_.find(std::string_view(key));
    return it == languages_.end() ? nullptr : &it->second;
}

void LanguagePack::Parse(std::string_view source) {
    std::string& text = *sources_.emplace_back(std::make_unique<std::string>(source));
    // One entry a line at most: room for all of them at once, not a rehash every doubling.
    size_t lines = 1;
    for (const char* p = text.data(); (p = static_cast<const char*>(std::memchr(p, '\n', text.data() + text.size() - p)));
         ++p)
        ++lines;
    languages_.reserve(languages_.size() + lines);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        ParseLine(text.data() + start, end - start, languages_);
        start = end + 1;
    }
}
