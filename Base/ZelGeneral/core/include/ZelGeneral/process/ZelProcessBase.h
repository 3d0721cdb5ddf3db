// ZelProcessBase: a process is an OS-shell task with a mailbox and a
// ProcessIdent. The constructor registers the mailbox with the mail server,
// enters the process in the program's process list and creates the task
// held; the task runs the derived class's run once the OS shell is started
// (OSH_start) or the process is resumed.
//
//     class LeverProcess : public ZelProcess {
//     public:
//         LeverProcess() : ZelProcess(kLeverId, kSetup, "LeverProcess", nullptr, false) {}
//         void run() override { ZelMail mail; for (;;) { receive(mail); ... } }
//     };
//
// Thread exception policy: with the configuration's first flag on, an
// exception escaping run goes to the exception handler (the default handler
// when none is given) and afterRun keeps the mailbox drained for ever; with
// it off, the crash-dump marker is written and the exception passed on, which
// ends the program. Processes live until the program ends: the destructor
// neither unregisters nor ends the task.
#ifndef ZELGENERAL_PROCESS_ZELPROCESSBASE_H
#define ZELGENERAL_PROCESS_ZELPROCESSBASE_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/ProcessMailbox.h"
#include "ZelGeneral/process/ProcessSetup.h"

class Message;
class ZelMail;

namespace zel {
namespace exception {
class IExceptionHandler;
class ISafetyActuationConfiguration;
} // namespace exception
namespace hw {
class IOsShell;
} // namespace hw
} // namespace zel

class ZelProcessBase {
public:
    static constexpr long kProcessListCapacity = 128;

    // A process with a mailbox of mailboxSize mails (none below 1),
    // registered with the mail server under (own module index, instance,
    // processId). A null name is "NoName"; the handler is not owned. With
    // startLater the task stays held until resume.
    ZelProcessBase(std::int32_t processId, std::int32_t instance, const ProcessSetup& setup, const char* name,
                   zel::exception::IExceptionHandler* handler, bool startLater,
                   const zel::exception::ISafetyActuationConfiguration& configuration);
    ZelProcessBase(std::int32_t processId, const ProcessSetup& setup, const char* name,
                   zel::exception::IExceptionHandler* handler, bool startLater,
                   const zel::exception::ISafetyActuationConfiguration& configuration);
    // A process without mailbox (worker threads, timers): process id -2, not
    // registered with the mail server; the setup's mailbox size is not used.
    ZelProcessBase(const ProcessSetup& setup, const char* name, zel::exception::IExceptionHandler* handler,
                   bool startLater, const zel::exception::ISafetyActuationConfiguration& configuration);
    virtual ~ZelProcessBase();
    ZelProcessBase(const ZelProcessBase&) = delete;
    ZelProcessBase& operator=(const ZelProcessBase&) = delete;

    // The process's work, on its own thread.
    virtual void run() = 0;
    // After run when exceptions are caught: for ever, takes and drops the
    // mails of the own mailbox (without one, sleeps 10 s at a time).
    virtual void afterRun();

    const ZelString& getName() const { return m_name; }
    ProcessIdent getProcessIdent() const { return m_ident; }
    std::int32_t getTaskIndex() const { return m_taskIndex; }
    OSH_Mailbox getMailbox() const { return m_mailbox.getHandle(); }

    void resume();
    void setPriority(TaskPriority priority);

    void receive(ZelMail& mail);
    bool receiveTimeout(ZelMail& mail, std::uint32_t milliseconds);
    bool tryReceive(ZelMail& mail);

    // Sends from the own process id and instance through the mail server.
    // send waits up to 10 s for room; sendUrgent without limit; urgent mails
    // are received before those already waiting.
    void send(const ProcessIdent& receiver, const Message& message);
    bool sendTimeout(const ProcessIdent& receiver, const Message& message, std::uint32_t milliseconds);
    void sendUrgent(const ProcessIdent& receiver, const Message& message);
    bool sendUrgentTimeout(const ProcessIdent& receiver, const Message& message, std::uint32_t milliseconds);
    bool trySend(const ProcessIdent& receiver, const Message& message);
    bool trySendUrgent(const ProcessIdent& receiver, const Message& message);

    // Asks for the broadcast mails of a message id (no test for duplicates).
    void subscribe(std::int32_t messageId);
    bool isSubscribed(std::int32_t messageId) const;

    // Longest time sendToSubscribers keeps trying a refused delivery: the
    // mail server's own send time-out.
    static constexpr std::uint32_t kSubscriberWaitMs = 10000;

    // Delivers the message, without waiting, to every listed process that
    // subscribed to its id, except the excluded one; each mail goes in the
    // subscriber's own name. Deliveries that were refused are tried again
    // every 100 ms, those alone, for at most maxWaitMs; a subscriber still
    // refusing then is a failed check with its process id. The process-list
    // lock is held only while the subscribers are collected. The pauses are
    // slept on the shell (null: the program's).
    static void sendToSubscribers(const ProcessIdent& excluded, const Message& message,
                                  std::uint32_t maxWaitMs = kSubscriberWaitMs, zel::hw::IOsShell* shell = nullptr);
    // The listed process of an ident; null when none.
    static ZelProcessBase* findProcess(const ProcessIdent& ident);

private:
    static void taskEntry(void* data);
    void threadBody();
    void createTask(TaskPriority priority, StackSize stackSize, bool startLater);
    void enterProcessList();
    ZelMail makeMail() const;

    ProcessIdent m_ident;
    ProcessMailbox m_mailbox;
    std::int32_t m_taskIndex;
    ZelString m_name;
    ZelList<std::int32_t> m_subscriptions;
    zel::exception::IExceptionHandler* m_handler;
    bool m_catchExceptions;
};

#endif
