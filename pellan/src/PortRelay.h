// The port of one line end: a pseudo terminal whose bytes a relay thread
// carries to and from the other end of the pair, in this program or another.
//
// The two ends meet at a local socket named after the pair: the first end
// listens, the second connects; either takes only a process of its own user
// for the other end. Each end also holds a socket named after the end itself,
// so that no two programs take the same end. When the other end goes away,
// the relay writes out to the port what the other end had still sent, ends,
// and hangs up the pseudo terminal; its device name is then free for any
// other terminal.
#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace pellan {

class PortRelay {
public:
    // Makes the port and starts its relay: the relay, or null with the
    // reason in error.
    static std::shared_ptr<PortRelay> start(const std::string& pairSocket, const std::string& endSocket,
                                            std::string& error);

    PortRelay(const PortRelay&) = delete;
    PortRelay& operator=(const PortRelay&) = delete;

    const std::string& deviceName() const { return m_deviceName; }
    // False once the relay has ended: its pseudo terminal is closed and its
    // end socket given back.
    bool running() const;

private:
    PortRelay(std::string pairSocket, std::string deviceName, int master, int slave, int endSocket);
    void run();
    // Closes the terminal and the end socket.
    void finish();

    const std::string m_pairSocket;
    const std::string m_deviceName;
    const int m_master;
    const int m_slave;
    const int m_endSocket;
    mutable std::mutex m_mutex;
    bool m_ended = false;
};

}  // namespace pellan
