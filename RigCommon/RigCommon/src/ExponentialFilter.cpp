/*
 * Smooths a signal by moving the output towards each input by a factor, read from the database at
 * construction and replaced by later parameter orders for that item.
 */
#include "RigCommon/ExponentialFilter.h"

#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrder.h"

ExponentialFilter::ExponentialFilter(const ProcessIdent& process, const DataBaseIdent& factorItem)
    : m_output(0.0), m_factor(1.0), m_factorItem(factorItem)
{
    DataBaseAccess db;
    db.subscribe(m_factorItem, process, false, true);
    bool ok = false;
    m_factor = db.getFloat(m_factorItem, ok);
}

double ExponentialFilter::update(double x)
{
    // From 0 with factor 0.25, input 4 gives 1.0, then 1.75; factor 1 passes the input through.
    m_output = (1.0 - m_factor) * m_output + m_factor * x;
    return m_output;
}

bool ExponentialFilter::onParameterOrder(const DbParamOrder& order)
{
    if (!(order.getDataBaseIdent() == m_factorItem)) {
        return false;
    }
    m_factor = order.getFloat();
    return true;
}
