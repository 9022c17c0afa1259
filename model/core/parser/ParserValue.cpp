/*
 * Converts formula values between numbers and text, with no shared state. ToNumber trims a text
 * and hands it to ParseDecimal, which takes the sign itself, leaves the digits to from_chars and
 * asks DecimalMagnitude only when the result is out of range. ToText goes the other way and writes
 * numbers through AppendNumber.
 */
#include "model/core/parser/ParserValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Varnocrest::Parser {

namespace {

// from_chars reports overflow and underflow alike; the decimal exponent of the leading
// significant digit tells them apart (the two lie hundreds of powers of ten apart).
long DecimalMagnitude(const char* p, const char* last) {
    // Counts the digits before the point from the first nonzero one, or minus the zeros right
    // after it: "12.5e400" gives 2 + 400 = 402, "0.001e-400" gives -2 - 400 = -402.
    long magnitude = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    for (; p != last && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            seenPoint = true;
        } else if (!seenDigit && *p == '0') {
            if (seenPoint) --magnitude;
        } else {
            seenDigit = true;
            if (!seenPoint) ++magnitude;
        }
    }
    if (p == last) return magnitude;
    ++p;
    bool negative = p != last && *p == '-';
    if (p != last && (*p == '-' || *p == '+')) ++p;
    long exponent = 0;
    // from_chars leaves exponent at 0 when it does not fit; the cap leaves room to add magnitude
    // even in a 32-bit long.
    if (std::from_chars(p, last, exponent).ec == std::errc::result_out_of_range) exponent = 1L << 30;
    exponent = std::min(exponent, 1L << 30);
    return magnitude + (negative ? -exponent : exponent);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::optional<double> ParseDecimal(std::string_view text) {
    const char* first = text.data();
    const char* last = first + text.size();
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    // from_chars accepts a minus of its own, so without this "+-5" would read as -5.
    if (first == last || *first == '+' || *first == '-') return std::nullopt;
    double value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ptr != last || ec == std::errc::invalid_argument) return std::nullopt;
    // value is still 0 here, as from_chars stores nothing when out of range: "1e400" has magnitude
    // 401 and becomes infinity, "1e-400" has -399 and becomes 0.
    if (ec == std::errc::result_out_of_range)
        value = DecimalMagnitude(first, last) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

double ToNumber(const ParserValue& value) {
    if (const double* number = std::get_if<double>(&value)) return *number;
    if (const std::string* text = std::get_if<std::string>(&value)) {
        std::string_view view = *text;
        while (!view.empty() && IsBlank(view.front())) view.remove_prefix(1);
        while (!view.empty() && IsBlank(view.back())) view.remove_suffix(1);
        if (std::optional<double> number = ParseDecimal(view)) return *number;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

void AppendNumber(std::string& out, double value) {
    // The shortest form of a double needs at most 24 characters. No terminator is written, so
    // result.ptr marks the end.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

std::string ToText(const ParserValue& value) {
    std::string out;
    if (const double* number = std::get_if<double>(&value))
        AppendNumber(out, *number);
    else if (const bool* truth = std::get_if<bool>(&value))
        out = *truth ? "True" : "False";
    else if (const std::string* text = std::get_if<std::string>(&value))
        out = *text;
    return out;
}

}  // namespace Varnocrest::Parser
