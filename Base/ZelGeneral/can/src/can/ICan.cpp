#include "ZelGeneral/can/ICan.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfo.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/can/Can.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanNetTable.h"

namespace {

const char kICanSource[] = "ICan";
constexpr std::int32_t kMainNetTwiceLine = 46;
constexpr std::int32_t kSecondNetTwiceLine = 75;
constexpr std::int32_t kIndexTwiceLine = 102;

constexpr std::uint16_t kMainNet = 0;
constexpr std::uint16_t kSecondNet = 1;

Can* canOf(std::uint16_t net)
{
    CanNetTable* table = CanNetTable::installed();
    return table != nullptr ? table->find(net) : nullptr;
}

void openNet(const char* name, std::uint16_t net, const char* title, const Can::Mode& mode)
{
    if (net >= CanNetTable::kNets) {
        DebugInfo::reportAssertValue(kICanSource, __LINE__, net);
        return;
    }
    CanNetTable& table = CanNetTable::installedOrProgram();
    if (table.find(net) != nullptr) {
        DebugInfo::reportAssertFormatted(kICanSource, kIndexTwiceLine, "Use reInit instead");
        return;
    }
    table.create(net, name != nullptr ? name : "", title != nullptr ? title : "", mode);
}

} // namespace

void canInit(bool createMainNet, bool createSecondNet, const char* mainConsoleTitle, std::uint8_t mainBitRateCode,
             std::uint8_t secondBitRateCode)
{
    CanNetTable& table = CanNetTable::installedOrProgram();
    zel::IModuleInfo* info = getModuleInfo();
    if (createMainNet) {
        if (table.find(kMainNet) != nullptr) {
            DebugInfo::reportAssertFormatted(kICanSource, kMainNetTwiceLine, "Use reInit instead");
        } else {
            const ZelString name = info->getMainNetName();
            const ZelString title = mainConsoleTitle != nullptr ? ZelString(mainConsoleTitle) : info->getOwnText();
            table.create(kMainNet, name.c_str(), title.c_str(), mainBitRateCode);
        }
    }
    if (createSecondNet) {
        if (table.find(kSecondNet) != nullptr) {
            DebugInfo::reportAssertFormatted(kICanSource, kSecondNetTwiceLine, "Use reInit instead");
        } else {
            const ZelString name = info->getCurrentNetName();
            table.create(kSecondNet, name.c_str(), "", secondBitRateCode);
        }
    }
}

void canInit(const char* name, std::uint16_t net, const char* title, const DDCanConfiguration& parameters)
{
    openNet(name, net, title, Can::Mode{parameters, false, 0, true});
}

void canInitExtended(const char* name, std::uint16_t net, const char* title, const DDCanConfiguration& parameters,
                     std::uint8_t node)
{
    openNet(name, net, title, Can::Mode{parameters, true, node, true});
}

std::int32_t canWriteFrame(std::uint16_t net, const DDCanMail& frame, std::int32_t flag)
{
    CanNetTable* table = CanNetTable::installed();
    Can* can = table != nullptr ? table->find(net) : nullptr;
    if (can == nullptr) {
        return net;
    }
    return can->writeFrame(frame, flag != 0, table->isBusSendOff());
}

void canSend(const CanMail& mail, bool local)
{
    CanNetTable* table = CanNetTable::installed();
    Can* can = table != nullptr ? table->find(mail.net) : nullptr;
    if (can != nullptr) {
        can->send(mail, local, table->isBusSendOff());
    }
}

void canDeliverLocally(const CanMail& mail)
{
    CanNetTable* table = CanNetTable::installed();
    Can* can = table != nullptr ? table->find(mail.net) : nullptr;
    if (can != nullptr) {
        can->send(mail, true, true);
    }
}

void canRegisterReceiver(OSH_Mailbox mailbox, const CanMailHeader& header)
{
    if (Can* can = canOf(header.net)) {
        can->registerReceiver(mailbox, header);
    }
}

void canUnregisterReceiver(const CanMailHeader& header)
{
    if (Can* can = canOf(header.net)) {
        can->unregisterReceiver(header);
    }
}

void canRegisterReceiverForAllModules(OSH_Mailbox mailbox, std::uint16_t net, std::uint16_t functionCode)
{
    if (Can* can = canOf(net)) {
        can->registerReceiverForAllModules(mailbox, functionCode);
    }
}

std::int32_t getModuleNodeNumber(std::int32_t moduleNumber, std::uint16_t net)
{
    if (canOf(net) == nullptr) {
        return 0;
    }
    return getModuleInfo()->getNodeNumber(net, moduleNumber);
}

bool canIs29Bit(std::uint16_t net)
{
    Can* can = canOf(net);
    return can != nullptr && can->is29Bit();
}

void canSetSendFilter(std::uint16_t net, std::uint32_t code, std::uint32_t mask)
{
    if (Can* can = canOf(net)) {
        can->setSendFilter(code, mask);
    }
}

void canClearSendFilter(std::uint16_t net)
{
    if (Can* can = canOf(net)) {
        can->clearSendFilter();
    }
}

void canSetBusSendOff(bool off)
{
    if (CanNetTable* table = CanNetTable::installed()) {
        table->setBusSendOff(off);
    }
}

void canStartBusLoad(std::uint16_t net)
{
    if (Can* can = canOf(net)) {
        can->startBusLoad();
    }
}

void canStopBusLoad(std::uint16_t net)
{
    if (Can* can = canOf(net)) {
        can->stopBusLoad();
    }
}

bool canReadBusLoad(std::uint16_t net, std::int32_t& percent)
{
    Can* can = canOf(net);
    return can != nullptr && can->readBusLoad(percent);
}

void canStartLog(std::uint16_t net)
{
    if (Can* can = canOf(net)) {
        can->startLog();
    }
}

void canStopLog(std::uint16_t net)
{
    if (Can* can = canOf(net)) {
        can->stopLog();
    }
}

void canLogAll(std::uint16_t net)
{
    if (Can* can = canOf(net)) {
        can->setLogAll();
    }
}

void canAddLogIdentifier(std::uint16_t net, std::uint32_t identifier)
{
    if (Can* can = canOf(net)) {
        can->addLogIdentifier(identifier);
    }
}

void canSetLogToFile(bool on)
{
    zel::can::CanNetLog::setFileSwitch(on);
}

void canSetLogger(std::uint16_t net, zel::can::ICanLogger* logger)
{
    if (Can* can = canOf(net)) {
        can->setLogger(logger);
    }
}
