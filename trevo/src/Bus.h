// The bus as this process sees it: its connections and, while it has any,
// the net-name table of its namespace.
//
// Shared objects outlive their processes until they are unlinked: the last
// disconnect from a net unlinks its frame block, and the net table goes with
// the last net in use. Nets of processes that ended without disconnecting
// are freed (and their blocks unlinked) by the next connect.
#pragma once

#include "Connection.h"
#include "NetTable.h"
#include "ObjectNames.h"

#include <trevo/Trevo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace trevo {

class Bus {
public:
    static Bus& instance();

    TrevoHandle connect(const char* netName);
    std::int32_t disconnect(TrevoHandle handle);
    std::shared_ptr<Connection> find(TrevoHandle handle) const;

private:
    Bus() = default;
    // Sets unlinked when the table this process opened is no longer the
    // namespace's.
    TrevoHandle connectLocked(const char* netName, bool& unlinked);
    // Frees the nets whose connections all belong to ended processes, and
    // the slots whose block is missing or was never finished; a block that
    // cannot be opened for another reason is left alone.
    void recoverStaleNets();
    // Frees the slot of a net whose block failed its checks and that no
    // process maps, saying so; the next connect to the net makes it anew.
    void freeDamagedNet(int slot);
    std::uint16_t nextHandle() const;
    void releaseTimerSemaphore(const ObjectNames& names) const;

    std::mutex m_sessionMutex;  // serialises connects and disconnects of this process
    mutable std::mutex m_tableMutex;
    std::map<std::uint16_t, std::shared_ptr<Connection>> m_connections;
    std::uint16_t m_lastHandle = 0;
    ObjectNames m_names;
    std::unique_ptr<NetTable> m_table;
};

}  // namespace trevo
