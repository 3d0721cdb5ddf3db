// detail::DownloadHandler: downloads each EvDownloadMsg's bytes, type byte
// first, to the event's node through the SDO download file of its location
// (0: -110071, central; other: -110073, local). A failure sets the event's
// failed flag and prints
//     "<file>(<line>): FBD message ( <type %02d> ) download to IO ( <location
//     %02d>, <node %03d> ) failed"
// it never throws. DownloadFile is built from the file id and offers
// downloadData(bytes, count, node, timeout) (ICanOpenDownloadFile).
#ifndef IOFBD_SERVICE_DOWNLOADHANDLER_H
#define IOFBD_SERVICE_DOWNLOADHANDLER_H

#include <cstdint>

#include "Hw/PrintList.h"
#include "IoFbd/service/FbdServiceEvents.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/SingleEventHandler.h"

namespace zel::iofbd::detail {

template <class DownloadFile>
class DownloadHandler : public zel::events::SingleEventHandler<EvDownloadMsg> {
public:
    static constexpr std::int32_t kCentralFileId = -110071;
    static constexpr std::int32_t kLocalFileId = -110073;

    // Registers itself with the event service (not owned).
    explicit DownloadHandler(zel::events::IEventService* events) : m_events(events)
    {
        m_events->addEventHandler(this);
    }
    ~DownloadHandler() override { m_events->removeEventHandler(this); }
    DownloadHandler(const DownloadHandler&) = delete;
    DownloadHandler& operator=(const DownloadHandler&) = delete;

    using zel::events::SingleEventHandler<EvDownloadMsg>::handle;
    void handle(const EvDownloadMsg& event) override
    {
        const FbdIoAddress& address = event.getAddress();
        DownloadFile file(address.location != 0 ? kLocalFileId : kCentralFileId);
        const FbdMessage& message = *event.getMessage();
        if (file.downloadData(message.data(), static_cast<std::uint32_t>(message.size()), address.node, -1)) {
            return;
        }
        event.setFailed();
        printText("%s(%d): FBD message ( %02d ) download to IO ( %02d, %03d ) failed", __FILE__, __LINE__,
                  static_cast<int>(message.getType()), static_cast<int>(address.location),
                  static_cast<int>(address.node));
    }

private:
    zel::events::IEventService* m_events;
};

} // namespace zel::iofbd::detail

#endif
