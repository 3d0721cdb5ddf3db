/*
 * Drives a four-channel analog output unit on the CAN bus from database items that hold currents
 * in microamperes. init() configures the node's heartbeat, starts it and arms the alive watch;
 * writeOutputs() then converts the assigned items and sends them in one eight-byte mail.
 * isInputComplete() follows the unit's alive state and publishes a flag for the two module numbers
 * that have a database item for it.
 */
#include "RBInterface/AnalogOutBeckhoff.h"

#include "Base/iotable/IoTable.h"
#include "RBInterface/CanOpenMails.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/can/UnitId.h"

namespace {

constexpr std::int32_t kAliveTimeoutMs = 500;
constexpr std::int32_t kStartTimeoutMs = 4000;
constexpr std::int32_t kChangeTimeoutMs = 2000;
constexpr std::int32_t kChuckModule = 85;
constexpr std::int32_t kBitChangerModule = 84;

} // namespace

AnalogOutBeckhoff::AnalogOutBeckhoff(std::int32_t net, std::int32_t moduleNumber, const ZelString& name,
                                     const ZelString& marking, std::int32_t moduleId, ZelDataBase* database,
                                     ZelStopWatch::TickSource ticks)
    : AnalogOutBeckhoff(*zel::io::GlobalIoTableProvider::instance()->getIoTable(), net, moduleNumber, name, marking,
                        moduleId, database, ticks)
{
}

AnalogOutBeckhoff::AnalogOutBeckhoff(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber,
                                     const ZelString& name, const ZelString& marking, std::int32_t moduleId,
                                     ZelDataBase* database, ZelStopWatch::TickSource ticks)
    : IOBase(net, moduleNumber, name, marking, moduleId, table),
      m_pDataBase(database), m_lUnitId(0), m_bLastAlive(false),
      m_aliveWatch(ticks), m_outputMail(getCanAddress()),
      m_channelItems{-1, -1, -1, -1}
{
    // The mail is kept between cycles, and writeOutputs() overwrites just the bytes of assigned
    // channels. Those of unassigned channels therefore stay at the zero set here.
    m_outputMail.functionCode = 6;
    m_outputMail.length = 8;
    for (int i = 0; i < 8; ++i) {
        m_outputMail.data[i] = 0;
    }
}

AnalogOutBeckhoff::~AnalogOutBeckhoff() = default;

// The list must hold at least kChannels entries, as its size is not checked. An entry of -1 leaves
// that channel unassigned.
void AnalogOutBeckhoff::setChannelItems(const ZelVector<std::int32_t>& items)
{
    for (int i = 0; i < kChannels; ++i) {
        m_channelItems[i] = items[i];
    }
}

// Scales 20000 microamperes to 32767 and cuts off the fraction: 12000 gives 19660. The lower bound
// 6553 corresponds to 4 mA, so an item value of 0 or a negative one still puts out about 4 mA. The
// upper bound keeps the result within a positive signed 16-bit value.
std::uint16_t AnalogOutBeckhoff::rawOf(std::int32_t microamperes)
{
    double raw = static_cast<double>(microamperes) * 32767.0 / 20000.0;
    if (raw < 6553.0) {
        raw = 6553.0;
    } else if (raw > 32767.0) {
        raw = 32767.0;
    }
    return static_cast<std::uint16_t>(raw);
}

void AnalogOutBeckhoff::init()
{
    const CanMailHeader& address = getCanAddress();
    const std::int32_t index =
        address.net == 1 ? ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber() : kWholeUnit;
    // The unit id has to be set before the alive timeout, and isInputComplete() asks for the same
    // id later. On net 1 it includes this computer's module number, on other nets it covers the
    // whole unit.
    m_lUnitId = makeUnitId(address.module, index);
    m_unitStatus.setAliveTimeout(m_lUnitId, kAliveTimeoutMs);

    // The heartbeat producer time (object 0x1017), 1000 ms.
    CanMail heartbeatTime(CanMailHeader(address.net, canopen::kSdoRequestFunction, false, address.module));
    rb::io::putSdoDownload(heartbeatTime, 0x1017, 0, 1000, 6);
    sendCanMail(heartbeatTime);

    CanMail startNode = rb::io::nodeCommandMail(
        address.net, address.module, canopen::kNmtStart,
        static_cast<std::uint8_t>(getModuleNodeNumber(address.module, address.net)));
    sendCanMail(startNode);

    // The node gets 4 s to come up after the start command; later changes of its alive state get 2
    // s.
    m_aliveWatch.reset();
    m_aliveWatch.startWithTimeout(kStartTimeoutMs);
}

void AnalogOutBeckhoff::writeOutputs()
{
    for (int i = 0; i < kChannels; ++i) {
        if (m_channelItems[i] == -1) {
            continue;
        }
        bool ok = false;
        const std::uint16_t raw =
            rawOf(database().getLong(DataBaseIdent::own(m_channelItems[i]), ok));
        // Each channel takes two bytes, low byte first: 19660 is 0x4CCC and goes out as 0xCC,
        // 0x4C.
        m_outputMail.data[2 * i] = static_cast<std::uint8_t>(raw);
        m_outputMail.data[2 * i + 1] = static_cast<std::uint8_t>(raw >> 8);
    }
    sendCanMail(m_outputMail);
}

bool AnalogOutBeckhoff::isInputComplete()
{
    const bool alive = m_unitStatus.isAlive(m_lUnitId);
    // m_bLastAlive starts as false, so the first time the unit is seen alive counts as a change
    // and replaces the start-up time.
    if (alive != m_bLastAlive) {
        m_aliveWatch.reset();
        m_aliveWatch.startWithTimeout(kChangeTimeoutMs);
    }
    m_bLastAlive = alive;
    const bool ok = !m_aliveWatch.isExpired();
    const std::int32_t module = getCanAddress().module;
    if (module == kChuckModule) {
        database().setBool(DataBaseIdent::own(DBI_IO_BECKHOFF_ALIVE_CHUCK), ok);
    } else if (module == kBitChangerModule) {
        database().setBool(DataBaseIdent::own(DBI_IO_BECKHOFF_ALIVE_BC), ok);
    }
    // The result does not depend on the unit: a silent output module never holds up the input
    // phase.
    return true;
}
