// The start of the peers that serve their disks to the other nodes and reach
// theirs, started as "<program> <module> -port=<base port>
// -modules=<m>,<m>...": the program's start (PeerLines.h) with the prints as
// "print <text>" lines, then the database start's log, event registry,
// network and remote file steps with the network on and the modules of the
// list as the main modules; with the service registry step before the remote
// files for the peers that offer services.
#ifndef BASE_TESTPEERS_NETWORKEDPEER_H
#define BASE_TESTPEERS_NETWORKEDPEER_H

#include <cstdint>

#include "Base/process/BaseProcessMap.h"
#include "Base/quornet/service/ServiceRegistryStartup.h"
#include "Base/startup/BaseInit.h"
#include "PeerLines.h"
#include "ZelGeneral/database/StartupSettings.h"
#include "ZelGeneral/event/IEventRegistry.h"
#include "ZelGeneral/event/SystemEventRegistry.h"

namespace peerlines {

// The start-up steps of the database start that the peers need.
class NetworkedPeerInit : public BaseInit {
public:
    NetworkedPeerInit(int argc, char** argv) : BaseInit(0, nullptr, argc, argv) {}
    void startSteps(bool serviceRegistry)
    {
        startLogServices();
        startEventRegistry();
        startNetwork();
        if (serviceRegistry) {
            zel::service::startServiceRegistry();
        }
        startRemoteFiles();
        zel::events::SystemEventRegistry::instance()->getLocalDispatcher();
    }
};

// The start after the framework hooks, up to the tasks' start (OSH_start).
inline void startNetworkedPeer(int argc, char** argv, const char* name, bool serviceRegistry)
{
    startProgram(name, true, &printLine);
    static NetworkedPeerInit* init = new NetworkedPeerInit(argc, argv);
    static BaseProcessMap processes;
    StartupSettings::instance()->network().setProperty("Enabled", true);
    for (std::int32_t module : modulesOption(argc, argv)) {
        init->mainHwModules().addTail(module);
    }
    init->startSteps(serviceRegistry);
}

} // namespace peerlines

#endif
