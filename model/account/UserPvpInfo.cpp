/*
 * Turns an arena team text into hero records and then into the short id list. genCardsFromString
 * drives it, so userId and cardsStr must be set before it runs.
 */
#include "model/account/UserPvpInfo.h"

#include <array>
#include <memory>
#include <optional>

#include "model/core/NumberText.h"

namespace Zentro::Glimmark::Model {

namespace {

// The four numbers of one team entry; nothing when the entry does not have them in order.
std::optional<std::array<int32_t, 4>> ParseEntry(std::string_view entry) {
    std::array<int32_t, 4> fields{};
    for (size_t i = 0; i < fields.size(); ++i) {
        const size_t end = entry.find('_');
        // Only the fourth field may lack a '_' after it: "7_40_5" fails at its third, while the 9
        // in "7_40_5_3_9" is never read.
        if (end == std::string_view::npos && i + 1 < fields.size()) return std::nullopt;
        const auto number = ParseNumberText<int32_t>(entry.substr(0, end));
        if (!number) return std::nullopt;
        fields[i] = *number;
        entry = end == std::string_view::npos ? std::string_view() : entry.substr(end + 1);
    }
    return fields;
}

}  // namespace

Ptr<ObservableCollection<Ptr<UserCard>>> UserPvpInfo::ParseUserCard(int32_t userId, std::string_view cardsStr) {
    auto cards = std::make_shared<ObservableCollection<Ptr<UserCard>>>();
    while (!cardsStr.empty()) {
        const size_t end = cardsStr.find(',');
        const std::string_view entry = cardsStr.substr(0, end);
        // The rest is cut off before the entry is checked, so a skipped entry cannot stall the
        // loop.
        cardsStr = end == std::string_view::npos ? std::string_view() : cardsStr.substr(end + 1);
        if (entry.empty()) continue;
        const auto fields = ParseEntry(entry);
        if (!fields) continue;
        auto card = std::make_shared<UserCard>(userId, (*fields)[0]);
        card->cardLv((*fields)[1]);
        card->star((*fields)[2]);
        card->qualityId((*fields)[3]);
        cards->Add(card);
    }
    return cards;
}

void UserPvpInfo::genCardsFromString() {
    userCards(ParseUserCard(userId(), cardsStr()));
    const List<Ptr<UserCard>> team(userCards()->begin(), userCards()->end());
    // The text "7_40_5_3,8_35_4_2" makes cards "7,8"; when no entry parses, cards keeps its former
    // value.
    if (auto ids = UserCard::JoinCardIds(&team)) cards(*ids);
}

}  // namespace Zentro::Glimmark::Model
