#include "ZelGeneral/quornet/service/AddressComparator.h"

#include "ZelBasic/Singleton.h"
#include "ZelGeneral/quornet/service/EndPointIp4.h"
#include "ZelGeneral/quornet/service/ModuleAddress.h"

namespace zel::quornet::service {

int AddressComparator::compare(const Address& a, const Address& b) const
{
    try {
        return m_dispatcher.dispatch(a, b);
    } catch (const zel::multimd::NoSuchCallbackException& e) {
        throw UnsupportedTypeException(__FILE__, __LINE__, e);
    }
}

GlobalAddressComparator* GlobalAddressComparator::instance()
{
    return Singleton<GlobalAddressComparator>::getInstance();
}

GlobalAddressComparator::GlobalAddressComparator()
{
    getDispatcher().add<ModuleAddress, ModuleAddress>(&compareModuleAddresses);
    getDispatcher().add<EndPointIp4, EndPointIp4>(&EndPointIp4::compare);
}

UnsupportedTypeException::UnsupportedTypeException(const char* file, std::int32_t line,
                                                   const zel::multimd::NoSuchCallbackException& cause)
    : zel::exception::BaseException(file, line, "Unsupported types"),
      zel::exception::NotSupportedOperationException(file, line, "Unsupported types"),
      m_cause(cause)
{
}

UnsupportedTypeException::~UnsupportedTypeException() = default;

void UnsupportedTypeException::describe(std::string& out) const
{
    zel::exception::NotSupportedOperationException::describe(out);
    out += " ";
    out += m_cause.what();
}

} // namespace zel::quornet::service
