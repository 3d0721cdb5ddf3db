/*
 * Receives process mails from the CAN for a module this program plays, then counts and drops them.
 * A ProcessMailReceiver does the receiving and is given two helpers: a process map that counts the
 * played module's processes as local, and a mail server that accepts each mail without delivering
 * it. serveNext passes the caller's wait time on to that receiver. The sender's process map is
 * kept by reference, so it has to outlive the sink.
 */
#include "HelvikBase/DisplayMailSink.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/ProcessMailLinks.h"
#include "ZelGeneral/can/ProcessMailReceiver.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace {

const char kDisplayMailSinkSource[] = "DisplayMailSink";

} // namespace

// The sender's process map, in which the processes of the played module
// count as this program's own.
class DisplayMailSink::PlayedProcesses : public IfaceProcessMap {
public:
    PlayedProcesses(const IfaceProcessMap& map, std::int32_t playedModule) : m_map(map), m_playedModule(playedModule)
    {
    }

    bool dump(ZelText& text) const override { return m_map.dump(text); }
    void print() const override { m_map.print(); }
    ProcessIdent getProcessIdent(std::int32_t logicalNumber, std::int32_t moduleNumber) const override
    {
        return m_map.getProcessIdent(logicalNumber, moduleNumber);
    }
    std::int32_t getProcessId(std::int32_t logicalNumber, std::int32_t moduleType) const override
    {
        return m_map.getProcessId(logicalNumber, moduleType);
    }
    std::int32_t getLogicalNumber(std::int32_t processId) const override { return m_map.getLogicalNumber(processId); }
    std::int32_t getLocalProcessId(std::int32_t logicalNumber) const override
    {
        return m_map.getLocalProcessId(logicalNumber);
    }
    const ZelString& getProcessName(const ProcessIdent& ident) const override { return m_map.getProcessName(ident); }
    std::int32_t getModuleNumber(const ProcessIdent& ident) const override { return m_map.getModuleNumber(ident); }
    std::int32_t countLocalProcesses() const override { return m_map.countLocalProcesses(); }
    // Decides by module number alone: the wrapped map resolves the process, and it is local if it
    // belongs to the played module. The wrapped map's own isLocalProcess is not asked, while
    // countLocalProcesses and getLocalProcessId still give that map's answers.
    bool isLocalProcess(std::int32_t processId, std::int32_t moduleIndex) const override
    {
        return m_map.getModuleNumber(ProcessIdent(processId, 0, moduleIndex)) == m_playedModule;
    }
    bool isKnownProcess(std::int32_t processId, std::int32_t moduleIndex) const override
    {
        return m_map.isKnownProcess(processId, moduleIndex);
    }
    // The wrapped map is held as const and cannot take an entry, so an attempt to add one is
    // reported and has no other effect.
    void add(const ProcessMapEntry& entry) override
    {
        static_cast<void>(entry);
        DebugInfo::reportAssert(kDisplayMailSinkSource, __LINE__);
    }

private:
    const IfaceProcessMap& m_map;
    std::int32_t m_playedModule;
};

// The delivery: every mail is taken and dropped.
class DisplayMailSink::DroppingServer : public IMailServer {
public:
    explicit DroppingServer(std::atomic<std::int32_t>& dropped) : m_dropped(dropped) {}

    void dump() const override {}
    // No process is ever registered, yet the send methods accept mails for any of them.
    bool isRegistered(const ProcessIdent&) const override { return false; }
    // Returning true makes the caller see a delivered mail. The mail itself is neither read nor
    // changed.
    bool trySend(const ProcessIdent&, ZelMail&) override { return drop(); }
    bool trySendUrgent(const ProcessIdent&, ZelMail&) override { return drop(); }
    void sendUrgent(const ProcessIdent&, ZelMail&) override { drop(); }
    bool sendTimeout(const ProcessIdent&, ZelMail&, std::uint32_t) override { return drop(); }
    void send(const ProcessIdent&, ZelMail&) override { drop(); }
    bool sendUrgentTimeout(const ProcessIdent&, ZelMail&, std::uint32_t) override { return drop(); }
    // There is no mailbox to deliver to, so registering one is reported and the mailbox is not
    // kept.
    void registerProcess(ProcessIdent, OSH_Mailbox) override
    {
        DebugInfo::reportAssert(kDisplayMailSinkSource, __LINE__);
    }
    void setRemoteMailbox(OSH_Mailbox) override { DebugInfo::reportAssert(kDisplayMailSinkSource, __LINE__); }

private:
    bool drop()
    {
        // The counter belongs to the sink and is atomic, so another thread can read it while mails
        // are being dropped.
        ++m_dropped;
        return true;
    }

    std::atomic<std::int32_t>& m_dropped;
};

DisplayMailSink::DisplayMailSink(ICanAccess& can, std::int32_t playedModule, std::int32_t sourceModule,
                                 const IfaceProcessMap& senderProcesses, bool withTask)
    : m_processes(new PlayedProcesses(senderProcesses, playedModule)),
      m_server(new DroppingServer(m_dropped))
{
    // The links refer to the map and the server owned by this sink. Both must exist before the
    // receiver is made and must stay as long as it uses them.
    const ProcessMailLinks links{can, UnitStatusClient(), *m_processes, *m_server};
    m_receiver.reset(new ProcessMailReceiver(links, sourceModule, withTask));
}

// Defined here because the two nested classes are complete only in this source, which deleting
// them requires.
DisplayMailSink::~DisplayMailSink() = default;

bool DisplayMailSink::serveNext(std::uint32_t waitMs)
{
    return m_receiver->serveNext(waitMs);
}
