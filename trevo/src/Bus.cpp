#include "Bus.h"

#include "RobustMutex.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <semaphore.h>

namespace trevo {

namespace {

constexpr std::chrono::milliseconds kConnectLockLimit {5000};
// Tables unlinked under a connect that opened them, before it gives up.
constexpr int kTableAttempts = 3;

bool validNetName(const char* name)
{
    if (name == nullptr || name[0] == '\0') {
        return false;
    }
    return strnlen(name, TREVO_MAX_NAME_LENGTH + 1) <= TREVO_MAX_NAME_LENGTH;
}

}  // namespace

Bus& Bus::instance()
{
    static Bus* bus = new Bus();
    return *bus;
}

TrevoHandle Bus::connect(const char* netName)
{
    if (!validNetName(netName)) {
        return TREVO_FAILURE;
    }
    std::lock_guard<std::mutex> session(m_sessionMutex);
    TrevoHandle handle = TREVO_FAILURE;
    for (int attempt = 0; attempt < kTableAttempts; ++attempt) {
        if (!m_table) {
            m_names = ObjectNames::fromEnvironment();
            m_table = NetTable::open(m_names);
            if (!m_table) {
                break;
            }
        }
        bool unlinked = false;
        handle = connectLocked(netName, unlinked);
        std::lock_guard<std::mutex> table(m_tableMutex);
        if (m_connections.empty()) {
            m_table.reset();
        }
        if (!unlinked) {
            break;
        }
    }
    return handle;
}

TrevoHandle Bus::connectLocked(const char* netName, bool& unlinked)
{
    RobustLock connectLock(m_table->connectMutex(), kConnectLockLimit);
    if (!connectLock.held()) {
        return TREVO_FAILURE;
    }
    // The last disconnect of another process may have unlinked the table
    // between its opening and this lock: the bus goes on in a new one.
    if (!m_table->isNamed(m_names)) {
        unlinked = true;
        return TREVO_FAILURE;
    }
    recoverStaleNets();
    int slot = m_table->findSlot(netName);
    std::shared_ptr<NetBlock> block;
    bool fresh = slot < 0;
    if (fresh) {
        slot = m_table->claimFreeSlot(netName);
        if (slot < 0) {
            return TREVO_FAILURE;
        }
        block = NetBlock::create(m_names, slot);
    } else {
        NetBlock::Absence absence = NetBlock::Absence::Unusable;
        block = NetBlock::openExisting(m_names, slot, &absence);
        // A block that failed its checks and is unused was made anew above.
        if (!block && absence == NetBlock::Absence::Unusable) {
            std::fprintf(stderr, "Trevo: the frame block /dev/shm%s of net %s fails its checks and is in use: "
                                 "the net cannot be joined\n",
                         m_names.netBlock(slot).c_str(), netName);
        }
    }
    auto giveUp = [&] {
        if (fresh) {
            m_table->freeSlot(slot);
            NetBlock::unlink(m_names, slot);
            m_table->unlinkIfUnused(m_names);
        }
        return TREVO_FAILURE;
    };
    if (!block) {
        return giveUp();
    }
    std::uint16_t handle = nextHandle();
    auto connection = std::make_shared<Connection>(handle, slot, block);
    if (!connection->startReceiver()) {
        return giveUp();
    }
    int queue = -1;
    {
        NetLock lock(*block);
        if (lock.held()) {
            queue = block->addConnection(handle, connection->receiverThreadId(), ownProcess());
        }
    }
    if (queue < 0) {
        connection->stopReceiver();
        return giveUp();
    }
    connection->attachQueue(queue);
    std::lock_guard<std::mutex> table(m_tableMutex);
    m_connections[handle] = connection;
    m_lastHandle = handle;
    return handle;
}

void Bus::recoverStaleNets()
{
    for (int slot = 0; slot < TREVO_MAX_NETS; ++slot) {
        if (!m_table->slotInUse(slot)) {
            continue;
        }
        NetBlock::Absence absence = NetBlock::Absence::Unusable;
        auto block = NetBlock::openExisting(m_names, slot, &absence);
        if (!block) {
            // Only a net that no process can use is freed: a block that
            // cannot be mapped now (no descriptor, no memory), that is of
            // another layout or cut short is freed only when no process maps
            // it, and the next connect to the net makes it anew.
            if (absence != NetBlock::Absence::Unusable) {
                m_table->freeSlot(slot);
                NetBlock::unlink(m_names, slot);
            } else if (NetBlock::isUnused(m_names, slot)) {
                freeDamagedNet(slot);
            }
            continue;
        }
        int clients = -1;
        {
            NetLock lock(*block);
            if (!lock.held()) {
                continue;  // a live process holds the net: it is in use
            }
            block->removeEndedConnections();
            clients = block->clients();
        }
        if (clients == 0) {
            m_table->freeSlot(slot);
            NetBlock::unlink(m_names, slot);
        } else if (clients < 0) {
            // Its count is out of range: it is damaged, and unused when no
            // process but this one (whose mapping ends here) maps it.
            block.reset();
            if (NetBlock::isUnused(m_names, slot)) {
                freeDamagedNet(slot);
            }
        }
    }
}

void Bus::freeDamagedNet(int slot)
{
    std::fprintf(stderr, "Trevo: the frame block /dev/shm%s of net %s fails its checks and is unused: it is made anew\n",
                 m_names.netBlock(slot).c_str(), m_table->slotName(slot).c_str());
    m_table->freeSlot(slot);
    NetBlock::unlink(m_names, slot);
}

std::uint16_t Bus::nextHandle() const
{
    std::lock_guard<std::mutex> table(m_tableMutex);
    std::uint16_t handle = m_lastHandle;
    do {
        handle = static_cast<std::uint16_t>(handle + 1);
    } while (handle == 0 || handle == TREVO_FAILURE || m_connections.count(handle) != 0);
    return handle;
}

std::shared_ptr<Connection> Bus::find(TrevoHandle handle) const
{
    if (handle <= 0 || handle >= TREVO_FAILURE) {
        return nullptr;
    }
    std::lock_guard<std::mutex> table(m_tableMutex);
    auto it = m_connections.find(static_cast<std::uint16_t>(handle));
    return it != m_connections.end() ? it->second : nullptr;
}

std::int32_t Bus::disconnect(TrevoHandle handle)
{
    std::shared_ptr<Connection> connection;
    bool removed = false;
    bool locked = false;
    {
        std::lock_guard<std::mutex> session(m_sessionMutex);
        connection = find(handle);
        if (!connection) {
            releaseTimerSemaphore(m_table ? m_names : ObjectNames::fromEnvironment());
            return TREVO_FAILURE;
        }
        {
            std::lock_guard<std::mutex> table(m_tableMutex);
            m_connections.erase(connection->handle());
        }
        connection->stopReceiver();
        {
            RobustLock connectLock(m_table->connectMutex(), kConnectLockLimit);
            NetBlock& block = connection->block();
            int clients = -1;
            {
                NetLock lock(block);
                locked = lock.held();
                if (locked) {
                    removed = block.removeConnection(connection->queue());
                    clients = block.clients();
                }
            }
            if (!removed) {
                // Left on the net: marked as ended, the clean-up at the
                // next connect (of any process) or the next sender that
                // finds its queue full takes it off.
                block.abandon(connection->queue(), ownProcess());
            }
            // The slot is freed only while it still holds this net: when
            // the net was recovered meanwhile, the slot may be another's.
            if (removed && clients == 0 && connectLock.held() && block.isBlockOf(m_names, connection->slot())) {
                m_table->freeSlot(connection->slot());
                NetBlock::unlink(m_names, connection->slot());
                m_table->unlinkIfUnused(m_names);
            }
            releaseTimerSemaphore(m_names);
        }
        std::lock_guard<std::mutex> table(m_tableMutex);
        if (m_connections.empty()) {
            m_table.reset();
        }
    }
    if (removed) {
        return 0;
    }
    if (!locked) {
        connection->reportError();  // without the session mutex: the callback may call the bus
    }
    return TREVO_FAILURE;
}

void Bus::releaseTimerSemaphore(const ObjectNames& names) const
{
    // No program of this system creates the semaphore: when it is absent
    // there is nothing to release and nothing to report.
    sem_t* semaphore = sem_open(names.timerSemaphore().c_str(), 0);
    if (semaphore == SEM_FAILED) {
        if (errno != ENOENT) {
            std::fputs("Failed to open the Multi Media Timer Semaphore\n", stdout);
            std::fflush(stdout);
        }
        return;
    }
    sem_post(semaphore);
    sem_close(semaphore);
}

}  // namespace trevo
