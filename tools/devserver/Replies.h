#pragma once
// What the operations of the loopback servers share: reading the payload, wrapping a reply, finding
// a design row, and writing the account delta of what changed.
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "model/account/AccData.h"
#include "model/account/RespCommonList.h"
#include "model/account/RespCommonObject.h"
#include "model/core/JsonData.h"
#include "model/core/LitConverter.h"
#include "tools/devserver/World.h"
#include "tools/devserver/WireRequest.h"

namespace Zentro::Glimmark::DevServer {

// A request the server cannot read; answered as a parameter error with this message.
struct BadRequest : std::exception {
    explicit BadRequest(std::string m) : message(std::move(m)) {}
    const char* what() const noexcept override { return message.c_str(); }
    std::string message;
};

template <class T>
Model::Ptr<T> PayloadOf(const WireRequest& r) {
    if (!r.payload) throw BadRequest("The request carries no payload");
    auto p = Model::LitConverter::ToObject<Model::Ptr<T>>(*r.payload);
    if (!p) throw BadRequest("The payload is empty");
    return p;
}

// A payload that is a list of records.
template <class T>
Model::Ptr<Model::List<Model::Ptr<T>>> ListPayloadOf(const WireRequest& r) {
    if (!r.payload) throw BadRequest("The request carries no payload");
    auto p = Model::LitConverter::ToObject<Model::Ptr<Model::List<Model::Ptr<T>>>>(*r.payload);
    if (!p) throw BadRequest("The payload is empty");
    return p;
}

template <class T>
auto ObjectReply(const T& obj) {
    auto r = std::make_shared<Model::RespCommonObject<T>>();
    r->obj(obj);
    return r;
}

template <class T>
auto ListReply(Model::Ptr<Model::List<T>> list) {
    auto r = std::make_shared<Model::RespCommonList<T>>();
    r->list(std::move(list));
    return r;
}

// The design row with this tid (the last one, should a table hold it twice); null when none has it.
template <class Row>
Model::Ptr<Row> RowByTid(const Model::Ptr<Model::List<Model::Ptr<Row>>>& rows, int32_t tid) {
    Model::Ptr<Row> found;
    if (rows)
        for (const auto& r : *rows)
            if (r->tid() == tid) found = r;
    return found;
}

// The JSON of a control call's body; std::invalid_argument ("not JSON: ...") when it is none.
Model::JsonData ControlJson(std::string_view body);

// A design constant as the server reads it; `fallback` when the row is missing or not a number.
int32_t ConstOf(const World& w, const std::string& key, int32_t fallback);

// A player-record delta whose values are added to the player's.
Model::Ptr<Model::UserDetail> Delta(int32_t userId);
// Adds `count` of an item to the player's bag (a new bag row when none holds it) and answers the
// delta row that says so.
Model::Ptr<Model::UserItem> GiveItem(Model::AccData& acc, int32_t userId, int32_t itemId, int32_t count);
// The heroes as the arena lists them: "1,2" and "1_lv_star_quality,...".
std::string CardIds(const Model::AccData& acc);
std::string CardsText(const Model::AccData& acc);

}  // namespace Zentro::Glimmark::DevServer
