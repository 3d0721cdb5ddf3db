/*
 * Plays the master module on the CAN: the constructor sets up heartbeat, database sender and mail
 * sink and creates the system starter with its services. The caller can then wait until the
 * configuration has been sent, begin to take heartbeats and mark the system as prestarted. Both
 * waits wake every 100 ms to check for a termination signal.
 */
#include "HelvikBase/DisplayMasterRole.h"

#include <chrono>

#include "Base/config/BaseConfigurationSet.h"
#include "Base/starter/SystemStarterProcess.h"
#include "HelvikBase/DatabaseUpSender.h"
#include "HelvikBase/DisplayMailSink.h"
#include "HelvikBase/SimulatorStartup.h"
#include "ZelGeneral/can/AliveReceiverTask.h"
#include "ZelGeneral/can/HeartBeatProducer.h"
#include "Hw/os_shell_time.h"
#include "ZelGeneral/database/Configuration.h"

namespace {

constexpr std::uint32_t kMasterPollMs = 100;

} // namespace

DisplayMasterRole::DisplayMasterRole(BaseConfigurationSet& configurations, zel::IModuleInfo& program,
                                     const IfaceProcessMap& appProcesses)
    : m_moduleInfo(program, kModule), m_controller(*configurations.controller)
{
    Configuration::setCanAccess(&m_can);
    m_heartbeat = std::make_unique<HeartBeatProducer>(HeartBeatTiming(), kModule);
    m_databaseUp = std::make_unique<DatabaseUpSender>(kModule, m_can);
    m_displayMail = std::make_unique<DisplayMailSink>(m_can, kModule, kAppModule, appProcesses);
    SystemStarterProcess::Services services;
    // The services get plain pointers, so the configuration set keeps ownership and must live as
    // long as the starter's task.
    services.controller = configurations.controller.get();
    services.system = configurations.system.get();
    services.serialNumber = configurations.serialNumber.get();
    services.can = &m_can;
    services.moduleInfo = &m_moduleInfo;
    // No I/O process runs here: the simulated modules are the I/O.
    services.ioProcessRegistered = [] { return false; };
    // Runs when the starter reports the configuration as sent. It captures this, so the role must
    // still exist then; the flag is set under the mutex so that the waiting thread cannot miss the
    // change.
    services.configurationSent = [this] {
        std::lock_guard<std::mutex> lock(m_sentMutex);
        m_sent = true;
        m_sentChanged.notify_all();
    };
    // The starter's task runs to the end of the program, as in App.
    m_starter = new SystemStarterProcess(true, services);
}

DisplayMasterRole::~DisplayMasterRole() = default;

void DisplayMasterRole::awaitConfigurationSent()
{
    std::unique_lock<std::mutex> lock(m_sentMutex);
    // The flag is tested before waiting, so a configuration sent before this call returns at once.
    while (!m_sentChanged.wait_for(lock, std::chrono::milliseconds(kMasterPollMs), [this] { return m_sent; })) {
        // The mutex is free during the signal check, so the callback can set the flag meanwhile.
        lock.unlock();
        endOnPendingTerminationSignal();
        lock.lock();
    }
}

void DisplayMasterRole::takeHeartbeats()
{
    // A second call keeps the receiver already running.
    if (!m_aliveReceiver) {
        m_aliveReceiver = std::make_unique<AliveReceiverTask>();
    }
}

bool DisplayMasterRole::markIoInitialised()
{
    // The mark follows the starter's own settling of the configuration
    // (start state 1), or it would be overwritten by it.
    while (!Configuration::isConfigurationChecked()) {
        // After a failure the check might never complete, so the wait ends here and nothing is
        // marked.
        if (m_controller.isLoadFailed() || m_controller.isModuleFailed()) {
            return false;
        }
        endOnPendingTerminationSignal();
        OSH_sleep(kMasterPollMs);
    }
    Configuration::setSystemPrestarted();
    return true;
}
