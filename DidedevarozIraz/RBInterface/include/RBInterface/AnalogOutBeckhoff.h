// AnalogOutBeckhoff: the I/O object of a four-channel analog current output
// module on a standard CANopen node. Each output pass sends the currents of
// its channel items (microamperes, 4000 to 20000 mapped on 6553 to 32767) in
// one RPDO 2 frame; start switches the node's heartbeat on (1000 ms) and
// starts it. The heartbeat is supervised: while the unit's alive state
// changes at least once in 2000 ms the module counts as alive, which goes
// to the module's alive item (module 85 the chuck's, 84 the bit changer's).
// The supervision never fails the module check.
#ifndef RBINTERFACE_ANALOGOUTBECKHOFF_H
#define RBINTERFACE_ANALOGOUTBECKHOFF_H

#include <cstdint>

#include "Base/io/IOBase.h"
#include "Hw/ZelStopWatch.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/UnitStatusClient.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class AnalogOutBeckhoff : public IOBase {
public:
    static constexpr int kChannels = 4;

    // On the program's I/O table.
    AnalogOutBeckhoff(std::int32_t net, std::int32_t moduleNumber, const ZelString& name, const ZelString& marking,
                      std::int32_t moduleId, ZelDataBase* database = nullptr,
                      ZelStopWatch::TickSource ticks = nullptr);
    // On the I/O table being built, which gives the module's freeze flag.
    AnalogOutBeckhoff(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, const ZelString& name,
                      const ZelString& marking, std::int32_t moduleId, ZelDataBase* database = nullptr,
                      ZelStopWatch::TickSource ticks = nullptr);
    ~AnalogOutBeckhoff() override;

    // Elements 0 to 3: the current item of each channel, -1 for none.
    void setChannelItems(const ZelVector<std::int32_t>& items);
    void setUnitStatus(const UnitStatusClient& unitStatus) { m_unitStatus = unitStatus; }

    void init() override;
    void writeOutputs() override;
    bool startCycle() override { return false; }
    bool isInputComplete() override;
    void onParameterChange(DbParamOrder&) override {}
    void onPdo(CanMail&) override {}
    void onSdo(CanMail&) override {}
    void onEmergency(CanMail&) override {}

    // The raw value of a current in microamperes.
    static std::uint16_t rawOf(std::int32_t microamperes);

private:
    // The database at each use: the adapters are made while the I/O table
    // is built, before the program's database exists.
    DataBaseAccess database() const { return DataBaseAccess(m_pDataBase); }

    ZelDataBase* m_pDataBase;
    std::int32_t m_lUnitId;
    UnitStatusClient m_unitStatus;
    bool m_bLastAlive;
    ZelStopWatch m_aliveWatch;
    CanMail m_outputMail;
    std::int32_t m_channelItems[kChannels];
};

#endif
