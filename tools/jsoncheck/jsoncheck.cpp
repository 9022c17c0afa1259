// jsoncheck FILE...: reads each file with the model's JSON reader into an untyped value.
// Exits 0 when every file read, else 1 after naming each file that did not, where and why, as
// FILE:LINE:COLUMN: message (the column counts bytes, from 1); 2 for bad arguments.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "model/core/Errors.h"
#include "model/core/JsonErrorText.h"
#include "model/core/JsonReader.h"
#include "model/core/LitConverter.h"

using Zentro::Glimmark::Model::JsonErrorText;
using Zentro::Glimmark::Model::JsonException;
using Zentro::Glimmark::Model::JsonReader;
using Zentro::Glimmark::Model::LitConverter;

namespace {

constexpr std::string_view Usage =
    "usage: jsoncheck FILE...\n"
    "Reads each FILE (- for standard input) as the game's JSON dialect: comments, single quotes and\n"
    "the compact list form of stored data and server replies are allowed; one value per file.\n"
    "Each file that does not read is named with the place and the reason, as FILE:LINE:COLUMN: message\n"
    "(the column counts bytes, from 1).\n"
    "Exit status: 0 every file read, 1 a file did not read or could not be opened, 2 bad arguments.\n";

// Throws the reader's error for a text that is not exactly one JSON value.
void Check(const std::string& json) {
    // Compact lists on: stored data and server replies are written in that form, and plain JSON
    // reads the same with it.
    LitConverter::ToSimplifyObject<Zentro::Glimmark::Model::JsonData>(json, true);
    // A whole file is one text: anything after it but white space is an error too. The switch stays
    // on, so bare-value rows read as well as named ones.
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
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << Usage;
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << Usage;
            return 0;
        }
        if (arg.size() > 1 && arg[0] == '-') {
            std::cerr << "jsoncheck: unknown option " << arg << "\n" << Usage;
            return 2;
        }
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        std::ostringstream text;
        if (name == "-") {
            text << std::cin.rdbuf();
        } else {
            std::error_code ec;
            if (std::filesystem::is_directory(name, ec)) {
                std::cerr << name << ": is a folder, not a file\n";
                status = 1;
                continue;
            }
            std::ifstream in(name, std::ios::binary);
            if (!in) {
                std::cerr << name << ": cannot open the file\n";
                status = 1;
                continue;
            }
            text << in.rdbuf();
        }
        try {
            Check(text.str());
        } catch (const JsonException& e) {
            std::cerr << JsonErrorText(e, name == "-" ? "<stdin>" : name) << "\n";
            status = 1;
        }
    }
    return status;
}
