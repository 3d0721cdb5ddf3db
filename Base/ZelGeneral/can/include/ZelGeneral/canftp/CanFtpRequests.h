#ifndef ZELGENERAL_CANFTP_CANFTPREQUESTS_H
#define ZELGENERAL_CANFTP_CANFTPREQUESTS_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/hw/HwModuleList.h"

class CanFtpClientMail;
class ZelText;

// The file-transfer requests of the framework's callers, shared by
// CanFtpClientProxy and CanFtpClientAccess: each operation builds its request
// and hands it over (handOver) to the file-transfer client of this module,
// unless it names another client, and answers the result code
// (CanFtpResult).
class CanFtpRequests {
public:
    virtual ~CanFtpRequests() = default;

    // The listing of the directory (date and time columns as chosen), one
    // line each; it travels through the RAM-disk file "CFCP_dl".
    std::int32_t listDirectory(const ZelFileInfo& directory, std::int32_t module, ZelText& sink, std::uint8_t withDate,
                               std::uint8_t withTime);
    std::int32_t listDirectory(const ZelFileInfo& directory, std::int32_t module, ZelList<ZelString>& lines,
                               std::uint8_t withDate, std::uint8_t withTime);
    // Sends the local source file to the destination on the module.
    std::int32_t download(const ZelFileInfo& source, const ZelFileInfo& destination, std::int32_t module);
    // Fetches the source file of the module into the local destination.
    std::int32_t upload(const ZelFileInfo& source, std::int32_t module, const ZelFileInfo& destination);
    // The same, executed by the client of clientModule.
    std::int32_t upload(const ZelFileInfo& source, std::int32_t module, const ZelFileInfo& destination,
                        std::int32_t clientModule);
    std::int32_t createDirectory(const ZelFileInfo& directory, std::int32_t module);
    std::int32_t removeDirectory(const ZelFileInfo& directory, std::int32_t module);
    std::int32_t deleteFile(const ZelFileInfo& file, std::int32_t module);
    std::int32_t setReadOnly(const ZelFileInfo& file, std::int32_t module, bool readOnly);
    // 4 when read-only, 5 when not.
    std::int32_t queryReadOnly(const ZelFileInfo& file, std::int32_t module);
    // Executed by the client of that module.
    std::int32_t rename(const ZelFileInfo& file, std::int32_t module, const ZelFileInfo& newName);
    // A download executed by the client of clientModule, the application
    // disk's write protection released for it.
    std::int32_t downloadReleasingDisk(const ZelFileInfo& source, std::int32_t module, const ZelFileInfo& destination,
                                       std::int32_t clientModule);
    std::int32_t broadcast(const ZelFileInfo& source, const ZelFileInfo& destination, const HwModuleList& modules);

protected:
    // Hands the request to the client of clientModule; its result code.
    virtual std::int32_t handOver(const CanFtpClientMail& mail, std::int32_t clientModule) = 0;

    // The number of this module, whose client takes a request by default.
    static std::int32_t ownModule();
    // A request with its command, target module and files.
    static CanFtpClientMail makeRequest(std::int32_t command, std::int32_t module, const ZelFileInfo& first,
                                        const ZelFileInfo& second);

private:
    std::int32_t listInto(const ZelFileInfo& directory, std::int32_t module, std::uint8_t withDate,
                          std::uint8_t withTime, ZelText* sink, ZelList<ZelString>* lines);
};

#endif
