/*
 * Splits a text once, in the constructor, into byte offsets of its visible characters, stepping
 * over whatever TagLength recognises as a tag. Prefix then needs just a lookup in those offsets
 * and a cut.
 */
#include "platform/tween/RichText.h"

#include <array>
#include <cctype>

namespace Platform {
namespace {

constexpr std::array<std::string_view, 14> kTags = {"color", "b",     "i",   "u",   "s",    "size", "material",
                                                    "quad",  "alpha", "sup", "sub", "mark", "font", "align"};

size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray byte counts as one character
}

}  // namespace

size_t RichTextTyping::TagLength(std::string_view text) {
    if (text.size() < 3 || text[0] != '<') return 0;
    size_t i = 1;
    if (text[i] == '/') ++i;
    const size_t nameStart = i;
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
    std::string name(text.substr(nameStart, i - nameStart));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool known = false;
    for (std::string_view t : kTags) known = known || t == name;
    // An unknown name is ordinary text: <b> gives 3, while <foo> gives 0 and is typed out
    // character by character.
    if (!known || i >= text.size()) return 0;
    if (text[i] == '=') {
        ++i;
        while (i < text.size() && text[i] != '>' && text[i] != '<') ++i;
    }
    return i < text.size() && text[i] == '>' ? i + 1 : 0;
}

RichTextTyping::RichTextTyping(std::string text, bool richText) : text_(std::move(text)) {
    size_t i = 0;
    while (i < text_.size()) {
        if (richText) {
            if (size_t tag = TagLength(std::string_view(text_).substr(i))) {
                i += tag;
                continue;
            }
        }
        starts_.push_back(i);
        i += CodePointLength(static_cast<unsigned char>(text_[i]));
    }
}

std::string RichTextTyping::Prefix(size_t count) const {
    // Tested before the zero case, so a text made of tags alone comes back whole even for 0.
    if (count >= starts_.size()) return text_;
    if (count == 0) return {};
    // Cuts where the next visible character starts, which takes in the tags between: for <b>a</b>c
    // the offsets are 3 and 8, so Prefix(1) is <b>a</b>.
    return text_.substr(0, starts_[count]);
}

}  // namespace Platform
