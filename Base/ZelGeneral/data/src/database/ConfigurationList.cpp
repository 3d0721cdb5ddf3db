// The functions of the configuration module over the configuration list.
#include <memory>

#include "ConfigurationState.h"
#include "Hw/file_shell.h"
#include "Hw/OsShell.h"
#include "ZelBasic/Atomic.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/database/Configuration.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelDiskFile.h"
#include "ZelGeneral/file/ZelFileInfo.h"

using zel::config::state;

namespace {

constexpr std::uint32_t kSendPauseMs = 10;
constexpr const char* kSeparator = "!===================================";

template <class Action>
void forEachConfiguration(Action action)
{
    for (ZelList<Configuration*>::Position n = state().list.getHead(); n != nullptr; n = n->next) {
        action(*n->value);
    }
}

} // namespace

bool Configuration::loadConfigurations()
{
    zel::config::ConfigurationState& s = state();
    s.singleNumberSeen = false;
    s.fileRead = false;
    s.itemLinesApplied = 0;
    s.lastLineReported = 0;
    forEachConfiguration([&s](Configuration& configuration) {
        if (configuration.read()) {
            printHook("Configuration loaded with CfgId = %d \n", configuration.m_cfgId);
        } else {
            configuration.m_loaded = true;
            printHook("Config not loaded, defaults are used\n");
            s.defaultsUsed = true;
        }
    });
    // An empty or damaged file is read without a fault, but sets nothing.
    if (s.fileRead && s.itemLinesApplied == 0) {
        printHook("%s holds no configuration item: the defaults are used\n", s.fileName.c_str());
    }
    return areConfigurationsLoaded();
}

bool Configuration::areConfigurationsLoaded()
{
    zel::config::ConfigurationState& s = state();
    if (atomicRead(&s.allLoaded) != 0) {
        return true;
    }
    for (ZelList<Configuration*>::Position n = s.list.getHead(); n != nullptr; n = n->next) {
        if (!n->value->isLoaded()) {
            return false;
        }
    }
    atomicExchange(&s.allLoaded, 1);
    return true;
}

bool Configuration::isConfigurationRewriteNeeded()
{
    return areConfigurationsLoaded() && state().singleNumberSeen;
}

void Configuration::listUnloaded(ZelList<std::int32_t>& ids)
{
    ids.clear();
    forEachConfiguration([&ids](Configuration& configuration) {
        if (!configuration.isLoaded()) {
            ids.addTail(configuration.m_cfgId);
        }
    });
}

bool Configuration::isDefaultConfigurationUsed()
{
    return state().defaultsUsed;
}

void Configuration::sendConfigurations(CanMail& mail)
{
    forEachConfiguration([&](Configuration& configuration) {
        pause(kSendPauseMs);
        configuration.send(mail);
    });
}

void Configuration::receiveConfiguration(const std::uint8_t data[kFrameBytes])
{
    for (ZelList<Configuration*>::Position n = state().list.getHead(); n != nullptr; n = n->next) {
        if (n->value->decode(data)) {
            n->value->setLoaded();
            return;
        }
    }
}

void Configuration::listConfigurations(ZelList<ZelString>& lines)
{
    forEachConfiguration([&lines](Configuration& configuration) { configuration.listValues(lines); });
}

void Configuration::notifyFileUnverified()
{
    forEachConfiguration([](Configuration& configuration) { configuration.onFileUnverified(); });
}

bool Configuration::writeActualModuleConfiguration()
{
    ZelFileInfo info;
    getConfigurationFileInfo(info);
    ZelDiskFile file(info, std::make_shared<IDisk>(nullptr, state().osShell));
    if (!file.open(ZelText::TextWrite)) {
        return false;
    }
    const char* header[] = {kSeparator, "!", "! Actual Module Configuration", "!", kSeparator, "!"};
    for (const char* line : header) {
        file.writeLine(line, true);
    }
    forEachConfiguration([&file](Configuration& configuration) {
        file.writeLine(kSeparator, true);
        configuration.print(file);
        file.writeLine(kSeparator, true);
        file.writeLine("!", true);
    });
    int result = 0;
    return file.close(result) == 0;
}

ZelFileInfo& Configuration::getConfigurationFileInfo(ZelFileInfo& info)
{
    info = ZelFileInfo(FILE_TYPE_DISK, DISK_APPLICATION, state().fileName, FORMAT_STANDARD,
                       FSH_isUpperCaseNames(), state().osShell);
    return info;
}

ZelString Configuration::getConfigurationFileName()
{
    return state().fileName;
}

void Configuration::setOsShell(zel::hw::IOsShell* osShell)
{
    state().osShell = osShell;
}

void Configuration::setCanAccess(ICanAccess* access)
{
    state().canAccess = access;
}

ICanAccess* Configuration::getCanAccess()
{
    return state().canAccess;
}

void Configuration::pause(std::uint32_t milliseconds)
{
    zel::hw::IOsShell* osShell = state().osShell != nullptr ? state().osShell : zel::hw::OsShell::instance();
    osShell->OSH_sleep(milliseconds);
}

void Configuration::resetStartup()
{
    zel::config::ConfigurationState& s = state();
    atomicExchange(&s.allLoaded, 0);
    s.singleNumberSeen = false;
    s.defaultsUsed = false;
    s.lastLineReported = 0;
    s.fileName.clear();
    atomicExchange(&s.configurationChecked, 0);
    atomicExchange(&s.systemPrestarted, 0);
    atomicExchange(&s.systemStarted, 0);
}
