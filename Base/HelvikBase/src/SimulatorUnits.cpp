/*
 * Gives the rest of the program one place to ask for the simulator's units. Until createNets
 * installs the real ones, get() refers to a stand-by object that reports no units, so callers need
 * no null check.
 */
#include "HelvikBase/SimulatorUnits.h"

#include "Base/InstalledOrDefault.h"

namespace {

// Each query clears the caller's list, so a list that is used again does not keep units from an
// earlier query.
class NoUnits : public ISimulatorUnits {
public:
    std::int32_t getActiveBoomUnits(ZelList<HwUnitNo>& booms) const override { return clear(booms); }
    std::int32_t getCentralUnits(IoModuleTypeCode, ZelList<HwUnitNo>& units) const override { return clear(units); }
    std::int32_t getBoomUnits(IoModuleTypeCode, HwUnitNo, ZelList<HwUnitNo>& units) const override
    {
        return clear(units);
    }
    std::int32_t getOwnNetUnits(IoModuleTypeCode, ZelList<HwUnitNo>& units) const override { return clear(units); }
    void setModulePresent(std::int32_t, std::int32_t, bool) override {}

private:
    static std::int32_t clear(ZelList<HwUnitNo>& list)
    {
        list.clear();
        return 0;
    }
};

// Defined ahead of g_installed, which takes it as its default.
NoUnits s_none;
InstalledOrDefault<ISimulatorUnits> g_installed{s_none};

} // namespace

namespace SimulatorUnits {

void install(ISimulatorUnits* units)
{
    g_installed.install(units);
}

ISimulatorUnits& get()
{
    return g_installed.get();
}

// Before an install the list is empty, so every boom counts as inactive.
bool isBoomActive(HwUnitNo boom)
{
    ZelList<HwUnitNo> booms;
    get().getActiveBoomUnits(booms);
    ZelList<HwUnitNo>::Position position = nullptr;
    return booms.find(boom, position);
}

} // namespace SimulatorUnits
