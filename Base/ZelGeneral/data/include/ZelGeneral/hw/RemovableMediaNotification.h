// Notification of removable media: insertions and removals are queued in the
// mailbox "RemDriveNotifyMbx" (10 notifications) without waiting, and the
// task "RemDriveNotifyTask" (priority 30) hands each one to the registered
// listeners under the mutex "RemovableMediaNotificationImple".
//
// One per program, created once at start-up; it lives to the end of the
// program, and its task starts with the other tasks (OSH_start).
#ifndef ZELGENERAL_HW_REMOVABLEMEDIANOTIFICATION_H
#define ZELGENERAL_HW_REMOVABLEMEDIANOTIFICATION_H

#include <cstdint>

#include "Hw/ZelMutex.h"
#include "Hw/os_shell_mailbox.h"
#include "ZelBasic/ZelList.h"

class IRemovableMediaNotificationListener {
public:
    virtual ~IRemovableMediaNotificationListener();
    virtual void mediaInserted(std::int32_t drive) = 0;
    virtual void mediaRemoved(std::int32_t drive) = 0;
};

class RemovableMediaNotification : public IRemovableMediaNotificationListener {
public:
    // The program's notification, created on the first call under the
    // singleton mutex.
    static RemovableMediaNotification* instance();

    // Queue the notification; a full queue drops it (a failed check).
    void mediaInserted(std::int32_t drive) override;
    void mediaRemoved(std::int32_t drive) override;

    // Listeners are not owned; remove one before it is destroyed.
    void addListener(IRemovableMediaNotificationListener* listener);
    void removeListener(IRemovableMediaNotificationListener* listener);

    RemovableMediaNotification();
    RemovableMediaNotification(const RemovableMediaNotification&) = delete;
    RemovableMediaNotification& operator=(const RemovableMediaNotification&) = delete;

private:
    ~RemovableMediaNotification() override;

    struct Notification {
        std::int32_t drive;
        std::int32_t inserted;
    };

    void post(std::int32_t drive, bool inserted);
    static void entry(void* data);
    void dispatch(const Notification& notification);

    OSH_Mailbox m_mailbox;
    ZelList<IRemovableMediaNotificationListener*> m_listeners;
    ZelMutex m_mutex;
};

#endif
