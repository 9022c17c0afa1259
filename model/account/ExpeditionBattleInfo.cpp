/*
 * Turns card-state text into records and back. Reading walks the text as a shrinking view, so the
 * pieces point into the caller's text, and a piece that fails costs that hero alone. Writing goes
 * through std::to_chars, which ignores the locale.
 */
#include "model/account/ExpeditionBattleInfo.h"

#include <array>
#include <charconv>
#include <memory>

#include "model/core/NumberText.h"

namespace Zentro::Glimmark::Model {

namespace {

// The next piece of `text` up to `separator`; `text` keeps the rest.
std::string_view NextPiece(std::string_view& text, char separator) {
    const size_t end = text.find(separator);
    const std::string_view piece = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return piece;
}

// One hero's state, or nothing when the piece does not start with its four fields.
Ptr<BattleCardInfo> ParseState(std::string_view piece) {
    // Cut before the split, so a plus sign in the second field leaves too few:
    // "103_0.50+0.25_30.00_1" becomes "103_0.50" and is dropped.
    piece = piece.substr(0, piece.find('+'));
    std::array<std::string_view, 4> fields;
    bool more = true;
    for (std::string_view& field : fields) {
        // Tested before a field is read, so the text may run out at the fourth field but not
        // earlier.
        if (!more) return nullptr;  // fewer than four fields
        const size_t end = piece.find('_');
        field = piece.substr(0, end);
        more = end != std::string_view::npos;
        if (more) piece.remove_prefix(end + 1);
    }
    const auto cardId = ParseNumberText<int32_t>(fields[0]);
    const auto hp = ParseNumberText<float>(fields[1]);
    const auto def = ParseNumberText<float>(fields[2]);
    const auto energy = ParseNumberText<float>(fields[3]);
    if (!cardId || !hp || !def || !energy) return nullptr;
    auto state = std::make_shared<BattleCardInfo>();
    state->cardId(*cardId);
    state->cardHp(*hp);
    state->cardDef(*def);
    state->skillEngrgy(*energy);
    return state;
}

void AppendFixed2(std::string& out, float value) {
    // Wide enough for the largest float written out in full.
    std::array<char, 64> buffer;
    // The largest float has 39 integer digits; with sign, point and two decimals that makes 43
    // characters.
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
    if (ec == std::errc()) out.append(buffer.data(), end);
}

}  // namespace

Ptr<List<Ptr<BattleCardInfo>>> ExpeditionBattleInfo::ConvertToCardList(std::string_view cardInfo) {
    auto cards = std::make_shared<List<Ptr<BattleCardInfo>>>();
    while (!cardInfo.empty()) {
        const std::string_view piece = NextPiece(cardInfo, ',');
        // Empty pieces come from leading or doubled commas.
        if (piece.empty()) continue;
        if (Ptr<BattleCardInfo> state = ParseState(piece)) cards->push_back(std::move(state));
    }
    return cards;
}

std::string ExpeditionBattleInfo::ConvertToString(const List<Ptr<BattleCardInfo>>& cards) {
    std::string text;
    for (const Ptr<BattleCardInfo>& card : cards) {
        if (!card) continue;
        // Asks the text, not the position, so a null first entry leaves no leading comma.
        if (!text.empty()) text.push_back(',');
        text += std::to_string(card->cardId());
        for (float value : {card->cardHp(), card->cardDef(), card->skillEngrgy()}) {
            text.push_back('_');
            AppendFixed2(text, value);
        }
    }
    return text;
}

}  // namespace Zentro::Glimmark::Model
