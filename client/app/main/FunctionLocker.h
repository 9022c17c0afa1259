#pragma once
// The lock on a building or button: its lock picture shows while the function is closed, and with
// HiddenFunction the whole control hides then. It follows the player's level.
#include <string>

#include "model/core/ObjectBase.h"
#include "model/data/Enumerations.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

namespace Zentro::Glimmark::Model {
class UserDetail;
}

class FunctionLocker : public Platform::Component {
    GLIM_COMPONENT(FunctionLocker)

public:
    FunctionLocker() = default;
    FunctionLocker(const FunctionLocker& o)
        : Component(o), Locker(o.Locker), Function(o.Function), HiddenFunction(o.HiddenFunction) {}

    Platform::Ref<Platform::RectTransform> Locker;
    Zentro::Glimmark::Model::FunctionType Function = Zentro::Glimmark::Model::FunctionType::ftNone;
    bool HiddenFunction = false;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(Locker); }

    void Refresh();
    // On the main thread, for a change of the player's level (queued from the model's event, which
    // may come on a reply's thread).
    void OnLevelChanged(const std::string& propertyName);

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDestroyed() override { subscription_.Reset(); }

private:
    Zentro::Glimmark::Model::ObjectBase::PropertyChangedEvent::Scoped subscription_;
    bool started_ = false;
};
