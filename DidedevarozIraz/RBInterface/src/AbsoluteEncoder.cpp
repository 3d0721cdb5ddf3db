/*
 * Turns the encoder's position frames into a raw count and a scaled position, and passes the
 * control's frames to the bus. Received frames and changed items update the members as they
 * arrive, and the cycle methods work on those members. The missed-cycle count links them:
 * startCycle raises it, a valid position frame clears it and isInputComplete judges it. The
 * resulting OK state goes both to the OK item and to the control, which supervises the encoder by
 * it.
 */
#include "RBInterface/AbsoluteEncoder.h"

#include "Base/iotable/IoTable.h"
#include "RBInterface/CanOpenMails.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace {

constexpr const char* kAbsoluteEncoderSource = "AbsoluteEncoder";
constexpr std::uint16_t kEncoderPositionFunction = 5;
// With the count at 0 after a frame, the next three cycles without one still pass and the fourth
// fails.
constexpr std::int32_t kEncoderMaxMissedCycles = 3;

bool isEncoderItem(const DataBaseIdent& item) { return item.id != -1; }

} // namespace

// Dereferences the program's I/O table at once, so that table must already exist.
AbsoluteEncoder::AbsoluteEncoder(std::int32_t net, std::int32_t moduleNumber, const ZelString& name,
                                 const ZelString& marking, bool tpdo3Layout, std::int32_t moduleId,
                                 ZelDataBase* database, ZelStopWatch::TickSource ticks)
    : AbsoluteEncoder(*zel::io::GlobalIoTableProvider::instance()->getIoTable(), net, moduleNumber, name, marking,
                      tpdo3Layout, moduleId, database, ticks)
{
}

// m_control is built from m_node, so m_node must stay declared before it in the class. All items
// start unset until setItems is called.
AbsoluteEncoder::AbsoluteEncoder(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber,
                                 const ZelString& name, const ZelString& marking, bool tpdo3Layout,
                                 std::int32_t moduleId, ZelDataBase* database, ZelStopWatch::TickSource ticks)
    : IOBase(net, moduleNumber, name, marking, moduleId, table),
      m_net(net),
      m_module(moduleNumber),
      m_node(static_cast<std::uint8_t>(
          ModuleInfoProvider::instance()->getModuleInfo()->getNodeNumber(net, moduleNumber))),
      m_rawItem(DataBaseIdent::own(-1)),
      m_positionItem(DataBaseIdent::own(-1)),
      m_factorItem(DataBaseIdent::own(-1)),
      m_okItem(DataBaseIdent::own(-1)),
      m_presetRequestItem(DataBaseIdent::own(-1)),
      m_presetDoneItem(DataBaseIdent::own(-1)),
      m_offsetItem(DataBaseIdent::own(-1)),
      m_control(m_node, tpdo3Layout, ticks),
      m_pDataBase(database)
{
}

AbsoluteEncoder::~AbsoluteEncoder() = default;

// Call before init, which subscribes the items as they are set at that moment.
void AbsoluteEncoder::setItems(std::int32_t raw, std::int32_t position, std::int32_t factor, std::int32_t ok,
                               std::int32_t presetRequest, std::int32_t presetDone, std::int32_t offset)
{
    m_rawItem = DataBaseIdent::own(raw);
    m_positionItem = DataBaseIdent::own(position);
    m_factorItem = DataBaseIdent::own(factor);
    m_okItem = DataBaseIdent::own(ok);
    m_presetRequestItem = DataBaseIdent::own(presetRequest);
    m_presetDoneItem = DataBaseIdent::own(presetDone);
    m_offsetItem = DataBaseIdent::own(offset);
}

void AbsoluteEncoder::init()
{
    const ProcessIdent owner = getProcessIdent();
    // Only the items this object reads are subscribed; the others are only written.
    for (const DataBaseIdent* item : {&m_factorItem, &m_presetRequestItem, &m_offsetItem}) {
        if (isEncoderItem(*item)) {
            database().subscribe(*item, owner, false, true);
        }
    }
    // Both function codes are connected before the first command goes out. In pre-operational a
    // CANopen node answers SDO but sends no PDO, so positions come only after the control has
    // started the node.
    connect(kEncoderPositionFunction, false);
    connect(canopen::kSdoAnswerFunction, false);
    CanMail preOperational =
        rb::io::nodeCommandMail(static_cast<std::uint16_t>(m_net), m_module, canopen::kNmtEnterPreOperational, m_node);
    sendCanMail(preOperational);
}

