#include "HelvikBase/HvkSignalTable.h"

#include <cmath>
#include <strings.h>

#include "Base/iotable/IoTable.h"
#include "HelvikBase/ControlVariables.h"
#include "HelvikBase/HvkProtocol.h"
#include "HelvikBase/IoType.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/PeripherialModule.h"
#include "Hw/PrintList.h"

namespace {

constexpr std::uint8_t kGlobalNodeHvk = 255;

bool sameTextHvk(const ZelString& a, const ZelString& b)
{
    return a == b;
}

bool sameTextNoCaseHvk(const char* a, const ZelString& b)
{
    return !b.isEmpty() && strcasecmp(a, b.c_str()) == 0;
}

// An entry of the signal list with where the signal or custom I/O is (net,
// node, channel), its masks and its texts.
template <class Source>
RespDataBlock placeEntryHvk(const Source& source, std::int32_t node)
{
    RespDataBlock entry;
    entry.net = static_cast<std::uint8_t>(source.getNet());
    entry.node = static_cast<std::uint8_t>(node);
    entry.ioText = IoTable::instance()->getChannelText(source.getConnectorCode());
    entry.mask1 = source.getMachineTypeMask();
    entry.boomMask = source.getBoomMask();
    entry.mask3 = source.getBoomOptionMask();
    entry.tag = source.getTag();
    entry.itemName = source.getSignalName();
    entry.moduleText = source.getModuleText();
    return entry;
}

// The boom (0..3) that a mask names alone; -1 when it names none.
std::int32_t boomOfMaskHvk(const BitMask128& mask)
{
    for (std::int32_t i = 0; i < 4; ++i) {
        if (mask == BitMask128(static_cast<std::uint64_t>(1) << i)) {
            return i;
        }
    }
    return -1;
}

bool namesBoomHvk(const BitMask128& mask, std::int32_t boom)
{
    return (mask.getSecond() & 0xffffffffffffffffULL) == (static_cast<std::uint64_t>(1) << boom);
}

char valueTypeLetterHvk(std::int32_t valueType, double& min, double& max)
{
    min = 0.0;
    max = 0.0;
    switch (valueType) {
    case 0:
        min = -2147483648.0;
        max = 2147483647.0;
        return 'L';
    case 1:
        min = -3.4e38;
        max = 3.4e38;
        return 'F';
    case 2:
        max = 1.0;
        return 'B';
    case 3:
        return 'S';
    case 5:
        max = 65535.0;
        return 'W';
    case 7:
        min = -1.7e308;
        max = 1.7e308;
        return 'D';
    default:
        return static_cast<char>(0xff);
    }
}

double valueOfHvk(const ControlVariable& variable)
{
    switch (variable.getValueType()) {
    case 0:
        return static_cast<const ControlLong&>(variable).getValue();
    case 2:
        return static_cast<const ControlBool&>(variable).getValue() ? 1.0 : 0.0;
    case 7:
        return static_cast<const ControlDouble&>(variable).getValue();
    default:
        return 0.0;
    }
}

// A global control variable: a long takes the value plus 0.5 truncated
// toward zero (2.5 gives 3, -2.5 gives -2), a bool true when the value is
// not 0. One of a custom I/O: a long takes the value truncated toward zero
// (2.9 gives 2), a bool true when the value is above 0. Doubles unchanged,
// longs held within their range; false for another value type.
bool setVariableHvk(ControlVariable& variable, double value, bool global)
{
    switch (variable.getValueType()) {
    case 0: {
        const double shifted = global ? value + 0.5 : value;
        const double held = std::fmax(-2147483648.0, std::fmin(2147483647.0, std::trunc(shifted)));
        variable.setLong(static_cast<std::int32_t>(held));
        return true;
    }
    case 2:
        variable.setBool(global ? value != 0.0 : value > 0.0);
        return true;
    case 7:
        variable.setDouble(value);
        return true;
    default:
        return false;
    }
}

// The variable of the entry's name among the variables takes the entry's
// value; handled once one has the name. False, with the code, when it
// refuses the value.
bool setNamedVariableHvk(const ZelList<ControlVariable*>& variables, const RespDataBlock& entry, bool global,
                         std::uint8_t& code, bool& handled)
{
    for (ControlVariable* variable : variables) {
        if (sameTextNoCaseHvk(variable->getName(), entry.name)) {
            if (!setVariableHvk(*variable, entry.value, global)) {
                code = hvk::kRequestNotUsable;
                return false;
            }
            handled = true;
            return true;
        }
    }
    return true;
}

std::int32_t valueOfItemHvk(const SimulatedAoutItem& item)
{
    return item.getValue();
}
std::int32_t valueOfItemHvk(const SimulatedAinItem& item)
{
    return item.getValue();
}
std::int32_t valueOfItemHvk(const SimulatedDigOutItem& item)
{
    return item.getValue() ? 1 : 0;
}
std::int32_t valueOfItemHvk(const SimulatedDiginItem& item)
{
    return item.getValue() ? 1 : 0;
}

char letterOfItemHvk(const SimulatedAoutItem&)
{
    return 'L';
}
char letterOfItemHvk(const SimulatedAinItem&)
{
    return 'L';
}
char letterOfItemHvk(const SimulatedDigOutItem&)
{
    return 'B';
}
char letterOfItemHvk(const SimulatedDiginItem&)
{
    return 'B';
}

std::int16_t lockOfItemHvk(const SimulatedOutputItem&)
{
    return -1;
}
std::int16_t lockOfItemHvk(const SimulatedInputItem& item)
{
    return item.isLocked() ? 1 : 0;
}

bool setLockedHvk(SimulatedAinItem& item, double value)
{
    return item.setValueLocked(static_cast<std::int32_t>(std::fmax(-2147483648.0, std::fmin(2147483647.0, value))));
}
bool setLockedHvk(SimulatedDiginItem& item, double value)
{
    return item.setValueLocked(value > 0.0);
}

ZelString signalNameHvk(const SimulatedItem& item, bool input)
{
    ZelString name(HvkSignalTable::signalPrefix(item.getIoType(), input));
    name += item.getSignalName();
    return name;
}

} // namespace

