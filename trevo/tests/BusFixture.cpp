/*
 * Gives each test its own set of shared objects by exporting a fresh namespace before the test
 * connects, and removes those objects afterwards. The look-ups open the net table or a frame block
 * by name, read one value and unmap it again, while mapBlock() keeps its mapping until TearDown().
 * FrameSink gathers the frames that a receive callback is given, under a mutex, so that the test
 * thread can wait for them and copy them.
 */
#include "BusFixture.h"

#include "SharedMemory.h"

#include <cstdlib>
#include <cstring>
#include <semaphore.h>
#include <thread>
#include <unistd.h>

namespace trevo::test {

void BusFixture::SetUp()
{
    // Counts the tests of this process; together with the process id it keeps two tests from
    // getting the same namespace.
    static int serial = 0;
    // A '/' in the namespace checks that it is escaped into valid names.
    m_space = "trevo/test/" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
    ::setenv("TREVO_NAMESPACE", m_space.c_str(), 1);
    // Built from the same text as the environment variable, so that the fixture opens the very
    // objects the library makes.
    m_names = ObjectNames(m_space);
}

void BusFixture::TearDown()
{
    // Ends the mappings handed out by mapBlock(); their pointers are invalid from here on.
    m_mapped.clear();
    SharedMemory::unlink(m_names.netTable());
    for (int slot = 0; slot < TREVO_MAX_NETS; ++slot) {
        SharedMemory::unlink(m_names.netBlock(slot));
    }
    sem_unlink(m_names.timerSemaphore().c_str());
    ::unsetenv("TREVO_NAMESPACE");
}

std::string BusFixture::net(const std::string& base) const
{
    // At most five digits are added, which keeps the name short: process 1234567 adds 34567.
    return base + std::to_string(::getpid() % 100000);
}

std::string BusFixture::slotName(int slot) const
{
    auto memory = SharedMemory::open(m_names.netTable(), sizeof(NetTableLayout), SharedMemory::Mode::OpenExisting);
    if (!memory) {
        return std::string();
    }
    const auto* layout = static_cast<const NetTableLayout*>(memory->data());
    // A name may fill its slot with no terminating zero, so the length is bounded by the slot. The
    // text is copied because the mapping ends on return.
    return std::string(layout->names[slot], strnlen(layout->names[slot], kNameSlotSize));
}

int BusFixture::slotOf(const std::string& netName) const
{
    // An empty netName matches the first free slot, or slot 0 when there is no table.
    for (int slot = 0; slot < TREVO_MAX_NETS; ++slot) {
        if (slotName(slot) == netName) {
            return slot;
        }
    }
    return -1;
}

int BusFixture::clients(int slot) const
{
    auto memory =
        SharedMemory::open(m_names.netBlock(slot), sizeof(NetBlockLayout), SharedMemory::Mode::OpenExisting);
    // Read atomically, since other processes may change the count and no lock is taken here.
    return memory ? __atomic_load_n(&static_cast<NetBlockLayout*>(memory->data())->clients, __ATOMIC_SEQ_CST) : -1;
}

int BusFixture::pending(int slot) const
{
    auto memory =
        SharedMemory::open(m_names.netBlock(slot), sizeof(NetBlockLayout), SharedMemory::Mode::OpenExisting);
    return memory ? __atomic_load_n(&static_cast<NetBlockLayout*>(memory->data())->pending, __ATOMIC_SEQ_CST) : -1;
}

NetBlockLayout* BusFixture::mapBlock(int slot)
{
    auto memory =
        SharedMemory::open(m_names.netBlock(slot), sizeof(NetBlockLayout), SharedMemory::Mode::OpenExisting);
    if (!memory) {
        return nullptr;
    }
    // Moving the owner does not move the mapping, so pointers returned earlier stay valid when the
    // vector grows.
    m_mapped.push_back(std::move(memory));
    return static_cast<NetBlockLayout*>(m_mapped.back()->data());
}

bool BusFixture::eventually(const std::function<bool()>& condition)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        // Looked at only after the condition failed, so the condition is tried at least once.
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void FrameSink::receive(const TrevoFrame* frame, void* sink)
{
    auto* self = static_cast<FrameSink*>(sink);
    std::lock_guard<std::mutex> lock(self->m_mutex);
    self->m_frames.push_back(*frame);
    self->m_changed.notify_all();
}

bool FrameSink::waitForCount(std::size_t count)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Returns at once when enough frames are already there, and false after ten seconds without
    // them.
    return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_frames.size() >= count; });
}

std::vector<TrevoFrame> FrameSink::frames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

TrevoFrame makeFrame(std::uint32_t id, std::vector<std::uint8_t> bytes)
{
    TrevoFrame frame {};
    frame.id = id;
    // The length is that of the whole input, while the copy below stops at TREVO_MAX_DATA bytes.
    frame.length = static_cast<std::uint16_t>(bytes.size());
    if (!bytes.empty()) {
        std::memcpy(frame.data, bytes.data(), std::min<std::size_t>(bytes.size(), TREVO_MAX_DATA));
    }
    return frame;
}

}  // namespace trevo::test
