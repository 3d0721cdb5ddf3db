// ICan: what processes use of the CAN service: sending a frame on the net
// its header names, and copying the frames that match a key into a mailbox
// (slots of sizeof(CanMail) bytes) from subscribe until unsubscribe.
// Nothing happens on a net that is not set up.
#ifndef ZELGENERAL_CAN_ICAN_H
#define ZELGENERAL_CAN_ICAN_H

#include "Hw/os_shell_mailbox.h"
#include "ZelGeneral/can/CanMail.h"

class ICan {
public:
    virtual ~ICan();
    virtual void send(const CanMail& mail) = 0;
    // A second subscription under an equal key replaces the first.
    virtual void subscribe(OSH_Mailbox mailbox, const CanMailKey& key) = 0;
    virtual void unsubscribe(const CanMailKey& key) = 0;
};

#endif
