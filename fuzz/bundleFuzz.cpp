// The bundle reader over arbitrary bytes: the table, every sheet's rectangles and every payload.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/media/BundleFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto file = Platform::BundleFile::Parse(std::vector<uint8_t>(data, data + size));
    if (!file) return 0;
    size_t sum = 0;
    for (const auto& e : file->Entries()) {
        for (uint8_t b : file->Payload(e)) sum += b;
        std::vector<Platform::SheetRect> rects;
        std::span<const uint8_t> png;
        if (e.kind == Platform::BundleEntryKind::Sheet && file->ReadSheet(e, rects, png))
            sum += png.size() + rects.size();
    }
    // Reading every byte is the point; the sum only keeps the reads from being optimised away.
    return sum == static_cast<size_t>(-1) ? 1 : 0;
}
