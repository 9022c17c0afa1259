// The bundle reader over arbitrary bytes: the table, every sheet's rectangles, every payload and
// the PNG chunk walk over every picture in it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/engine/EngineLog.h"
#include "platform/media/BundleFile.h"
#include "platform/media/PictureCodec.h"

namespace {
[[maybe_unused]] const bool kEchoOff = (Platform::EngineLog::SetEcho(false), true);
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto file = Platform::BundleFile::Parse(std::vector<uint8_t>(data, data + size));
    if (!file) return 0;
    size_t sum = 0, yielded = 0;
    for (const auto& e : file->Entries()) {
        for (uint8_t b : file->Payload(e)) sum += b;
        yielded += e.size;
        // Each name finds the first entry that has it.
        const Platform::BundleEntry* first = file->Find(e.name);
        if (!first || first > &e || first->name != e.name) std::abort();
        std::vector<Platform::SheetRect> rects;
        std::span<const uint8_t> png = file->Payload(e);
        if (e.kind == Platform::BundleEntryKind::Sheet && file->ReadSheet(e, rects, png))
            sum += png.size() + rects.size();
        if (e.kind == Platform::BundleEntryKind::Sprite || e.kind == Platform::BundleEntryKind::Sheet)
            sum += Platform::PictureCodec::CheckPng(png);
    }
    // Payloads share no byte, so loading every entry copies at most the file once.
    if (yielded > size) std::abort();
    // Reading every byte is the point; the sum only keeps the reads from being optimised away.
    return sum == static_cast<size_t>(-1) ? 1 : 0;
}
