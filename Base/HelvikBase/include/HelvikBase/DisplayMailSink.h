// DisplayMailSink: the process mails another module sends to the processes
// of the display module this program plays (module 10), taken as that
// module takes them, acknowledged and dropped: the simulator plays the
// display's part on the bus, not its processes (status bar, event reports,
// link model). Without it each such mail waits for its acknowledge time-out
// in the sender's mail task, whose mailbox then fills and holds every later
// sender.
//
//     DisplayMailSink sink(can, 10, 0, appProcesses);   // App's mails to module 10
//     ...                                               // the task runs from system start
//
// The process map is the sender's view: the module type of each process id
// that App mails, which this program does not host. A mail for a process of
// another module, or for one the map does not name, is left unanswered, as
// the played module's own receiver leaves it.
#ifndef HELVIKBASE_DISPLAYMAILSINK_H
#define HELVIKBASE_DISPLAYMAILSINK_H

#include <atomic>
#include <cstdint>
#include <memory>

class ICanAccess;
class IfaceProcessMap;
class ProcessMailReceiver;

class DisplayMailSink {
public:
    // Serves sourceModule's mails over the CAN access; the access and the
    // map are not owned and outlive the sink. With withTask the receiving
    // task is created held and resumed at system start.
    DisplayMailSink(ICanAccess& can, std::int32_t playedModule, std::int32_t sourceModule,
                    const IfaceProcessMap& senderProcesses, bool withTask = true);
    ~DisplayMailSink();
    DisplayMailSink(const DisplayMailSink&) = delete;
    DisplayMailSink& operator=(const DisplayMailSink&) = delete;

    // Without a task: waits at most waitMs for the next frame and serves it;
    // false when none came.
    bool serveNext(std::uint32_t waitMs);
    // The mails taken and dropped so far.
    std::int32_t getDroppedCount() const { return m_dropped.load(); }

private:
    class PlayedProcesses;
    class DroppingServer;

    std::atomic<std::int32_t> m_dropped{0};
    std::unique_ptr<PlayedProcesses> m_processes;
    std::unique_ptr<DroppingServer> m_server;
    std::unique_ptr<ProcessMailReceiver> m_receiver;
};

#endif
