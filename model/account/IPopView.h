#pragma once
// The handle of a view asked for through the view bridge. Any thread may call it; the work is
// queued to the main thread.
#include <string>

namespace Zentro::Glimmark::Model {

class IPopView {
public:
    virtual ~IPopView() = default;

    // Marks the handle closed and closes the view; a handle closed before its view appeared never
    // shows it.
    virtual void Close() = 0;
    // Relabel the buttons of a message box.
    virtual void SetConfirmText(const std::string& text) = 0;
    virtual void SetCancelText(const std::string& text) = 0;
};

}  // namespace Zentro::Glimmark::Model
