/*
 * Condenses the analog and digital levers of up to two operator panels into items for calibration,
 * centring, errors and lever movement. run() resumes the allocation process, starts the timer,
 * subscribes and then loops over mail without returning. Database orders update the calibration
 * flags, the digital lever items and the allocated panel as they arrive, while each timer mail
 * polls the database for the centring, status and measure-while-drilling results. Results go back
 * to the database; between mails the members carry the calibration flags and the panel choice that
 * later checks use.
 */
#include "KMQuorSystem/LeverProcess.h"

#include "Base/items/BaseDbTable.h"
#include "Base/keyled/IKeyLed.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/timer/ZelTimerMail.h"

namespace {

const char kLeverProcessSource[] = "KalderMachine\\Lib\\Application\\Source\\QuorSystem\\LeverProcess";
// The bound is inclusive on both sides: a deflection of 0.000005 counts as centred, 0.00002 does
// not. A NaN fails both comparisons and so counts as not centred.
constexpr float kCentredBound = 0.00001f;

constexpr std::int32_t kDigitalLeverInputs[] = {DBI_DIGLEV_V___RIGHT, DBI_DIGLEV_V____LEFT, DBI_DIGLEV_V______UP,
                                                DBI_DIGLEV_V____DOWN, DBI_DIGLEV_V__BUTTON};

struct LeverConnectionPair {
    std::int32_t source;
    std::int32_t target;
};

// The source is stored per panel and lever, the target per lever only, so both panels compete for
// the same targets and the allocation decides between them.
constexpr LeverConnectionPair kLeverConnectionPairs[] = {
    {DBI_LEV_R__X, DBI_LEVER_R_X}, {DBI_LEV_R__Y, DBI_LEVER_R_Y}, {DBI_LEV_R__Z, DBI_LEVER_R_Z},
    {DBI_LEV_F__X, DBI_LEVER_F_X}, {DBI_LEV_F__Y, DBI_LEVER_F_Y}, {DBI_LEV_F__Z, DBI_LEVER_F_Z},
    {DBI_LEV_V__X, DBI_LEVER_V_X}, {DBI_LEV_V__Y, DBI_LEVER_V_Y}, {DBI_LEV_V__Z, DBI_LEVER_V_Z},
};

DataBaseIdent leverElement(std::int32_t item, std::int32_t index)
{
    return DataBaseIdent(item, DataBaseIdent::kOwnUnitAtConstruction, index);
}

// Panels lie four elements apart although each has three levers: panel 0 uses elements 0 to 2 and
// panel 1 uses 4 to 6. Lever 2 of panel 1 is 4 * 1 + 2 = 6.
constexpr std::int32_t leverElementOf(std::int32_t panel, std::int32_t lever) { return 4 * panel + lever; }
// Digital levers sit at the odd elements: 1 for panel 0 and 3 for panel 1.
constexpr std::int32_t digitalLeverElementOf(std::int32_t panel) { return 2 * panel + 1; }

bool isCentred(float deflection) { return deflection >= -kCentredBound && deflection <= kCentredBound; }

} // namespace

LeverProcess::LeverProcess(const kalder::KMConf& conf, const SystemConfiguration& system)
    : ZelProcess(kProcessId, kSetup, "LeverProcess", nullptr, false),
      m_pTimer(new ZelTimer(ProcessIdent(kProcessId), true, kTimerId)),
      m_conf(conf)
{
    // Elements 3 and 7 belong to no lever.
    m_calibratedX[3] = m_calibratedY[3] = m_calibratedZ[3] = true;
    m_calibratedX[7] = m_calibratedY[7] = m_calibratedZ[7] = true;
    // The presence flags must be set before buildConnections(), which skips panels that are not
    // configured.
    m_panelPresent[0] = system.isDisplayConfigured(0);
    m_panelPresent[1] = system.isDisplayConfigured(1);
    buildConnections();
    // Created after the connection list is filled, so the allocation process is handed the
    // complete list.
    m_pAllocationProcess = new LeverAllocationProcess(0, m_connections, BaseDbTable::DBI_ALLOC_BY_OP_NO);
}

