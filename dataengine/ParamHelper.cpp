#include "dataengine/ParamHelper.h"

#include <string_view>

#include "dataengine/DataText.h"
#include "model/core/DateTimeHelper.h"
#include "model/core/JsonWriter.h"
#include "model/core/LitConverter.h"

namespace Zentro::Glimmark::DataEngine {

using Model::Ptr;

namespace {

// The values of a device block built now that are not plain request parameters.
struct BlockValues {
    int32_t userId = ParamHelper::UserIdSource ? ParamHelper::UserIdSource() : 0;
    int64_t time = Model::DateTimeHelper::ParseNow();
    std::string token = Model::DeviceModel::Token(userId, time, ParamHelper::ClientOsType);
};

// A number member as the ignore-null writer gives it: zero is left out.
template <class T>
void Member(Model::JsonWriter& w, std::string_view name, T value) {
    if (value == 0) return;
    w.WritePropertyName(name);
    w.Write(value);
}

void Member(Model::JsonWriter& w, std::string_view name, std::string_view value) {
    w.WritePropertyName(name);
    w.Write(value);
}

void Member(Model::JsonWriter& w, std::string_view name, const std::optional<std::string>& value) {
    if (value) Member(w, name, std::string_view(*value));
}

// The text LitConverter::ToSimplifyJson(envelope, true, false) gives for a ReqBase holding these
// members and a fresh device block, written straight from the values: a body is built for every
// request, and going through the two records and the mapper cost several times the writing.
// ReqBase's and DeviceModel's member order; the envelope's other members are never set here.
std::string Body(const std::string* className, const std::string* data, int32_t sourceId) {
    const BlockValues block;
    Model::JsonWriter w;
    w.Validate(false);  // the shape below is fixed
    w.WriteObjectStart();
    if (className) Member(w, "className", std::string_view(*className));
    if (data) Member(w, "data", std::string_view(*data));
    w.WritePropertyName("device");
    w.WriteObjectStart();
    Member(w, "did", ParamHelper::ClientDeviceId);
    Member(w, "version", std::string_view(ParamHelper::Version));
    Member(w, "osType", ParamHelper::ClientOsType);
    Member(w, "userId", block.userId);
    Member(w, "sourceId", sourceId);
    Member(w, "token", std::string_view(block.token));
    Member(w, "time", block.time);
    Member(w, "lan", ParamHelper::ClientLan);
    Member(w, "ch", ParamHelper::ClientChannel);
    Member(w, "pk", ParamHelper::ClientPackage);
    w.WriteObjectEnd();
    w.WriteObjectEnd();
    return w.ToString();
}

}  // namespace

Ptr<Model::DeviceModel> ParamHelper::getDeviceModel(bool) {
    const BlockValues block;
    auto d = std::make_shared<Model::DeviceModel>();
    d->version(Version);
    d->osType(ClientOsType);
    d->userId(block.userId);
    d->did(ClientDeviceId);
    d->time(block.time);
    d->token(block.token);
    if (ClientLan) d->lan(*ClientLan);
    if (ClientChannel) d->ch(*ClientChannel);
    if (ClientPackage) d->pk(*ClientPackage);
    return d;
}

std::string ParamHelper::getBaseParam(int32_t sourceId, bool) { return Body(nullptr, nullptr, sourceId); }

std::string ParamHelper::getObjectParam(const Ptr<Model::ObjectBase>& obj, bool) {
    if (!obj) return Body(nullptr, nullptr, 0);
    const std::string data = *GetDataString(obj);
    return Body(nullptr, &data, 0);
}

std::string ParamHelper::getPayloadParam(const std::string& json) {
    const std::string data = DataText::Encode(json);
    return Body(nullptr, &data, 0);
}

std::string ParamHelper::getClassParam(const std::string& className, bool) { return Body(&className, nullptr, 0); }

std::optional<std::string> ParamHelper::GetDataString(const Ptr<Model::ObjectBase>& obj) {
    if (!obj) return std::nullopt;
    return DataText::Encode(Model::LitConverter::ToSimplifyJson(obj, true, false));
}

}  // namespace Zentro::Glimmark::DataEngine
