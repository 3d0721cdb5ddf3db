// zel::remotefile::CanFileHandlerProvider: remote file access over the CAN
// bus, one per process: a CanFileHandler over the SDO download and upload
// clients of the program's CANopen SDO factory, and a
// CanMultiCopyRemoteFiles over that handler and the factory's broadcast
// load client. Made on first use under the singleton mutex (the SDO mutex
// provider must be installed by then, see CanOpenSDOFactory); never
// destroyed.
#ifndef ZELGENERAL_REMOTEFILE_CANFILEHANDLERPROVIDER_H
#define ZELGENERAL_REMOTEFILE_CANFILEHANDLERPROVIDER_H

#include <memory>

#include "ZelBasic/Singleton.h"
#include "ZelGeneral/remotefile/CanFileHandler.h"
#include "ZelGeneral/remotefile/CanMultiCopyRemoteFiles.h"
#include "ZelGeneral/remotefile/IRemoteFileHandlerProvider.h"

namespace zel::remotefile {

class CanFileHandlerProvider : public IRemoteFileHandlerProvider {
public:
    static CanFileHandlerProvider* instance();

    IRemoteFile* getRemoteFile() override { return m_handler.get(); }
    IMultiCopyRemoteFiles* getMultiCopy() override { return m_multiCopy.get(); }

    CanFileHandlerProvider(const CanFileHandlerProvider&) = delete;
    CanFileHandlerProvider& operator=(const CanFileHandlerProvider&) = delete;

private:
    friend class Singleton<CanFileHandlerProvider>;

    CanFileHandlerProvider();
    ~CanFileHandlerProvider() = default;

    std::unique_ptr<CanFileHandler> m_handler;
    std::unique_ptr<CanMultiCopyRemoteFiles> m_multiCopy;
};

} // namespace zel::remotefile

#endif
