// The module address resolvers: between module numbers and the network
// addresses of the modules (IAddressResolver), over the built-in module
// table (every default address has port 19000):
//
//   module  node  default address          module  node  default address
//   7       10    192.168.100.10           1       31    192.168.100.31
//   10      20    192.168.100.20           2       32    192.168.100.32
//   11      21    192.168.100.21           3       33    192.168.100.33
//   12      22    192.168.100.22           4       34    192.168.100.34
//   13      23    192.168.100.23           120     40    192.168.100.40
//   0       30    192.168.100.30           121     41    192.168.100.41
//
// A module outside the table throws NoSuchElementException. getNodeCode of
// a and b is ((node(b) | 0x80) << 7) | (node(a) & 0x7F). getModuleNumberOf
// gives the first module, in increasing number, whose address equals the
// (translated back) address; -1 when none.
//
// AddressResolverTgt (a program on the target control unit): its own
// module is its own end point; the others are their table addresses passed
// through the address file's translator.
//
// AddressResolverSim (every program on one PC): a module is reached at
// 127.0.0.1 on base port + module number, unless the address file maps
// its table address, which then wins.
#ifndef BASE_QUORNET_SERVICE_ADDRESSRESOLVERS_H
#define BASE_QUORNET_SERVICE_ADDRESSRESOLVERS_H

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Base/quornet/service/AddressTranslator.h"
#include "ZelGeneral/quornet/service/EndPointIp4.h"
#include "ZelGeneral/quornet/service/IAddressResolver.h"

namespace zel::quornet::service {

namespace detail {

// One row of the module table.
struct AddressInfo {
    std::int32_t moduleNumber;
    std::uint32_t nodeNumber;
    AddressPtr address;
    AddressPtr currentAddress;
};

} // namespace detail

class AddressResolverBase : public IAddressResolver {
public:
    explicit AddressResolverBase(std::shared_ptr<IAddressTranslator> fileTranslator);

    int getNodeCode(std::int32_t moduleA, std::int32_t moduleB) const override;

    // The module numbers of the table, in increasing order.
    std::vector<std::int32_t> getModuleNumbers() const;

protected:
    const detail::AddressInfo& row(std::int32_t moduleNumber) const;
    std::int32_t moduleOf(const Address& address) const;
    const IAddressTranslator& fileTranslator() const { return *m_fileTranslator; }

private:
    std::map<std::int32_t, std::shared_ptr<detail::AddressInfo>> m_table;
    std::shared_ptr<IAddressTranslator> m_fileTranslator;
};

class AddressResolverTgt : public AddressResolverBase {
public:
    AddressResolverTgt(std::int32_t ownModuleNumber, boost::intrusive_ptr<const EndPointIp4> ownEndPoint,
                       std::shared_ptr<IAddressTranslator> fileTranslator);

    AddressPtr getAddress(std::int32_t moduleNumber) const override;
    std::int32_t getModuleNumberOf(const Address& address) const override;

private:
    std::int32_t m_ownModuleNumber;
    boost::intrusive_ptr<const EndPointIp4> m_ownEndPoint;
};

class AddressResolverSim : public AddressResolverBase {
public:
    AddressResolverSim(std::shared_ptr<IAddressTranslator> fileTranslator, std::uint16_t basePort);

    AddressPtr getAddress(std::int32_t moduleNumber) const override;
    std::int32_t getModuleNumberOf(const Address& address) const override;

private:
    AddressTranslator m_simulation;
};

} // namespace zel::quornet::service

#endif
