// zel::can::GlobalCanServiceFactory: the process-wide ICanServiceFactory,
// created on first use under the singleton mutex. Each service it makes has
// a mailbox of its own, of 200 CAN mails, named with the given name, and
// lives as long as its shared pointers.
#ifndef ZELGENERAL_CAN_GLOBALCANSERVICEFACTORY_H
#define ZELGENERAL_CAN_GLOBALCANSERVICEFACTORY_H

#include <memory>

#include "Hw/TaskSettings.h"
#include "ZelGeneral/can/ICanServiceFactory.h"

namespace zel::can {

class GlobalCanServiceFactory : public ICanServiceFactory {
public:
    static constexpr MailboxSize kMailboxSize{200};

    static GlobalCanServiceFactory* instance();

    std::shared_ptr<CanService> create(const char* name) override;
};

} // namespace zel::can

#endif
