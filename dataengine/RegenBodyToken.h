#pragma once
// A stored request body made ready to be sent again: a fresh time and token, and after a time-out
// the first attempt's time as reqTime, added once however often the body goes again. The request
// road's HttpBase::RegenBodyToken.
#include <optional>
#include <string>

namespace Zentro::Glimmark::DataEngine {

// A null or empty body gives null; a body that cannot be read (no envelope, no device block) is
// returned unchanged. Never throws.
std::optional<std::string> RegenBodyToken(const std::optional<std::string>& body, bool isTimeOut);

}  // namespace Zentro::Glimmark::DataEngine
