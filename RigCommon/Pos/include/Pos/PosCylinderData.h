// PosCylinderData: one proportional hydraulic output of the positioning:
// its current limits (read from the element of the cylinder number of the
// four current items), its maximum velocity, the movement threshold and the
// velocity regulator parameters of the automatic calibration, and the kind
// of the texts shown while it is selected for calibration.
//
// OutputTransformation turns a cylinder velocity v into a signed valve
// current: 0 within the dead band (maximum velocity / 300), else with
// c = v / maximum velocity
//     c <  0: c (negative max - negative min) - negative min
//     c >= 0: c (positive max - positive min) + positive min
// truncated towards zero. A maximum velocity of 0 gives dead band 0 and a
// maximum velocity of 1000 in the transformation.
//
// The cylinder number -16001 is a placeholder that reads and writes nothing.
#ifndef POS_POSCYLINDERDATA_H
#define POS_POSCYLINDERDATA_H

#include <cstdint>

#include "ZelBasic/PIRegulator.h"

class CylinderCurrentDbId;
class DbParamOrder;
class PosCylinderData;
class PosParameterInterface;
struct PosCalibOutputItems;
struct PosCylinderTextIds;

struct CylinderCurrentLimits {
    std::int32_t positiveMax = 0;
    std::int32_t positiveMin = 0;
    std::int32_t negativeMax = 0;
    std::int32_t negativeMin = 0;
};

class OutputTransformation {
public:
    explicit OutputTransformation(const PosCylinderData& cylinder);
    virtual ~OutputTransformation() = default;

    virtual std::int32_t toCurrent(double velocity) const;

    double getMaxVelocity() const { return m_maxVelocity; }
    double getDeadBand() const { return m_deadBand; }

private:
    const CylinderCurrentLimits& m_limits;
    double m_maxVelocity;
    double m_deadBand;
};

class PosCylinderData {
public:
    static constexpr std::int16_t kPlaceholder = -16001;

    // ids may be null: no items then.
    PosCylinderData(std::int16_t cylinderNumber, const PosParameterInterface* ids);
    virtual ~PosCylinderData();
    PosCylinderData(const PosCylinderData&) = delete;
    PosCylinderData& operator=(const PosCylinderData&) = delete;

    // The caller owns the new transformation.
    virtual OutputTransformation* createOutputTransformation() const;
    // Writes the text pair of the text kind into the two selected-cylinder
    // text items.
    virtual void showSelectedCylinderTexts();
    // Takes a change of one current item of this cylinder's element; true.
    virtual bool handleOrder(const DbParamOrder& order);
    virtual void readCurrentLimits();

    PIRegulatorParams getRegulatorParams() const { return m_regulatorParams; }
    double getMovementThreshold() const { return m_movementThreshold; }
    double getMaxVelocity() const { return m_maxVelocity; }
    const CylinderCurrentLimits& getCurrentLimits() const { return m_limits; }
    std::int16_t getCylinderNumber() const { return m_cylinderNumber; }
    std::int16_t getTextKind() const { return m_textKind; }

protected:
    void setMaxVelocity(double v) { m_maxVelocity = v; }
    void setTextKind(std::int16_t kind) { m_textKind = kind; }

private:
    void takeCurrent(std::int32_t itemId, std::int32_t value);

    std::int16_t m_cylinderNumber;
    const CylinderCurrentDbId* m_currentIds;
    const PosCalibOutputItems* m_calibIds;
    const PosCylinderTextIds* m_textIds;
    CylinderCurrentLimits m_limits;
    double m_maxVelocity = 0.0;
    double m_movementThreshold = 0.001;
    PIRegulatorParams m_regulatorParams;
    std::int16_t m_textKind = -16000;
};

#endif
