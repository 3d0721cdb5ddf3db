// The bus's shared objects in /dev/shm: they last while a net is in use and
// are gone once the programs of a namespace have ended, also when one of
// them was killed and another started after it.
#include "BusFixture.h"

#include <dirent.h>

namespace trevo::test {
namespace {

// Counts the files in /dev/shm that bear the test's namespace while peer processes join nets,
// leave them or are killed. The expected number is one for the net table plus one frame block for
// each net in use, so the order of joins and disconnects decides every count. A peer's reply is
// awaited before counting, which keeps the other process's work from racing with the look at the
// folder.
class SharedObjectsTest : public BusFixture {
protected:
    // The shared-memory objects of this test's namespace.
    std::vector<std::string> objects() const
    {
        // The closing dot ends the namespace, so objects of a space "t12" are not taken for those
        // of "t1".
        const std::string prefix = escapeObjectName(m_space) + ".";
        std::vector<std::string> found;
        DIR* folder = ::opendir("/dev/shm");
        if (folder == nullptr) {
            return found;
        }
        while (const dirent* entry = ::readdir(folder)) {
            const std::string name = entry->d_name;
            // glibc keeps a named semaphore in the same folder with "sem." before its name.
            // Searching backwards from position 0 can match only at the start.
            if (name.rfind(prefix, 0) == 0 || name.rfind("sem." + prefix, 0) == 0) {
                found.push_back(name);
            }
        }
        ::closedir(folder);
        return found;
    }
};

TEST_F(SharedObjectsTest, NothingIsLeftOnceEveryProgramHasDisconnected)
{
    {
        BusPeer a, b;
        ASSERT_TRUE(a.ready() && b.ready());
        const std::string first = net("left-a");
        const std::string second = net("left-b");
        const int ha = a.join(first);
        const int hb = b.join(first);
        const int hb2 = b.join(second);
        EXPECT_EQ(a.send(ha, 0x181, "01"), "sent 0");
        EXPECT_EQ(b.waitFor("rx "), rxLine(hb, 0x181, "01"));
        EXPECT_EQ(objects().size(), 3u) << "the net table and two frame blocks";

        // hb2 is the only connection to the second net, while hb and ha still share the first: 3
        // objects become 2.
        EXPECT_EQ(b.ask("disconnect " + std::to_string(hb2), "disconnected"), "disconnected 0");
        EXPECT_EQ(objects().size(), 2u) << "the second net's block goes with its last connection";
        EXPECT_EQ(a.ask("disconnect " + std::to_string(ha), "disconnected"), "disconnected 0");
        EXPECT_EQ(objects().size(), 2u) << "the first net is still in use";
        EXPECT_EQ(b.ask("disconnect " + std::to_string(hb), "disconnected"), "disconnected 0");
        EXPECT_TRUE(objects().empty());
    }
    EXPECT_TRUE(objects().empty());

    // The next program makes the bus anew.
    TrevoHandle handle = TrevoConnect(net("again").c_str());
    ASSERT_NE(handle, TREVO_FAILURE);
    // One net in use: the table and its block.
    EXPECT_EQ(objects().size(), 2u);
    EXPECT_EQ(TrevoDisconnect(handle), 0);
    EXPECT_TRUE(objects().empty());
}

TEST_F(SharedObjectsTest, KilledProgramsObjectsGoAfterTheNextStart)
{
    const std::string name = net("killed");
    {
        BusPeer killed;
        ASSERT_TRUE(killed.ready());
        ASSERT_NE(killed.join(name), 0xFFFF);
        ASSERT_NE(killed.join(net("killed-2")), 0xFFFF);
        // Killed without a disconnect, so both nets stay behind: 1 table + 2 blocks = 3.
        killed.kill();
    }
    EXPECT_EQ(objects().size(), 3u) << "nobody has cleaned up yet";
    {
        BusPeer later;
        ASSERT_TRUE(later.ready());
        const int handle = later.join(name);
        ASSERT_NE(handle, 0xFFFF);
        // 3 objects, less 2 dead blocks, plus 1 new block, make 2.
        EXPECT_EQ(objects().size(), 2u) << "the dead nets were freed, the own one made";
        EXPECT_EQ(later.ask("disconnect " + std::to_string(handle), "disconnected"), "disconnected 0");
    }
    EXPECT_TRUE(objects().empty());
}

}  // namespace
}  // namespace trevo::test
