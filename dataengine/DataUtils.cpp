/*
 * Hands the text to the model layer's encoder, where the digest's format is decided.
 */
#include "dataengine/DataUtils.h"

#include "model/data/MYSQLEncoder.h"

namespace Zentro::Glimmark::DataEngine {

std::string DataUtils::getMd5(const std::string& source) { return Model::MYSQLEncoder::Md5(source); }

}  // namespace Zentro::Glimmark::DataEngine
