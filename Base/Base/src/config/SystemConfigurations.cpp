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
    addBoomItems(BOOM1_RES_1, 4, "BOOM%d_RES_%d");
    addItems(CCI1_RES_1, 4, "CCI1_RES_%d");
    checkBitBudget();
    mapBoomNodes(30, BOOM1_RES_1, 4);
    setBoomGroup(BOOM1_RES_1, 4);
}

SystemConfiguration3::SystemConfiguration3()
    : PresenceConfiguration(kCfgId, ITEM_COUNT, "Base\\Base\\Source\\SystemConfiguration3")
{
    addBoomItems(BOOM1_IOT2_1, 8, "BOOM%d_IOT2_%d");
    checkBitBudget();
    mapBoomNodes(170, BOOM1_IOT2_1, 8);
    setBoomGroup(BOOM1_IOT2_1, 8);
}

SystemConfiguration4::SystemConfiguration4()
    : PresenceConfiguration(kCfgId, ITEM_COUNT, "Base\\Base\\Source\\SystemConfiguration4")
{
    addItems(CENTRAL_DECT2_1, 8, "CENTRAL_DECT2_%d");
    addItems(CENTRAL_IOT2_1, 8, "CENTRAL_IOT2_%d");
    addBoomItems(BOOM1_DECT2_1, 8, "BOOM%d_DECT2_%d");
    addItems(USE_DCCM_ON_APP1, 5, "USE_DCCM_ON_APP%d");
    checkBitBudget();
    mapCentralNodes(160, CENTRAL_DECT2_1, 8);
    mapCentralNodes(170, CENTRAL_IOT2_1, 8);
    mapBoomNodes(160, BOOM1_DECT2_1, 8);
    setBoomGroup(BOOM1_DECT2_1, 8);
}

std::int32_t SystemConfiguration4::listCentralModules(ZelList<std::int32_t>& positions) const
{
    return listPresent(CENTRAL_DECT2_1, 8, positions);
}

std::int32_t SystemConfiguration4::listCentralIoT2Modules(ZelList<std::int32_t>& positions) const
{
    return listPresent(CENTRAL_IOT2_1, 8, positions);
}

std::int32_t SystemConfiguration4::listDccmApplications(ZelList<std::int32_t>& positions) const
{
    return listPresent(USE_DCCM_ON_APP1, 5, positions);
}

SystemConfiguration5::SystemConfiguration5()
    : PresenceConfiguration(kCfgId, ITEM_COUNT, "Base\\Base\\Source\\SystemConfiguration5")
{
    addItems(CENTRAL_DECT3_1, 8, "CENTRAL_DECT3_%d");
    addBoomItems(BOOM1_DECT3_1, 8, "BOOM%d_DECT3_%d");
    checkBitBudget();
    mapCentralNodes(190, CENTRAL_DECT3_1, 8);
    mapBoomNodes(190, BOOM1_DECT3_1, 8);
    setBoomGroup(BOOM1_DECT3_1, 8);
}

std::int32_t SystemConfiguration5::listCentralModules(ZelList<std::int32_t>& positions) const
{
    return listPresent(CENTRAL_DECT3_1, 8, positions);
}

SystemConfiguration6::SystemConfiguration6()
    : PresenceConfiguration(kCfgId, ITEM_COUNT, "Base\\Base\\Source\\SystemConfiguration6")
{
    addBoomItems(BOOM1_POWIO_1, 8, "BOOM%d_POWIO_%d");
    checkBitBudget();
    mapBoomNodes(220, BOOM1_POWIO_1, 8);
    setBoomGroup(BOOM1_POWIO_1, 8);
}

SystemConfiguration7::SystemConfiguration7()
    : PresenceConfiguration(kCfgId, ITEM_COUNT, "Base\\Base\\Source\\SystemConfiguration7")
{
    addBoomItems(BOOM1_PWMIO_1, 8, "BOOM%d_PWMIO_%d");
    checkBitBudget();
    mapBoomNodes(230, BOOM1_PWMIO_1, 8);
    setBoomGroup(BOOM1_PWMIO_1, 8);
}

SystemConfiguration8::SystemConfiguration8()
    : PresenceConfiguration(kCfgId, ITEM_COUNT, "Base\\Base\\Source\\SystemConfiguration8")
{
    addItems(CENTRAL_MMIIO_1, 8, "CENTRAL_MMIIO_%d");
    addBoomItems(BOOM1_MMIIO_1, 8, "BOOM%d_MMIIO_%d");
    checkBitBudget();
    mapCentralNodes(240, CENTRAL_MMIIO_1, 8);
    mapBoomNodes(240, BOOM1_MMIIO_1, 8);
    setBoomGroup(BOOM1_MMIIO_1, 8);
}

std::int32_t SystemConfiguration8::listCentralModules(ZelList<std::int32_t>& positions) const
{
    return listPresent(CENTRAL_MMIIO_1, 8, positions);
}
