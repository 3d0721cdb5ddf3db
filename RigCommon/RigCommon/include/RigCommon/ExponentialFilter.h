// ExponentialFilter: output = (1 - k) output + k x, with the factor k held
// in a float item. The owner's process is subscribed to the item; the owner
// passes its parameter orders on through onParameterOrder. The output keeps
// its history across factor changes.
//
//     ExponentialFilter filter(getProcessIdent(), DataBaseIdent::own(DBI_OLS_OIL_LEVEL_FILTER_CONST));
//     level = filter.update(raw);
#ifndef RIGCOMMON_EXPONENTIALFILTER_H
#define RIGCOMMON_EXPONENTIALFILTER_H

#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class DbParamOrder;

class ExponentialFilter {
public:
    // Subscribes the process to the item, then reads the factor.
    ExponentialFilter(const ProcessIdent& process, const DataBaseIdent& factorItem);

    double update(double x);
    // Takes the order's value as the factor when it is for the factor item.
    bool onParameterOrder(const DbParamOrder& order);

    double getOutput() const { return m_output; }
    double getFactor() const { return m_factor; }

private:
    double m_output;
    double m_factor;
    DataBaseIdent m_factorItem;
};

#endif
