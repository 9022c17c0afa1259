#pragma once
// Test support for the design tables: a table's compact list read into rows and written back, and
// rows with a value of the wrong kind in each column. Included by tests only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/core/Errors.h"
#include "model/core/LitConverter.h"
#include "model/data/DesignTables.h"
#include "model/data/GameCollection.h"

namespace Zentro::Glimmark::Model::Testing {

template <class Row>
Ptr<List<Ptr<Row>>> ReadRows(std::string_view text) {
    return LitConverter::ToSimplifyObject<Ptr<List<Ptr<Row>>>>(text, true);
}

// A compact list read and written back, with each row's dictionary key.
struct ReadBack {
    std::string text;
    std::vector<int32_t> keys;
};

template <class Row>
ReadBack ReadAndWrite(std::string_view text) {
    auto rows = ReadRows<Row>(text);
    ReadBack back{LitConverter::ToSimplifyJson(rows, true, true), {}};
    for (const Ptr<Row>& row : *rows) back.keys.push_back(row->GetDictonaryKey());
    return back;
}

struct TableCase {
    std::string_view table;  // empty for a record of no table
    const ClassInfo* cls;
    ReadBack (*read)(std::string_view);
    std::string_view text;  // every column set and one unknown column in the first row; later rows bare
    std::vector<int32_t> keys;
};

template <class Row>
TableCase Table(std::string_view table, std::string_view text, std::vector<int32_t> keys) {
    return {table, &Row::StaticClass(), &ReadAndWrite<Row>, text, std::move(keys)};
}

// Each text comes back unchanged with its rows' keys, a new row writes no column, and a table is
// catalogued with its row class, which is named after it.
inline void ExpectRowsReadBack(std::span<const TableCase> cases) {
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.cls->name());
        ReadBack back = c.read(c.text);
        EXPECT_EQ(back.text, c.text);
        EXPECT_EQ(back.keys, c.keys);
        EXPECT_EQ(LitConverter::ToSimplifyJson(c.cls->Create(), true, false), "{}");
        if (c.table.empty()) continue;
        const DesignTable* catalogued = FindDesignTable(c.table);
        EXPECT_EQ(catalogued ? catalogued->cls : nullptr, c.cls) << c.table;
        EXPECT_EQ(c.cls->name(), "GD" + std::string(c.table.substr(0, c.table.size() - 1)));
    }
}

// A value that fits a column's kind and values of other kinds, which the mapper refuses.
struct KindValues {
    std::string_view fits;
    std::vector<std::string_view> wrong;
};

inline const KindValues* ValuesOfKind(ValueKind kind) {
    static const KindValues int32{"7", {"\"7\"", "3000000000", "1.5", "true"}};
    static const KindValues int64{"3000000000", {"\"7\"", "1.5", "true"}};
    static const KindValues single{"1.5", {"\"7\"", "3000000000", "true"}};
    static const KindValues boolean{"true", {"\"7\"", "1", "1.5"}};
    static const KindValues text{"\"t\"", {"5", "true", "1.5"}};
    switch (kind) {
        case ValueKind::Int32: return &int32;
        case ValueKind::Int64: return &int64;
        case ValueKind::Single: return &single;
        case ValueKind::Bool: return &boolean;
        case ValueKind::Text: return &text;
        default: return nullptr;
    }
}

inline void ExpectAssignError(ReadBack (*read)(std::string_view), const std::string& text) {
    try {
        read(text);
        ADD_FAILURE() << text << ": no error";
    } catch (const JsonException& e) {
        EXPECT_NE(std::string_view(e.what()).find("Can't assign value"), std::string_view::npos)
            << text << ": " << e.what();
    }
}

// Every column of the class (the ignored names aside), in a named first row and in a bare later
// row, takes a value of its kind and refuses one of another kind.
inline void ExpectWrongKindsFail(std::span<const TableCase> cases) {
    const std::vector<std::string> ignored = LitConverter::getIgnores();
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.cls->name());
        for (const PropertyInfo& p : c.cls->properties()) {
            if (!p.CanWrite() || std::ranges::find(ignored, p.name) != ignored.end()) continue;
            const KindValues* values = p.type->kind == TypeKind::Bag ? ValuesOfKind(p.type->bagKind) : nullptr;
            if (!values) {
                ADD_FAILURE() << "no values for the kind of " << p.name;
                continue;
            }
            const std::string name(p.name), fits(values->fits);
            auto named = [&](std::string_view v) { return "[{\"" + name + "\":" + std::string(v) + "}]"; };
            // The bare value follows another: a text opening a bare row reads as a member name.
            auto bare = [&](std::string_view v) {
                return "[{\"extra\":0,\"" + name + "\":" + fits + "},{0," + std::string(v) + "}]";
            };
            EXPECT_NO_THROW(c.read(bare(fits))) << name;
            for (std::string_view wrong : values->wrong) {
                ExpectAssignError(c.read, named(wrong));
                ExpectAssignError(c.read, bare(wrong));
            }
        }
    }
}

// ---- the shared fixture (testdata/design/GameDictionary.json, one table per line)

inline std::string FixtureText() {
    std::ifstream in(GLIM_TESTDATA "/design/GameDictionary.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct TableLine {
    std::string name;
    std::string list;  // the compact list text, without the separating comma
    bool comma = false;
};

// The lines between the opening and the closing brace, each `"Name":[...]` with an optional comma.
inline std::vector<TableLine> TableLines(const std::string& text) {
    std::vector<TableLine> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line == "{" || line == "}") continue;
        TableLine t;
        size_t colon = line.find("\":");
        if (line.empty() || line[0] != '"' || colon == std::string::npos) {
            ADD_FAILURE() << "not a table line: " << line.substr(0, 40);
            continue;
        }
        t.name = line.substr(1, colon - 1);
        t.list = line.substr(colon + 2);
        t.comma = !t.list.empty() && t.list.back() == ',';
        if (t.comma) t.list.pop_back();
        lines.push_back(std::move(t));
    }
    return lines;
}

// The compact list text of one table of the fixture; empty when the fixture has no such table.
inline std::string FixtureTable(std::string_view name) {
    for (TableLine& t : TableLines(FixtureText()))
        if (t.name == name) return std::move(t.list);
    return {};
}

// The fixture as an update's tables, and merged into a new table store as the data engine does.
inline Ptr<GameDictionary> FixtureDictionary() {
    return LitConverter::ToSimplifyObject<Ptr<GameDictionary>>(FixtureText(), true);
}
inline Ptr<GameCollection> FixtureCollection() {
    auto version = std::make_shared<GameVersion>();
    version->versionId(1);
    auto collection = std::make_shared<GameCollection>();
    collection->MergeData(1, version, FixtureDictionary());
    return collection;
}

}  // namespace Zentro::Glimmark::Model::Testing
