// The thread and the services of an active context, declared for the
// headers that hand them out by pointer only.
#ifndef ZELGENERAL_ACTIVECXT_CONTEXTSERVICESFWD_H
#define ZELGENERAL_ACTIVECXT_CONTEXTSERVICESFWD_H

namespace zel {
namespace thread {
class IThread;
}
namespace events {
class IEventService;
}
namespace time {
class ITimerService;
}
namespace datapoint {
class IDatapointServer;
}
namespace mail {
class IMailService;
}
namespace messaging {
class IMessageService;
}
} // namespace zel

#endif
