// zel::can_open::SdoClientEngine: what the download and the upload engine of
// the SDO client hold alike, and the session each of their transfers runs
// in: the SDO mutex of the server, then the engine's own mutex, and the
// server's answers registered with the engine's CAN service while it runs
// (SdoClientSession.h).
#ifndef ZELGENERAL_CANOPEN_SDOCLIENTENGINE_H
#define ZELGENERAL_CANOPEN_SDOCLIENTENGINE_H

#include <cstdint>
#include <functional>
#include <memory>

#include "Hw/ZelMutex.h"
#include "ZelGeneral/canopen/SdoFwd.h"

namespace zel::can_open {

class SdoClientEngine {
public:
    SdoClientEngine(const SdoClientEngine&) = delete;
    SdoClientEngine& operator=(const SdoClientEngine&) = delete;

protected:
    // None is owned but the CAN service, which is shared. The engine's mutex
    // has the engine's name, and so has the service made from the program's
    // CAN service factory when none is given.
    SdoClientEngine(const char* name, ISDOMutexProvider& mutexProvider, ZelDataBase* database,
                    zel::hw::IOsShell* osShell, std::shared_ptr<zel::can::ICanService> service);
    ~SdoClientEngine();

    // transfer(link) in a session with the module's server on the net, and
    // its answer; false at once for module -1, which has no server.
    bool inSession(std::uint16_t net, std::int32_t module, const std::function<bool(SdoLink&)>& transfer);

    ISDOMutexProvider& m_mutexProvider;
    ZelDataBase* m_database;
    zel::hw::IOsShell* m_osShell;

private:
    ZelMutex m_transferMutex;
    std::shared_ptr<zel::can::ICanService> m_service;
};

} // namespace zel::can_open

#endif
