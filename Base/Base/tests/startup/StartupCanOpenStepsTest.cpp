// The start-up's CANopen steps in their order: the configuration's proxy
// process and SDO mutex provider, then the database start's SDO file
// objects with the server of net 0 and the running client process. The
// proxy, the provider and the SDO factory live to the end of the process,
// so the steps run in one case.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "Base/process/BaseProcessMap.h"
#include "Base/sdo/SDORemoteMutexProvider.h"
#include "Base/startup/BaseInit.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/IllegalStateException.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"
#include "ZelGeneral/canopen/CanOpenProxyProcess.h"
#include "ZelGeneral/canopen/CanOpenSDOClientProcess.h"
#include "ZelGeneral/canopen/CanOpenSDOFactory.h"
#include "ZelGeneral/canopen/ICanOpenProxy.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "canopen/SdoTestDataBase.h"
#include "process/OwnProcess.h"
#include "process/ProcessTestSupport.h"

namespace {

using namespace zel::can_open;

class CanOpenStepsModuleInfo : public zel::DefaultModuleInfo {
public:
    std::int32_t getModuleNumber() const override { return 0; }
};

class CanOpenStepsInit : public BaseInit {
public:
    CanOpenStepsInit() : BaseInit(0, nullptr, 0, nullptr) {}
    using BaseInit::registerSdoFileObjects;
    using BaseInit::setUpCanOpenAccess;
};

// The items that key the client entries, sorted: the downloads by their
// data item, the uploads by their control item.
std::vector<std::int32_t> sortedSubscriptions(sdotest::TestDataBase& database)
{
    std::vector<std::int32_t> ids = database.subscribedIds();
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(StartupCanOpenStepsTest, TheProxyAndTheMutexProviderComeBeforeTheSdoFileObjects)
{
    basetest::expectChecksPassInOwnProcess([&] {
        OSH_setQuiet(true);
        OSH_init("CanOpenStepsTest", true);
        // Never destroyed: the steps' tasks ask it to the end of the program.
        static CanOpenStepsModuleInfo* const module = new CanOpenStepsModuleInfo();
        ModuleInfoProvider::instance()->setModuleInfo(module);
        static BaseProcessMap processes;
        static sdotest::TestDataBase database;
        database.addBridgeItems();
        GlobalDataBaseFactory::instance()->setDataBase(&database);
        static CanOpenStepsInit init;

        ASSERT_EQ(nullptr, getCanOpenProxy());
        init.setUpCanOpenAccess();
        EXPECT_EQ(static_cast<ICanOpenProxy*>(CanOpenProxyProcess::instance()), getCanOpenProxy());
        EXPECT_EQ(ProcessMap::instance()->getLocalProcessId(CanOpenProxyProcess::kLogicalNumber),
                  CanOpenProxyProcess::instance()->getProcessIdent().getProcessId());
        EXPECT_EQ(static_cast<ISDOMutexProvider*>(SDORemoteMutexProvider::instance()), getSdoMutexProvider());
        try {
            init.setUpCanOpenAccess();
            ADD_FAILURE() << "a second installation of the SDO mutex provider was accepted";
        } catch (const zel::exception::IllegalStateException& failure) {
            EXPECT_EQ("The SDO Mutex Provider is already defined", failure.getText());
        }

        init.registerSdoFileObjects();
        CanOpenSDOFactory& sdo = *CanOpenSDOFactory::instance();
        EXPECT_NE(nullptr, sdo.getServerTask(0));
        EXPECT_NE(nullptr, sdo.getFileServer(0));
        EXPECT_EQ(nullptr, sdo.getServerTask(1));
        ASSERT_NE(nullptr, sdo.getClientProcess());

        // The client process runs: it builds the dictionary's maps and
        // subscribes to the items of the six entries.
        const std::vector<std::int32_t> keys{-110082, -110080, -110078, -110076, -110073, -110071};
        proctest::waitFor([&] { return sortedSubscriptions(database) == keys; }, 30000);
        EXPECT_EQ(keys, sortedSubscriptions(database));

        CanOpenClientDictionaryItem entry;
        ASSERT_TRUE(sdo.getClientDictionary().findDownloadEntry(-110073, entry));
        EXPECT_EQ(1, entry.getNet());
        EXPECT_EQ(0x2010, entry.getIndex());
        EXPECT_EQ(0, entry.getSubIndex());
        EXPECT_EQ(-110070, entry.getModuleItemId());
        EXPECT_EQ(-110074, entry.getControlItemId());
        EXPECT_EQ(static_cast<std::uint32_t>(kSdoBlock), entry.getTransferType());
        EXPECT_TRUE(entry.isSizeIndicated());
        EXPECT_TRUE(entry.isUseCrc());
        ASSERT_TRUE(sdo.getClientDictionary().findUploadEntry(-110080, entry));
        EXPECT_EQ(0, entry.getNet());
        EXPECT_EQ(2, entry.getSubIndex());
        EXPECT_EQ(-110079, entry.getDataItemId());
    });
}

} // namespace
