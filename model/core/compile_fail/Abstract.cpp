// Must not compile: a misspelt accessor leaves the interface's member pure, so the record would be
// abstract without being declared so.
#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {
class ILevel {
public:
    virtual ~ILevel() = default;
    virtual int32_t level() const = 0;
};
class Misspelt : public ModelBase, public ILevel {
#define Misspelt_PROPERTIES(PROP, FIELD, GETTER) PROP(int32_t, levl)
    GLIM_RECORD(Misspelt, ModelBase, Misspelt_PROPERTIES)
};
GLIM_DEFINE_RECORD(Misspelt)
}  // namespace Zentro::Glimmark::Model
