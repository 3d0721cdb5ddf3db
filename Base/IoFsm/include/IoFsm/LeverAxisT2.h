// LeverAxisT2: one axis of an operator lever read through an analog input of
// a decoder module. The raw reading becomes a value of -1 ... +1 (times the
// entry's scale) around a learned neutral position n with the offset o as
// neutral zone, widened by the dead band b:
//
//     k = int(b / g_up), zone_up = o + k, gain_up = 1 / (1 / g_up - k)
//     r > n + zone_up            value = gain_up x (r - n - zone_up)
//     r < n - zone_down          value = gain_down x (r - (n - zone_down))
//     otherwise (or one-sided)   value = 0
//
// The axis supervises its limits, supply, neutral switch, owning module and
// readings with the error bits below; any bit makes the value 0. A bit is
// set at once and cleared only while the scaled value is near 0 (or while
// the database loads parameters). Neutral, travel and gains are learned in
// a calibration run switched on and off through the calibration item.
#ifndef IOFSM_LEVERAXIST2_H
#define IOFSM_LEVERAXIST2_H

#include <cstdint>

#include "Base/io/AinItem.h"

class IDataBaseTable;
class IDiginItem;

class LeverAxisT2 : public AinBase {
public:
    enum ErrorBit : std::uint32_t {
        kNotCalibrated = 0x01,
        kSwitchActiveOutOfNeutral = 0x02,
        kSwitchInactiveInNeutral = 0x04,
        kAboveUpperLimit = 0x08,
        kBelowLowerLimit = 0x10,
        kNoReading = 0x20,
        kSupplyFault = 0x40,
        kModuleNotOperational = 0x80,
        kExternalError = 0x100
    };

    // A null table takes the program's item definitions.
    explicit LeverAxisT2(DataBaseAccess database = DataBaseAccess(), IDataBaseTable* table = nullptr);
    ~LeverAxisT2() override;

    void supervise() override;
    void clearNewReading() override { m_newReading = false; }
    void setOwner(IOBase* owner) override { m_pOwner = owner; }
    void neutralSwitchStep() override;
    void setRaw(std::int32_t raw) override;
    void update() override;
    void onParameterChange(DbParamOrder& order) override;
    void setExternalError(bool error) override;
    void setHalfRange(std::int32_t) override {}
    using AinBase::configure;
    void configure(const ProcessIdent& process, const LeverAxisDbTableItem& entry) override;

    std::uint32_t getErrorFlags() const { return m_errorFlags; }
    bool isCalibrated() const { return m_calibrated; }
    bool isCalibrating() const { return m_calibrating; }
    double getGainUp() const { return m_gainUp; }
    double getGainDown() const { return m_gainDown; }
    std::int32_t getNeutral() const { return m_neutral; }
    std::int32_t getUpperLimit() const { return m_upperLimit; }
    std::int32_t getLowerLimit() const { return m_lowerLimit; }

private:
    IDataBaseTable& table();
    void setBits(std::uint32_t bits);
    void clearBits(std::uint32_t bits);
    void writeErrorFlags(std::uint32_t flags);
    void computeScaled();
    bool supplyOk();
    void readingStep();
    void superviseNeutralSwitch(bool active);
    void startCalibration();
    void learn();
    void endCalibration();
    void lookUpInputs();
    Parameters parameters() const
    {
        return {&m_gainUpIdent, &m_gainDownIdent, &m_offsetIdent, &m_neutralIdent, &m_calibSwitchIdent,
                &m_upperFractionIdent, &m_lowerFractionIdent, &m_switchBandIdent, &m_deadBandIdent,
                &m_supplyToleranceIdent, &m_calibResultIdent, &m_minTravelIdent, &m_loadingIdent};
    }

    IDataBaseTable* m_pTable;
    double m_rawMax;
    double m_rawMin;
    double m_deadBand;
    DataBaseIdent m_deadBandIdent;
    IOBase* m_pOwner;
    IAnalogIn* m_pSwitchAnalog;
    IDiginItem* m_pSwitchDigital;
    std::int32_t m_switchChannel;
    IAnalogIn* m_pSupply;
    std::int32_t m_supplyChannel;
    std::int32_t m_switchBand;
    DataBaseIdent m_switchBandIdent;
    bool m_switchActive;
    double m_scale;
    std::uint32_t m_errorFlags;
    DataBaseIdent m_errorFlagsIdent;
    std::int32_t m_lowerLimit;
    std::int32_t m_upperLimit;
    DataBaseIdent m_upperFractionIdent;
    DataBaseIdent m_lowerFractionIdent;
    bool m_calibrated;
    bool m_calibrating;
    double m_gainUp;
    double m_gainDown;
    DataBaseIdent m_gainUpIdent;
    DataBaseIdent m_gainDownIdent;
    std::int32_t m_neutral;
    DataBaseIdent m_neutralIdent;
    double m_learnedMax;
    double m_learnedMin;
    std::int32_t m_minTravel;
    DataBaseIdent m_minTravelIdent;
    DataBaseIdent m_minReachedIdent;
    DataBaseIdent m_maxReachedIdent;
    double m_supplyTolerance;
    DataBaseIdent m_supplyToleranceIdent;
    bool m_oneSided;
    bool m_loadingParameters;
    DataBaseIdent m_loadingIdent;
    DataBaseIdent m_deviationIdent;
    DataBaseIdent m_calibSwitchIdent;
    DataBaseIdent m_calibResultIdent;
    std::int32_t m_disagreementCount;
    std::int32_t m_missingCount;
    bool m_newReading;
    bool m_supervisionStarted;
};

#endif
