#pragma once
// Whatever the Escape (back) key is offered to: true when it took the key.
class IEscapeHandler {
public:
    virtual ~IEscapeHandler() = default;
    virtual bool HandleEscape() = 0;
};
