// The shared net-name table "TrevoNets" with the bus-wide "ConnectMutex".
//
// Layout: 20 name slots of 20 bytes at offset 20 * i (a first byte 0 marks a
// free slot); behind them the connect mutex, which guards every connect and
// disconnect of every process.
#pragma once

#include "ObjectNames.h"
#include "SharedMemory.h"

#include <trevo/Trevo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <pthread.h>
#include <string>

namespace trevo {

constexpr std::size_t kNameSlotSize = TREVO_MAX_NAME_LENGTH + 1;

struct NetTableLayout {
    char names[TREVO_MAX_NETS][kNameSlotSize];
    alignas(64) std::uint32_t magic;
    std::uint32_t version;
    pthread_mutex_t connectMutex;
};

static_assert(offsetof(NetTableLayout, names) == 0, "name slots start the table");
static_assert(sizeof(NetTableLayout::names) == 400, "20 slots of 20 bytes");
static_assert(offsetof(NetTableLayout, magic) >= 400, "the mutex lies behind the name slots");

class NetTable {
public:
    // Opens the table of the namespace, creating and initialising it when it
    // is new or was left half made; null when the system refuses.
    static std::unique_ptr<NetTable> open(const ObjectNames& names);

    pthread_mutex_t* connectMutex() { return &m_layout->connectMutex; }

    // The following run under the connect mutex.
    int findSlot(const char* name) const;
    int claimFreeSlot(const char* name);
    bool slotInUse(int slot) const;
    // The net name of a slot (at most its 19 characters).
    std::string slotName(int slot) const;
    void freeSlot(int slot);
    // True while the namespace's table name still stands for this table: a
    // table that was unlinked after this process opened it is no longer the
    // bus's.
    bool isNamed(const ObjectNames& names) const;
    // Unlinks the table when no net is left in use and it is still the
    // namespace's: the processes that map it keep it until they let it go,
    // the next connect makes a new one.
    void unlinkIfUnused(const ObjectNames& names);

private:
    NetTable(std::unique_ptr<SharedMemory> memory);

    std::unique_ptr<SharedMemory> m_memory;
    NetTableLayout* m_layout;
};

}  // namespace trevo
