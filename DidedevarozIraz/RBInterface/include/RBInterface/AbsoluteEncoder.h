// AbsoluteEncoder: the I/O object of an absolute rotary encoder on CANopen
// (the swing yoke's angle). Its control (AbsoluteEncoderControl.h)
// configures the encoder over SDO and NMT and starts it; each position
// frame (function code 5, 4 or 8 bytes) gives the raw count, bytes 0-3
// little-endian with byte 3 taken as 0xFF when its bit 0 is set (a 25-bit
// count, its sign in bit 24), and the position, offset + factor x raw.
//
// In the I/O cycle: startCycle counts the cycles since the last frame and
// writes the OK item (and a finished preset's items); isInputComplete makes
// the encoder not ok after more than 3 cycles without a frame; writeOutputs
// runs one step of the control and sends what it made. A preset request
// (its item true) zeroes the encoder at its current count; the request item
// goes back to false with the done item true (done) or false (failed).
//
// Items are the own unit's, element 0; -1 is an item not configured.
#ifndef RBINTERFACE_ABSOLUTEENCODER_H
#define RBINTERFACE_ABSOLUTEENCODER_H

#include <cstdint>

#include "Base/io/IOBase.h"
#include "Hw/ZelStopWatch.h"
#include "RBInterface/AbsoluteEncoderControl.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"

class AbsoluteEncoder : public IOBase {
public:
    // On the program's I/O table. tpdo3Layout: the encoder sends its
    // position in its third transmit PDO, mapped to function code 5.
    AbsoluteEncoder(std::int32_t net, std::int32_t moduleNumber, const ZelString& name, const ZelString& marking,
                    bool tpdo3Layout, std::int32_t moduleId, ZelDataBase* database = nullptr,
                    ZelStopWatch::TickSource ticks = nullptr);
    // On the I/O table being built, which gives the module's freeze flag.
    AbsoluteEncoder(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, const ZelString& name,
                    const ZelString& marking, bool tpdo3Layout, std::int32_t moduleId,
                    ZelDataBase* database = nullptr, ZelStopWatch::TickSource ticks = nullptr);
    ~AbsoluteEncoder() override;

    void setItems(std::int32_t raw, std::int32_t position, std::int32_t factor, std::int32_t ok,
                  std::int32_t presetRequest, std::int32_t presetDone, std::int32_t offset);

    void init() override;
    void writeOutputs() override;
    bool startCycle() override;
    bool isInputComplete() override;
    void onParameterChange(DbParamOrder& order) override;
    void onPdo(CanMail& mail) override;
    void onSdo(CanMail& mail) override;
    void onEmergency(CanMail&) override {}

    std::int32_t getRawCount() const { return m_raw; }
    double getPosition() const { return m_position; }
    bool isEncoderOk() const { return m_encoderOk; }
    const AbsoluteEncoderControl& getControl() const { return m_control; }

private:
    // The database at each use: the encoder is made while the I/O table is
    // built, before the program's database exists.
    DataBaseAccess database() const { return DataBaseAccess(m_pDataBase); }

    std::int32_t m_net;
    std::int32_t m_module;
    std::uint8_t m_node;
    DataBaseIdent m_rawItem;
    DataBaseIdent m_positionItem;
    DataBaseIdent m_factorItem;
    DataBaseIdent m_okItem;
    DataBaseIdent m_presetRequestItem;
    DataBaseIdent m_presetDoneItem;
    DataBaseIdent m_offsetItem;
    double m_position = 0.0;
    double m_factor = 0.0;
    double m_offset = 0.0;
    std::int32_t m_raw = 0;
    bool m_encoderOk = true;
    bool m_presetEnabled = false;
    std::int32_t m_framesMissed = 0;
    AbsoluteEncoderControl m_control;
    ZelDataBase* m_pDataBase;
};

#endif
