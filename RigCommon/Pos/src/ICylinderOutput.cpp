/*
 * Provides the common order handling for cylinder outputs and geometry transformations, each
 * comparing incoming orders with one database item. Without parameters the item is kNoId and no
 * order matches. An order can set the forced flag, which makes writeOutputs hold back the
 * calculated currents.
 */
#include "Pos/ICylinderOutput.h"

#include "Pos/PosParameterInterface.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/mail/ProcessIdent.h"

ICylinderOutput::ICylinderOutput(const ProcessIdent& process, const PosParameterInterface* ids)
    : m_forcedItem(ids != nullptr ? ids->forcedOutputItem : DataBaseIdent::kNoId)
{
    if (m_forcedItem != DataBaseIdent::kNoId) {
        DataBaseAccess db;
        db.subscribe(DataBaseIdent::own(m_forcedItem), process, false, true);
    }
}

bool ICylinderOutput::handleOrder(const DbParamOrder& order)
{
    // The result tells the caller whether the order was meant for this item.
    if (m_forcedItem == DataBaseIdent::kNoId || order.getDataBaseIdent().id != m_forcedItem) {
        return false;
    }
    m_forced = order.getBool();
    return true;
}

void ICylinderOutput::stopOutputs()
{
    DebugInfo::reportAssert(__FILE__, __LINE__);
}

void ICylinderOutput::writeOutputs(const ZelVector<long>& currents)
{
    // Currents that arrive while forced are dropped, not kept for later.
    if (!m_forced) {
        setOutputs(currents);
    }
}

IGeometryTransformations::IGeometryTransformations(const PosParameterInterface* ids)
    : m_moveConditionsItem(ids != nullptr ? ids->deactMoveConditionsItem : DataBaseIdent::kNoId)
{
}

bool IGeometryTransformations::handleOrder(const DbParamOrder& order)
{
    if (m_moveConditionsItem != DataBaseIdent::kNoId && order.getDataBaseIdent().id == m_moveConditionsItem) {
        m_moveConditionsDeactivated = order.getBool();
    }
    // True even for an order that did not match, unlike the handler of ICylinderOutput.
    return true;
}
