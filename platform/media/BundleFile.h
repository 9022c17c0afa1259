#pragma once
// The bundle container of our own: "ZRPB", a version, an entry table (name, kind, offset, size)
// and the payloads. Sheets carry their sub-rectangles before their PNG. Little-endian throughout.
// Reading checks every length and offset against the bytes at hand, and that no two payloads share
// a byte (so what a bundle yields is at most its own size); a bad table rejects the whole bundle,
// a bad sheet payload only that entry.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/Sprite.h"

namespace Platform {

enum class BundleEntryKind : uint8_t { Sprite = 1, Sheet = 2, Text = 3, Wav = 4 };

struct BundleEntry {
    std::string name;
    BundleEntryKind kind = BundleEntryKind::Sprite;
    uint32_t offset = 0;
    uint32_t size = 0;
    // A later entry of a name an earlier one has: lookups by name never reach it.
    bool shadowed = false;
};

struct SheetRect {
    std::string name;
    Rect rect;  // texture pixels from the bottom-left
};

class BundleFile {
public:
    static constexpr char Magic[4] = {'Z', 'R', 'P', 'B'};
    static constexpr uint32_t Version = 1;
    static constexpr size_t MaxNameLength = 255;
    // Entry offsets are 32-bit, and a bundle is read whole into memory: a larger file is refused
    // before it is read.
    static constexpr uint64_t MaxFileBytes = 512ull << 20;

    // Null with `error` filled when the bytes are not a bundle.
    static std::optional<BundleFile> Parse(std::vector<uint8_t> bytes, std::string* error = nullptr);
    static std::optional<BundleFile> Open(const std::string& path, std::string* error = nullptr,
                                          uint64_t maxBytes = MaxFileBytes);

    const std::vector<BundleEntry>& Entries() const { return entries_; }
    // The first entry of that name.
    const BundleEntry* Find(std::string_view name) const;
    std::span<const uint8_t> Payload(const BundleEntry& entry) const;
    // A sheet's rectangles and its PNG; false when the payload is malformed.
    bool ReadSheet(const BundleEntry& entry, std::vector<SheetRect>& rects, std::span<const uint8_t>& png) const;

private:
    void BuildIndex();

    std::vector<uint8_t> bytes_;
    std::vector<BundleEntry> entries_;
    // The names, indexed once when the file is read (a repeated name keeps its first entry): open
    // addressing at most half full, each slot the name's hash bits and its entry number + 1 (0 is
    // empty). Flat, so a lookup in a bundle of many entries costs a slot and an entry, not a chain.
    struct Slot {
        uint32_t hash = 0;
        uint32_t entry = 0;
    };
    std::vector<Slot> index_;
};

class BundleWriter {
public:
    void AddSprite(std::string name, std::vector<uint8_t> png);
    void AddSheet(std::string name, const std::vector<SheetRect>& rects, const std::vector<uint8_t>& png);
    void AddText(std::string name, const std::string& text);
    void AddWav(std::string name, std::vector<uint8_t> wav);
    std::vector<uint8_t> Build() const;
    bool Write(const std::string& path) const;

private:
    struct Item {
        std::string name;
        BundleEntryKind kind;
        std::vector<uint8_t> payload;
    };
    std::vector<Item> items_;
};

}  // namespace Platform
