// DisplayMasterRole: the simulator playing display module 10 (Disp1, node
// 112), the master of the CAN net, on a bus that has no master of its own.
// It runs, as module 10:
//
// - module 10's heartbeat (identifier 0x770) with the start state of this
//   program (127 every 100 ms, the letters of the start, then 5 every
//   1000 ms);
// - module 10's "database up" message every 200 ms until App's "database
//   started" arrives;
// - the reception of App's process mails to module 10's processes (named
//   by App's process map, which the caller gives), which are acknowledged
//   and dropped (DisplayMailSink);
// - the system starter as net master over the program's configurations: it
//   loads SYSCONF.TXT from disk 1, awaits the heartbeats of the other
//   configured modules, sends one frame per configuration, awaits App's
//   I/O initialisation ("G"), starts the central modules by NMT, prints
//   "System started" and sends the time.
//
// Every frame of the role is delivered to this program's receivers as well
// (LocalCanAccess): the start-up mailbox takes the configuration frames and
// the nets the NMT starts of their modules, as App's do.
//
//     DisplayMasterRole* master = new DisplayMasterRole(configurations, *moduleInfo, appProcesses);
//     ...                                    // the start-up's OSH_start runs it
//     master->awaitConfigurationSent();      // before the nets mark modules absent
//     master->takeHeartbeats();               // once the configuration is loaded
//     ...                                    // the nets and their tasks run
//     master->markIoInitialised();
//
// Created once on the main thread before the wait for the configuration;
// lives to the end of the program. A SIGINT or SIGTERM during either wait
// of the main thread ends the program there
// (endOnPendingTerminationSignal).
#ifndef HELVIKBASE_DISPLAYMASTERROLE_H
#define HELVIKBASE_DISPLAYMASTERROLE_H

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

#include "HelvikBase/LocalCanAccess.h"
#include "HelvikBase/PlayedModuleInfo.h"
#include "ZelBasic/ModuleNumbers.h"

struct BaseConfigurationSet;
class ConfigurationController;
class AliveReceiverTask;
class DatabaseUpSender;
class DisplayMailSink;
class HeartBeatProducer;
class IfaceProcessMap;
class SystemStarterProcess;

class DisplayMasterRole {
public:
    // The role plays display 1.
    static constexpr std::int32_t kModule = controlunit::kFirstDisplayModule;
    // App, whose mails to this module the role takes.
    static constexpr std::int32_t kAppModule = 0;

    // Installs the role's CAN access as the configurations' and creates the
    // held tasks of the heartbeat, the "database up" sender and the system
    // starter. The configurations and the module information are the
    // program's; the process map names App's processes and outlives the role.
    DisplayMasterRole(BaseConfigurationSet& configurations, zel::IModuleInfo& program,
                      const IfaceProcessMap& appProcesses);
    ~DisplayMasterRole();
    DisplayMasterRole(const DisplayMasterRole&) = delete;
    DisplayMasterRole& operator=(const DisplayMasterRole&) = delete;

    // Returns once the starter has sent the configuration (or was not to
    // send it). This program holds every configuration from its own file
    // at once, but the configuration objects are the ones the starter
    // sends: the simulator marks the modules it does not play absent in
    // them, which must not reach App and the other simulator instances.
    void awaitConfigurationSent();
    // The heartbeats of the other modules, from which the starter learns
    // App's I/O initialisation: a held task, created once the starter has
    // given up the heartbeat receivers of its first wait (once this
    // program holds every configuration).
    void takeHeartbeats();
    // The I/O of this program is initialised: once the starter has settled
    // the configuration, the mark ends its wait for it (true); false, with
    // nothing marked, when the starter stopped for good at a missing file
    // or a dead App. Polls every 100 ms until one of them.
    bool markIoInitialised();

    const zel::IModuleInfo& moduleInfo() const { return m_moduleInfo; }

private:
    PlayedModuleInfo m_moduleInfo;
    ConfigurationController& m_controller;
    LocalCanAccess m_can;
    std::unique_ptr<HeartBeatProducer> m_heartbeat;
    std::unique_ptr<DatabaseUpSender> m_databaseUp;
    std::unique_ptr<DisplayMailSink> m_displayMail;
    SystemStarterProcess* m_starter = nullptr;
    std::unique_ptr<AliveReceiverTask> m_aliveReceiver;
    std::mutex m_sentMutex;
    std::condition_variable m_sentChanged;
    bool m_sent = false;
};

#endif
