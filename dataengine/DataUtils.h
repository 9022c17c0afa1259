#pragma once
// The digest text that passwords travel in.
#include <string>

namespace Zentro::Glimmark::DataEngine {

class DataUtils {
public:
    // MD5 of the UTF-8 bytes, each byte as lowercase hexadecimal without a leading zero (16 to 32
    // characters): the form the account centre compares.
    static std::string getMd5(const std::string& source);
};

}  // namespace Zentro::Glimmark::DataEngine
