#include "NetTable.h"

#include "RobustMutex.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace trevo {

namespace {

constexpr std::uint32_t kTableMagic = 0x54524E54;  // "TNRT"
constexpr std::uint32_t kTableVersion = 1;

// The bus's timing rests on the monotonic clock; a system without one is
// reported once, by the process that creates the table.
void probeTimer()
{
    timespec resolution {};
    if (clock_getres(CLOCK_MONOTONIC, &resolution) != 0) {
        std::fputs("Failed to read time caps\n", stdout);
        std::fflush(stdout);
    }
}

}  // namespace

std::unique_ptr<NetTable> NetTable::open(const ObjectNames& names)
{
    auto memory = SharedMemory::open(names.netTable(), sizeof(NetTableLayout), SharedMemory::Mode::OpenOrCreate);
    if (!memory) {
        return nullptr;
    }
    auto* layout = static_cast<NetTableLayout*>(memory->data());
    if (__atomic_load_n(&layout->magic, __ATOMIC_ACQUIRE) != kTableMagic || layout->version != kTableVersion) {
        std::memset(layout->names, 0, sizeof layout->names);
        if (!initRobustMutex(&layout->connectMutex)) {
            return nullptr;
        }
        layout->version = kTableVersion;
        __atomic_store_n(&layout->magic, kTableMagic, __ATOMIC_RELEASE);
        probeTimer();
    }
    memory->unlockFile();
    return std::unique_ptr<NetTable>(new NetTable(std::move(memory)));
}

NetTable::NetTable(std::unique_ptr<SharedMemory> memory)
    : m_memory(std::move(memory)), m_layout(static_cast<NetTableLayout*>(m_memory->data()))
{
}

int NetTable::findSlot(const char* name) const
{
    for (int slot = 0; slot < TREVO_MAX_NETS; ++slot) {
        if (slotInUse(slot) && std::strncmp(m_layout->names[slot], name, kNameSlotSize) == 0) {
            return slot;
        }
    }
    return -1;
}

std::string NetTable::slotName(int slot) const
{
    return std::string(m_layout->names[slot], strnlen(m_layout->names[slot], kNameSlotSize - 1));
}

int NetTable::claimFreeSlot(const char* name)
{
    for (int slot = 0; slot < TREVO_MAX_NETS; ++slot) {
        if (!slotInUse(slot)) {
            std::memset(m_layout->names[slot], 0, kNameSlotSize);
            std::memcpy(m_layout->names[slot], name, strnlen(name, kNameSlotSize - 1));
            return slot;
        }
    }
    return -1;
}

bool NetTable::slotInUse(int slot) const
{
    return m_layout->names[slot][0] != '\0';
}

void NetTable::freeSlot(int slot)
{
    m_layout->names[slot][0] = '\0';
}

bool NetTable::isNamed(const ObjectNames& names) const
{
    return m_memory->isNamed(names.netTable());
}

void NetTable::unlinkIfUnused(const ObjectNames& names)
{
    for (int slot = 0; slot < TREVO_MAX_NETS; ++slot) {
        if (slotInUse(slot)) {
            return;
        }
    }
    if (isNamed(names)) {
        SharedMemory::unlink(names.netTable());
    }
}

}  // namespace trevo
