// zel::thread::IWorkerThreadPool: lends worker threads. A borrower checks a
// thread out, hands it jobs and checks it back in; the pool keeps ownership.
#ifndef ZELGENERAL_THREAD_IWORKERTHREADPOOL_H
#define ZELGENERAL_THREAD_IWORKERTHREADPOOL_H

namespace zel {
namespace memory {
class IObjectPoolListener;
}
namespace thread {

class IWorkerThread;

class IWorkerThreadPool {
public:
    virtual ~IWorkerThreadPool() = default;
    // A free thread, made when none is free and the maximum allows; else
    // zel::assert::AssertLessFailure<unsigned> ("size()").
    virtual IWorkerThread* checkOut() = 0;
    // A thread given back twice: IllegalStateException "The item is already
    // checked in."; one of no such pool: NoSuchElementException "The item
    // does not belong to this pool.". Then tells the listeners.
    virtual void checkIn(IWorkerThread* thread) = 0;
    virtual unsigned getMaxSize() const = 0;
    // Threads that exist: free plus checked out.
    virtual unsigned getSize() const = 0;
    virtual unsigned getCheckedOutCount() const = 0;
    // Not owned; must be removed before it dies.
    virtual void addListener(zel::memory::IObjectPoolListener* listener) = 0;
    virtual void removeListener(zel::memory::IObjectPoolListener* listener) = 0;
};

} // namespace thread
} // namespace zel

#endif
