#include "Gui/IUnitSource.h"

#include <atomic>

namespace {

class BaseUnitsOnly : public IUnitSource {
public:
    int getSystem() const override { return 0; }
    double convert(double value, std::int32_t) const override { return value; }
    void getUnitText(ZelStringUC&, std::int32_t) const override {}
};

std::atomic<IUnitSource*> g_unitSource{nullptr};

}  // namespace

namespace GuiUnits {

void install(IUnitSource* units)
{
    g_unitSource = units;
}

IUnitSource& get()
{
    static BaseUnitsOnly s_none;
    IUnitSource* units = g_unitSource.load();
    return units != nullptr ? *units : s_none;
}

} // namespace GuiUnits
