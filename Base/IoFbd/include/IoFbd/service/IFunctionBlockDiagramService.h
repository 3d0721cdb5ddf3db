// IFunctionBlockDiagramService: the gateway to the function-block programs
// in the I/O modules. Any thread may call it; the work runs on the service's
// own context thread, one event at a time.
//
//     service->downloadAsync(address, message);   // outcome only printed
//     service->download(address, message);        // IoDownloadException on failure
//     service->enableUpload(address, &dispatcher);// messages every 500 ms
//     bool current = service->checkVersion(address);  // version 1, 0, 0
#ifndef IOFBD_SERVICE_IFUNCTIONBLOCKDIAGRAMSERVICE_H
#define IOFBD_SERVICE_IFUNCTIONBLOCKDIAGRAMSERVICE_H

#include <boost/shared_ptr.hpp>

#include "IoFbd/messages/FbdIoAddress.h"
#include "IoFbd/messages/FbdMessage.h"

namespace zel {
namespace events {
class IEventDispatcher;
}
namespace iofbd {

class IFunctionBlockDiagramService {
public:
    // An empty message throws AssertNotNullFailure ("spMsg") in the caller.
    virtual void downloadAsync(const FbdIoAddress& address, const boost::shared_ptr<FbdMessage>& message) = 0;
    // Waits for the download; a failed one throws IoDownloadException.
    virtual void download(const FbdIoAddress& address, const boost::shared_ptr<FbdMessage>& message) = 0;
    // The dispatcher (not owned) receives an event for every message the
    // module uploads, until disabled.
    virtual void enableUpload(const FbdIoAddress& address, zel::events::IEventDispatcher* dispatcher) = 0;
    virtual void disableUpload(const FbdIoAddress& address, zel::events::IEventDispatcher* dispatcher) = 0;
    // Waits; true when the module's FBD runtime has the version 1, 0, 0.
    virtual bool checkVersion(const FbdIoAddress& address) = 0;
    virtual ~IFunctionBlockDiagramService();
};

} // namespace iofbd
} // namespace zel

#endif
