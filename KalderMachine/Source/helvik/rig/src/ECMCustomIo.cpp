#include "HelvikRig/ECMCustomIo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "HelvikRig/J1939Ids.h"
#include "Hw/PrintList.h"

namespace {

constexpr std::uint32_t kEcmDm1Id = 0x18FECA00;
constexpr std::uint32_t kEcmTpCmId = 0x18ECFF00;
constexpr std::uint32_t kEcmTpDtId = 0x18EBFF00;
constexpr std::uint32_t kEcmDefLevelId = 0x0CFE563D;
constexpr std::int32_t kEcmFastMessages[] = {J1939_EEC1, J1939_EEC2, J1939_HOURS};
constexpr std::int32_t kEcmSlowMessages[] = {J1939_EFL_P1, J1939_IC1, J1939_LFE1, J1939_ET1, J1939_VEP1};
constexpr std::int32_t kEcmAfterTreatmentMessages[] = {J1939_AT1S, J1939_DPFC1};
constexpr std::int32_t kEcmDefMessages[] = {J1939_AT1T1I, J1939_DEF_WARNINGS, J1939_DEF_RESTRICTIONS, J1939_SERVICE,
                                            J1939_PREHEAT};

// A signal the engine sends: its message and parameter, the name of its
// control variable and that variable's value, minimum and maximum (see
// J1939CanMailSimBuilder::addSignal), in the order the variables are made.
struct EcmSignal {
    std::int32_t message;
    std::uint16_t parameter;
    const char* name;
    double value;
    double minimum;
    double maximum;
};

constexpr EcmSignal kEcmEngineSignals[] = {
    {J1939_EEC2, j1939id::kPercentLoad, "Percent load", 0, 0, 0},
    {J1939_EEC1, j1939id::kEngineSpeed, "Engine rpm", 0, 0, 0},
    {J1939_EEC2, j1939id::kPedalPosition, "Pedal position", 0, 0, 0},
    {J1939_ET1, j1939id::kCoolantTemperature, "Engine water temp", 0, 0, 0},
    {J1939_ET1, j1939id::kFuelTemperature, "Engine fuel temp", 0, 0, 0},
    {J1939_ET1, j1939id::kOilTemperature, "Engine oil temp", 0, 0, 0},
    {J1939_EFL_P1, j1939id::kFuelPressure, "Fuel pressure(bar)", 0, 0, 0},
    {J1939_EFL_P1, j1939id::kOilPressure, "Engine oil pressure(bar)", 0, 0, 0},
    {J1939_IC1, j1939id::kBoostPressure, "Boost pressure(bar)", 0, 0, 0},
    {J1939_IC1, j1939id::kIntakeManifoldTemperature, "Intake manifold temp(deg)", 0, 0, 0},
    {J1939_LFE1, j1939id::kFuelRate, "FuelRate (l/hour)", 0, 0, 0},
    {J1939_HOURS, j1939id::kEngineHours, "Tot engine hours", 0, 0, 0},
    {J1939_VEP1, j1939id::kBatteryVoltage, "Battery voltage", 25, 0, 0},
};

constexpr EcmSignal kEcmAfterTreatmentSignals[] = {
    {J1939_AT1S, j1939id::kSoot, "Soot", 0, 0, 0},
    {J1939_AT1S, j1939id::kAsh, "Ash", 0, 0, 0},
    {J1939_DPFC1, j1939id::kRegenerationStatus, "Reg. status", 0, 0, 0},
    {J1939_DPFC1, j1939id::kRegenerationInhibit, "Reg. inhibit", 0, 0, 0},
    {J1939_DPFC1, j1939id::kHighExhaustTemperature, "High exhaust temp", 0, 0, 1},
    {J1939_DPFC1, j1939id::kFilterStatus, "Filter status (0,1,2,3", 0, 0, 0},
};

// After the DEF level, which goes on its own CAN id (kEcmDefLevelId).
constexpr EcmSignal kEcmDefSignals[] = {
    {J1939_DEF_WARNINGS, j1939id::kDefRestriction, "DEF restriction (0,1,2,3)", 0, 0, 3},
    {J1939_DEF_WARNINGS, j1939id::kDefWarning, "DEF (0,1,2,3)", 0, 0, 3},
    {J1939_DEF_RESTRICTIONS, j1939id::kDefQualityRestriction, "DEF quality restriction (0,1,2,3)", 0, 0, 0},
    {J1939_DEF_RESTRICTIONS, j1939id::kDefTamperingRestriction, "DEF tampering restriction (0,1,2,3)", 0, 0, 0},
    {J1939_PREHEAT, j1939id::kPreHeatActive, "Pre heat active", 0, 0, 0},
    {J1939_SERVICE, j1939id::kAshLoadFilterExchange, "Ash load filter exchange", 0, 0, 0},
    {J1939_SERVICE, j1939id::kEngineOilExchange, "Engine oil exchange", 0, 0, 0},
};

template <std::size_t N>
void addEcmSignals(J1939CanMailSimBuilder& builder, const EcmSignal (&signals)[N])
{
    for (const EcmSignal& signal : signals) {
        builder.addSignal(signal.message, signal.parameter, signal.name, signal.value, signal.minimum, signal.maximum);
    }
}

DDCanMail ecmFrame(std::uint32_t id, const std::array<std::uint8_t, 8>& bytes)
{
    DDCanMail frame{};
    frame.id = id;
    frame.length = 8;
    std::copy(bytes.begin(), bytes.end(), frame.data);
    return frame;
}

// The slot's name, written into its buffer.
const char* ecmSlotName(char* buffer, std::size_t size, std::int32_t slot)
{
    std::snprintf(buffer, size, "SPN.FMI %i", static_cast<int>(slot));
    return buffer;
}

} // namespace

