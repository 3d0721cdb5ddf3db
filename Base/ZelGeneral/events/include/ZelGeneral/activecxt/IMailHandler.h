// zel::mail::IMailHandler: receives the mail events of an active context on
// the context's thread; handle answers true when it handled the event. A
// mail handler is an event handler (SingleMailHandler.h gives one for a
// typed mail event); it answers true exactly for the mail event classes it
// serves, because the context asks it about each class once and remembers
// the answer.
#ifndef ZELGENERAL_ACTIVECXT_IMAILHANDLER_H
#define ZELGENERAL_ACTIVECXT_IMAILHANDLER_H

#include "ZelGeneral/event/IEventHandler.h"

namespace zel::mail {

using IMailHandler = zel::events::IEventHandler;

} // namespace zel::mail

#endif
