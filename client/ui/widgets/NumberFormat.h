#pragma once
// Whole numbers with thousands separators, as the "N0" form writes them under the game's culture
// (1234567 reads "1,234,567"). Counts and prices on screen use it.
#include <concepts>
#include <cstdint>
#include <string>

class NumberFormat {
public:
    static std::string N0(int64_t value);
    // Any other integer (an int32 count would otherwise be ambiguous between the two).
    template <std::integral T>
    static std::string N0(T value) {
        return N0(static_cast<int64_t>(value));
    }
    // Rounded to the nearest whole number, halves away from zero; not finite reads "0".
    static std::string N0(double value);
};
