// zel::quornet::service::ModuleAddress: the address of a node named by its
// module number (signed 32-bit).
//
//     AddressPtr node = ModuleAddress::create(7);   // shared for 0..999
//
// Serialized (export key "{6a5a6316-bc73-4eb1-8e72-ee022f24551c}", class
// version 0) as the Address base, then the module number (4 bytes). The
// cached text is not written; it is rebuilt after loading.
#ifndef ZELGENERAL_QUORNET_SERVICE_MODULEADDRESS_H
#define ZELGENERAL_QUORNET_SERVICE_MODULEADDRESS_H

#include <cstdint>
#include <string>

#include <boost/intrusive_ptr.hpp>
#include <boost/serialization/access.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/split_member.hpp>

#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"
#include "ZelGeneral/quornet/service/Address.h"

namespace zel::quornet::service {

class ModuleAddress : public Address {
public:
    static constexpr std::int32_t kSharedModules = 1000;

    // Module 0.
    ModuleAddress();
    explicit ModuleAddress(std::int32_t moduleNumber);
    ModuleAddress(const ModuleAddress& other);
    ~ModuleAddress() override;

    // For 0 to 999 the one shared address of a process-wide table (built
    // whole on the first such call, under the singleton mutex, never
    // released); for any other number a new address.
    static boost::intrusive_ptr<const ModuleAddress> create(std::int32_t moduleNumber);

    std::int32_t getModuleNumber() const { return m_moduleNumber; }

    void accept(IConstAddressVisitor& visitor) const override;
    // The module number in decimal ("%d"), built once under the singleton
    // mutex.
    const std::string& toString() const override;

    void save(zel::serialization::IOutputArchive& ar, const unsigned int version) const;
    void load(zel::serialization::IInputArchive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    friend class boost::serialization::access;

    std::int32_t m_moduleNumber;
    mutable std::string m_text;
    mutable bool m_textValid;
};

// -1, 0 or 1 by the module numbers (signed).
int compareModuleAddresses(const ModuleAddress& a, const ModuleAddress& b);

} // namespace zel::quornet::service

BOOST_CLASS_EXPORT_KEY2(zel::quornet::service::ModuleAddress, "{6a5a6316-bc73-4eb1-8e72-ee022f24551c}")

#endif
