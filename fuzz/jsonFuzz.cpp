// Any text into the reader and the untyped mapper, plain and with compact lists.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/SilentLog.h"
#include "model/core/Errors.h"
#include "model/core/LitConverter.h"

using namespace Zentro::Glimmark::Model;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    JsonData d;
    try {
        d = LitConverter::ToObject(text);
    } catch (const JsonException&) {
        return 0;
    }
    // What was read writes, and what was written reads back: no exception is expected here.
    LitConverter::ToObject(LitConverter::ToJson(d, false));
    try {
        LitConverter::ToSimplifyObject<JsonData>(text, true);
    } catch (const JsonException&) {}
    return 0;
}
