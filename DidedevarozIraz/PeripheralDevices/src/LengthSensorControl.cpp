/*
 * Configures a CANopen length sensor, starts it and watches its input through a state machine that
 * talks to the rest of the program by database items. Each update() makes one step, reports a
 * change of m_ok and then publishes the state and its text. The normal path waits for the base,
 * sends a configuration request, waits for the reply, starts the node and stays in running. A
 * missing reply or a lost input leads back to the configuration. All controls share one count of
 * lost sensors, which drives a common event.
 */
#include "PeripheralDevices/LengthSensorControl.h"

#include "Base/eventreport/EventReporting.h"
#include "RBInterface/CanOpenMails.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/EmergencyError.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/can/UnitId.h"

namespace {

constexpr const char* kLengthSensorControlSource = "DidedevarozIraz/PeripheralDevices/Source/LengthSensorControl";
// These numbers are written to the database as they are, so they are visible outside this class.
// CrossheadPos tests a length sensor state for the same numbers 1 and 14.
constexpr std::int32_t kWaitForBase = 0;
constexpr std::int32_t kConfigure = 1;
constexpr std::int32_t kWaitForSdoReply = 2;
constexpr std::int32_t kRetryPause = 3;
constexpr std::int32_t kStartNode = 13;
constexpr std::int32_t kRunning = 14;
constexpr std::int32_t kInputLost = 15;

constexpr std::int32_t kMaxReplyBytes = 8;

struct LengthSensorStateText {
    std::int32_t state;
    std::int32_t textId;
};

const LengthSensorStateText kLengthSensorStateTexts[] = {
    {kWaitForBase, 2560}, {kConfigure, 2563}, {kWaitForSdoReply, 2564}, {kRetryPause, 2565},
    {kStartNode, 2580},   {kRunning, 2581},   {kInputLost, 2582},
};

// How many controls see their sensor lost: event 60 is active while any is.
int g_lostLengthSensors = 0;

} // namespace

LengthSensorControl::LengthSensorControl(rb::IEventReport* eventReport, std::int16_t net, std::int32_t node,
                                         const Items& items, std::int32_t eventId1, std::int32_t eventId2,
                                         ZelStopWatch::TickSource ticks)
    : m_pEventReport(eventReport),
      m_net(net),
      m_node(node),
      m_items(items),
      m_eventId1(eventId1),
      m_eventId2(eventId2),
      m_nmtNodeId(ModuleInfoProvider::instance()->getModuleInfo()->getNodeNumber(net, node)),
      m_unitId(makeUnitId(node, net == 1 ? currentModuleNumber() : kWholeUnit)),
      m_stopWatch(ticks)
{
    zel::assert::assertNotNull(m_pEventReport, "LengthSensorControl::m_pEventReport", kLengthSensorControlSource, 86);
    m_unitStatus.setAliveTimeout(m_unitId, kTimeoutMs);
    // Publishes the starting state at once, so that readers need not wait for the first update().
    m_db.setLong(key(m_items.state), m_state);
}

LengthSensorControl::~LengthSensorControl()
{
    // A control that goes away while its sensor is lost must give back its share of the common
    // count, or the count could not return to 0 for the others. m_previousOk is tested because it
    // changes together with that count.
    if (!m_previousOk) {
        if (g_lostLengthSensors > 0) {
            --g_lostLengthSensors;
        }
        m_unitStatus.setEmergencyError(m_unitId, EmergencyError(kLostEmergencyCode, 0));
    }
}

// State 14 gives text 2581. A number without an entry, such as 5, gives 0.
std::int32_t LengthSensorControl::stateTextId(std::int32_t state)
{
    for (const LengthSensorStateText& entry : kLengthSensorStateTexts) {
        if (entry.state == state) {
            return entry.textId;
        }
    }
    return 0;
}

DataBaseIdent LengthSensorControl::key(std::int32_t id, std::int32_t element) const
{
    return DataBaseIdent(id, DataBaseIdent::kOwnUnitAtConstruction, element);
}

void LengthSensorControl::update()
{
    // The step comes first, so a new state and a changed m_ok are published in the same call.
    step();
    if (m_ok != m_previousOk) {
        reportOkChange();
        m_previousOk = m_ok;
    }
    m_db.setLong(key(m_items.state), m_state);
    m_db.setLong(key(m_items.stateTextId), stateTextId(m_state));
}

