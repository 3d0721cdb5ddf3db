#ifndef ZELGENERAL_CANFTP_CANFTPCLIENTACCESS_H
#define ZELGENERAL_CANFTP_CANFTPCLIENTACCESS_H

#include <cstdint>

#include "ZelGeneral/canftp/CanFtpRequests.h"

// The framework's access to the file transfer over CAN: it hands each request
// (CanFtpRequests) to CanFtpClientProxy and answers its result code.
// Constructing one makes sure the proxy (with its client and server) exists;
// the accessor holds nothing itself.
class CanFtpClientAccess : public CanFtpRequests {
public:
    CanFtpClientAccess();

protected:
    std::int32_t handOver(const CanFtpClientMail& mail, std::int32_t clientModule) override;
};

#endif
