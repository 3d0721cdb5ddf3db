// SystemStarterProcess: the task "SystemStarterProcess" (priority 32) that
// brings this node of the CAN network from power-up to "System started" and
// then watches it. One node, the net master (display 1 in this system),
// loads SYSCONF.TXT, waits for the heartbeats of the configured modules,
// removes the silent ones, sends every configuration as one CAN frame
// (function code 14, broadcast), waits until every other boom module reports
// its I/O initialised (heartbeat state "G"; every 10 s of the wait it says
// which module it waits for, that module's last heartbeat state and its own
// start state), starts the modules with CANopen NMT commands and hands out
// its clock as a TIME frame. A net slave takes
// the configuration from the master's frames, waits for the master's NMT
// start and starts its own local modules.
//
// The start-up meets the starter through the configuration's milestones:
// the starter marks the configuration checked (start state 1) or sets
// LOAD_FAILED / MODULE_FAILED of the controller; the start-up marks the
// system prestarted (I/O initialised, start state 7), which the master
// awaits; the starter marks the system started (start state 11).
//
// The start sequence leaves one of two ways: it goes on into the
// supervision (every second: booms connected or disconnected, on a slave
// the net master lost or back, the I/O
// process's all-alive flag, the date and time items, the resource
// counters; TIME frames set the program's clock), or it stops for good,
// after its message, sleeping for ever. The own module's heartbeat is never
// awaited: the bus does not deliver a sender its own frames.
//
// Everything it waits for, sleeps and sends goes through the OS shell and
// the CAN access it is given (the program's by default), so that a test can
// run it on a manual clock. Messages go through printHook, one line each.
#ifndef BASE_STARTER_SYSTEMSTARTERPROCESS_H
#define BASE_STARTER_SYSTEMSTARTERPROCESS_H

#include <cstdint>
#include <functional>
#include <map>

#include "Hw/os_shell_mailbox.h"
#include "ZelBasic/ZelList.h"
#include "ZelGeneral/process/ProcessSetup.h"
#include "ZelGeneral/task/Task.h"

class CanMail;
class ConfigurationController;
class ICanAccess;
class IoFsmControlMail;
class SerialNoConf;
class StartupSettings;
class SystemConfiguration;
class UnitStatusCollection;

namespace zel {
class IModuleInfo;
namespace hw {
class IOsShell;
}
} // namespace zel

class SystemStarterProcess : public Task {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kSystemStarterProcess, StackSize{16384}, MailboxSize{150}};
    static constexpr std::uint32_t kFirstAliveWaitMs = 15000;
    static constexpr std::uint32_t kNextAliveWaitMs = 8000;
    static constexpr std::uint32_t kConfigurationWaitMs = 30000;
    static constexpr std::uint32_t kSuperviseWaitMs = 1000;
    static constexpr std::int32_t kIoProcessId = -11;
    static constexpr std::int32_t kModuleErrorEvent = -99955;
    static constexpr std::int32_t kDataDiskErrorEvent = -99937;
    static constexpr std::uint8_t kIoInitialisedState = 'G';
    // How often the master's wait for the I/O init says what it waits for.
    static constexpr std::uint32_t kIoInitReportMs = 10000;

    // What the starter works with; a null pointer is the program's own.
    struct Services {
        ConfigurationController* controller = nullptr;
        SystemConfiguration* system = nullptr;
        SerialNoConf* serialNumber = nullptr;
        ICanAccess* can = nullptr;
        zel::hw::IOsShell* shell = nullptr;
        UnitStatusCollection* unitStatus = nullptr;
        // The start options "SynchronizeStartup", "SynchronizeClocks" and
        // "SendConfiguration" (the master reads them).
        StartupSettings* settings = nullptr;
        // Whose node the starter brings up: its module number, type and
        // index, the names in its lines and the CAN nodes it starts (the
        // program's module information when null).
        const zel::IModuleInfo* moduleInfo = nullptr;
        // Reports an event with state 1 (and a boom field); the event
        // reporting's when empty.
        std::function<void(std::int32_t eventId, std::int32_t boom)> report;
        // Whether process -11 is registered at the mail server (asked once
        // by the supervision); the mail server's when empty.
        std::function<bool()> ioProcessRegistered;
        // Hands the I/O process (-11 of this node) a control mail; the mail
        // server's send when empty.
        std::function<void(const IoFsmControlMail&)> sendToIoProcess;
        // Called once by the master when its configuration has gone out
        // (or was not to be sent), before anything else: a program that
        // edits the configuration objects for itself waits for it first.
        std::function<void()> configurationSent;
    };

    // Creates the task (held, started with all other tasks) and the mailbox
    // "SystemStarterMbx" of 150 CAN mails. The controller, the system and
    // serial number configurations are the start-up's (not owned).
    SystemStarterProcess(bool isNetMaster, const Services& services);
    // For a test that drives the steps itself: no task is created.
    SystemStarterProcess(bool isNetMaster, const Services& services, bool withoutTask);
    ~SystemStarterProcess() override;

    void run() override;

    // The start sequences; true when the node went through to "System
    // started", false when it stopped for good (the caller then sleeps).
    bool startAsMaster();
    bool startAsSlave();
    // Sets up the supervision, then one cycle: one wait for a mail.
    void setUpSupervision();
    void superviseOnce();

    OSH_Mailbox getMailbox() const { return m_mailbox; }
    bool isNetMaster() const { return m_isNetMaster; }

private:
    const zel::IModuleInfo& moduleInfo() const;
    void print(const char* format, ...) const __attribute__((format(printf, 2, 3)));
    void stopForGood();
    bool receive(CanMail& mail, std::uint32_t milliseconds);
    void registerFor(std::uint16_t functionCode, bool broadcast, std::int32_t module);
    void unregisterFor(std::uint16_t functionCode, bool broadcast, std::int32_t module);

    void backupConfiguration();
    void collectExpectedModules(ZelList<std::int32_t>& modules);
    void waitForModules();
    void sendConfiguration();
    bool waitForConfiguration();
    bool isOwnModuleConfigured() const;
    void waitForStartCommand();
    void waitForIoInit();
    void reportIoInitWait(const ZelList<std::int32_t>& booms);
    void startCentralModules();
    void startLocalModules();
    void synchronizeClocks();
    void writeRigSerial();
    void printDateTime();
    void checkResource(std::int32_t free, double setBelow, double clearAt, std::int32_t total, bool& alarm,
                       const char* setText, std::int32_t setLine, const char* clearText, std::int32_t clearLine);

    OSH_Mailbox m_mailbox = nullptr;
    const bool m_isNetMaster;
    bool m_lastAllAlive = true;
    Services m_services;
    std::map<std::int32_t, bool> m_boomConnected;
    // A slave's view of the net master's heartbeat.
    bool m_masterAlive = true;
    bool m_ioProcessRegistered = false;
    std::int32_t m_cycles = 0;
    bool m_memoryAlarm = false;
    bool m_handlesAlarm = false;
    bool m_objectsAlarm = false;
    bool m_typesAlarm = false;
    // A pending data-disk error was reported; reported again only after it
    // cleared.
    bool m_dataDiskErrorReported = false;
};

#endif
