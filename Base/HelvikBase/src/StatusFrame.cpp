/*
 * Adds the data bytes and the timing rules of a status frame to a transmission object that does
 * the sending. Either configure or takeTiming sets the timing, and both then restart a cyclic
 * transmission so that it runs with the new values.
 */
#include "HelvikBase/StatusFrame.h"

#include "Base/iomodules/FrameBits.h"

StatusFrame::StatusFrame(std::uint16_t functionCode, std::uint16_t length, int periodByte, ModeOf modeOf)
    : m_length(length), m_periodByte(periodByte), m_modeOf(modeOf), m_transmission(functionCode, length)
{
}

// A frame made this way has no mode function, so configure must not be called on it; its timing
// comes through takeTiming.
StatusFrame::StatusFrame(std::uint16_t functionCode, std::uint16_t length)
    : StatusFrame(functionCode, length, 0, nullptr)
{
}

void StatusFrame::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_transmission.start(net, moduleNumber);
}

void StatusFrame::configure(const std::uint8_t* record)
{
    // The record must reach at least to m_periodByte. A byte of 5 there gives five units of
    // kFramePeriodUnitMs.
    m_transmission.setPeriod(record[m_periodByte] * kFramePeriodUnitMs);
    m_transmission.setMode(m_modeOf(record));
    m_transmission.restartIfCyclic();
}

bool StatusFrame::takeTiming(const CanMail& init, std::uint8_t periodsMessage, std::uint8_t modesMessage,
                             const InputTiming& timing, std::int32_t unitMs)
{
    // False means that no timing was taken from the message, and the transmission is then not
    // restarted.
    if (!m_transmission.takeTiming(init, periodsMessage, modesMessage, timing, unitMs)) {
        return false;
    }
    m_transmission.restartIfCyclic();
    return true;
}

void StatusFrame::sendOnTrigger(std::int32_t trigger)
{
    m_transmission.sendOnTrigger(trigger);
}

void StatusFrame::setByte(std::int32_t index, std::uint8_t value)
{
    // An index of -1, which an output without diagnostic bits has, is ignored here.
    if (index >= 0 && index < m_length) {
        m_transmission.frame().data[index] = value;
    }
}
