// The named domains of events and subscriptions, and the provider that
// makes domains by name.
//
//     localDomain()    "Local"    events that stay in this process
//     machineDomain()  "Machine"  events for the nodes of this machine
//     globalDomain()   "Global"   events for every node
//     nullDomain()     "Null"     the default (Domain.h)
//
// Each accessor returns the same shared object on every call; the three are
// made by the provider during static initialisation and released at
// process exit. Code that must tell the shared Local domain from an equal
// one made elsewhere compares the objects, not the names.
#ifndef ZELGENERAL_EVENT_SYSTEMDOMAINPROVIDER_H
#define ZELGENERAL_EVENT_SYSTEMDOMAINPROVIDER_H

#include <string>

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/event/Domain.h"

namespace zel::events {

class IDomainProvider {
public:
    // A new domain of that name on every call; an empty name is refused
    // (Domain).
    virtual boost::intrusive_ptr<Domain> createDomain(const std::string& name) = 0;
    virtual ~IDomainProvider() = default;
};

class SystemDomainProvider : public IDomainProvider {
public:
    // Created on first use under the singleton mutex; never deleted.
    static SystemDomainProvider* instance();

    boost::intrusive_ptr<Domain> createDomain(const std::string& name) override;
};

const boost::intrusive_ptr<Domain>& localDomain();
const boost::intrusive_ptr<Domain>& machineDomain();
const boost::intrusive_ptr<Domain>& globalDomain();

} // namespace zel::events

#endif