ErrCodeMail::ErrCodeMail(std::int32_t slot)
    : m_name(), m_control(ecmSlotName(m_name, sizeof m_name, slot), 0, 0, 99999.99)
{
}

bool ErrCodeMail::toDtc(std::uint8_t* dtc, std::uint8_t byteOrderVariant) const
{
    const double v = m_control.getValue() + 0.005;
    if (!(0.006 < v && v <= 16777215.0)) {
        return false;
    }
    const std::uint32_t spn = static_cast<std::uint32_t>(std::floor(v));
    std::uint32_t fmi = static_cast<std::uint32_t>((v - spn) * 100);
    if (fmi > static_cast<std::uint32_t>(kMaxFmi)) {
        fmi = kMaxFmi;
    }
    if (byteOrderVariant == 0) {
        dtc[0] = static_cast<std::uint8_t>((spn >> 11) & 0xFF);
        dtc[1] = static_cast<std::uint8_t>((spn >> 3) & 0xFF);
        dtc[2] = static_cast<std::uint8_t>(((spn & 0x7) << 5) | fmi);
    } else {
        dtc[0] = static_cast<std::uint8_t>(spn & 0xFF);
        dtc[1] = static_cast<std::uint8_t>((spn >> 11) & 0xFF);
        dtc[2] = static_cast<std::uint8_t>((((spn >> 8) & 0x7) << 5) | fmi);
    }
    return true;
}

ECMCustomIo::ECMCustomIo(std::uint16_t net, const BitMask128& machineTypes, std::uint8_t spnByteOrderVariant,
                         std::uint8_t afterTreatment, std::uint8_t def)
    : CustomIO(net, machineTypes, BitMask128::ALL, BitMask128::ALL, "ECMCustomIo", "D510"),
      m_net(net),
      m_builder(20),
      m_spnByteOrderVariant(spnByteOrderVariant),
      m_afterTreatment(afterTreatment != 0),
      m_def(def != 0),
      m_disableAnalog("Disable Analog", 0),
      m_toggle("Toggle to send multiple fault packet", 0),
      m_autoSend("Auto send faults", 0)
{
    m_noFaultFrame = ecmFrame(kEcmDm1Id, {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00});
    addEcmSignals(m_builder, kEcmEngineSignals);
    if (m_afterTreatment) {
        addEcmSignals(m_builder, kEcmAfterTreatmentSignals);
    }
    if (m_def) {
        m_builder.addSignalWithId(kEcmDefLevelId, J1939_AT1T1I, j1939id::kDefLevel, "Diesel exhaust fluid(DEF) level",
                                  0, 0, 0);
        addEcmSignals(m_builder, kEcmDefSignals);
    }
    m_builder.registerControls(*this);
    for (std::int32_t slot = 0; slot < kSlots; ++slot) {
        m_faultSlots.push_back(new ErrCodeMail(slot));
        addControlVariable(&m_faultSlots.back()->control(), 1);
    }
    addControlVariable(&m_disableAnalog, 1);
    addControlVariable(&m_toggle, 1);
    addControlVariable(&m_autoSend, 1);
    m_fastTimer = createTimer(this, kFastMs, true);
    setTimerPeriod(m_fastTimer, kFastMs);
    startTimer(m_fastTimer);
    m_slowTimer = createTimer(this, kSlowMs, true);
    setTimerPeriod(m_slowTimer, kSlowMs);
    startTimer(m_slowTimer);
}

ECMCustomIo::~ECMCustomIo()
{
    for (ErrCodeMail* slot : m_faultSlots) {
        delete slot;
    }
}

void ECMCustomIo::write(const DDCanMail& frame)
{
    canWriteFrame(m_net, frame, 0);
}

