// IUnitSource: the unit table as the numeric controls see it: the unit
// system the operator chose (0 the base units the items are stored in, 1
// the alternative ones), the conversion of a base value into the
// alternative unit of a unit id, and the unit's text in the current system.
// The program installs its unit table at start-up; until one is installed
// the system is 0, values stay as they are and unit texts are empty.
#ifndef GUI_IUNITSOURCE_H
#define GUI_IUNITSOURCE_H

#include <cstdint>

#include "ZelBasic/ZelStringUC.h"

class IUnitSource {
public:
    virtual ~IUnitSource() = default;
    virtual int getSystem() const = 0;
    virtual double convert(double value, std::int32_t unitId) const = 0;
    // Leaves text as it was for an unknown unit id.
    virtual void getUnitText(ZelStringUC& text, std::int32_t unitId) const = 0;
};

namespace GuiUnits {

// The program's unit source (not owned); null goes back to none.
void install(IUnitSource* units);
IUnitSource& get();

} // namespace GuiUnits

#endif
