// Any text into the formula evaluator and the integer price conversion.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "fuzz/SilentLog.h"
#include "model/core/parser/CalExpression.h"
#include "model/core/parser/Parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        Varnocrest::Parser::Parser::Evaluate(text,
                                             [](std::string_view) { return Varnocrest::Parser::ParserValue(2.0); });
    } catch (const std::exception&) {}
    try {
        Zentro::Glimmark::Model::CalExpressionInt(text);
    } catch (const std::exception&) {}
    Zentro::Glimmark::Model::PriceOfPurchase(text, 3);
    return 0;
}
