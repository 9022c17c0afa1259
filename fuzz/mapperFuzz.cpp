// Any text mapped into a list of a small record class in the compact form, and written back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/SilentLog.h"
#include "model/core/Errors.h"
#include "model/core/LitConverter.h"
#include "model/data/GameDataBase.h"

using namespace Zentro::Glimmark::Model;

namespace {
// A design record keeps unknown members, so rows of one list can carry different extension keys.
class Row : public GameDataBase {
#define Row_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, name)                 \
    PROP(int32_t, id)                       \
    PROP(int64_t, stamp)                    \
    PROP(float, rate)                       \
    PROP(bool, on)                          \
    PROP(double, wide)                      \
    PROP(Ptr<Row>, child)                   \
    PROP(Ptr<List<int32_t>>, ids)           \
    PROP(Ptr<List<Ptr<Row>>>, rows)         \
    PROP(Ptr<Dictionary>, extra)
    GLIM_RECORD(Row, GameDataBase, Row_PROPERTIES)
};
GLIM_DEFINE_RECORD(Row)
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Ptr<List<Ptr<Row>>> rows;
    try {
        rows = LitConverter::ToSimplifyObject<Ptr<List<Ptr<Row>>>>(text, true);
    } catch (const JsonException&) {
    } catch (const InvalidCastError&) {}
    if (rows) {
        // The compact form must read back what it wrote: no exception is expected here. Numbers
        // take their written form on the first pass (a tiny float is written 0.0000 and reads
        // back 0), so the text must be stable from the second write on.
        std::string again = LitConverter::ToSimplifyJson(rows, true, true);
        auto back = LitConverter::ToSimplifyObject<Ptr<List<Ptr<Row>>>>(again, true);
        std::string twice = LitConverter::ToSimplifyJson(back, true, true);
        auto backTwice = LitConverter::ToSimplifyObject<Ptr<List<Ptr<Row>>>>(twice, true);
        if (LitConverter::ToSimplifyJson(backTwice, true, true) != twice) __builtin_trap();
    }
    try {
        auto row = LitConverter::ToObject<Ptr<Row>>(text);
        LitConverter::ToJson(row, false);
    } catch (const JsonException&) {
    } catch (const InvalidCastError&) {}
    // As the request road reads a reply: one value and nothing after it, within bounds (small
    // here, so that short inputs reach them).
    JsonMapper bounded;
    bounded.SimplifyList = true;
    bounded.WholeText = true;
    bounded.MaxListRecords = 64;
    bounded.MaxRecords = 256;
    try {
        bounded.ReadValue(TypeOf<Ptr<Row>>(), text);
    } catch (const JsonException&) {
    } catch (const InvalidCastError&) {}
    return 0;
}
