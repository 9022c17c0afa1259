#pragma once
// Texts by language key, and the label component that takes its text from its key when it is
// created (the text set in the template is the default). Saving entries into the table's source
// file is an authoring aid of the editor and is not part of the client.
#include <string>

#include "platform/engine/Component.h"

class Language : public Platform::Component {
    GLIM_COMPONENT(Language)

public:
    std::string Key;

    // The pack's text, or `defaultText` when it has none or an empty one.
    static std::string Get(const std::string& key, const std::string& defaultText);
    static std::string Get(const std::string& key) { return Get(key, {}); }

protected:
    void OnCreate() override;
};
