#ifndef ZELGENERAL_CANFTP_CANFTPSERVERREPLYMAIL_H
#define ZELGENERAL_CANFTP_CANFTPSERVERREPLYMAIL_H

#include "ZelGeneral/canftp/CanFtpResultMail.h"

// The result of one server command, sent by the file-transfer server to the
// client of the module that asked for it.
typedef CanFtpResultMail<-11> CanFtpServerReplyMail;

#endif
