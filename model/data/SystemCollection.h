/*
 * Declares a record class over six lists of row records, with one property list that feeds two
 * macros. BuildSources::Tables walks the class's properties and picks those of list kind, so a
 * table added here joins its comparison without further code.
 */
#pragma once
// The system tables of the table store; a list is null until data for it arrives.
#include "model/data/CollectionBase.h"
#include "model/data/GDErrorPath.h"
#include "model/data/GDFunctionPath.h"
#include "model/data/GDHeaderInfo.h"
#include "model/data/GDShopConfig.h"
#include "model/data/GDSystemConfig.h"
#include "model/data/GDUpgradeExp.h"

namespace Zentro::Glimmark::Model {

class SystemCollection : public CollectionBase {
#define SystemCollection_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(Ptr<List<Ptr<GDSystemConfig>>>, SystemConfigs)  \
    PROP(Ptr<List<Ptr<GDUpgradeExp>>>, UpgradeExps)      \
    PROP(Ptr<List<Ptr<GDErrorPath>>>, ErrorPaths)        \
    PROP(Ptr<List<Ptr<GDShopConfig>>>, ShopConfigs)      \
    PROP(Ptr<List<Ptr<GDHeaderInfo>>>, HeaderInfos)      \
    PROP(Ptr<List<Ptr<GDFunctionPath>>>, FunctionPaths)
    GLIM_RECORD(SystemCollection, CollectionBase, SystemCollection_PROPERTIES)
};
// Takes the same list as GLIM_RECORD, so a new table needs one edit.
GLIM_EXTERN_PROPERTY_TYPES(SystemCollection_PROPERTIES)

}  // namespace Zentro::Glimmark::Model
