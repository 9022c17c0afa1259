/*
 * Reads and writes the bundle format: magic, version and entry count, then a table of entries,
 * then their payloads at offsets counted from the start of the file. Open loads the file into
 * memory and Parse checks the whole table before handing out a BundleFile, so Payload can cut
 * views from the bytes without checking again. BuildIndex then makes the hash table that Find
 * probes. BundleWriter gathers items and lays them out in the same field order, so a change to the
 * layout must be made on both sides.
 */
#include "platform/media/BundleFile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace Platform {
namespace {

// Reads little-endian values; once a read runs past the end, every later read fails too.
class Cursor {
public:
    Cursor(std::span<const uint8_t> b) : b_(b) {}
    bool Ok() const { return ok_; }
    size_t Pos() const { return pos_; }
    bool Need(size_t n) {
        // pos_ never passes the end, so the subtraction cannot wrap. A failed read returns zero or
        // an empty string without moving, which lets callers read several fields and test Ok()
        // once.
        if (!ok_ || b_.size() - pos_ < n) ok_ = false;
        return ok_;
    }
    uint32_t U32() {
        if (!Need(4)) return 0;
        // Built by shifts, so the host's byte order does not matter: 2C 01 00 00 gives 300.
        uint32_t v = uint32_t{b_[pos_]} | uint32_t{b_[pos_ + 1]} << 8 | uint32_t{b_[pos_ + 2]} << 16 |
                     uint32_t{b_[pos_ + 3]} << 24;
        pos_ += 4;
        return v;
    }
    uint16_t U16() {
        if (!Need(2)) return 0;
        uint16_t v = static_cast<uint16_t>(b_[pos_] | b_[pos_ + 1] << 8);
        pos_ += 2;
        return v;
    }
    uint8_t U8() {
        if (!Need(1)) return 0;
        return b_[pos_++];
    }
    float F32() {
        uint32_t u = U32();
        float f;
        std::memcpy(&f, &u, 4);
        return f;
    }
    std::string Str(size_t n) {
        if (!Need(n)) return {};
        std::string s(reinterpret_cast<const char*>(b_.data() + pos_), n);
        pos_ += n;
        return s;
    }

private:
    std::span<const uint8_t> b_;
    size_t pos_ = 0;
    bool ok_ = true;
};

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutF(std::vector<uint8_t>& out, float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    Put32(out, u);
}

bool Fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

}  // namespace

// Returns nothing on the first broken rule, with the reason in `error` when that is not null.
// Entries hold offsets and not pointers, so they stay right when the file object is moved.
std::optional<BundleFile> BundleFile::Parse(std::vector<uint8_t> bytes, std::string* error) {
    BundleFile file;
    file.bytes_ = std::move(bytes);
    Cursor c(file.bytes_);
    if (!c.Need(4) || std::memcmp(file.bytes_.data(), Magic, 4) != 0) {
        Fail(error, "not a bundle (bad magic)");
        return std::nullopt;
    }
    c.Str(4);
    if (c.U32() != Version) {
        Fail(error, "unknown bundle version");
        return std::nullopt;
    }
    const uint32_t count = c.U32();
    // Each entry takes at least 12 bytes of the table.
    if (!c.Ok() || count > (file.bytes_.size() - c.Pos()) / 12) {
        Fail(error, "entry count beyond the file");
        return std::nullopt;
    }
    file.entries_.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        BundleEntry e;
        const uint16_t len = c.U16();
        // A read past the end also gives 0, so a table cut off right here is reported as a bad
        // name length.
        if (len == 0 || len > MaxNameLength) {
            Fail(error, "entry " + std::to_string(i) + ": bad name length");
            return std::nullopt;
        }
        e.name = c.Str(len);
        const uint8_t kind = c.U8();
        e.offset = c.U32();
        e.size = c.U32();
        if (!c.Ok()) {
            Fail(error, "entry table truncated");
            return std::nullopt;
        }
        if (kind < 1 || kind > 4) {
            Fail(error, "entry '" + e.name + "': unknown kind");
            return std::nullopt;
        }
        e.kind = static_cast<BundleEntryKind>(kind);
        // Added in 64 bits: offset 0xFFFFFFF0 with size 0x20 would wrap to 0x10 in 32 bits and
        // pass.
        if (uint64_t{e.offset} + e.size > file.bytes_.size()) {
            Fail(error, "entry '" + e.name + "': payload beyond the file");
            return std::nullopt;
        }
        file.entries_.push_back(std::move(e));
    }
    // Entries that point at one payload would each be copied when loaded: a small file could
    // yield any multiple of its size. Empty payloads share nothing.
    std::vector<uint32_t> order;
    order.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
        if (file.entries_[i].size > 0) order.push_back(i);
    auto byOffset = [&](uint32_t a, uint32_t b) { return file.entries_[a].offset < file.entries_[b].offset; };
    // Payloads laid out in table order, as Build writes them, need no sort.
    if (!std::is_sorted(order.begin(), order.end(), byOffset)) std::sort(order.begin(), order.end(), byOffset);
    for (size_t k = 1; k < order.size(); ++k) {
        const BundleEntry& prev = file.entries_[order[k - 1]];
        const BundleEntry& next = file.entries_[order[k]];
        // Once sorted by offset, comparing neighbours is enough to find an overlap. A payload at
        // 100 of 50 bytes ends at 150: a next one at 150 passes, one at 149 is refused.
        if (uint64_t{prev.offset} + prev.size > next.offset) {
            Fail(error, "entries '" + prev.name + "' and '" + next.name + "' share payload bytes");
            return std::nullopt;
        }
    }
    // Comes last, because the slots refer to entries by position and the table must be complete.
    file.BuildIndex();
    return file;
}