const char* HvkSignalTable::signalPrefix(std::int32_t ioType, bool input)
{
    switch (ioType) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 8: case 11: case 12: case 13: case 14: case 16: case 23:
    case 26: case 27: case 28: case 30: case 31: case 34: case 35: case 37: case 38: case 40:
        return "IO_INP_";
    case 6: case 7: case 9: case 10: case 15: case 17: case 18: case 19: case 20: case 21: case 22: case 29: case 32:
    case 33: case 36: case 39: case 41: case 42: case 43: case 44: case 45: case 46: case 47: case 48: case 49:
        return "IO_OUT_";
    case 25:
        return "CIO_CV_";
    default:
        return input ? "IO_INP_" : "IO_OUT_";
    }
}

void HvkSignalTable::takeLists(std::int32_t slot, NetLists& lists)
{
    Net* net = nullptr;
    if (!Nets::instance()->getNet(slot, net) || net == nullptr) {
        return;
    }
    net->getOutputs().getAllAnalogOutputs(lists.aouts);
    net->getOutputs().getAllDigitalOutputs(lists.douts);
    net->getInputs().getAllAnalogInputs(lists.ains);
    net->getInputs().getAllDigitalInputs(lists.dins);
    net->getCustomIOs().getAll(lists.customIOs);
}

void HvkSignalTable::load(std::int32_t activeBooms)
{
    m_noBooms = activeBooms;
    takeLists(0, m_central);
    takeLists(1, m_firstBoom);
    for (std::int32_t i = 0; i < m_noBooms && i < 8; ++i) {
        Net* net = nullptr;
        if (Nets::instance()->getNet(i + 1, net)) {
            takeLists(i + 1, m_booms[i]);
            printText("Found Net:%d", static_cast<int>(i));
        }
    }
    ControlVariables::instance()->getAll(m_controlVariables);
}

