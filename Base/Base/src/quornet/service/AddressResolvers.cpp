#include "Base/quornet/service/AddressResolvers.h"

#include "ZelBasic/Exceptions.h"

namespace zel::quornet::service {

namespace {

struct Row {
    std::int32_t module;
    std::uint32_t node;
};

// In the order the table is filled.
constexpr Row kModules[] = {{7, 10}, {10, 20}, {11, 21}, {12, 22}, {13, 23}, {0, 30},
                            {1, 31}, {2, 32},  {3, 33},  {4, 34},  {120, 40}, {121, 41}};

} // namespace

AddressResolverBase::AddressResolverBase(std::shared_ptr<IAddressTranslator> fileTranslator)
    : m_fileTranslator(std::move(fileTranslator))
{
    for (const Row& row : kModules) {
        AddressPtr address(new EndPointIp4(192, 168, 100, row.node, 19000));
        m_table.emplace(row.module, std::make_shared<detail::AddressInfo>(
                                        detail::AddressInfo{row.module, row.node & 0xFFu, address, address}));
    }
}

const detail::AddressInfo& AddressResolverBase::row(std::int32_t moduleNumber) const
{
    const auto found = m_table.find(moduleNumber);
    if (found == m_table.end()) {
        throw zel::exception::NoSuchElementException(__FILE__, __LINE__, "");
    }
    return *found->second;
}

int AddressResolverBase::getNodeCode(std::int32_t moduleA, std::int32_t moduleB) const
{
    const std::uint32_t nodeA = row(moduleA).nodeNumber;
    const std::uint32_t nodeB = row(moduleB).nodeNumber;
    return static_cast<int>(((nodeB | 0x80u) << 7) | (nodeA & 0x7Fu));
}

std::vector<std::int32_t> AddressResolverBase::getModuleNumbers() const
{
    std::vector<std::int32_t> numbers;
    for (const auto& entry : m_table) {
        numbers.push_back(entry.first);
    }
    return numbers;
}

std::int32_t AddressResolverBase::moduleOf(const Address& address) const
{
    for (const auto& [number, info] : m_table) {
        if (*info->currentAddress == address) {
            return number;
        }
    }
    return -1;
}

AddressResolverTgt::AddressResolverTgt(std::int32_t ownModuleNumber,
                                       boost::intrusive_ptr<const EndPointIp4> ownEndPoint,
                                       std::shared_ptr<IAddressTranslator> fileTranslator)
    : AddressResolverBase(std::move(fileTranslator)), m_ownModuleNumber(ownModuleNumber),
      m_ownEndPoint(std::move(ownEndPoint))
{
}

AddressPtr AddressResolverTgt::getAddress(std::int32_t moduleNumber) const
{
    if (moduleNumber == m_ownModuleNumber) {
        return m_ownEndPoint;
    }
    return fileTranslator().translate(row(moduleNumber).currentAddress);
}

std::int32_t AddressResolverTgt::getModuleNumberOf(const Address& address) const
{
    return moduleOf(fileTranslator().reverse(address));
}

AddressResolverSim::AddressResolverSim(std::shared_ptr<IAddressTranslator> fileTranslator, std::uint16_t basePort)
    : AddressResolverBase(std::move(fileTranslator)), m_simulation([basePort] {
          AddressTable table;
          for (const Row& row : kModules) {
              const auto port = static_cast<std::uint16_t>(basePort + row.module);
              table[new EndPointIp4(192, 168, 100, row.node, 19000)] = new EndPointIp4(127, 0, 0, 1, port);
          }
          return table;
      }())
{
}

AddressPtr AddressResolverSim::getAddress(std::int32_t moduleNumber) const
{
    const AddressPtr& current = row(moduleNumber).currentAddress;
    const AddressPtr& translated = fileTranslator().translate(current);
    if (&translated != &current) {
        return translated;
    }
    return m_simulation.translate(current);
}

std::int32_t AddressResolverSim::getModuleNumberOf(const Address& address) const
{
    const Address& reversed = fileTranslator().reverse(address);
    if (&reversed != &address) {
        return moduleOf(reversed);
    }
    return moduleOf(m_simulation.reverse(address));
}

} // namespace zel::quornet::service
