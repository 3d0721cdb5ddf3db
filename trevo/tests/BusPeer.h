// A trevo_peer process started by a test from the test program's folder:
// the peer process with the bus's own commands.
#pragma once

#include <string>

#include "ZelGeneralTest/PeerProcess.h"

namespace trevo::test {

class BusPeer : public PeerProcess {
public:
    // Starts trevo_peer and waits for "ready".
    BusPeer();

    // Connects and initialises: the handle (65535 when refused).
    int join(const std::string& net, const std::string& mode = "print");
    std::string send(int handle, unsigned id, const std::string& hexBytes);
};

// "rx <handle> <id> <len> <hex>" as a peer prints a received frame.
std::string rxLine(int handle, unsigned id, const std::string& hexBytes);

}  // namespace trevo::test
