/*
 * The ThreadSanitizer build's waits on a chosen clock.
 *
 * The semaphores and the timed locks of the platform layer and of the bus
 * wait on the monotonic clock (sem_clockwait, pthread_mutex_clocklock).
 * gcc 12's and clang 14's ThreadSanitizer runtimes intercept neither, so a
 * wait there orders nothing for them and every hand-over through such a
 * semaphore or lock shows as a race. Every program of that build loads this
 * library before the C library: its two functions take the place of the C
 * library's and wait through sem_timedwait and pthread_mutex_timedlock,
 * which the runtime does intercept, with the deadline moved onto the real
 * time clock. A jump of the real time clock during a wait moves its end;
 * the test build accepts that.
 *
 * The runtime's timed lock takes the mutex for locked only when the lock
 * answers 0. A robust mutex taken over from a holder that died (EOWNERDEAD)
 * is held all the same, and its unlock would be reported as one of a mutex
 * not locked: the lock is told to the runtime here, as its own lock and
 * trylock tell it.
 */
#define _GNU_SOURCE
#include <errno.h>
#include <stddef.h>
#include <pthread.h>
#include <semaphore.h>
#include <time.h>

/* The runtime's annotations of a lock it does not see (its interface
 * header's flag); absent where the program has no such runtime. */
void __tsan_mutex_pre_lock(void* addr, unsigned flags) __attribute__((weak));
void __tsan_mutex_post_lock(void* addr, unsigned flags, int recursion) __attribute__((weak));
static const unsigned kTsanTryLock = 1u << 4;

/* The deadline on the given clock as a deadline on the real time clock;
 * 0, or EINVAL for a clock neither wait accepts. */
static int realTimeDeadline(clockid_t clock, const struct timespec* deadline, struct timespec* out)
{
    if (clock == CLOCK_REALTIME) {
        *out = *deadline;
        return 0;
    }
    if (clock != CLOCK_MONOTONIC) {
        return EINVAL;
    }
    struct timespec now;
    struct timespec real;
    clock_gettime(CLOCK_MONOTONIC, &now);
    clock_gettime(CLOCK_REALTIME, &real);
    long long left = (long long)(deadline->tv_sec - now.tv_sec) * 1000000000LL + (deadline->tv_nsec - now.tv_nsec);
    if (left < 0) {
        left = 0;
    }
    long long nsec = real.tv_nsec + left % 1000000000LL;
    out->tv_sec = real.tv_sec + (time_t)(left / 1000000000LL) + (time_t)(nsec / 1000000000LL);
    out->tv_nsec = (long)(nsec % 1000000000LL);
    return 0;
}

int sem_clockwait(sem_t* sem, clockid_t clock, const struct timespec* deadline)
{
    struct timespec real;
    int rc = realTimeDeadline(clock, deadline, &real);
    if (rc != 0) {
        errno = rc;
        return -1;
    }
    return sem_timedwait(sem, &real);
}

int pthread_mutex_clocklock(pthread_mutex_t* mutex, clockid_t clock, const struct timespec* deadline)
{
    struct timespec real;
    int rc = realTimeDeadline(clock, deadline, &real);
    if (rc != 0) {
        return rc;
    }
    rc = pthread_mutex_timedlock(mutex, &real);
    if (rc == EOWNERDEAD && __tsan_mutex_pre_lock != NULL && __tsan_mutex_post_lock != NULL) {
        __tsan_mutex_pre_lock(mutex, kTsanTryLock);
        __tsan_mutex_post_lock(mutex, kTsanTryLock, 0);
    }
    return rc;
}
