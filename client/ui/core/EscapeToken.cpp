/*
 * Raises a counter on the root when made and lowers the same one when released or overwritten.
 */
#include "client/ui/core/EscapeToken.h"

#include "client/ui/core/ViewSystem.h"

EscapeToken::EscapeToken(ViewSystem* root, Kind kind) : root_(root), kind_(kind) {
    if (!root) return;
    if (kind_ == Kind::Escape)
        root->SuspendEscape();
    else
        root->SuspendBackgroundRequest();
}

EscapeToken& EscapeToken::operator=(EscapeToken&& o) noexcept {
    if (this != &o) {
        // Must run before kind_ changes, since kind_ picks the counter to lower.
        Release();
        root_ = std::exchange(o.root_, {});
        kind_ = o.kind_;
    }
    return *this;
}

void EscapeToken::Release() {
    ViewSystem* root = root_.Get();
    // Cleared first, so a repeated call finds nothing.
    root_ = {};
    if (!root) return;
    if (kind_ == Kind::Escape)
        root->ResumeEscape();
    else
        root->ResumeBackgroundRequest();
}

bool EscapeToken::Held() const { return static_cast<bool>(root_); }
