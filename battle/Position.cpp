/*
 * Formats a position as text, column first although Row is argument 0.
 */
#include "battle/Position.h"

#include "model/core/Format.h"

namespace Zentro::Glimmark {

std::string Position::ToString() const { return Model::Format("Column:{1}, Row:{0}", Row, Column); }

}  // namespace Zentro::Glimmark
