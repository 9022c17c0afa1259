#pragma once
// A reply whose result is an observable list, for views that bind to it. T is the element type.
#include "model/account/RespBase.h"
#include "model/core/ObservableCollection.h"

namespace Zentro::Glimmark::Model {

template <class T>
class RespCollectionList : public RespBase {
#define RespCollectionList_PROPERTIES(PROP, FIELD, GETTER) PROP(Ptr<ObservableCollection<T>>, list)
    GLIM_TEMPLATE_RECORD(RespCollectionList, RespBase, RespCollectionList_PROPERTIES, T)

public:
    void ResetResultByError() override {
        RespBase::ResetResultByError();
        list(nullptr);
    }
};

}  // namespace Zentro::Glimmark::Model
