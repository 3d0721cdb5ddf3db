/*
 * Holds the current limits and regulator settings of one cylinder and converts velocities into
 * valve currents. Limits are read from the database at construction and kept up to date by
 * handleOrder, both through takeCurrent. OutputTransformation takes its limits and maximum
 * velocity from such a cylinder.
 */
#include "Pos/PosCylinderData.h"

#include <cmath>

#include "Pos/PosParameterInterface.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrder.h"

OutputTransformation::OutputTransformation(const PosCylinderData& cylinder)
    : m_limits(cylinder.getCurrentLimits()), m_maxVelocity(cylinder.getMaxVelocity()), m_deadBand(m_maxVelocity / 300.0)
{
    // Avoids a division by zero in toCurrent. The dead band was computed before this, so for a
    // zero maximum it stays 0.
    if (m_maxVelocity == 0.0) {
        m_maxVelocity = 1000.0;
    }
}

std::int32_t OutputTransformation::toCurrent(double velocity) const
{
    // Written as a negated comparison so that NaN also gives zero current.
    if (!(std::fabs(velocity) > m_deadBand)) {
        return 0;
    }
    // Beyond the dead band the current starts at the minimum and grows linearly. With minimum 200
    // and maximum 600, half velocity gives 400, and -400 in the negative direction, whose limits
    // are stored as positive amounts. The cast drops decimals.
    const double c = velocity / m_maxVelocity;
    double current = 0.0;
    if (c < 0.0) {
        current = c * (m_limits.negativeMax - m_limits.negativeMin) - m_limits.negativeMin;
    } else {
        current = c * (m_limits.positiveMax - m_limits.positiveMin) + m_limits.positiveMin;
    }
    return static_cast<std::int32_t>(current);
}

PosCylinderData::PosCylinderData(std::int16_t cylinderNumber, const PosParameterInterface* ids)
    : m_cylinderNumber(cylinderNumber),
      m_currentIds(ids != nullptr ? &ids->cylinderCurrentIds : nullptr),
      m_calibIds(ids != nullptr ? &ids->calibOutputItems : nullptr),
      m_textIds(ids != nullptr ? &ids->cylinderTexts : nullptr)
{
    if (cylinderNumber == kPlaceholder) {
        m_maxVelocity = 1.0;
    }
    PosCylinderData::readCurrentLimits();
    m_regulatorParams.integrationTime = 1.0;
    m_regulatorParams.gain = 0.0;
    m_movementThreshold = 0.001;
}

PosCylinderData::~PosCylinderData() = default;

OutputTransformation* PosCylinderData::createOutputTransformation() const
{
    // The caller receives ownership of the new object.
    return new OutputTransformation(*this);
}

// Needs m_currentIds to be set; both callers check this. Unknown ids change nothing.
void PosCylinderData::takeCurrent(std::int32_t itemId, std::int32_t value)
{
    if (itemId == m_currentIds->getFirstNegative()) {
        m_limits.negativeMin = value;
    } else if (itemId == m_currentIds->getLastNegative()) {
        m_limits.negativeMax = value;
    } else if (itemId == m_currentIds->getLastPositive()) {
        m_limits.positiveMax = value;
    } else if (itemId == m_currentIds->getFirstPositive()) {
        m_limits.positiveMin = value;
    }
}

void PosCylinderData::readCurrentLimits()
{
    if (m_cylinderNumber == kPlaceholder || m_currentIds == nullptr) {
        return;
    }
    DataBaseAccess db;
    bool ok = false;
    const std::int32_t ids[4] = {m_currentIds->getFirstNegative(), m_currentIds->getLastNegative(),
                                 m_currentIds->getLastPositive(), m_currentIds->getFirstPositive()};
    for (std::int32_t id : ids) {
        takeCurrent(id, db.getLong(DataBaseIdent(id, -3, m_cylinderNumber), ok));
    }
}

bool PosCylinderData::handleOrder(const DbParamOrder& order)
{
    if (m_cylinderNumber == kPlaceholder || m_currentIds == nullptr) {
        return true;
    }
    takeCurrent(order.getDataBaseIdent().id, order.getLong());
    return true;
}

void PosCylinderData::showSelectedCylinderTexts()
{
    if (m_textIds == nullptr || m_calibIds == nullptr) {
        return;
    }
    // Texts lie in pairs: -16001 uses entries 0 and 1, -16002 uses 2 and 3, any other kind 4 and
    // 5.
    int pair = 2;
    if (m_textKind == -16002) {
        pair = 1;
    } else if (m_textKind == -16001) {
        pair = 0;
    }
    DataBaseAccess db;
    db.setLong(DataBaseIdent::own(m_calibIds->selectedCylinderText1), m_textIds->ids[2 * pair]);
    db.setLong(DataBaseIdent::own(m_calibIds->selectedCylinderText2), m_textIds->ids[2 * pair + 1]);
}
