// zel::service::GlobalServiceRegistry: the process-wide access to the
// program's service registry client, set once by the start-up.
//
//   getRegistryClient   the client; IllegalStateException "Registry client
//                       has not been set" before the start-up set it
//   setRegistryClient   stores the client (not owned; it lives to the end of
//                       the program); a second call, with any pointer,
//                       throws IllegalStateException "Registry client has
//                       already been set" and leaves the first in place
//
// The setter is safe against a concurrent setter (the singleton mutex and a
// second test); the getter takes no lock and is used after the start-up.
#ifndef ZELGENERAL_SERVICE_GLOBALSERVICEREGISTRY_H
#define ZELGENERAL_SERVICE_GLOBALSERVICEREGISTRY_H

#include "ZelGeneral/service/IServiceRegistry.h"

namespace zel::service {

class GlobalServiceRegistry {
public:
    static IServiceRegistry* getRegistryClient();
    static void setRegistryClient(IServiceRegistry* client);
};

} // namespace zel::service

#endif
