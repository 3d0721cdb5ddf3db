// zel::quornet::service::Address: the network address of a node, a module
// or an IPv4 end point. Addresses are immutable, shared by an interlocked
// intrusive count (held through AddressPtr, a boost::intrusive_ptr to a
// const address) and taken from the 512-byte small-object pool. The kinds
// are ModuleAddress and EndPointIp4; a visitor tells them apart.
//
// Addresses of any kinds are ordered by the process-wide comparator
// (GlobalAddressComparator): a == b when compare(a, b) is 0, a < b when it
// is negative. AddressPtrLess orders maps keyed by AddressPtr by their
// addresses, an empty pointer before every address.
//
// Serialized as a polymorphic pointer under the kind's own export key; the
// base itself writes nothing (export key
// "{bb1c42c3-0322-4f73-b340-00d611b0c3b7}").
#ifndef ZELGENERAL_QUORNET_SERVICE_ADDRESS_H
#define ZELGENERAL_QUORNET_SERVICE_ADDRESS_H

#include <string>

#include <boost/intrusive_ptr.hpp>
#include <boost/serialization/assume_abstract.hpp>
#include <boost/serialization/export.hpp>

#include "ZelBasic/RefCountingObject.h"
#include "ZelBasic/SmallObject.h"

namespace zel::quornet::service {

class IConstAddressVisitor;

class Address : public zel::util::RefCountingObject<zel::util::MultiThread>, public zel::memory::SmallObject<512> {
public:
    ~Address() override;

    // Calls the visitor's operation for this kind with this address.
    virtual void accept(IConstAddressVisitor& visitor) const = 0;
    // The readable form; the text lives as long as the address.
    virtual const std::string& toString() const = 0;

    template <class Archive>
    void serialize(Archive& /*ar*/, const unsigned int /*version*/)
    {
    }

protected:
    Address() = default;
    // The copy starts with its own count of 0.
    Address(const Address& other) = default;
    Address& operator=(const Address& other) = delete;
};

using AddressPtr = boost::intrusive_ptr<const Address>;

// Through GlobalAddressComparator; UnsupportedTypeException for two kinds
// that no comparison is registered for.
bool operator==(const Address& a, const Address& b);
bool operator!=(const Address& a, const Address& b);
bool operator<(const Address& a, const Address& b);

struct AddressPtrLess {
    bool operator()(const AddressPtr& a, const AddressPtr& b) const
    {
        if (!a || !b) {
            return !a && b;
        }
        return *a < *b;
    }
};

} // namespace zel::quornet::service

BOOST_SERIALIZATION_ASSUME_ABSTRACT(zel::quornet::service::Address)
BOOST_CLASS_EXPORT_KEY2(zel::quornet::service::Address, "{bb1c42c3-0322-4f73-b340-00d611b0c3b7}")

#endif
