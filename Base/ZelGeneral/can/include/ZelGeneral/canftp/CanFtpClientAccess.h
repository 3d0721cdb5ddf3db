#ifndef ZELGENERAL_CANFTP_CANFTPCLIENTACCESS_H
#define ZELGENERAL_CANFTP_CANFTPCLIENTACCESS_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/hw/HwModuleList.h"

class ZelText;

// The framework's access to the file transfer over CAN: each operation hands
// its arguments unchanged to the CanFtpClientProxy operation of the same
// request and answers its result code. Constructing one makes sure the proxy
// (with its client and server) exists; the accessor holds nothing itself.
class CanFtpClientAccess {
public:
    CanFtpClientAccess();

    std::int32_t listDirectory(const ZelFileInfo& directory, std::int32_t module, ZelList<ZelString>& lines,
                               std::uint8_t withDate, std::uint8_t withTime);
    std::int32_t listDirectory(const ZelFileInfo& directory, std::int32_t module, ZelText& sink,
                               std::uint8_t withDate, std::uint8_t withTime);
    std::int32_t download(const ZelFileInfo& source, const ZelFileInfo& destination, std::int32_t module);
    std::int32_t upload(const ZelFileInfo& source, std::int32_t module, const ZelFileInfo& destination);
    std::int32_t upload(const ZelFileInfo& source, std::int32_t module, const ZelFileInfo& destination,
                        std::int32_t clientModule);
    std::int32_t createDirectory(const ZelFileInfo& directory, std::int32_t module);
    std::int32_t removeDirectory(const ZelFileInfo& directory, std::int32_t module);
    std::int32_t deleteFile(const ZelFileInfo& file, std::int32_t module);
    std::int32_t setReadOnly(const ZelFileInfo& file, std::int32_t module, bool readOnly);
    std::int32_t queryReadOnly(const ZelFileInfo& file, std::int32_t module);
    std::int32_t rename(const ZelFileInfo& file, std::int32_t module, const ZelFileInfo& newName);
    std::int32_t downloadReleasingDisk(const ZelFileInfo& source, std::int32_t module,
                                       const ZelFileInfo& destination, std::int32_t clientModule);
    std::int32_t broadcast(const ZelFileInfo& source, const ZelFileInfo& destination, const HwModuleList& modules);
};

#endif
