#include "Base/config/SystemConfigurations.h"

SystemConfiguration1::SystemConfiguration1()
    : PresenceConfiguration(kCfgId, ITEM_COUNT, "Base\\Base\\Source\\SystemConfiguration1")
{
    addItem(USE_MACHINE_TYPE, "USE_MACHINE_TYPE", 0, 255, 0);
    checkBitBudget();
}

SystemConfiguration2::SystemConfiguration2()
    : PresenceConfiguration(kCfgId, ITEM_COUNT, "Base\\Base\\Source\\SystemConfiguration2")
{
    addModuleTypeItems(2);
    addItems(CCI1_RES_1, 4, "CCI1_RES_%d");
    checkBitBudget();
}

SystemConfiguration3::SystemConfiguration3()
    : PresenceConfiguration(kCfgId, ITEM_COUNT, "Base\\Base\\Source\\SystemConfiguration3")
{
    addModuleTypeItems(3);
    checkBitBudget();
}

SystemConfiguration4::SystemConfiguration4()
    : PresenceConfiguration(kCfgId, ITEM_COUNT, "Base\\Base\\Source\\SystemConfiguration4")
{
    addModuleTypeItems(4);
    addItems(USE_DCCM_ON_APP1, 5, "USE_DCCM_ON_APP%d");
    checkBitBudget();
}

SystemConfiguration5::SystemConfiguration5()
    : PresenceConfiguration(kCfgId, ITEM_COUNT, "Base\\Base\\Source\\SystemConfiguration5")
{
    addModuleTypeItems(5);
    checkBitBudget();
}

SystemConfiguration6::SystemConfiguration6()
    : PresenceConfiguration(kCfgId, ITEM_COUNT, "Base\\Base\\Source\\SystemConfiguration6")
{
    addModuleTypeItems(6);
    checkBitBudget();
}

SystemConfiguration7::SystemConfiguration7()
    : PresenceConfiguration(kCfgId, ITEM_COUNT, "Base\\Base\\Source\\SystemConfiguration7")
{
    addModuleTypeItems(7);
    checkBitBudget();
}

SystemConfiguration8::SystemConfiguration8()
    : PresenceConfiguration(kCfgId, ITEM_COUNT, "Base\\Base\\Source\\SystemConfiguration8")
{
    addModuleTypeItems(8);
    checkBitBudget();
}
