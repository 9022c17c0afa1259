#pragma once
// Saving and loading a record's properties through the local store: one property as one JSON
// text under its own name, or all of them as one dictionary of compact JSON texts under one name.
// The base of the data manager and of every API class.
#include <atomic>
#include <string>

#include "model/account/IDataPersistence.h"
#include "model/core/ObjectBase.h"

namespace Zentro::Glimmark::DataEngine {

class DataBase {
public:
    // The compression flag passed to the store on every save.
    static inline std::atomic<bool> IsDataZip{true};

    // Each property of `source` named `propertyName` (every one when empty) is read from the store
    // text under its name, when there is one. A text that does not fit the property throws.
    static void LoadDataInfo(Model::IDataPersistence* persistence, Model::ObjectBase* source,
                             const std::string& propertyName);
    // Each selected property that is not null is stored as its JSON text under its name.
    static void SaveDataInfo(Model::IDataPersistence* persistence, Model::ObjectBase* saveObject,
                             const std::string& proName);
    // The dictionary under `saveName`: each key that names a property (equal to `proName` when one
    // is given) fills it from its compact JSON text. Store read errors reach the caller.
    static void LoadObjectInfo(Model::IDataPersistence* persistence, Model::ObjectBase* saveObject,
                               const std::string& saveName, const std::string& proName);
    // The selected properties that are not null, as compact JSON texts, replace the dictionary under
    // `saveName`; nothing is stored when none is selected.
    static void SaveObjectInfo(Model::IDataPersistence* persistence, Model::ObjectBase* saveObject,
                               const std::string& saveName, const std::string& proName);
};

}  // namespace Zentro::Glimmark::DataEngine
