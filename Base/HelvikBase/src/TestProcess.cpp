#include "HelvikBase/TestProcess.h"

#include <type_traits>
#include <vector>

#include "HelvikBase/ControlVariable.h"
#include "HelvikBase/ControlVariables.h"
#include "HelvikBase/CustomIO.h"
#include "HelvikBase/IoType.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikBase/SimulatedModuleHooks.h"
#include "HelvikBase/SimulatorUnits.h"
#include "Hw/PrintList.h"
#include "ZelBasic/ModuleInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

constexpr std::int32_t kKindLong = 0;
constexpr std::int32_t kKindBool = 2;
constexpr std::int32_t kKindDWord = 6;
constexpr std::int32_t kKindDouble = 7;
constexpr std::int32_t kNoId = -1;

// The takers of a tool's input values of one kind (ToolInputs.h), one a
// type that has one: first those of the types that tell their items by
// IoType, then those that tell them by connector code, each part in the
// order of the net's module maps. Each type is asked once.
template <class Taker>
struct InputTaker {
    Taker take;
    bool byConnector;
};
template <class Taker, class Pick>
std::vector<InputTaker<Taker>> inputTakers(Pick pick)
{
    std::vector<InputTaker<Taker>> takers;
    for (const bool byConnector : {false, true}) {
        anyNetModuleType([&takers, &pick, byConnector](auto* type) {
            using Module = std::remove_pointer_t<decltype(type)>;
            constexpr SimulatedModuleHooks<Module> hooks = hooksOf<Module>();
            const auto taker = pick(hooks);
            if (taker.given() && hooks.inputsByConnector.given() == byConnector) {
                takers.push_back(InputTaker<Taker>{taker.get(), byConnector});
            }
            return false;
        });
    }
    return takers;
}

typedef bool (*AnalogTaker)(Net&, const SimulatedAinItem&);
typedef bool (*DigitalTaker)(Net&, const SimulatedDiginItem&, bool);

const std::vector<InputTaker<AnalogTaker>>& analogTakers()
{
    static const std::vector<InputTaker<AnalogTaker>> takers =
        inputTakers<AnalogTaker>([](const auto& hooks) { return hooks.analogInput; });
    return takers;
}

const std::vector<InputTaker<DigitalTaker>>& digitalTakers()
{
    static const std::vector<InputTaker<DigitalTaker>> takers =
        inputTakers<DigitalTaker>([](const auto& hooks) { return hooks.digitalInput; });
    return takers;
}

// An order for the input's override value (read by value), override or
// variation; false for an order of its value.
template <typename T>
bool takeInputSetting(SimulatedValueInput<T>& input, const DbParamOrder& order, T (DbParamOrder::*value)() const)
{
    const std::int32_t id = order.getDataBaseIdent().id;
    if (id == input.getOverrideValueIdent().id) {
        input.setOverrideValue((order.*value)());
    } else if (id == input.getOverrideIdent().id) {
        input.setOverride(order.getBool());
    } else if (id == input.getVariationIdent().id) {
        input.setVariation(order.getBool());
    } else {
        return false;
    }
    return true;
}

// The status byte at the position of the module of the item's unit, when
// the module type is the item's module's and takes status bytes.
template <class Module>
bool setStatusByteOf(Module*, std::int32_t moduleType, const Net& net, HwUnitNo unit, std::int32_t position,
                     std::uint8_t byte)
{
    constexpr simhooks::StatusByte<Module> setByte = hooksOf<Module>().statusByte;
    if constexpr (setByte.given()) {
        Module* module = nullptr;
        if (moduleType != Module::kTypeCode) {
            return false;
        }
        if (net.find(unit, module)) {
            (module->*setByte.get())(position, byte);
        }
        return true;
    } else {
        return false;
    }
}

void subscribeTo(DataBaseAccess& database, const DataBaseIdent& ident, const ProcessIdent& process)
{
    if (ident.id != kNoId) {
        database.subscribe(ident, process, false, true);
    }
}

template <class Item>
void subscribeInput(DataBaseAccess& database, Item* item, const ProcessIdent& process)
{
    subscribeTo(database, item->getOverrideValueIdent(), process);
    subscribeTo(database, item->getOverrideIdent(), process);
    subscribeTo(database, item->getVariationIdent(), process);
    subscribeTo(database, item->getValueIdent(), process);
}

} // namespace

