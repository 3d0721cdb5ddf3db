// The broadcast engine against targets played on the raw peer (frame by
// frame) and against two SDO server tasks over the simulated bus.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ZelBasic/ByteOrder.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"
#include "ZelGeneral/canopen/CanOpenSDOClientBroadcastLoad.h"
#include "ZelGeneral/canopen/CanOpenSDOServerTask.h"
#include "ZelGeneral/canopen/CanOpenServerDictionary.h"
#include "ZelGeneral/canopen/SDOSingleModuleMutexProvider.h"
#include "ZelGeneral/canopen/TextBuffer.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "canopen/SdoTestSupport.h"

using namespace zel::can_open;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr std::int32_t kThirdServerModule = 22;
constexpr std::uint32_t kThirdServerNode = 0x23;
// Data frames go out once for all targets, on an id made from the client's node. The initiate
// request tells each target that node in its byte 4.
constexpr std::uint32_t kDataId = 0x580 + sdotest::kBroadcastClientNode;
constexpr std::uint16_t kIndex = 0x2000;
constexpr std::uint8_t kSubIndex = 5;

enum BroadcastItem : std::int32_t {
    kClientFile = -401,
    kModules = -402,
    kStatus = -403,
    kFirstFile = -404,
    kServerControl = -406
};

// Builds test bytes from their position. The term i / 127 adds a shift after every 127 bytes: byte
// 1 is 13, and byte 127 is (1651 + 1) & 0xFF = 0x74. Byte 0 is a NUL, so lengths must come from
// the size and never from a terminator.
std::string broadcastPattern(std::size_t size)
{
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += static_cast<char>((i * 13 + i / 127) & 0xFF);
    }
    return text;
}

// What the played targets saw.
struct Seen {
    std::map<std::uint32_t, std::vector<Bytes>> requests; // by node
    std::vector<Bytes> data;
};

// Targets on the raw peer, by node: silent nodes never answer; a node in
// refusing answers the end as not matched. Every other node answers the
// initiate, acknowledges every 16 data frames, answers the end by the
// count it saw and the confirm.
struct PlayedTargets {
    std::set<std::uint32_t> nodes;
    std::set<std::uint32_t> silent;
    std::set<std::uint32_t> refusing;

    // Plays the targets on the calling thread while the engine works on another one, until its
    // call is finished. The short wait of 20 for a frame lets the loop look at the future again
    // when the bus is quiet.
    Seen play(cantest::Peer& peer, std::future<bool>& call) const
    {
        Seen seen;
        DDCanFrame frame{};
        while (call.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
            if (!peer.next(frame, 20)) {
                continue;
            }
            const Bytes bytes = sdotest::bytesOf(frame);
            if (frame.id == kDataId) {
                seen.data.push_back(bytes);
                // One list of data frames serves all nodes, since each frame is sent only once. At
                // every 16th frame each node that is not silent acknowledges for itself.
                if (seen.data.size() % 16 == 0) {
                    for (const std::uint32_t node : nodes) {
                        if (silent.count(node) == 0) {
                            peer.send(0x580 + node, {0xA2, 16, 8, 0, 0, 0, 0, 0});
                        }
                    }
                }
                continue;
            }
            // For an id below 0x600 the unsigned subtraction wraps to a huge number that is in no
            // node set, so such frames are passed over.
            const std::uint32_t node = frame.id - 0x600;
            if (nodes.count(node) == 0) {
                continue;
            }
            // Recorded before the check for silence, so tests can also see what was sent to a node
            // that never answers.
            seen.requests[node].push_back(bytes);
            if (silent.count(node) != 0) {
                continue;
            }
            if (bytes[0] == 0xE0) {
                peer.send(0x580 + node, {0xE0, bytes[1], bytes[2], bytes[3], 0, 0, 0, 0});
            } else if ((bytes[0] & 0xE3) == 0xE1) {
                // The mask drops bits 2 to 4, which carry the number of unused bytes in the last
                // data frame: 0xF9 & 0xE3 gives 0xE1. The end matches only if its frame count
                // equals the number of data frames seen.
                const bool matched = refusing.count(node) == 0 && zel::bytes::load32(&bytes[4]) == seen.data.size();
                peer.send(0x580 + node, {0xE1, static_cast<std::uint8_t>(matched ? 1 : 0), 0, 0, 0, 0, 0, 0});
            } else if (bytes[0] == 0xE3) {
                peer.send(0x580 + node, {0xE3, 0, 0, 0, 0, 0, 0, 0});
            }
        }
        // Frames the engine sent just before it returned.
        while (peer.next(frame, 100)) {
            // Such late requests, for example aborts, are only recorded; the call is over and
            // nobody waits for an answer.
            const std::uint32_t node = frame.id - 0x600;
            if (nodes.count(node) != 0) {
                seen.requests[node].push_back(sdotest::bytesOf(frame));
            }
        }
        return seen;
    }
};

