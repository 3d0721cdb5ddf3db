// zel::thread::ISyncRunnable: the job of a sync worker thread, driven through
// the cycle of its sync group. Whenever it is handed over, it sees initEntry,
// then initExecute once or more, then runEntry, and from then on runExecute
// and postRunExecute alternately, each on the sync thread.
#ifndef ZELGENERAL_THREAD_ISYNCRUNNABLE_H
#define ZELGENERAL_THREAD_ISYNCRUNNABLE_H

namespace zel::thread {

class ISyncRunnable {
public:
    virtual void initEntry() = 0;
    virtual void initExecute() = 0;
    virtual void runEntry() = 0;
    virtual void runExecute() = 0;
    virtual void postRunExecute() = 0;
    virtual ~ISyncRunnable() = default;
};

} // namespace zel::thread

#endif
