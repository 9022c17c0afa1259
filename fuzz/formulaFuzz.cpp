// Any text into the formula evaluator and the integer price conversion.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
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
    // A formula parsed once per text must price as the text with its letters n written out does.
    for (const int32_t ordinal : {3, 12}) {
        std::string written;
        for (const char c : text) {
            if (c == 'n')
                written += std::to_string(ordinal);
            else
                written += c;
        }
        int32_t expected = 0;
        try {
            expected = Zentro::Glimmark::Model::CalExpressionInt(written);
        } catch (const std::exception&) {}
        if (Zentro::Glimmark::Model::PriceOfPurchase(text, ordinal) != expected) __builtin_trap();
    }
    return 0;
}
