// BaseInit: the base phases of the start-up (BaseInitBase.h gives the
// order). configure sets up the persistent data and the configurations,
// starts the CAN emergency, heartbeat and system starter tasks, waits until
// the starter settles the configuration (or ends in configuration-only mode
// when the load or a module failed), lets the application react
// (onConfigurationLoaded) and builds the console and the base tables.
// dbStart creates the database and waits until it is up, then the services
// that need it (log services, system event registry, network, service
// registry, the application's onDbStarted, the remote files). mainStart creates
// the database and data proxy processes, waits until the data proxy ring is
// initialised and creates the
// key, log and base processes. run waits for the I/O initialisation and the
// system start, starts the event reporting and releases every held task.
//
// Every wait without a time-out prints "Waiting for <what>" every 10 s while
// it waits. A net slave that has heard no heartbeat of the net master after
// 5 s of its wait for the configuration says so once, naming the bus
// ("No net master answers on the bus ..."). Each phase writes its trace lines ("BaseInit::<phase>: ...")
// only with the start-up trace on.
#ifndef BASE_STARTUP_BASEINIT_H
#define BASE_STARTUP_BASEINIT_H

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Base/startup/BaseInitBase.h"
#include "ZelGeneral/database/InitDoneFlag.h"
#include "ZelGeneral/hw/HwModuleList.h"

class SystemConfiguration;
class ZelProcessBase;

struct BaseConfigurationSet;
class BaseConsoleCommander;

class BaseInit : public BaseInitBase {
public:
    static constexpr std::int32_t kIoProcessId = -11;

    BaseInit(std::int32_t moduleType, const IModuleIdentitySource* identity, int argc, char** argv,
             zel::hw::IOsShell* shell = nullptr);
    ~BaseInit() override;

    void configure(std::int32_t persistentNumber, bool netMaster, std::int32_t persistentSecondNumber) override;
    void dbStart() override;
    void mainStart(BAS_DispStartData* displayStartData) override;
    void run(const ProcessIdent& reportReceiver) override;
    void runConfigurationOnly() override;
    // The network step of dbStart. Network off (the start-up settings'
    // "Enabled", false by default): the dummy node and peer managers and the
    // local node at 127.0.0.1 with the own end point's port. On: the network
    // service, the peer manager, the local node and the node manager, each
    // manager followed by its latest-per-guid republish filter, and, with
    // "UseQuorNetOnMachine", a node for every main module numbered above the
    // own module. Needs the log services and the event registry (below).
    virtual void startNetwork();

    HwModuleList& mainHwModules() { return m_mainHwModules; }
    HwModuleList& dataProxyModules() { return m_dataProxyModules; }
    BaseConfigurationSet* getConfigurations() const { return m_configurations.get(); }

    // The flag the I/O process sets when its modules are initialised; run
    // waits for it when process -11 is registered here.
    static InitDoneFlag& ioInitStatus();

protected:
    // The log datapoint server, the log service and the "System log", on
    // their processes of the process map.
    void startLogServices();
    // Installs the builder of the system event registry with the main
    // hardware modules and the registry's and republisher's processes.
    void startEventRegistry();
    // The operator panel of the panel type, once the configuration is
    // loaded: the panel map when none is installed yet (type 0 OpPanelMapT2,
    // 1 OpPanelMapT3; another type is a failed check with the type, line
    // 250, and no map), the key-LED type 0 for those two types (another:
    // line 260), then the one initialisation of the installed map.
    void setUpOperatorPanel(SystemConfiguration& system);
    // The CANopen side of the configuration, before any SDO use: the CANopen
    // proxy process (made once, the file transfers' proxy), then the remote
    // SDO mutex provider as the program's SDO mutex provider (a second
    // installation throws IllegalStateException "The SDO Mutex Provider is
    // already defined").
    void setUpCanOpenAccess();
    // The six SDO file objects of the I/O modules' function-block runtime
    // (object 0x2010, module item -110070): the two downloads and the four
    // uploads in the SDO factory's client dictionary, then the SDO server of
    // net 0 and the SDO client process, which runs from here on. Needs the
    // mutex provider (above) and the database.
    void registerSdoFileObjects();
    // The remote files of the database start, after the network and the
    // mail-event creators: when the network runs on the machine ("Enabled"
    // and "UseQuorNetOnMachine"), the network provider of remote files with
    // its "Remote file handler context" on the process of logical number
    // -1011, which serves the files of this node to the others from then
    // on, and the logs' export files on any node through it; then, on every
    // node, the program's remote file load factory that the console's file
    // commands use.
    void startRemoteFiles();
    // Polls the condition every 100 ms (on the start-up's shell) until it
    // holds; answers the number of sleeps. Every 10 s of waiting prints
    // "Waiting for <what>".
    std::int32_t waitUntil(const char* what, const std::function<bool()>& condition);
    // A process created with its start-later flag, which the shell's start
    // leaves held: run resumes it with the application's processes (none
    // when null).
    void resumeInRun(ZelProcessBase* process)
    {
        if (process != nullptr) {
            m_resumedInRun.push_back(process);
        }
    }
    // A log's service form is used when the network is enabled, runs on the
    // machine ("UseQuorNetOnMachine") and the log's own setting asks for it.
    static bool useLogService(bool logService);

private:
    // The developer logs of the display start data's list, or as many logs
    // of 1000 entries as its count when the list is empty.
    void createDeveloperLogs(const BAS_DispStartData& displayStartData);
    void createAssertLog();

    std::vector<ZelProcessBase*> m_resumedInRun;
    HwModuleList m_mainHwModules;
    HwModuleList m_dataProxyModules;
    std::unique_ptr<BaseConfigurationSet> m_configurations;
};

#endif