std::int32_t HvkSignalTable::listedBooms() const
{
    return m_noBooms < 1 ? 1 : (m_noBooms > 8 ? 8 : m_noBooms);
}

const HvkSignalTable::NetLists& HvkSignalTable::boomListsOrFirst(std::int32_t i) const
{
    return m_noBooms < 1 ? m_firstBoom : m_booms[i];
}

template <class Item>
void HvkSignalTable::listItems(const ZelList<Item*>& items, bool input)
{
    for (const Item* item : items) {
        RespDataBlock entry = placeEntryHvk(*item, item->getUnitNo());
        entry.ioType = item->getIoType();
        entry.name = signalNameHvk(*item, input);
        m_entries.add(entry);
    }
}

void HvkSignalTable::listCustomIOs(const ZelList<CustomIO*>& customIOs)
{
    for (const CustomIO* customIo : customIOs) {
        ZelList<ControlVariable*> variables;
        customIo->getControlVariables(variables);
        for (const ControlVariable* variable : variables) {
            RespDataBlock entry = placeEntryHvk(*customIo, customIo->getNode());
            entry.ioType = CustomIo;
            entry.name = variable->getName();
            m_entries.add(entry);
        }
    }
}

bool HvkSignalTable::listSignals()
{
    const std::int32_t booms = listedBooms();
    // Each kind in turn: the central net's, then each boom's.
    auto listEveryNet = [&](auto list) {
        list(m_central);
        for (std::int32_t i = 0; i < booms; ++i) {
            list(boomListsOrFirst(i));
        }
    };
    listEveryNet([&](const NetLists& net) { listItems(net.aouts, false); });
    listEveryNet([&](const NetLists& net) { listItems(net.douts, false); });
    listEveryNet([&](const NetLists& net) { listItems(net.ains, true); });
    listEveryNet([&](const NetLists& net) { listItems(net.dins, true); });
    listEveryNet([&](const NetLists& net) { listCustomIOs(net.customIOs); });
    for (const ControlVariable* variable : m_controlVariables) {
        RespDataBlock entry;
        entry.ioType = CustomIo;
        entry.name = variable->getName();
        entry.itemName = variable->getName();
        entry.net = 0;
        entry.node = kGlobalNodeHvk;
        m_entries.add(entry);
    }
    return true;
}

template <class Item>
void HvkSignalTable::addItem(const Item& item, const Selection& s, bool input)
{
    RespDataBlock entry;
    entry.ioType = item.getIoType();
    entry.name = signalNameHvk(item, input);
    if (s.info) {
        entry.valueType = letterOfItemHvk(item);
        entry.min = minValueOf(item.getIoType());
        entry.max = maxValueOf(item.getIoType());
        entry.lockState = lockOfItemHvk(item);
    } else {
        entry.net = static_cast<std::uint8_t>(item.getNet());
        entry.node = static_cast<std::uint8_t>(item.getUnitNo());
        entry.boomMask = item.getBoomMask();
        entry.value = valueOfItemHvk(item);
    }
    m_entries.add(entry);
}

void HvkSignalTable::addControlVariable(const CustomIO& owner, const ControlVariable& variable, const Selection& s)
{
    RespDataBlock entry;
    entry.ioType = CustomIo;
    entry.name = variable.getName();
    if (s.info) {
        entry.valueType = valueTypeLetterHvk(variable.getValueType(), entry.min, entry.max);
        entry.lockState = 0;
    } else {
        entry.net = static_cast<std::uint8_t>(owner.getNet());
        entry.node = static_cast<std::uint8_t>(owner.getNode());
        entry.boomMask = owner.getBoomMask();
        entry.value = valueOfHvk(variable);
    }
    m_entries.add(entry);
}

template <class Item>
bool HvkSignalTable::selectCentral(const ZelList<Item*>& items, const Selection& s, bool allOfModule, bool input)
{
    const bool unfiltered = s.net == -1 || s.node == -1 || s.name.isEmpty();
    for (const Item* item : items) {
        const bool ofModule = s.node == -1 || item->getUnitNo() == s.node;
        if (s.net == -1 || allOfModule) {
            if (ofModule) {
                addItem(*item, s, input);
            }
            continue;
        }
        if (!unfiltered && !sameTextHvk(signalNameHvk(*item, input), s.name)) {
            continue;
        }
        if (s.node == -1) {
            addItem(*item, s, input);
        } else if (ofModule) {
            addItem(*item, s, input);
            return true;
        }
    }
    return true;
}

