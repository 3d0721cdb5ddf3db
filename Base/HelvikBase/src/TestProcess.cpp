#include "HelvikBase/TestProcess.h"

#include "Base/iomodules/DccmLayout.h"
#include "Base/iomodules/DecT2Layout.h"
#include "Base/iomodules/IoT2Layout.h"
#include "Base/iomodules/MmiIoLayout.h"
#include "Base/iomodules/PowIoLayout.h"
#include "Base/iomodules/PwmIoLayout.h"
#include "Base/iomodules/ResolverLayout.h"
#include "HelvikBase/ControlVariable.h"
#include "HelvikBase/ControlVariables.h"
#include "HelvikBase/CustomIO.h"
#include "HelvikBase/IoType.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikBase/SimulatorUnits.h"
#include "Hw/PrintList.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

const char kTestProcessSource[] = "HelvikBase/Source/TestProcess";
constexpr std::int32_t kTestProcessEncoderLine = 348;
constexpr std::int32_t kTestProcessDecT2Line = 407;
constexpr std::uint32_t kTestProcessStack = 0x4000;
constexpr std::int32_t kKindLong = 0;
constexpr std::int32_t kKindBool = 2;
constexpr std::int32_t kKindDWord = 6;
constexpr std::int32_t kKindDouble = 7;
constexpr std::int32_t kNoId = -1;




template <std::size_t N>
std::int32_t positionIn(const std::int32_t (&codes)[N], std::int32_t code)
{
    for (std::size_t at = 0; at < N; ++at) {
        if (codes[at] == code) {
            return static_cast<std::int32_t>(at);
        }
    }
    return -1;
}

