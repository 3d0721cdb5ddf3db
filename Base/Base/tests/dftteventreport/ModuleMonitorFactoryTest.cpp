#include <gtest/gtest.h>
#include <typeinfo>

#include "Base/dftteventreport/DFTTEventHandler.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorFactory.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorIoT2.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorMmiIo.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorPowIo.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorPwmIo.h"
#include "ZelBasicTest/FailedChecks.h"
#include "dftteventreport/DFTTTestSupport.h"

using namespace zel::dftteventreport;
using namespace zel::dftteventreport::modulemonitor;

TEST(ModuleMonitorFactoryTest, TheMonitorOfEachUnitNumber)
{
    dftttest::NullEventLog log;
    DFTTEventHandler handler(log, log, log);
    dftttest::SilentDataBase db;
    ModuleMonitorSettings settings;
    ModuleMonitorFactory factory(db, settings, handler);
    struct Case {
        std::int32_t unit;
        const std::type_info* type;
        bool failedCheck;
    };
    for (const Case& c : {Case{30, &typeid(ModuleMonitorBase), false}, Case{92, &typeid(ModuleMonitorBase), false},
                          Case{160, &typeid(ModuleMonitorBase), false}, Case{197, &typeid(ModuleMonitorBase), false},
                          Case{170, &typeid(ModuleMonitorIo), false}, Case{227, &typeid(ModuleMonitorPowIo), false},
                          Case{230, &typeid(ModuleMonitorPwmIo), false}, Case{247, &typeid(ModuleMonitorMmiIo), false},
                          Case{0, nullptr, false}, Case{7, nullptr, false}, Case{13, nullptr, false},
                          Case{14, nullptr, true}, Case{100, nullptr, true}, Case{248, nullptr, true},
                          Case{33, &typeid(ModuleMonitorBase), false}, Case{34, nullptr, true},
                          Case{93, nullptr, true}, Case{177, &typeid(ModuleMonitorIo), false},
                          Case{178, nullptr, true}}) {
        FailedChecks checks;
        const std::unique_ptr<IMonitorBase> central = factory.createCentralMonitor(c.unit);
        const std::unique_ptr<IMonitorBase> local = factory.createLocalMonitor(c.unit, 1);
        if (c.type == nullptr) {
            EXPECT_EQ(central, nullptr) << c.unit;
            EXPECT_EQ(local, nullptr) << c.unit;
        } else {
            ASSERT_NE(central, nullptr) << c.unit;
            const IMonitorBase& centralMonitor = *central;
            const IMonitorBase& localMonitor = *local;
            EXPECT_EQ(typeid(centralMonitor), *c.type) << c.unit;
            EXPECT_EQ(typeid(localMonitor), *c.type) << c.unit;
        }
        EXPECT_EQ(checks.files().size(), c.failedCheck ? 2U : 0U) << c.unit;
        if (c.failedCheck) {
            EXPECT_EQ(checks.reports()[0].file, "ModuleMonitorFactory(" + std::to_string(c.unit) + ")");
            EXPECT_EQ(checks.reports()[0].line, 181);
        }
    }
}
