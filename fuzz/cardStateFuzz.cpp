// Any text into the expedition card-state reader, written back and read again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/SilentLog.h"
#include "model/account/ExpeditionBattleInfo.h"

using namespace Zentro::Glimmark::Model;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto cards = ExpeditionBattleInfo::ConvertToCardList(text);
    if (!cards) __builtin_trap();
    // Every state read is finite, so its written form must read back as one state each.
    const std::string written = ExpeditionBattleInfo::ConvertToString(*cards);
    auto again = ExpeditionBattleInfo::ConvertToCardList(written);
    if (!again || again->size() != cards->size()) __builtin_trap();
    return 0;
}
