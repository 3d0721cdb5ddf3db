#include "ZelGeneral/can/Can.h"

#include <cmath>
#include <cstring>
#include <string>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfo.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/ReportWaiting.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/ICan.h"

namespace {

const char kCanSource[] = "Can";
constexpr std::int32_t kRegisterClashCheck = 125;
constexpr std::int32_t kIdentifierRangeCheck = 470;
constexpr std::int32_t kRawFullCheck = 488;
constexpr std::int32_t kMailFullCheck = 500;
constexpr std::int32_t kBitRateCheck = 802;

constexpr std::uint32_t kNodesPerFunction = 128;

// An 11-bit net with the rest of the driver's configuration record after
// the bit-rate code.
Can::Mode standardModeOf(std::uint8_t bitRateCode)
{
    return Can::Mode{DDCanConfiguration{{bitRateCode, 9, 4, 3}}, false, 0, false};
}

std::string taskNameOf(const char* netName)
{
    return std::string("Can_") + (netName != nullptr ? netName : "");
}

class NetLock {
public:
    explicit NetLock(OSH_Mutex mutex) : m_mutex(mutex) { OSH_lockMutex(m_mutex); }
    ~NetLock() { OSH_unlockMutex(m_mutex); }
    NetLock(const NetLock&) = delete;
    NetLock& operator=(const NetLock&) = delete;

private:
    OSH_Mutex m_mutex;
};

ZelMap<std::int32_t, std::int32_t> moduleMapOf(std::uint16_t netNumber)
{
    ZelMap<std::int32_t, std::int32_t> map;
    getModuleInfo()->getNodeNumbers(netNumber, map);
    return map;
}

ZelString logPrefixOf(std::uint16_t netNumber, const char* netName)
{
    const zel::IModuleInfo* info = getModuleInfo();
    const ZelString module = info->getModuleName(info->getModuleNumber());
    return zel::can::CanNetLog::makeFilePrefix(module.c_str(), netNumber, netName);
}

OSH_Mutex newMutex()
{
    OSH_Mutex mutex = nullptr;
    OSH_createMutex(&mutex);
    return mutex;
}

std::uint32_t bitsOf(std::uint16_t length)
{
    return static_cast<std::uint32_t>(length) * 8u + Can::kFrameOverheadBits;
}

} // namespace

Can::Can(std::uint16_t netNumber, const char* netName, const char* consoleTitle, std::uint8_t bitRateCode,
         ZelStopWatch::TickSource ticks)
    : Can(netNumber, netName, consoleTitle, standardModeOf(bitRateCode), ticks)
{
}

Can::Can(std::uint16_t netNumber, const char* netName, const char* consoleTitle, const Mode& mode,
         ZelStopWatch::TickSource ticks)
    : m_netNumber(netNumber),
      m_netName(netName),
      m_bitRateCode(mode.parameters.bytes[0]),
      m_mode(mode),
      m_ticks(ticks),
      m_driver(netName, netNumber, consoleTitle, mode.parameters),
      m_moduleMap(moduleMapOf(netNumber)),
      m_mutex(newMutex()),
      m_receivers(),
      m_filterOn(false),
      m_filterCode(0),
      m_filterMask(0),
      m_measuring(false),
      m_loadStart(0),
      m_loadBits(0),
      m_log(mode.extended, logPrefixOf(netNumber, netName), ticks),
      m_task(taskNameOf(netName).c_str(), taskPriorityOf(netNumber), kStackSize, [this] { receiveLoop(); }),
      m_status(netNumber)
{
}

Can::~Can()
{
    m_driver.disconnect();
    m_task.stop([this] { m_driver.loopBack(DDCanFrame{}); });
    OSH_deleteMutex(m_mutex);
}

void Can::receiveLoop()
{
    ReportWaiting::setAllowedOnThisThread(false);
    DDCanFrame frame{};
    for (;;) {
        m_driver.receive(frame);
        if (m_task.isStopping()) {
            return;
        }
        deliver(frame);
    }
}

