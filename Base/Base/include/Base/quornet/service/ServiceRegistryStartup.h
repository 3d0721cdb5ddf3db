// zel::service::startServiceRegistry: the start-up's service registry step,
// run once after the network step, with the network on or off. It makes the
// context "ServiceRegistryContext" (logical process -1013, priority 2, stack
// 16384 bytes, mailbox 300, the system log, started with the system), the
// context's service end point, the local registry, the remote registry
// builder and manager and the command handler over them, starts the
// context, and installs a client on the context's message end point in the
// global service registry. The objects live to the end of the program.
// Nothing is caught: a failure passes to the start-up.
#ifndef BASE_QUORNET_SERVICE_SERVICEREGISTRYSTARTUP_H
#define BASE_QUORNET_SERVICE_SERVICEREGISTRYSTARTUP_H

namespace zel::service {

void startServiceRegistry();

} // namespace zel::service

#endif