bool inRange(std::int32_t value, std::int32_t low, std::int32_t high)
{
    return value >= low && value <= high;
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

// The status byte at the position of the module, when there is one.
template <class Module>
void setStatusByteOf(Module* module, std::int32_t position, std::uint8_t byte)
{
    if (module != nullptr) {
        module->setStatusByte(position, byte);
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
    : ZelProcess(kProcessId, kPriority, kTestProcessStack, kMailboxSize, "TestProcess", nullptr, false),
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
        if (id == serial->getSendIdent().id && serial->getIoType() == VoDecT2SComType) {
            std::uint8_t bytes[8];
            const std::uint8_t count = serial->getData(bytes, sizeof bytes);
            const std::int32_t code = serial->getConnectorCode();
            const std::int32_t port = code == 43 ? 1 : (code == 42 ? 2 : 0);
            DecoderT2* decoder = nullptr;
            if (port != 0 && net.findDecoderT2(serial->getUnitNo(), decoder)) {
                decoder->setSerialInput(port, bytes, count);
            }
        }
        return true;
    }
    return false;
}

void TestProcess::routeAnalog(Net& net, SimulatedAinItem& item)
{
    const std::int32_t ioType = item.getIoType();
    const std::int32_t code = item.getConnectorCode();
    const std::int32_t channel = item.getChannelIndex();
    const HwUnitNo unit = item.getUnitNo();
    const std::int32_t value = item.getValue();
    if (ioType == VoIoT2AnalogIn10Bit || ioType == VoIoT2AnalogIn12Bit) {
        const std::int32_t position = iot2::groupPositionOf(code);
        if (position >= 0) {
            net.getIoT2(unit).setAnalogInput(position, value);
        }
    } else if (ioType == VoIoT2Encoder) {
        if (code == iot2::kEncoderChannels[0] || code == iot2::kEncoderChannels[1]) {
            net.getIoT2(unit).setEncoder(code == iot2::kEncoderChannels[0] ? 0 : 1, value);
        } else {
            DebugInfo::reportAssertValue(kTestProcessSource, kTestProcessEncoderLine, code);
        }
    } else if (ioType == VoIoDccmAnalogIn) {
        const std::int32_t position = positionIn(dccm::kAnalogChannels, code);
        if (position >= 0) {
            net.getIoDccm(unit).setAnalogInput(position, value);
        }
    } else if (ioType == VoIoT2Counter || ioType == VoIoT2FreqInput) {
        net.getIoT2(unit).setEncoder(2, value);
    } else if (ioType == VoPwmIoCurrentAnalogIn || ioType == VoPwmIoVoltageAnalogIn) {
        const std::int32_t position = positionIn(pwmio::kAinChannels, code);
        if (position >= 0) {
            net.getPwmIo(unit).setAnalogInput(position, value);
        }
    } else if (ioType == VoMmiIoCurrentAnalogIn || ioType == VoMmiIoVoltageAnalogIn) {
        const std::int32_t analog = positionIn(mmiio::kAinChannels, code);
        if (analog >= 0) {
            net.getMmiIo(unit).setAnalogInput(analog, value);
        }
    } else if (ioType == VoMmiIoCounter || ioType == VoMmiIoEncoder) {
        net.getMmiIo(unit).setExtraAnalogValue(value);
    } else if (code < 0) {
        printText("Connector error, testprocess.cpp");
    } else if (inRange(code, resolver::kFirstResolverChannel,
                       resolver::kFirstResolverChannel + resolver::kFrameResolvers - 1)) {
        net.getResolver(unit).setResolverValue(channel, value);
    } else if (code == resolver::kEncoderChannel) {
        net.getResolver(unit).setResolverPair(value, ioType == VoReResolver);
    } else if (inRange(code, resolver::kFirstAnalogChannel,
                       resolver::kFirstAnalogChannel + resolver::kAnalogInputs - 1)) {
        net.getResolver(unit).setResolverInput(channel, value);
    } else if (inRange(code, dect2::kFirstAnalogChannel,
                       dect2::kFirstAnalogChannel + dect2::kAnalogGroups * dect2::kGroupInputs - 1)) {
        net.getDecoderT2(unit).setAnalogInput(channel, value);
    } else if (inRange(code, dect2::kFirstDigitalInChannel, dect2::kCounters[2].firstChannel)) {
        if (ioType == VoDecT2Encoder) {
            net.getDecoderT2(unit).setEncoder(channel, value);
        } else if (ioType == VoDecT2CounterIn) {
            net.getDecoderT2(unit).setCounter(channel, value);
        } else {
            DebugInfo::reportAssertValue(kTestProcessSource, kTestProcessDecT2Line, ioType);
        }
    } else if (inRange(code, 161, 172)) {
        net.getDecoderT3(unit).setAnalogInput(channel, value);
    } else if (inRange(code, 173, 184)) {
        if (ioType == VoDecT3AnalogIn || ioType == VoDecT3LeverAxis) {
            net.getDecoderT3(unit).setAnalogInput(channel, value);
        }
    } else if (ioType == VoDecT3Encoder) {
        net.getDecoderT3(unit).setEncoderByPin(channel, value);
    } else {
        printText("Connector error2, testprocess.cpp");
    }
}

void TestProcess::routeDigital(Net& net, SimulatedDiginItem& item, bool value)
{
    const std::int32_t ioType = item.getIoType();
    const std::int32_t code = item.getConnectorCode();
    const HwUnitNo unit = item.getUnitNo();
    if (ioType == VoIoT2DigitalInLowSideSensor || ioType == VoIoT2DigitalIn) {
        const std::int32_t position = iot2::digitalInputOf(code);
        if (position >= 0) {
            net.getIoT2(unit).setDigitalInput(position, value ? 1 : 0);
        }
    } else if (ioType == VoIoDccmDigitalInPNP || ioType == VoIoDccmDigitalInNPN) {
        const std::int32_t position = positionIn(dccm::kDigitalChannels, code);
        if (position >= 0) {
            net.getIoDccm(unit).setDigitalInput(position, value ? 1 : 0);
        }
    } else if (ioType == VoPowIoDigitalIn) {
        const std::int32_t first = positionIn(powio::kPowerChannels, code);
        const std::int32_t second = positionIn(powio::kPwmChannels, code);
        if (first >= 0) {
            net.getPowIo(unit).setDigitalInput(first, value ? 1 : 0);
        } else if (second >= 0) {
            net.getPowIo(unit).setDigitalInput(second + powio::kPowerOutputs, value ? 1 : 0);
        }
    } else if (ioType == VoPwmIoPWMAsDigitalIn || ioType == VoPwmIoAnalogInAsDigitalIn) {
        const bool first = ioType == VoPwmIoPWMAsDigitalIn;
        const std::int32_t position =
            first ? positionIn(pwmio::kOutChannels, code) : positionIn(pwmio::kAinChannels, code);
        if (position >= 0) {
            net.getPwmIo(unit).setDigitalInput(first ? position : position + pwmio::kOutputs, value ? 1 : 0);
        }
    } else if (ioType == VoMmiIoDigitalIn) {
        for (int input = 0; input < mmiio::kDigitalInputs; ++input) {
            if (mmiio::digitalInputChannel(input) == code) {
                net.getMmiIo(unit).setDigitalInput(input, value ? 1 : 0);
            }
        }
    } else if (inRange(code, dect2::digitalInputChannel(0), dect2::digitalInputChannel(dect2::kPins - 1)) ||
               inRange(code, dect2::digitalInputChannel(dect2::kPins), dect2::digitalInputChannel(dect2::kDigitalInputs - 1))) {
        net.getDecoderT2(unit).setDigitalInput(item.getChannelIndex(), value ? 1 : 0);
    } else if (inRange(code, 173, 207)) {
        net.getDecoderT3(unit).setDigitalInput(item.getChannelIndex(), value ? 1 : 0);
    } else {
        printText("Connector error2, testprocess.cpp");
    }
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
    const std::int32_t position = item.getStatusByteIndex();
    const HwUnitNo unit = item.getUnitNo();
    switch (getModuleInfo()->getModuleTypeOf(item.getModuleNumber())) {
    case DecoderT2::kTypeCode: setStatusByteOf(moduleOf(net, &Net::findDecoderT2, unit), position, byte); break;
    case IoT2::kTypeCode: setStatusByteOf(moduleOf(net, &Net::findIoT2, unit), position, byte); break;
    case PowIo::kTypeCode: setStatusByteOf(moduleOf(net, &Net::findPowIo, unit), position, byte); break;
    case PwmIo::kTypeCode: setStatusByteOf(moduleOf(net, &Net::findPwmIo, unit), position, byte); break;
    case MmiIo::kTypeCode: setStatusByteOf(moduleOf(net, &Net::findMmiIo, unit), position, byte); break;
    case DecoderT3::kTypeCode: setStatusByteOf(moduleOf(net, &Net::findDecoderT3, unit), position, byte); break;
    default: break;
    }
}