template <class Item>
bool HvkSignalTable::selectBoom(const ZelList<Item*>& items, std::int32_t boom, const Selection& s, bool input)
{
    const bool allBooms = s.boomMask == BitMask128::ALL;
    for (const Item* item : items) {
        if (s.net == -1) {
            if (s.node == -1) {
                addItem(*item, s, input);
            } else if (item->getUnitNo() == s.node) {
                addItem(*item, s, input);
                return true;
            }
            continue;
        }
        if (s.node == -1) {
            const std::int32_t named = boomOfMaskHvk(s.boomMask);
            if (named < 0) {
                return false;
            }
            if (named == boom) {
                addItem(*item, s, input);
            }
            continue;
        }
        if ((!s.name.isEmpty() && !sameTextHvk(signalNameHvk(*item, input), s.name)) || item->getUnitNo() != s.node) {
            continue;
        }
        if (!allBooms && boomOfMaskHvk(s.boomMask) < 0) {
            return false;
        }
        if (allBooms || namesBoomHvk(s.boomMask, boom)) {
            addItem(*item, s, input);
            if (!allBooms && !s.name.isEmpty()) {
                return true;
            }
        }
    }
    return true;
}

bool HvkSignalTable::selectCustomIOs(const ZelList<CustomIO*>& customIOs, const Selection& s, bool central,
                                 std::int32_t boom)
{
    for (const CustomIO* customIo : customIOs) {
        ZelList<ControlVariable*> variables;
        customIo->getControlVariables(variables);
        const bool ofModule = s.node == -1 || customIo->getNode() == s.node;
        if (!s.info) {
            if (!ofModule) {
                continue;
            }
            for (const ControlVariable* variable : variables) {
                if (s.net == -1 || s.node == -1 || sameTextNoCaseHvk(variable->getName(), s.name)) {
                    addControlVariable(*customIo, *variable, s);
                }
            }
            continue;
        }
        const bool unfiltered = s.net == -1 || s.node == -1 || s.name.isEmpty();
        if (central) {
            if (s.net != -1 && !ofModule) {
                continue;
            }
            for (const ControlVariable* variable : variables) {
                if (s.net == -1 || unfiltered || sameTextHvk(ZelString(variable->getName()), s.name)) {
                    addControlVariable(*customIo, *variable, s);
                    if (s.net != -1 && s.node != -1) {
                        break;
                    }
                }
            }
            continue;
        }
        if (s.net == -1) {
            if (ofModule) {
                for (const ControlVariable* variable : variables) {
                    addControlVariable(*customIo, *variable, s);
                }
            }
            continue;
        }
        const bool allBooms = s.boomMask == BitMask128::ALL;
        if (allBooms ? s.node == -1 : boomOfMaskHvk(s.boomMask) < 0) {
            return false;
        }
        if ((!allBooms && !namesBoomHvk(s.boomMask, boom)) || !ofModule) {
            continue;
        }
        for (const ControlVariable* variable : variables) {
            if (s.name.isEmpty() || sameTextHvk(ZelString(variable->getName()), s.name)) {
                addControlVariable(*customIo, *variable, s);
            }
        }
    }
    return true;
}

