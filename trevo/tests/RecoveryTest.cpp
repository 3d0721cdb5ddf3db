// Processes that die on the bus: the others go on, and what the dead left
// behind is recovered. What the living still use is left to them.
#include "BusFixture.h"
#include "CrowdedCores.h"
#include "RobustMutex.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <linux/futex.h>
#include <random>
#include <sys/mman.h>
#include <unistd.h>

namespace trevo::test {
namespace {

using RecoveryTest = BusFixture;

std::atomic<int32_t> lastError {0};

void recordError(int32_t code)
{
    lastError = code;
}

// Has the peer take the lock ("connect", "net <slot>", "table") and hold it
// until it is killed: "locked" once it holds it ("" when it did not say so
// in time).
std::string holdLock(BusPeer& holder, const std::string& lock)
{
    holder.tell("lock-" + lock);
    return holder.waitFor("locked");
}

int countOf(BusPeer& peer, int handle)
{
    std::string line = peer.ask("count " + std::to_string(handle), "count");
    return line.empty() ? -1 : std::stoi(line.substr(6));
}

TEST_F(RecoveryTest, KilledReceiverDoesNotStopTheOthersAndIsRemoved)
{
    BusPeer a, b, c;
    ASSERT_TRUE(a.ready() && b.ready() && c.ready());
    std::string name = net("kill");
    int ha = a.join(name);
    b.join(name);
    int hc = c.join(name, "quiet");
    int slot = slotOf(name);
    EXPECT_EQ(clients(slot), 3);
    b.kill();

    // More frames than the dead receiver's queue holds, in two steps so that
    // the live receiver keeps up.
    const int first = TREVO_QUEUE_FRAMES - 24;
    EXPECT_EQ(a.ask("burst " + std::to_string(ha) + " 5 " + std::to_string(first), "sent"), "sent 0");
    EXPECT_TRUE(eventually([&] { return countOf(c, hc) == first; }));
    EXPECT_EQ(a.ask("burst " + std::to_string(ha) + " 5 200", "sent"), "sent 0");
    EXPECT_TRUE(eventually([&] { return countOf(c, hc) == first + 200; }));

    EXPECT_TRUE(eventually([&] {
        a.ask("burst " + std::to_string(ha) + " 6 1", "sent");
        return clients(slot) == 2;
    }));
    EXPECT_TRUE(eventually([&] { return pending(slot) == 0; }));
    EXPECT_EQ(c.ask("drops " + std::to_string(hc), "drops"), "drops 0");
}

// A sender in a tight loop, killed at a random moment amid its frames, each
// of which two others answer, with a dozen processes crowding the cores of
// them all: its flood fills the queues, and the frames and answers still
// in them when it dies keep them full for a while. The exchange that
// follows must still reach both survivors and come back, and no send fails.
TEST_F(RecoveryTest, ASenderKilledAmidItsFramesOnCrowdedCoresLeavesTheOthersTheirExchange)
{
    CrowdedCores crowd(12, std::chrono::seconds(90));
    std::mt19937 random(std::random_device{}());
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string name = net("crowd" + std::to_string(round) + "-");
        TrevoHandle own = TrevoConnect(name.c_str());
        ASSERT_NE(own, TREVO_FAILURE);
        FrameSink sink;
        int32_t ok = 0;
        TrevoInit(own, 125, 255, 255, FrameSink::receive, &sink, nullptr, &ok);
        BusPeer a, b, sender;
        ASSERT_TRUE(a.ready() && b.ready() && sender.ready());
        const int ha = a.join(name, "answer");
        const int hb = b.join(name, "answer");
        // Far more frames than it sends before it is killed.
        sender.tell("burst " + std::to_string(sender.join(name, "quiet")) + " 9 100000000");
        // Killed once the queues have been full, after a random number of
        // its frames and their answers.
        ASSERT_TRUE(sink.waitForCount(
            std::uniform_int_distribution<std::size_t>(2 * TREVO_QUEUE_FRAMES, 8 * TREVO_QUEUE_FRAMES)(random)));
        sender.kill();

        TrevoFrame frame = makeFrame(0x21, {1});
        EXPECT_EQ(TrevoSend(own, &frame), 0);
        EXPECT_TRUE(eventually([&] {
            const std::vector<TrevoFrame> frames = sink.frames();
            return std::count_if(frames.begin(), frames.end(), [](const TrevoFrame& f) { return f.id == 0x22; }) == 2;
        })) << "an answer to the exchange is lost; frames dropped: "
            << a.ask("drops " + std::to_string(ha), "drops") << ", " << b.ask("drops " + std::to_string(hb), "drops")
            << ", here " << TrevoGetDropCount(own);
        EXPECT_FALSE(a.seen("error ")) << "a send failed";
        EXPECT_FALSE(b.seen("error ")) << "a send failed";
        EXPECT_EQ(TrevoDisconnect(own), 0);
    }
}

// A sleeper on the net mutex whose wake-up is lost: the mutex marks no
// sleeper, so that its release wakes no one. A waiter woken by a release
// and killed before it has taken the mutex leaves it so when another
// process takes the mutex at once, without a wait, and the system's
// clean-up of the dead does not wake the next sleeper. The test holds the
// mutex, takes the mark away once a peer's send sleeps on it, and lets it
// go: the send must still take the mutex within its limit.
TEST_F(RecoveryTest, ASendAsleepOnTheNetMutexWhoseWakeUpIsLostStillTakesIt)
{
    BusPeer sleeper, receiver;
    ASSERT_TRUE(sleeper.ready() && receiver.ready());
    const std::string name = net("lost");
    const int hs = sleeper.join(name, "quiet");
    const int hr = receiver.join(name);
    NetBlockLayout* block = mapBlock(slotOf(name));
    ASSERT_NE(block, nullptr);
    // The mutex's futex word: its holder's thread id and the mark of sleepers.
    int* word = &block->mutex.__data.__lock;

    RobustLock held(&block->mutex, std::chrono::milliseconds(2000));
    ASSERT_TRUE(held.held());
    sleeper.tell("send " + std::to_string(hs) + " 50 1 32");
    ASSERT_TRUE(eventually([&] { return (__atomic_load_n(word, __ATOMIC_SEQ_CST) & FUTEX_WAITERS) != 0; }));
    __atomic_fetch_and(word, ~FUTEX_WAITERS, __ATOMIC_SEQ_CST);
    held.unlock();

    ASSERT_EQ(sleeper.waitFor("sent "), "sent 0") << "the send gave up at the lock's limit";
    EXPECT_EQ(receiver.waitFor("rx "), rxLine(hr, 50, "32"));
}

TEST_F(RecoveryTest, RestartAfterACrashConnectsAndDropsTheDeadEntry)
{
    std::string name = net("restart");
    {
        BusPeer crashed;
        ASSERT_TRUE(crashed.ready());
        ASSERT_NE(crashed.join(name), 0xFFFF);
        crashed.kill();
    }
    BusPeer restarted, other;
    ASSERT_TRUE(restarted.ready() && other.ready());
    int hr = restarted.join(name);
    ASSERT_NE(hr, 0xFFFF);
    EXPECT_EQ(clients(slotOf(name)), 1);
    int ho = other.join(name);
    EXPECT_EQ(other.send(ho, 0x55, "55"), "sent 0");
    EXPECT_EQ(restarted.waitFor("rx "), rxLine(hr, 0x55, "55"));
}

TEST_F(RecoveryTest, NetsOfACrashedProcessAreFreedAtTheNextConnect)
{
    {
        BusPeer crashed;
        ASSERT_TRUE(crashed.ready());
        for (int i = 0; i < TREVO_MAX_NETS; ++i) {
            ASSERT_NE(crashed.join("full" + std::to_string(i)), 0xFFFF) << i;
        }
        EXPECT_EQ(crashed.join("one-more"), 0xFFFF);
        crashed.kill();
    }
    TrevoHandle handle = TrevoConnect("one-more");
    EXPECT_NE(handle, TREVO_FAILURE);
    EXPECT_EQ(slotName(0), "one-more");
    for (int slot = 1; slot < TREVO_MAX_NETS; ++slot) {
        EXPECT_EQ(slotName(slot), "") << slot;
        EXPECT_EQ(clients(slot), -1) << slot;
    }
    TrevoDisconnect(handle);
}

TEST_F(RecoveryTest, ProcessThatDiedHoldingTheConnectMutexDoesNotBlockConnects)
{
    BusPeer holder;
    ASSERT_TRUE(holder.ready());
    ASSERT_EQ(holdLock(holder, "connect"), "locked");
    holder.kill();
    BusPeer a;
    ASSERT_TRUE(a.ready());
    EXPECT_NE(a.join(net("after")), 0xFFFF);
}

TEST_F(RecoveryTest, AHeldNetMutexStopsSendsOnlyWhileItsHolderLives)
{
    struct Case {
        const char* what;
        const char* net;
        bool sendWhileHeld;  // else the holder dies before the first send
    };
    const Case cases[] = {{"the holder died holding it", "held", false},
                          {"a live holder keeps it, then dies", "kept", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BusPeer a, b, holder;
        ASSERT_TRUE(a.ready() && b.ready() && holder.ready());
        std::string name = net(c.net);
        int ha = a.join(name);
        int hb = b.join(name);
        ASSERT_EQ(holdLock(holder, "net " + std::to_string(slotOf(name))), "locked");

        if (c.sendWhileHeld) {
            EXPECT_EQ(a.send(ha, 0x77, "77"), "sent 65535");
            EXPECT_EQ(a.waitFor("error "), "error 2");
        }
        holder.kill();
        EXPECT_EQ(a.send(ha, 0x66, "66"), "sent 0");
        EXPECT_EQ(b.waitFor("rx "), rxLine(hb, 0x66, "66"));
        EXPECT_EQ(clients(slotOf(name)), 2);
    }
}

TEST_F(RecoveryTest, DisconnectFailsWhileALiveProcessKeepsTheNetLockedAndTheNetIsFreedLater)
{
    BusPeer holder;
    ASSERT_TRUE(holder.ready());
    std::string name = net("stuck");
    TrevoHandle handle = TrevoConnect(name.c_str());
    ASSERT_NE(handle, TREVO_FAILURE);
    int32_t ok = 0;
    lastError = 0;
    TrevoInit(handle, 125, 255, 255, nullptr, nullptr, recordError, &ok);
    int slot = slotOf(name);
    ASSERT_EQ(holdLock(holder, "net " + std::to_string(slot)), "locked");

    EXPECT_EQ(TrevoDisconnect(handle), TREVO_FAILURE);
    EXPECT_EQ(lastError.load(), TREVO_ERROR_LOCK);
    TrevoInit(handle, 125, 255, 255, nullptr, nullptr, recordError, &ok);
    EXPECT_EQ(ok, 0) << "the handle is gone";
    EXPECT_EQ(clients(slot), 1);
    holder.kill();

    // The next connect cleans up: the connection left behind was the net's
    // last, so the net goes.
    std::string laterName = net("later");
    TrevoHandle later = TrevoConnect(laterName.c_str());
    ASSERT_NE(later, TREVO_FAILURE);
    EXPECT_EQ(slotOf(name), -1);
    EXPECT_EQ(clients(slotOf(laterName)), 1);
    EXPECT_EQ(TrevoDisconnect(later), 0);
}

TEST_F(RecoveryTest, ConnectGivesUpWhileALiveProcessKeepsTheNetTableLocked)
{
    BusPeer holder;
    ASSERT_TRUE(holder.ready());
    ASSERT_EQ(holdLock(holder, "table"), "locked");
    std::string name = net("table");
    auto attempt = std::async(std::launch::async, [&] { return TrevoConnect(name.c_str()); });
    bool ended = attempt.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    holder.kill();
    EXPECT_TRUE(ended) << "the connect waited for the table without limit";
    TrevoHandle refused = attempt.get();
    EXPECT_EQ(refused, TREVO_FAILURE);
    if (refused != TREVO_FAILURE) {
        TrevoDisconnect(refused);
    }

    TrevoHandle handle = TrevoConnect(name.c_str());
    EXPECT_NE(handle, TREVO_FAILURE);
    EXPECT_EQ(TrevoDisconnect(handle), 0);
}

TEST_F(RecoveryTest, ANetWhoseBlockCannotBeOpenedAtAConnectIsLeftToItsConnections)
{
    struct Case {
        const char* what;
        bool starved;  // else the block is of another layout version for a moment
    };
    const Case cases[] = {{"no file descriptor left", true}, {"another layout version", false}};
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BusPeer peer;
        ASSERT_TRUE(peer.ready());
        std::string name = net("live" + std::to_string(++serial) + "-");
        TrevoHandle local = TrevoConnect(name.c_str());
        FrameSink sink;
        int32_t ok = 0;
        TrevoInit(local, 125, 255, 255, FrameSink::receive, &sink, nullptr, &ok);
        int remote = peer.join(name);
        int slot = slotOf(name);
        NetBlockLayout* block = mapBlock(slot);
        ASSERT_NE(block, nullptr);

        // The peer connects elsewhere, and cleans up every net as it does.
        if (c.starved) {
            EXPECT_EQ(peer.ask("connect-starved " + net("elsewhere"), "handle"), "handle 65535");
        } else {
            std::uint32_t version = block->version;
            block->version = version + 1;
            EXPECT_NE(peer.join(net("elsewhere")), 0xFFFF);
            block->version = version;
        }

        EXPECT_EQ(slotName(slot), name);
        EXPECT_EQ(clients(slot), 2);
        EXPECT_EQ(peer.send(remote, 0x31, "31"), "sent 0");
        ASSERT_TRUE(sink.waitForCount(1));
        EXPECT_EQ(sink.frames()[0].id, 0x31U);
        TrevoHandle late = TrevoConnect(name.c_str());
        EXPECT_EQ(clients(slot), 3) << "a new connection joins the same block";
        EXPECT_EQ(TrevoDisconnect(late), 0);
        EXPECT_EQ(TrevoDisconnect(local), 0);
    }
}

TEST_F(RecoveryTest, ASlotWhoseCreatorEndedBeforeItsBlockWasMadeIsFreed)
{
    enum class Left { Nothing, EmptyObject, BlockWithoutMagic };
    const std::pair<const char*, Left> cases[] = {
        {"no block", Left::Nothing}, {"an object never given a size", Left::EmptyObject},
        {"a block never initialised", Left::BlockWithoutMagic}};
    TrevoHandle seed = TrevoConnect("seed");  // slot 0, and the table
    ASSERT_NE(seed, TREVO_FAILURE);
    auto table = SharedMemory::open(m_names.netTable(), sizeof(NetTableLayout), SharedMemory::Mode::OpenExisting);
    ASSERT_TRUE(table);
    auto* names = static_cast<NetTableLayout*>(table->data());
    const int slot = 1;
    for (const auto& [what, left] : cases) {
        SCOPED_TRACE(what);
        // As a creator leaves it that ends between claiming the slot and
        // finishing the block.
        std::strcpy(names->names[slot], "ghost");
        const std::string blockName = m_names.netBlock(slot);
        if (left == Left::EmptyObject) {
            int fd = ::shm_open(blockName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            ASSERT_GE(fd, 0);
            ::close(fd);
        } else if (left == Left::BlockWithoutMagic) {
            ASSERT_TRUE(SharedMemory::open(blockName, sizeof(NetBlockLayout), SharedMemory::Mode::CreateNew));
        }

        TrevoHandle handle = TrevoConnect("ghost");
        ASSERT_NE(handle, TREVO_FAILURE);
        EXPECT_EQ(slotName(slot), "ghost");
        EXPECT_EQ(clients(slot), 1) << "the net has a new block";
        EXPECT_EQ(TrevoDisconnect(handle), 0);
        EXPECT_EQ(slotName(slot), "");
    }
    EXPECT_EQ(TrevoDisconnect(seed), 0);
}

// What the bus prints on the standard error while the object lives.
class StandardErrorCapture {
public:
    StandardErrorCapture() : m_file(std::tmpfile()), m_saved(::dup(2))
    {
        std::fflush(stderr);
        ::dup2(::fileno(m_file), 2);
    }
    ~StandardErrorCapture()
    {
        restore();
        std::fclose(m_file);
    }
    std::string text()
    {
        restore();
        std::string out;
        std::rewind(m_file);
        char buffer[256];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0;) {
            out.append(buffer, n);
        }
        return out;
    }

private:
    void restore()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, 2);
            ::close(m_saved);
            m_saved = -1;
        }
    }
    std::FILE* m_file;
    int m_saved;
};

