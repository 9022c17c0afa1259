#pragma once
// One hold on one of the UI root's counters (the Escape block or the background requests),
// released at most once: by Release, or when the token goes. A token taken while no root exists
// holds nothing; one whose root went releases nothing.
#include <utility>

#include "platform/engine/Ref.h"

class ViewSystem;

class EscapeToken {
public:
    enum class Kind { Escape, BackgroundRequest };

    EscapeToken() = default;
    EscapeToken(ViewSystem* root, Kind kind);
    EscapeToken(EscapeToken&& o) noexcept : root_(std::exchange(o.root_, {})), kind_(o.kind_) {}
    EscapeToken& operator=(EscapeToken&& o) noexcept;
    EscapeToken(const EscapeToken&) = delete;
    EscapeToken& operator=(const EscapeToken&) = delete;
    ~EscapeToken() { Release(); }

    bool Held() const;
    void Release();

private:
    Platform::Ref<ViewSystem> root_;
    Kind kind_ = Kind::Escape;
};
