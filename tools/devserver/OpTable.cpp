#include "tools/devserver/OpTable.h"

namespace Zentro::Glimmark::DevServer {

const OpTable& OpTable::All() {
    static const OpTable table = [] {
        OpTable t;
#define GLIM_DEVSERVER_ADD(Name) Add##Name##Ops(t);
        GLIM_DEVSERVER_CONTROLLERS(GLIM_DEVSERVER_ADD)
#undef GLIM_DEVSERVER_ADD
        return t;
    }();
    return table;
}

const OpTable::Op* OpTable::Find(const std::string& op) const {
    auto it = ops_.find(op);
    return it == ops_.end() ? nullptr : &it->second;
}

}  // namespace Zentro::Glimmark::DevServer
