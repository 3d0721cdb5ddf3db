#include "HelvikBase/CustomIO.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

#include "HelvikBase/CustomIOs.h"
#include "HelvikBase/Nets.h"
#include "Hw/PrintList.h"
#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_sync.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/exception/SafetyActuationSettings.h"

namespace {

const char kCustomIOSource[] = "CustomIO";
constexpr std::int32_t kMissingNetCheck = 59;
constexpr std::int32_t kRawMissingNetCheck = 89;
constexpr std::int32_t kRawRegisterCheck = 148;

std::atomic<std::int32_t> g_nextRawNode{CustomIO::kFirstRawNode};

ItemDescriptor itemOf(std::int32_t ioType, std::uint16_t net, std::int32_t node, const BitMask128& machineTypeMask,
                      const BitMask128& boomMask, const BitMask128& boomOptionMask, const char* signalName,
                      const char* tag)
{
    ItemDescriptor item;
    item.ioType = ioType;
    item.signalNumber = -1;
    item.net = net;
    item.unit = node;
    item.channelCode = -1;
    item.machineTypeMask = machineTypeMask;
    item.boomMask = boomMask;
    item.boomOptionMask = boomOptionMask;
    item.tag = tag;
    item.signalName = signalName;
    item.moduleText = "none";
    return item;
}

} // namespace

CustomIO::CustomIO(std::uint16_t net, std::int32_t node, const BitMask128& machineTypeMask,
                   const BitMask128& boomMask, const BitMask128& boomOptionMask, const char* signalName,
                   const char* tag, ZelStopWatch::TickSource ticks)
    : Task(nullptr, SafetyActuationSettings::getConfiguration()),
      SimulatedItem(itemOf(CustomIo, net, node, machineTypeMask, boomMask, boomOptionMask, signalName, tag)),
      m_controlVariables(),
      m_lock("CustomIO"),
      m_heartbeatWatch(ticks),
      m_heartbeat(CanMailHeader(net, canopen::kHeartbeatFunction, false, node)),
      m_receiveTimeoutMs(kHeartbeatPeriodMs),
      m_node(node),
      m_net(net),
      m_raw(false),
      m_alivePrinted(false)
{
    begin(kMissingNetCheck);
}

CustomIO::CustomIO(std::uint16_t net, const BitMask128& machineTypeMask, const BitMask128& boomMask,
                   const BitMask128& boomOptionMask, const char* signalName, const char* tag)
    : Task(nullptr, SafetyActuationSettings::getConfiguration()),
      SimulatedItem(itemOf(-1, net, g_nextRawNode.fetch_add(1), machineTypeMask, boomMask, boomOptionMask,
                           signalName, tag)),
      m_controlVariables(),
      m_lock("CustomIO"),
      m_heartbeatWatch(),
      m_heartbeat(),
      m_receiveTimeoutMs(OSH_INFINITE),
      m_node(getUnitNo()),
      m_net(net),
      m_raw(true),
      m_alivePrinted(false)
{
    begin(kRawMissingNetCheck);
}

void CustomIO::begin(std::int32_t missingNetLine)
{
    CustomIOs* customIOs = Nets::instance()->customIOsOf(m_net);
    if (customIOs == nullptr) {
        DebugInfo::reportAssert(kCustomIOSource, missingNetLine);
        return;
    }
    customIOs->add(this);
    if (!m_raw) {
        m_heartbeat.length = 1;
        m_heartbeat.data[0] = canopen::kOperationalState;
        m_heartbeatWatch.start(true);
        canSend(m_heartbeat, false);
    }
    char name[64];
    std::snprintf(name, sizeof name, "Net%1ld_CustomIoEncoder_process_%1ld", static_cast<long>(m_net),
                  static_cast<long>(m_node));
    if (m_raw) {
        OSH_Mailbox box = nullptr;
        OSH_createMailbox(&box, MessageSize{sizeof(DDCanFrame)}, kSetup.mailboxSize, MailboxName{name});
        setMailbox(box);
    } else {
        CanMailbox box(kSetup.mailboxSize, MailboxName{name});
        setMailbox(box.getHandle());
    }
    registerTask(
        OSH_createTask(name, &Task::taskEntry, m_raw ? kRawPriority : kSetup.priority, kSetup.stackSize, this));
}

void CustomIO::run()
{
    if (getMailbox() == nullptr) {
        return;
    }
    if (m_raw) {
        runRaw();
    } else {
        runCanOpen();
    }
}

void CustomIO::runCanOpen()
{
    CanMail mail;
    for (;;) {
        // Waits no longer than until the next heartbeat is due, so a wait
        // that ends a tick early does not put it off by a whole period. A
        // node that sends its own heartbeat waits the receive time-out.
        std::uint32_t wait = m_receiveTimeoutMs;
        if (!m_ownHeartbeat) {
            const std::int64_t due = static_cast<std::int64_t>(kHeartbeatPeriodMs) - m_heartbeatWatch.getTime();
            wait = due < 1 ? 1u : static_cast<std::uint32_t>(std::min<std::int64_t>(m_receiveTimeoutMs, due));
        }
        if (CanMailbox::receiveTimeout(getMailbox(), mail, wait)) {
            std::lock_guard<ZelMutex> lock(m_lock);
            handleCanMail(mail);
        }
        heartbeatWhenDue();
    }
}

void CustomIO::heartbeatWhenDue()
{
    if (m_ownHeartbeat || m_heartbeatWatch.getTime() < kHeartbeatPeriodMs) {
        return;
    }
    canSend(m_heartbeat, false);
    m_heartbeatWatch.start(true);
    if (!m_alivePrinted) {
        m_alivePrinted = true;
        printText("Alive");
    }
}

void CustomIO::runRaw()
{
    DDCanFrame frame{};
    for (;;) {
        OSH_receiveMail(getMailbox(), &frame);
        std::lock_guard<ZelMutex> lock(m_lock);
        handleFrame(frame);
    }
}

void CustomIO::handleCanMail(CanMail&) {}

void CustomIO::handleFrame(DDCanFrame&) {}

void CustomIO::onSync() {}

void CustomIO::onNmt(const CanMail&) {}

void CustomIO::update(Observable&) {}

void CustomIO::registerCanId(std::uint16_t functionCode)
{
    if (m_raw) {
        DebugInfo::reportAssert(kCustomIOSource, kRawRegisterCheck);
        return;
    }
    if (getMailbox() != nullptr) {
        canRegisterReceiver(getMailbox(), CanMailHeader(m_net, functionCode, false, m_node));
    }
}

void CustomIO::addControlVariable(ControlVariable* variable, std::int32_t memoryType, const char* unit)
{
    if (variable == nullptr) {
        return;
    }
    m_controlVariables.addTail(variable);
    if (unit != nullptr) {
        m_units.emplace_back(variable, unit);
    }
    variable->addObserver(this);
    DataBaseTable::instance()->addItem(variable->makeItem(memoryType));
}

bool CustomIO::getControlVariables(ZelList<ControlVariable*>& list) const
{
    list = m_controlVariables;
    return !list.isEmpty();
}

const char* CustomIO::getUnitOf(const ControlVariable& variable) const
{
    for (const auto& unit : m_units) {
        if (unit.first == &variable) {
            return unit.second;
        }
    }
    return "";
}
