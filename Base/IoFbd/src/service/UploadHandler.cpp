/*
 * Answers version requests and polls the enabled modules for messages, driven by events and a
 * timer. It keeps one uploader per address, made at the first event that names the address and
 * kept until the handler goes, so a version once read is remembered. A failing module is printed
 * and does not disturb the others.
 */
#include "IoFbd/service/UploadHandler.h"

#include <exception>

#include "Hw/PrintList.h"

namespace zel::iofbd::detail {

UploadHandler::UploadHandler(IBlockUploader* blockUploader, zel::events::IEventService* events,
                             zel::time::ITimerService* timers, IMessageFactory* messageFactory,
                             IMessageEventFactory* messageEventFactory)
    : m_blockUploader(blockUploader),
      m_events(events),
      m_timers(timers),
      m_messageFactory(messageFactory),
      m_messageEventFactory(messageEventFactory),
      m_uploaders()
{
    m_events->addEventHandler(this);
    schedulePoll();
}

// The event service holds a plain pointer to this handler, so it must be taken back here.
UploadHandler::~UploadHandler() { m_events->removeEventHandler(this); }

// Sets the timer for a single poll; the poll's own handler calls this again.
void UploadHandler::schedulePoll()
{
    m_timers->scheduleTimer(boost::intrusive_ptr<zel::events::Event>(new EvUploadRequest()), kPollPeriodMs);
}

IoUploader& UploadHandler::getUploader(const FbdIoAddress& address)
{
    auto found = m_uploaders.find(address);
    if (found == m_uploaders.end()) {
        found = m_uploaders
                    .emplace(address, boost::shared_ptr<IoUploader>(new IoUploader(
                                          address, m_blockUploader, m_messageFactory, m_messageEventFactory)))
                    .first;
    }
    return *found->second;
}

void UploadHandler::handle(const VersionRequestEvent& event)
{
    IoUploader& uploader = getUploader(event.getAddress());
    try {
        // If getVersion throws, nothing is written and the requester reads the zero version the
        // slots began with.
        event.getVersionSlots().write(uploader.getVersion());
    } catch (const std::exception& e) {
        printText("%s", e.what());
    }
}

void UploadHandler::handle(const EnableUploadEvent& event)
{
    getUploader(event.getAddress()).addDispatcher(event.getDispatcher());
}

void UploadHandler::handle(const DisableUploadEvent& event)
{
    // An address never enabled gets an uploader here too, but without dispatchers it makes no
    // transfer.
    getUploader(event.getAddress()).removeDispatcher(event.getDispatcher());
}

void UploadHandler::handle(const EvUploadRequest& /*event*/)
{
    for (auto& entry : m_uploaders) {
        // The try is inside the loop so that one failing module neither skips those after it nor
        // prevents the next poll.
        try {
            entry.second->uploadMessages();
        } catch (const std::exception& e) {
            printText("%s", e.what());
        }
    }
    // Scheduled after the transfers, so the period runs from the end of one poll and polls cannot
    // pile up.
    schedulePoll();
}

} // namespace zel::iofbd::detail
