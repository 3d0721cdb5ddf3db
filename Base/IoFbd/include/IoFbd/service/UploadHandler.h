// detail::UploadHandler: the upload side of the FBD service on its
// context's thread: one IoUploader per module ever named, enable and disable
// of dispatchers, version requests and the upload poll, which asks every
// uploader (in address order) for its messages and is scheduled again 500 ms
// after it ends. A failure of one module is printed with its text and the
// poll goes on.
#ifndef IOFBD_SERVICE_UPLOADHANDLER_H
#define IOFBD_SERVICE_UPLOADHANDLER_H

#include <cstdint>
#include <map>

#include <boost/mpl/vector.hpp>
#include <boost/shared_ptr.hpp>

#include "IoFbd/service/FbdServiceEvents.h"
#include "IoFbd/service/IoUploader.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/event/EventHandler.h"

namespace zel::iofbd::detail {

class UploadHandler
    : public zel::events::EventHandler<
          boost::mpl::vector<VersionRequestEvent, EnableUploadEvent, DisableUploadEvent, EvUploadRequest>> {
public:
    static constexpr std::int32_t kPollPeriodMs = 500;

    // None is owned. Registers itself with the event service and schedules
    // the first poll.
    UploadHandler(IBlockUploader* blockUploader, zel::events::IEventService* events,
                  zel::time::ITimerService* timers, IMessageFactory* messageFactory,
                  IMessageEventFactory* messageEventFactory);
    ~UploadHandler() override;
    UploadHandler(const UploadHandler&) = delete;
    UploadHandler& operator=(const UploadHandler&) = delete;

    void handle(const VersionRequestEvent& event) override;
    void handle(const EnableUploadEvent& event) override;
    void handle(const DisableUploadEvent& event) override;
    void handle(const EvUploadRequest& event) override;
    using zel::events::EventHandler<
        boost::mpl::vector<VersionRequestEvent, EnableUploadEvent, DisableUploadEvent, EvUploadRequest>>::handle;

    // The module's uploader, made when missing.
    IoUploader& getUploader(const FbdIoAddress& address);

private:
    void schedulePoll();

    IBlockUploader* m_blockUploader;
    zel::events::IEventService* m_events;
    zel::time::ITimerService* m_timers;
    IMessageFactory* m_messageFactory;
    IMessageEventFactory* m_messageEventFactory;
    std::map<FbdIoAddress, boost::shared_ptr<IoUploader>> m_uploaders;
};

} // namespace zel::iofbd::detail

#endif
