#ifndef ZELGENERAL_CANFTP_CANFTPCLIENTPROXY_H
#define ZELGENERAL_CANFTP_CANFTPCLIENTPROXY_H

#include <cstdint>

#include "Hw/ZelMutex.h"
#include "Hw/os_shell_sync.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/hw/HwModuleList.h"
#include "ZelGeneral/mail/ProcessIdentRecord.h"
#include "ZelGeneral/process/ZelProcess.h"

class CanFtpClient;
class CanFtpClientMail;
class CanFtpServer;
class ZelText;

// The entry point of the file transfer over CAN, process "CANFtpClientPx"
// (logical number -2), one per program, made on first use together with the
// client and server processes. Every operation builds a request, hands it to
// a file-transfer client and blocks the caller until the result code
// (CanFtpResult) arrives; callers are served one at a time. A request that
// cannot be handed over fails at once with 1.
//
//     CanFtpClientProxy::instance()->download(source, destination, module);
class CanFtpClientProxy : public ZelProcess {
public:
    static constexpr std::int32_t kPriority = 31;
    static constexpr std::uint32_t kStackSize = 0x4000;
    static constexpr std::int32_t kMailboxSize = 200;
    static constexpr std::uint32_t kHandOverMs = 10000;

    static CanFtpClientProxy* instance();

    CanFtpClientProxy();
    ~CanFtpClientProxy() override;

    void run() override;

    // The listing of the directory (date and time columns as chosen), one
    // line each; it travels through the RAM-disk file "CFCP_dl".
    std::int32_t listDirectory(const ZelFileInfo& directory, std::int32_t module, ZelText& sink,
                               std::uint8_t withDate, std::uint8_t withTime);
    std::int32_t listDirectory(const ZelFileInfo& directory, std::int32_t module, ZelList<ZelString>& lines,
                               std::uint8_t withDate, std::uint8_t withTime);
    // Sends the local source file to the destination on the module.
    std::int32_t download(const ZelFileInfo& source, const ZelFileInfo& destination, std::int32_t module);
    // Fetches the source file of the module into the local destination.
    std::int32_t upload(const ZelFileInfo& source, std::int32_t module, const ZelFileInfo& destination);
    // The same, executed by the client of clientModule.
    std::int32_t upload(const ZelFileInfo& source, std::int32_t module, const ZelFileInfo& destination,
                        std::int32_t clientModule);
    std::int32_t putWithSave(std::int32_t module, const ProcessIdent& owner, std::int32_t parameter,
                             const ZelFileInfo& file);
    std::int32_t getWithLoad(std::int32_t module, const ProcessIdent& owner, std::int32_t parameter,
                             const ZelFileInfo& file);
    std::int32_t ownerStep(std::int32_t module, const ProcessIdent& owner, std::int32_t parameter);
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
    std::int32_t downloadReleasingDisk(const ZelFileInfo& source, std::int32_t module,
                                       const ZelFileInfo& destination, std::int32_t clientModule);
    std::int32_t broadcast(const ZelFileInfo& source, const ZelFileInfo& destination, const HwModuleList& modules);

private:
    std::int32_t request(const CanFtpClientMail& mail, std::int32_t clientModule);
    std::int32_t request(const CanFtpClientMail& mail);
    std::int32_t listInto(const ZelFileInfo& directory, std::int32_t module, std::uint8_t withDate,
                          std::uint8_t withTime, ZelText* sink, ZelList<ZelString>* lines);

    CanFtpServer* m_server;
    CanFtpClient* m_client;
    ZelMutex m_mutex;
    OSH_Event m_signal;
    std::int32_t m_result;
};

#endif
