// The picture checks over arbitrary bytes (downloaded pictures and bundle sprites): the size check
// and the PNG chunk walk on every input, and the decoder behind them for the pictures they let
// through.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/engine/EngineLog.h"
#include "platform/media/PictureCodec.h"

namespace {
// Every refused input logs a warning; thousands a second would fill the disk, not find faults.
[[maybe_unused]] const bool kEchoOff = (Platform::EngineLog::SetEcho(false), true);
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    // The walk is ours and instrumented (the PNG reader behind it is not): it runs on any size.
    [[maybe_unused]] const bool whole = Platform::PictureCodec::CheckPng(bytes);
    int w = 0, h = 0;
    if (!Platform::PictureCodec::ReadSize(bytes, w, h)) return 0;
    // Decoding a large picture takes long and finds nothing more: the size check before it is
    // what stands between the outside bytes and the memory.
    if (w <= 0 || h <= 0 || w > 64 || h > 64) return 0;
    [[maybe_unused]] auto texture = Platform::PictureCodec::Decode(bytes, "fuzz");
    return 0;
}
