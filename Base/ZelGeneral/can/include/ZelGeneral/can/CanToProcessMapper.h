// CanToProcessMapper: lets several processes receive the CAN mails of one
// header. The mapper's mailbox (that of the CAN mail subscriber process) is
// registered once per header with the CAN functions; each mail that
// arrives there is handed to distribute, which mails a copy (ZelCanMail) to
// every process subscribed to the mail's header.
//
// The program's mapper is the installed one: the CAN mail subscriber
// process creates it and installs it at construction; ZelProcess reaches it
// through instance(). Holders keep it through shared pointers, so a mapper
// taken out (install of another, or of none) lives on while it is used.
//
// Room for 50 headers; a 51st is a failed check of the map ("ZelMap.h")
// and is neither registered nor subscribed. subscribe and distribute are
// serialised by the framework mutex "CanToProcessMapper".
#ifndef ZELGENERAL_CAN_CANTOPROCESSMAPPER_H
#define ZELGENERAL_CAN_CANTOPROCESSMAPPER_H

#include <cstdint>
#include <memory>

#include "Hw/ZelMutex.h"
#include "Hw/os_shell_mailbox.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/can/CanMailHeader.h"

class CanMail;
class ZelProcessBase;

class CanToProcessMapper {
public:
    static constexpr long kHeaders = 50;

    // The mailbox has CanMail slots (CanMailbox).
    explicit CanToProcessMapper(OSH_Mailbox mailbox);
    CanToProcessMapper(const CanToProcessMapper&) = delete;
    CanToProcessMapper& operator=(const CanToProcessMapper&) = delete;

    // The installed mapper; null when none.
    static std::shared_ptr<CanToProcessMapper> instance();
    // Installs the mapper (null: none) and answers the one installed before.
    static std::shared_ptr<CanToProcessMapper> install(std::shared_ptr<CanToProcessMapper> mapper);

    // Puts the process number in front of the header's list (a repeat is
    // not looked for); the first process of a header registers the mailbox
    // for it (canRegisterReceiver).
    void subscribe(std::int32_t processNumber, const CanMailHeader& header);
    // Sends the mail from the sender to every process subscribed to its
    // header, each as ProcessIdent(process number); a refused send is a
    // failed check with the process number, and the next one follows.
    void distribute(ZelProcessBase& sender, const CanMail& mail);

    OSH_Mailbox getMailbox() const { return m_mailbox; }

private:
    const OSH_Mailbox m_mailbox;
    ZelMap<CanMailHeader, ZelList<std::int32_t>> m_subscribers;
    ZelMutex m_mutex;
};

#endif
