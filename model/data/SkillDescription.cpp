/*
 * Turns a skill text with %name% marks into the description shown for a level.
 * GetAdditionalDescription collects the names with FindPlaceholders, asks the caller's findRow for
 * each, computes the value and puts it in through ReplaceAll. The search is a hand-written scan
 * that follows the header's pattern, with CharLength for its "." and PlaceholderEnd for the name
 * and its percent signs.
 */
#include "model/data/SkillDescription.h"

#include <charconv>
#include <cmath>

#include "model/core/parser/MathFunctions.h"

namespace Zentro::Glimmark::Model {

namespace {

bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// One character for the pattern's "."; any character but a line feed, a UTF-8 sequence whole.
size_t CharLength(std::string_view text, size_t at) {
    if (at >= text.size() || text[at] == '\n') return 0;
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // The loop below takes continuation bytes alone, so a sequence cut short ends early and the
    // length is still at least 1.
    size_t end = at + 1;
    while (end < text.size() && end < at + length && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end - at;
}

// "%name%" at `at`: the end of the closing percent sign, or 0.
size_t PlaceholderEnd(std::string_view text, size_t at) {
    if (at >= text.size() || text[at] != '%') return 0;
    size_t end = at + 1;
    while (end < text.size() && IsNameChar(text[end])) ++end;
    if (end == at + 1 || end >= text.size() || text[end] != '%') return 0;
    return end + 1;
}

// `from` must not be empty, or start would stop advancing. Inserted text goes to `out` and is not
// searched in the same call; a start still at 0 afterwards means there was no hit.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    size_t start = 0;
    for (size_t at; (at = text.find(from, start)) != std::string::npos; start = at + from.size()) {
        out.append(text, start, at - start);
        out.append(to);
    }
    if (start == 0) return;
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

}  // namespace

std::vector<std::string> SkillDescription::FindPlaceholders(std::string_view text) {
    std::vector<std::string> names;
    size_t i = 0;
    while (i < text.size()) {
        // The leading ".?" takes a character when a placeholder follows it, else nothing.
        size_t open = i;
        size_t close = 0;
        // The leading character is tried first, as the pattern is greedy: in "%%a%" it takes the
        // first percent sign and the placeholder starts at the second.
        if (const size_t lead = CharLength(text, i); lead > 0) {
            close = PlaceholderEnd(text, i + lead);
            if (close) open = i + lead;
        }
        if (!close) close = PlaceholderEnd(text, i);
        if (!close) {
            ++i;
            continue;
        }
        names.emplace_back(text.substr(open + 1, close - open - 2));
        i = close + CharLength(text, close);  // the trailing ".?"
    }
    return names;
}

std::string SkillDescription::FormatValue(double value) {
    double rounded = Varnocrest::Parser::Implementation::RoundHalfEven(std::fabs(value) * 100) / 100;
    if (rounded == 0) rounded = 0;  // no "-0"
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::string SkillDescription::GetAdditionalDescription(std::string_view skillExt, int32_t skillLv,
                                                       const FindRow& findRow) {
    if (skillLv <= 0 || skillExt.empty()) return std::string();
    std::string text(skillExt);
    // Names come from the original skillExt, so an inserted value yields no new name. A found name
    // is filled wherever it stands: in "%a%%b% %b%" the search skips the first %b%, yet it is
    // replaced along with the second.
    for (const std::string& name : FindPlaceholders(skillExt)) {
        const GDSkillValue* row = findRow ? findRow(name) : nullptr;
        if (!row) continue;
        const float v = row->initValue() + row->stepValue() * static_cast<float>(skillLv);
        const std::string shown = row->valueType() == 1 ? FormatValue(v) : FormatValue(v * 100.0f) + "%";
        ReplaceAll(text, "%" + name + "%", shown);
    }
    return text;
}

}  // namespace Zentro::Glimmark::Model
