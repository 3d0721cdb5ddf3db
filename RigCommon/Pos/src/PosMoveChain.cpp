/*
 * Turns link references into cylinder currents. In regulate the link regulators fill
 * outputVelocities, the geometry converts these into cylinderVelocities, and controlCylinders
 * makes the currents and writes them in one go. The steps pass their results on through the
 * chain's vectors, so their order matters. The chain works on components it gets from the
 * implementations object and must not outlive them.
 */
#include "Pos/PosMoveChain.h"

#include <string>

#include "Pos/CylinderControlFSM.h"
#include "Pos/ICylinderOutput.h"
#include "Pos/IPositionData.h"
#include "Pos/IRigPosFunctions.h"
#include "Pos/IRigSpecificMoveImplementations.h"
#include "Pos/LinkRegulatorFSM.h"
#include "Pos/PosCylinderData.h"
#include "Pos/PosLinkData.h"
#include "ZelBasic/AssertionFailure.h"

namespace {

// The component, after the check that it is there.
template <class T> T* checkedMoveComponent(T* component, const char* owner, const char* member)
{
    // This runs inside the constructor's initialiser list, so a null component is reported before
    // the counts are read through rigPosFunctions. The text joins owner and member, as in
    // "MoveImplementationsTest::m_pGeometry".
    zel::assert::assertNotNull(component, (std::string(owner) + "::" + member).c_str(), __FILE__, __LINE__);
    return component;
}

} // namespace

// Members are initialised in the order of their declaration, so the class has to declare
// rigPosFunctions before the two counts, and the counts before the vectors they size.
PosMoveChain::PosMoveChain(const char* owner, IRigSpecificMoveImplementations& implementations,
                           ZelStopWatch::TickSource ticks)
    : positionData(checkedMoveComponent(implementations.getPositionData(), owner, "m_pPositionData")),
      rigPosFunctions(checkedMoveComponent(implementations.getRigPosFunctions(), owner, "m_pRigPosFunctions")),
      geometry(checkedMoveComponent(implementations.getGeometry(), owner, "m_pGeometry")),
      cylinderOutput(checkedMoveComponent(implementations.getCylinderOutput(), owner, "m_pCylinderOutput")),
      linkCount(rigPosFunctions->getPresentLinks().getSize()),
      cylinderCount(rigPosFunctions->getCylinderList().getSize()),
      referenceVelocities(linkCount, 0.0),
      referencePositions(linkCount, 0.0),
      outputVelocities(linkCount, 0.0),
      positions(linkCount, 0.0),
      cylinderVelocities(cylinderCount, 0.0),
      currents(cylinderCount, 0)
{
    const ZelVector<PosLinkData*>& links = implementations.getLinks();
    const ZelVector<PosCylinderData*>& cylinders = implementations.getCylinders();
    for (long i = 0; i < linkCount; ++i) {
        // Regulator i belongs to link i, so the list of links needs at least linkCount entries;
        // the same holds for the cylinders below.
        linkRegulators.emplace_back(new LinkRegulatorFSM(*links[i], *positionData, &implementations.events,
                                                         implementations.getCycleTimeMs(), ticks));
    }
    for (long i = 0; i < cylinderCount; ++i) {
        cylinderControls.emplace_back(new CylinderControlFSM(*cylinders[i], positionData));
    }
}

PosMoveChain::~PosMoveChain() = default;

void PosMoveChain::stop()
{
    for (long i = 0; i < linkCount; ++i) {
        linkRegulators[i]->stop();
        referencePositions[i] = referenceVelocities[i] = outputVelocities[i] = 0.0;
    }
    for (long i = 0; i < cylinderCount; ++i) {
        cylinderControls[i]->stop();
        cylinderVelocities[i] = 0.0;
        currents[i] = 0;
    }
    // Clearing the vectors does not reach the cylinders by itself; this write sends the zeros out.
    cylinderOutput->writeOutputs(currents);
}

void PosMoveChain::regulate()
{
    for (long i = 0; i < linkCount; ++i) {
        linkRegulators[i]->update(referenceVelocities[i], referencePositions[i], outputVelocities[i], positions[i]);
    }
    // Needs the output velocities of this cycle, so it has to follow the loop over the regulators.
    geometry->linkToCylinderVelocities(outputVelocities, positions, cylinderVelocities, true);
    controlCylinders();
}

void PosMoveChain::controlCylinders()
{
    for (long i = 0; i < cylinderCount; ++i) {
        int current = 0;
        cylinderControls[i]->update(cylinderVelocities[i], current);
        currents[i] = current;
    }
    cylinderOutput->writeOutputs(currents);
}

void PosMoveChain::startLinks(const ZelVector<bool>& which, bool control)
{
    // A list shorter than the links is accepted: with three links and one entry, links 1 and 2
    // stay as they are. Unmarked links are not stopped either, so several calls can start
    // different links in different modes.
    for (long i = 0; i < linkCount && i < which.getSize(); ++i) {
        if (!which[i]) {
            continue;
        }
        if (control) {
            linkRegulators[i]->startControl();
        } else {
            linkRegulators[i]->startManual();
        }
    }
}

void PosMoveChain::startCylinders()
{
    for (auto& control : cylinderControls) {
        control->startManual();
    }
}
