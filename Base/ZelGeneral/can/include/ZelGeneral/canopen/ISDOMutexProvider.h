// zel::can_open::ISDOMutexProvider: gives the mutex that serialises the SDO
// transfers to one server (net, module). Every client transfer holds it
// from its first frame to its last; a broadcast holds those of all its
// targets. The base system installs exactly one provider at configuration
// (setSdoMutexProvider, CanOpenSDOFactory.h) before any SDO use. The
// mutexes are recursive, owned by the provider and never deleted by the
// caller.
#ifndef ZELGENERAL_CANOPEN_ISDOMUTEXPROVIDER_H
#define ZELGENERAL_CANOPEN_ISDOMUTEXPROVIDER_H

#include <cstdint>

class ZelMutexBase;

namespace zel::can_open {

class ISDOMutexProvider {
public:
    virtual ZelMutexBase* getMutex(std::uint16_t net, std::int32_t module) = 0;

protected:
    ~ISDOMutexProvider() = default;
};

} // namespace zel::can_open

#endif
