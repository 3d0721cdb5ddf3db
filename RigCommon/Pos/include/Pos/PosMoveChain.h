// PosMoveChain: the chain from link references to valve currents that the
// manual positioning and the automatic calibration drive: the components of
// the move implementations (checked not null), a link regulator per present
// link and a cylinder control per cylinder, with the vectors passed between
// them (link references, positions, output and cylinder velocities,
// currents).
//
//     chain.referenceVelocities = ...;   // the links' references
//     chain.regulate();                  // links, geometry, cylinders, output
#ifndef POS_POSMOVECHAIN_H
#define POS_POSMOVECHAIN_H

#include <memory>
#include <vector>

#include "Hw/ZelStopWatch.h"
#include "ZelBasic/ZelVector.h"

class CylinderControlFSM;
class ICylinderOutput;
class IGeometryTransformations;
class IPositionData;
class IRigPosFunctions;
class IRigSpecificMoveImplementations;
class LinkRegulatorFSM;

class PosMoveChain {
public:
    // owner names the user in the failed check of a missing component; the
    // components are not owned. The link regulators count on ticks.
    PosMoveChain(const char* owner, IRigSpecificMoveImplementations& implementations,
                 ZelStopWatch::TickSource ticks);
    ~PosMoveChain();
    PosMoveChain(const PosMoveChain&) = delete;
    PosMoveChain& operator=(const PosMoveChain&) = delete;

    // Every regulator and control stopped, the vectors 0, the currents
    // written.
    void stop();
    // Each link regulated from its references (its position read), the
    // output velocities turned into cylinder velocities, then
    // controlCylinders.
    void regulate();
    // Each cylinder's current from its velocity; the currents written.
    void controlCylinders();
    // The links marked in which into control mode (control) or manual mode;
    // the others as they are.
    void startLinks(const ZelVector<bool>& which, bool control);
    // Every cylinder control into manual mode.
    void startCylinders();

    IPositionData* const positionData;
    IRigPosFunctions* const rigPosFunctions;
    IGeometryTransformations* const geometry;
    ICylinderOutput* const cylinderOutput;
    const long linkCount;
    const long cylinderCount;
    ZelVector<double> referenceVelocities;
    ZelVector<double> referencePositions;
    ZelVector<double> outputVelocities;
    ZelVector<double> positions;
    ZelVector<double> cylinderVelocities;
    ZelVector<long> currents;
    std::vector<std::unique_ptr<LinkRegulatorFSM>> linkRegulators;
    std::vector<std::unique_ptr<CylinderControlFSM>> cylinderControls;
};

#endif
