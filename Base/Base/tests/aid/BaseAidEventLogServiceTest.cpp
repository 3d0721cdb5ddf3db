// The base-aid event-log service: its "BaseAid" context on the process of
// logical number -1017 of this module, started once, whatever the number of
// look-ups.
#include "Base/aid/BaseAidEventLogService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Hw/os_shell_tasks.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasicTest/TempFolder.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/log/SingletonLogDatapointServer.h"
#include "ZelGeneral/log/SingletonLogService.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "activecxt/ContextTestSupport.h"
#include "database/StandAloneTestSupport.h"
#include "process/OwnProcess.h"

namespace {

constexpr std::int32_t kBaseAidTestContextId = -262;

// In a program of its own; answers the number of the first check that
// failed.
int baseAidServiceRunsItsContext(const std::string& folder)
{
    std::filesystem::current_path(folder);
    OSH_setQuiet(true);
    OSH_init("BaseAidService", true);
    satest::StandAloneFixture fixture;
    GlobalDataBaseFactory::instance()->setDataBase(&fixture.start());
    zel::log::SingletonLogDatapointServer::setProcessIdents(ProcessIdent(actxtest::freshProcessId()),
                                                            ProcessIdent(actxtest::freshProcessId()));
    zel::log::SingletonLogService::setProcessIdent(ProcessIdent(actxtest::freshProcessId()));
    const std::int32_t moduleType = ModuleInfoProvider::instance()->getModuleInfo()->getModuleType();
    ProcessMap::instance()->add(ProcessMapEntry(kBaseAidTestContextId, moduleType, "BASE_AID_ACTIVE_CONTEXT_A",
                                                BaseAidEventLogService::kContextLogicalNumber));

    BaseAidEventLogService* service = BaseAidEventLogService::instance();
    if (BaseAidEventLogService::instance() != service) {
        return 1;
    }
    OSH_start();
    if (!MailServer::instance()->isRegistered(ProcessIdent(kBaseAidTestContextId))) {
        return 2;
    }
    return service->getContext()->getStateText() == "Started" ? 0 : 3;
}

} // namespace

TEST(BaseAidEventLogServiceTest, TheContextRunsOnTheLocalProcessOfItsLogicalNumber)
{
    TempFolder folder;
    basetest::expectPassesInOwnProcess([&] { return baseAidServiceRunsItsContext(folder.path()); });
}
