// Test helpers of the system logs: a manual local clock installed as the
// process-wide one, the bytes of RAM-disk files, a clean RAM disk for each
// test, the load/save orders a peer sends a log and their answers, a
// child process killed after its work, as a power cut would end it, and
// the start of a program of its own with the log service.
#ifndef BASE_TESTS_LOGS_LOGTESTSUPPORT_H
#define BASE_TESTS_LOGS_LOGTESTSUPPORT_H

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Hw/ZelMutex.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/file/ZelRamFile.h"
#include "ZelGeneral/log/SingletonLogDatapointServer.h"
#include "ZelGeneral/log/SingletonLogService.h"
#include "ZelGeneral/service/GlobalServiceRegistry.h"
#include "ZelGeneral/service/IServiceEndPoint.h"
#include "ZelGeneral/service/IServiceRegistry.h"
#include "ZelGeneral/service/ServiceStatusEvent.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "activecxt/ContextTestSupport.h"
#include "can/CanProcessSupport.h"
#include "database/DataBaseTestSupport.h"
#include "database/StandAloneTestSupport.h"

namespace logtest {

// The module the program runs on, while it lives.
class OnModule {
public:
    OnModule(std::int32_t type, std::int32_t index) : m_info(type, index)
    {
        ModuleInfoProvider::instance()->setModuleInfo(&m_info);
    }
    ~OnModule() { ModuleInfoProvider::instance()->setModuleInfo(nullptr); }
    OnModule(const OnModule&) = delete;
    OnModule& operator=(const OnModule&) = delete;

private:
    dbtest::BoomDisplayModuleInfo m_info;
};

// The bytes of a RAM-disk file; empty when there is none.
inline std::string ramFileText(const std::string& name)
{
    ZelRamFile file{ZelString(name.c_str())};
    ZelString bytes;
    if (!file.readAll(bytes)) {
        return std::string();
    }
    return std::string(bytes.c_str(), static_cast<std::size_t>(bytes.getLength()));
}

inline bool ramFileExists(const std::string& name)
{
    ZelRamFile file{ZelString(name.c_str())};
    return file.isReadable();
}

inline void removeRamFiles(const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        ZelRamFile file{ZelString(name.c_str())};
        file.remove();
    }
}

// The header lines of the text logs without their title and creation line,
// as the default header source gives them.
inline std::string serialLine() { return "!!Rig SerialNo: 1234 567890\r\n"; }
inline std::string versionLine() { return "!!QUOR 0.0\r\n"; }
inline std::string closingLine() { return std::string(44, '!') + "\r\n"; }
inline std::string titleLine(const std::string& title)
{
    return std::string(18, '!') + " " + title + " " + std::string(18, '!') + "\r\n";
}

// The program's service registry client for the service forms: it keeps
// what they announce. Installed once per program (installRegistry).
class RecordingServiceRegistry : public zel::service::IServiceRegistry {
public:
    void subscribe(const boost::shared_ptr<zel::events::IEventSubscription>& /*subscription*/,
                   const boost::shared_ptr<zel::events::IEventDispatcher>& /*dispatcher*/) override
    {
    }
    void publish(const zel::events::Event& event) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_published.push_back(event.clone());
    }

    // The end point of the first published event of exactly the type; empty
    // when none came.
    template <class T>
    boost::shared_ptr<zel::service::IServiceEndPoint> announced() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (const boost::intrusive_ptr<zel::events::Event>& event : m_published) {
            if (const auto* status = dynamic_cast<const T*>(event.get())) {
                return status->getServiceEndPoint();
            }
        }
        return boost::shared_ptr<zel::service::IServiceEndPoint>();
    }

private:
    mutable std::mutex m_lock;
    std::vector<boost::intrusive_ptr<zel::events::Event>> m_published;
};

inline RecordingServiceRegistry& installedRegistry()
{
    static RecordingServiceRegistry registry;
    return registry;
}

inline RecordingServiceRegistry& installRegistry()
{
    zel::service::GlobalServiceRegistry::setRegistryClient(&installedRegistry());
    return installedRegistry();
}

// A load/save order of the command on the file of the type (and the file
// number).
inline LoadSaveMail loadSaveOrder(std::int32_t command, ZelFileType type, const char* file, std::int32_t number = 0)
{
    LoadSaveMail order;
    order.setTransfer(command, 0, ZelFileInfo(type, DISK_NONE, ZelString(file), FORMAT_STANDARD, true), number);
    return order;
}

// The result of the next load/save reply the peer receives; -100 when none
// came in time.
inline std::int32_t loadSaveAnswer(cantest::IdleProcess& peer)
{
    ZelMail mail;
    if (!peer.receiveTimeout(mail, 5000) || mail.getMsgId() != LoadSaveReplyMail::kMessageId) {
        return -100;
    }
    LoadSaveReplyMail reply;
    reply.fromMail(mail);
    return reply.getResult();
}

// The answer of a log process to one load/save order from the peer: the
// process serves the mails it has, then the peer reads the reply.
template <class LogProcess>
std::int32_t servedOrder(LogProcess& log, cantest::IdleProcess& peer, const LoadSaveMail& order)
{
    peer.send(log.getProcessIdent(), order);
    log.processMails();
    return loadSaveAnswer(peer);
}

// Runs the work in a child process and kills it (SIGKILL) once the work is
// done: true when the child did the work and ended by the kill.
inline bool killedAfter(const std::function<void()>& work)
{
    int ready[2];
    if (::pipe(ready) != 0) {
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        ::close(ready[0]);
        work();
        const char done = 'k';
        if (::write(ready[1], &done, 1) != 1) {
            ::_exit(2);
        }
        for (;;) {
            ::pause();
        }
    }
    ::close(ready[1]);
    char done = 0;
    const bool worked = ::read(ready[0], &done, 1) == 1;
    ::close(ready[0]);
    int status = 0;
    const bool killed = ::kill(child, SIGKILL) == 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status);
    return worked && killed;
}

// The start of a program of its own with the log service, run in the
// folder: the OS shell under the name, then a stand-alone database as the
// program's (the fixture returned), the log datapoint server and the log
// service on fresh process ids.
inline std::unique_ptr<satest::StandAloneFixture> startLogServiceProgram(const std::string& folder,
                                                                        const char* name)
{
    std::filesystem::current_path(folder);
    OSH_setQuiet(true);
    OSH_init(name, true);
    // The locks of the memory pool, the failed checks and the singletons, as
    // a program's start-up installs them: the log's tasks share the pool.
    installProcessMutexes();
    auto fixture = std::make_unique<satest::StandAloneFixture>();
    GlobalDataBaseFactory::instance()->setDataBase(&fixture->start());
    zel::log::SingletonLogDatapointServer::setProcessIdents(ProcessIdent(actxtest::freshProcessId()),
                                                            ProcessIdent(actxtest::freshProcessId()));
    zel::log::SingletonLogService::setProcessIdent(ProcessIdent(actxtest::freshProcessId()));
    return fixture;
}

} // namespace logtest

#endif
