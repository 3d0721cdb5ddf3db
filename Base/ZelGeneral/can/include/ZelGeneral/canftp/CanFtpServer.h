#ifndef ZELGENERAL_CANFTP_CANFTPSERVER_H
#define ZELGENERAL_CANFTP_CANFTPSERVER_H

#include <cstdint>

#include "ZelGeneral/canftp/CanFtpLocalFiles.h"
#include "ZelGeneral/canftp/CanFtpServerMail.h"
#include "ZelGeneral/canftp/CanFtpWorker.h"

// The file-transfer server process "CANFtpServer" (logical number -4): it
// executes the CanFtpServerMails of the clients of other modules on this
// module's disks and answers each with a CanFtpServerReplyMail. Commands it
// does not serve are failed checks and stay unanswered. It registers its
// entries in the SDO factory's server dictionary.
class CanFtpServer : public CanFtpWorker {
public:
    CanFtpServer();

    void run() override;

    // The result of one command, or false when it gets no answer.
    bool execute(const CanFtpServerMail& command, const ProcessIdent& client, std::int32_t& result);

private:
    // Owner save (mode 0) or load (mode 1) around a block transfer of the
    // file through the control item; the answer goes out before the wait.
    std::int32_t ownerTransfer(const CanFtpServerMail& command, const ProcessIdent& client, std::int32_t mode,
                               std::int32_t openMode, std::int32_t controlItem, std::int32_t closingMode,
                               bool& answered);
    std::int32_t ownerStep(const CanFtpServerMail& command);
    ProcessIdent ownerOf(const CanFtpServerMail& command) const;

    CanFtpLocalFiles m_files;
};

#endif
