// zel::can::CanLogActor: turns each CanLogDumpEvent into a ZelDumpCanLog
// mail to the CAN log process. It registers itself as a handler with the
// event service given (an active context's) and subscribes to the event in
// the Local domain (the event never leaves the process) at construction.
//
// The mail is sent without waiting: with the CAN log's mailbox full the
// order is lost with a failed check.
#ifndef ZELGENERAL_CAN_CANLOGACTOR_H
#define ZELGENERAL_CAN_CANLOGACTOR_H

#include "ZelGeneral/can/CanLogDumpEvent.h"
#include "ZelGeneral/can/ZelDumpCanLog.h"
#include "ZelGeneral/event/SingleEventHandler.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/mail/ZelMail.h"

class IMailServer;

namespace zel {
namespace events {
class IEventService;
}

namespace can {

class CanLogActor : public zel::events::SingleEventHandler<CanLogDumpEvent> {
public:
    // Neither the service nor the mail server is owned; both outlive the
    // actor, which stays registered with the service.
    CanLogActor(zel::events::IEventService& eventService, const ProcessIdent& canLogProcess,
                IMailServer& mailServer);
    CanLogActor(const CanLogActor&) = delete;
    CanLogActor& operator=(const CanLogActor&) = delete;

    void handle(const CanLogDumpEvent& event) override;
    using SingleEventHandler::handle;

private:
    ZelDumpCanLog m_order;
    ProcessIdent m_canLogProcess;
    IMailServer& m_mailServer;
    ZelMail m_mail;
};

} // namespace can
} // namespace zel

#endif