void ECMCustomIo::sendMessage(std::int32_t message)
{
    if (!m_analogDisabled) {
        write(m_builder.buildFrame(message));
    }
}

void ECMCustomIo::onTimer(std::int32_t timerId)
{
    m_analogDisabled = m_disableAnalog.getValue();
    m_autoSendFaults = m_autoSend.getValue();
    const auto sendEach = [this](const auto& messages) {
        for (std::int32_t message : messages) {
            sendMessage(message);
        }
    };
    if (timerId == m_fastTimer) {
        sendEach(kEcmFastMessages);
        if (!m_pendingFrames.empty() && m_autoSendFaults && m_bamRunning) {
            sendNextBamFrame();
        }
    } else if (timerId == m_slowTimer) {
        sendEach(kEcmSlowMessages);
        if (m_afterTreatment) {
            sendEach(kEcmAfterTreatmentMessages);
        }
        if (m_def) {
            sendEach(kEcmDefMessages);
        }
        sendFaults();
    }
}

void ECMCustomIo::sendNextBamFrame()
{
    write(m_pendingFrames[m_bamCursor]);
    if (++m_bamCursor >= m_pendingFrames.size()) {
        m_bamRunning = false;
    }
}

void ECMCustomIo::sendFaults()
{
    const bool toggle = m_toggle.getValue();
    if (toggle != m_lastToggle) {
        m_lastToggle = toggle;
        if (!m_pendingFrames.empty() && m_bamRunning) {
            sendNextBamFrame();
        }
    }
    if (m_bamRunning) {
        return;
    }
    std::vector<std::uint8_t> dtcs;
    for (ErrCodeMail* slot : m_faultSlots) {
        std::uint8_t dtc[3];
        if (slot->toDtc(dtc, m_spnByteOrderVariant)) {
            dtcs.insert(dtcs.end(), dtc, dtc + 3);
        }
    }
    const std::size_t count = dtcs.size() / 3;
    if (count == 0) {
        if (m_autoSendFaults) {
            write(m_noFaultFrame);
        }
        m_pendingFrames.clear();
    } else if (count == 1) {
        const DDCanMail frame = ecmFrame(kEcmDm1Id, {0x00, 0x00, dtcs[0], dtcs[1], dtcs[2], 0x00, 0x00, 0x00});
        write(frame);
        printTextXY(1, 2, "low->high data %02lx %02lx %02lx %02lx %02lx %02lx %02lx %02lx",
                    static_cast<unsigned long>(frame.data[0]), static_cast<unsigned long>(frame.data[1]),
                    static_cast<unsigned long>(frame.data[2]), static_cast<unsigned long>(frame.data[3]),
                    static_cast<unsigned long>(frame.data[4]), static_cast<unsigned long>(frame.data[5]),
                    static_cast<unsigned long>(frame.data[6]), static_cast<unsigned long>(frame.data[7]));
        m_pendingFrames.clear();
    } else {
        queueBam(dtcs);
        m_bamCursor = 0;
        m_bamRunning = true;
        sendNextBamFrame();
        printText("Send BAM");
    }
}

void ECMCustomIo::queueBam(const std::vector<std::uint8_t>& dtcs)
{
    const std::size_t count = dtcs.size() / 3;
    const std::size_t size = 4 * count + 2;
    const std::size_t packets = (size + 6) / 7;
    m_pendingFrames.clear();
    m_pendingFrames.push_back(ecmFrame(kEcmTpCmId, {0x20, static_cast<std::uint8_t>(size & 0xFF),
                                                    static_cast<std::uint8_t>(size >> 8),
                                                    static_cast<std::uint8_t>(packets & 0xFF), 0xFF, 0xCA, 0xFE,
                                                    0x00}));
    std::vector<std::uint8_t> payload = {0xFF, 0xFF};
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint8_t* dtc = &dtcs[3 * k];
        payload.insert(payload.end(), dtc, dtc + 3);
        payload.push_back(0x80);
        printTextXY(1, static_cast<int>(k) + 2, "BAM data low->high %02lx %02lx %02lx",
                    static_cast<unsigned long>(dtc[0]), static_cast<unsigned long>(dtc[1]),
                    static_cast<unsigned long>(dtc[2]));
    }
    payload.resize(7 * packets, 0xFF);
    for (std::size_t p = 0; p < packets; ++p) {
        std::array<std::uint8_t, 8> bytes{};
        bytes[0] = static_cast<std::uint8_t>(p + 1);
        for (std::size_t i = 0; i < 7; ++i) {
            bytes[i + 1] = payload[7 * p + i];
        }
        m_pendingFrames.push_back(ecmFrame(kEcmTpDtId, bytes));
    }
}
