#include "Base/config/SystemConfigurations.h"

#include "Base/iotable/IoTypes.h"

SystemConfiguration1::SystemConfiguration1()
    : PresenceConfiguration(kCfgId, ITEM_COUNT, "Base\\Base\\Source\\SystemConfiguration1")
{
    addItem(USE_MACHINE_TYPE, "USE_MACHINE_TYPE", 0, 255, 0);
    checkBitBudget();
}

SystemConfiguration2::SystemConfiguration2()
    : PresenceConfiguration(kCfgId, ITEM_COUNT, "Base\\Base\\Source\\SystemConfiguration2")
{
    addBoomModules(BOOM1_RES_1, 4, "BOOM%d_RES_%d", iounit::kFirstResolver);
    addItems(CCI1_RES_1, 4, "CCI1_RES_%d");
    checkBitBudget();
}

SystemConfiguration3::SystemConfiguration3()
    : PresenceConfiguration(kCfgId, ITEM_COUNT, "Base\\Base\\Source\\SystemConfiguration3")
{
    addBoomModules(BOOM1_IOT2_1, 8, "BOOM%d_IOT2_%d", iounit::kFirstIoT2);
    checkBitBudget();
}

SystemConfiguration4::SystemConfiguration4()
    : PresenceConfiguration(kCfgId, ITEM_COUNT, "Base\\Base\\Source\\SystemConfiguration4")
{
    addCentralModules(CENTRAL_DECT2_1, 8, "CENTRAL_DECT2_%d", iounit::kFirstDecT2);
    addCentralModules(CENTRAL_IOT2_1, 8, "CENTRAL_IOT2_%d", iounit::kFirstIoT2);
    addBoomModules(BOOM1_DECT2_1, 8, "BOOM%d_DECT2_%d", iounit::kFirstDecT2);
    addItems(USE_DCCM_ON_APP1, 5, "USE_DCCM_ON_APP%d");
    checkBitBudget();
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
    addCentralModules(CENTRAL_DECT3_1, 8, "CENTRAL_DECT3_%d", iounit::kFirstDecT3);
    addBoomModules(BOOM1_DECT3_1, 8, "BOOM%d_DECT3_%d", iounit::kFirstDecT3);
    checkBitBudget();
}

std::int32_t SystemConfiguration5::listCentralModules(ZelList<std::int32_t>& positions) const
{
    return listPresent(CENTRAL_DECT3_1, 8, positions);
}

SystemConfiguration6::SystemConfiguration6()
    : PresenceConfiguration(kCfgId, ITEM_COUNT, "Base\\Base\\Source\\SystemConfiguration6")
{
    addBoomModules(BOOM1_POWIO_1, 8, "BOOM%d_POWIO_%d", iounit::kFirstPowIo);
    checkBitBudget();
}

SystemConfiguration7::SystemConfiguration7()
    : PresenceConfiguration(kCfgId, ITEM_COUNT, "Base\\Base\\Source\\SystemConfiguration7")
{
    addBoomModules(BOOM1_PWMIO_1, 8, "BOOM%d_PWMIO_%d", iounit::kFirstPwmIo);
    checkBitBudget();
}

SystemConfiguration8::SystemConfiguration8()
    : PresenceConfiguration(kCfgId, ITEM_COUNT, "Base\\Base\\Source\\SystemConfiguration8")
{
    addCentralModules(CENTRAL_MMIIO_1, 8, "CENTRAL_MMIIO_%d", iounit::kFirstMmiIo);
    addBoomModules(BOOM1_MMIIO_1, 8, "BOOM%d_MMIIO_%d", iounit::kFirstMmiIo);
    checkBitBudget();
}

std::int32_t SystemConfiguration8::listCentralModules(ZelList<std::int32_t>& positions) const
{
    return listPresent(CENTRAL_MMIIO_1, 8, positions);
}
