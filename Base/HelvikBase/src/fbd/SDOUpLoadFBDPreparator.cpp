/*
 * Queues the upload messages of one module and writes them to the transfer file when a client
 * reads the object. The events fill the queue and prepare empties it, both under the same mutex.
 */
#include "HelvikBase/fbd/SDOUpLoadFBDPreparator.h"

#include <mutex>

#include "ZelGeneral/canopen/CanOpenServerDictionaryItem.h"

namespace helvikbase::fbd {

SDOUpLoadFBDPreparator::SDOUpLoadFBDPreparator(std::uint16_t net, std::int32_t moduleNumber, const ZelFileInfo& file)
    : m_file(file), m_net(net), m_moduleNumber(moduleNumber), m_mutex("SDOUpLoadFBDPreparator")
{
}

void SDOUpLoadFBDPreparator::handle(const HelvikFbdUploadMsgEvent& event)
{
    if (event.getNet() != m_net || event.getModuleNumber() != m_moduleNumber) {
        return;
    }
    std::lock_guard<ZelMutex> lock(m_mutex);
    // A full queue drops its oldest message, so the newest kQueueSize messages are kept.
    if (m_queue.size() >= kQueueSize) {
        m_queue.pop_front();
    }
    m_queue.push_back(event.getData());
}

void SDOUpLoadFBDPreparator::prepare(const zel::can_open::CanOpenServerDictionaryItem& entry)
{
    // The file is opened before the queue is touched, so a failure here leaves the messages for
    // the next request.
    ZelFile* file = m_file.select(entry.getDataItemId());
    if (file == nullptr || !file->open(ZelText::BinaryWrite)) {
        return;
    }
    {
        std::lock_guard<ZelMutex> lock(m_mutex);
        while (!m_queue.empty()) {
            const FbdBytes& message = m_queue.front();
            file->write(message.data(), 1, static_cast<std::int32_t>(message.size()));
            // Popped only after the write, because message refers to the front element.
            m_queue.pop_front();
        }
    }
    file->close();
}

} // namespace helvikbase::fbd
