// Must not compile: a list property is held by Ptr, not by value.
#include "model/core/ModelBase.h"

#include <vector>

namespace Zentro::Glimmark::Model {
class ByValue : public ModelBase {
#define ByValue_PROPERTIES(PROP, FIELD, GETTER) PROP(std::vector<int32_t>, ids)
    GLIM_RECORD(ByValue, ModelBase, ByValue_PROPERTIES)
};
GLIM_DEFINE_RECORD(ByValue)
}  // namespace Zentro::Glimmark::Model
