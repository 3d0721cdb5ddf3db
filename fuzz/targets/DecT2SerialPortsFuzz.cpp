// The serial ports of a decoder T2. Both ports of module 160 are bound;
// the input is a run of operations, each an operation byte (bit 0 the port:
// 0 channel 43, 1 channel 42; bits 1-2 the kind) and its bytes:
//
//     0  a received frame: a length byte (modulo 9) and that many bytes
//     1  a write: a count byte (modulo 32) and that many bytes
//     2  a read of what is queued: a count byte (modulo 16)
//     3  the line settings message unpacked from the bytes that follow
//        (a length byte modulo 9 and that many bytes)
//
// A model follows every port: a received frame queues bytes 1 up to the
// frame's count (byte 0 / 16, 1 to 7; others queue nothing) while the
// queue has room, reads take them in order, and every write goes out in
// frames of at most seven bytes, count x 16 + port in byte 0, that carry
// exactly the bytes written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <vector>

#include "FuzzSupport.h"
#include "IoFsm/VoDecT2SCom.h"
#include "IoFsmTest/IoFsmTestSupport.h"

namespace {

constexpr std::int32_t kModule = 160;
constexpr std::int32_t kChannels[2] = {43, 42};

class PortRig : public IIoModuleOwner {
public:
    PortRig()
    {
        for (std::int32_t channel : kChannels) {
            fsm.table.addPoint(fsmtest::pointEverywhere(VoDecT2SComType, 600 + channel, 0, 0, channel, "S1"));
            fsm.table.addSerialChannel(600 + channel, 17, 9600, 1, 1, 0);
        }
    }

    ProcessIdent getProcessIdent() const override { return ProcessIdent(-11); }
    void postToSelf(const Message&) override {}
    void canSend(const CanMail& mail) override { sent.push_back(mail); }

    fsmtest::FsmFixture fsm;
    std::vector<CanMail> sent;
};

// The bytes of the input from at, count of them at most.
std::size_t take(std::size_t at, std::size_t count, std::size_t size) { return count < size - at ? count : size - at; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    PortRig rig;
    VoDecT2SCom port0(&rig, 0, kModule, kChannels[0], rig.fsm.table);
    VoDecT2SCom port1(&rig, 0, kModule, kChannels[1], rig.fsm.table);
    VoDecT2InitSCom settings(0, kModule, kChannels[1], rig.fsm.table);
    VoDecT2SCom* ports[2] = {&port0, &port1};
    if (!port0.isBound() || !port1.isBound()) {
        std::abort();
    }
    std::deque<std::uint8_t> queued[2];
    std::size_t at = 0;
    while (at + 2 <= size) {
        const int which = data[at] & 1;
        const int kind = (data[at] >> 1) & 3;
        VoDecT2SCom& port = *ports[which];
        std::deque<std::uint8_t>& model = queued[which];
        const std::uint8_t argument = data[at + 1];
        at += 2;
        if (kind == 0 || kind == 3) {
            const std::size_t length = take(at, argument % 9, size);
            unsigned char frame[8] = {};
            for (std::size_t i = 0; i < length; ++i) {
                frame[i] = data[at + i];
            }
            at += length;
            if (kind == 3) {
                settings.serialize(frame, static_cast<long>(length), false);
                continue;
            }
            port.serialize(frame, static_cast<long>(length), false);
            port.update();
            if (length >= 1 && frame[0] >= 16 && frame[0] < 128) {
                for (std::size_t i = 1; i <= static_cast<std::size_t>(frame[0] / 16) && i < length; ++i) {
                    if (model.size() < static_cast<std::size_t>(VoDecT2SCom::kQueueSize)) {
                        model.push_back(frame[i]);
                    }
                }
            }
        } else if (kind == 1) {
            const std::size_t length = take(at, argument % 32, size);
            rig.sent.clear();
            const std::int32_t written = port.write(data + at, static_cast<std::int32_t>(length));
            if (written != static_cast<std::int32_t>(length)) {
                std::abort();
            }
            std::vector<std::uint8_t> carried;
            for (const CanMail& mail : rig.sent) {
                const int count = mail.data[0] / 16;
                if (mail.functionCode != 8 || mail.module != kModule || count < 1 || count > 7 ||
                    mail.length != count + 1 || (mail.data[0] & 0x0F) != which) {
                    std::abort();
                }
                carried.insert(carried.end(), mail.data + 1, mail.data + mail.length);
            }
            if (carried != std::vector<std::uint8_t>(data + at, data + at + length)) {
                std::abort();
            }
            at += length;
        } else {
            std::uint8_t buffer[16];
            const std::int32_t wanted = argument % 16;
            const std::int32_t got = port.readAvailable(buffer, wanted);
            const std::size_t expected = model.size() < static_cast<std::size_t>(wanted) ? model.size() : wanted;
            if (got != static_cast<std::int32_t>(expected)) {
                std::abort();
            }
            for (std::int32_t i = 0; i < got; ++i) {
                if (buffer[i] != model.front()) {
                    std::abort();
                }
                model.pop_front();
            }
        }
    }
    return 0;
}
