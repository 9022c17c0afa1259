#pragma once
// The token, value and grammar-symbol kinds of the JSON reader. The numbers are fixed:
// they appear in error messages and in data the mapper records.
#include <cstdint>

namespace Zentro::Glimmark::Model {

enum class JsonToken : uint8_t {
    None = 0,
    ObjectStart = 1,
    PropertyName = 2,
    ObjectEnd = 3,
    ArrayStart = 4,
    ArrayEnd = 5,
    Int = 6,
    Long = 7,
    Double = 8,
    Single = 9,
    String = 10,
    Boolean = 11,
    Null = 12,
};

enum class JsonType : uint8_t {
    None = 0,
    Object = 1,
    Array = 2,
    String = 3,
    Int = 4,
    Long = 5,
    Double = 6,
    Single = 7,
    Boolean = 8,
};

// Grammar symbols. Single characters (braces, brackets, comma, colon, double quote)
// are symbols by their character code, so these start above every code.
enum class ParserToken : int32_t {
    None = 65536,
    Number = 65537,
    True = 65538,
    False = 65539,
    Null = 65540,
    CharSeq = 65541,
    Char = 65542,
    Text = 65543,
    Object = 65544,
    ObjectPrime = 65545,
    Pair = 65546,
    PairRest = 65547,
    Array = 65548,
    ArrayPrime = 65549,
    Value = 65550,
    ValueRest = 65551,
    String = 65552,
    End = 65553,
    Epsilon = 65554,
};

}  // namespace Zentro::Glimmark::Model