bool HvkSignalTable::selectSignals(const Selection& s)
{
    RespMsgList* list = &m_entries;
    if (list->getCount() != 0) {
        return false;
    }
    const std::int32_t activeBooms = m_noBooms > 8 ? 8 : m_noBooms;
    if (s.info) {
        if (s.net != 1) {
            selectCentral(m_central.aouts, s, false, false);
            selectCentral(m_central.douts, s, false, false);
            selectCentral(m_central.ains, s, s.name.isEmpty(), true);
            selectCentral(m_central.dins, s, false, true);
            selectCustomIOs(m_central.customIOs, s, true, -1);
        }
        for (std::int32_t i = 0; i < activeBooms; ++i) {
            const NetLists& boom = m_booms[i];
            if (!selectBoom(boom.aouts, i, s, false) || !selectBoom(boom.douts, i, s, false) ||
                !selectBoom(boom.ains, i, s, true) || !selectBoom(boom.dins, i, s, true) ||
                !selectCustomIOs(boom.customIOs, s, false, i)) {
                return false;
            }
        }
        return true;
    }
    selectCentral(m_central.aouts, s, false, false);
    selectCentral(m_central.douts, s, false, false);
    selectCentral(m_central.ains, s, s.name.isEmpty(), true);
    selectCentral(m_central.dins, s, false, true);
    if (s.net == 0 || s.net == -1) {
        selectCustomIOs(m_central.customIOs, s, true, -1);
    }
    if (s.net == 1 || s.net == -1) {
        if (m_noBooms < 1) {
            selectCustomIOs(m_firstBoom.customIOs, s, false, 0);
        } else if (s.boomMask == BitMask128::ALL) {
            for (std::int32_t i = 0; i < activeBooms; ++i) {
                selectCustomIOs(m_booms[i].customIOs, s, false, i);
            }
        } else {
            const std::int32_t named = boomOfMaskHvk(s.boomMask);
            if (named < 0) {
                return false;
            }
            if (named < activeBooms) {
                selectCustomIOs(m_booms[named].customIOs, s, false, named);
            }
        }
        for (std::int32_t i = 0; i < activeBooms; ++i) {
            const NetLists& boom = m_booms[i];
            if (!selectBoom(boom.aouts, i, s, false) || !selectBoom(boom.douts, i, s, false) ||
                !selectBoom(boom.ains, i, s, true) || !selectBoom(boom.dins, i, s, true)) {
                return false;
            }
        }
    }
    return true;
}

template <class Item>
bool HvkSignalTable::handleInput(const ZelList<Item*>& items, const RespDataBlock& entry, bool lock, bool anyBoom,
                             std::uint8_t& code, bool& handled)
{
    for (Item* item : items) {
        if (!sameTextHvk(signalNameHvk(*item, true), entry.name) || item->getUnitNo() != entry.node) {
            continue;
        }
        if (anyBoom && item->getBoomMask() != entry.boomMask && item->getBoomMask() != BitMask128::ALL) {
            continue;
        }
        if (lock) {
            item->setLocked(entry.lockState > 0);
        } else if (!setLockedHvk(*item, entry.value)) {
            code = hvk::kSignalsNotSet;
            return false;
        }
        handled = true;
        return true;
    }
    return true;
}

template <class Handle>
bool HvkSignalTable::handleEachEntry(std::uint8_t& code, Handle handle)
{
    RespDataBlockList taken;
    if (!m_entries.takeAll(taken)) {
        code = hvk::kRequestNotUsable;
        return false;
    }
    std::int32_t handledCount = 0;
    for (const RespDataBlock& entry : taken.entries) {
        bool handled = false;
        if (!handle(entry, handled)) {
            return false;
        }
        handledCount += handled ? 1 : 0;
    }
    if (handledCount != taken.count) {
        code = hvk::kSignalsNotSet;
        return false;
    }
    return true;
}

bool HvkSignalTable::lockSignals(std::uint8_t& code)
{
    return handleEachEntry(code, [&](const RespDataBlock& entry, bool& handled) {
        if (entry.net == 0) {
            handleInput(m_central.ains, entry, true, true, code, handled);
            handleInput(m_central.dins, entry, true, true, code, handled);
        } else if (entry.net == 1) {
            for (std::int32_t i = 0; i < m_noBooms && i < 8; ++i) {
                if (namesBoomHvk(entry.boomMask, i)) {
                    handleInput(m_booms[i].ains, entry, true, false, code, handled);
                    handleInput(m_booms[i].dins, entry, true, false, code, handled);
                }
            }
        } else {
            code = hvk::kNetNotSupported;
            return false;
        }
        return true;
    });
}

