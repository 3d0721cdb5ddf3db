// rb::drillControl::compensationTable::ICompensationTable: the weight
// compensation (kN) at the present crosshead position for the present drill
// direction; 0 when the table is not active. The compensation table of the
// drill control implements it.
#ifndef MAINDRILLFSM_ICOMPENSATIONTABLE_H
#define MAINDRILLFSM_ICOMPENSATIONTABLE_H

namespace rb::drillControl::compensationTable {

class ICompensationTable {
public:
    // kN at the current crosshead position.
    virtual double getCompensation() = 0;

protected:
    ~ICompensationTable() = default;
};

} // namespace rb::drillControl::compensationTable

#endif
