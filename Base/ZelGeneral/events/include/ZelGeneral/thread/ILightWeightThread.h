// zel::thread::ILightWeightThread: a thread of its own that runs one job at a
// time on request and has a mailbox of whole mails (232 bytes each) that
// only the thread itself reads.
#ifndef ZELGENERAL_THREAD_ILIGHTWEIGHTTHREAD_H
#define ZELGENERAL_THREAD_ILIGHTWEIGHTTHREAD_H

#include <cstdint>

#include "ZelGeneral/thread/IThread.h"

class ZelMail;

namespace zel::thread {

class IRunnable;

class ILightWeightThread : public IThread {
public:
    // True from execute until the job has run.
    virtual bool isBusy() const = 0;
    // Waits until no job runs and answers true; on the thread itself answers
    // false at once.
    virtual bool waitUntilIdle() = 0;
    // Hands the job (not owned) over and returns at once. A null job throws
    // AssertNotNullFailure ("r"); a busy thread IllegalStateException
    // "I'm busy".
    virtual void execute(IRunnable* r) = 0;
    // Puts the mail into the thread's mailbox, waiting for room.
    virtual void postMessage(const ZelMail& mail) = 0;
    // Takes the next mail: time-out 0 without waiting, -1 without limit,
    // else at most that many milliseconds; true when a mail was taken. Only
    // the thread itself may read: from another thread IllegalStateException
    // "Only this thread may read messages.".
    virtual bool readMessage(ZelMail& mail, std::int32_t timeout) = 0;
};

} // namespace zel::thread

#endif
