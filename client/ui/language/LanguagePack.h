#pragma once
// The key-to-text table, read once from every "zh-Hans" text asset of the bundles in bundle
// order (a downloaded bundle overrides the shipped texts key by key). The UI root drops it when
// its engine goes.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class LanguagePack {
public:
    LanguagePack() = default;
    LanguagePack(const LanguagePack&) = delete;
    LanguagePack& operator=(const LanguagePack&) = delete;

    static LanguagePack& Instance();
    static void Reset();

    // Null when the pack has no text for the key.
    const std::string_view* Get(const std::string& key) const;
    size_t Count() const { return languages_.size(); }

    // Adds the entries of one text: a line holds at most one, "\"key\"=\"text\";" with the
    // longest key and text that still match; "\\r\\n" in the text is a line break (CR LF).
    void Parse(std::string_view text);

private:
    // Keys and texts point into the pack's own copies of the tables (line breaks decoded in
    // place), so reading a table allocates little more than its entries.
    std::vector<std::unique_ptr<std::string>> sources_;
    std::unordered_map<std::string_view, std::string_view> languages_;
    static inline std::unique_ptr<LanguagePack> instance_;
};
