#include "dataengine/ParamHelper.h"

#include "dataengine/DataText.h"
#include "model/core/DateTimeHelper.h"
#include "model/core/LitConverter.h"
#include "model/data/ReqBase.h"

namespace Zentro::Glimmark::DataEngine {

using Model::Ptr;

namespace {

std::string Write(const Ptr<Model::ReqBase>& req) { return Model::LitConverter::ToSimplifyJson(req, true, false); }

Ptr<Model::ReqBase> Envelope() {
    auto req = std::make_shared<Model::ReqBase>();
    req->device(ParamHelper::getDeviceModel());
    return req;
}

}  // namespace

Ptr<Model::DeviceModel> ParamHelper::getDeviceModel(bool) {
    auto d = std::make_shared<Model::DeviceModel>();
    d->version(Version);
    d->osType(ClientOsType);
    d->userId(UserIdSource ? UserIdSource() : 0);
    d->did(ClientDeviceId);
    d->time(Model::DateTimeHelper::ParseNow());
    d->token(d->genToken(0));
    if (ClientLan) d->lan(*ClientLan);
    if (ClientChannel) d->ch(*ClientChannel);
    if (ClientPackage) d->pk(*ClientPackage);
    return d;
}

std::string ParamHelper::getBaseParam(int32_t sourceId, bool) {
    auto req = Envelope();
    req->device()->sourceId(sourceId);
    return Write(req);
}

std::string ParamHelper::getObjectParam(const Ptr<Model::ObjectBase>& obj, bool) {
    auto req = Envelope();
    if (auto data = GetDataString(obj)) req->data(*data);
    return Write(req);
}

std::string ParamHelper::getPayloadParam(const std::string& json) {
    auto req = Envelope();
    req->data(DataText::Encode(json));
    return Write(req);
}

std::string ParamHelper::getClassParam(const std::string& className, bool) {
    auto req = Envelope();
    req->className(className);
    return Write(req);
}

std::optional<std::string> ParamHelper::GetDataString(const Ptr<Model::ObjectBase>& obj) {
    if (!obj) return std::nullopt;
    return DataText::Encode(Model::LitConverter::ToSimplifyJson(obj, true, false));
}

}  // namespace Zentro::Glimmark::DataEngine
