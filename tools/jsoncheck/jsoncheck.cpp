// jsoncheck FILE...: reads each file with the model's JSON reader into an untyped value.
// Exits 0 when every file read, else 1 after naming each file that did not and why.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "model/core/Errors.h"
#include "model/core/JsonReader.h"
#include "model/core/LitConverter.h"

using Zentro::Glimmark::Model::JsonException;
using Zentro::Glimmark::Model::JsonReader;
using Zentro::Glimmark::Model::LitConverter;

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
        try {
            std::string json = text.str();
            // Compact lists on: stored data and server replies are written in that form, and plain
            // JSON reads the same with it.
            LitConverter::ToSimplifyObject<Zentro::Glimmark::Model::JsonData>(json, true);
            // A whole file is one text: anything after it but white space is an error too.
            // The switch stays on, so bare-value rows read as well as named ones.
            JsonReader rest(json);
            rest.SwitchSimpleList(true);
            while (rest.Read()) {}
            if (!rest.EndOfInput()) throw JsonException("Input doesn't evaluate to proper JSON text");
        } catch (const JsonException& e) {
            std::cerr << argv[i] << ": " << e.what() << "\n";
            status = 1;
        }
    }
    return status;
}
