// The module status as a DFTT module monitor sees it: alive and NMT state
// from the CAN unit status, supply voltage, two module status flags and the
// faults of the connector pins from the status words that the I/O module
// state machines keep in the database (decoded by the status interpreters,
// without channel exclusions, so every channel bit counts).
//
//   class              units               supply voltage           flag A    flag B    channels
//   ModuleStatusDec    160-167, 190-197    byte 1 * 0.2               -         -          -
//   ModuleStatusMu     90-92               status byte 1 * 0.2        -         -          -
//   ModuleStatusRes    30-33               part 2 byte 0 (volts)      -         -          -
// The statuses of the I/O modules with channel diagnostics are in their
// own ModuleMonitor<Type>.h. Every overridden operation reads the words again
// first. A connector in none of a module's tables has no fault.
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_MODULESTATUS_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_MODULESTATUS_H

#include <cstddef>
#include <cstdint>

#include "Base/DecoderStatusWord.h"
#include "Base/MainUnitStatus.h"
#include "Base/VoResStatusInterpreter.h"
#include "ZelGeneral/can/UnitStatusClient.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace zel::dftteventreport::modulemonitor {

// The channel (from 1) of the connector in the table; 0 when not there.
template <std::size_t N>
long channelOf(const std::int32_t (&connectors)[N], long connectorId)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (connectors[i] == connectorId) {
            return static_cast<long>(i) + 1;
        }
    }
    return 0;
}

// Byte 0 and byte 1 of a status word.
inline double byte0(std::uint32_t word)
{
    return static_cast<double>(word & 0xFFU);
}
inline double byte1(std::uint32_t word)
{
    return static_cast<double>((word >> 8) & 0xFFU);
}

class IModuleStatus {
public:
    virtual bool isAlive() = 0;
    // 0 boot-up, 1 stopped, 2 operational, 3 pre-operational, 4 other.
    virtual long getNmtState() = 0;
    virtual double getSupplyVoltage() = 0;
    virtual bool isStatusFlagA() = 0;
    virtual bool isStatusFlagB() = 0;
    virtual long getUnitNo() = 0;
    // -1 for a central module.
    virtual long getParentUnitNo() = 0;
    virtual bool hasChannelFault(long connectorId) = 0;
    // The monitors own their status objects.
    virtual ~IModuleStatus();
};

class ModuleStatusBase : public IModuleStatus {
public:
    // The unit id is unit number + parent unit number x 65536 (in 32-bit
    // arithmetic; the parent -1 gives the unit as a whole). A null database
    // is the program's, looked up at each read.
    ModuleStatusBase(long unitNo, long parentUnitNo, bool local, UnitStatusClient unitStatus = UnitStatusClient(),
                     ZelDataBase* db = nullptr);
    ~ModuleStatusBase() override;

    bool isAlive() override;
    long getNmtState() override;
    double getSupplyVoltage() override { return 0.0; }
    bool isStatusFlagA() override { return false; }
    bool isStatusFlagB() override { return false; }
    long getUnitNo() override { return m_unitNo; }
    long getParentUnitNo() override { return m_parentUnitNo; }
    bool hasChannelFault(long) override { return false; }

    std::int32_t getUnitId() const { return m_unitId; }

protected:
    long m_unitNo;
    std::int32_t m_unitIndex;
    long m_parentUnitNo;
    std::int32_t m_parentIndex;
    bool m_local;
    std::int32_t m_unitId;
    UnitStatusClient m_unitStatus;
    ZelDataBase* m_db;
};

// A module status read from one kind of status words (a type with
// update(local, parentIndex, unitIndex, database)): words() reads them
// again and hands them out.
template <class Words>
class ModuleStatusOf : public ModuleStatusBase {
public:
    using ModuleStatusBase::ModuleStatusBase;

protected:
    Words& words()
    {
        m_words.update(m_local, m_parentIndex, m_unitIndex, DataBaseAccess(m_db));
        return m_words;
    }

private:
    Words m_words;
};

// The PWM and MMI I/O modules: the supply voltage is byte 0 of module
// status 1 in tenths of a volt, flags A and B are bits 4 and 5 of part 2.
template <class Words>
class ModuleStatusPart2Flags : public ModuleStatusOf<Words> {
public:
    using ModuleStatusOf<Words>::ModuleStatusOf;
    double getSupplyVoltage() override
    {
        return static_cast<double>(this->words().m_moduleStatusPart1 & 0xFFU) / 10.0;
    }
    bool isStatusFlagA() override { return this->words().isPart2Bit4Set(); }
    bool isStatusFlagB() override { return this->words().isPart2Bit5Set(); }
};

class ModuleStatusDec : public ModuleStatusOf<DecoderStatusWord> {
public:
    using ModuleStatusOf::ModuleStatusOf;
    double getSupplyVoltage() override;
};

class ModuleStatusMu : public ModuleStatusBase {
public:
    using ModuleStatusBase::ModuleStatusBase;
    double getSupplyVoltage() override;

private:
    MainUnitStatus m_status;
};

class ModuleStatusRes : public ModuleStatusOf<VoResStatusInterpreter> {
public:
    using ModuleStatusOf::ModuleStatusOf;
    double getSupplyVoltage() override;
};

} // namespace zel::dftteventreport::modulemonitor

#endif