// Adds one connection per present panel, lever and table row, then one for the panel's status
// word. For lever 2 of panel 1 the source is element 6 and the target element 2.
void LeverProcess::buildConnections()
{
    for (std::int32_t panel = 0; panel < kPanels; ++panel) {
        if (!m_panelPresent[panel]) {
            continue;
        }
        for (std::int32_t lever = 0; lever < kLevers; ++lever) {
            for (const LeverConnectionPair& pair : kLeverConnectionPairs) {
                m_connections.addTail(LeverAllocationConnection(
                    leverElement(pair.target, lever), panel, leverElement(pair.source, leverElementOf(panel, lever))));
            }
        }
        // The status word is already packed for the whole panel, so one connection per panel is
        // enough and the target is always element 0.
        m_connections.addTail(LeverAllocationConnection(leverElement(DBI_CONNECTED_LEVER_ERROR, 0), panel,
                                                        leverElement(DBI_LEV_OP_STATUS, panel)));
    }
}

void LeverProcess::run()
{
    // The lever allocation process waits for its owner.
    m_pAllocationProcess->resume();
    static_cast<void>(IKeyLed());
    m_pTimer->setPeriod(kTimerPeriodMs);
    m_pTimer->start();
    subscribeItems();
    ZelMail mail;
    for (;;) {
        receive(mail);
        handleMail(mail);
    }
}

void LeverProcess::subscribeItems()
{
    // Panel 0 is subscribed even when it is not configured. Its orders then still update the
    // flags, but the checks skip it and write no panel result.
    const std::int32_t panels = m_panelPresent[1] ? 2 : 1;
    for (std::int32_t panel = 0; panel < panels; ++panel) {
        for (std::int32_t item : {DBI_LEV_IC_X, DBI_LEV_IC_Y, DBI_LEV_IC_Z}) {
            for (std::int32_t lever = 0; lever < kLevers; ++lever) {
                m_db.subscribe(leverElement(item, leverElementOf(panel, lever)), getProcessIdent(), false, true);
            }
        }
        for (std::int32_t item : kDigitalLeverInputs) {
            m_db.subscribe(leverElement(item, digitalLeverElementOf(panel)), getProcessIdent(), false, true);
        }
    }
    // The measure-while-drilling check reads the levers of the panel that
    // holds the machine, so it follows the allocation.
    m_db.subscribe(leverElement(BaseDbTable::DBI_ALLOC_BY_OP_NO, 0), getProcessIdent(), false, true);
}

// Orders are handled as they come, whereas the three checks run only on the timer and read current
// values from the database. A mail of another kind is reported and dropped.
void LeverProcess::handleMail(ZelMail& mail)
{
    switch (mail.getMsgId()) {
    case DbParamOrder::kMessageId: {
        DbParamOrder order;
        order.fromMail(mail);
        handleOrder(order);
        break;
    }
    case ZelTimerMail::kMessageId:
        centringCheck();
        statusCheck();
        mwdCheck();
        break;
    default:
        DebugInfo::reportAssertValue(kLeverProcessSource, __LINE__, mail.getMsgId());
        break;
    }
}

