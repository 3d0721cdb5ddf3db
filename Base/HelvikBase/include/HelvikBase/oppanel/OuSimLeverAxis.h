// OuSimLeverAxis: a lever axis of the simulated operator unit panels. It
// writes one element of a database item directly, as a long, with no
// margins: -1 gives the item's minimum, 0 the neutral 0, +1 its maximum.
// The limits are read from the program's item table when the axis is
// built. It is not observable.
#ifndef HELVIKBASE_OPPANEL_OUSIMLEVERAXIS_H
#define HELVIKBASE_OPPANEL_OUSIMLEVERAXIS_H

#include <cstdint>

#include "HelvikBase/oppanel/SimLeverAxis.h"
#include "ZelGeneral/database/DataBaseIdent.h"

class OuSimLeverAxis : public ISimLeverAxis {
public:
    OuSimLeverAxis(const DataBaseIdent& element, bool inverted);

    void setDeflection(double deflection) override;
    double getDeflection() override;
    ZelString getText() override;
    void addObserver(Observer*) override {}
    void removeObserver(Observer*) override {}
    Observable* getObservable() override { return nullptr; }

    std::int32_t toRaw(double deflection) const;

private:
    std::int32_t value() const;

    DataBaseIdent m_element;
    double m_min = 0.0;
    double m_neutral = 0.0;
    double m_max = 0.0;
    ZelString m_text;
    bool m_inverted;
};

#endif
