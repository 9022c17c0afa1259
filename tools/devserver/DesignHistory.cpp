/*
 * Keeps one set of design tables up to date in place and works out what a client at an older
 * version has to be sent. Apply checks a JSON change in full, merges its rows into the tables and
 * notes the version by table and tid; Since compares those notes with the client's version.
 * MarkAll and Reset rewrite the notes, and Reset also brings back the first tables from saved
 * text. Tables are reached through the dictionary's property list, so none is named in the code.
 */
#include "tools/devserver/DesignHistory.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "model/core/JsonData.h"
#include "model/core/LitConverter.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

// The design tables: the dictionary's list properties.
template <class F>
void ForEachTable(F&& f) {
    for (const PropertyInfo& p : GameDictionary::StaticClass().properties())
        if (p.type->kind == TypeKind::List) f(p);
}

const PropertyInfo* TableNamed(std::string_view name) {
    const PropertyInfo* found = nullptr;
    ForEachTable([&](const PropertyInfo& p) {
        if (p.name == name) found = &p;
    });
    return found;
}

PropertyValue ListValue(std::shared_ptr<void> list, const TypeInfo* type) {
    PropertyValue v;
    v.object = std::move(list);
    v.type = type;
    return v;
}

PropertyValue RowValue(ObjectPtr row) {
    PropertyValue v;
    v.record = std::move(row);
    return v;
}

// The cast is unchecked: it holds only for rows whose class derives from ModelBase.
bool IsDeleted(const ObjectPtr& row) { return static_cast<const ModelBase&>(*row).isDelete() == 1; }

}  // namespace

DesignHistory::DesignHistory(Ptr<GameDictionary> tables) : tables_(std::move(tables)) {}

void DesignHistory::Reset() {
    if (fixture_) {
        // The saved text is read into a second dictionary and its lists are moved over, so the
        // dictionary that others hold stays the same object. Its rows are new ones. Without saved
        // text no change was applied, and only the numbers go back.
        auto fresh = LitConverter::ToSimplifyObject<Ptr<GameDictionary>>(*fixture_, true);
        ForEachTable([&](const PropertyInfo& p) { p.Set(*tables_, p.Get(*fresh)); });
        fixture_.reset();
    }
    version_ = 1;
    marked_ = 1;
    changes_.clear();
}

void DesignHistory::MarkAll(int32_t version) {
    version_ = version;
    marked_ = version;
    for (auto& [name, c] : changes_) {
        // With no entry of its own a row falls back to marked_. Deleted rows have no such fallback
        // and are stamped one by one. After MarkAll(5), Since(4) sends them all and Since(5) none.
        c.rows.clear();
        for (auto& [tid, d] : c.deleted) d.first = version;
    }
}

int32_t DesignHistory::RowVersion(const Changes& c, int32_t tid) const {
    auto it = c.rows.find(tid);
    return it == c.rows.end() ? marked_ : it->second;
}

