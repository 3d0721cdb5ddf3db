// LengthSensorInput: the I/O object of a CANopen length or position sensor.
// Each reading (TPDO 1, an unsigned 24-bit count) becomes the raw item, the
// position in metres, (raw - offset) x gain x 0.00001, and the position in
// millimetres for the display; the sensor's SDO answers go to the SDO
// items. start puts the sensor into pre-operational and subscribes the
// gain, calibration, init and offset items. The check reports whether a
// reading came in the cycle (OK and status text 2590, or 2591) and passes
// always in calibration.
//
// On each reading the sensor's heartbeat (operational) is handed to this
// node's own receivers, so the unit status sees the sensor alive; it is
// never put on the bus, where it would speak for another node.
#ifndef RBINTERFACE_LENGTHSENSORINPUT_H
#define RBINTERFACE_LENGTHSENSORINPUT_H

#include <cstdint>
#include <functional>

#include "Base/io/IOBase.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"

class LengthSensorInput : public IOBase {
public:
    // The thirteen item ids of a length sensor, in the order of the I/O table's
    // record; -1 leaves an item unset.
    struct Items {
        std::int32_t raw = -1;      // R, each reading's count
        std::int32_t gain = -1;     // K
        std::int32_t position = -1; // V, metres
        std::int32_t offset = -1;   // L, counts
        std::int32_t calibration = -1;
        std::int32_t init = -1;
        std::int32_t baseHasInit = -1;
        std::int32_t guiValue = -1; // the position in millimetres
        std::int32_t sdoReceived = -1;
        std::int32_t sdoLength = -1;
        std::int32_t sdoData = -1;
        std::int32_t ok = -1;
        std::int32_t statusText = -1;
    };

    static constexpr std::int32_t kStatusReceived = 2590;
    static constexpr std::int32_t kStatusMissing = 2591;
    // Hands a frame to this node's receivers only.
    typedef std::function<void(const CanMail&)> LocalDelivery;

    // On the program's I/O table.
    LengthSensorInput(std::int32_t net, std::int32_t moduleNumber, const ZelString& name, const ZelString& marking,
                      std::int32_t moduleId, const Items& items, ZelDataBase* database = nullptr,
                      LocalDelivery deliver = LocalDelivery());
    // On the I/O table being built, which gives the module's freeze flag.
    LengthSensorInput(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, const ZelString& name,
                      const ZelString& marking, std::int32_t moduleId, const Items& items,
                      ZelDataBase* database = nullptr, LocalDelivery deliver = LocalDelivery());
    ~LengthSensorInput() override;

    void init() override;
    void writeOutputs() override {}
    bool startCycle() override;
    bool isInputComplete() override;
    void onParameterChange(DbParamOrder& order) override;
    void onPdo(CanMail& mail) override;
    void onSdo(CanMail& mail) override;
    void onEmergency(CanMail&) override {}

    double getPosition() const { return m_dPosition; }

    // The status text id of each received state (index 0 none, 1 one).
    static std::int32_t statusTextOf(bool received);

private:
    std::int32_t m_lModule;
    std::int32_t m_lNet;
    DataBaseIdent m_raw;
    DataBaseIdent m_gain;
    DataBaseIdent m_position;
    DataBaseIdent m_offset;
    DataBaseIdent m_calibration;
    DataBaseIdent m_init;
    DataBaseIdent m_baseHasInit;
    DataBaseIdent m_guiValue;
    DataBaseIdent m_sdoReceived;
    DataBaseIdent m_sdoLength;
    DataBaseIdent m_sdoData;
    DataBaseIdent m_ok;
    DataBaseIdent m_statusText;
    double m_dGain;
    double m_dPosition;
    std::int32_t m_lOffset;
    bool m_bCalibration;
    bool m_bReceived;
    std::uint8_t m_byNode;
    // The database at each use: the adapters are made while the I/O table
    // is built, before the program's database exists.
    DataBaseAccess database() const { return DataBaseAccess(m_pDataBase); }

    ZelDataBase* m_pDataBase;
    LocalDelivery m_deliver;
};

#endif
