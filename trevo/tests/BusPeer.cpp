/*
 * Turns calls into command lines for the peer process and its answers back into handles or text.
 * join() must come first, as send() needs the handle it returns.
 */
#include "BusPeer.h"

namespace trevo::test {

BusPeer::BusPeer() : PeerProcess({}, "", "trevo_peer") {}

int BusPeer::join(const std::string& net, const std::string& mode)
{
    std::string line = ask("connect " + net, "handle");
    if (line.empty()) {
        return -1;
    }
    // Skips the seven characters of "handle ", so "handle 12" gives 12.
    int handle = std::stoi(line.substr(7));
    // A refused connection has nothing to initialise; its 65535 is still returned for the caller
    // to check.
    if (handle != 0xFFFF) {
        ask("init " + std::to_string(handle) + " " + mode, "init");
    }
    return handle;
}

std::string BusPeer::send(int handle, unsigned id, const std::string& hexBytes)
{
    // Two hex digits make a byte, so "0a0b" has length 2; "-" stands for no data.
    std::string length = std::to_string(hexBytes == "-" ? 0 : hexBytes.size() / 2);
    return ask("send " + std::to_string(handle) + " " + std::to_string(id) + " " + length + " " + hexBytes, "sent");
}

std::string rxLine(int handle, unsigned id, const std::string& hexBytes)
{
    std::string length = std::to_string(hexBytes == "-" ? 0 : hexBytes.size() / 2);
    return "rx " + std::to_string(handle) + " " + std::to_string(id) + " " + length + " " + hexBytes;
}

}  // namespace trevo::test
