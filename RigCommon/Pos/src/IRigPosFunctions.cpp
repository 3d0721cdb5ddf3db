/*
 * Supplies shared calculations for moving a rig's links: limiting acceleration, integrating
 * reference positions for calibration and scaling link velocities to cylinder velocities. The
 * velocities last put out are remembered between cycles and feed both the limiter and the
 * calibration references. Logging works in two steps, with setLogData copying the values of a
 * cycle and logData later formatting and writing them once. Developer orders switch the logging on
 * and off.
 */
#include "Pos/IRigPosFunctions.h"

#include <cmath>

#include "Hw/ZelFineStopWatch.h"
#include "Hw/os_shell_time.h"
#include "Pos/IPositionData.h"
#include "Pos/PosCylinderData.h"
#include "Pos/PosLinkData.h"
#include "Pos/PosParameterInterface.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace {

constexpr long kMaxRowValues = 10;

// The value format must suit T, since each value is passed to it alone. The line number only
// identifies the caller in the assertion.
template <class T>
void formatRow(ZelString& out, const ZelVector<T>& values, const ZelString& name, const char* valueFormat,
               std::int32_t line)
{
    // Cleared first, so that too many values leave an empty row instead of old text.
    out = ZelString();
    if (values.getSize() > kMaxRowValues) {
        DebugInfo::reportAssert("IRigPosFunctions", line);
        return;
    }
    if (values.getSize() == 0) {
        out.format("%s None ", name.c_str());
        return;
    }
    ZelString row = name;
    row += " ";
    // Values 1.25 and 0.5 named CurrPos become "CurrPos 1.2500 0.5000 " with the position format.
    for (const T& value : values) {
        ZelString one;
        one.format(valueFormat, value);
        row += one;
    }
    out = row;
}

// Takes values to log with their references: the references where given
// (the log then shows both side by side), zeros beside the values where not.
void takeLogged(const ZelVector<double>& values, const ZelVector<double>* references, ZelVector<double>& logged,
                ZelVector<double>& loggedReferences, bool& parallel)
{
    logged = values;
    if (references != nullptr) {
        loggedReferences = *references;
        // Only set here and not cleared, so that references found for the positions still count
        // after the call for the velocities. setLogData resets the flag before both.
        parallel = true;
    } else {
        loggedReferences = ZelVector<double>(values.getSize(), 0.0);
    }
}

} // namespace

IRigPosFunctions::IRigPosFunctions(const ZelVector<PosLinkData*>& links, const ZelVector<PosCylinderData*>& cylinders,
                                   double cycleTimeMs, IPositionData* positionData,
                                   const PosParameterInterface* params, ZelStopWatch::TickSource ticks)
    : m_deactMoveConditionsItem(params != nullptr ? params->deactMoveConditionsItem : DataBaseIdent::kNoId),
      m_developerItems(params != nullptr ? &params->developerCommandItems : nullptr),
      m_ticks(ticks != nullptr ? ticks : OSH_getTickCount),
      m_presentCylinders(cylinders.getSize(), false),
      m_cylinderList(cylinders.getSize(), false),
      m_links(links),
      m_parallelFlags(links.getSize(), false),
      m_closedLoopFlags(links.getSize(), false),
      m_presentLinks(links.getSize(), false),
      m_calibrationReferences(links.getSize(), 0.0),
      m_lastOutputVelocities(links.getSize(), 0.0),
      m_cylinders(cylinders),
      m_linkCount(links.getSize()),
      m_cycleSeconds(cycleTimeMs * 0.001),
      m_positionData(positionData)
{
    // A missing entry and a placeholder both count as not present. The later loops test these
    // flags before they use a link pointer, so the flags also stand in for null checks. They are
    // taken once, here, and do not follow later changes of the numbers.
    for (long i = 0; i < cylinders.getSize(); ++i) {
        m_presentCylinders[i] =
            cylinders[i] != nullptr && cylinders[i]->getCylinderNumber() != PosCylinderData::kPlaceholder;
    }
    for (long i = 0; i < m_linkCount; ++i) {
        const PosLinkData* link = links[i];
        m_closedLoopFlags[i] = link != nullptr && link->getClosedLoop() != 0;
        m_presentLinks[i] = link != nullptr && link->getLinkNumber() != PosLinkData::kPlaceholder;
    }
}

IRigPosFunctions::~IRigPosFunctions() = default;

