// Any bytes as a stored file: the header, both index kinds and the items. A file either reads or is
// refused; what reads stays within the read budget, and saves and reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "client/app/store/DataPersistence.h"
#include "fuzz/SilentLog.h"
#include "platform/codec/Base64.h"

namespace {
constexpr size_t kBudget = 1 << 20;  // a bomb must stop at the cap, not exhaust the fuzzer
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static DataPersistence store = [] {
        DataPersistenceOptions o;
        o.maxInflatedBytes = kBudget;
        o.shift = [] { return uint8_t{33}; };
        // The corpus's kind-0 files are sealed with these test settings.
        return DataPersistence("/nonexistent", Platform::Base64Encode("0123456789abcdefghijklmn"), "",
                               Platform::Base64Encode("ABCDEFGH"), o);
    }();
    std::optional<DataPersistence::StoredDictionary> dic =
        store.DecodeFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!dic) return 0;
    size_t yielded = 0;
    for (const auto& [name, value] : *dic) yielded += value.size();
    if (yielded > kBudget) __builtin_trap();
    for (bool zip : {true, false})
        if (store.DecodeFile(store.EncodeFile(*dic, zip)) != dic) __builtin_trap();
    return 0;
}
