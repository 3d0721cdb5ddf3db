#include "ZelGeneral/can/ICan.h"

#include <mutex>
#include <shared_mutex>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfo.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/can/Can.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanNetTable.h"

namespace {

const char kICanSource[] = "ICan";
constexpr std::int32_t kMainNetTwiceCheck = 46;
constexpr std::int32_t kSecondNetTwiceCheck = 75;
constexpr std::int32_t kIndexTwiceCheck = 102;

constexpr std::uint16_t kMainNet = 0;
constexpr std::uint16_t kSecondNet = 1;

// The Can of a net of the installed table, kept in use while this lives:
// the table is not destroyed meanwhile.
class UsedCan {
public:
    explicit UsedCan(std::uint16_t net)
        : m_use(CanNetTable::useMutex()),
          m_table(CanNetTable::installed()),
          m_can(m_table != nullptr ? m_table->find(net) : nullptr)
    {
    }
    UsedCan(const UsedCan&) = delete;
    UsedCan& operator=(const UsedCan&) = delete;

    explicit operator bool() const { return m_can != nullptr; }
    Can* operator->() const { return m_can; }
    const CanNetTable& table() const { return *m_table; }

private:
    std::shared_lock<std::shared_mutex> m_use;
    CanNetTable* m_table;
    Can* m_can;
};

void openNet(const char* name, std::uint16_t net, const char* title, const Can::Mode& mode)
{
    if (net >= CanNetTable::kNets) {
        DebugInfo::reportAssertValue(kICanSource, __LINE__, net);
        return;
    }
    CanNetTable& table = CanNetTable::installedOrProgram();
    if (table.find(net) != nullptr) {
        DebugInfo::reportAssertFormatted(kICanSource, kIndexTwiceCheck, "Use reInit instead");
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
            DebugInfo::reportAssertFormatted(kICanSource, kMainNetTwiceCheck, "Use reInit instead");
        } else {
            const ZelString name = info->getMainNetName();
            const ZelString title = mainConsoleTitle != nullptr ? ZelString(mainConsoleTitle) : info->getOwnText();
            table.create(kMainNet, name.c_str(), title.c_str(), mainBitRateCode);
        }
    }
    if (createSecondNet) {
        if (table.find(kSecondNet) != nullptr) {
            DebugInfo::reportAssertFormatted(kICanSource, kSecondNetTwiceCheck, "Use reInit instead");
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
    const UsedCan can{net};
    if (!can) {
        return net;
    }
    return can->writeFrame(frame, flag != 0, can.table().isBusSendOff());
}

void canSend(const CanMail& mail, bool local)
{
    if (const UsedCan can{mail.net}) {
        can->send(mail, local, can.table().isBusSendOff());
    }
}

void canDeliverLocally(const CanMail& mail)
{
    if (const UsedCan can{mail.net}) {
        can->send(mail, true, true);
    }
}

void canRegisterReceiver(OSH_Mailbox mailbox, const CanMailHeader& header)
{
    if (const UsedCan can{header.net}) {
        can->registerReceiver(mailbox, header);
    }
}

void canUnregisterReceiver(const CanMailHeader& header)
{
    if (const UsedCan can{header.net}) {
        can->unregisterReceiver(header);
    }
}

void canRegisterReceiverForAllModules(OSH_Mailbox mailbox, std::uint16_t net, std::uint16_t functionCode)
{
    if (const UsedCan can{net}) {
        can->registerReceiverForAllModules(mailbox, functionCode);
    }
}

std::int32_t getModuleNodeNumber(std::int32_t moduleNumber, std::uint16_t net)
{
    if (!UsedCan{net}) {
        return 0;
    }
    return getModuleInfo()->getNodeNumber(net, moduleNumber);
}

bool canIs29Bit(std::uint16_t net)
{
    const UsedCan can{net};
    return can && can->is29Bit();
}

void canSetSendFilter(std::uint16_t net, std::uint32_t code, std::uint32_t mask)
{
    if (const UsedCan can{net}) {
        can->setSendFilter(code, mask);
    }
}

void canClearSendFilter(std::uint16_t net)
{
    if (const UsedCan can{net}) {
        can->clearSendFilter();
    }
}

void canSetBusSendOff(bool off)
{
    const std::shared_lock<std::shared_mutex> use(CanNetTable::useMutex());
    if (CanNetTable* table = CanNetTable::installed()) {
        table->setBusSendOff(off);
    }
}

void canStartBusLoad(std::uint16_t net)
{
    if (const UsedCan can{net}) {
        can->startBusLoad();
    }
}

void canStopBusLoad(std::uint16_t net)
{
    if (const UsedCan can{net}) {
        can->stopBusLoad();
    }
}

bool canReadBusLoad(std::uint16_t net, std::int32_t& percent)
{
    const UsedCan can{net};
    return can && can->readBusLoad(percent);
}

void canStartLog(std::uint16_t net)
{
    if (const UsedCan can{net}) {
        can->startLog();
    }
}

void canStopLog(std::uint16_t net)
{
    if (const UsedCan can{net}) {
        can->stopLog();
    }
}

void canLogAll(std::uint16_t net)
{
    if (const UsedCan can{net}) {
        can->setLogAll();
    }
}

void canAddLogIdentifier(std::uint16_t net, std::uint32_t identifier)
{
    if (const UsedCan can{net}) {
        can->addLogIdentifier(identifier);
    }
}

void canSetLogToFile(bool on)
{
    zel::can::CanNetLog::setFileSwitch(on);
}

void canSetLogger(std::uint16_t net, zel::can::ICanLogger* logger)
{
    if (const UsedCan can{net}) {
        can->setLogger(logger);
    }
}
