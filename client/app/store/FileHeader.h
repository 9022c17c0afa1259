#pragma once
// The 15-byte header of a store file and its index. Integers are little-endian:
//   0 tag (AA 00 FF 00) | 4 isZip | 5 indexType | 6 offset | 7 indexBegin | 11 indexEnd
// The index written (kind 1) is the JSON list of DataIndex, as Base64 text whose bytes are each
// raised by `offset`. Kind 0, read only, is Base64 of the JSON encrypted with triple DES (CBC,
// PKCS7) under deployment keys.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/app/store/DataIndex.h"

class FileHeader {
public:
    static constexpr size_t HeaderSize = 15;
    static constexpr int32_t HeaderMask = 0x00FF00AA;

    // `des3_key` and `des3_iv` are Base64 texts of the 24-byte key and the 8-byte initialisation
    // vector of index kind 0; the second key is kept and unused by the format.
    FileHeader(std::string des3_key, std::string des_key, std::string des3_iv);

    std::string des3_key;
    std::string des_key;
    std::string des3_iv;

    int32_t HeaderTag = 0;
    uint8_t isZip = 0;
    uint8_t indexType = 0;
    uint8_t offset = 0;
    int32_t indexBegin = 0;
    int32_t indexEnd = 0;

    // Appends the kind-1 index to `file` (its end is indexBegin), shifted by `shift`, and fills
    // indexType, offset, indexBegin and indexEnd. Returns the shift.
    uint8_t WriteIndex(std::string& file, const std::vector<DataIndex>& index, uint8_t shift);
    // Writes the header fields over the first 15 bytes of `file`.
    void WriteHeader(std::string& file) const;
    // Reads the header and the index of the whole file's bytes; null, and what failed in `why`,
    // when the header is unusable, the index region lies outside [15, file length) or is empty, or
    // the index does not decode or parse. An empty list (what an empty dictionary saves) is valid.
    // The entries are not yet checked against the file.
    std::optional<std::vector<DataIndex>> ReadHeader(std::string_view file, std::string* why = nullptr);

    static std::string IndexJson(const std::vector<DataIndex>& index);
    // Kind 0: the index's JSON text, or empty when it does not decrypt.
    std::string DES3Decrypt(std::string_view source) const;
};
