/*
 * Turns the compact text of the design tables into rows of text cells and answers look-ups on
 * them. Load reads a whole file and hands it to Parse, which runs one Reader over the text and
 * keeps the map it returns. The Reader descends recursively, and its methods share one offset, i_,
 * that only moves forward and is named in the error when the text is broken. Cells stay text while
 * parsing; Ints and CellInts turn them into numbers on request. Ints relies on Table having padded
 * the rows to the full column count.
 */
#include "tools/artgen/DesignTables.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ArtGen {

namespace {

// Nesting beyond this is no design table; the limit keeps a broken file from exhausting the stack.
constexpr int MaxDepth = 32;

// Holds a view, not a copy, so the text must outlive the Reader; the strings it returns are copies
// of their own. One Reader serves one text, as i_ is not reset.
class Reader {
public:
    explicit Reader(std::string_view text) : s_(text) {}

    std::map<std::string, DesignTable, std::less<>> Tables() {
        std::map<std::string, DesignTable, std::less<>> tables;
        Expect('{');
        if (!Take('}')) {
            do {
                std::string name = String();
                Expect(':');
                DesignTable table = Table();
                // A repeated table name replaces the earlier table as a whole; the rows are not
                // merged.
                tables.insert_or_assign(std::move(name), std::move(table));
            } while (Take(','));
            Expect('}');
        }
        // Peek would throw at the end of the text, which is where a good text stands now, so
        // blanks are skipped directly.
        Space();
        if (i_ != s_.size()) Fail("text after the tables");
        return tables;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error("design tables: " + what + " at offset " + std::to_string(i_));
    }

    void Space() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) ++i_;
    }
    char Peek() {
        Space();
        if (i_ >= s_.size()) Fail("unexpected end");
        return s_[i_];
    }
    // Consumes c if it comes next after any blanks, else leaves it for the caller. At the end of
    // the text it throws through Peek, so false means another character is waiting.
    bool Take(char c) {
        if (Peek() != c) return false;
        ++i_;
        return true;
    }
    void Expect(char c) {
        if (!Take(c)) Fail(std::string("expected '") + c + "'");
    }

    DesignTable Table() {
        DesignTable t;
        Expect('[');
        if (Take(']')) return t;
        do {
            Expect('{');
            // Starts with an empty cell for each column known so far, so a row that gives fewer
            // values leaves the rest empty.
            std::vector<std::string> row(t.columns.size());
            size_t position = 0;
            if (!Take('}')) {
                do {
                    std::string cell;
                    bool named = false;
                    std::string name;
                    if (Peek() == '"') {
                        cell = String();
                        // A string is a column name only when a colon follows. Until that is known
                        // it is held as a bare value.
                        if (Take(':')) {
                            named = true;
                            name = std::move(cell);
                            cell = Value(1);
                        }
                    } else {
                        cell = Value(1);
                    }
                    // A bare value goes to the column after the previous value's, a named one to
                    // its own column. With columns tid and name, {2,"extra":"e"} puts 2 in column
                    // 0 and adds extra as column 2, leaving name empty.
                    int column = named ? t.Column(name) : static_cast<int>(position);
                    if (named && column < 0) {
                        t.columns.push_back(std::move(name));
                        column = static_cast<int>(t.columns.size()) - 1;
                    }
                    // Bare values cannot add columns, so a first row without names fails here too.
                    if (column >= static_cast<int>(t.columns.size())) Fail("a row with more values than columns");
                    if (row.size() < t.columns.size()) row.resize(t.columns.size());
                    row[static_cast<size_t>(column)] = std::move(cell);
                    position = static_cast<size_t>(column) + 1;
                } while (Take(','));
                Expect('}');
            }
            t.rows.push_back(std::move(row));
        } while (Take(','));
        Expect(']');
        // Rows read before a later column appeared are padded, so every row has every column.
        for (auto& row : t.rows) row.resize(t.columns.size());
        return t;
    }

    // A cell's text; nested lists and objects are skipped and read as empty.
    std::string Value(int depth) {
        // A row's cell has depth 1 and each list or object around a value adds one, so depth 32 is
        // read and 33 fails.
        if (depth > MaxDepth) Fail("values nested too deep");
        const char c = Peek();
        if (c == '"') return String();
        if (c == '[' || c == '{') {
            const char close = c == '[' ? ']' : '}';
            ++i_;
            if (!Take(close)) {
                do {
                    // As in a row, a string inside braces may be a key or a bare value, and the
                    // colon decides.
                    if (c == '{' && Peek() == '"') {
                        String();
                        if (Take(':')) Value(depth + 1);
                    } else {
                        Value(depth + 1);
                    }
                } while (Take(','));
                Expect(close);
            }
            return {};
        }
        const size_t start = i_;
        while (i_ < s_.size() && s_[i_] != ',' && s_[i_] != '}' && s_[i_] != ']' && s_[i_] != ' ' && s_[i_] != '\n' &&
               s_[i_] != '\r' && s_[i_] != '\t')
            ++i_;
        if (i_ == start) Fail("expected a value");
        std::string word(s_.substr(start, i_ - start));
        // Just the bare word turns empty; a quoted "null" has already returned through String and
        // stays text.
        return word == "null" ? std::string() : word;
    }

    std::string String() {
        // Blanks before the quote are skipped here. From then on characters are read directly, not
        // through Peek, so blanks inside the string survive.
        Expect('"');
        std::string out;
        while (true) {
            if (i_ >= s_.size()) Fail("unterminated string");
            const char c = s_[i_++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= s_.size()) Fail("unterminated string");
            const char e = s_[i_++];
            switch (e) {
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'u': out += Unicode(); break;
                // Quote, backslash and slash stand for themselves, and so does any letter without
                // a case above.
                default: out += e; break;
            }
        }
    }

    // One \uXXXX escape (a surrogate pair when it needs two) as UTF-8.
    std::string Unicode() {
        uint32_t cp = Hex4();
        if (cp >= 0xD800 && cp < 0xDC00 && i_ + 1 < s_.size() && s_[i_] == '\\' && s_[i_ + 1] == 'u') {
            i_ += 2;
            const uint32_t low = Hex4();
            if (low < 0xDC00 || low >= 0xE000) Fail("a broken surrogate pair");
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        std::string out;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            // 0xE9 becomes C3 A9: the top bits (3) go in the lead byte, the low six (0x29) in the
            // next.
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
        return out;
    }

    uint32_t Hex4() {
        if (i_ + 4 > s_.size()) Fail("a short \\u escape");
        uint32_t v = 0;
        const auto [end, ec] = std::from_chars(s_.data() + i_, s_.data() + i_ + 4, v, 16);
        // from_chars stops quietly at the first non-hex character, so the end check is what
        // insists on four digits.
        if (ec != std::errc() || end != s_.data() + i_ + 4) Fail("a bad \\u escape");
        i_ += 4;
        return v;
    }

    std::string_view s_;
    size_t i_ = 0;
};

}  // namespace

