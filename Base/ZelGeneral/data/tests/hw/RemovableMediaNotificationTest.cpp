/*
 * Sends insertions and removals of drives to the notification object, whose task passes them on to
 * the registered listeners. The listeners record what they get on that task, while the test waits
 * a bounded time for the expected number of events.
 */
#include "ZelGeneral/hw/RemovableMediaNotification.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Hw/os_shell_tasks.h"
#include "ZelGeneralTest/Recorder.h"

namespace {

class MediaRecordingListener : public IRemovableMediaNotificationListener {
public:
    void mediaInserted(std::int32_t drive) override { record("in " + std::to_string(drive)); }
    void mediaRemoved(std::int32_t drive) override { record("out " + std::to_string(drive)); }

    // The events once count of them came (bounded wait).
    std::vector<std::string> waitFor(std::size_t count) { return m_events.valuesOnce(count); }

private:
    void record(const std::string& event) { m_events.add(event); }

    zeltest::Recorder<std::string> m_events;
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
    // The object keeps pointers to listeners that live on this test's stack, so both are removed
    // again before the test ends.
    notification->addListener(&first);
    notification->addListener(&second);
    notification->mediaInserted(2);
    notification->mediaRemoved(3);
    const std::vector<std::string> expected{"in 2", "out 3"};
    EXPECT_EQ(expected, first.waitFor(2));
    EXPECT_EQ(expected, second.waitFor(2));

    notification->removeListener(&first);
    notification->mediaInserted(4);
    // Waiting for the second listener first gives the notification time to go round; had the first
    // still been registered, "in 4" could then show up in its list.
    EXPECT_EQ((std::vector<std::string>{"in 2", "out 3", "in 4"}), second.waitFor(3));
    EXPECT_EQ(expected, first.waitFor(2));
    notification->removeListener(&second);
}
