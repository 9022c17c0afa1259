#pragma once
// Synthetic destroy record texts, in the format DestroyRecord::Parse reads.
#include <cstdint>
#include <string>

#include "battle/DestroyRecordBuilderConfig.h"
#include "battle/DestroyRecordRange.h"

namespace Zentro::Glimmark {

class DestroyRecordBuilder {
public:
    static std::string Create(const DestroyRecordBuilderConfig& config);
    // Min .. Max - 1.
    static int32_t Random(const DestroyRecordRange& range);
    // The stamp shared by every call, where the last Create left it.
    static int32_t Stamp();

private:
    static int32_t stamp_;
};

}  // namespace Zentro::Glimmark
