// The port of one line end: a pseudo terminal whose bytes a relay thread
// carries to and from the other end of the pair, in this program or another.
//
// The two ends meet at a local socket named after the pair: the first end
// listens, the second connects. Each end also holds a socket named after the
// end itself, so that no two programs take the same end. When the other end
// goes away, the relay ends and hangs up the pseudo terminal.
#pragma once

#include <string>

namespace pellan {

class PortRelay {
public:
    // Makes the port and starts its relay: the device name of the port, or
    // an empty name with the reason in error.
    static std::string start(const std::string& pairSocket, const std::string& endSocket, std::string& error);
};

}  // namespace pellan
