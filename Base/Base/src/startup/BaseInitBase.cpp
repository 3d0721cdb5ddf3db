#include "Base/startup/BaseInitBase.h"

#include <cstdlib>
#include <exception>

#include "Base/BaseModuleInfo.h"
#include "Base/aid/ConsoleMessageStore.h"
#include "Base/keys/BAS_DispStartData.h"
#include "Base/keys/IKeyHandle.h"
#include "Base/keys/IKeyMap.h"
#include "Hw/DDCanNet.h"
#include "Hw/OsShell.h"
#include "Hw/PrintList.h"
#include "Hw/ZelMutex.h"
#include "Hw/os_shell_parent.h"
#include "Hw/os_shell_system.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/console/ConsoleCommander.h"
#include "ZelGeneral/database/Configuration.h"
#include "ZelGeneral/network/NetworkInterfaceManager.h"

BaseInitBase::BaseInitBase(std::int32_t moduleType, const IModuleIdentitySource* identity, int argc, char** argv,
                           zel::hw::IOsShell* shell)
    : m_shell(shell != nullptr ? shell : zel::hw::OsShell::instance())
{
    if (argv != nullptr) {
        CommandLineArgumentAccessor::store(argc, argv);
    }
    m_ownModuleInfo.reset(new BaseModuleInfo(moduleType, identity));
    m_moduleInfo = m_ownModuleInfo.get();
    m_shell->OSH_initDisks(m_moduleInfo->getModuleName(m_moduleInfo->getModuleNumber()).c_str(), true);
    ConsoleCommander::setEnabled(true);
}

BaseInitBase::~BaseInitBase() = default;

void BaseInitBase::execute()
{
    try {
        initBase(nullptr, nullptr);
        initVersions();
        configure(m_persistentNumber, m_netMaster, m_persistentSecondNumber);
        createTables();
        dbStart();
        createKeyHandling();
        mainStart(m_displayStartData);
        createAppProcesses();
        run(m_hasReportReceiver ? m_reportReceiver : ProcessIdent());
        waitForever();
    } catch (const std::exception& exception) {
        printHook("%s\n", "Uncaught exception in main thread:");
        printHook("%s\n", exception.what());
        throw;
    } catch (...) {
        printHook("%s\n", "Unknown exception in main thread");
        throw;
    }
}

void BaseInitBase::initBase(const DDCanConfiguration* settings0, const DDCanConfiguration* settings1)
{
    OSH_blockTerminationSignals();
    OSH_endWithParent();
    m_shell->OSH_init(m_moduleInfo->getModuleName(m_moduleInfo->getModuleNumber()).c_str(), true);
    installProcessMutexes();
    DebugInfo::setTimeTagFunction(&OSH_tickTimeTag);
    startConsoleOutput(0);
    ConsoleMessageStore::data();
    Configuration::setCfgId(0);
    zel::network::NetworkInterfaceManager::instance();
    initCan(settings0, settings1);
}

void BaseInitBase::initCan(const DDCanConfiguration* settings0, const DDCanConfiguration* settings1)
{
    canInit(m_canNet0, m_canNet1, nullptr, settings0 != nullptr ? settings0->bytes[0] : kCanDefaultBitRate,
            settings1 != nullptr ? settings1->bytes[0] : kCanDefaultBitRate);
}

void BaseInitBase::initVersions() {}

void BaseInitBase::onConfigurationLoaded() {}

void BaseInitBase::createTables() {}

void BaseInitBase::onDbStart() {}

void BaseInitBase::onDbStarted() {}

void BaseInitBase::createKeyHandling()
{
    static NoKeyHandle keyHandle;
    static IKeyMap keyMap(keyHandle);
    m_displayStartData = new BAS_DispStartData(0, &keyMap, nullptr, 0, 1, nullptr);
}

void BaseInitBase::onMainStart() {}

void BaseInitBase::createBaseProcesses(BAS_DispStartData*) {}

void BaseInitBase::createAppProcesses() {}

void BaseInitBase::onRun() {}

void BaseInitBase::onExitRun() {}

void BaseInitBase::waitForever() { sleepUntilSignal(); }

void BaseInitBase::onConfigurationOnly() {}

void BaseInitBase::runConfigurationOnly() { onConfigurationOnly(); }

void BaseInitBase::onEndBySignal() {}

void BaseInitBase::trace(const char* line) const
{
    if (m_startupTrace) {
        printHook("%s", line);
    }
}

void BaseInitBase::sleepUntilSignal()
{
    endBySignal(OSH_waitTerminationSignal());
}

void BaseInitBase::endOnPendingSignal()
{
    if (const int signal = OSH_takeTerminationSignal()) {
        endBySignal(signal);
    }
}

void BaseInitBase::endBySignal(int signal)
{
    printHook("Program ended by signal %d\n", signal);
    onEndBySignal();
    OSH_endProgram(0);
}
