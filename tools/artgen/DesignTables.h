#pragma once
// The design tables as the update text holds them: one object of tables, each a list of rows in the
// compact form (the first row names its columns, later rows give bare values in that order). The
// generator only needs the cells as text, so this small reader keeps the tool free of the model.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ArtGen {

struct DesignTable {
    std::vector<std::string> columns;
    // Cell texts: strings without their quotes, numbers as written, nested values empty.
    std::vector<std::vector<std::string>> rows;

    // -1 when the table has no such column.
    int Column(std::string_view name) const;
};

class DesignTables {
public:
    // Throws std::runtime_error naming the offset when the text is not such an object.
    static DesignTables Parse(std::string_view text);
    static DesignTables Load(const std::string& path);

    // Null when there is no table of that name.
    const DesignTable* Find(std::string_view name) const;
    const std::map<std::string, DesignTable, std::less<>>& All() const { return tables_; }

    // The whole numbers in a column of a table, in row order; a cell that lists ids ("10001,10002")
    // gives each of them, and a cell that is no whole number gives none. Nothing when the table or
    // the column is missing.
    std::vector<int64_t> Ints(std::string_view table, std::string_view column) const;
    // The same over every table that has the column.
    std::vector<int64_t> IntsInAllTables(std::string_view column) const;

private:
    std::map<std::string, DesignTable, std::less<>> tables_;
};

// The whole numbers of one cell ("20001", "13001,13002"); none for other text ("1,x,3" gives 1 and 3).
std::vector<int64_t> CellInts(std::string_view cell);

}  // namespace ArtGen
