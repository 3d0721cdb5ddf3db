/*
 * Supplies a force compensation that depends on the crosshead position, with separate tables for
 * downwards and upwards drilling. Each table is a pair of vectors held in data points, from which
 * buildCurve() makes the curve that getCompensation() reads. The curves are built in the
 * constructor and replaced through the two table setters, which also store the new vectors. A
 * trigger point writes the stored tables and the values read from the curves to the developer log.
 */
#include "DrillControl/CompensationTable.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"

namespace rb::drillControl::compensationTable {

namespace {

ZelVector<double> readVector(zel::datapoint::DoubleVectorDatapoint& dp)
{
    ZelVector<double> values;
    dp.get(values);
    return values;
}

void appendFormatted(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Lines longer than 79 characters are cut by vsnprintf, not overrun. The log lines here are a few
// short numbers each.
void appendFormatted(std::string& text, const char* format, ...)
{
    char line[80];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    text += line;
}

void writeCompTableDevLog(const std::string& text)
{
    writeDeveloperLogKind1(ZelString(text.c_str()), 0);
}

} // namespace

CompensationTable::CompensationTable() = default;

CompensationTable::CompensationTable(ICrossheadPos* pCrossheadPos, IDrillDirection* pDrillDirection,
                                     zel::datapoint::DoubleVectorDatapoint* dpvPosDataDownwardsDrillingTable,
                                     zel::datapoint::DoubleVectorDatapoint* dpvCompensationDataDownwardsDrillingTable,
                                     zel::datapoint::DoubleVectorDatapoint* dpvPosDataUpwardsDrillingTable,
                                     zel::datapoint::DoubleVectorDatapoint* dpvCompensationDataUpwardsDrillingTable,
                                     zel::datapoint::BoolDatapoint* dpTrigSaveCompTableDataToDevLog,
                                     zel::datapoint::BoolDatapoint* dpCompTableInUse)
    : m_pCrossheadPos(pCrossheadPos),
      m_pDrillDirection(pDrillDirection),
      m_dpvPosDataDownwardsDrillingTable(dpvPosDataDownwardsDrillingTable),
      m_dpvCompensationDataDownwardsDrillingTable(dpvCompensationDataDownwardsDrillingTable),
      m_dpvPosDataUpwardsDrillingTable(dpvPosDataUpwardsDrillingTable),
      m_dpvCompensationDataUpwardsDrillingTable(dpvCompensationDataUpwardsDrillingTable),
      m_dpTrigSaveCompTableDataToDevLog(dpTrigSaveCompTableDataToDevLog),
      m_dpCompTableInUse(dpCompTableInUse)
{
    using zel::assert::assertNotNull;
    // The checks come before the first use, as the code below dereferences the table items
    // directly.
    assertNotNull(m_pCrossheadPos, "CompensationTable::m_pCrossheadPos", __FILE__, __LINE__);
    assertNotNull(m_pDrillDirection, "CompensationTable::m_pDrillDirection", __FILE__, __LINE__);
    assertNotNull(m_dpvPosDataDownwardsDrillingTable, "CompensationTable::m_dpvPosDataDownwardsDrillingTable",
                  __FILE__, __LINE__);
    assertNotNull(m_dpvCompensationDataDownwardsDrillingTable,
                  "CompensationTable::m_dpvCompensationDataDownwardsDrillingTable", __FILE__, __LINE__);
    assertNotNull(m_dpvPosDataUpwardsDrillingTable, "CompensationTable::m_dpvPosDataUpwardsDrillingTable", __FILE__,
                  __LINE__);
    assertNotNull(m_dpvCompensationDataUpwardsDrillingTable,
                  "CompensationTable::m_dpvCompensationDataUpwardsDrillingTable", __FILE__, __LINE__);
    assertNotNull(m_dpTrigSaveCompTableDataToDevLog, "CompensationTable::m_dpTrigSaveCompTableDataToDevLog",
                  __FILE__, __LINE__);
    assertNotNull(m_dpCompTableInUse, "CompensationTable::m_dpCompTableInUse", __FILE__, __LINE__);

    const ZelVector<double> downPos = readVector(*m_dpvPosDataDownwardsDrillingTable);
    const ZelVector<double> downComp = readVector(*m_dpvCompensationDataDownwardsDrillingTable);
    const ZelVector<double> upPos = readVector(*m_dpvPosDataUpwardsDrillingTable);
    const ZelVector<double> upComp = readVector(*m_dpvCompensationDataUpwardsDrillingTable);
    // Unequal lengths are reported but do not stop the setup: buildCurve() pairs the entries up to
    // the shorter length and ignores the rest.
    if (downPos.getSize() != downComp.getSize() || upPos.getSize() != upComp.getSize()) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
    // The vectors are read once and are not followed. A later write straight to their data points
    // does not change the curve; that takes setDownwardsTable() or setUpwardsTable().
    m_downwardsCurve = buildCurve(downPos, downComp, true);
    m_upwardsCurve = buildCurve(upPos, upComp, false);
    // The callback captures this, so it relies on the object staying at its address for as long as
    // the point is followed.
    m_followed.follow(*m_dpTrigSaveCompTableDataToDevLog, [this]() { saveDumpsOnTrigger(); });
    m_followed.copy(*m_dpCompTableInUse, m_tableInUse);
}

// Returns 0.0, meaning no correction, when the table is switched off, when no drilling direction
// is active or when the curve for the active direction cannot be used. The other direction's curve
// is never used as a substitute.
double CompensationTable::getCompensation()
{
    // Checked first, so with the table out of use neither the direction nor the position is asked
    // for.
    if (!m_tableInUse) {
        return 0.0;
    }
    if (m_pDrillDirection->isDrillingDownwards() && isUsable(m_downwardsCurve)) {
        return m_downwardsCurve->getY(m_pCrossheadPos->getPosition());
    }
    if (m_pDrillDirection->isDrillingUpwards() && isUsable(m_upwardsCurve)) {
        return m_upwardsCurve->getY(m_pCrossheadPos->getPosition());
    }
    return 0.0;
}

// Positions are expected in falling order here, as buildCurve() reads this table from its end.
void CompensationTable::setDownwardsTable(ZelVector<double> positions, ZelVector<double> compensations)
{
    setTable(m_downwardsCurve, m_dpvPosDataDownwardsDrillingTable, m_dpvCompensationDataDownwardsDrillingTable,
             positions, compensations, true);
}

// Positions are expected in rising order, in contrast to the downwards table.
void CompensationTable::setUpwardsTable(ZelVector<double> positions, ZelVector<double> compensations)
{
    setTable(m_upwardsCurve, m_dpvPosDataUpwardsDrillingTable, m_dpvCompensationDataUpwardsDrillingTable, positions,
             compensations, false);
}

void CompensationTable::setTable(std::unique_ptr<LinearApproximationCurve>& curve,
                                 zel::datapoint::DoubleVectorDatapoint* positionItem,
                                 zel::datapoint::DoubleVectorDatapoint* compensationItem,
                                 ZelVector<double> positions, ZelVector<double> compensations, bool downwards)
{
    // Without a position item there is nowhere to store the table, and the curve is left as it was
    // too.
    if (positionItem == nullptr) {
        return;
    }
    // The curve is replaced even if the new table is too short. It then becomes null, and the
    // compensation for this direction drops to 0.0.
    curve = buildCurve(positions, compensations, downwards);
    // The vectors are stored as given, in their own order and with the entries that buildCurve()
    // leaves out.
    positionItem->set(positions, true);
    compensationItem->set(compensations, true);
}

void CompensationTable::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
}

void CompensationTable::saveDumpsOnTrigger()
{
    // Clearing the trigger at the end makes it ready for the next request. A notification caused
    // by that write finds the point false and does nothing.
    if (m_dpTrigSaveCompTableDataToDevLog->get()) {
        writeTableDump();
        writeUsageDump();
        m_dpTrigSaveCompTableDataToDevLog->set(false);
    }
}

// Turns a table into a curve with rising positions. A downwards table of 3000, 2000, 1000 is read
// from the end and gives 1000, 2000, 3000, provided all of them reach kMinPosition; an upwards
// table keeps its order. The caller gets ownership, or null if fewer than three points remain.
std::unique_ptr<LinearApproximationCurve> CompensationTable::buildCurve(ZelVector<double> positions,
                                                                        ZelVector<double> compensations,
                                                                        bool downwards)
{
    // The shorter length bounds the loop, so neither vector is read past its end.
    const std::int32_t n = std::min(positions.getSize(), compensations.getSize());
    ZelVector<double> x;
    ZelVector<double> y;
    std::int32_t kept = 0;
    x.setSize(n);
    y.setSize(n);
    for (std::int32_t k = 0; k < n; ++k) {
        const std::int32_t i = downwards ? n - 1 - k : k;
        // Points below kMinPosition are skipped as pairs, so positions and compensations stay
        // matched. The kept points close up without gaps.
        if (positions[i] >= kMinPosition) {
            x[kept] = positions[i];
            y[kept] = compensations[i];
            ++kept;
        }
    }
    if (kept < 3) {
        return nullptr;
    }
    // x and y were sized for all n entries. Only the first kept ones are filled, so they are
    // copied into vectors of the exact size, and the unused tail never reaches the curve.
    ZelVector<double> xs(kept, 0.0);
    ZelVector<double> ys(kept, 0.0);
    for (std::int32_t i = 0; i < kept; ++i) {
        xs[i] = x[i];
        ys[i] = y[i];
    }
    return std::make_unique<LinearApproximationCurve>(xs, ys, LinearApproximationCurve::kHoldEndValue,
                                                      LinearApproximationCurve::kHoldEndValue);
}

bool CompensationTable::isUsable(const std::unique_ptr<LinearApproximationCurve>& curve)
{
    // The null test must come first, since buildCurve() returns null for a table that is too
    // short.
    return curve && curve->isValid();
}

// Logs the vectors as they are stored, including points that buildCurve() left out. Comparing this
// with the usage dump shows what the curve made of them.
void CompensationTable::writeTableDump()
{
    struct Table {
        const char* header;
        zel::datapoint::DoubleVectorDatapoint* positions;
        zel::datapoint::DoubleVectorDatapoint* compensations;
    };
    const Table tables[] = {{"Downwards drilling\nSampleNo; Pos [mm]; Compensation [kN]\n",
                             m_dpvPosDataDownwardsDrillingTable, m_dpvCompensationDataDownwardsDrillingTable},
                            {"Upwards drilling\nSampleNo; Pos [mm]; Compensation [kN]\n",
                             m_dpvPosDataUpwardsDrillingTable, m_dpvCompensationDataUpwardsDrillingTable}};
    for (const Table& table : tables) {
        const ZelVector<double> positions = readVector(*table.positions);
        const ZelVector<double> compensations = readVector(*table.compensations);
        std::string text = table.header;
        const std::int32_t n = std::min(positions.getSize(), compensations.getSize());
        for (std::int32_t i = 0; i < n; ++i) {
            // Sample numbers start at 1, and the text is collected so that each table becomes a
            // single log entry.
            appendFormatted(text, "%d; %2.0f; %2.1f\n", i + 1, positions[i], compensations[i]);
        }
        writeCompTableDevLog(text);
    }
}

// Samples the curves through the same getY() that getCompensation() uses, at fixed steps between 0
// and kUsageTop regardless of the table's own positions. Each sample becomes a log entry of its
// own.
void CompensationTable::writeUsageDump()
{
    if (isUsable(m_downwardsCurve)) {
        writeCompTableDevLog("Downwards drilling (usage)\nPos [mm]; Compensation [kN]");
        // Runs from the top down, the order in which a downwards table is stored; the upwards loop
        // further below runs the other way.
        for (double pos = kUsageTop; pos >= 0.0; pos -= kUsageStep) {
            std::string line;
            appendFormatted(line, "%2.0f; %2.1f", pos, m_downwardsCurve->getY(pos));
            writeCompTableDevLog(line);
        }
    } else {
        // Also written when a table exists but has too few usable points, so this message does not
        // prove that the stored vectors are empty.
        writeCompTableDevLog("No comp table for downwards drilling");
    }
    if (isUsable(m_upwardsCurve)) {
        writeCompTableDevLog("Upwards drilling (usage)\nPos [mm]; Compensation [kN]");
        for (double pos = 0.0; pos <= kUsageTop; pos += kUsageStep) {
            std::string line;
            appendFormatted(line, "%2.0f; %2.1f", pos, m_upwardsCurve->getY(pos));
            writeCompTableDevLog(line);
        }
    } else {
        writeCompTableDevLog("No comp table for upwards drilling");
    }
}

} // namespace rb::drillControl::compensationTable
