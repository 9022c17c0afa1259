#pragma once
// Builds every request body: the envelope ReqBase with its device block, in three kinds (base,
// object, class), written with null, zero and false members left out.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/core/LitConverter.h"
#include "model/core/ObjectBase.h"
#include "model/data/DeviceModel.h"

namespace Zentro::Glimmark::DataEngine {

class ParamHelper {
public:
    // The process-wide request parameters: set at start-up, before the first request, and read
    // without a lock afterwards.
    static inline int32_t ClientOsType = 2;
    static inline int64_t ClientDeviceId = 0;
    static inline std::string Version = "1.0.1";
    static inline std::optional<std::string> ClientChannel;
    static inline std::optional<std::string> ClientLan;
    static inline std::optional<std::string> ClientPackage;
    // The logged-in player's id at the moment a body is built (the data manager's UserId); unset
    // gives 0.
    static inline std::function<int32_t()> UserIdSource;

    // `setChannel` has no effect: the channel is always written when it is set.
    static std::string getBaseParam(int32_t sourceId, bool setChannel = true);
    // A null `obj` gives the base body with source id 0.
    static std::string getObjectParam(const Model::Ptr<Model::ObjectBase>& obj, bool setChannel = true);
    // A batch of records as the payload; a null list gives the base body with source id 0.
    template <class T>
    static std::string getObjectParam(const Model::Ptr<Model::List<Model::Ptr<T>>>& list, bool setChannel = true) {
        if (!list) return getObjectParam(nullptr, setChannel);
        return getPayloadParam(Model::LitConverter::ToSimplifyJson(list, true, false));
    }
    static std::string getClassParam(const std::string& className, bool setChannel = true);
    static Model::Ptr<Model::DeviceModel> getDeviceModel(bool setChannel = true);
    // The payload's shifted Base64 text (DataText); null for a null `obj`.
    static std::optional<std::string> GetDataString(const Model::Ptr<Model::ObjectBase>& obj);

private:
    // The envelope around a payload already written as compact JSON.
    static std::string getPayloadParam(const std::string& json);
};

}  // namespace Zentro::Glimmark::DataEngine
