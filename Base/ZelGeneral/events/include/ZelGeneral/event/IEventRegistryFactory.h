// zel::events::IEventRegistryFactory: makes the node's event registry when
// it is first needed (SystemEventRegistry). Start-up installs the system's
// builder; tests install their own.
#ifndef ZELGENERAL_EVENT_IEVENTREGISTRYFACTORY_H
#define ZELGENERAL_EVENT_IEVENTREGISTRYFACTORY_H

namespace zel::events {

class IEventRegistry;

class IEventRegistryFactory {
public:
    // A new registry; ownership passes to the caller.
    virtual IEventRegistry* create() = 0;
    virtual ~IEventRegistryFactory() = default;
};

} // namespace zel::events

#endif
