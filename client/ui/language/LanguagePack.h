#pragma once
// The key-to-text table, read once from every "zh-Hans" text asset of the bundles in bundle
// order (a downloaded bundle overrides the shipped texts key by key). The UI root drops it when
// its engine goes.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

class LanguagePack {
public:
    static LanguagePack& Instance();
    static void Reset();

    // Null when the pack has no text for the key.
    const std::string* Get(const std::string& key) const;
    size_t Count() const { return languages_.size(); }

    // Adds the entries of one text: a line holds at most one, "\"key\"=\"text\";" with the
    // longest key and text that still match; "\\r\\n" in the text is a line break (CR LF).
    void Parse(std::string_view text);

private:
    std::unordered_map<std::string, std::string> languages_;
    static inline std::unique_ptr<LanguagePack> instance_;
};
