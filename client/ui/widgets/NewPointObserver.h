#pragma once
// Drives the NewPoint on its node from the server's red-dot list: the dot shows while the list
// holds one of Functions. The data engine's event may come from any thread, so the change is
// queued on the UI dispatcher.
#include <vector>

#include "dataengine/DataManage.h"
#include "model/data/Enumerations.h"
#include "platform/engine/Component.h"

class NewPointObserver : public Platform::Component {
    GLIM_COMPONENT(NewPointObserver)

public:
    using PointList = Zentro::Glimmark::DataEngine::DataManage::PointList;

    NewPointObserver() = default;
    NewPointObserver(const NewPointObserver& o) : Component(o), Functions(o.Functions) {}

    std::vector<Zentro::Glimmark::Model::FunctionType> Functions;

    // Nothing once the component is destroyed; a missing list clears the dot.
    void OnPointChanged(const PointList& points);

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    bool destroyed_ = false;
    Zentro::Glimmark::DataEngine::DataManage::PointChangedEventHandler::Scoped subscription_;
};
