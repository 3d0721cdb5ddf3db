#include "HelvikBase/HelvikStartup.h"

HelvikStartup::HelvikStartup()
    : m_panelModules(kNets), m_otherModules(kNets), m_boomNetModes(kBooms), m_displayNetModes(kDisplays)
{
    for (HwUnitNo boom = 0; boom < kBooms; ++boom) {
        m_boomNetModes[boom] = 0;
    }
    for (HwUnitNo display = 0; display < kDisplays; ++display) {
        m_displayNetModes[display] = 0;
    }
}

HelvikStartup::~HelvikStartup() = default;

bool HelvikStartup::usesExtendedBoomNet(std::int32_t) const { return false; }

bool HelvikStartup::createsDisplayNet(std::int32_t) const { return false; }

bool HelvikStartup::createsExtendedDisplayNet(std::int32_t) const { return false; }

void HelvikStartup::setNetModes(std::uint8_t mode)
{
    m_netMode = mode;
    for (HwUnitNo boom = 0; boom < kBooms; ++boom) {
        m_boomNetModes[boom] = mode;
    }
    for (HwUnitNo display = 0; display < kDisplays; ++display) {
        m_displayNetModes[display] = mode;
    }
}

void HelvikStartup::addPanelModule(std::int32_t net, std::int32_t moduleNumber)
{
    m_panelModules[net].addTail(moduleNumber);
}

std::uint8_t HelvikStartup::getBoomNetMode(HwUnitNo boom) const
{
    std::uint8_t mode = 0;
    m_boomNetModes.find(boom, mode);
    return mode;
}

std::uint8_t HelvikStartup::getDisplayNetMode(HwUnitNo display) const
{
    std::uint8_t mode = 0;
    m_displayNetModes.find(display, mode);
    return mode;
}