TEST_F(RecoveryTest, ADamagedBlockThatNoProcessMapsIsMadeAnew)
{
    enum class Damage { CutShort, OtherLayout, CountOutOfRange };
    const std::pair<const char*, Damage> cases[] = {
        {"a block cut short", Damage::CutShort}, {"another layout version", Damage::OtherLayout},
        {"a count out of range", Damage::CountOutOfRange}};
    int serial = 0;
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        const std::string name = net("cut" + std::to_string(++serial) + "-");
        {
            // A process that ended without disconnecting leaves its net.
            BusPeer crashed;
            ASSERT_TRUE(crashed.ready());
            ASSERT_NE(crashed.join(name), 0xFFFF);
            crashed.kill();
        }
        const int slot = slotOf(name);
        ASSERT_GE(slot, 0);
        const std::string blockName = m_names.netBlock(slot);
        if (damage == Damage::CutShort) {
            int fd = ::shm_open(blockName.c_str(), O_RDWR | O_CLOEXEC, 0);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::ftruncate(fd, 10), 0);
            ::close(fd);
        } else {
            NetBlockLayout* block = mapBlock(slot);
            ASSERT_NE(block, nullptr);
            if (damage == Damage::OtherLayout) {
                block->version += 1;
            } else {
                block->clients = -5;
            }
        }

        StandardErrorCapture said;
        TrevoHandle first = TrevoConnect(name.c_str());
        TrevoHandle second = TrevoConnect(name.c_str());
        ASSERT_NE(first, TREVO_FAILURE);
        ASSERT_NE(second, TREVO_FAILURE);
        EXPECT_NE(said.text().find("the frame block /dev/shm" + blockName + " of net " + name +
                                   " fails its checks and is unused: it is made anew"),
                  std::string::npos);
        EXPECT_EQ(clients(slotOf(name)), 2);
        FrameSink sink;
        int32_t ok = 0;
        TrevoInit(second, 125, 255, 255, FrameSink::receive, &sink, nullptr, &ok);
        TrevoFrame frame = makeFrame(0x41, {4});
        EXPECT_EQ(TrevoSend(first, &frame), 0);
        ASSERT_TRUE(sink.waitForCount(1));
        EXPECT_EQ(TrevoDisconnect(second), 0);
        EXPECT_EQ(TrevoDisconnect(first), 0);
    }
}

