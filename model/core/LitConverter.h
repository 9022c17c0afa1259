#pragma once
// The JSON entry points. Each call builds its own mapper, reader and writer, so calls may run on any
// thread at once. Errors reach the caller as JsonException; no partial result is returned.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/core/Dictionary.h"
#include "model/core/JsonMapper.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

class LitConverter {
public:
    // The names the simplified entry points never write.
    static std::vector<std::string> getIgnores() { return {"modifyTime", "isNewCard", "DicItems"}; }

    // Plain reading: no ignore list, compact lists off.
    template <class T>
    static T ToObject(std::string_view json) {
        JsonMapper m;
        return Read<T>(m, json);
    }
    static JsonData ToObject(std::string_view json) { return ToObject<JsonData>(json); }

    template <class T>
    static std::string ToJson(const T& obj, bool ignoreNull) {
        JsonMapper m;
        m.IgnoreNull = ignoreNull;
        return Write(m, obj);
    }

    template <class T>
    static T ToSimplifyObject(std::string_view json, bool simplifyList) {
        JsonMapper m;
        m.SimplifyList = simplifyList;
        m.ignoreFields = &Ignores();
        return Read<T>(m, json);
    }

    template <class T>
    static std::string ToSimplifyJson(const T& obj, bool ignoreNull, bool simplifyList) {
        JsonMapper m;
        m.IgnoreNull = ignoreNull;
        m.SimplifyList = simplifyList;
        m.ignoreFields = &Ignores();
        return Write(m, obj);
    }

private:
    static const std::vector<std::string>& Ignores() {
        static const std::vector<std::string> ignores = getIgnores();
        return ignores;
    }

    template <class T>
    static T Read(JsonMapper& m, std::string_view json) {
        if constexpr (std::is_same_v<T, JsonData>) {
            return m.ToWrapper(json);
        } else {
            PropertyValue v = m.ReadValue(TypeOf<T>(), json);
            T out{};
            if (!Boxing<T>::Unbox(std::move(v), out))
                throw JsonException("The text does not hold a value of the asked type");
            return out;
        }
    }

    template <class T>
    static std::string Write(JsonMapper& m, const T& obj) {
        if constexpr (std::is_same_v<T, JsonData>) {
            return obj.ToJson();
        } else {
            return m.ToJson(Boxing<T>::Box(obj), TypeOf<T>());
        }
    }
};

}  // namespace Zentro::Glimmark::Model
