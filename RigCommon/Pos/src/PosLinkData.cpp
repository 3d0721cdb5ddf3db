/*
 * Holds the settings of one link and fills them from two sources. The regulator factors come from
 * the database at construction and from orders later, and both ways send the integration factor
 * through takeIntegrationFactor, so the same lower limit applies. The backlash settings come from
 * numbered developer commands, whose values are fetched from the database. A placeholder, or a
 * link built without ids, takes no regulator factors.
 */
#include "Pos/PosLinkData.h"

#include "Pos/PosParameterInterface.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrder.h"

// The link keeps pointers into ids, not copies, so a non-null ids has to outlive it.
PosLinkData::PosLinkData(std::int16_t linkNumber, const PosParameterInterface* ids)
    : m_linkNumber(linkNumber),
      m_developerIds(ids != nullptr ? &ids->developerCommandItems : nullptr),
      m_factorIds(ids != nullptr ? &ids->linkParameterItems : nullptr),
      m_positionCheckSkipped(linkNumber == kPlaceholder)
{
    // The qualified name pins the call to this class's version; an override in a derived class
    // could not run during construction anyway.
    PosLinkData::readRegulatorFactors();
}

PosLinkData::~PosLinkData() = default;

void PosLinkData::takeIntegrationFactor(double factor)
{
    // A factor below 0.001, zero and negatives included, becomes 1e100, which makes a division by
    // the integration time practically zero.
    m_regulatorParams.integrationTime = factor < 0.001 ? 1e100 : factor;
}

void PosLinkData::readRegulatorFactors()
{
    if (m_linkNumber == kPlaceholder || m_factorIds == nullptr) {
        return;
    }
    DataBaseAccess db;
    bool ok = false;
    m_regulatorParams.gain = db.getFloat(DataBaseIdent(m_factorIds->propFact, -3, m_linkNumber), ok);
    if (!ok) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
    const double factor = db.getFloat(DataBaseIdent(m_factorIds->intFact, -3, m_linkNumber), ok);
    if (!ok) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
    takeIntegrationFactor(factor);
}

bool PosLinkData::handleOrder(const DbParamOrder& order)
{
    // True is returned for ignored orders too. The order's link number is not compared, so the
    // caller has to pick the link.
    if (m_linkNumber == kPlaceholder || m_factorIds == nullptr) {
        return true;
    }
    const std::int32_t id = order.getDataBaseIdent().id;
    if (id == m_factorIds->propFact) {
        m_regulatorParams.gain = order.getFloat();
    } else if (id == m_factorIds->intFact) {
        takeIntegrationFactor(order.getFloat());
    }
    return true;
}

void PosLinkData::onDeveloperCommand(unsigned command)
{
    if (m_developerIds == nullptr) {
        return;
    }
    double data = 0.0;
    // Commands 139 and 140 are plain switches and need no value, so they skip the database read.
    if (command >= 135 && command <= 138) {
        DataBaseAccess db;
        bool ok = false;
        data = db.getFloat(DataBaseIdent::own(m_developerIds->data), ok);
    }
    ZelString text;
    switch (command) {
    case 135:
        m_backlashFilterFactor = data;
        text.format("BacklashFilterK[%d] = %1.3f", m_linkNumber, data);
        break;
    case 136:
        m_backlashActiveTimeMs = static_cast<std::int32_t>(data * 1000.0);
        text.format("BacklashCompensationActiveTime[%d] = %d ms", m_linkNumber, m_backlashActiveTimeMs);
        break;
    case 137:
        m_backlashDetectionTimeMs = static_cast<std::int32_t>(data * 1000.0);
        text.format("BacklashCompensationDetectionTime[%d] = %d ms", m_linkNumber, m_backlashDetectionTimeMs);
        break;
    case 138:
        m_backlashDistance = data;
        text.format("BacklashCompensationDistance[%d] = %1.4f ms", m_linkNumber, data);
        break;
    case 139:
        m_backlashOn = true;
        text.format("BacklashCompensationOn[%d] ON", m_linkNumber);
        break;
    case 140:
        m_backlashOn = false;
        text.format("BacklashCompensation[%d] OFF", m_linkNumber);
        break;
    default:
        // Leaving here keeps an unknown command from writing an empty log line.
        return;
    }
    writeDeveloperLogKind0(text, 0);
}

void PosLinkData::setEndZone(int timeMs, double velocity)
{
    m_endZoneBraking = true;
    // Milliseconds times velocity, scaled to seconds: 2000 ms at 0.001 gives a margin of 0.002.
    m_endZoneMargin = timeMs * velocity * 0.001;
    m_endZoneVelocity = velocity;
}

void PosLinkData::setSettleTime(double seconds)
{
    if (seconds < 0.0) {
        return;
    }
    // The cast cuts off the fraction: 0.0025 s becomes 2 ms.
    m_settleTimeMs = static_cast<std::int32_t>(seconds * 1000.0);
}

double PosLinkData::setMaxAcceleration(double a)
{
    // The old limit is handed back so that a caller can restore it.
    const double previous = m_maxAcceleration;
    m_maxAcceleration = a;
    return previous;
}
