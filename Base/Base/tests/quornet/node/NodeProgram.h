// NodeProgram: a quornode_peer program of one module on a base port, in a
// temporary folder of its own, driven by the node tests over its standard
// input and output; with the helpers that subscribe and wait for the
// subscription to reach a publisher and collect the events a subscriber
// reports.
#ifndef BASE_TESTS_QUORNET_NODE_NODEPROGRAM_H
#define BASE_TESTS_QUORNET_NODE_NODEPROGRAM_H

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasicTest/TempFolder.h"
#include "ZelGeneralTest/PeerProcess.h"

namespace nodeprocesstest {

using namespace std::chrono_literals;

inline std::string endPointOf(int port)
{
    return "127.0.0.1:" + std::to_string(port);
}

// A program of the module on the base port, in a folder of its own;
// modules: the configuration's.
class NodeProgram {
public:
    NodeProgram(int module, int basePort, const std::string& modules, bool disabled = false)
        : process(arguments(module, basePort, modules, disabled), folder.path(), "quornode_peer")
    {
        const std::string line = process.waitFor("guid ");
        guid = line.empty() ? std::string() : line.substr(5);
    }

    static std::vector<std::string> arguments(int module, int basePort, const std::string& modules, bool disabled)
    {
        std::vector<std::string> words{std::to_string(module), "-port=" + std::to_string(basePort),
                                       "-modules=" + modules};
        if (disabled) {
            words.push_back("-disabled");
        }
        return words;
    }

    // The words of the next line with the prefix (empty when none came).
    // On a loaded machine a session may take several handshakes to come.
    std::vector<std::string> next(const std::string& prefix, std::chrono::milliseconds limit = 90s)
    {
        std::istringstream in(process.waitFor(prefix, limit));
        std::vector<std::string> words;
        for (std::string word; in >> word;) {
            words.push_back(word);
        }
        return words;
    }

    // "peer available <end point>": the guid and the guid-changed flag.
    std::vector<std::string> peerAvailable(int port, std::chrono::milliseconds limit = 90s)
    {
        return next("peer available " + endPointOf(port) + " ", limit);
    }

    // "node available <end point>": the guid and the node object.
    std::vector<std::string> nodeAvailable(int port, std::chrono::milliseconds limit = 90s)
    {
        return next("node available " + endPointOf(port) + " ", limit);
    }

    // The next "peer available" or "node available" line of the end point
    // whose guid is not the old one: under load a session may drop and come
    // back before a restart, and the lines of the old instance that this
    // leaves behind say nothing about the new one.
    std::vector<std::string> availableAgain(const std::string& what, int port, const std::string& oldGuid,
                                            std::chrono::milliseconds limit = 90s)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            std::vector<std::string> words = next(what + " available " + endPointOf(port) + " ", left);
            if (words.size() < 4 || words[3] != oldGuid) {
                return words;
            }
        }
    }

    std::string find(const std::string& nodeGuid)
    {
        const std::string answer = process.ask("find " + nodeGuid, "found");
        return answer.empty() ? std::string() : answer.substr(answer.rfind(' ') + 1);
    }

    std::string peers() { return process.ask("peers", "peers"); }

    TempFolder folder;
    PeerProcess process;
    std::string guid;
};

// The subscriber subscribes to the events; then "plain 0" is published from
// the publisher until the subscriber has one: the subscription has reached
// the publisher.
inline ::testing::AssertionResult subscribed(NodeProgram& publisher, NodeProgram& subscriber)
{
    const std::string answer = subscriber.process.ask("subscribe", "subscribed");
    if (answer != "subscribed events") {
        return ::testing::AssertionFailure() << "the subscription was answered \"" << answer << "\"";
    }
    const auto deadline = std::chrono::steady_clock::now() + 40s;
    while (std::chrono::steady_clock::now() < deadline) {
        publisher.process.tell("publish plain 0");
        if (!subscriber.process.waitFor("got plain 0", 300ms).empty()) {
            return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << "the subscription did not reach the publisher";
}

// The next "got" lines of the subscriber, leaving out the probes.
inline std::vector<std::string> received(NodeProgram& subscriber, std::size_t count)
{
    std::vector<std::string> lines;
    while (lines.size() < count) {
        const std::string line = subscriber.process.waitFor("got ", 30s);
        if (line.empty()) {
            break;
        }
        if (line != "got plain 0") {
            lines.push_back(line);
        }
    }
    return lines;
}

} // namespace nodeprocesstest

#endif
