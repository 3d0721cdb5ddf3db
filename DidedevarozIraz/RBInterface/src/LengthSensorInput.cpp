/*
 * Reads a length sensor from the CAN bus, turns its raw count into a position and publishes both
 * in the database. init() subscribes to the calibration parameters and connects to the sensor's
 * mails; onParameterChange() keeps the gain, offset and calibration flag that onPdo() calculates
 * with. In a cycle, startCycle() clears the received flag, onPdo() sets it, and isInputComplete()
 * reports it. SDO answers are copied to the database without being interpreted.
 */
#include "RBInterface/LengthSensorInput.h"

#include "Base/iotable/IoTable.h"
#include "RBInterface/CanOpenMails.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace {

constexpr const char* kLengthSensorSource = "DidedevarozIraz/RBInterface/Source/LengthSensorInput";

// Shared by every sensor: the status text id by received flag.
std::int32_t g_statusTexts[2] = {0, 0};

} // namespace

LengthSensorInput::LengthSensorInput(std::int32_t net, std::int32_t moduleNumber, const ZelString& name,
                                     const ZelString& marking, std::int32_t moduleId, const Items& items,
                                     ZelDataBase* database, LocalDelivery deliver)
    : LengthSensorInput(*zel::io::GlobalIoTableProvider::instance()->getIoTable(), net, moduleNumber, name, marking,
                        moduleId, items, database, deliver)
{
}

// Gain -0.1 and offset 0 apply until onParameterChange() brings other values, so a position can be
// calculated from the first mail on.
LengthSensorInput::LengthSensorInput(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber,
                                     const ZelString& name, const ZelString& marking, std::int32_t moduleId,
                                     const Items& items, ZelDataBase* database, LocalDelivery deliver)
    : IOBase(net, moduleNumber, name, marking, moduleId, table),
      m_lModule(moduleNumber),
      m_lNet(net),
      m_raw(DataBaseIdent::own(items.raw)),
      m_gain(DataBaseIdent::own(items.gain)),
      m_position(DataBaseIdent::own(items.position)),
      m_offset(DataBaseIdent::own(items.offset)),
      m_calibration(DataBaseIdent::own(items.calibration)),
      m_init(DataBaseIdent::own(items.init)),
      m_baseHasInit(DataBaseIdent::own(items.baseHasInit)),
      m_guiValue(DataBaseIdent::own(items.guiValue)),
      m_sdoReceived(DataBaseIdent::own(items.sdoReceived)),
      m_sdoLength(DataBaseIdent::own(items.sdoLength)),
      m_sdoData(DataBaseIdent::own(items.sdoData)),
      m_ok(DataBaseIdent::own(items.ok)),
      m_statusText(DataBaseIdent::own(items.statusText)),
      m_dGain(-0.1),
      m_dPosition(0.0),
      m_lOffset(0),
      m_bCalibration(false),
      m_bReceived(false),
      m_byNode(
          static_cast<std::uint8_t>(ModuleInfoProvider::instance()->getModuleInfo()->getNodeNumber(net, moduleNumber))),
      m_pDataBase(database),
      m_deliver(deliver)
{
    // The table is common to all sensors and each constructor writes the same two ids. Before the
    // first sensor exists, statusTextOf() returns 0.
    g_statusTexts[0] = kStatusMissing;
    g_statusTexts[1] = kStatusReceived;
    // An empty delivery function falls back to local CAN delivery, so onPdo() can call m_deliver
    // without a check.
    if (!m_deliver) {
        m_deliver = [](const CanMail& mail) { canDeliverLocally(mail); };
    }
}

LengthSensorInput::~LengthSensorInput() = default;

std::int32_t LengthSensorInput::statusTextOf(bool received) { return g_statusTexts[received ? 1 : 0]; }

void LengthSensorInput::init()
{
    const ProcessIdent owner = getProcessIdent();
    // These are the items that onParameterChange() compares with; an item added there needs its
    // subscription here.
    for (const DataBaseIdent* item : {&m_gain, &m_calibration, &m_init, &m_offset}) {
        database().subscribe(*item, owner, false, true);
    }
    // Function code 3 carries the measured value for onPdo(), the other one the answers for
    // onSdo(). Both handlers report an assert and ignore a mail with a different code.
    connect(3, false);
    connect(canopen::kSdoAnswerFunction, false);
    CanMail preOperational =
        rb::io::nodeCommandMail(static_cast<std::uint16_t>(m_lNet), m_lModule, canopen::kNmtEnterPreOperational,
                                m_byNode);
    sendCanMail(preOperational);
    database().setBool(m_baseHasInit, true);
}

// Has to run before the cycle's mails arrive; otherwise a mail from an earlier cycle would still
// count as received.
bool LengthSensorInput::startCycle()
{
    m_bReceived = false;
    return false;
}

void LengthSensorInput::onPdo(CanMail& mail)
{
    if (mail.functionCode != 3) {
        DebugInfo::reportAssert(kLengthSensorSource, 168);
        return;
    }
    // The count is 24 bits wide, low byte first, and never negative: 0x06, 0x31, 0x00 gives 12550.
    const std::int32_t raw = mail.data[0] | (mail.data[1] << 8) | (mail.data[2] << 16);
    // With the initial gain and offset, 12550 becomes about -0.01255. The value for the display is
    // 1000 times that, cut towards zero: -12.
    m_dPosition = static_cast<double>(raw - m_lOffset) * m_dGain * 0.00001;
    database().setLong(m_raw, raw);
    database().setFloat(m_position, static_cast<float>(m_dPosition));
    database().setLong(m_guiValue, static_cast<std::int32_t>(m_dPosition * 1000.0));

    // A received measurement also counts as a sign of life: a heartbeat in the operational state
    // is made up for this module and given to m_deliver, which by default passes it on inside the
    // program.
    CanMail heartbeat(CanMailHeader(static_cast<std::uint16_t>(m_lNet), canopen::kHeartbeatFunction, false, m_lModule));
    heartbeat.length = 1;
    heartbeat.data[0] = canopen::kOperationalState;
    m_deliver(heartbeat);
    m_bReceived = true;
}

void LengthSensorInput::onSdo(CanMail& mail)
{
    if (mail.functionCode != canopen::kSdoAnswerFunction) {
        DebugInfo::reportAssert(kLengthSensorSource, 192);
        return;
    }
    database().setBool(m_sdoReceived, true);
    database().setLong(m_sdoLength, mail.length);
    // Bounded by the eight data bytes of a CAN mail, whatever length it claims. Items past the
    // length keep the bytes of an earlier, longer answer, so a reader has to respect m_sdoLength.
    for (std::int32_t i = 0; i < mail.length && i < 8; ++i) {
        database().setLong(DataBaseIdent(m_sdoData.id, m_sdoData.unit, i), mail.data[i]);
    }
}

// New values take effect with the next PDO; a position already published is not recalculated.
void LengthSensorInput::onParameterChange(DbParamOrder& order)
{
    const DataBaseIdent changed = order.getDataBaseIdent();
    if (changed == m_gain) {
        m_dGain = order.getFloat();
    }
    if (changed == m_calibration) {
        m_bCalibration = order.getBool();
    }
    if (changed == m_init) {
        order.getBool();
    }
    if (changed == m_offset) {
        m_lOffset = order.getLong();
    }
}

bool LengthSensorInput::isInputComplete()
{
    database().setBool(m_ok, m_bReceived);
    database().setLong(m_statusText, statusTextOf(m_bReceived));
    // During calibration a silent sensor does not hold up the cycle, but the ok flag and status
    // text above still show it as missing.
    return m_bCalibration || m_bReceived;
}
