/*
 * Turns a finished SDO download into a command event for one module. The transferred file is read
 * into memory, closed and removed, and its bytes are then dispatched, so the file is gone before a
 * handler sees the command.
 */
#include "HelvikBase/fbd/SDODownLoadFBDObserver.h"

#include <vector>

#include "HelvikBase/fbd/HelvikFbdMessageEvents.h"
#include "HelvikFbd/FbdFormats.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/canopen/CanOpenServerDictionaryItem.h"

namespace helvikbase::fbd {

namespace {
const char kSDODownLoadFBDObserverSource[] = "HelvikBase/Source/fbd/SDODownLoadFBDObserver";
constexpr std::int32_t kTooLongCheck = 60;
} // namespace

SDODownLoadFBDObserver::SDODownLoadFBDObserver(std::uint16_t net, std::int32_t moduleNumber,
                                               zel::events::IEventDispatcher& dispatcher, const ZelFileInfo& file)
    : m_file(file), m_net(net), m_moduleNumber(moduleNumber), m_dispatcher(dispatcher)
{
}

void SDODownLoadFBDObserver::transferDone(const zel::can_open::CanOpenServerDictionaryItem& entry)
{
    ZelFile* file = m_file.select(entry.getDataItemId());
    if (file == nullptr || !file->isReadable()) {
        return;
    }
    const std::uint32_t size = file->getSize();
    // Checked before the buffer is allocated. A file that is too long is removed and reported with
    // its size, and no event goes out.
    if (size > helvikfbd::kFbdMaxCommandSize) {
        file->remove();
        DebugInfo::reportAssertValue(kSDODownLoadFBDObserverSource, kTooLongCheck, static_cast<std::int32_t>(size));
        return;
    }
    std::vector<std::uint8_t> bytes(size);
    if (!file->open(ZelText::BinaryRead)) {
        return;
    }
    // An empty file is not read, and it still leads to an event with no bytes.
    const std::int32_t read = size > 0 ? file->read(bytes.data(), 1, static_cast<std::int32_t>(size)) : 0;
    file->close();
    file->remove();
    // The event carries only what was really read: 10 bytes expected and 6 read give 6, and a
    // negative result gives 0.
    bytes.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    const boost::intrusive_ptr<zel::events::Event> event(
        new HelvikFbdCommandEvent(m_net, m_moduleNumber, bytes.data(), bytes.size()));
    m_dispatcher.dispatch(event);
}

// A failed transfer dispatches no command.
void SDODownLoadFBDObserver::transferFailed(const zel::can_open::CanOpenServerDictionaryItem&) {}

} // namespace helvikbase::fbd
