// The serial I/O line's framing: the input reaches the parser in reads
// whose sizes come from the input's first byte (the way frames split over
// reads on the line), and every packet it gives must frame and unframe back
// to itself. The parser's buffer never grows beyond its size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "IoFsm/VoIoDccmDataParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    if (size == 0) {
        return 0;
    }
    const std::size_t step = 1 + data[0] % 16;
    VoIoDccmDataParser parser;
    std::vector<VoIoDccmPacket> packets;
    for (std::size_t at = 1; at < size; at += step) {
        const std::size_t length = at + step <= size ? step : size - at;
        parser.parse(data + at, static_cast<long>(length), packets);
        if (parser.pendingBytes() > VoIoDccmDataParser::kBufferSize) {
            std::abort();
        }
    }
    for (const VoIoDccmPacket& packet : packets) {
        if (packet.length > VoIoDccmPacket::kMaxData) {
            std::abort();
        }
        std::uint8_t raw[1 + VoIoDccmPacket::kMaxData];
        raw[0] = packet.type;
        for (std::uint8_t i = 0; i < packet.length; ++i) {
            raw[1 + i] = packet.data[i];
        }
        std::uint8_t framed[2 * sizeof raw + 2];
        const long framedLength = VoIoDccmDataParser::frame(raw, 1 + packet.length, framed, sizeof framed);
        if (framedLength < 0) {
            std::abort();
        }
        std::uint8_t out[VoIoDccmDataParser::kMaxUnframed];
        long next = 0;
        const long unframed = VoIoDccmDataParser::unframe(framed, framedLength, out, next);
        if (unframed != 1 + packet.length || next != framedLength) {
            std::abort();
        }
        for (long i = 0; i < unframed; ++i) {
            if (out[i] != raw[i]) {
                std::abort();
            }
        }
    }
    return 0;
}
