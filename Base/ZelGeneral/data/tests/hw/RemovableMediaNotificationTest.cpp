#include "ZelGeneral/hw/RemovableMediaNotification.h"

#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

#include "Hw/os_shell_tasks.h"

namespace {

class MediaRecordingListener : public IRemovableMediaNotificationListener {
public:
    void mediaInserted(std::int32_t drive) override { record("in " + std::to_string(drive)); }
    void mediaRemoved(std::int32_t drive) override { record("out " + std::to_string(drive)); }

    // The events once count of them came (bounded wait).
    std::vector<std::string> waitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_events.size() >= count; });
        return m_events;
    }

private:
    void record(const std::string& event)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(event);
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_events;
};

} // namespace

TEST(RemovableMediaNotificationTest, TaskHandsNotificationsToTheListenersInOrder)
{
    if (!OSH_isInitialised()) {
        OSH_init("MediaTest", false);
    }
    OSH_setQuiet(true);
    RemovableMediaNotification* notification = RemovableMediaNotification::instance();
    EXPECT_EQ(notification, RemovableMediaNotification::instance());
    OSH_start();

    MediaRecordingListener first;
    MediaRecordingListener second;
    notification->addListener(&first);
    notification->addListener(&second);
    notification->mediaInserted(2);
    notification->mediaRemoved(3);
    const std::vector<std::string> expected{"in 2", "out 3"};
    EXPECT_EQ(expected, first.waitFor(2));
    EXPECT_EQ(expected, second.waitFor(2));

    notification->removeListener(&first);
    notification->mediaInserted(4);
    EXPECT_EQ((std::vector<std::string>{"in 2", "out 3", "in 4"}), second.waitFor(3));
    EXPECT_EQ(expected, first.waitFor(2));
    notification->removeListener(&second);
}
