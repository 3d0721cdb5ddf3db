#ifndef ZELGENERAL_CANFTP_CANFTPCLIENT_H
#define ZELGENERAL_CANFTP_CANFTPCLIENT_H

#include <cstdint>

#include "ZelGeneral/canftp/CanFtpClientMail.h"
#include "ZelGeneral/canftp/CanFtpLocalFiles.h"
#include "ZelGeneral/canftp/CanFtpWorker.h"

class CanFtpServerMail;

// The file-transfer client process "CANFtpClient" (logical number -3): it
// takes one CanFtpClientMail at a time, executes it on this module's disks
// when the target module is this one, else through the CanFtpServer of the
// target module and the SDO file transfers, and answers the requester with a
// CanFtpReplyMail. Requests that arrive while it waits are kept for later.
// It registers its entries in the SDO factory's client dictionary.
class CanFtpClient : public CanFtpWorker {
public:
    CanFtpClient();

    void run() override;

    // The result of one request, or false when it gets no answer (an unknown
    // command).
    bool execute(const CanFtpClientMail& request, std::int32_t& result);

private:
    bool isLocal(const CanFtpClientMail& request) const;
    std::int32_t list(const CanFtpClientMail& request);
    std::int32_t sendFile(const CanFtpClientMail& request);
    std::int32_t fetchFile(const CanFtpClientMail& request);
    std::int32_t downloadReleasingDisk(const CanFtpClientMail& request);
    // The moves around an owner step; for this module the file already lies
    // where the owner put it and nothing moves.
    std::int32_t ownerSend(const CanFtpClientMail& request);
    std::int32_t ownerFetch(const CanFtpClientMail& request);
    // The owner's answer 2 sends the file, 3 fetches it, whichever the
    // request was.
    std::int32_t ownerMove(const CanFtpClientMail& request, std::int32_t answer);
    // On the owner's answer 1: the target module's server prepares the
    // transfer first (nothing to do for this module); kDone, or the server's
    // reply with an error line naming the owner's process and the module.
    std::int32_t prepareOnServer(const CanFtpClientMail& request, std::int32_t command);
    std::int32_t putWithSave(const CanFtpClientMail& request);
    std::int32_t getWithLoad(const CanFtpClientMail& request);
    std::int32_t ownerStep(const CanFtpClientMail& request);
    // The owner's answer for the mode; on answer 1 for this module the
    // process named in the answer is asked in its place. False: no owner.
    bool ownerAnswer(const CanFtpClientMail& request, std::int32_t mode, std::int32_t& answer);
    std::int32_t askServer(const CanFtpClientMail& request, std::int32_t command);
    std::int32_t askServer(std::int32_t module, const CanFtpServerMail& command);
    // Waits for the server's reply: 1 and a message when its module is dead
    // or stays silent.
    std::int32_t getServerReplyMail(std::int32_t module);

    CanFtpLocalFiles m_files;
};

#endif