class SdoBroadcastLoadTest : public ::testing::Test {
protected:
    SdoBroadcastLoadTest() : m_engine(m_provider, &m_database, &m_disks)
    {
        // Ties the third module to its node, because tests name targets by module while frames
        // carry nodes.
        m_bus.info.addModule(0, kThirdServerModule, kThirdServerNode);
    }

    // Broadcasts the text to the modules (all with kIndex) while the
    // targets play.
    Seen broadcastTo(const std::vector<std::int32_t>& modules, const std::string& text,
                     const PlayedTargets& targets, bool& result)
    {
        // The two lists run in parallel: position n of indexes belongs to the module at position
        // n.
        ZelList<std::int32_t> moduleList;
        ZelList<std::uint16_t> indexes;
        for (const std::int32_t module : modules) {
            moduleList.addTail(module);
            indexes.addTail(kIndex);
        }
        TextBuffer source(static_cast<std::int32_t>(text.size() + 1));
        for (const char c : text) {
            source.writeChar(c);
        }
        // The broadcast blocks until its targets answer, so it needs its own thread while this one
        // plays them. The lambda refers to locals of this method, which stay valid because
        // call.get() waits for its end before the return.
        std::future<bool> call = std::async(std::launch::async, [&] {
            return m_engine.broadcast(0, moduleList, indexes, kSubIndex, source);
        });
        Seen seen = targets.play(m_bus.peer, call);
        result = call.get();
        return seen;
    }

    sdotest::SdoBus m_bus;
    TestDisks m_disks;
    sdotest::TestDataBase m_database;
    SDOSingleModuleMutexProvider m_provider;
    CanOpenSDOClientBroadcastLoad m_engine;
};

TEST_F(SdoBroadcastLoadTest, DataFramesAreNumberedWrappedAndCountedByTheEnd)
{
    struct Case {
        std::size_t size;
        std::size_t frames;
        std::uint8_t endCommand;
    };
    // A data frame carries 7 bytes, and the end command holds the unused bytes of the last one in
    // bits 2 to 4. 8 bytes take 2 frames with 6 unused, and an empty text still takes one frame
    // with 7 unused. The two cases with 128 frames make the numbering wrap, with a full last frame
    // and with one that leaves 4 unused.
    for (const Case c : {Case{7, 1, 0xE1}, Case{8, 2, 0xE1 | (6 << 2)}, Case{0, 1, 0xE1 | (7 << 2)},
                         Case{128 * 7, 128, 0xE1}, Case{127 * 7 + 3, 128, 0xE1 | (4 << 2)}}) {
        SCOPED_TRACE(c.size);
        const std::string text = broadcastPattern(c.size);
        bool result = false;
        const Seen seen =
            broadcastTo({sdotest::kServerModule}, text, PlayedTargets{{sdotest::kServerNode}, {}, {}}, result);
        EXPECT_TRUE(result);
        ASSERT_EQ(c.frames, seen.data.size());
        std::string received;
        for (std::size_t i = 0; i < seen.data.size(); ++i) {
            const bool last = i + 1 == seen.data.size();
            // Numbers run from 1 to 127 and start again at 1, never using 0. The last frame also
            // has the top bit set, so the 128th frame of 128 begins with 0x81.
            const std::uint8_t number = static_cast<std::uint8_t>(i % 127 + 1);
            EXPECT_EQ(last ? number | 0x80 : number, seen.data[i][0]) << i;
            received.append(seen.data[i].begin() + 1, seen.data[i].end());
        }
        EXPECT_TRUE(text == received.substr(0, text.size()));
        // What follows the text in the last frame must be zero padding.
        EXPECT_EQ(std::string(received.size() - text.size(), '\0'), received.substr(text.size()));

        const std::vector<Bytes>& requests = seen.requests.at(sdotest::kServerNode);
        // A complete transfer sends each target three requests: the initiate, the end and the
        // confirm.
        ASSERT_EQ(3u, requests.size());
        EXPECT_EQ((Bytes{0xE0, 0x00, 0x20, kSubIndex, sdotest::kBroadcastClientNode, 16, 0, 0}), requests[0]);
        EXPECT_EQ(c.endCommand, requests[1][0]);
        EXPECT_EQ(c.frames, zel::bytes::load32(&requests[1][4]));
        EXPECT_EQ((Bytes{0xE3, 0, 0, 0, 0, 0, 0, 0}), requests[2]);
        EXPECT_EQ((std::vector<std::int32_t>{1}), m_engine.getTargetStatus());
    }
}