void IRigPosFunctions::formatPositionRow(ZelString& out, const ZelVector<double>& values, const ZelString& name)
{
    formatRow(out, values, name, "%1.4f ", 366);
}

void IRigPosFunctions::formatVelocityRow(ZelString& out, const ZelVector<double>& values, const ZelString& name)
{
    formatRow(out, values, name, "%1.5f ", 415);
}

void IRigPosFunctions::formatOutputRow(ZelString& out, const ZelVector<long>& values, const ZelString& name)
{
    formatRow(out, values, name, "%5ld ", 463);
}

void IRigPosFunctions::setLogData(const ZelVector<double>& currentPositions, const ZelVector<double>& outputVelocities,
                                  const ZelVector<double>* referencePositions,
                                  const ZelVector<double>* referenceVelocities, const ZelVector<long>* cylinderOutputs)
{
    if (!m_positionLogging && !m_velocityLogging) {
        return;
    }
    // A nonzero tick also tells logData that a new set of values is waiting.
    m_logTick = m_ticks();
    m_logParallel = false;
    if (m_positionLogging) {
        takeLogged(currentPositions, referencePositions, m_logCurrentPositions, m_logReferencePositions,
                   m_logParallel);
    }
    if (m_velocityLogging) {
        takeLogged(outputVelocities, referenceVelocities, m_logOutputVelocities, m_logReferenceVelocities,
                   m_logParallel);
        // An empty vector makes logData leave out the cylinder row, so outputs of an earlier cycle
        // are not repeated.
        m_logCylinderOutputs = cylinderOutputs != nullptr ? *cylinderOutputs : ZelVector<long>();
    }
}

void IRigPosFunctions::logData()
{
    // A set that has been written is not written again, because the tick is zeroed afterwards.
    if (m_logTick == 0 || (!m_positionLogging && !m_velocityLogging)) {
        return;
    }
    ZelFineStopWatch timing;
    timing.start(true);
    ZelString currentRow;
    ZelString referencePositionRow;
    ZelString outputRow;
    ZelString referenceVelocityRow;
    ZelString cylinderRow;
    if (m_positionLogging) {
        formatPositionRow(currentRow, m_logCurrentPositions, ZelString("CurrPos"));
        if (m_logReferencePositions.getSize() != 0) {
            formatPositionRow(referencePositionRow, m_logReferencePositions, ZelString("RefPos"));
        }
    }
    if (m_velocityLogging) {
        formatVelocityRow(outputRow, m_logOutputVelocities, ZelString("OutVel"));
        if (m_logReferenceVelocities.getSize() != 0) {
            formatVelocityRow(referenceVelocityRow, m_logReferenceVelocities, ZelString("RefVel"));
        }
        if (m_logCylinderOutputs.getSize() != 0) {
            formatOutputRow(cylinderRow, m_logCylinderOutputs, ZelString("CylOut"));
        }
    }
    ZelString line;
    line.format("%u ", m_logTick);
    line += currentRow;
    line += outputRow;
    ZelString parallel;
    // When no references were given, the reference rows show zeros; this flag tells them from real
    // references at zero.
    parallel.format("Parallell %d ", m_logParallel ? 1 : 0);
    line += parallel;
    line += referencePositionRow;
    line += referenceVelocityRow;
    line += cylinderRow;
    writeDeveloperLogKind0(line, 0);
    m_logTick = 0;
    // The time includes writing the data row above, but not this line.
    if (m_timingLogging) {
        ZelString timingText;
        timingText.format("sendLogManualData = %d us Ref %d", static_cast<int>(timing.getTime()),
                          m_logReferenceVelocities.getSize() != 0 ? 1 : 0);
        writeDeveloperLogKind0(timingText, 0);
    }
}

bool IRigPosFunctions::handleOrder(const DbParamOrder& order)
{
    const std::int32_t id = order.getDataBaseIdent().id;
    if (m_deactMoveConditionsItem != DataBaseIdent::kNoId && id == m_deactMoveConditionsItem) {
        m_moveConditionsDeactivated = order.getBool();
    } else if (m_developerItems != nullptr && id == m_developerItems->command) {
        switch (order.getLong()) {
        case 129:
        case 130:
            m_positionLogging = true;
            m_velocityLogging = true;
            break;
        case 131:
            m_positionLogging = false;
            m_velocityLogging = false;
            break;
        case 133: m_timingLogging = true; break;
        case 134: m_timingLogging = false; break;
        default: break;
        }
    }
    // The result does not tell whether the order matched anything here.
    return true;
}