void Can::deliver(const DDCanFrame& frame)
{
    Receiver receiver;
    {
        NetLock lock(m_mutex);
        countBits(frame.length);
        m_log.log(frame, zel::can::CanNetLog::kReceivedStatus);
        if (m_mode.extended) {
            // Nothing registers on a 29-bit net.
            if (frame.id > kMaxExtendedIdentifier) {
                DebugInfo::reportAssert(kCanSource, kIdentifierRangeCheck);
            }
            return;
        }
        if (frame.id >= static_cast<std::uint32_t>(kIdentifiers)) {
            DebugInfo::reportAssert(kCanSource, kIdentifierRangeCheck);
            return;
        }
        receiver = m_receivers[frame.id];
    }
    if (receiver.mailbox == nullptr) {
        return;
    }
    const std::int32_t lostValue = static_cast<std::int32_t>(m_netNumber) * 10000 + static_cast<std::int32_t>(frame.id);
    if (receiver.module == CanMailHeader::kNoModule) {
        if (!OSH_trySendMail(receiver.mailbox, &frame)) {
            DebugInfo::reportAssertValue(kCanSource, kRawFullCheck, lostValue);
        }
        return;
    }
    CanMail mail;
    mail.net = m_netNumber;
    mail.functionCode = static_cast<std::uint16_t>(frame.id / kNodesPerFunction);
    mail.broadcast = frame.id % kNodesPerFunction == 0 ? 1 : 0;
    mail.module = receiver.module;
    mail.length = frame.length;
    std::memcpy(mail.data, frame.data, sizeof mail.data);
    if (!CanMailbox::trySend(receiver.mailbox, mail)) {
        DebugInfo::reportAssertValue(kCanSource, kMailFullCheck, lostValue);
    }
}

void Can::countBits(std::uint16_t length)
{
    if (m_measuring) {
        m_loadBits += bitsOf(length);
    }
}

bool Can::identifierOf(const CanMailHeader& header, std::uint32_t& identifier) const
{
    if (header.functionCode > kMaxFunctionCode) {
        DebugInfo::reportAssertValue(kCanSource, __LINE__, header.functionCode);
        return false;
    }
    std::int32_t node = 0;
    if (!header.isBroadcast() && header.module != CanMailHeader::kNoModule) {
        const std::int32_t* mapped = m_moduleMap.findValue(header.module);
        if (mapped != nullptr) {
            node = *mapped;
        } else if (m_mode.nodeAddressing && header.module >= 0) {
            node = header.module;
        } else {
            DebugInfo::reportAssertValue(kCanSource, __LINE__, header.module);
            return false;
        }
    }
    identifier = static_cast<std::uint32_t>(header.functionCode) * kNodesPerFunction +
                 (static_cast<std::uint32_t>(node) % kNodesPerFunction);
    return true;
}

bool Can::refusesMails() const
{
    if (m_mode.extended) {
        DebugInfo::reportAssertValue(kCanSource, __LINE__, m_netNumber);
        return true;
    }
    return false;
}

void Can::send(const CanMail& mail, bool local, bool busSendOff)
{
    DDCanFrame frame{};
    if (refusesMails() || !identifierOf(mail, frame.id)) {
        return;
    }
    frame.length = mail.length;
    std::memcpy(frame.data, mail.data, sizeof frame.data);
    writeFrame(frame, local, busSendOff);
}

std::int32_t Can::writeFrame(const DDCanFrame& frame, bool local, bool busSendOff)
{
    const std::uint32_t maxIdentifier = m_mode.extended ? kMaxExtendedIdentifier : kMaxStandardIdentifier;
    if (frame.id > maxIdentifier || frame.length > DDCanNet::kMaxData) {
        DebugInfo::reportAssertValue(kCanSource, __LINE__, static_cast<std::int32_t>(frame.id));
        return 0;
    }
    {
        NetLock lock(m_mutex);
        if (m_filterOn && (frame.id & m_filterMask) == m_filterCode) {
            return 0;
        }
    }
    std::int32_t result = 0;
    if (!busSendOff) {
        result = m_driver.send(frame);
    }
    if (local) {
        m_driver.loopBack(frame);
        return result;
    }
    // A local frame is counted and logged when the own receive loop takes
    // it; a frame held back by the switch never reached the bus.
    if (!busSendOff) {
        NetLock lock(m_mutex);
        countBits(frame.length);
        m_log.log(frame, zel::can::CanNetLog::kSentStatus);
    }
    return result;
}

