/*
 * Turns a list of entries into the tail of a store file plus a fixed header at its front, and back
 * again. A writer calls WriteIndex once the data is in the buffer, then WriteHeader, because
 * WriteIndex only records the index's position and encoding in the fields. ReadHeader goes the
 * other way: it checks the tag and bounds, undoes the encoding chosen by indexType, then parses
 * the JSON. Both directions share the object's header fields.
 */
#include "client/app/store/FileHeader.h"

#include <cstring>
#include <stdexcept>

#include "model/core/Errors.h"
#include "model/core/JsonWriter.h"
#include "model/core/LitConverter.h"
#include "platform/codec/Base64.h"
#include "platform/codec/TripleDes.h"

namespace {

using Zentro::Glimmark::Model::JsonData;

// The cast to uint8_t stops a char above 0x7F from sign-extending into the higher bytes. Bytes AA
// 00 FF 00 give 0x00FF00AA. The caller must ensure that at + 4 lies within the file.
int32_t ReadInt32(std::string_view file, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(file[at + static_cast<size_t>(i)]);
    return static_cast<int32_t>(v);
}

// Inverse of ReadInt32. It overwrites four existing bytes and does not grow the string, so the
// caller sizes it first.
void PutInt32(std::string& file, size_t at, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (size_t i = 0; i < 4; ++i) file[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

// Accepts a null pointer so that the result of Find can be passed straight in; a missing property
// and a non-integer one both come out as nullopt.
std::optional<int64_t> Integer(const JsonData* v) {
    if (!v) return std::nullopt;
    if (v->IsInt()) return v->GetInt();
    if (v->IsLong() && !v->IsUnsigned()) return v->GetLong();
    return std::nullopt;
}

// One malformed entry rejects the whole list, while an empty array gives an empty vector, which is
// a success. Parser exceptions pass through to ReadHeader.
std::optional<std::vector<DataIndex>> ParseIndex(std::string_view json) {
    JsonData list = Zentro::Glimmark::Model::LitConverter::ToObject(json);
    if (!list.IsArray()) return std::nullopt;
    std::vector<DataIndex> index;
    index.reserve(list.Count());
    for (const JsonData& e : list.Elements()) {
        if (!e.IsObject()) return std::nullopt;
        const JsonData* name = e.Find("name");
        std::optional<int64_t> begin = Integer(e.Find("begin")), end = Integer(e.Find("end"));
        if (!name || !name->IsString() || !begin || !end) return std::nullopt;
        index.push_back(DataIndex{std::string(name->GetString()), *begin, *end});
    }
    return index;
}

}  // namespace

// Inside the parentheses each name means the parameter, not the member it shadows.
FileHeader::FileHeader(std::string des3_key, std::string des_key, std::string des3_iv)
    : des3_key(std::move(des3_key)), des_key(std::move(des_key)), des3_iv(std::move(des3_iv)) {}

// An empty vector gives "[]", so even an empty store has a non-empty index region, as ReadHeader
// requires.
std::string FileHeader::IndexJson(const std::vector<DataIndex>& index) {
    Zentro::Glimmark::Model::JsonWriter w;
    w.WriteArrayStart();
    for (const DataIndex& e : index) {
        w.WriteObjectStart();
        w.WritePropertyName("name");
        w.Write(std::string_view(e.name));
        w.WritePropertyName("begin");
        w.Write(e.begin);
        w.WritePropertyName("end");
        w.Write(e.end);
        w.WriteObjectEnd();
    }
    w.WriteArrayEnd();
    return w.ToString();
}

uint8_t FileHeader::WriteIndex(std::string& file, const std::vector<DataIndex>& index, uint8_t shift) {
    std::string text = Platform::Base64Encode(IndexJson(index));
    // The addition wraps modulo 256 and ReadHeader's subtraction wraps back: 'W' (87) with shift
    // 200 is stored as 31, and 31 - 200 returns to 87.
    for (char& c : text) c = static_cast<char>(static_cast<uint8_t>(c) + shift);
    // Checked before any change, so a throw leaves both the file and the fields as they were.
    // Positions must fit the header's signed 32-bit integers.
    if (file.size() + text.size() > static_cast<size_t>(INT32_MAX))
        throw std::length_error("store file too large for its header");
    indexType = 1;
    offset = shift;
    // The index starts where the data ends, so the buffer must already hold the 15 header bytes; a
    // smaller start is refused on reading.
    indexBegin = static_cast<int32_t>(file.size());
    file += text;
    indexEnd = static_cast<int32_t>(file.size());
    return shift;
}

void FileHeader::WriteHeader(std::string& file) const {
    // Only a short buffer is extended; a longer one keeps its length, and its first 15 bytes are
    // overwritten.
    if (file.size() < HeaderSize) file.resize(HeaderSize);
    PutInt32(file, 0, HeaderMask);
    file[4] = static_cast<char>(isZip);
    file[5] = static_cast<char>(indexType);
    file[6] = static_cast<char>(offset);
    PutInt32(file, 7, indexBegin);
    PutInt32(file, 11, indexEnd);
}

// Fields are filled as they are read, so after a failure they may hold values from the refused
// file.
std::optional<std::vector<DataIndex>> FileHeader::ReadHeader(std::string_view file, std::string* why) {
    auto fail = [why](const char* reason) -> std::optional<std::vector<DataIndex>> {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (file.size() < HeaderSize) return fail("shorter than its header");
    HeaderTag = ReadInt32(file, 0);
    if (HeaderTag != HeaderMask) return fail("no store file tag");
    isZip = static_cast<uint8_t>(file[4]);
    indexType = static_cast<uint8_t>(file[5]);
    offset = static_cast<uint8_t>(file[6]);
    indexBegin = ReadInt32(file, 7);
    indexEnd = ReadInt32(file, 11);
    // The first two tests prove indexEnd positive before it is cast to size_t. The end is
    // exclusive: in a 100-byte file, 60 to 100 passes, while 60 to 60 is refused as empty.
    if (indexBegin < static_cast<int32_t>(HeaderSize) || indexBegin >= indexEnd ||
        static_cast<size_t>(indexEnd) > file.size())
        return fail("its index lies outside the file");
    std::string text(file.substr(static_cast<size_t>(indexBegin), static_cast<size_t>(indexEnd - indexBegin)));
    std::string json;
    if (indexType == 1) {
        for (char& c : text) c = static_cast<char>(static_cast<uint8_t>(c) - offset);
        std::optional<std::string> plain = Platform::Base64Decode(text);
        if (!plain) return fail("its index is not Base64");
        json = std::move(*plain);
    } else if (indexType == 0) {
        json = DES3Decrypt(text);
    } else {
        return fail("an unknown index kind");
    }
    // DES3Decrypt reports each of its failures as an empty string, so this check covers them.
    if (json.empty()) return fail("its index does not decode");
    try {
        std::optional<std::vector<DataIndex>> index = ParseIndex(json);
        return index ? index : fail("its index is not a list of entries");
    } catch (const std::exception&) {  // the reader's JsonException, or a JsonData of an unexpected kind
        return fail("its index is not JSON");
    }
}

std::string FileHeader::DES3Decrypt(std::string_view source) const {
    std::optional<std::string> key = Platform::Base64Decode(des3_key);
    std::optional<std::string> iv = Platform::Base64Decode(des3_iv);
    // The index text is itself Base64, so the ciphertext is decoded before decryption, just like
    // the key and vector.
    std::optional<std::string> data = Platform::Base64Decode(source);
    if (!key || !iv || !data) return {};
    return Platform::TripleDesCbcDecrypt(*key, *iv, *data).value_or(std::string());
}
