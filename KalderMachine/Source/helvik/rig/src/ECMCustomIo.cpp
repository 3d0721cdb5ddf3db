#include "HelvikRig/ECMCustomIo.h"

#include <cmath>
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

DDCanMail ecmFrame(std::uint32_t id, std::initializer_list<std::uint8_t> bytes)
{
    DDCanMail frame{};
    frame.id = id;
    frame.length = 8;
    std::size_t i = 0;
    for (std::uint8_t byte : bytes) {
        frame.data[i++] = byte;
    }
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
    using namespace j1939id;
    m_builder.addSignal(J1939_EEC2, kPercentLoad, "Percent load", 0, 0, 0);
    m_builder.addSignal(J1939_EEC1, kEngineSpeed, "Engine rpm", 0, 0, 0);
    m_builder.addSignal(J1939_EEC2, kPedalPosition, "Pedal position", 0, 0, 0);
    m_builder.addSignal(J1939_ET1, kCoolantTemperature, "Engine water temp", 0, 0, 0);
    m_builder.addSignal(J1939_ET1, kFuelTemperature, "Engine fuel temp", 0, 0, 0);
    m_builder.addSignal(J1939_ET1, kOilTemperature, "Engine oil temp", 0, 0, 0);
    m_builder.addSignal(J1939_EFL_P1, kFuelPressure, "Fuel pressure(bar)", 0, 0, 0);
    m_builder.addSignal(J1939_EFL_P1, kOilPressure, "Engine oil pressure(bar)", 0, 0, 0);
    m_builder.addSignal(J1939_IC1, kBoostPressure, "Boost pressure(bar)", 0, 0, 0);
    m_builder.addSignal(J1939_IC1, kIntakeManifoldTemperature, "Intake manifold temp(deg)", 0, 0, 0);
    m_builder.addSignal(J1939_LFE1, kFuelRate, "FuelRate (l/hour)", 0, 0, 0);
    m_builder.addSignal(J1939_HOURS, kEngineHours, "Tot engine hours", 0, 0, 0);
    m_builder.addSignal(J1939_VEP1, kBatteryVoltage, "Battery voltage", 25, 0, 0);
    if (m_afterTreatment) {
        m_builder.addSignal(J1939_AT1S, kSoot, "Soot", 0, 0, 0);
        m_builder.addSignal(J1939_AT1S, kAsh, "Ash", 0, 0, 0);
        m_builder.addSignal(J1939_DPFC1, kRegenerationStatus, "Reg. status", 0, 0, 0);
        m_builder.addSignal(J1939_DPFC1, kRegenerationInhibit, "Reg. inhibit", 0, 0, 0);
        m_builder.addSignal(J1939_DPFC1, kHighExhaustTemperature, "High exhaust temp", 0, 0, 1);
        m_builder.addSignal(J1939_DPFC1, kFilterStatus, "Filter status (0,1,2,3", 0, 0, 0);
    }
    if (m_def) {
        m_builder.addSignalWithId(kEcmDefLevelId, J1939_AT1T1I, kDefLevel, "Diesel exhaust fluid(DEF) level", 0, 0, 0);
        m_builder.addSignal(J1939_DEF_WARNINGS, kDefRestriction, "DEF restriction (0,1,2,3)", 0, 0, 3);
        m_builder.addSignal(J1939_DEF_WARNINGS, kDefWarning, "DEF (0,1,2,3)", 0, 0, 3);
        m_builder.addSignal(J1939_DEF_RESTRICTIONS, kDefQualityRestriction, "DEF quality restriction (0,1,2,3)", 0, 0,
                            0);
        m_builder.addSignal(J1939_DEF_RESTRICTIONS, kDefTamperingRestriction, "DEF tampering restriction (0,1,2,3)",
                            0, 0, 0);
        m_builder.addSignal(J1939_PREHEAT, kPreHeatActive, "Pre heat active", 0, 0, 0);
        m_builder.addSignal(J1939_SERVICE, kAshLoadFilterExchange, "Ash load filter exchange", 0, 0, 0);
        m_builder.addSignal(J1939_SERVICE, kEngineOilExchange, "Engine oil exchange", 0, 0, 0);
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
    if (timerId == m_fastTimer) {
        for (std::int32_t message : kEcmFastMessages) {
            sendMessage(message);
        }
        if (!m_pendingFrames.empty() && m_autoSendFaults && m_bamRunning) {
            sendNextBamFrame();
        }
    } else if (timerId == m_slowTimer) {
        for (std::int32_t message : kEcmSlowMessages) {
            sendMessage(message);
        }
        if (m_afterTreatment) {
            for (std::int32_t message : kEcmAfterTreatmentMessages) {
                sendMessage(message);
            }
        }
        if (m_def) {
            for (std::int32_t message : kEcmDefMessages) {
                sendMessage(message);
            }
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
        DDCanMail frame{};
        frame.id = kEcmTpDtId;
        frame.length = 8;
        frame.data[0] = static_cast<std::uint8_t>(p + 1);
        for (std::size_t i = 0; i < 7; ++i) {
            frame.data[i + 1] = payload[7 * p + i];
        }
        m_pendingFrames.push_back(frame);
    }
}