std::optional<BundleFile> BundleFile::Open(const std::string& path, std::string* error, uint64_t maxBytes) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        Fail(error, "cannot read " + path);
        return std::nullopt;
    }
    // Tested before the buffer is allocated, so an oversized file costs no memory.
    if (size > maxBytes) {
        Fail(error, path + ": " + std::to_string(size) + " bytes, beyond the bundle cap");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(size);
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        Fail(error, "cannot read " + path);
        return std::nullopt;
    }
    return Parse(std::move(bytes), error);
}

// Open addressing with linear probing. The capacity is a power of two, so that the mask can
// replace a modulo, and at least twice the entry count: 3 entries give 8 slots. At least half the
// slots thus stay empty, which is what ends each probe loop here and in Find.
void BundleFile::BuildIndex() {
    size_t capacity = 1;
    while (capacity < 2 * entries_.size()) capacity *= 2;
    index_.assign(capacity, Slot{});
    const size_t mask = capacity - 1;
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        const size_t h = std::hash<std::string_view>{}(entries_[i].name);
        for (size_t k = h & mask;; k = (k + 1) & mask) {
            Slot& slot = index_[k];
            // Slots store the entry's index plus one, so 0 marks a free slot.
            if (slot.entry == 0) {
                slot = {static_cast<uint32_t>(h), i + 1};
                break;
            }
            // The stored 32 hash bits spare most name comparisons. A repeated name gets no slot of
            // its own: the first entry keeps it and this one is marked shadowed.
            if (slot.hash == static_cast<uint32_t>(h) && entries_[slot.entry - 1].name == entries_[i].name) {
                entries_[i].shadowed = true;
                break;
            }
        }
    }
}

const BundleEntry* BundleFile::Find(std::string_view name) const {
    // Without an index the mask would wrap to the largest size_t and the probe would read outside
    // the table.
    if (index_.empty()) return nullptr;
    const size_t h = std::hash<std::string_view>{}(name), mask = index_.size() - 1;
    // Must hash and step exactly as BuildIndex does; the first free slot proves that the name is
    // absent.
    for (size_t k = h & mask;; k = (k + 1) & mask) {
        const Slot& slot = index_[k];
        if (slot.entry == 0) return nullptr;
        const BundleEntry& e = entries_[slot.entry - 1];
        if (slot.hash == static_cast<uint32_t>(h) && e.name == name) return &e;
    }
}

// A view into bytes_, not a copy, so it must not outlive this file. The entry must be one of this
// file's, since its range is not checked here.
std::span<const uint8_t> BundleFile::Payload(const BundleEntry& entry) const {
    return std::span<const uint8_t>(bytes_).subspan(entry.offset, entry.size);
}

