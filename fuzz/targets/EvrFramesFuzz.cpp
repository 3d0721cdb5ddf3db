// The lines of the event-recorder channels: the bytes of one read, collected
// into lines, each parsed as a request (checksum check off and on) and as
// the acknowledgement of a push.
#include <cstddef>
#include <cstdint>
#include <string>

#include "EvrHandler/EventTcpServer.h"
#include "EvrHandler/EvrFrame.h"
#include "EvrHandler/OtaRequestParser.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    evr::OtaRequestParser unchecked(false, [](std::int32_t) { return true; });
    evr::OtaRequestParser checked(true, [](std::int32_t) { return false; });
    evr::FrameLineCollector lines;
    const auto parse = [&](const std::string& line, bool overlong) {
        if (overlong) {
            return;
        }
        unchecked.parse(line);
        checked.parse(line);
        std::uint8_t sequence = 0;
        evr::EventTcpServer::readAcknowledgement(line, true, sequence);
        evr::EventTcpServer::readAcknowledgement(line, false, sequence);
    };
    lines.add(reinterpret_cast<const char*>(data), size, parse);
    // The whole input as one line too, ended or not.
    parse(std::string(reinterpret_cast<const char*>(data), size), false);
    return 0;
}
