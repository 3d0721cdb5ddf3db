/*
 * Holds the version handed from the service's thread to a waiting caller: a writer fills one of
 * four slots and a reader copies the newest one, with no lock in this code.
 */
#include "IoFbd/service/FbdServiceEvents.h"

namespace zel::iofbd {

EnableUploadEvent::~EnableUploadEvent() = default;
DisableUploadEvent::~DisableUploadEvent() = default;
VersionRequestEvent::~VersionRequestEvent() = default;
EvDownloadMsg::~EvDownloadMsg() = default;

namespace detail {
EvUploadRequest::~EvUploadRequest() = default;
} // namespace detail

namespace {
constexpr std::int32_t kSlots = 4;
} // namespace

VersionSlots::VersionSlots() : m_slots(kSlots), m_manager(new NonBlockingWriteManager(kSlots))
{
    for (std::int32_t i = 0; i < kSlots; ++i) {
        // Each slot gets its object here because write and read dereference whichever slot the
        // manager names.
        m_slots.set(i, boost::shared_ptr<FbdVersion>(new FbdVersion()));
    }
}

void VersionSlots::write(const FbdVersion& version)
{
    const std::int32_t slot = m_manager->beginWrite();
    *m_slots[slot] = version;
    m_manager->endWrite();
}

FbdVersion VersionSlots::read() const
{
    FbdVersion version;
    std::int32_t snapshot = 0;
    // A copy overtaken by writers may be mixed, so it is taken again until its snapshot still
    // holds.
    do {
        snapshot = m_manager->snapshot();
        version = *m_slots[m_manager->newestBuffer(snapshot)];
    } while (!m_manager->isStillValid(snapshot));
    return version;
}

} // namespace zel::iofbd
