#pragma once
// One entry of a store file's index: where an item lies in the file.
#include <cstdint>
#include <string>

struct DataIndex {
    std::string name;   // the item's key
    int64_t begin = 0;  // position of the item's first byte (the start of its key text)
    int64_t end = 0;    // position just after the item's last byte

    bool operator==(const DataIndex&) const = default;
};