int DesignTable::Column(std::string_view name) const {
    for (size_t c = 0; c < columns.size(); ++c)
        if (columns[c] == name) return static_cast<int>(c);
    return -1;
}

DesignTables DesignTables::Parse(std::string_view text) {
    DesignTables t;
    t.tables_ = Reader(text).Tables();
    return t;
}

DesignTables DesignTables::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("design tables: cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

const DesignTable* DesignTables::Find(std::string_view name) const {
    const auto it = tables_.find(name);
    // The pointer refers into this object's map and is valid no longer than the map's entry.
    return it == tables_.end() ? nullptr : &it->second;
}

std::vector<int64_t> DesignTables::Ints(std::string_view table, std::string_view column) const {
    std::vector<int64_t> out;
    const DesignTable* t = Find(table);
    const int c = t ? t->Column(column) : -1;
    if (c < 0) return out;
    for (const auto& row : t->rows)
        for (int64_t v : CellInts(row[static_cast<size_t>(c)])) out.push_back(v);
    return out;
}

std::vector<int64_t> DesignTables::IntsInAllTables(std::string_view column) const {
    std::vector<int64_t> out;
    // Tables come in name order, the map's order, not in the order of the text. Numbers found more
    // than once are kept.
    for (const auto& [name, table] : tables_)
        for (int64_t v : Ints(name, column)) out.push_back(v);
    return out;
}

std::vector<int64_t> CellInts(std::string_view cell) {
    std::vector<int64_t> out;
    while (!cell.empty()) {
        const size_t comma = cell.find(',');
        const std::string_view part = cell.substr(0, comma);
        int64_t v = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // Text left over after the digits rejects the piece, so "7.0000" gives nothing rather than
        // 7. Empty pieces and numbers too large for 64 bits are dropped as well.
        if (ec == std::errc() && end == part.data() + part.size()) out.push_back(v);
        if (comma == std::string_view::npos) break;
        cell.remove_prefix(comma + 1);
    }
    return out;
}

}  // namespace ArtGen
