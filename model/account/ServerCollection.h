#pragma once
// The lists of records a server hands out in one piece.
#include <string>
#include <vector>

#include "model/account/AppVersion.h"
#include "model/core/TypeOf.h"
#include "model/game/SystemRecords.h"

namespace Zentro::Glimmark::Model {

class ServerCollection : public ObjectBase {
#define ServerCollection_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(Ptr<List<Ptr<GameActivity>>>, GameActivitys)    \
    PROP(Ptr<List<Ptr<SystemMail>>>, SystemMails)        \
    PROP(Ptr<List<Ptr<RedeemCode>>>, RedeemCodes)        \
    PROP(Ptr<List<Ptr<AppVersion>>>, AppVersions)
    GLIM_RECORD(ServerCollection, ObjectBase, ServerCollection_PROPERTIES)
    GLIM_PLAIN_OBJECT

public:
    // The full type names of the records it carries, in the order the server reads them.
    static std::vector<std::string> GetTypes() {
        return {FullName(GameActivity::StaticClass()), FullName(SystemMail::StaticClass()),
                FullName(AppVersion::StaticClass()), FullName(RedeemCode::StaticClass())};
    }

private:
    static std::string FullName(const ClassInfo& cls) { return "Zentro.Glimmark.Model." + std::string(cls.name()); }
};

}  // namespace Zentro::Glimmark::Model
