// The mail events of the simulator's active context: timer mails (-1) and
// database parameter orders (-20), each made into its event of priority 2
// by a creator that the start-up registers with the mail event factory:
//
//     registerSimulatorMailEvents(*SingletonMailEventFactory::instance());
//
// A mail of another id handed to a creator is the framework's equality
// failure on "mail.getMsgId()"; no event is made.
#ifndef HELVIKBASE_SIMULATORMAILEVENTS_H
#define HELVIKBASE_SIMULATORMAILEVENTS_H

#include <cstdint>

#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/event/MailEventFactory.h"
#include "ZelGeneral/event/ZelMailEvent.h"
#include "ZelGeneral/timer/ZelTimerMail.h"

typedef zel::mail::ZelMailEvent<ZelTimerMail, ZelTimerMail::kMessageId> SimulatorTimerEvent;
typedef zel::mail::ZelMailEvent<DbParamOrder, DbParamOrder::kMessageId> SimulatorParamOrderEvent;

constexpr std::int32_t kSimulatorMailEventPriority = 2;

void registerSimulatorMailEvents(zel::mail::IMailEventFactory& factory);

#endif
