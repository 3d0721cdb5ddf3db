// BaseInitBase: the root of the program's start-up object. main keeps the
// arguments, constructs the application's start-up object (derived from
// BaseAppInit, BaseInit and this class) and calls execute, which runs the
// start-up operations on the main thread in this fixed order and does not
// return while the program runs:
//
//     initBase (which ends with initCan), initVersions, configure,
//     createTables, dbStart, createKeyHandling, mainStart,
//     createAppProcesses, run, waitForever
//
// An exception that leaves one of them ends the start: one that carries a
// text (the standard family) prints "Uncaught exception in main thread:"
// and, on the next line, its text; any other prints "Unknown exception in
// main thread". The exception is thrown on.
//
// From initBase on SIGINT, SIGTERM and SIGHUP are blocked in every thread;
// the main thread takes them in waitForever, in the configuration-only loop and at
// each poll of the start-up's waits (the configuration's among them),
// prints "Program ended by signal %d", lets the application end its work
// (onEndBySignal) and ends the program with status 0 through the OS shell's
// one end (OSH_endProgram: the NV-RAM brought up to date with the last
// writes, the console's lines shown, the CAN nets disconnected).
//
// The OS shell given to the constructor (the program's by default) is the
// one the start-up sleeps on and starts the held tasks with.
#ifndef BASE_STARTUP_BASEINITBASE_H
#define BASE_STARTUP_BASEINITBASE_H

#include <cstdint>
#include <memory>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class BAS_DispStartData;
struct DDCanConfiguration;
class BaseModuleInfo;
class IModuleIdentitySource;

namespace zel {
class IModuleInfo;
namespace hw {
class IOsShell;
}
} // namespace zel

class BaseInitBase {
public:
    // The module type (0 boom, 1 display, 6 CCI, 7 simulator) and the
    // identity source (null: the command line) choose the module
    // information; the arguments are stored for later lookup.
    BaseInitBase(std::int32_t moduleType, const IModuleIdentitySource* identity, int argc, char** argv,
                 zel::hw::IOsShell* shell = nullptr);
    virtual ~BaseInitBase();
    BaseInitBase(const BaseInitBase&) = delete;
    BaseInitBase& operator=(const BaseInitBase&) = delete;

    void execute();

    virtual void initBase(const DDCanConfiguration* settings0, const DDCanConfiguration* settings1);
    virtual void initCan(const DDCanConfiguration* settings0, const DDCanConfiguration* settings1);
    virtual void initVersions();
    virtual void configure(std::int32_t persistentNumber, bool netMaster, std::int32_t persistentSecondNumber) = 0;
    virtual void onConfigurationLoaded();
    virtual void createTables();
    virtual void onDbStart();
    virtual void dbStart() = 0;
    virtual void onDbStarted();
    virtual void createKeyHandling();
    virtual void onMainStart();
    virtual void mainStart(BAS_DispStartData* displayStartData) = 0;
    virtual void createBaseProcesses(BAS_DispStartData* displayStartData);
    virtual void createAppProcesses();
    virtual void onRun();
    virtual void run(const ProcessIdent& reportReceiver) = 0;
    virtual void onExitRun();
    virtual void waitForever();
    virtual void onConfigurationOnly();
    virtual void runConfigurationOnly();
    // On the main thread after a terminating signal, before the CAN nets go:
    // the application stops its outputs and closes its files.
    virtual void onEndBySignal();

    std::int32_t getPanelType() const { return m_panelType; }
    void setPanelType(std::int32_t type) { m_panelType = type; }
    const ZelString& getApplicationVersion() const { return m_applicationVersion; }
    void setApplicationVersion(const ZelString& version) { m_applicationVersion = version; }
    bool isNetMaster() const { return m_netMaster; }
    void setNetMaster(bool master) { m_netMaster = master; }
    bool isStartupTrace() const { return m_startupTrace; }
    void setStartupTrace(bool on) { m_startupTrace = on; }
    BAS_DispStartData* getDisplayStartData() const { return m_displayStartData; }
    zel::IModuleInfo* getModuleInfo() const { return m_moduleInfo; }

protected:
    // "%s" of the line through the print routine, only with the trace on.
    void trace(const char* line) const;
    zel::hw::IOsShell& shell() const { return *m_shell; }
    void setDisplayStartData(BAS_DispStartData* data) { m_displayStartData = data; }
    // Sleeps for ever; SIGINT, SIGTERM or SIGHUP end the program (see above).
    [[noreturn]] void sleepUntilSignal();
    // The same end at once for a signal that came meanwhile (none: returns);
    // the start-up's waits call it at each of their polls.
    void endOnPendingSignal();
    void setCanNet1Enabled(bool on) { m_canNet1 = on; }
    // The report receiver that execute hands to run (none by default).
    void setReportReceiver(const ProcessIdent& receiver)
    {
        m_reportReceiver = receiver;
        m_hasReportReceiver = true;
    }

private:
    [[noreturn]] void endBySignal(int signal);

    std::int32_t m_panelType = 0;
    ZelString m_applicationVersion;
    std::int32_t m_persistentNumber = 0;
    std::int32_t m_persistentSecondNumber = -1;
    BAS_DispStartData* m_displayStartData = nullptr;
    zel::IModuleInfo* m_moduleInfo = nullptr;
    bool m_canNet0 = true;
    bool m_canNet1 = false;
    bool m_netMaster = false;
    bool m_startupTrace = false;
    ProcessIdent m_reportReceiver;
    bool m_hasReportReceiver = false;
    zel::hw::IOsShell* m_shell;
    std::unique_ptr<BaseModuleInfo> m_ownModuleInfo;
};

#endif
