#include "Base/aid/BaseAidProcess.h"

#include "Base/Mail/ConsoleCommandMail.h"
#include "Base/database/ISystemConfiguration.h"
#include "Base/database/SystemConfigurationProvider.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/console/ConsoleCommander.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace {

constexpr const char* kBaseAidProcessSource = "Base\\Base\\Source\\BaseAidProcess";

bool aidListHolds(const ZelList<std::int32_t>& list, std::int32_t value)
{
    for (const std::int32_t item : list) {
        if (item == value) {
            return true;
        }
    }
    return false;
}

} // namespace

BaseAidProcess::BaseAidProcess(std::int32_t logicalNumber, std::int32_t statusItemId)
    : ZelProcess(ProcessMap::instance()->getLocalProcessId(logicalNumber), kSetup, "BaseAidProcess", nullptr, true),
      m_statusItemId(statusItemId)
{
}

void BaseAidProcess::run()
{
    ZelMail mail;
    for (;;) {
        receive(mail);
        handle(mail);
    }
}

bool BaseAidProcess::isRigSender(const ProcessIdent& sender)
{
    const ProcessMap* map = ProcessMap::instance();
    if (!map->isKnownProcess(sender.getProcessId(), sender.getModuleIndex())) {
        return false;
    }
    const std::int32_t module = map->getModuleNumber(sender);
    if (module < 0) {
        return false;
    }
    const zel::IModuleInfo* info = ModuleInfoProvider::instance()->getModuleInfo();
    if (module == info->getModuleNumber()) {
        return true;
    }
    const ISystemConfiguration& configuration = SystemConfigurationProvider::instance()->getConfiguration();
    ZelList<std::int32_t> modules;
    configuration.getActiveMainModuleNumbers(modules);
    if (aidListHolds(modules, module)) {
        return true;
    }
    ZelList<HwUnitNo> booms;
    configuration.getConfiguredBoomUnits(booms);
    for (const HwUnitNo unit : booms) {
        if (info->getModuleNumberOf(0, unit) == module) {
            return true;
        }
    }
    return false;
}

void BaseAidProcess::handle(ZelMail& mail)
{
    if (mail.getMsgId() != ConsoleCommandMail::kMessageId) {
        return;
    }
    std::int32_t status = kFailed;
    const ProcessIdent sender = mail.getSender();
    if (isRigSender(sender)) {
        ConsoleCommandMail command;
        command.fromMail(mail);
        status = ConsoleCommander::executeLine(command.getCommand().c_str(), false) ? kDone : kFailed;
    } else {
        DebugInfo::reportAssertFormatted(kBaseAidProcessSource, __LINE__,
                                         "Console command from unknown sender %d/%d refused",
                                         static_cast<int>(sender.getProcessId()),
                                         static_cast<int>(sender.getModuleIndex()));
    }
    DataBaseAccess().setLong(DataBaseIdent::own(m_statusItemId), status);
}
