/*
 * Turns a failed element cast into an InvalidCastError whose text names both types, the element's
 * real type first.
 */
#include "client/ui/render/ArrayExtenstions.h"

void ArrayExtenstions::ThrowMismatch(const std::type_info& from, const std::type_info& to) {
    throw Zentro::Glimmark::Model::InvalidCastError(std::string("Unable to cast object of type '") + from.name() +
                                                    "' to type '" + to.name() + "'.");
}
