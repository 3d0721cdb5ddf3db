// HVK against the real Helvik (the fixture table) on a simulated bus of its
// own: a bus peer plays App and sends SYNC once started, a raw bus peer
// configures the central IoT2 unit 0 (node 32) as App would and watches its
// digital input frame (0x1A0), and TCP clients on 127.0.0.1 send the
// requests, good and bad.
#include <signal.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "HelvikProcessTools.h"

namespace {

constexpr const char* kDigitalFrame = " 416 5 ";
constexpr const char* kSyncFrame = " 128 0 -\n";

// Waits for the count-th SYNC on the bus after the position: the bus's own
// clock, which the module answers. Answers the position after it (npos:
// none within 10 s).
std::size_t afterSyncs(ChildProgram& raw, std::size_t from, int count)
{
    for (int i = 0; i < count && from != std::string::npos; ++i) {
        const std::size_t at = raw.waitFor(kSyncFrame, from, std::chrono::seconds(10));
        from = at == std::string::npos ? at : at + std::string(kSyncFrame).size();
    }
    return from;
}

// The data of the last digital input frame of node 32 after the position,
// with the position after it; empty when none came.
std::string lastDigitalFrame(const std::string& output, std::size_t from, std::size_t& after)
{
    std::string data;
    for (std::size_t at = output.find(kDigitalFrame, from); at != std::string::npos;
         at = output.find(kDigitalFrame, at + 1)) {
        const std::size_t start = at + std::string(kDigitalFrame).size();
        const std::size_t end = output.find('\n', start);
        if (end == std::string::npos) {
            break;
        }
        data = output.substr(start, end - start);
        after = end;
    }
    return data;
}

// Waits until a digital input frame other than the given one has come
// after the position; answers its data (empty: none within 10 s).
std::string awaitOtherDigitalFrame(ChildProgram& raw, const std::string& previous, std::size_t from)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        std::size_t after = from;
        const std::string data = lastDigitalFrame(raw.output(), from, after);
        if (!data.empty() && data != previous) {
            return data;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "";
}

TEST(HelvikHvkProcessTest, RequestsAnsweredInOrderSyncToldAndAnInputAndAModuleChangedOnTheBus)
{
    HelvikBesideAppPeer system;
    HelvikTestFolder rawFolder;
    const int requestPort = testPort();
    ASSERT_NO_FATAL_FAILURE(system.start(KALDER_HELVIK_FIXTURE));
    ChildProgram& helvik = *system.helvik;
    ChildProgram& peer = *system.peer;
    expectHelvikOrder(helvik, {"Io init done in App1", "System started"});
    ASSERT_NE(std::string::npos, peer.waitFor("NMT start node 96"));

    // The raw peer makes pins 0 to 3 of node 32 digital inputs (command 1;
    // the fixture's central switch, connector 108, is pin 0), sends them on
    // SYNC (command 3, modes in byte 6) and prints every frame it gets.
    ChildProgram raw(KALDER_TREVO_PEER, {}, rawFolder.path, system.environment);
    const std::string handle = connectRawPeer(raw, "MAIN/0", "print");
    ASSERT_NE("", handle);
    raw.type("send " + handle + " 1312 6 01dd00000000\n");
    raw.type("send " + handle + " 1312 8 0300000000640200\n");
    const std::size_t firstFrame = raw.waitFor(kDigitalFrame, 0, std::chrono::seconds(20));
    ASSERT_NE(std::string::npos, firstFrame)
        << raw.output().substr(raw.output().size() > 3000 ? raw.output().size() - 3000 : 0);
    ASSERT_NE(std::string::npos, afterSyncs(raw, firstFrame, 3));
    std::size_t after = 0;
    const std::string before = lastDigitalFrame(raw.output(), 0, after);
    ASSERT_EQ("0000000000", before);

    HvkTestClient status(requestPort + 1);
    ASSERT_TRUE(status.isConnected());
    EXPECT_EQ("$01B0:READY*0000\r\n", status.ask("$0130:*ABCD\r\n"));
    HvkTestClient client(requestPort);
    ASSERT_TRUE(client.isConnected());
    struct Case {
        const char* request;
        const char* reply;
    };
    const Case cases[] = {
        {"$0130:*0000\r\n", "$01B0:READY*0000\r\n"},
        {"$013A:*0000\r\n", "$013a:fe,\"COMMAND NOT SUPPORTED\"*ABCD\r\n"},
        {"$0133:*0000\r\n", "$0133:fe,\"COMMAND NOT SUPPORTED\"*ABCD\r\n"},
        {"$0237:0,0,ALL,IO_INP_FIXTURE_CENTRAL_SWITCH*0000\r\n",
         "$02B7:0001,IO_INP_FIXTURE_CENTRAL_SWITCH,0,0,ALL,\"0.000000e+000\",*0000\r\n"},
        {"$0338:0001,0,0,B1M,IO_INP_FIXTURE_CENTRAL_SWITCH,1.000000e+000*0000\r\n",
         "$0338:ae,\"SIGNAL(S) NOT SET\"*ABCD\r\n"},
        {"$0535:0001,0,0,B1M,IO_INP_FIXTURE_CENTRAL_SWITCH,1*0000\r\n", "$05b5:ACK*ABCD\r\n"},
        {"$0338:0001,0,0,B1M,IO_INP_FIXTURE_CENTRAL_SWITCH,1.000000e+000*0000\r\n", "$03b8:ACK*ABCD\r\n"},
        {"$0237:0,0,ALL,IO_INP_FIXTURE_CENTRAL_SWITCH*0000\r\n",
         "$02B7:0001,IO_INP_FIXTURE_CENTRAL_SWITCH,0,0,ALL,\"1.000000e+000\",*0000\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.reply, client.ask(c.request)) << c.request;
    }

    // Requests come as a byte stream: one split into single bytes, several
    // in one send, each answered in order.
    client.sendByteByByte("$0730:*0000\r\n");
    EXPECT_EQ("$07B0:READY*0000\r\n", client.readLine());
    client.send("$0130:*0000\r\n$0331:x*0000\r\n$0430:*00");
    client.send("00\r\n");
    EXPECT_EQ("$01B0:READY*0000\r\n", client.readLine());
    EXPECT_EQ("$0331:fc,\"COMMAND SYNTAX ERROR\"*ABCD\r\n", client.readLine());
    EXPECT_EQ("$04B0:READY*0000\r\n", client.readLine());

    // The peer's SYNC, told plainly once asked for, until switched off.
    EXPECT_EQ("$05be:1*0000\r\n", client.ask("$053E:1,0,1*0000\r\n"));
    EXPECT_EQ("$05bf:*0000\r\n", client.readLine());
    client.send("$063E:0,0,1*0000\r\n");
    std::string line = client.readLine();
    for (int skipped = 0; line == "$05bf:*0000\r\n" && skipped < 100; ++skipped) {
        line = client.readLine();
    }
    EXPECT_EQ("$06be:0*0000\r\n", line);
    // Three SYNCs later nothing is told before the answer to a request.
    EXPECT_NE(std::string::npos, afterSyncs(raw, raw.output().size(), 3));
    EXPECT_EQ("$08B0:READY*0000\r\n", client.ask("$0830:*0000\r\n"));

    // The set input goes out in the module's next frames.
    const std::size_t setAt = raw.output().size();
    EXPECT_EQ("0001000000", awaitOtherDigitalFrame(raw, before, setAt));

    // Disconnected by its marking, the module sends nothing; connected again
    // it answers SYNC as before.
    EXPECT_EQ("$01c1:ACK*ABCD\r\n", client.ask("$0141:0001,D510,1*0000\r\n"));
    // An answer to a SYNC from before may come within the next two; none of
    // the five after them is answered.
    const std::size_t quietFrom = afterSyncs(raw, raw.output().size(), 2);
    const std::size_t quietTo = afterSyncs(raw, quietFrom, 5);
    ASSERT_NE(std::string::npos, quietTo);
    EXPECT_EQ(std::string::npos, raw.output().substr(0, quietTo).find(kDigitalFrame, quietFrom));
    EXPECT_EQ("$01c1:ACK*ABCD\r\n", client.ask("$0141:0001,D510,0*0000\r\n"));
    EXPECT_NE(std::string::npos, raw.waitFor(kDigitalFrame, quietFrom));

    // A second client waits until the first closes.
    HvkTestClient second(requestPort);
    ASSERT_TRUE(second.isConnected());
    second.send("$0230:*0000\r\n");
    EXPECT_EQ("", second.readLine(std::chrono::milliseconds(500)));
    client.close();
    EXPECT_EQ("$02B0:READY*0000\r\n", second.readLine());

    // Bad input, bounded in count: a 10,000-byte line, then random lines
    // with NUL bytes and bytes above 0x7E, each answered once; an abrupt
    // close in the middle of a request; the next client is served.
    second.send(std::string(10000, 'A') + "\n");
    EXPECT_NE(std::string::npos, second.readLine().find("fc,\"COMMAND SYNTAX ERROR\""));
    std::mt19937 random(36);
    std::string burst;
    const int lines = 100;
    for (int i = 0; i < lines; ++i) {
        std::string badLine = i % 3 == 0 ? "$01" : "";
        const int length = static_cast<int>(random() % 120);
        for (int k = 0; k < length; ++k) {
            const char c = static_cast<char>(random() % 256);
            badLine += c == '\n' ? '\0' : c;
        }
        burst += badLine + "\n";
    }
    // A good request after the burst: its answer comes after all of the
    // burst's.
    second.send(burst + "$0930:*0000\r\n");
    const std::string marker = "$09B0:READY*0000\r\n";
    int replies = 0;
    std::string reply = second.readLine();
    for (; !reply.empty() && reply != marker; reply = second.readLine()) {
        ++replies;
    }
    EXPECT_EQ(lines, replies);
    EXPECT_EQ(marker, reply);
    second.send("$0130:*00");
    second.close();
    HvkTestClient next(requestPort);
    ASSERT_TRUE(next.isConnected());
    EXPECT_EQ("$03B0:READY*0000\r\n", next.ask("$0330:*0000\r\n"));
    // The status port answers random bytes each with a reply.
    for (int i = 0; i < 30; ++i) {
        EXPECT_FALSE(status.ask(randomLineBytes(random, 200)).empty()) << i;
    }
    EXPECT_EQ("$01B0:READY*0000\r\n", status.ask("$0130:*ABCD\r\n"));

    system.end();
}

} // namespace