// At most one transition is made per call. With the base ready and the reply present in time,
// running is reached after four calls: 0 to 1, 1 to 2, 2 to 13, 13 to 14.
void LengthSensorControl::step()
{
    bool ok = false;
    switch (m_state) {
    case kWaitForBase:
        // Waiting for the base is not a fault of the sensor, so it is not reported as lost.
        m_ok = true;
        if (m_db.getBool(key(m_items.baseHasInit), ok)) {
            m_state = kConfigure;
        }
        break;
    case kConfigure:
        // The flag must be cleared before the request goes out; a reply left from an earlier
        // attempt would otherwise be taken for the new one. m_ok is left alone, so a lost sensor
        // stays lost until the reply arrives.
        m_db.setBool(key(m_items.sdoReceived), false);
        sendSdoRequest();
        m_stopWatch.startWithTimeout(kTimeoutMs, true);
        m_state = kWaitForSdoReply;
        break;
    case kWaitForSdoReply:
        if (takeSdoReply()) {
            m_state = kStartNode;
            m_ok = true;
        } else if (m_stopWatch.isExpired()) {
            // The pause lasts one more timeout, so a silent sensor is asked again after about two
            // timeouts. m_ok stays false through these rounds, which keeps the loss from being
            // reported again.
            m_state = kRetryPause;
            m_stopWatch.startWithTimeout(kTimeoutMs, true);
            m_ok = false;
        }
        break;
    case kRetryPause:
        if (m_stopWatch.isExpired()) {
            m_state = kConfigure;
        }
        break;
    case kStartNode:
        sendNmtStart();
        m_db.setBool(key(m_items.calibration), false);
        m_state = kRunning;
        break;
    case kRunning:
        if (m_db.getBool(key(m_items.inputOk), ok)) {
            m_ok = true;
        } else {
            // m_ok stays true here: an input that returns before the timeout goes back to running
            // without a lost report.
            m_state = kInputLost;
            m_stopWatch.startWithTimeout(kTimeoutMs, true);
        }
        break;
    case kInputLost:
        if (m_db.getBool(key(m_items.inputOk), ok)) {
            m_state = kRunning;
        } else if (m_stopWatch.isExpired()) {
            // After the timeout the sensor is configured anew without a pause, since it may have
            // lost its settings with the connection.
            m_state = kConfigure;
            m_ok = false;
        }
        break;
    default:
        DebugInfo::reportAssert(kLengthSensorControlSource, 428);
        break;
    }
}

// The reply counts when its first three bytes are 60 00 18 (download of
// object 0x1800 confirmed); any other reply is cleared so that the next one
// can be seen.
bool LengthSensorControl::takeSdoReply()
{
    bool ok = false;
    if (!m_db.getBool(key(m_items.sdoReceived), ok)) {
        return false;
    }
    std::int32_t length = m_db.getLong(key(m_items.sdoLength), ok);
    // The length comes from the database and is limited to the size of the array. With a length of
    // 0 or less the loop does not run and the check for three bytes fails.
    if (length > kMaxReplyBytes) {
        length = kMaxReplyBytes;
    }
    std::int32_t bytes[kMaxReplyBytes] = {};
    for (std::int32_t i = 0; i < length; ++i) {
        bytes[i] = m_db.getLong(key(m_items.sdoData, i), ok);
    }
    // Bytes 00 18 are the index 0x1800, low byte first. An abort such as 80 00 18 does not match,
    // so the wait goes on until the timeout. On a match the flag stays set until the next
    // configuration clears it.
    if (length >= 3 && bytes[0] == 0x60 && bytes[1] == 0x00 && bytes[2] == 0x18) {
        return true;
    }
    m_db.setBool(key(m_items.sdoReceived), false);
    return false;
}

void LengthSensorControl::sendSdoRequest()
{
    // The transmission type of the first transmit PDO (object 0x1800, 2): 1.
    CanMail request(CanMailHeader(static_cast<std::uint16_t>(m_net), canopen::kSdoRequestFunction, false, m_node));
    rb::io::putSdoDownload(request, 0x1800, 2, 1, 8);
    canSend(request, false);
}

// A CANopen node sends its process data only in the operational state, so the start command
// follows the confirmed configuration.
void LengthSensorControl::sendNmtStart()
{
    canSend(rb::io::nodeCommandMail(static_cast<std::uint16_t>(m_net), m_node, canopen::kNmtStart,
                                    static_cast<std::uint8_t>(m_nmtNodeId)),
            false);
}

void LengthSensorControl::reportOkChange()
{
    // The common event changes only between no sensor lost and at least one. With two sensors lost
    // in turn, the count 0 to 1 reports active and 1 to 2 reports nothing; on recovery 2 to 1 is
    // silent and 1 to 0 reports inactive. The emergency error below belongs to the single unit and
    // is set on each change.
    const bool anyLostBefore = g_lostLengthSensors > 0;
    if (m_ok) {
        if (g_lostLengthSensors > 0) {
            --g_lostLengthSensors;
        }
    } else {
        ++g_lostLengthSensors;
    }
    const bool anyLost = g_lostLengthSensors > 0;
    if (anyLost != anyLostBefore) {
        m_pEventReport->reportState(kLostEvent, anyLost, zel::eventreport::EventReporting::reportingIdent());
    }
    m_unitStatus.setEmergencyError(m_unitId, EmergencyError(kLostEmergencyCode, m_ok ? 0 : 1));
}

// Works on database items alone and leaves the state machine as it is, so the state does not
// matter to the caller.
void LengthSensorControl::latchRawValue()
{
    bool ok = false;
    m_db.setLong(key(m_items.latchedRaw), m_db.getLong(key(m_items.raw), ok));
}
