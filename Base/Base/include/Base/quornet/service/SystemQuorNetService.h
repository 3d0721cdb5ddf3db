// zel::quornet::service::SystemQuorNetService: the program's access to its
// network service.
//
//     SystemQuorNetService::init();                      // once, at start-up
//     IQuorNetService* service = SystemQuorNetService::getService();
//
// init initialises ENet, makes and starts the "QuorNetService context"
// (the local process of -1018, priority 5, with the system log; its thread
// runs with the system), the service proxy and the creator that builds the
// service on the program's end point on that context 2500 ms later and
// then every 2500 ms until it runs. getService is the proxy: valid from
// init on, before the service exists. A second init throws
// IllegalStateException "Already initialized" and changes nothing;
// getService before init "Not initialized".
//
// The context, the proxy and the creator live to the end of the program.
#ifndef BASE_QUORNET_SERVICE_SYSTEMQUORNETSERVICE_H
#define BASE_QUORNET_SERVICE_SYSTEMQUORNETSERVICE_H

#include "QuorNet/quornet/service/IQuorNetService.h"

namespace zel::quornet::service {

class SystemQuorNetService {
public:
    static void init();
    static IQuorNetService* getService();

    SystemQuorNetService() = delete;
};

} // namespace zel::quornet::service

#endif
