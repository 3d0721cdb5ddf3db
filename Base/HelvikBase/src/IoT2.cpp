#include "HelvikBase/IoT2.h"

#include <initializer_list>
#include <mutex>

#include "Base/iomodules/IoT2Layout.h"
#include "HelvikBase/ModuleClock.h"
#include "HelvikBase/ModuleIdentity.h"
#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/Outputs.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikBase/ToolInputs.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/ICan.h"

namespace {

const char kIoT2Source[] = "HelvikBase/Source/IoT2";
constexpr std::int32_t kIoT2PostCheck = 146;
constexpr std::int32_t kIoT2AnalogCheck = 201;
constexpr std::int32_t kToolEncoderCheck = 348;

constexpr std::uint32_t kIoT2InformationPauseMs = 20;
// One rule of diagnostic bit positions: the connector codes by position j,
// the status byte of positions 0-3 (the next byte for 4-7) and the mask at
// position 0, shifted by two bits a position within the byte.
struct DiagnosticRule {
    std::initializer_list<std::int32_t> codes;
    std::int32_t firstByte;
    std::uint8_t mask;
};

const DiagnosticRule kDiagnosticRules[] = {
    {{128, 0, 129, 1, 3, 130, 4, 131}, 1, 3},
    {{108, 110, 112, 114, 118, 8, 120, 10}, 1, 1},
    {{109, 111, 113, 115, 119, 9, 121, 11}, 1, 2},
    {{106, 6, 116, 122, 124}, 4, 1},
    {{107, 7, 117, 123, 125}, 4, 2},
    {{21, 29}, 3, 1},
    {{22, 30}, 3, 2},
};

const std::uint8_t kIoT2ModuleStatusStart[IoT2::kReplyLength] = {1, 60, 48, 48, 48, 50, 50};

} // namespace

IoT2::IoT2(zel::events::IEventDispatcher* dispatcher)
    : SyncSupervisedModule(kIoT2Source, kIoT2PostCheck, m_heartbeat),
      m_out1(dispatcher),
      m_out2(dispatcher),
      m_encoder(dispatcher),
      m_heartbeat(),
      m_status(),
      m_moduleInformation(),
      m_analog{IoT2AnalogIn(dispatcher), IoT2AnalogIn(dispatcher)},
      m_digital(dispatcher),
      m_moduleStatus(),
      m_dispatcher(dispatcher),
      m_watchdog1(&ModuleClock::ticks),
      m_watchdog2(&ModuleClock::ticks)
{
}

void IoT2::start(std::uint16_t net, std::int32_t unitIndex)
{
    createTask("Net%1ld_IoT2_process_%1ld", net, kTypeCode, unitIndex, kPriority);
    const std::int32_t module = getModuleNumber();
    m_heartbeat.start(net, module);
    m_status.start(net, module);

    m_moduleInformation = ModuleIdentity::informationReply(net, module, ModuleIdentity::systemVersion());

    m_analog[0].start(net, module, 0);
    m_analog[1].start(net, module, 1);
    m_digital.start(net, module);
    m_encoder.start(net, module);
    m_moduleStatus = CanMail(CanMailHeader(net, iot2::kStatusFunction, false, module));
    m_moduleStatus.length = kReplyLength;
    for (int at = 0; at < kReplyLength; ++at) {
        m_moduleStatus.data[at] = kIoT2ModuleStatusStart[at];
    }
}

void IoT2::handle(const CanMail& mail)
{
    switch (mail.functionCode) {
    case canopen::kNmtFunction:
        if (takeFirstNmt()) {
            registerFunction(iot2::kOutput1Function);
            registerFunction(iot2::kOutput2Function);
        }
        break;
    case canopen::kSyncFunction:
        if (nmtSeen()) {
            onSync();
        }
        break;
    case iot2::kOutput1Function:
        m_watchdog1.startWithTimeout(kOutputWatchdogMs, true);
        m_out1.takeFrame(mail);
        writeOutputs1();
        break;
    case iot2::kOutput2Function:
        m_watchdog2.startWithTimeout(kOutputWatchdogMs, true);
        m_out2.takeFrame(mail);
        writeOutputs2();
        break;
    case iot2::kMessageFunction:
        handleCommand(mail);
        break;
    default:
        break;
    }
}

void IoT2::onSync()
{
    if (!silent()) {
        m_analog[0].sendOnTrigger(InputTransmission::kSyncTrigger);
        m_analog[1].sendOnTrigger(InputTransmission::kSyncTrigger);
        m_digital.sendOnTrigger(InputTransmission::kSyncTrigger);
        m_encoder.sendOnTrigger(InputTransmission::kSyncTrigger);
        sendBetweenSyncPauses([this] { m_status.sendOnTrigger(InputTransmission::kSyncTrigger); });
    }
    syncHandled();
}