TestProcess::TestProcess(Nets& nets)
    : ZelProcess(kProcessId, kSetup, "TestProcess", nullptr, false),
      m_nets(nets),
      m_faulted(),
      m_served(),
      m_variables(kVariableCapacity)
{
}

void TestProcess::run()
{
    collectNets();
    subscribeAll();
    ZelMail mail;
    for (;;) {
        receive(mail);
        if (mail.getMsgId() != DbParamOrder::kMessageId) {
            continue;
        }
        DbParamOrder order;
        order.fromMail(mail);
        dispatch(order);
    }
}

void TestProcess::collectNets()
{
    Net* net = nullptr;
    if (m_nets.getNet(0, net)) {
        m_served.addTail(net);
    }
    ZelList<HwUnitNo> booms;
    SimulatorUnits::get().getActiveBoomUnits(booms);
    for (HwUnitNo boom : booms) {
        if (boom >= 0 && boom < 4 && m_nets.getNet(boom + 1, net)) {
            m_served.addTail(net);
        }
    }
    for (std::int32_t slot : {5, 6, 7, 8}) {
        if (m_nets.getNet(slot, net)) {
            m_served.addTail(net);
        }
    }
}

void TestProcess::subscribeAll()
{
    DataBaseAccess database;
    const ProcessIdent self = getProcessIdent();
    for (Net* net : m_served) {
        ZelList<SimulatedAinItem*> analogInputs;
        net->getInputs().getAllAnalogInputs(analogInputs);
        for (SimulatedAinItem* item : analogInputs) {
            subscribeInput(database, item, self);
        }
        ZelList<SimulatedDiginItem*> digitalInputs;
        net->getInputs().getAllDigitalInputs(digitalInputs);
        for (SimulatedDiginItem* item : digitalInputs) {
            subscribeInput(database, item, self);
        }
        ZelList<SimulatedAoutItem*> analogOutputs;
        net->getOutputs().getAllAnalogOutputs(analogOutputs);
        for (SimulatedAoutItem* item : analogOutputs) {
            subscribeTo(database, item->getDiagnosticIdent(), self);
        }
        ZelList<SimulatedDigOutItem*> digitalOutputs;
        net->getOutputs().getAllDigitalOutputs(digitalOutputs);
        for (SimulatedDigOutItem* item : digitalOutputs) {
            subscribeTo(database, item->getDiagnosticIdent(), self);
        }
        ZelList<CustomIO*> customIOs;
        net->getCustomIOs().getAll(customIOs);
        for (CustomIO* customIo : customIOs) {
            ZelList<ControlVariable*> variables;
            customIo->getControlVariables(variables);
            for (ControlVariable* variable : variables) {
                subscribeTo(database, variable->getIdent(), self);
                m_variables.insert(variable->getId(), variable);
            }
        }
        ZelList<SimulatedSComItem*> serials;
        net->getSComItems().collectAll(serials);
        for (SimulatedSComItem* item : serials) {
            subscribeTo(database, item->getSendIdent(), self);
        }
    }
    ZelList<ControlVariable*> variables;
    ControlVariables::instance()->getAll(variables);
    for (ControlVariable* variable : variables) {
        subscribeTo(database, variable->getIdent(), self);
        m_variables.insert(variable->getId(), variable);
    }
}

void TestProcess::dispatch(const DbParamOrder& order)
{
    const std::int32_t id = order.getDataBaseIdent().id;
    ControlVariable* variable = nullptr;
    if (m_variables.find(id, variable)) {
        switch (order.getType()) {
        case kKindLong:
            variable->setLong(order.getLong());
            break;
        case kKindBool:
            variable->setBool(order.getBool());
            break;
        case kKindDWord:
            variable->setDWord(order.getDWord());
            break;
        case kKindDouble: {
            double value = 0.0;
            int error = 0;
            if (DataBaseAccess().getDouble(variable->getIdent(), value, error)) {
                variable->setDouble(value);
            }
            break;
        }
        default:
            break;
        }
        return;
    }
    for (Net* net : m_served) {
        if (dispatchOnNet(*net, order)) {
            return;
        }
    }
}

