// zel::can_open::SDOSingleModuleMutexProvider: the SDO mutex provider of a
// system on one module: "SDOSingleModuleMutexProviderCE" for net 0 and
// "SDOSingleModuleMutexProviderLO" for every other net, whatever the module,
// so all transfers of one net are serialised.
#ifndef ZELGENERAL_CANOPEN_SDOSINGLEMODULEMUTEXPROVIDER_H
#define ZELGENERAL_CANOPEN_SDOSINGLEMODULEMUTEXPROVIDER_H

#include "Hw/ZelMutex.h"
#include "ZelGeneral/canopen/ISDOMutexProvider.h"

namespace zel::can_open {

class SDOSingleModuleMutexProvider : public ISDOMutexProvider {
public:
    // The program's provider, made on first use under the singleton mutex.
    static SDOSingleModuleMutexProvider* instance();

    SDOSingleModuleMutexProvider();
    SDOSingleModuleMutexProvider(const SDOSingleModuleMutexProvider&) = delete;
    SDOSingleModuleMutexProvider& operator=(const SDOSingleModuleMutexProvider&) = delete;

    ZelMutexBase* getMutex(std::uint16_t net, std::int32_t module) override;

private:
    ZelMutex m_centralMutex;
    ZelMutex m_localMutex;
};

} // namespace zel::can_open

#endif
