// An X server of the test's own (Xvfb) on a display number that no other
// X server of the machine holds while it runs.
//
// A server that chooses its own number (-displayfd) in a network namespace
// of its own always finds display 0 free, as the socket it looks at is the
// namespace's: tests side by side then all ran on display 0, and their
// servers compiled their keymaps into the one file of that number
// (/var/lib/xkb/server-0.xkm), so that a server died at its start (no
// display for xdotool) or ran with a keymap another was writing (typed
// keys lost). The number here is held through the server's lock file in
// /tmp, which every X server of the machine honours: a number another
// server holds is refused at once, and the next one is tried. The server
// is ready once the lock file names it and a client is served on it: the
// server that holds a number serves clients of every network namespace
// through its socket in /tmp/.X11-unix, so a client served before the
// refused server has ended may have been served by another test's, which
// took the windows with it when that test ended.
#ifndef HELVIK_TESTS_OWNXSERVER_H
#define HELVIK_TESTS_OWNXSERVER_H

#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "RigRunTools.h"
#include "ZelGeneralTest/ChildProgram.h"

class OwnXServer {
public:
    // Starts Xvfb with the screen ("1280x800x24"), without TCP, trying the
    // numbers from the one given (a random one when not given) in turn;
    // asks the server with xdotool whether it serves. display() is empty
    // when no number could be had; output() says what the servers tried
    // said.
    OwnXServer(const std::string& xvfb, const std::string& xdotool, const std::string& screen,
               const RigEnvironment& environment, int from = randomNumber())
    {
        for (int attempt = 0, number = from; attempt < kAttempts && m_display.empty();
             ++attempt, number = number < kLastDisplay ? number + 1 : kFirstDisplay) {
            const std::string display = ":" + std::to_string(number);
            m_server = std::make_unique<ChildProgram>(
                xvfb, std::vector<std::string>{display, "-nolisten", "tcp", "-screen", "0", screen}, "/", environment);
            if (serves(number, xdotool, environment)) {
                m_display = display;
            } else {
                m_tried += m_server->output();
                m_server->signal(SIGKILL);
                m_server->waitForExit();
            }
        }
    }
    ~OwnXServer() { end(); }
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;

    // ":<n>", or empty.
    const std::string& display() const { return m_display; }
    std::string output() const { return m_tried + (m_server ? m_server->output() : std::string()); }
    // The server on the display, or null without one.
    const ChildProgram* server() const { return m_display.empty() ? nullptr : m_server.get(); }
    // Ends the server (SIGTERM) and waits for its end.
    void end()
    {
        if (!m_display.empty() && !m_ended) {
            m_ended = true;
            m_server->signal(SIGTERM);
            m_server->waitForExit();
        }
    }

private:
    // Above the numbers people choose by hand and those xvfb-run counts up
    // from 99.
    static constexpr int kFirstDisplay = 200;
    static constexpr int kLastDisplay = 999;
    static constexpr int kAttempts = 20;

    static int randomNumber()
    {
        std::mt19937 random(std::random_device{}());
        return std::uniform_int_distribution<int>(kFirstDisplay, kLastDisplay)(random);
    }

    // Whether the server holds the number and serves a client on it
    // within 30 s; false at once when it has ended (the number is
    // another's).
    bool serves(int number, const std::string& xdotool, const RigEnvironment& environment)
    {
        RigEnvironment withDisplay = environment;
        withDisplay.push_back({"DISPLAY", ":" + std::to_string(number)});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            if (m_server->output().find("Fatal server error") != std::string::npos) {
                return false;
            }
            if (m_server->pid() > 0 && lockHolder(number) == m_server->pid()) {
                ChildProgram ask(xdotool, {"getdisplaygeometry"}, "/", withDisplay);
                if (ask.waitForExit(std::chrono::seconds(10)) == 0) {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    // The process the lock file of the number names (an X server writes
    // its process id there), or -1 without one.
    static pid_t lockHolder(int number)
    {
        std::ifstream lock("/tmp/.X" + std::to_string(number) + "-lock");
        long pid = -1;
        return lock >> pid ? static_cast<pid_t>(pid) : -1;
    }

    std::unique_ptr<ChildProgram> m_server;
    std::string m_display;
    std::string m_tried;
    bool m_ended = false;
};

#endif
