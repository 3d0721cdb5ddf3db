// zel::can::CANLogStore: the sender through which a CAN net hands each frame
// it logs to the CAN log process, as a ZelDDCanMailWithTime mail.
//
// The CAN log process installs itself once at its start-up:
//
//     CANLogStore::install(getProcessIdent());
//
// and each net keeps a store of its own to send with:
//
//     m_logStore.send(ZelDDCanMailWithTime(record, m_netNumber));
//
// Frames are mailed without waiting: before the installation they are
// dropped, and a frame that finds the CAN log's mailbox full is lost
// without a report (the net never waits for its log). A CAN log process
// that is not registered is reported by the mail server.
//
// A store builds its mails in a ZelMail of its own: one thread at a time
// may send through one store (a net sends under its own lock).
#ifndef ZELGENERAL_CAN_CANLOGSTORE_H
#define ZELGENERAL_CAN_CANLOGSTORE_H

#include "ZelGeneral/mail/ZelMail.h"

class IMailServer;
class InstalledProcessIdent;
class ProcessIdent;

namespace zel::can {

class ZelDDCanMailWithTime;

class CANLogStore {
public:
    // The program's CAN log process: the first call keeps a copy of the
    // ident; a later call is a failed check and keeps the first.
    static void install(const ProcessIdent& canLogProcess);

    // Sends to the program's CAN log process through the program's mail
    // server.
    CANLogStore();
    // Sends to the target's process through the mail server; neither is
    // owned, both must outlive the store.
    CANLogStore(const InstalledProcessIdent& target, IMailServer& mailServer);
    CANLogStore(const CANLogStore&) = delete;
    CANLogStore& operator=(const CANLogStore&) = delete;

    // True when the mail went into the CAN log's mailbox.
    bool send(const ZelDDCanMailWithTime& message);

private:
    const InstalledProcessIdent& m_target;
    IMailServer& m_mailServer;
    ZelMail m_mail;
};

} // namespace zel::can

#endif
