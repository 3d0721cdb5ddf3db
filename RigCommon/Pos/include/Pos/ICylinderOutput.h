// ICylinderOutput: writes the currents of all cylinders to the machine's
// outputs. While the forced output item (DBI_MOVE_FORCED_OUTPUT) is true,
// writeOutputs writes nothing, so a tool can drive the outputs itself.
//
// IGeometryTransformations: the machine's geometry between link and
// cylinder positions and velocities; it follows the deactivate move
// conditions item.
#ifndef POS_ICYLINDEROUTPUT_H
#define POS_ICYLINDEROUTPUT_H

#include <cstdint>

#include "ZelBasic/ZelVector.h"

class DbParamOrder;
class PosParameterInterface;
class ProcessIdent;

class ICylinderOutput {
public:
    // Subscribes the process to the forced output item; ids may be null.
    ICylinderOutput(const ProcessIdent& process, const PosParameterInterface* ids);
    virtual ~ICylinderOutput() = default;

    // The forced output item sets the forced flag (true); others false.
    virtual bool handleOrder(const DbParamOrder& order);
    // Only a machine can switch its outputs: a failed check here.
    virtual void stopOutputs();
    virtual void setOutputs(const ZelVector<long>& currents) = 0;

    void writeOutputs(const ZelVector<long>& currents);
    bool isForced() const { return m_forced; }

private:
    std::int32_t m_forcedItem;
    bool m_forced = false;
};

class IGeometryTransformations {
public:
    explicit IGeometryTransformations(const PosParameterInterface* ids);
    virtual ~IGeometryTransformations() = default;

    // Follows the move conditions item; always true.
    virtual bool handleOrder(const DbParamOrder& order);
    virtual void linkToCylinderVelocities(const ZelVector<double>& linkVelocities,
                                          const ZelVector<double>& linkPositions,
                                          ZelVector<double>& cylinderVelocities, bool regulating) = 0;
    virtual void linkToCylinderPositions(const ZelVector<double>& linkPositions,
                                         ZelVector<double>& cylinderPositions) = 0;

    bool isMoveConditionsDeactivated() const { return m_moveConditionsDeactivated; }

private:
    std::int32_t m_moveConditionsItem;
    bool m_moveConditionsDeactivated = false;
};

#endif
