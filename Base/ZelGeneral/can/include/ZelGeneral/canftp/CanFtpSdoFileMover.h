#ifndef ZELGENERAL_CANFTP_CANFTPSDOFILEMOVER_H
#define ZELGENERAL_CANFTP_CANFTPSDOFILEMOVER_H

#include <mutex>

#include "ZelGeneral/canftp/CanFtpFileMover.h"

// The file moves of the file-transfer client over the SDO block transfers of
// its client dictionary entries: a download made from the items -110010 and
// -110011, an upload from -110021 and -110020, a broadcast from -110030 and
// -110011, each made for one transfer and run under its own lock.
class CanFtpSdoFileMover : public CanFtpFileMover {
public:
    // The program's mover, made on first use.
    static CanFtpSdoFileMover* instance();

    bool send(const ZelFileInfo& localSource, std::int32_t module, const ZelFileInfo& destination) override;
    bool fetch(const ZelFileInfo& source, std::int32_t module, const ZelFileInfo& localDestination) override;
    bool broadcast(const ZelFileInfo& localSource, const HwModuleList& modules,
                   const ZelFileInfo& destination) override;

private:
    std::mutex m_downloadLock;
    std::mutex m_uploadLock;
    std::mutex m_broadcastLock;
};

#endif
