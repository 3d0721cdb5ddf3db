#include "ZelGeneral/event/SystemDomainProvider.h"

#include "ZelBasic/Singleton.h"

namespace zel::events {

namespace {

// The three exist before main, so that no thread races their first use.
struct NamedDomainsAtStartUp {
    NamedDomainsAtStartUp()
    {
        localDomain();
        machineDomain();
        globalDomain();
    }
} const namedDomainsAtStartUp;

} // namespace

SystemDomainProvider* SystemDomainProvider::instance()
{
    return Singleton<SystemDomainProvider>::getInstance();
}

boost::intrusive_ptr<Domain> SystemDomainProvider::createDomain(const std::string& name)
{
    return boost::intrusive_ptr<Domain>(new Domain(name));
}

const boost::intrusive_ptr<Domain>& localDomain()
{
    static const boost::intrusive_ptr<Domain> domain(SystemDomainProvider::instance()->createDomain("Local"));
    return domain;
}

const boost::intrusive_ptr<Domain>& machineDomain()
{
    // Kept to the very end: held contexts still compare with it while the
    // program's statics are destroyed.
    static const boost::intrusive_ptr<Domain>* const domain =
        new boost::intrusive_ptr<Domain>(SystemDomainProvider::instance()->createDomain("Machine"));
    return *domain;
}

const boost::intrusive_ptr<Domain>& globalDomain()
{
    // Kept to the very end: held contexts still compare with it while the
    // program's statics are destroyed.
    static const boost::intrusive_ptr<Domain>* const domain =
        new boost::intrusive_ptr<Domain>(SystemDomainProvider::instance()->createDomain("Global"));
    return *domain;
}

} // namespace zel::events