void IoT2::handleCommand(const CanMail& command)
{
    switch (command.data[0]) {
    case iot2::kChannelsCommand:
        m_out2.configure(command);
        m_analog[0].configure(command);
        m_analog[1].configure(command);
        m_digital.configure(command);
        m_encoder.configure(command);
        break;
    case iot2::kOutputs1Command:
        m_out1.configure(command);
        m_digital.configure(command);
        break;
    case iot2::kOutputs2Command:
        m_out1.configure(command);
        m_out2.configure(command);
        m_digital.configure(command);
        break;
    case iot2::kTimingCommand:
        m_status.configure(command);
        m_heartbeat.configure(command);
        m_analog[0].configure(command);
        m_analog[1].configure(command);
        m_digital.configure(command);
        m_encoder.configure(command);
        setSupervisionTime(command.data[4]);
        takeSilentFlag(command.data[6]);
        break;
    case iot2::kEncoderCommand:
        m_encoder.configure(command);
        break;
    case iot2::kModuleStatusCommand:
        if (!silent()) {
            canSend(m_moduleStatus, false);
        }
        break;
    case iot2::kModuleInfoCommand:
        if (!silent()) {
            OSH_sleep(kIoT2InformationPauseMs);
            canSend(m_moduleInformation, false);
        }
        break;
    default:
        break;
    }
}

void IoT2::checkOutputs()
{
    std::lock_guard<ZelMutex> guard(lock());
    if (takeRunOut(m_watchdog1)) {
        m_out1.clear();
        writeOutputs1();
    }
    if (takeRunOut(m_watchdog2)) {
        m_out2.clear();
        writeOutputs2();
    }
}

void IoT2::writeOutputs1()
{
    if (Outputs* outputs = netOutputs()) {
        m_out1.write(*outputs, getModuleNumber());
    }
}

void IoT2::writeOutputs2()
{
    if (Outputs* outputs = netOutputs()) {
        m_out2.write(*outputs, getModuleNumber());
    }
}

void IoT2::setDigitalInput(std::int32_t channel, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_digital.setValue(channel, value);
}

void IoT2::setAnalogInput(std::int32_t channel, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    if (channel >= 0 && channel < IoT2AnalogIn::kChannels) {
        m_analog[0].setValue(channel, value);
    } else if (channel >= IoT2AnalogIn::kChannels && channel < 2 * IoT2AnalogIn::kChannels) {
        m_analog[1].setValue(channel - IoT2AnalogIn::kChannels, value);
    } else {
        DebugInfo::reportAssertValue(kIoT2Source, kIoT2AnalogCheck, channel);
    }
}

void IoT2::setEncoder(std::int32_t channel, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_encoder.setValue(channel, value);
}

void IoT2::setStatusByte(std::int32_t position, std::uint8_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    m_status.setByte(position, value);
}

void IoT2::setModuleStatusByte(std::int32_t position, std::uint8_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    if (position >= 0 && position < kReplyLength) {
        m_moduleStatus.data[position] = value;
    }
}

void IoT2::setAnalogGroup12Bit(std::int32_t group)
{
    std::lock_guard<ZelMutex> guard(lock());
    if (group == 0 || group == 1) {
        m_analog[group].setTwelveBit();
    }
}

bool IoT2::isAnalogGroup12Bit(std::int32_t group) const
{
    std::lock_guard<ZelMutex> guard(lock());
    return (group == 0 || group == 1) && m_analog[group].isTwelveBit();
}

bool IoT2::takeAnalogInput(Net& net, const SimulatedAinItem& item)
{
    const std::int32_t ioType = item.getIoType();
    const std::int32_t code = item.getConnectorCode();
    const std::int32_t value = item.getValue();
    if (ioType == VoIoT2AnalogIn10Bit || ioType == VoIoT2AnalogIn12Bit) {
        const std::int32_t position = iot2::groupPositionOf(code);
        if (position >= 0) {
            moduleOnNet<IoT2>(net, item.getUnitNo()).setAnalogInput(position, value);
        }
    } else if (ioType == VoIoT2Encoder) {
        if (code == iot2::kEncoderChannels[0] || code == iot2::kEncoderChannels[1]) {
            moduleOnNet<IoT2>(net, item.getUnitNo()).setEncoder(code == iot2::kEncoderChannels[0] ? 0 : 1, value);
        } else {
            DebugInfo::reportAssertValue(toolinputs::kSource, kToolEncoderCheck, code);
        }
    } else if (ioType == VoIoT2Counter || ioType == VoIoT2FreqInput) {
        moduleOnNet<IoT2>(net, item.getUnitNo()).setEncoder(2, value);
    } else {
        return false;
    }
    return true;
}

bool IoT2::takeDigitalInput(Net& net, const SimulatedDiginItem& item, bool value)
{
    const std::int32_t ioType = item.getIoType();
    if (ioType != VoIoT2DigitalInLowSideSensor && ioType != VoIoT2DigitalIn) {
        return false;
    }
    const std::int32_t position = iot2::digitalInputOf(item.getConnectorCode());
    if (position >= 0) {
        moduleOnNet<IoT2>(net, item.getUnitNo()).setDigitalInput(position, value ? 1 : 0);
    }
    return true;
}

// First position j upward, at each j the rules in order.
void IoT2::findDiagnosticBit(std::int32_t code, std::int32_t& byteIndex, std::uint8_t& mask)
{
    for (std::int32_t j = 0; j < 8; ++j) {
        for (const DiagnosticRule& rule : kDiagnosticRules) {
            if (j >= static_cast<std::int32_t>(rule.codes.size()) || rule.codes.begin()[j] != code) {
                continue;
            }
            byteIndex = rule.firstByte + j / 4;
            mask = static_cast<std::uint8_t>(rule.mask << (2 * (j % 4)));
            return;
        }
    }
}

// get's failed check for a unit the net lacks, a line of this type's own.
void IoT2::reportMissing(HwUnitNo unit)
{
    DebugInfo::reportAssertValue(__FILE__, __LINE__, unit);
}