void IRigPosFunctions::computeCalibrationReferences(ZelVector<double>& velocities,
                                                    ZelVector<double>& referencePositions)
{
    // Each cycle moves the reference by velocity times cycle time: 0.5 over 0.04 s adds 0.02. The
    // sum goes on from the values set by initCalibrationReferences, so that call belongs at the
    // start of a calibration. The velocities used are those last put out, before
    // computeLinkVelocities is asked for new ones.
    for (long i = 0; i < m_linkCount; ++i) {
        if (m_presentLinks[i]) {
            m_calibrationReferences[i] += m_cycleSeconds * m_lastOutputVelocities[i];
            referencePositions[i] = m_calibrationReferences[i];
        } else {
            referencePositions[i] = 0.0;
        }
    }
    computeLinkVelocities(velocities);
}

void IRigPosFunctions::computeCylinderVelocities(ZelVector<double>& out)
{
    computeLinkVelocities(out);
    // Link i is paired with cylinder i. With different counts there is no such pairing, and the
    // link velocities are returned unscaled.
    if (m_linkCount != m_cylinders.getSize()) {
        return;
    }
    for (long i = 0; i < m_linkCount; ++i) {
        const double linkMax = m_presentLinks[i] ? m_links[i]->getMaxVelocity() : 0.0;
        // Keeps the share of the maximum speed: a link at 0.25 of 0.5 gives a cylinder with
        // maximum 0.1 a velocity of 0.05. A link that is absent or has no maximum gives 0, which
        // also avoids dividing by zero.
        out[i] = linkMax != 0.0 ? m_cylinders[i]->getMaxVelocity() * out[i] / linkMax : 0.0;
    }
}

void IRigPosFunctions::getCalibrationCommand(short cylinder, ZelVector<bool>& selectedCylinders, double& command,
                                             bool& moveRequest)
{
    // Selects just the given cylinder, or none if the index lies outside the vector, and asks for
    // no movement.
    for (long i = 0; i < selectedCylinders.getSize(); ++i) {
        selectedCylinders[i] = i == cylinder;
    }
    command = 0.0;
    moveRequest = false;
}

bool IRigPosFunctions::isParallelRequested(bool& parallel)
{
    // Answers that parallel movement is not available. A rig that answers otherwise needs its own
    // computeParallelReferences and selectParallelLinks, since the versions here only report an
    // assertion.
    parallel = false;
    return false;
}

void IRigPosFunctions::computeParallelReferences(ZelVector<double>&, ZelVector<double>&)
{
    DebugInfo::reportAssert("IRigPosFunctions", 271);
}

void IRigPosFunctions::selectParallelLinks()
{
    DebugInfo::reportAssert("IRigPosFunctions", 261);
}

void IRigPosFunctions::initCalibrationReferences()
{
    // Starting from the measured positions keeps the first references from jumping. Without
    // position data the old references remain.
    if (m_positionData != nullptr) {
        m_positionData->getPositions(m_calibrationReferences);
    }
}

void IRigPosFunctions::limitAcceleration(ZelVector<double>& velocities)
{
    // Call this once per cycle, because each call stores its result as the starting point of the
    // next and so allows one more step. Absent links keep both their velocity and their stored
    // value.
    for (long i = 0; i < m_linkCount; ++i) {
        if (!m_presentLinks[i]) {
            continue;
        }
        const double u = m_lastOutputVelocities[i];
        double& v = velocities[i];
        // Zero counts as positive here, so the test below also needs a previous velocity that is
        // not practically zero. Otherwise a link at rest could not start in the negative
        // direction.
        const bool reversing = (v >= 0.0) != (u >= 0.0);
        const double step = m_links[i]->getMaxAcceleration() * m_cycleSeconds;
        // A reversal passes through one cycle at zero. From 0.10 to a wanted -0.30 with a step of
        // 0.02, the outputs are 0, then -0.02, then -0.04.
        if (reversing && std::fabs(u) > 1e-100) {
            // Only gains in speed are limited: with a step of 0.02, going from 0.10 to 0.50 gives
            // 0.12, while slowing from 0.50 to 0.10 takes effect at once.
            v = 0.0;
        } else if (std::fabs(v) - std::fabs(u) > step) {
            v = u + step * (v >= 0.0 ? 1.0 : -1.0);
        }
        m_lastOutputVelocities[i] = v;
    }
}