bool TestProcess::dispatchOnNet(Net& net, const DbParamOrder& order)
{
    const std::int32_t id = order.getDataBaseIdent().id;
    SimulatedAinItem* analog = nullptr;
    if (net.getInputs().findAnalogInputByDbId(id, analog)) {
        if (!takeInputSetting(*analog, order, &DbParamOrder::getLong)) {
            routeAnalog(net, *analog);
        }
        return true;
    }
    SimulatedDiginItem* digital = nullptr;
    if (net.getInputs().findDigitalInputByDbId(id, digital)) {
        if (!takeInputSetting(*digital, order, &DbParamOrder::getBool)) {
            routeDigital(net, *digital, order.getBool());
        }
        return true;
    }
    SimulatedAoutItem* analogOut = nullptr;
    SimulatedDigOutItem* digitalOut = nullptr;
    SimulatedOutputItem* output = nullptr;
    if (net.getOutputs().findAnalogOutputByDbId(id, analogOut)) {
        output = analogOut;
    } else if (net.getOutputs().findDigitalOutputByDbId(id, digitalOut)) {
        output = digitalOut;
    }
    if (output != nullptr) {
        if (order.getType() == kKindBool) {
            handleDiagnostic(*output, order.getBool());
        }
        return true;
    }
    SimulatedSComItem* serial = nullptr;
    if (net.getSComItems().findByDbItem(id, serial)) {
        if (id == serial->getSendIdent().id) {
            anyNetModuleType([&net, serial](auto* type) {
                using Module = std::remove_pointer_t<decltype(type)>;
                constexpr simhooks::SerialSend send = hooksOf<Module>().serialSend;
                if constexpr (send.given()) {
                    send.get()(net, *serial);
                }
                return false;
            });
        }
        return true;
    }
    return false;
}

void TestProcess::routeAnalog(Net& net, SimulatedAinItem& item)
{
    for (const InputTaker<AnalogTaker>& taker : analogTakers()) {
        if (taker.byConnector && item.getConnectorCode() < 0) {
            break;
        }
        if (taker.take(net, item)) {
            return;
        }
    }
    printText(item.getConnectorCode() < 0 ? "Connector error, testprocess.cpp" : "Connector error2, testprocess.cpp");
}

void TestProcess::routeDigital(Net& net, SimulatedDiginItem& item, bool value)
{
    for (const InputTaker<DigitalTaker>& taker : digitalTakers()) {
        if (taker.take(net, item, value)) {
            return;
        }
    }
    printText("Connector error2, testprocess.cpp");
}

void TestProcess::handleDiagnostic(SimulatedOutputItem& item, bool on)
{
    const std::int32_t byteIndex = item.getStatusByteIndex();
    std::uint8_t byte = 0;
    for (SimulatedOutputItem* faulted : m_faulted) {
        if (faulted->getNet() == item.getNet() && faulted->getUnitNo() == item.getUnitNo() &&
            faulted->getStatusByteIndex() == byteIndex) {
            byte = static_cast<std::uint8_t>(byte | faulted->getStatusMask());
        }
    }
    ZelList<SimulatedOutputItem*>::Position position = nullptr;
    const bool listed = m_faulted.find(&item, position);
    if (item.setDiagnostic(on)) {
        byte = static_cast<std::uint8_t>(byte | item.getStatusMask());
        if (!listed) {
            m_faulted.addHead(&item);
        }
    } else {
        byte = static_cast<std::uint8_t>(byte & ~item.getStatusMask());
        if (listed) {
            m_faulted.removeAt(position);
        }
    }
    Net* net = nullptr;
    if (m_nets.getNet(item.getNet(), net)) {
        sendStatusByte(*net, item, byte);
    }
}

void TestProcess::sendStatusByte(Net& net, SimulatedOutputItem& item, std::uint8_t byte)
{
    const std::int32_t moduleType = getModuleInfo()->getModuleTypeOf(item.getModuleNumber());
    anyNetModuleType([&](auto* type) {
        return setStatusByteOf(type, moduleType, net, item.getUnitNo(), item.getStatusByteIndex(), byte);
    });
}
