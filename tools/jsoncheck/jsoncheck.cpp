// jsoncheck FILE...: reads each file with the model's JSON reader into an untyped value.
// Exits 0 when every file read, else 1 after naming each file that did not, where and why, as
// FILE:LINE:COLUMN: message (the column counts bytes, from 1).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "model/core/Errors.h"
#include "model/core/JsonReader.h"
#include "model/core/LitConverter.h"

using Zentro::Glimmark::Model::JsonException;
using Zentro::Glimmark::Model::JsonReader;
using Zentro::Glimmark::Model::LitConverter;

namespace {

// What the character of a code is, for a message that names one by its code.
std::string Describe(int32_t code) {
    char unit[16];
    std::snprintf(unit, sizeof unit, "U+%04X", static_cast<unsigned>(code));
    if (code == 0xFEFF) return std::string(unit) + ", a byte-order mark";
    if (code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0))
        return std::string(unit) + ", a control character";
    if (code == 0x20 || code == 0xA0 || (code >= 0x2000 && code <= 0x200F) || code == 0x3000)
        return std::string(unit) + ", a space";
    std::string utf8;
    if (code < 0x80) {
        utf8 = static_cast<char>(code);
    } else if (code < 0x800) {
        utf8 = {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
    } else if (code < 0x10000) {
        utf8 = {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                static_cast<char>(0x80 | (code & 0x3F))};
    } else {
        utf8 = {static_cast<char>(0xF0 | (code >> 18)), static_cast<char>(0x80 | ((code >> 12) & 0x3F)),
                static_cast<char>(0x80 | ((code >> 6) & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
    }
    return "'" + utf8 + "'";
}

// The message with the character after its code, where it names one.
std::string Message(const JsonException& e) {
    std::string message = e.what();
    if (e.character() < 0) return message;
    const std::string code = "'" + std::to_string(e.character()) + "'";
    const size_t at = message.find(code);
    if (at == std::string::npos) return message;
    return message.insert(at + code.size(), " (" + Describe(e.character()) + ")");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: jsoncheck FILE...\n";
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << argv[i] << ": cannot open the file\n";
            status = 1;
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        const std::string json = text.str();
        try {
            // Compact lists on: stored data and server replies are written in that form, and plain
            // JSON reads the same with it.
            LitConverter::ToSimplifyObject<Zentro::Glimmark::Model::JsonData>(json, true);
            // A whole file is one text: anything after it but white space is an error too. The
            // switch stays on, so bare-value rows read as well as named ones.
            JsonReader rest(json);
            rest.SwitchSimpleList(true);
            while (rest.Read() && !rest.EndOfJson()) {}
            if (!rest.AtEndOfText()) {
                // The token that starts a second text is the error (any other fails in Read).
                rest.Read();
                const int32_t code = rest.Token() == Zentro::Glimmark::Model::JsonToken::ArrayStart ? '[' : '{';
                JsonException e("Invalid token '" + std::to_string(code) + "' in input string");
                e.SetCharacter(code);
                rest.Locate(e);
                throw e;
            }
        } catch (const JsonException& e) {
            std::cerr << argv[i];
            if (e.HasPosition()) std::cerr << ':' << e.line() << ':' << e.column();
            std::cerr << ": " << Message(e) << "\n";
            status = 1;
        }
    }
    return status;
}
