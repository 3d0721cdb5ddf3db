// Process-shared robust mutexes inside shared memory.
//
// A holder that died leaves the mutex to the next locker, which learns of it
// (Recovered) and repairs what the holder may have left half done. Every wait
// is bounded: a holder that stays alive and does not let go fails the lock.
#pragma once

#include <chrono>
#include <pthread.h>

namespace trevo {

enum class LockResult { Locked, Recovered, Failed };

// Initialises a mutex in shared memory; false when the system refuses.
bool initRobustMutex(pthread_mutex_t* mutex);

class RobustLock {
public:
    RobustLock(pthread_mutex_t* mutex, std::chrono::milliseconds limit);
    ~RobustLock();
    RobustLock(const RobustLock&) = delete;
    RobustLock& operator=(const RobustLock&) = delete;

    LockResult result() const { return m_result; }
    bool held() const { return m_result != LockResult::Failed; }
    // Releases the mutex now; false when the release failed.
    bool unlock();

private:
    static int lockBefore(pthread_mutex_t* mutex, std::chrono::milliseconds limit);

    pthread_mutex_t* m_mutex;
    LockResult m_result;
};

}  // namespace trevo
