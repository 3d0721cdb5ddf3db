// IIoModuleOwner: what an I/O module object needs of the process that owns
// it (the I/O process): its identity, a way to put a mail into its own
// mailbox, and sending a frame on the bus.
#ifndef BASE_IO_IIOMODULEOWNER_H
#define BASE_IO_IIOMODULEOWNER_H

#include "ZelGeneral/mail/ProcessIdent.h"

class CanMail;
class Message;

class IIoModuleOwner {
public:
    virtual ProcessIdent getProcessIdent() const = 0;
    // The mail goes to the owner's own mailbox, to be handled in its loop.
    virtual void postToSelf(const Message& message) = 0;
    // On the bus only, not delivered locally.
    virtual void canSend(const CanMail& mail) = 0;

protected:
    ~IIoModuleOwner() = default;
};

#endif