void DesignHistory::Apply(std::string_view json) {
    const JsonData root = ControlJson(json);
    const JsonData* version = root.IsObject() ? root.Find("version") : nullptr;
    const JsonData* tables = root.IsObject() ? root.Find("tables") : nullptr;
    // The count of 2 refuses any further key beside the two.
    if (!version || !version->IsInt() || !tables || !tables->IsObject() || root.Count() != 2)
        throw std::invalid_argument(R"(a design change is {"version":N,"tables":{"<Table>":[rows]}})");
    const int32_t n = version->GetInt();
    // Versions must rise, or a client already at this number would not be sent the change.
    if (n <= version_)
        throw std::invalid_argument("version " + std::to_string(n) + " is not above the current version " +
                                    std::to_string(version_));
    // The text is put together again from the checked members, so the converter sees known tables
    // with lists only.
    std::string text = "{";
    for (const auto& m : tables->Members()) {
        if (!TableNamed(m.key)) throw std::invalid_argument("no design table \"" + std::string(m.key) + "\"");
        if (!m.value.IsArray()) throw std::invalid_argument("the rows of " + std::string(m.key) + " are a list");
        if (text.size() > 1) text += ',';
        text += JsonData(m.key).ToJson() + ':' + m.value.ToJson();
    }
    text += '}';
    Ptr<GameDictionary> change;
    try {
        // Read in full before any table is touched; a failure leaves the tables as they were and
        // reaches the caller as the same exception type as the other refusals.
        change = LitConverter::ToSimplifyObject<Ptr<GameDictionary>>(text, true);
    } catch (const std::exception& e) {
        throw std::invalid_argument(std::string("the rows cannot be read: ") + e.what());
    }
    size_t rows = 0;
    ForEachTable([&](const PropertyInfo& p) {
        if (auto list = p.Get(*change).object) rows += p.type->size(list.get());
    });
    if (rows == 0) throw std::invalid_argument("a design change holds at least one row");
    // Saved once, before the first merge. Later changes must not save again, or Reset would go
    // back to changed tables.
    if (!fixture_) fixture_ = LitConverter::ToSimplifyJson(tables_, true, true);

    ForEachTable([&](const PropertyInfo& p) {
        const std::shared_ptr<void> incoming = p.Get(*change).object;
        if (!incoming) return;
        const TypeInfo& type = *p.type;
        std::shared_ptr<void> held = p.Get(*tables_).object;
        if (!held) {
            held = type.create();
            p.Set(*tables_, ListValue(held, p.type));
        }
        Changes& c = changes_[std::string(p.name)];
        for (size_t k = 0; k < type.size(incoming.get()); ++k) {
            ObjectPtr row = type.at(incoming.get(), k).record;
            if (!row) continue;
            const int32_t tid = row->tid();
            // Packs the list in one walk: out is the next slot to write, at the first row with
            // this tid, or the list's size if none. Deleting tid 2 from 1, 2, 3 keeps 1, skips 2
            // and moves 3 to the second slot; out ends at 2 and the truncate cuts the rest.
            size_t out = 0, at = type.size(held.get());
            for (size_t i = 0; i < type.size(held.get()); ++i) {
                ObjectPtr r = type.at(held.get(), i).record;
                if (r && r->tid() == tid) {
                    if (IsDeleted(row)) continue;  // every row of that tid goes
                    if (at == type.size(held.get())) at = i;
                }
                if (out != i) type.replace(held.get(), out, RowValue(std::move(r)));
                ++out;
            }
            type.truncate(held.get(), out);
            if (IsDeleted(row)) {
                // A tid stands in one of the two maps at most. The deleted row is kept, as the
                // table no longer has it to send.
                c.rows.erase(tid);
                c.deleted[tid] = {n, row};
            } else {
                // A changed row keeps its place, so a client's merge keeps the table's order.
                if (at < out)
                    type.replace(held.get(), at, RowValue(row));
                else
                    type.add(held.get(), RowValue(row));
                c.rows[tid] = n;
                c.deleted.erase(tid);
            }
        }
    });
    version_ = n;
}

Ptr<GameDictionary> DesignHistory::Since(int32_t version, const std::vector<std::string>& emptyList) const {
    // This hands out the live dictionary itself. The updates built below are new dictionaries, but
    // their rows are still shared with the tables.
    if (version <= 0) return tables_;
    auto dic = std::make_shared<GameDictionary>();
    static const Changes kNone;
    ForEachTable([&](const PropertyInfo& p) {
        const std::string_view name = p.name;
        // The table CardStars is asked for as "CardStar".
        const bool whole =
            std::find(emptyList.begin(), emptyList.end(), name.substr(0, name.size() - 1)) != emptyList.end();
        auto found = changes_.find(name);
        const Changes& c = found == changes_.end() ? kNone : found->second;
        const TypeInfo& type = *p.type;
        const std::shared_ptr<void> held = p.Get(*tables_).object;
        std::shared_ptr<void> out = type.create();
        size_t count = 0;
        if (held)
            for (size_t i = 0; i < type.size(held.get()); ++i) {
                ObjectPtr row = type.at(held.get(), i).record;
                // With rows last changed at versions 1 and 3, a client at 1 gets only the second,
                // and a client at 3 neither.
                if (row && (whole || RowVersion(c, row->tid()) > version)) {
                    type.add(out.get(), RowValue(std::move(row)));
                    ++count;
                }
            }
        if (!whole)
            for (const auto& [tid, d] : c.deleted)
                if (d.first > version) {
                    type.add(out.get(), RowValue(d.second));
                    ++count;
                }
        // A table asked for whole is sent even when it has no rows, as an empty list; otherwise
        // nothing to send leaves it null.
        if (count > 0 || (whole && held)) p.Set(*dic, ListValue(std::move(out), p.type));
    });
    return dic;
}

}  // namespace Zentro::Glimmark::DevServer