void LeverProcess::handleOrder(const DbParamOrder& order)
{
    const DataBaseIdent key = order.getDataBaseIdent();
    const std::int32_t index = key.index;
    // The bound comes from the flag array itself, and only the calibration cases index an array
    // with the order's element, so only they test it.
    const bool inLeverRange = index >= 0 && index < static_cast<std::int32_t>(m_calibratedX.size());
    switch (key.id) {
    case DBI_LEV_IC_X:
    case DBI_LEV_IC_Y:
    case DBI_LEV_IC_Z: {
        if (!inLeverRange) {
            DebugInfo::reportAssertValue(kLeverProcessSource, __LINE__, index);
            return;
        }
        // Bound by reference, so the assignment below changes the member array of the axis that
        // the order names.
        auto& flags = key.id == DBI_LEV_IC_X ? m_calibratedX : key.id == DBI_LEV_IC_Y ? m_calibratedY : m_calibratedZ;
        flags[static_cast<std::size_t>(index)] = order.getBool();
        // The panel result depends on all axes of all its levers, so it is worked out again after
        // each single flag change.
        calibrationCheck();
        break;
    }
    // Right and left share the Y item with values 1 and 2; up and down share the X item in the
    // same way. The last argument is the direction's bit in the combined word: 1, 2, 4 or 8.
    case DBI_DIGLEV_V___RIGHT:
        writeDigitalLever(DBI_DIGLEV_Y, index, order.getBool(), 1, 1);
        break;
    case DBI_DIGLEV_V____LEFT:
        writeDigitalLever(DBI_DIGLEV_Y, index, order.getBool(), 2, 2);
        break;
    case DBI_DIGLEV_V______UP:
        writeDigitalLever(DBI_DIGLEV_X, index, order.getBool(), 1, 4);
        break;
    case DBI_DIGLEV_V____DOWN:
        writeDigitalLever(DBI_DIGLEV_X, index, order.getBool(), 2, 8);
        break;
    case DBI_DIGLEV_V__BUTTON: {
        const bool pressed = order.getBool();
        writeLong(DBI_DIGLEV_BUTTON, index, pressed ? 1 : 0);
        const std::int32_t word = readLong(DBI_DIGITAL_LEVER, 1);
        // The button changes only bit 0x10 and keeps the direction bits: 0x04 becomes 0x14 when
        // pressed and 0x04 again when released.
        writeLong(DBI_DIGITAL_LEVER, 1, pressed ? (word | 0x10) : (word & ~0x10));
        break;
    }
    case BaseDbTable::DBI_ALLOC_BY_OP_NO:
        // Only the value 1 selects panel 1; any other value falls back to panel 0, so the result
        // is always a valid panel number.
        m_allocatedPanel = order.getLong() == 1 ? 1 : 0;
        break;
    default:
        DebugInfo::reportAssertFormatted(kLeverProcessSource, __LINE__, "Un-handled Ident (%ld)",
                                         static_cast<long>(key.id));
        break;
    }
}

void LeverProcess::writeDigitalLever(std::int32_t item, std::int32_t index, bool pressed, std::int32_t value,
                                     std::int32_t word)
{
    writeLong(item, index, pressed ? value : 0);
    writeLong(DBI_DIGITAL_LEVER, 1, pressed ? word : 0);
}

// A panel counts as calibrated only when X, Y and Z of each of its levers are; one false flag is
// enough to write false. Absent panels are left unwritten.
void LeverProcess::calibrationCheck()
{
    for (std::int32_t panel = 0; panel < kPanels; ++panel) {
        if (!m_panelPresent[panel]) {
            continue;
        }
        bool calibrated = true;
        for (std::int32_t lever = 0; lever < kLevers; ++lever) {
            const auto e = static_cast<std::size_t>(leverElementOf(panel, lever));
            calibrated = calibrated && m_calibratedX[e] && m_calibratedY[e] && m_calibratedZ[e];
        }
        writeBool(DBI_PANEL_IS_CALIBRATED, panel, calibrated);
    }
}

// Needs all three deflections within the bound and also the X and Y flags set, so a zero
// deflection alone is not enough. The first failing condition ends the reads.
bool LeverProcess::isLeverCentred(std::int32_t element)
{
    return isCentred(readFloat(DBI_LEV_V__X, element)) && isCentred(readFloat(DBI_LEV_V__Y, element)) &&
           isCentred(readFloat(DBI_LEV_V__Z, element)) && readBool(DBI_LEV_MP_V__X, element) &&
           readBool(DBI_LEV_MP_V__Y, element);
}

// Each panel's answer is its own: the flag starts afresh for every panel.
void LeverProcess::centringCheck()
{
    for (std::int32_t panel = 0; panel < kPanels; ++panel) {
        if (!m_panelPresent[panel]) {
            continue;
        }
        bool centred = true;
        // The loop stops at the first lever off centre, since nothing later can make the panel
        // centred again.
        for (std::int32_t lever = 0; lever < kLevers && centred; ++lever) {
            centred = isLeverCentred(leverElementOf(panel, lever));
        }
        for (std::int32_t item : kDigitalLeverInputs) {
            // Any active digital direction or the button also makes the panel not centred. Once
            // the flag is false, the short circuit skips the remaining reads.
            centred = centred && !readBool(item, digitalLeverElementOf(panel));
        }
        writeBool(DBI_LEV_OP_IS_CENTERED, panel, centred);
    }
}

