#pragma once
// The design data the account centre hands out, with the version each row last changed at, so that
// an update holds only what a client at an older version lacks. The tables are changed in place:
// the game operations read the same dictionary throughout.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/data/GameDictionary.h"

namespace Zentro::Glimmark::DevServer {

class DesignHistory {
public:
    // `tables` at version 1, the fixture that Reset goes back to.
    explicit DesignHistory(Model::Ptr<Model::GameDictionary> tables);

    const Model::Ptr<Model::GameDictionary>& Tables() const { return tables_; }
    int32_t Version() const { return version_; }

    // The fixture again, at version 1.
    void Reset();
    // Every row (deleted ones included) counts as changed at `version`, which may be lower than now.
    void MarkAll(int32_t version);
    // `{"version":N,"tables":{"<Table>":[rows]}}`: adds or replaces those rows by tid at version N, a
    // row with isDelete 1 deletes. Throws std::invalid_argument (and changes nothing) for another
    // form, an unknown table, no rows, or N not above the current version.
    void Apply(std::string_view json);
    // What a client at `version` lacks: every row changed after it (deleted ones as rows with
    // isDelete 1), and the tables named in `emptyList` (a table's name without its last letter) whole.
    // Version 0 or less gets every table. Tables with nothing to send are null.
    Model::Ptr<Model::GameDictionary> Since(int32_t version, const std::vector<std::string>& emptyList) const;

private:
    struct Changes {
        std::map<int32_t, int32_t> rows;                                   // tid -> version, when after the mark
        std::map<int32_t, std::pair<int32_t, Model::ObjectPtr>> deleted;  // tid -> version and the row
    };
    int32_t RowVersion(const Changes& c, int32_t tid) const;

    Model::Ptr<Model::GameDictionary> tables_;
    // The tables' text at version 1, kept from the first change on (a world is made per fuzz input).
    std::optional<std::string> fixture_;
    int32_t version_ = 1;
    int32_t marked_ = 1;  // the version of every row without a later change
    std::map<std::string, Changes, std::less<>> changes_;  // by table
};

}  // namespace Zentro::Glimmark::DevServer
