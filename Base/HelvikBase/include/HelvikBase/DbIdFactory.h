// DbIdFactory: the one source of the database item ids of the simulator's
// items (simulated items, custom I/O control variables, the operator-unit
// items). Ids start at 200000 and are never reused; nextId is safe from any
// thread (the mutex "DbIdFactory").
#ifndef HELVIKBASE_DBIDFACTORY_H
#define HELVIKBASE_DBIDFACTORY_H

#include <cstdint>

#include "Hw/ZelMutex.h"

class DbIdFactory {
public:
    static constexpr std::int32_t kFirstId = 200000;

    // Created on first use under the singleton lock, never destroyed.
    static DbIdFactory* instance();

    std::int32_t nextId();

    DbIdFactory(const DbIdFactory&) = delete;
    DbIdFactory& operator=(const DbIdFactory&) = delete;

private:
    DbIdFactory();

    ZelMutex m_mutex;
    std::int32_t m_next;

    template <class T>
    friend class Singleton;
};

#endif
