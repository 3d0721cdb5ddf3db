#include "HelvikBase/Nets.h"

#include "HelvikBase/IoType.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/SimConf.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikBase/SimulatedOutputItem.h"
#include "HelvikBase/SimulatorUnits.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace {

const char kNetsSource[] = "Nets";
constexpr std::int32_t kFirstTwelveBitCode = 23;
constexpr std::int32_t kSecondTwelveBitCode = 24;
constexpr std::int32_t kConfigureChannelCheck = 128;
// The word of the boom mask whose bit n stands for boom unit n.
constexpr int kBoomWord = 2;

bool carriesBoom(const BitMask128& boomMask, HwUnitNo boom)
{
    return boomMask == BitMask128::ALL || (boom >= 0 && boom < 32 && ((boomMask.getWord(kBoomWord) >> boom) & 1u) != 0);
}

bool meetsOptions(const BitMask128& optionMask, std::int32_t boom)
{
    return optionMask == BitMask128::ALL || !(optionMask & SimConf::instance()->getBoomOptions(boom)).isZero();
}

} // namespace

Nets* Nets::instance()
{
    return Singleton<Nets>::getInstance();
}

Nets::Nets() : m_moduleNames(), m_nets{}, m_items() {}

bool Nets::getNet(std::int32_t slot, Net*& net) const
{
    if (slot < 0 || slot >= kSlots) {
        DebugInfo::reportAssertValue(kNetsSource, __LINE__, slot);
        return false;
    }
    if (m_nets[slot] == nullptr) {
        return false;
    }
    net = m_nets[slot];
    return true;
}

bool Nets::setNet(std::int32_t slot, Net* net)
{
    if (slot < 0 || slot >= kSlots) {
        DebugInfo::reportAssertValue(kNetsSource, __LINE__, slot);
        return false;
    }
    m_nets[slot] = net;
    return true;
}

Net* Nets::netOf(std::int32_t slot) const
{
    Net* net = nullptr;
    if (!getNet(slot, net)) {
        if (slot >= 0 && slot < kSlots) {
            DebugInfo::reportAssertValue(kNetsSource, __LINE__, slot);
        }
        return nullptr;
    }
    return net;
}

void Nets::addModuleName(const ZelString& name)
{
    if (Net* central = netOf(kCentralNet)) {
        central->getInputs().addModuleName(name);
    }
    ZelList<HwUnitNo> booms;
    SimulatorUnits::get().getActiveBoomUnits(booms);
    for (HwUnitNo boom : booms) {
        if (Net* net = netOf(boom + 1)) {
            net->getInputs().addModuleName(name);
        }
    }
    Net* cciNet = nullptr;
    if (getNet(kCciNet, cciNet)) {
        cciNet->getInputs().addModuleName(name);
    }
    m_moduleNames.addTail(name);
}

template <class Item, class Add>
void Nets::place(const ItemDescriptor& descriptor, Add add)
{
    SimConf& conf = *SimConf::instance();
    if ((descriptor.machineTypeMask & conf.getMachineType()).isZero()) {
        return;
    }
    if ((descriptor.net == kCentralNet || descriptor.net == kCciNet) && meetsOptions(descriptor.boomOptionMask, 0)) {
        if (Net* net = netOf(descriptor.net)) {
            Item* item = new Item(descriptor);
            m_items.push_back(item);
            add(*net, item);
        }
        return;
    }
    ZelList<HwUnitNo> booms;
    SimulatorUnits::get().getActiveBoomUnits(booms);
    for (HwUnitNo boom : booms) {
        if (!carriesBoom(descriptor.boomMask, boom) || !meetsOptions(descriptor.boomOptionMask, boom)) {
            continue;
        }
        if (Net* net = netOf(boom + 1)) {
            ItemDescriptor replica = descriptor;
            replica.net = boom + 1;
            Item* item = new Item(replica);
            m_items.push_back(item);
            add(*net, item);
        }
    }
}

void Nets::addAnalogInput(const ItemDescriptor& descriptor)
{
    place<SimulatedAinItem>(descriptor, [this, &descriptor](Net& net, SimulatedAinItem* item) {
        net.getInputs().addAnalogInput(item);
        if (descriptor.ioType == VoIoT2AnalogIn12Bit) {
            configureIoT2Channel(net.getNetNumber(), descriptor.unit, descriptor.channelCode);
        }
    });
}

void Nets::configureIoT2Channel(std::int32_t slot, std::int32_t unit, std::int32_t channelCode)
{
    Net* net = nullptr;
    IoT2* module = nullptr;
    if (!getNet(slot, net) || !net->find(unit, module)) {
        return;
    }
    if (channelCode == kFirstTwelveBitCode) {
        module->setAnalogGroup12Bit(0);
    } else if (channelCode == kSecondTwelveBitCode) {
        module->setAnalogGroup12Bit(1);
    } else {
        DebugInfo::reportAssertValue(kNetsSource, kConfigureChannelCheck, channelCode);
    }
}

void Nets::addDigitalInput(const ItemDescriptor& descriptor)
{
    place<SimulatedDiginItem>(descriptor,
                              [](Net& net, SimulatedDiginItem* item) { net.getInputs().addDigitalInput(item); });
}

void Nets::addAnalogOutput(const ItemDescriptor& descriptor)
{
    place<SimulatedAoutItem>(descriptor,
                             [](Net& net, SimulatedAoutItem* item) { net.getOutputs().addAnalogOutput(item); });
}

void Nets::addDigitalOutput(const ItemDescriptor& descriptor)
{
    place<SimulatedDigOutItem>(descriptor,
                               [](Net& net, SimulatedDigOutItem* item) { net.getOutputs().addDigitalOutput(item); });
}

ZelMap<std::int32_t, Net*>& netMap()
{
    static ZelMap<std::int32_t, Net*>* const map = new ZelMap<std::int32_t, Net*>(Nets::kSlots);
    return *map;
}

namespace {

template <class Table>
Table* tableOf(const Nets& nets, std::int32_t slot, Table& (Net::*table)())
{
    Net* net = nullptr;
    return nets.getNet(slot, net) ? &(net->*table)() : nullptr;
}

} // namespace

Inputs* Nets::inputsOf(std::int32_t slot) const
{
    return tableOf(*this, slot, &Net::getInputs);
}

Outputs* Nets::outputsOf(std::int32_t slot) const
{
    return tableOf(*this, slot, &Net::getOutputs);
}

SComItemTable* Nets::serialItemsOf(std::int32_t slot) const
{
    return tableOf(*this, slot, &Net::getSComItems);
}

CustomIOs* Nets::customIOsOf(std::int32_t slot) const
{
    return tableOf(*this, slot, &Net::getCustomIOs);
}

std::int32_t netNameIndex(std::int32_t net)
{
    if (net >= 1 && net <= 4) {
        return net - 1;
    }
    if (net == 5) {
        return 7;
    }
    if (net >= 6 && net <= 8) {
        return net + 4;
    }
    return -1;
}
