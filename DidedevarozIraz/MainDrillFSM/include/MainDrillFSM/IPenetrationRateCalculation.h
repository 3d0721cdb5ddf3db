// rb::drillControl::IPenetrationRateCalculation: the penetration rate
// measurement of the drill context (m/h and mm per revolution, short-term
// and long-term). The penetration rate calculation of the drill control
// implements it.
#ifndef MAINDRILLFSM_IPENETRATIONRATECALCULATION_H
#define MAINDRILLFSM_IPENETRATIONRATECALCULATION_H

namespace rb::drillControl {

class IPenetrationRateCalculation {
public:
    // One measuring step, once per sync cycle.
    virtual void calculate() = 0;
    virtual bool isPositionValid() = 0;
    // The filtered penetration rate, m/h.
    virtual double getPenetrationRate() = 0;
    virtual double getPenetrationRateLongTerm() = 0;
    virtual double getMmPerRev() = 0;
    virtual double getMmPerRevLongTerm() = 0;

protected:
    ~IPenetrationRateCalculation() = default;
};

} // namespace rb::drillControl

#endif
