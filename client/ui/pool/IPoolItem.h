#pragma once
// A pooled object that resets itself: OnInstantiate each time it is handed out, OnDestroy each
// time it is handed back (a pool hook, not the end of the object's life).
class IPoolItem {
public:
    virtual ~IPoolItem() = default;
    virtual void OnInstantiate() = 0;
    virtual void OnDestroy() = 0;
};
