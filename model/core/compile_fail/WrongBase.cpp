// Must not compile: the record derives from ModelBase but declares ObjectBase as its base.
#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {
class Skipped : public ModelBase {
#define Skipped_PROPERTIES(PROP, FIELD, GETTER) PROP(int32_t, level)
    GLIM_RECORD(Skipped, ObjectBase, Skipped_PROPERTIES)
};
GLIM_DEFINE_RECORD(Skipped)
}  // namespace Zentro::Glimmark::Model