TEST_F(RecoveryTest, ADamagedBlockThatALiveProcessMapsIsRefusedByName)
{
    BusPeer peer;
    ASSERT_TRUE(peer.ready());
    const std::string name = net("inuse");
    ASSERT_NE(peer.join(name), 0xFFFF);
    const int slot = slotOf(name);
    NetBlockLayout* block = mapBlock(slot);
    ASSERT_NE(block, nullptr);
    block->version += 1;

    StandardErrorCapture said;
    EXPECT_EQ(TrevoConnect(name.c_str()), TREVO_FAILURE);
    EXPECT_NE(said.text().find("the frame block /dev/shm" + m_names.netBlock(slot) + " of net " + name +
                               " fails its checks and is in use: the net cannot be joined"),
              std::string::npos);
    EXPECT_EQ(slotName(slot), name) << "the net stays its user's";
    block->version -= 1;
    TrevoHandle late = TrevoConnect(name.c_str());
    EXPECT_NE(late, TREVO_FAILURE);
    EXPECT_EQ(clients(slot), 2);
    EXPECT_EQ(TrevoDisconnect(late), 0);
}

TEST_F(RecoveryTest, LastDisconnectOfARecoveredNetLeavesItsSlotToTheNetThatTookIt)
{
    BusPeer peer;
    ASSERT_TRUE(peer.ready());
    std::string orphanName = net("orphan");
    std::string heirName = net("heir");
    TrevoHandle orphan = TrevoConnect(orphanName.c_str());
    ASSERT_NE(orphan, TREVO_FAILURE);
    int slot = slotOf(orphanName);
    // Without its block nobody can join the net any more: the next connect
    // frees its slot, and the peer's net takes it.
    SharedMemory::unlink(m_names.netBlock(slot));
    ASSERT_NE(peer.join(heirName), 0xFFFF);
    ASSERT_EQ(slotOf(heirName), slot);

    EXPECT_EQ(TrevoDisconnect(orphan), 0);
    EXPECT_EQ(slotName(slot), heirName);
    EXPECT_EQ(clients(slot), 1);
}

