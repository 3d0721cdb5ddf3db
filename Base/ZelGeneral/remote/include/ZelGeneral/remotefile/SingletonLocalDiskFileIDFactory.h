// SingletonLocalDiskFileIDFactory: the process-wide sequence of the ids of
// open local and CAN files, so that both kinds share one range. Ids count
// from 1 upwards and are never 0, which stands for no file everywhere:
// after 2^32 ids the counter wraps to 1 with a failed check. Safe from any
// thread.
#ifndef ZELGENERAL_REMOTEFILE_SINGLETONLOCALDISKFILEIDFACTORY_H
#define ZELGENERAL_REMOTEFILE_SINGLETONLOCALDISKFILEIDFACTORY_H

#include <atomic>
#include <cstdint>

namespace zel::remotefile {

class SingletonLocalDiskFileIDFactory {
public:
    // Created on first use under the singleton mutex, never destroyed.
    static SingletonLocalDiskFileIDFactory* instance();

    std::uint32_t getNextId();

    // A sequence whose last id was last (the process-wide one starts at 0).
    explicit SingletonLocalDiskFileIDFactory(std::uint32_t last = 0) : m_counter(last) {}
    SingletonLocalDiskFileIDFactory(const SingletonLocalDiskFileIDFactory&) = delete;
    SingletonLocalDiskFileIDFactory& operator=(const SingletonLocalDiskFileIDFactory&) = delete;

private:
    std::atomic<std::uint32_t> m_counter;
};

} // namespace zel::remotefile

#endif
