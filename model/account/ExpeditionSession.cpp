#include "model/account/ExpeditionSession.h"

#include <memory>

#include "model/account/ExpeditionBattleInfo.h"
#include "model/account/UserPvpInfo.h"
#include "model/core/Errors.h"
#include "model/core/LitConverter.h"

namespace Zentro::Glimmark::Model {

namespace {

using Cards = ObservableCollection<Ptr<UserCard>>;

// The hero records of the text; null when it cannot be read. A server text is never trusted to
// be well formed.
Ptr<Cards> ReadCards(std::string_view json) {
    try {
        return LitConverter::ToSimplifyObject<Ptr<Cards>>(json, true);
    } catch (const JsonException&) {
    } catch (const InvalidCastError&) {
    } catch (const InvalidOperationError&) {
    } catch (const ArgumentError&) {}
    return nullptr;
}

template <class T>
void ClearOrCreate(Ptr<ObservableCollection<T>> list, auto set) {
    if (list)
        list->Clear();
    else
        set(std::make_shared<ObservableCollection<T>>());
}

}  // namespace

void ExpeditionSession::regenBattleCards() {
    const std::string text = battleCardStr();
    if (text.empty()) return;
    if (const Ptr<Cards> held = battleCards(); held && held->Count() > 0) return;
    battleCards(UserPvpInfo::ParseUserCard(battleId(), text));
}

void ExpeditionSession::regenBattleCardInfos() {
    if (const std::string json = battleCardJson(); !json.empty() && !_isParseJson) {
        // A text that reads as null holds no heroes: the team text's heroes are kept then.
        if (Ptr<Cards> read = ReadCards(json)) {
            _isParseJson = true;
            battleCards(std::move(read));
        }
    }
    const auto states = ExpeditionBattleInfo::ConvertToCardList(battleCardInfo());

    ClearOrCreate(battleCardInfos(), [this](auto l) { battleCardInfos(l); });
    ClearOrCreate(expeditionBattleCards(), [this](auto l) { expeditionBattleCards(l); });
    const Ptr<Cards> cards = battleCards();
    if (!cards) return;
    const auto infos = battleCardInfos();
    const auto team = expeditionBattleCards();
    // A copy: a view told of an added state may change the heroes.
    for (const Ptr<UserCard>& card : List<Ptr<UserCard>>(cards->begin(), cards->end())) {
        if (!card) continue;
        const Ptr<BattleCardInfo> state = BattleCardInfo::StateOf(*states, card->cardId());
        state->card(card);
        infos->Add(state);
        team->Add(ExpeditionBattleCard::CopyExpeditionBattleCard(*state));
    }
}

void ExpeditionSession::RegenCards() {
    regenBattleCards();
    regenBattleCardInfos();
}

}  // namespace Zentro::Glimmark::Model
