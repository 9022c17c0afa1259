/*
 * Splits reward text twice with the same helper, first at commas into pieces, then at underscores
 * into id and count. Only a pair of positive numbers becomes a UserItem, in text order.
 */
#include "model/account/ModelUtils.h"

#include "model/core/NumberText.h"

namespace Zentro::Glimmark::Model {

namespace {
// Calls f on each piece of `text` between separators, empty pieces included.
template <class F>
void ForPieces(std::string_view text, char separator, F f) {
    for (;;) {
        const size_t at = text.find(separator);
        f(text.substr(0, at));
        // At the last piece `at` is npos, and npos + 1 would wrap to 0, so without this return the
        // loop would never end.
        if (at == std::string_view::npos) return;
        text.remove_prefix(at + 1);
    }
}
}  // namespace

Ptr<List<Ptr<UserItem>>> ModelUtils::parseItems(std::string_view text) {
    auto items = std::make_shared<List<Ptr<UserItem>>>();
    ForPieces(text, ',', [&](std::string_view piece) {
        if (piece.empty()) return;
        std::string_view parts[2];
        int count = 0;
        ForPieces(piece, '_', [&](std::string_view part) {
            // Later parts are counted but not stored, which keeps writes inside the array.
            if (count < 2) parts[count] = part;
            ++count;
        });
        if (count < 2) return;
        const int32_t id = ParseNumberText<int32_t>(parts[0]).value_or(0);
        const int32_t n = ParseNumberText<int32_t>(parts[1]).value_or(0);
        if (id > 0 && n > 0) items->push_back(std::make_shared<UserItem>(id, n));
    });
    return items;
}

}  // namespace Zentro::Glimmark::Model
