#include "HelvikBase/SimulatorUnits.h"

#include <atomic>

namespace {

class NoUnits : public ISimulatorUnits {
public:
    std::int32_t getActiveBoomUnits(ZelList<HwUnitNo>& booms) const override { return clear(booms); }
    std::int32_t getCentralUnits(UnitFamily, ZelList<HwUnitNo>& units) const override { return clear(units); }
    std::int32_t getBoomUnits(UnitFamily, HwUnitNo, ZelList<HwUnitNo>& units) const override
    {
        return clear(units);
    }
    std::int32_t getResolverNetUnits(ZelList<HwUnitNo>& units) const override { return clear(units); }
    void setModulePresent(std::int32_t, std::int32_t, bool) override {}

private:
    static std::int32_t clear(ZelList<HwUnitNo>& list)
    {
        list.clear();
        return 0;
    }
};

std::atomic<ISimulatorUnits*> g_installed{nullptr};

} // namespace

namespace SimulatorUnits {

void install(ISimulatorUnits* units)
{
    g_installed = units;
}

ISimulatorUnits& get()
{
    static NoUnits none;
    ISimulatorUnits* units = g_installed.load();
    return units != nullptr ? *units : none;
}

bool isBoomActive(HwUnitNo boom)
{
    ZelList<HwUnitNo> booms;
    get().getActiveBoomUnits(booms);
    ZelList<HwUnitNo>::Position position = nullptr;
    return booms.find(boom, position);
}

} // namespace SimulatorUnits