void AbsoluteEncoder::writeOutputs()
{
    // At most one frame leaves per pass, and the transmit mail is reused for each.
    if (m_control.step(m_transmitMail)) {
        sendCanMail(m_transmitMail);
    }
}

bool AbsoluteEncoder::startCycle()
{
    ++m_framesMissed;
    if (isEncoderItem(m_okItem)) {
        database().setBool(m_okItem, m_encoderOk);
    }
    m_control.setEncoderOk(m_encoderOk);
    // m_presetEnabled is not cleared here; it falls when onParameterChange sees the request item
    // go to false.
    if (m_presetEnabled) {
        const std::int32_t result = m_control.takePresetResult();
        if (result == AbsoluteEncoderControl::kPresetDone || result == AbsoluteEncoderControl::kPresetFailed) {
            if (isEncoderItem(m_presetRequestItem)) {
                database().setBool(m_presetRequestItem, false);
            }
            if (isEncoderItem(m_presetDoneItem)) {
                database().setBool(m_presetDoneItem, result == AbsoluteEncoderControl::kPresetDone);
            }
        }
    }
    return false;
}

bool AbsoluteEncoder::isInputComplete()
{
    // Both start values, OK true and count 0, give the encoder the same grace after construction
    // as after a frame.
    if (m_framesMissed > kEncoderMaxMissedCycles) {
        m_encoderOk = false;
    }
    return m_encoderOk;
}

void AbsoluteEncoder::onPdo(CanMail& mail)
{
    if (mail.functionCode != kEncoderPositionFunction) {
        DebugInfo::reportAssert(kAbsoluteEncoderSource, 93);
        return;
    }
    // A frame of another length leaves the missed count alone, so it counts as no frame.
    if (mail.length != 4 && mail.length != 8) {
        return;
    }
    // Extends the sign to 32 bits: bytes FF FF FF 01 become 0xFFFFFFFF, which is -1, while FF FF
    // FF 00 stay 16777215.
    const std::uint32_t top = (mail.data[3] & 0x01) != 0 ? 0xFFu : mail.data[3];
    m_raw = static_cast<std::int32_t>(static_cast<std::uint32_t>(mail.data[0]) |
                                      (static_cast<std::uint32_t>(mail.data[1]) << 8) |
                                      (static_cast<std::uint32_t>(mail.data[2]) << 16) | (top << 24));
    m_framesMissed = 0;
    // With offset 10, factor 0.5 and raw -4 the position is 8. The factor is 0 until its item
    // arrives, so until then the position equals the offset; a changed factor or offset takes
    // effect with the next frame.
    m_position = m_offset + m_factor * m_raw;
    if (isEncoderItem(m_rawItem)) {
        database().setLong(m_rawItem, m_raw);
    }
    if (isEncoderItem(m_positionItem)) {
        database().setFloat(m_positionItem, static_cast<float>(m_position));
    }
    if (m_presetEnabled) {
        m_control.setCurrentRawCount(m_raw);
    }
    // One valid frame is enough to make the encoder OK again.
    m_encoderOk = true;
}

void AbsoluteEncoder::onSdo(CanMail& mail)
{
    if (mail.functionCode != canopen::kSdoAnswerFunction) {
        DebugInfo::reportAssert(kAbsoluteEncoderSource, 221);
        return;
    }
    m_control.onResponse(mail);
}

void AbsoluteEncoder::onParameterChange(DbParamOrder& order)
{
    const DataBaseIdent changed = order.getDataBaseIdent();
    if (isEncoderItem(m_factorItem) && changed == m_factorItem) {
        m_factor = order.getFloat();
    }
    if (isEncoderItem(m_offsetItem) && changed == m_offsetItem) {
        // The offset item may be of float, double or integer kind, so the read must match its
        // kind.
        const std::int32_t kind = order.getType();
        if (kind == DB_KIND_FLOAT) {
            m_offset = order.getFloat();
        } else if (kind == DB_KIND_DOUBLE) {
            // The order carries a double's bits; the item holds its value.
            int error = 0;
            database().getDouble(m_offsetItem, m_offset, error);
        } else {
            m_offset = order.getLong();
        }
    }
    if (isEncoderItem(m_presetRequestItem) && changed == m_presetRequestItem) {
        m_presetEnabled = order.getBool();
        if (m_presetEnabled) {
            // The target is the count of the last valid frame, against which the control checks
            // for movement before it zeroes the encoder.
            m_control.startPreset(m_raw);
        }
    }
}
