// PosParameterInterface: the ids of the items, events and texts the
// positioning works with, filled with fixed values by its constructor and
// handed read-only to every link, cylinder, output and state machine. The
// owner (the rig-specific move implementations) keeps it as long as the
// components live.
//
// CylinderCurrentDbId: the four current limit items of the cylinders, as a
// list of negative ids (minimum, maximum), a list of positive ids (minimum,
// maximum) and the fractions of the cylinder's maximum velocity (0.0, 1.0)
// at which the current of the same position applies.
#ifndef POS_POSPARAMETERINTERFACE_H
#define POS_POSPARAMETERINTERFACE_H

#include <cstdint>

#include "ZelBasic/ZelVector.h"

// The positioning events, in the record's order.
struct PosEventIds {
    std::int32_t statusErr;
    std::int32_t statusWarn;
    std::int32_t reliabilityErr;
    std::int32_t linkOutsideWorkingArea;
    std::int32_t sensorDependencyDeactivated;
    std::int32_t inputErrorUseEmergencyMode;
    std::int32_t notAllocated;
    std::int32_t inAuto;
};

// The string ids of the selected cylinder's texts, three pairs.
struct PosCylinderTextIds {
    std::int32_t ids[6];
};

struct PosPositionItems {
    std::int32_t linkPositions;
    std::int32_t inputCalibrationChange;
    std::int32_t loadingParameters;
};

struct PosCalibRegulatorItems {
    std::int32_t relVelocity;
    std::int32_t calibrateRegulator;
    std::int32_t refPos;
    std::int32_t posError;
    std::int32_t refVelocity;
    std::int32_t outpVelocity;
    std::int32_t selectedLink;
};

struct PosLinkParameterItems {
    std::int32_t propFact;
    std::int32_t intFact;
    bool contains(std::int32_t itemId) const { return itemId == propFact || itemId == intFact; }
};

struct PosDeveloperCommandItems {
    std::int32_t command;
    std::int32_t data;
    std::int32_t chosenLink;
};

struct PosCalibOutputItems {
    std::int32_t selectedCylinderText1;
    std::int32_t selectedCylinderText2;
    std::int32_t calibrateOutput;
    std::int32_t outputCylCurr;
    std::int32_t cylReferenceVel;
    std::int32_t cylRelativeVelocity;
    std::int32_t selectedCylinder;
    std::int32_t status;
    std::int32_t method;
    std::int32_t undoEnable;
    std::int32_t saveEnable;
    std::int32_t selExtraCalibValue;
};

class CylinderCurrentDbId {
public:
    CylinderCurrentDbId();
    virtual ~CylinderCurrentDbId() = default;

    // True for one of the four current items.
    virtual bool contains(long itemId) const;

    const ZelVector<std::int32_t>& getNegativeIds() const { return m_negativeIds; }
    const ZelVector<std::int32_t>& getPositiveIds() const { return m_positiveIds; }
    const ZelVector<double>& getVelocityFractions() const { return m_velocityFractions; }
    std::int32_t getFirstNegative() const { return m_negativeIds[0]; }
    std::int32_t getLastNegative() const { return m_negativeIds[m_negativeIds.getSize() - 1]; }
    std::int32_t getFirstPositive() const { return m_positiveIds[0]; }
    std::int32_t getLastPositive() const { return m_positiveIds[m_positiveIds.getSize() - 1]; }

private:
    ZelVector<std::int32_t> m_negativeIds;
    ZelVector<std::int32_t> m_positiveIds;
    ZelVector<double> m_velocityFractions;
};

class PosParameterInterface {
public:
    PosParameterInterface();

    std::int32_t forcedOutputItem;
    std::int32_t deactMoveConditionsItem;
    PosEventIds events;
    PosCylinderTextIds cylinderTexts;
    PosPositionItems positionItems;
    PosCalibRegulatorItems calibRegulatorItems;
    PosLinkParameterItems linkParameterItems;
    PosDeveloperCommandItems developerCommandItems;
    PosCalibOutputItems calibOutputItems;
    CylinderCurrentDbId cylinderCurrentIds;
};

#endif