// The payload is a count, then for each rectangle a name length, a name and four floats, and then
// the picture up to the end. On false, `rects` may hold the rectangles read so far and `png` is
// left as it was.
bool BundleFile::ReadSheet(const BundleEntry& entry, std::vector<SheetRect>& rects,
                           std::span<const uint8_t>& png) const {
    std::span<const uint8_t> p = Payload(entry);
    Cursor c(p);
    const uint32_t count = c.U32();
    // 2 + 1 + 16 bytes for the name length, a one-letter name and the floats: a payload of 100
    // bytes can hold at most 5.
    if (!c.Ok() || count > p.size() / 19) return false;  // a rect takes at least 19 bytes
    rects.clear();
    for (uint32_t i = 0; i < count; ++i) {
        SheetRect r;
        const uint16_t len = c.U16();
        if (len == 0 || len > MaxNameLength) return false;
        r.name = c.Str(len);
        r.rect.x = c.F32();
        r.rect.y = c.F32();
        r.rect.width = c.F32();
        r.rect.height = c.F32();
        if (!c.Ok()) return false;
        // NaN fails both tests.
        if (!(r.rect.x >= 0 && r.rect.y >= 0 && r.rect.width > 0 && r.rect.height > 0)) return false;
        rects.push_back(std::move(r));
    }
    png = p.subspan(c.Pos());
    return true;
}

void BundleWriter::AddSprite(std::string name, std::vector<uint8_t> png) {
    items_.push_back({std::move(name), BundleEntryKind::Sprite, std::move(png)});
}

// Writes the layout that ReadSheet reads. Names must have 1 to MaxNameLength bytes, or ReadSheet
// refuses the sheet.
void BundleWriter::AddSheet(std::string name, const std::vector<SheetRect>& rects, const std::vector<uint8_t>& png) {
    std::vector<uint8_t> p;
    Put32(p, static_cast<uint32_t>(rects.size()));
    for (const SheetRect& r : rects) {
        Put16(p, static_cast<uint16_t>(r.name.size()));
        p.insert(p.end(), r.name.begin(), r.name.end());
        PutF(p, r.rect.x);
        PutF(p, r.rect.y);
        PutF(p, r.rect.width);
        PutF(p, r.rect.height);
    }
    p.insert(p.end(), png.begin(), png.end());
    items_.push_back({std::move(name), BundleEntryKind::Sheet, std::move(p)});
}

void BundleWriter::AddText(std::string name, const std::string& text) {
    items_.push_back({std::move(name), BundleEntryKind::Text, std::vector<uint8_t>(text.begin(), text.end())});
}

void BundleWriter::AddWav(std::string name, std::vector<uint8_t> wav) {
    items_.push_back({std::move(name), BundleEntryKind::Wav, std::move(wav)});
}

std::vector<uint8_t> BundleWriter::Build() const {
    std::vector<uint8_t> out(BundleFile::Magic, BundleFile::Magic + 4);
    Put32(out, BundleFile::Version);
    Put32(out, static_cast<uint32_t>(items_.size()));
    size_t table = out.size();
    // The table's full length is needed before the first offset can be written. Entries 'a' and
    // 'bc' make it 12 + 12 + 13 = 37, so a first payload of 5 bytes starts at 37 and the second at
    // 42.
    for (const Item& it : items_) table += 2 + it.name.size() + 1 + 8;
    uint32_t offset = static_cast<uint32_t>(table);
    for (const Item& it : items_) {
        Put16(out, static_cast<uint16_t>(it.name.size()));
        out.insert(out.end(), it.name.begin(), it.name.end());
        out.push_back(static_cast<uint8_t>(it.kind));
        Put32(out, offset);
        Put32(out, static_cast<uint32_t>(it.payload.size()));
        offset += static_cast<uint32_t>(it.payload.size());
    }
    // Same order as the table loop, or the offsets would point at the wrong payloads.
    for (const Item& it : items_) out.insert(out.end(), it.payload.begin(), it.payload.end());
    return out;
}

bool BundleWriter::Write(const std::string& path) const {
    std::vector<uint8_t> bytes = Build();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Also false when the file did not open, as writing to a failed stream leaves it failed.
    return static_cast<bool>(out);
}

}  // namespace Platform
