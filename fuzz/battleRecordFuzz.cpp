// Any text into the destroy and play record readers; what they read is written and read back alike.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "battle/DestroyRecord.h"
#include "battle/PlayRecord.h"
#include "fuzz/SilentLog.h"

using namespace Zentro::Glimmark;

// Each broken rule ends in a trap, which stops the run and lets libFuzzer keep the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);

    auto record = DestroyRecord::Parse(text);
    // Text that makes no sense must still give a record, not null, and a long one must stop at the
    // cap.
    if (!record || record->DestroyRecordItems().size() > DestroyRecord::MaxItems) __builtin_trap();
    const std::string written = record->ToString();
    auto again = DestroyRecord::Parse(written);
    // Compared with the first written form rather than the input, which may spell the same items
    // differently.
    if (again->DestroyRecordItems().size() != record->DestroyRecordItems().size() || again->ToString() != written)
        __builtin_trap();
    // Zero is allowed; a negative number must not survive reading.
    for (const auto& item : record->DestroyRecordItems())
        if (item->Stamp() < 0 || item->Color() < 0 || item->Count() < 0 || item->ChainCount() < 0) __builtin_trap();

    auto play = PlayRecord::Parse(text);
    if (!play || play->PlayRecordItems().size() > PlayRecord::MaxItems) __builtin_trap();
    const std::string played = play->ToString();
    // Here only the text is compared, not the item count.
    if (PlayRecord::Parse(played)->ToString() != played) __builtin_trap();
    return 0;
}
