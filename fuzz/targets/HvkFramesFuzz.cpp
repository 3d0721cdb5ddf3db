// The HVK request lines: the bytes of one read, collected into lines, each
// checked as a frame and, when the checks pass, turned into its request;
// the same bytes as one status-port request.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "HelvikBase/HvkProtocol.h"
#include "HelvikBase/HvkRequests.h"
#include "HelvikBase/HvkStatusServer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    const char* bytes = reinterpret_cast<const char*>(data);
    hvk::HvkLineCollector lines;
    const auto handle = [](const std::string& line, bool overlong) {
        hvk::Frame frame;
        if (!overlong && hvk::checkFrame(line, frame) == hvk::FrameCheck::kGood) {
            buildHvkRequest(frame);
        }
    };
    lines.add(bytes, size, handle);
    // The whole input as one line too, ended or not.
    handle(std::string(bytes, size), false);
    HvkStatusSrv::replyTo(bytes, size, true);
    return 0;
}
