#include "model/core/testing/KeptRecord.h"

namespace Zentro::Glimmark::Model::Testing {

GLIM_DEFINE_RECORD(KeptRecord)

}  // namespace Zentro::Glimmark::Model::Testing
