/*
 * Moves property values between a record and the local store by walking the record's class
 * description and converting each value to or from JSON text. Read and Write hold the mapper
 * settings, so both storage layouts share one conversion. The DataInfo pair makes one store call
 * per property, while the ObjectInfo pair gathers the texts in a dictionary and makes one call for
 * all.
 */
#include "dataengine/DataBase.h"

#include "model/core/LitConverter.h"

namespace Zentro::Glimmark::DataEngine {

using namespace Model;

namespace {

// A name that no property has selects nothing, so the load or save ends without an error.
bool Selected(const PropertyInfo& p, const std::string& name) { return name.empty() || p.name == name; }

PropertyValue Read(const PropertyInfo& p, const std::string& text) {
    JsonMapper m;
    m.SimplifyList = true;
    static const std::vector<std::string> ignores = LitConverter::getIgnores();
    // The mapper gets only a pointer, so the list must outlive it; being static, it is also built
    // just once.
    m.ignoreFields = &ignores;
    return m.ReadValue(*p.type, text);
}

std::string Write(const PropertyInfo& p, const PropertyValue& v, bool simplifyList) {
    JsonMapper m;
    m.IgnoreNull = true;
    m.SimplifyList = simplifyList;
    static const std::vector<std::string> ignores = LitConverter::getIgnores();
    // Without simplifyList the ignore list stays unset, so SaveDataInfo's texts are not filtered
    // by it.
    if (simplifyList) m.ignoreFields = &ignores;
    return m.ToJson(v, *p.type);
}

}  // namespace

void DataBase::LoadDataInfo(IDataPersistence* persistence, ObjectBase* source, const std::string& propertyName) {
    if (!persistence || !source) return;
    for (const PropertyInfo& p : source->GetClass().properties()) {
        if (!p.CanWrite() || !Selected(p, propertyName)) continue;
        std::optional<std::string> text = persistence->GetStringValue(std::string(p.name));
        // A missing or empty text leaves the property's present value. If Read throws, properties
        // handled earlier in the loop keep their new values.
        if (text && !text->empty()) p.Set(*source, Read(p, *text));
    }
}

void DataBase::SaveDataInfo(IDataPersistence* persistence, ObjectBase* saveObject, const std::string& proName) {
    if (!persistence || !saveObject) return;
    for (const PropertyInfo& p : saveObject->GetClass().properties()) {
        if (!Selected(p, proName)) continue;
        PropertyValue v = p.Get(*saveObject);
        // A null value makes no store call, so a text saved earlier under that name is not
        // touched.
        if (v.IsNull()) continue;
        persistence->SaveKeyValue(std::string(p.name), Value(Write(p, v, false)), IsDataZip.load());
    }
}

void DataBase::LoadObjectInfo(IDataPersistence* persistence, ObjectBase* saveObject, const std::string& saveName,
                              const std::string& proName) {
    if (!persistence || !saveObject || saveName.empty()) return;
    std::optional<StoredDictionary> dic = persistence->GetDictionaryValue(saveName);
    if (!dic) return;
    // The loop runs over properties, not keys, so a stored key that names no property is passed
    // over.
    for (const PropertyInfo& p : saveObject->GetClass().properties()) {
        if (!p.CanWrite() || !Selected(p, proName)) continue;
        auto it = dic->find(std::string(p.name));
        if (it != dic->end() && !it->second.empty()) p.Set(*saveObject, Read(p, it->second));
    }
}

void DataBase::SaveObjectInfo(IDataPersistence* persistence, ObjectBase* saveObject, const std::string& saveName,
                              const std::string& proName) {
    if (!persistence || !saveObject || saveName.empty()) return;
    StoredDictionary dic;
    for (const PropertyInfo& p : saveObject->GetClass().properties()) {
        if (!Selected(p, proName)) continue;
        PropertyValue v = p.Get(*saveObject);
        // With proName given, the dictionary holds at most that one entry.
        if (!v.IsNull()) dic[std::string(p.name)] = Write(p, v, true);
    }
    if (!dic.empty()) persistence->SaveDictionaryValue(saveName, dic, IsDataZip.load());
}

}  // namespace Zentro::Glimmark::DataEngine