// Several bits may be set at once, so the order of the tests is a priority: 0x20 first, then 0x02
// up to 0x10, and 0x01 last. Status 0x03 gives 1, not 0; a status with none of these bits,
// including 0, gives 6.
std::int32_t LeverProcess::statusTextCode(std::int32_t status)
{
    if (status & 0x20) {
        return 5;
    }
    if (status & 0x02) {
        return 1;
    }
    if (status & 0x04) {
        return 2;
    }
    if (status & 0x08) {
        return 3;
    }
    if (status & 0x10) {
        return 4;
    }
    if (status & 0x01) {
        return 0;
    }
    return 6;
}

void LeverProcess::statusCheck()
{
    for (std::int32_t panel = 0; panel < kPanels; ++panel) {
        if (!m_panelPresent[panel]) {
            continue;
        }
        bool error = false;
        std::uint32_t word = 0;
        for (std::int32_t lever = 0; lever < kLevers; ++lever) {
            const std::int32_t e = leverElementOf(panel, lever);
            const std::int32_t x = readLong(DBI_LEV_ST_X, e);
            const std::int32_t y = readLong(DBI_LEV_ST_Y, e);
            const std::int32_t z = readLong(DBI_LEV_ST_Z, e);
            writeLong(DBI_LEV_ST_TEXT_X, e, statusTextCode(x));
            writeLong(DBI_LEV_ST_TEXT_Y, e, statusTextCode(y));
            writeLong(DBI_LEV_ST_TEXT_Z, e, statusTextCode(z));
            // Joining the axes lets the lever's text follow the same priority across all three: x
            // = 0x01 with z = 0x20 gives 0x21 and text code 5.
            const std::int32_t all = x | y | z;
            writeLong(DBI_LEV_STATUS, e, all);
            writeLong(DBI_LEV_STATUS_TEXT, e, statusTextCode(all));
            // The error flag tests the full axis values, so a bit above the low byte counts here
            // although the packed word below drops it.
            error = error || x != 0 || y != 0 || z != 0;
            // Each lever takes one byte, lever 0 the lowest. Levers at 0x01, 0x00 and 0x22 pack to
            // 0x220001. The mask keeps a wide status from spilling into the next lever's byte.
            word |= (static_cast<std::uint32_t>(all) & 0xFFu) << (8 * lever);
        }
        writeBool(DBI_LEV_OP_HAS_ERROR, panel, error);
        writeLong(DBI_LEV_OP_STATUS, panel, static_cast<std::int32_t>(word));
    }
}

// Reports movement only for a lever calibrated in X and Y; an uncalibrated one gives false
// wherever it stands. Losing either of the two flags, X or Y, is enough to count as moved.
bool LeverProcess::isLeverMoved(std::int32_t element)
{
    return readBool(DBI_LEV_IC_X, element) && readBool(DBI_LEV_IC_Y, element) &&
           !(readBool(DBI_LEV_MP_V__X, element) && readBool(DBI_LEV_MP_V__Y, element));
}

// Follows the panel last received in the allocation order, so the same two result items serve
// whichever panel holds the machine. Without measure-while-drilling they are not written at all.
void LeverProcess::mwdCheck()
{
    if (!m_conf.isMwdUsed()) {
        return;
    }
    // Lever 0 drives the pipe item and lever 2 the jog item; with panel 1 allocated these are
    // elements 4 and 6.
    writeBool(DBI_MWD_PIPE_LEVER_MOVED, 0, isLeverMoved(leverElementOf(m_allocatedPanel, 0)));
    writeBool(DBI_MWD_JOG_LEVER_MOVED, 0, isLeverMoved(leverElementOf(m_allocatedPanel, 2)));
}

bool LeverProcess::readBool(std::int32_t item, std::int32_t index)
{
    bool ok = false;
    return m_db.getBool(leverElement(item, index), ok);
}

std::int32_t LeverProcess::readLong(std::int32_t item, std::int32_t index)
{
    bool ok = false;
    return m_db.getLong(leverElement(item, index), ok);
}

float LeverProcess::readFloat(std::int32_t item, std::int32_t index)
{
    bool ok = false;
    return m_db.getFloat(leverElement(item, index), ok);
}

void LeverProcess::writeBool(std::int32_t item, std::int32_t index, bool value)
{
    m_db.setBool(leverElement(item, index), value);
}

void LeverProcess::writeLong(std::int32_t item, std::int32_t index, std::int32_t value)
{
    m_db.setLong(leverElement(item, index), value);
}
