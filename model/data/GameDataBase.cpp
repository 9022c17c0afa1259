/*
 * Looks up a member by key among the extension values, answering a null Value when either the
 * dictionary or the key is absent.
 */
#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

Value GameDataBase::GetExtObjectValue(std::string_view key) const {
    const ExtDictionary* dic = FindExtDic();
    if (!dic) return Value::Null();
    const Value* v = dic->Find(key);
    return v ? *v : Value::Null();
}

}  // namespace Zentro::Glimmark::Model
