#ifndef ZELGENERAL_CANFTP_CANFTPREPLYMAIL_H
#define ZELGENERAL_CANFTP_CANFTPREPLYMAIL_H

#include "ZelGeneral/canftp/CanFtpResultMail.h"

// The result of one file-transfer request, sent by the client process to the
// proxy that handed it the request.
typedef CanFtpResultMail<-9> CanFtpReplyMail;

#endif
