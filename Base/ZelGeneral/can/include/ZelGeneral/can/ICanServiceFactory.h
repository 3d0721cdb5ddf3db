// zel::can::ICanServiceFactory: makes the CanServices of the program's
// users (GlobalCanServiceFactory).
#ifndef ZELGENERAL_CAN_ICANSERVICEFACTORY_H
#define ZELGENERAL_CAN_ICANSERVICEFACTORY_H

#include <memory>

namespace zel::can {

class CanService;

class ICanServiceFactory {
public:
    // A service with its own mailbox of that name.
    virtual std::shared_ptr<CanService> create(const char* name) = 0;
    virtual ~ICanServiceFactory();
};

} // namespace zel::can

#endif
