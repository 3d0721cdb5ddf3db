/*
 * Configures an absolute encoder over CANopen and sets its preset, as a state machine that puts at
 * most one mail into out per step() call and returns true when that mail is to be sent. Request
 * states are followed by a waiting state, which consumes the answer that onResponse() stored.
 * Unanswered requests are repeated; then the machine pauses in state 6, resets the node to
 * pre-operational and configures it again. startPreset() switches the machine to its preset
 * branch, whose outcome the caller polls with takePresetResult().
 */
#include "RBInterface/AbsoluteEncoderControl.h"

#include <cstdlib>

#include "RBInterface/CanOpenMails.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanOpenCodes.h"

namespace {

constexpr const char* kEncoderControlSource = "AbsoluteEncoderControl";
constexpr std::int32_t kEncoderAnswerMs = 500;
constexpr std::int32_t kEncoderSilenceMs = 5000;
constexpr std::int32_t kEncoderRequests = 3;
constexpr std::int32_t kEncoderPresetTolerance = 21;

} // namespace

// The mask keeps the node in the 7 bits of a CANopen node id, so identifiers such as 0x180 + node
// cannot run into the next function code.
AbsoluteEncoderControl::AbsoluteEncoderControl(std::uint8_t node, bool tpdo3Layout, ZelStopWatch::TickSource ticks)
    : m_watch(ticks), m_tpdo3Layout(tpdo3Layout), m_node(static_cast<std::uint8_t>(node & 0x7F))
{
}

void AbsoluteEncoderControl::onResponse(const CanMail& response)
{
    m_response = response;
    m_responseReceived = true;
}

// Replaces whatever state the machine was in. Nothing is sent yet: state 9 first lets the 500 ms
// pass and then checks the position.
void AbsoluteEncoderControl::startPreset(std::int32_t target)
{
    m_targetRaw = target;
    m_presetResult = kPresetBusy;
    m_watch.startWithTimeout(kEncoderAnswerMs, true);
    m_state = 9;
}

// A final result is handed out once and then cleared to kPresetNone, while kPresetBusy stays until
// the machine finishes.
std::int32_t AbsoluteEncoderControl::takePresetResult()
{
    const std::int32_t result = m_presetResult;
    if (result == kPresetDone || result == kPresetFailed) {
        m_presetResult = kPresetNone;
    }
    return result;
}

// The answer time starts here and not when the mail leaves, so the caller has to send out
// promptly. The state already moves on to the one that waits.
bool AbsoluteEncoderControl::request(CanMail& out, std::uint16_t index, std::uint8_t subindex, std::uint32_t value,
                                     std::uint16_t length, std::int32_t next)
{
    out.functionCode = canopen::kSdoRequestFunction;
    out.broadcast = 0;
    rb::io::putSdoDownload(out, index, subindex, value, length);
    m_watch.startWithTimeout(kEncoderAnswerMs, true);
    m_state = next;
    return true;
}

// NMT commands are not answered, so no watch is started; the addressed node travels in the data of
// the broadcast mail.
bool AbsoluteEncoderControl::nmt(CanMail& out, std::uint8_t command, std::int32_t next)
{
    out.functionCode = canopen::kNmtFunction;
    out.broadcast = 1;
    rb::io::putNodeCommand(out, command, m_node);
    m_state = next;
    return true;
}

bool AbsoluteEncoderControl::isAnswer(std::uint16_t index, std::uint8_t subindex, bool fullLength)
{
    if (!m_responseReceived) {
        return false;
    }
    // The answer is used up even if it does not match, so a late answer to another request is
    // dropped and the waiting goes on until the timeout.
    m_responseReceived = false;
    const CanMail& r = m_response;
    if (fullLength && r.length != 8) {
        return false;
    }
    // 0x60 confirms an SDO download. The index comes back low byte first: 0x1802 has to appear as
    // 0x02, 0x18.
    return r.data[0] == 0x60 && r.data[1] == (index & 0xFF) && r.data[2] == (index >> 8) && r.data[3] == subindex &&
           r.data[4] == 0 && r.data[5] == 0 && r.data[6] == 0 && r.data[7] == 0;
}

void AbsoluteEncoderControl::await(std::uint16_t index, std::uint8_t subindex, bool fullLength, std::int32_t next,
                                   std::int32_t repeat)
{
    if (isAnswer(index, subindex, fullLength)) {
        m_retries = 0;
        m_state = next;
        return;
    }
    if (!m_watch.isExpired()) {
        return;
    }
    // The first and second timeout repeat the request, the third gives up, about 1.5 s after the
    // first request. An accepted answer clears the count, so the next object gets its own three
    // attempts.
    if (++m_retries < kEncoderRequests) {
        m_state = repeat;
    } else {
        m_watch.startWithTimeout(kEncoderSilenceMs, true);
        m_state = 6;
    }
}

bool AbsoluteEncoderControl::step(CanMail& out)
{
    const std::uint32_t tpdo1 = 0x180u + m_node;
    switch (m_state) {
    case 0:
        return m_tpdo3Layout ? request(out, 0x1802, 1, 0x280u + m_node, 8, 1) : request(out, 0x1801, 2, 1, 8, 1);
    case 1:
        m_tpdo3Layout ? await(0x1802, 1, true, 2, 0) : await(0x1801, 2, true, 2, 0);
        return false;
    // Bit 31 of a PDO's COB-ID marks the PDO as not valid, which switches off TPDO1. Node 5 gives
    // 0x80000185.
    case 2: return request(out, 0x1800, 1, tpdo1 | 0x80000000u, 8, 3);
    case 3: await(0x1800, 1, true, m_tpdo3Layout ? 7 : 4, 2); return false;
    case 4: return request(out, 0x1017, 0, 1000, 6, 5);
    case 5: await(0x1017, 0, false, 7, 4); return false;
    case 7: return nmt(out, 0x01, 8);
    case 8:
        if (!m_encoderOk) {
            m_watch.startWithTimeout(kEncoderSilenceMs, true);
            m_state = 6;
        }
        return false;
    // Left early when the encoder reports in again. Otherwise the node is put into pre-operational
    // after 5 s and the configuration restarts at state 0 with a fresh retry count.
    case 6:
        if (m_encoderOk) {
            m_watch.stop();
            m_state = 8;
            return false;
        }
        if (m_watch.isExpired()) {
            m_retries = 0;
            return nmt(out, 0x80, 0);
        }
        return false;
    case 9:
        if (!m_watch.isExpired()) {
            return false;
        }
        // The preset is refused when the encoder stands too far from the target: for a target of
        // 1000, 1021 still passes and 1022 fails.
        if (std::abs(m_currentRaw - m_targetRaw) > kEncoderPresetTolerance) {
            m_presetResult = kPresetFailed;
            m_state = 8;
            return false;
        }
        return request(out, 0x6003, 0, 0, 8, 10);
    // Unlike await(), a missing answer is not retried here but ends the preset as failed.
    case 10:
        if (isAnswer(0x6003, 0, true)) {
            m_presetResult = kPresetDone;
            m_state = 8;
        } else if (m_watch.isExpired()) {
            m_presetResult = kPresetFailed;
            m_state = 8;
        }
        return false;
    default: DebugInfo::reportAssert(kEncoderControlSource, 365); return false;
    }
}
