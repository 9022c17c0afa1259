#include "bench/model/BenchData.h"

#include <array>
#include <charconv>
#include <climits>
#include <random>
#include <type_traits>

namespace bench {
namespace {

constexpr int kTables = 60;
constexpr int kRowsPerTable = 500;

class Generator {
public:
    BenchRow Row(int table, int index) {
        BenchRow row;
        row.tid = table * 1000 + index + 1;
        row.cardId = Int(1001, 9999);
        row.cardLv = Int(1, 120);
        row.star = Int(0, 6);
        row.qualityId = Int(1, 6);
        row.skillId = Mixed();
        row.itemCount = Mixed();
        row.price = Mixed();
        row.vip = Int(0, 15);
        row.exp = Int(int64_t{1} << 32, int64_t{1} << 36);
        row.createTime = Int(1'700'000'000'000, 1'710'000'000'000);
        row.beginTime = row.createTime + Int(0, 1'000'000'000);
        row.endTime = row.beginTime + Int(3'600'000, 2'592'000'000);
        row.hpRate = Decimal();
        row.atkRate = Decimal();
        row.defRate = Decimal();
        row.critRate = Decimal();
        // Lengths span the whole range but lean short, as design texts do.
        row.cardName = Letters(Int(4, Int(4, 20)));
        row.cardDesc = Cjk(Int(2, Int(2, 12)));
        row.iconPath = IconPath();
        row.crytralCal = Formula();
        return row;
    }

private:
    // Modulo rather than std::uniform_int_distribution: the latter differs between libraries.
    int64_t Int(int64_t lo, int64_t hi) {
        uint64_t r = rng_();
        r = (r << 32) | rng_();
        return lo + static_cast<int64_t>(r % (static_cast<uint64_t>(hi - lo) + 1));
    }

    // Zeros, small and large values of both signs, the extremes included.
    int32_t Mixed() {
        switch (Int(0, 4)) {
            case 0: return 0;
            case 1: return static_cast<int32_t>(Int(-1000, -1));
            case 2: return static_cast<int32_t>(Int(1, 100));
            case 3: return static_cast<int32_t>(Int(100, 100'000));
            default: return static_cast<int32_t>(Int(INT32_MIN, INT32_MAX));
        }
    }

    // 1 to 3 decimals, small enough that a float prints them back exactly.
    float Decimal() {
        const int64_t scale = std::array{10, 100, 1000}[Int(0, 2)];
        return static_cast<float>(static_cast<double>(Int(-20 * scale, 20 * scale)) / static_cast<double>(scale));
    }

    std::string Letters(int64_t n) {
        std::string s;
        for (int64_t i = 0; i < n; ++i) {
            const int64_t c = Int(0, 51);
            s += static_cast<char>(c < 26 ? 'a' + c : 'A' + c - 26);
        }
        return s;
    }

    // CJK Unified Ideographs: three UTF-8 bytes each.
    std::string Cjk(int64_t n) {
        std::string s;
        for (int64_t i = 0; i < n; ++i) {
            const auto cp = static_cast<uint32_t>(Int(0x4E00, 0x9FA5));
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
        return s;
    }

    // One row in eight carries a character that must be escaped.
    std::string IconPath() {
        std::string s = "ui/" + Letters(Int(2, 6)) + ".png";
        if (Int(0, 7) == 0) {
            s.insert(static_cast<size_t>(Int(0, static_cast<int64_t>(s.size()))), 1, "\"\\\t\n"[Int(0, 3)]);
        }
        return s;
    }

    std::string Formula() {
        static constexpr std::array<const char*, 8> kFormulas = {"n*10+50",   "n*n+100", "(n+1)*5", "n*2-1",
                                                                 "(n*3+7)/2", "100-n",   "n*n*n",   "n+1"};
        return kFormulas[static_cast<size_t>(Int(0, kFormulas.size() - 1))];
    }

    std::mt19937 rng_{20240601};
};

void AppendNumber(std::string& out, auto value, auto... format) {
    char buf[32];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, value, format...).ptr);
}

void AppendString(std::string& out, const std::string& s) {
    out += '"';
    for (const char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            default:
                if (const auto u = static_cast<unsigned char>(c); u < 0x20) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += kHex[u >> 4];
                    out += kHex[u & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

std::string NamedTable(const std::vector<BenchRow>& rows) {
    std::string out = "[";
    for (const BenchRow& row : rows) {
        if (out.size() > 1) out += ',';
        char sep = '{';
        VisitMembers(row, [&](const char* name, const auto& value) {
            out += sep;
            sep = ',';
            out += '"';
            out += name;
            out += "\":";
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                AppendString(out, value);
            } else if constexpr (std::is_same_v<T, float>) {
                AppendNumber(out, value, std::chars_format::fixed, 4);
            } else {
                AppendNumber(out, value);
            }
        });
        out += '}';
    }
    out += ']';
    return out;
}

BenchData Generate() {
    BenchData data;
    Generator gen;
    for (int t = 0; t < kTables; ++t) {
        std::vector<BenchRow>& rows = data.rows.emplace_back();
        for (int i = 0; i < kRowsPerTable; ++i) rows.push_back(gen.Row(t, i));
        data.namedTables.push_back(NamedTable(rows));
        data.namedBytes += data.namedTables.back().size();
        data.rowCount += rows.size();
    }
    return data;
}

}  // namespace

const BenchData& Data() {
    static const BenchData data = Generate();
    return data;
}

}  // namespace bench