const ZelList<CustomIO*>* HvkSignalTable::customIOCandidates(const RespDataBlock& entry, std::uint8_t& code) const
{
    if (entry.net == 0) {
        return &m_central.customIOs;
    }
    if (m_noBooms < 1) {
        return &m_firstBoom.customIOs;
    }
    const std::int32_t boom = boomOfMaskHvk(entry.boomMask);
    if (boom < 0) {
        code = hvk::kRequestNotUsable;
        return nullptr;
    }
    static const ZelList<CustomIO*> kNoCustomIOsHvk;
    return boom < m_noBooms ? &m_booms[boom].customIOs : &kNoCustomIOsHvk;
}

bool HvkSignalTable::setSignalValues(std::uint8_t& code)
{
    return handleEachEntry(code, [&](const RespDataBlock& entry, bool& handled) {
        if (entry.net > 1) {
            code = hvk::kNetNotSupported;
            return false;
        }
        if (entry.net == 0 && entry.node == kGlobalNodeHvk &&
            !setNamedVariableHvk(m_controlVariables, entry, true, code, handled)) {
            return false;
        }
        const ZelList<CustomIO*>* candidates = handled ? nullptr : customIOCandidates(entry, code);
        if (!handled && candidates == nullptr) {
            return false;
        }
        for (const CustomIO* customIo : handled ? ZelList<CustomIO*>() : *candidates) {
            if (customIo->getNode() != entry.node) {
                continue;
            }
            ZelList<ControlVariable*> variables;
            customIo->getControlVariables(variables);
            if (!setNamedVariableHvk(variables, entry, false, code, handled)) {
                return false;
            }
            if (handled) {
                break;
            }
        }
        if (!handled && entry.net == 0) {
            if (!handleInput(m_central.ains, entry, false, true, code, handled) ||
                !handleInput(m_central.dins, entry, false, true, code, handled)) {
                return false;
            }
        } else if (!handled) {
            for (std::int32_t i = 0; i < m_noBooms && i < 8; ++i) {
                if (namesBoomHvk(entry.boomMask, i) &&
                    (!handleInput(m_booms[i].ains, entry, false, false, code, handled) ||
                     !handleInput(m_booms[i].dins, entry, false, false, code, handled))) {
                    return false;
                }
            }
        }
        return true;
    });
}

bool HvkSignalTable::setOutputDiagnostics(std::uint8_t& code)
{
    return handleEachEntry(code, [&](const RespDataBlock& entry, bool& handled) {
        if (entry.net > m_noBooms || entry.net > 8) {
            code = hvk::kNetNotSupported;
            return false;
        }
        const NetLists& lists = entry.net == 0 ? m_central : m_booms[entry.net - 1];
        auto diagnose = [&](const auto& items) {
            for (auto* item : items) {
                if (handled) {
                    break;
                }
                if (sameTextHvk(signalNameHvk(*item, false), entry.name) && item->getUnitNo() == entry.node) {
                    item->setDiagnostic(entry.flag > 0);
                    handled = true;
                }
            }
        };
        diagnose(lists.aouts);
        diagnose(lists.douts);
        return true;
    });
}

bool HvkSignalTable::connectModules(std::uint8_t& code)
{
    RespDataBlockList taken;
    m_entries.takeAll(taken);
    for (const RespDataBlock& entry : taken.entries) {
        bool found = false;
        for (std::int32_t slot = 0; slot < Nets::kSlots; ++slot) {
            Net* net = nullptr;
            if (!Nets::instance()->getNet(slot, net) || net == nullptr) {
                continue;
            }
            const ZelMap<ZelString, IPeripherialModule*> modules = net->getModules();
            IPeripherialModule* module = nullptr;
            if (!modules.find(entry.marking, module) || module == nullptr) {
                continue;
            }
            if (entry.flag == 1) {
                module->disconnect();
            } else {
                module->connect();
            }
            found = true;
        }
        if (!found) {
            code = hvk::kMarkingNotSupported;
            return false;
        }
    }
    return true;
}
