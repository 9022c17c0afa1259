#pragma once
// Typing a text character by character. With rich text, tags such as <color='#FFD926'>, </color>,
// <b> or <size=30> take no time: they appear together with the character that follows them (and
// closing tags right after the one before); nothing is shown before the first character.
// Characters are code points, not bytes.
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class RichTextTyping {
public:
    RichTextTyping() = default;
    RichTextTyping(std::string text, bool richText);

    size_t VisibleCount() const { return starts_.size(); }
    // The text up to the first `count` visible characters, with the tags among them.
    std::string Prefix(size_t count) const;

    // Length in bytes of a rich-text tag at the start of `text`, or 0 when it does not start with one.
    static size_t TagLength(std::string_view text);

private:
    std::string text_;
    std::vector<size_t> starts_;  // byte offset of each visible character
};

}  // namespace Platform
