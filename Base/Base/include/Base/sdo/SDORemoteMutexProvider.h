// zel::can_open::SDORemoteMutexProvider: the SDO mutex provider of a system
// of several control modules. Transfers on the module's own second net keep
// to this module (the local mutex "SDORemoteMutexProvider,loclMTX");
// transfers to a node of the main net, which every control module reaches,
// hold a lock across all modules: the GlobalResource -100 - node, made on
// the first demand for the node and kept (at most 200 nodes; a further one
// is the map's failed check and gets the local mutex).
//
// One per program (instance), installed by the start-up's configuration
// phase. getMutex takes no lock: the SDO client calls it from its own task.
#ifndef BASE_SDO_SDOREMOTEMUTEXPROVIDER_H
#define BASE_SDO_SDOREMOTEMUTEXPROVIDER_H

#include <cstdint>
#include <memory>
#include <vector>

#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/canopen/ISDOMutexProvider.h"

namespace zel::can_open {

class SDORemoteMutexProvider : public ISDOMutexProvider {
public:
    static constexpr long kNodeCapacity = 200;
    static constexpr std::int32_t kFirstResource = -100;

    static SDORemoteMutexProvider* instance();
    SDORemoteMutexProvider();
    SDORemoteMutexProvider(const SDORemoteMutexProvider&) = delete;
    SDORemoteMutexProvider& operator=(const SDORemoteMutexProvider&) = delete;

    ZelMutexBase* getMutex(std::uint16_t net, std::int32_t module) override;

private:
    ZelMap<long, ZelMutexBase*> m_nodeMutexes;
    std::vector<std::unique_ptr<ZelMutexBase>> m_owned;
    ZelMutex m_localMutex;
};

} // namespace zel::can_open

#endif
