#include "Base/aid/BaseAidEventLogService.h"

#include "Hw/file_shell.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/log/SingletonLogService.h"
#include "ZelGeneral/process/ProcessMap.h"

BaseAidEventLogService* BaseAidEventLogService::instance() { return Singleton<BaseAidEventLogService>::getInstance(); }

BaseAidEventLogService::BaseAidEventLogService()
{
    zel::log::ILogService* service = zel::log::SingletonLogService::instance();
    zel::log::ILogGroup* group = service->createEventGroup(ZelString("BaseAidEventLogService Log"), kLogCapacity,
                                                           zel::log::ILogService::noControlItem());
    const ZelFileInfo file(FILE_TYPE_DISK, DISK_SLOT1, ZelString("BASEAIDEVENTLOGSERVICELOG.TXT"), FORMAT_STANDARD,
                           FSH_isUpperCaseNames());
    service->createEventTextFileWriter(group, file, ", ", zel::log::ILogService::noControlItem());
    group->start();
    const ProcessIdent ident(ProcessMap::instance()->getLocalProcessId(kContextLogicalNumber));
    m_context = std::make_unique<zel::activecxt::ActiveContext>("BaseAid", ident, kContextPriority, group, true);
    m_context->start();
}

BaseAidEventLogService::~BaseAidEventLogService() = default;
