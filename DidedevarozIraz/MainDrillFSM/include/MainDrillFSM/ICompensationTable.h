// rb::drillControl::compensationTable::ICompensationTable: the weight
// compensation (kN) at the present position for the present drill
// direction; 0 when the table is not active. The compensation table
// implements it.
#ifndef MAINDRILLFSM_ICOMPENSATIONTABLE_H
#define MAINDRILLFSM_ICOMPENSATIONTABLE_H

namespace rb {
namespace drillControl {
namespace compensationTable {

class ICompensationTable {
public:
    virtual ~ICompensationTable() = default;
    virtual double getCompensation() = 0;
};

} // namespace compensationTable
} // namespace drillControl
} // namespace rb

#endif
