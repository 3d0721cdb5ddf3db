// The making of the address resolvers and the program's own network
// addresses.
//
// AddressResolverFactory::create: simulated, an AddressResolverSim over the
// translator of "quoraddress.txt" (empty without the file) and the base
// port of the "-port" option (19000 by default); otherwise an
// AddressResolverTgt of the program's own module at 127.0.0.1:19000, over
// the file's translator when the file exists and no translation otherwise.
// A malformed address file counts as a missing one: its error (file, line,
// column and what was expected) is printed once in the program. A malformed
// "-port" throws NoSuchArgumentException. The OS shell names the disk (null: the
// process-wide one).
//
// The PC build is the simulated set-up (every program on one computer).
//
// getSystemAddressResolver: the process-wide resolver, made on first use
// under the singleton mutex and kept.
// getAddressOfModule: the system resolver's address of a module.
// getLocalEndPoint: where this program's network service listens: the
// address of the "-bind" option (127.0.0.1 by default) with the port that
// a fresh resolver gives the own module (base port + module number, or the
// address file's port); 19000 when that address is not an end point.
// getAcceptedPeers: the end points of every module of the table as the
// system resolver gives them: the only ones the network service talks to.
// getSystemInternetAddressFactory: the process-wide factory (made on first
// use under the singleton mutex, with a resolver of its own) that turns
// module addresses into their modules' network addresses.
// registerModuleAddressComparisons: teaches the global address comparator
// to compare a module address with an end point (by the system resolver's
// address of the module), once per process; the start-up calls it.
#ifndef BASE_QUORNET_SERVICE_ADDRESSRESOLVERFACTORY_H
#define BASE_QUORNET_SERVICE_ADDRESSRESOLVERFACTORY_H

#include <memory>
#include <vector>

#include "Base/quornet/service/AddressResolvers.h"
#include "Hw/OsShell.h"
#include "QuorNet/quornet/service/IInternetAddressFactory.h"

namespace zel::quornet::service {

constexpr bool kSimulatedPlatform = true;

class AddressResolverFactory {
public:
    explicit AddressResolverFactory(bool simulated, zel::hw::IOsShell* osShell = nullptr)
        : m_simulated(simulated), m_osShell(osShell)
    {
    }

    std::shared_ptr<AddressResolverBase> create() const;

private:
    bool m_simulated;
    zel::hw::IOsShell* m_osShell;
};

AddressResolverBase& getSystemAddressResolver();
AddressPtr getAddressOfModule(std::int32_t moduleNumber);
EndPointIp4 getLocalEndPoint();
EndPointIp4 getLocalEndPoint(std::int32_t moduleNumber);
std::vector<EndPointIp4> getAcceptedPeers();
IInternetAddressFactory* getSystemInternetAddressFactory();
void registerModuleAddressComparisons();

} // namespace zel::quornet::service

#endif