void Can::startLog()
{
    NetLock lock(m_mutex);
    m_log.start();
}

void Can::stopLog()
{
    NetLock lock(m_mutex);
    m_log.stop();
}

void Can::setLogAll()
{
    NetLock lock(m_mutex);
    m_log.setLogAll();
}

void Can::addLogIdentifier(std::uint32_t identifier)
{
    NetLock lock(m_mutex);
    m_log.addIdentifier(identifier);
}

void Can::setLogger(zel::can::ICanLogger* logger)
{
    NetLock lock(m_mutex);
    m_log.setLogger(logger);
}

void Can::registerReceiver(OSH_Mailbox mailbox, const CanMailHeader& header)
{
    std::uint32_t identifier = 0;
    if (refusesMails() || !identifierOf(header, identifier)) {
        return;
    }
    {
        NetLock lock(m_mutex);
        Receiver& entry = m_receivers[identifier];
        if (entry.mailbox == nullptr) {
            entry.mailbox = mailbox;
            entry.module = header.isBroadcast() ? CanMailHeader::kBroadcastModule : header.module;
            return;
        }
    }
    DebugInfo::reportAssert(kCanSource, kRegisterClashCheck);
    printHook("CAN ERROR: Can not register: cfc = %d, module = %d, net = %d\n", static_cast<int>(header.functionCode),
              static_cast<int>(header.module), static_cast<int>(header.net));
    printHook("           ID = %d, broadcast = %s\n", static_cast<int>(identifier),
              header.isBroadcast() ? "true" : "false");
}

void Can::unregisterReceiver(const CanMailHeader& header)
{
    std::uint32_t identifier = 0;
    if (refusesMails() || !identifierOf(header, identifier)) {
        return;
    }
    NetLock lock(m_mutex);
    m_receivers[identifier] = Receiver();
}

void Can::registerReceiverForAllModules(OSH_Mailbox mailbox, std::uint16_t functionCode)
{
    if (refusesMails()) {
        return;
    }
    for (long i = 0; i < m_moduleMap.getCount(); ++i) {
        registerReceiver(mailbox, CanMailHeader(m_netNumber, functionCode, false, m_moduleMap.getKeyAt(i)));
    }
}

void Can::setSendFilter(std::uint32_t code, std::uint32_t mask)
{
    NetLock lock(m_mutex);
    m_filterCode = code & mask;
    m_filterMask = mask;
    m_filterOn = true;
}

void Can::clearSendFilter()
{
    NetLock lock(m_mutex);
    m_filterOn = false;
}

void Can::startBusLoad()
{
    NetLock lock(m_mutex);
    if (!m_measuring) {
        m_loadBits = 0;
        m_loadStart = m_ticks();
        m_measuring = true;
    }
}

void Can::stopBusLoad()
{
    NetLock lock(m_mutex);
    m_measuring = false;
}

bool Can::readBusLoad(std::int32_t& percent)
{
    NetLock lock(m_mutex);
    if (!m_measuring) {
        return false;
    }
    double bitsPerMs = 0.0;
    if (m_bitRateCode == kCanBitRate250) {
        bitsPerMs = 250.0;
    } else if (m_bitRateCode == kCanBitRate125) {
        bitsPerMs = 125.0;
    } else {
        DebugInfo::reportAssert(kCanSource, kBitRateCheck);
        return false;
    }
    const std::uint32_t now = m_ticks();
    // A reading in the same millisecond as the start counts as one.
    const std::uint32_t elapsed = now - m_loadStart > 0 ? now - m_loadStart : 1u;
    percent = static_cast<std::int32_t>(std::lround(static_cast<double>(m_loadBits) * 100.0 /
                                                    (static_cast<double>(elapsed) * bitsPerMs)));
    m_loadBits = 0;
    m_loadStart = now;
    return true;
}
