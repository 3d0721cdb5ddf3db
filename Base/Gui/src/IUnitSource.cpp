/*
 * Keeps one process-wide unit source behind install and get, with a default that returns values
 * unconverted and leaves unit texts untouched.
 */
#include "Gui/IUnitSource.h"

#include "Base/InstalledOrDefault.h"

namespace {

class BaseUnitsOnly : public IUnitSource {
public:
    int getSystem() const override { return 0; }
    double convert(double value, std::int32_t) const override { return value; }
    void getUnitText(ZelStringUC&, std::int32_t) const override {}
};

// Stands before g_unitSource, which is constructed from it.
BaseUnitsOnly s_none;
InstalledOrDefault<IUnitSource> g_unitSource{s_none};

}  // namespace

namespace GuiUnits {

void install(IUnitSource* units)
{
    g_unitSource.install(units);
}

IUnitSource& get()
{
    return g_unitSource.get();
}

} // namespace GuiUnits
