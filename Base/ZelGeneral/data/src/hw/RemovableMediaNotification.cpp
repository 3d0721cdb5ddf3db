#include "ZelGeneral/hw/RemovableMediaNotification.h"

#include <mutex>

#include "Hw/os_shell_tasks.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace {

constexpr StackSize kMediaStackSize{16384};
constexpr MailboxSize kSlots{10};

} // namespace

IRemovableMediaNotificationListener::~IRemovableMediaNotificationListener() = default;

RemovableMediaNotification* RemovableMediaNotification::instance()
{
    return Singleton<RemovableMediaNotification>::getInstance();
}

RemovableMediaNotification::RemovableMediaNotification()
    : m_mailbox(nullptr), m_listeners(), m_mutex("RemovableMediaNotificationImple")
{
    OSH_createNamedMailbox(&m_mailbox, MessageSize{sizeof(Notification)}, kSlots, MailboxName{"RemDriveNotifyMbx"},
                           MailboxName{nullptr});
    if (OSH_createTask("RemDriveNotifyTask", &RemovableMediaNotification::entry,
                       TaskPriority::kRemovableMediaNotification, kMediaStackSize, this) == 0) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
}

RemovableMediaNotification::~RemovableMediaNotification() = default;

void RemovableMediaNotification::mediaInserted(std::int32_t drive)
{
    post(drive, true);
}

void RemovableMediaNotification::mediaRemoved(std::int32_t drive)
{
    post(drive, false);
}

void RemovableMediaNotification::post(std::int32_t drive, bool inserted)
{
    const Notification notification{drive, inserted ? 1 : 0};
    if (!OSH_trySendMail(m_mailbox, &notification)) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
}

void RemovableMediaNotification::addListener(IRemovableMediaNotificationListener* listener)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    if (listener != nullptr) {
        m_listeners.addTail(listener);
    }
}

void RemovableMediaNotification::removeListener(IRemovableMediaNotificationListener* listener)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    ZelList<IRemovableMediaNotificationListener*>::Position position = nullptr;
    if (m_listeners.find(listener, position)) {
        m_listeners.removeAt(position);
    }
}

void RemovableMediaNotification::entry(void* data)
{
    RemovableMediaNotification* self = static_cast<RemovableMediaNotification*>(data);
    for (;;) {
        Notification notification{0, 0};
        OSH_receiveMail(self->m_mailbox, &notification);
        self->dispatch(notification);
    }
}

void RemovableMediaNotification::dispatch(const Notification& notification)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    for (auto* node = m_listeners.getHead(); node != nullptr; node = node->next) {
        if (notification.inserted != 0) {
            node->value->mediaInserted(notification.drive);
        } else {
            node->value->mediaRemoved(notification.drive);
        }
    }
}
