// The comparison of two addresses of any kinds, by double dispatch on
// their dynamic kinds.
//
// IAddressComparator::compare (a, b): negative when a orders before b, 0
// when they are equal, positive when a orders after b.
//
// AddressComparator answers from its table of comparisons per ordered pair
// of kinds; a pair without one throws UnsupportedTypeException ("Unsupported
// types", carrying the dispatcher's NoSuchCallbackException). Comparisons
// are added through getDispatcher during start-up.
//
// GlobalAddressComparator::instance: the process-wide comparator, made on
// first use with the comparisons of two module addresses (by module
// number, signed) and of two IPv4 end points (EndPointIp4::compare). The
// comparisons between a module address and an end point belong to the
// system's address resolver, which registers them at start-up.
#ifndef ZELGENERAL_QUORNET_SERVICE_ADDRESSCOMPARATOR_H
#define ZELGENERAL_QUORNET_SERVICE_ADDRESSCOMPARATOR_H

#include <cstdint>
#include <string>

#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/multimd/NoSuchCallbackException.h"
#include "ZelGeneral/multimd/detail/BasicDoubleDispatcher.h"
#include "ZelGeneral/quornet/service/Address.h"

namespace zel::quornet::service {

class IAddressComparator {
public:
    virtual int compare(const Address& a, const Address& b) const = 0;
    virtual ~IAddressComparator() = default;
};

class AddressComparator : public IAddressComparator {
public:
    using Dispatcher = zel::multimd::detail::BasicDoubleDispatcher<Address, int>;

    int compare(const Address& a, const Address& b) const override;

    Dispatcher& getDispatcher() { return m_dispatcher; }

private:
    Dispatcher m_dispatcher;
};

class GlobalAddressComparator : public AddressComparator {
public:
    static GlobalAddressComparator* instance();

    GlobalAddressComparator();
};

// The description of NotSupportedOperationException ("Unsupported types"),
// a blank, then the complete text of the cause.
class UnsupportedTypeException : public zel::exception::NotSupportedOperationException {
public:
    UnsupportedTypeException(const char* file, std::int32_t line, const zel::multimd::NoSuchCallbackException& cause);
    UnsupportedTypeException(const UnsupportedTypeException& other) = default;
    ~UnsupportedTypeException() override;

    void describe(std::string& out) const override;

    const zel::multimd::NoSuchCallbackException& getCause() const { return m_cause; }

private:
    zel::multimd::NoSuchCallbackException m_cause;
};

} // namespace zel::quornet::service

#endif
