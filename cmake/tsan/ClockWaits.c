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
 */
#define _GNU_SOURCE
#include <errno.h>
#include <pthread.h>
#include <semaphore.h>
#include <time.h>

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
    return pthread_mutex_timedlock(mutex, &real);
}