TEST_F(SdoBroadcastLoadTest, AnUnansweredInitiateAbortsTheTargetsSoFarAndSendsNoData)
{
    PlayedTargets targets{
        {sdotest::kServerNode, sdotest::kSecondServerNode, kThirdServerNode}, {sdotest::kSecondServerNode}, {}};
    bool result = false;
    const Seen seen = broadcastTo({sdotest::kServerModule, sdotest::kSecondServerModule, kThirdServerModule},
                                  broadcastPattern(30), targets, result);
    // The call succeeds although no data was sent: the result does not speak for the single
    // targets, whose outcome is in getTargetStatus().
    EXPECT_TRUE(result);
    EXPECT_TRUE(seen.data.empty());
    // Index and abort code are little-endian: the last four bytes are 0x05040000, the CANopen code
    // for an SDO protocol timeout.
    const Bytes abort{0x80, 0x00, 0x20, kSubIndex, 0x00, 0x00, 0x04, 0x05};
    for (const std::uint32_t node : {sdotest::kServerNode, sdotest::kSecondServerNode}) {
        const std::vector<Bytes>& requests = seen.requests.at(node);
        ASSERT_EQ(2u, requests.size()) << node;
        EXPECT_EQ(0xE0, requests[0][0]);
        EXPECT_EQ(abort, requests[1]);
    }
    // Targets are initiated one after another, so the silence of the second ends the broadcast
    // before the third is addressed.
    EXPECT_EQ(0u, seen.requests.count(kThirdServerNode));
    // The first target keeps its 1 from the answered initiate even though it was aborted
    // afterwards.
    EXPECT_EQ((std::vector<std::int32_t>{1, 0, 0}), m_engine.getTargetStatus());
}

TEST_F(SdoBroadcastLoadTest, AnUnmatchedEndFailsItsTargetAndSkipsTheConfirm)
{
    PlayedTargets targets{{sdotest::kServerNode, sdotest::kSecondServerNode}, {}, {sdotest::kSecondServerNode}};
    bool result = false;
    const Seen seen =
        broadcastTo({sdotest::kServerModule, sdotest::kSecondServerModule}, broadcastPattern(40), targets, result);
    EXPECT_TRUE(result);
    // 40 bytes fill five frames and put 5 bytes into a sixth. That is below 16, so no
    // acknowledgement falls due on the way.
    EXPECT_EQ(6u, seen.data.size());
    for (const std::uint32_t node : {sdotest::kServerNode, sdotest::kSecondServerNode}) {
        // Two requests mean initiate and end. Even the target that matched gets no confirm once
        // another one has failed.
        ASSERT_EQ(2u, seen.requests.at(node).size()) << node;
    }
    EXPECT_EQ((std::vector<std::int32_t>{1, 2}), m_engine.getTargetStatus());
}

TEST_F(SdoBroadcastLoadTest, NoTargetFailsAtOnce)
{
    bool result = true;
    const Seen seen = broadcastTo({}, broadcastPattern(10), PlayedTargets{}, result);
    EXPECT_FALSE(result);
    EXPECT_TRUE(seen.data.empty());
}

// The server task of module 20 (net 0) takes the file into the file its
// item names. (Two server tasks of one program cannot both hear the same
// client on one net; several targets are played on the peer above.)
class SdoBroadcastFileTest : public SdoBroadcastLoadTest {
protected:
    SdoBroadcastFileTest()
    {
        m_database.addText(kClientFile, "DT/S1D/ST/SRC.BIN");
        m_database.addNumber(kModules, DB_KIND_LONG, 0, 3);
        // Starts at -1, a value the broadcast does not leave for a target it has handled, so a
        // test can tell whether the status was written at all.
        m_database.addNumber(kStatus, DB_KIND_LONG, -1, 2);
        m_database.addText(kFirstFile, "DT/S1D/ST/ONE\\DST.BIN");
        m_database.addNumber(kServerControl, DB_KIND_LONG, 0);
        // The compressed file comes to the next subindex.
        for (const bool compressed : {false, true}) {
            // Both entries store into the file named by kFirstFile; only the subindex, 5 or 6,
            // tells the server whether the data comes compressed.
            CanOpenServerDictionaryItem served(kSdoBroadcast, 0, kIndex, subIndexOf(compressed), ZelString(""),
                                               kFirstFile, -1);
            served.setCompressed(compressed);
            m_first.addDownloadEntry(served);
        }
        m_firstServer =
            std::make_unique<CanOpenSDOServerTask>(1, sdotest::kOwnModule, m_first, &m_database, &m_disks);
        // Resumed only after the dictionary has been filled, so the task finds both entries.
        sdotest::resume(m_firstServer->getTaskIndex());
    }

