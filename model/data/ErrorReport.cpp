#include "model/data/ErrorReport.h"

#include "model/core/Format.h"
#include "model/core/Utf16.h"
#include "model/data/MYSQLEncoder.h"

namespace Zentro::Glimmark::Model {

void ErrorReport::GenToken() {
    constexpr size_t kStackCharacters = 128;  // UTF-16 units, as the server counts them
    token(MYSQLEncoder::Md5(
        Format("{0},{1},{2},{3}", reportType(), version(), message(), Utf16Prefix(codeStack(), kStackCharacters))));
}

}  // namespace Zentro::Glimmark::Model
