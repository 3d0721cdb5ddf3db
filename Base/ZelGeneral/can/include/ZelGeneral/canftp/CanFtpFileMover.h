#ifndef ZELGENERAL_CANFTP_CANFTPFILEMOVER_H
#define ZELGENERAL_CANFTP_CANFTPFILEMOVER_H

#include <cstdint>

#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/hw/HwModuleList.h"

// Moves file contents between this module and others for the file-transfer
// client. Each operation answers whether the transfer succeeded. The proxy
// installs the SDO mover (CanFtpSdoFileMover) unless one is installed
// already; without one every move fails with a failed check.
class CanFtpFileMover {
public:
    virtual ~CanFtpFileMover() = default;
    virtual bool send(const ZelFileInfo& localSource, std::int32_t module, const ZelFileInfo& destination) = 0;
    virtual bool fetch(const ZelFileInfo& source, std::int32_t module, const ZelFileInfo& localDestination) = 0;
    virtual bool broadcast(const ZelFileInfo& localSource, const HwModuleList& modules,
                           const ZelFileInfo& destination) = 0;

    // Not owned; null removes it.
    static void install(CanFtpFileMover* mover);
    static CanFtpFileMover* installed();
};

#endif