    void setModules(const std::vector<std::int32_t>& modules)
    {
        ZelVector<std::int32_t> values(static_cast<long>(modules.size()));
        for (std::size_t i = 0; i < modules.size(); ++i) {
            values[static_cast<long>(i)] = modules[i];
        }
        // Replaces the whole vector, so each test passes as many values as kModules has elements,
        // which is 3.
        m_database.setLongVector(values, DataBaseIdent(kModules, -1, 0), false, false);
    }

    // The client's side of the same object: kClientFile names the source, kModules lists the
    // targets and kStatus takes their outcomes. Subindex and compressed flag must agree with the
    // entry the server has.
    CanOpenBroadcastDictionaryItem entry(bool compressed) const
    {
        CanOpenBroadcastDictionaryItem item(kSdoBroadcast, 0, kIndex, subIndexOf(compressed), ZelString(""),
                                            kClientFile, kModules, kStatus, kServerControl);
        item.setCompressed(compressed);
        return item;
    }

    static std::uint8_t subIndexOf(bool compressed) { return compressed ? kSubIndex + 1 : kSubIndex; }

    // Builds the order that tells broadcastFile which item to send. The kind is passed in because
    // the engine refuses an item that is not a string.
    static DbParamOrder orderOf(std::int32_t id, std::int32_t kind)
    {
        DbParamOrder order;
        order.initShort(id, 0, 0, 0, kind, 0, 1);
        return order;
    }

    CanOpenServerDictionary m_first;
    // Declared after the dictionary it works on, so the task is destroyed first.
    std::unique_ptr<CanOpenSDOServerTask> m_firstServer;
};

TEST_F(SdoBroadcastFileTest, TheTargetReceivesTheFilePlainOrCompressed)
{
    for (const bool compressed : {false, true}) {
        SCOPED_TRACE(compressed);
        const std::string content = broadcastPattern(3000);
        m_disks.write(2, "SRC.BIN", content);
        // The -1 ends the list, so only the first module is a target. No task serves the module
        // behind it; addressing it would abort the broadcast at the unanswered initiate and the
        // file would not arrive.
        setModules({sdotest::kServerModule, -1, sdotest::kSecondServerModule});
        EXPECT_TRUE(m_engine.broadcastFile(orderOf(kClientFile, DB_KIND_STRING), entry(compressed)));
        EXPECT_TRUE(content == m_disks.read(2, "ONE/DST.BIN"));
        EXPECT_EQ(1, m_database.number(kStatus, 0));
        // The unused position is overwritten with 0 and does not keep its initial -1.
        EXPECT_EQ(0, m_database.number(kStatus, 1));
        // The compressed copy made for sending must not stay beside the source.
        EXPECT_FALSE(m_disks.exists(2, "SRC.BIN.gz"));
    }
}

TEST_F(SdoBroadcastFileTest, NoTargetNoStringOrNoFileFails)
{
    m_disks.write(2, "SRC.BIN", "abc");
    // A -1 in front ends the list at once, so the valid module behind it does not count.
    setModules({-1, sdotest::kServerModule, -1});
    EXPECT_FALSE(m_engine.broadcastFile(orderOf(kClientFile, DB_KIND_STRING), entry(false)));
    setModules({sdotest::kServerModule, -1, -1});
    // The targets are valid now, so the refusal comes from the kind of the item alone.
    EXPECT_FALSE(m_engine.broadcastFile(orderOf(kServerControl, DB_KIND_LONG), entry(false)));
    m_database.writeText(kClientFile, "DT/S1D/ST/MISSING.BIN");
    EXPECT_FALSE(m_engine.broadcastFile(orderOf(kClientFile, DB_KIND_STRING), entry(false)));
    // Created just before the compressed attempt, so only that call can supply the expected check.
    FailedChecks checks;
    EXPECT_FALSE(m_engine.broadcastFile(orderOf(kClientFile, DB_KIND_STRING), entry(true)));
    EXPECT_TRUE(checks.contains("CanOpenSDOClientBroadcastLoad@313"));
    // None of the failed calls got as far as writing a status.
    EXPECT_EQ(-1, m_database.number(kStatus, 0));
}

} // namespace