TEST_F(RecoveryTest, RepairAfterADeadHolderKeepsThePendingCountInRangeWhateverTheQueuesSay)
{
    BusPeer holder;
    ASSERT_TRUE(holder.ready());
    std::string name = net("repair");
    // The two receivers are never initialised: they take nothing out.
    TrevoHandle sender = TrevoConnect(name.c_str());
    TrevoHandle first = TrevoConnect(name.c_str());
    TrevoHandle second = TrevoConnect(name.c_str());
    int slot = slotOf(name);
    NetBlockLayout* block = mapBlock(slot);
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(holdLock(holder, "net " + std::to_string(slot)), "locked");
    // The holder dies while the receivers' queues claim 2^31 - 1 frames each.
    for (int entry : {1, 2}) {
        ReceiveQueue& queue = block->queues[block->queueOf[entry]];
        __atomic_store_n(&queue.tail, 0U, __ATOMIC_SEQ_CST);
        __atomic_store_n(&queue.head, 0x7FFFFFFFU, __ATOMIC_SEQ_CST);
    }
    holder.kill();

    TrevoFrame frame = makeFrame(0x40, {4});
    EXPECT_EQ(TrevoSend(sender, &frame), 0);
    EXPECT_EQ(pending(slot), 2 * TREVO_QUEUE_FRAMES) << "each queue counts as a full one";
    EXPECT_EQ(TrevoDisconnect(first), 0);
    EXPECT_EQ(TrevoDisconnect(second), 0);
    EXPECT_EQ(pending(slot), 0);
    EXPECT_EQ(TrevoDisconnect(sender), 0);
}

}  // namespace
}  // namespace trevo::test
