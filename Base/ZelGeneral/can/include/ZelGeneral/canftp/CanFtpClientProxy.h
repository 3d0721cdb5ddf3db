#ifndef ZELGENERAL_CANFTP_CANFTPCLIENTPROXY_H
#define ZELGENERAL_CANFTP_CANFTPCLIENTPROXY_H

#include <cstdint>

#include "Hw/ZelMutex.h"
#include "Hw/os_shell_sync.h"
#include "ZelGeneral/canftp/CanFtpRequests.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/mail/ProcessIdentRecord.h"
#include "ZelGeneral/process/ZelProcess.h"

class CanFtpClient;
class CanFtpClientMail;
class CanFtpServer;

// The entry point of the file transfer over CAN, process "CANFtpClientPx"
// (logical number -2), one per program, made on first use together with the
// client and server processes. Every operation (CanFtpRequests) builds a
// request, hands it to a file-transfer client and blocks the caller until the
// result code (CanFtpResult) arrives; callers are served one at a time. A
// request that cannot be handed over fails at once with 1.
//
//     CanFtpClientProxy::instance()->download(source, destination, module);
class CanFtpClientProxy : public ZelProcess, public CanFtpRequests {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kCanFtpClientProxy, StackSize{0x4000}, MailboxSize{200}};
    static constexpr std::uint32_t kHandOverMs = 10000;

    static CanFtpClientProxy* instance();

    CanFtpClientProxy();
    ~CanFtpClientProxy() override;

    void run() override;

    // The requests that name the process owning the file (ILoadSaveTransfer).
    std::int32_t putWithSave(std::int32_t module, const ProcessIdent& owner, std::int32_t parameter,
                             const ZelFileInfo& file);
    std::int32_t getWithLoad(std::int32_t module, const ProcessIdent& owner, std::int32_t parameter,
                             const ZelFileInfo& file);
    std::int32_t ownerStep(std::int32_t module, const ProcessIdent& owner, std::int32_t parameter);

    // Hands the request to the client of clientModule and blocks until its
    // result code arrives.
    std::int32_t handOver(const CanFtpClientMail& mail, std::int32_t clientModule) override;

private:
    std::int32_t ownerRequest(std::int32_t command, std::int32_t module, const ProcessIdent& owner,
                              std::int32_t parameter, const ZelFileInfo& file);

    CanFtpServer* m_server;
    CanFtpClient* m_client;
    ZelMutex m_mutex;
    OSH_Event m_signal;
    std::int32_t m_result;
};

#endif
