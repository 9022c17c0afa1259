#include "client/ui/render/FixShader.h"

#include "platform/engine/Node.h"
#include "platform/media/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/Renderer.h"

using namespace Platform;

namespace {

// Shaders are known by name alone here, so the lookup by name is the name itself.
void Rebind(Material& material) { material.SetShader(std::string(material.Shader())); }

}  // namespace

void FixShader::OnFirstFrame() {
    for (Renderer* renderer : GetNode().GetComponentsInChildren<Renderer>())
        if (const MaterialPtr& m = renderer->CurrentMaterial()) Rebind(*m);
    for (Image* image : GetNode().GetComponentsInChildren<Image>())
        if (image->HasOwnMaterial()) Rebind(*image->material());
}
