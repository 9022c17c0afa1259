#pragma once
// A stored arena battle: both sides' teams and destroy records; tid is the id it is downloaded by.
#include <cstdint>
#include <string>

#include "model/core/LitConverter.h"
#include "model/core/ModelBase.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

class BattleRecord : public ModelBase {
// battleId is the opponent's user id. The teams are JSON texts in the compact list form, written
// and read by the card functions below; the destroy records are the battle core's texts.
#define BattleRecord_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                            \
    PROP(std::string, userName)                      \
    PROP(int32_t, battleId)                          \
    PROP(std::string, battleName)                    \
    PROP(std::string, userCardJson)                  \
    PROP(std::string, battleCardJson)                \
    PROP(std::string, userRecord)                    \
    PROP(std::string, battleRecord)                  \
    PROP(std::string, battleParam)                   \
    PROP(std::string, battleTimeStr)                 \
    PROP(std::string, token)                         \
    PROP(int64_t, keepTime)
    GLIM_RECORD(BattleRecord, ModelBase, BattleRecord_PROPERTIES)

public:
    template <class Card>
    void SetUserCards(const Ptr<List<Ptr<Card>>>& cards) {
        userCardJson(WriteCards(cards));
    }
    template <class Card>
    void SetBattleCards(const Ptr<List<Ptr<Card>>>& cards) {
        battleCardJson(WriteCards(cards));
    }
    // Null when the text is null or empty.
    template <class Card>
    Ptr<List<Ptr<Card>>> GetUserCards() const {
        return ReadCards<Card>(userCardJson());
    }
    template <class Card>
    Ptr<List<Ptr<Card>>> GetBattleCards() const {
        return ReadCards<Card>(battleCardJson());
    }

private:
    template <class Card>
    static std::string WriteCards(const Ptr<List<Ptr<Card>>>& cards) {
        return LitConverter::ToSimplifyJson(cards, true, true);
    }
    template <class Card>
    static Ptr<List<Ptr<Card>>> ReadCards(const std::string& json) {
        if (json.empty()) return nullptr;
        return LitConverter::ToSimplifyObject<Ptr<List<Ptr<Card>>>>(json, true);
    }
};

}  // namespace Zentro::Glimmark::Model
