// Test helpers of the event recorder: a small machine (items, events,
// identity, string table, a fixed clock), a recorder of the handler's
// mails, a TCP client on 127.0.0.1 and the body of a frame it reads.
#ifndef EVRHANDLER_TESTS_EVRTESTMACHINE_H
#define EVRHANDLER_TESTS_EVRTESTMACHINE_H

#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/eventmap/EventMap.h"
#include "Base/globalization/IStringTable.h"
#include "EvrHandler/EvrFrame.h"
#include "EvrHandler/EvrHandler.h"
#include "EvrHandler/EvrReplyMessages.h"
#include "EvrHandler/IEvrMachineIdentity.h"
#include "Hw/os_shell_time.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/network/ZelSocket.h"
#include "database/StandAloneTestSupport.h"
#include "process/ProcessTestSupport.h"

namespace evrtest {

enum ItemId : std::int32_t {
    kLong = 20005,   // long, 2 elements, 0..100, default 5; first in the table
    kFloat = 20006,  // float -10..10, default 1.5
    kTextUC = 20007, // 16-bit text, default "xy"
    kBool = 20003,   // bool
    kWord = 10,      // word 0..1000, default 7
    kDouble = 20010, // double -1..1, default 0.25
    kText = 20011,   // 8-bit text, default "abc"; last in the table
};

enum EventId : std::int32_t {
    kOccurs = -90002,  // kind 0, text 5
    kStated = -90001,  // kind 1, no text
    kFirstBulk = -91100 // -91100 .. -91000, kind 0
};

inline void fillItems(IDataBaseTable& table)
{
    table.addItem(DataBaseTableItem(kLong, "DBI_TEST_LONG", 0, 1, 0, 2, 0.0, 5.0, 100.0, 0, nullptr, -1));
    table.addItem(DataBaseTableItem(kFloat, "DBI_TEST_FLOAT", 1, 1, 0, 1, -10.0, 1.5, 10.0, 0, nullptr, -1));
    table.addItem(DataBaseTableItem(kTextUC, "DBI_TEST_TEXT_UC", 1, 0, 20, ZelStringUC(u"xy"), 0, -1));
    table.addItem(DataBaseTableItem(kBool, "DBI_TEST_BOOL", 2, 1, 0, 1, 0.0, 0.0, 1.0, 0, nullptr, -1));
    table.addItem(DataBaseTableItem(kWord, "DBI_TEST_WORD", 5, 1, 0, 1, 0.0, 7.0, 1000.0, 0, nullptr, -1));
    table.addItem(DataBaseTableItem(kDouble, "DBI_TEST_DOUBLE", 7, 1, 0, 1, -1.0, 0.25, 1.0, 0, nullptr, -1));
    table.addItem(DataBaseTableItem(kText, "DBI_TEST_TEXT", 1, 0, 20, ZelString("abc"), 0, -1));
}

inline zel::eventreport::EventMapItem event(std::int32_t id, const char* name, std::int32_t kind, std::int32_t textId)
{
    // Level 2, class 0; never logged nor shown, so reports go to the
    // listeners only.
    zel::eventreport::EventMapItemParams params;
    params.id = id;
    params.name = name;
    params.level = 2;
    params.detailKind = kind;
    params.textId = textId;
    params.logSuppressed = true;
    return zel::eventreport::EventMapItem(params);
}

inline void fillEvents(zel::eventreport::IEventMap& map, bool bulk)
{
    map.addItem(event(kOccurs, "EV_TEST_OCCURS", 0, 5));
    map.addItem(event(kStated, "EV_TEST_STATED", 1, -1));
    for (std::int32_t id = kFirstBulk; bulk && id <= kFirstBulk + 100; ++id) {
        map.addItem(event(id, "EV_TEST_BULK", 0, -1));
    }
}

class TestIdentity : public evr::IEvrMachineIdentity {
public:
    std::int32_t getMachineType() override { return 3; }
    ZelString getSerialNumberText() override { return "1234 5678 90"; }
    ZelString getSystemVersion() override { return "1.2.3"; }
    std::int32_t getConfiguredBoomUnitCount() override { return 2; }
};

// The identity answer of that machine with 700 events and 18 items.
inline evr::EvrMachineIdRespMsg identityReply()
{
    evr::EvrMachineIdRespMsg reply;
    reply.machineCode = 0x0800 | 3;
    reply.serialNumber = "1234 5678 90";
    reply.eventCount = 700;
    reply.itemCount = 18;
    reply.versionText = "1.2.3";
    reply.boomCount = 2;
    reply.dateTime = "2026-12-17 10:20:30";
    return reply;
}

// Texts "T<id>/<language>"; the selection it was left in is kept.
class TestStrings : public zel::globalization::IStringTable {
public:
    void getText(std::int32_t id, ZelStringUC& text) override
    {
        ZelString utf8;
        utf8.format("T%d/%d", static_cast<int>(id), static_cast<int>(language));
        text = utf8;
    }
    bool loadTable(std::int32_t, zel::globalization::TextTable&) override { return false; }
    void setCurrentLanguage(std::int32_t l) override { language = l; }
    std::int32_t getCurrentLanguage() override { return language; }

    std::int32_t language = 2;
};

// The frame without its checksum and line end, after checking both.
inline std::string frameBody(const std::string& frame)
{
    EXPECT_EQ(evr::FrameChecksum::kGood, evr::checkFrameChecksum(frame)) << frame;
    EXPECT_EQ("\r\n", frame.substr(frame.size() < 2 ? 0 : frame.size() - 2)) << frame;
    return frame.size() < 6 ? frame : frame.substr(0, frame.size() - 6);
}

// The items in a stand-alone database of a boom module (type 0, index 0).
class TestDataBase : public satest::StandAloneParts {
public:
    TestDataBase() : StandAloneParts(0, 0, 32768)
    {
        proctest::ensureShell();
        fillItems(table);
        start();
    }
};

// A client on 127.0.0.1 that reads lines ended by CR LF, each wait bounded.
class LineClient {
public:
    explicit LineClient(std::int32_t port) : m_socket(zel::network::ZelSocket::kTypeTcp)
    {
        m_connected = m_socket.connect(port, "127.0.0.1");
    }
    bool isConnected() const { return m_connected; }
    void send(const std::string& bytes) { m_socket.send(bytes.data(), static_cast<std::int32_t>(bytes.size())); }
    // The next line with its CR LF; empty when none came within the time.
    std::string readLine(std::int32_t milliseconds = 3000)
    {
        for (std::int32_t waited = 0;; waited += 10) {
            const std::size_t end = m_buffer.find("\r\n");
            if (end != std::string::npos) {
                const std::string line = m_buffer.substr(0, end + 2);
                m_buffer.erase(0, end + 2);
                return line;
            }
            if (waited >= milliseconds) {
                return "";
            }
            if (m_socket.waitReadable(10)) {
                char chunk[512];
                const std::int32_t n = m_socket.receive(chunk, sizeof(chunk));
                if (n <= 0) {
                    return "";
                }
                m_buffer.append(chunk, static_cast<std::size_t>(n));
            }
        }
    }
    // Sends the frame of the body and answers the next line.
    std::string ask(const std::string& body, std::int32_t milliseconds = 3000)
    {
        send(evr::finishFrame(body));
        return readLine(milliseconds);
    }
    // Sends the bytes again and again, one stream of them, until the server
    // has taken none for half a second, as a client that never reads its
    // answers does once both ways are full: the server then waits in a send
    // for the client (it no longer reads, or the bytes still queued here
    // would go on to it). Answers the bytes taken.
    std::size_t fill(const std::string& bytes)
    {
        std::size_t taken = 0;
        for (;;) {
            const char* from = bytes.data() + m_fillOffset;
            const std::size_t left = bytes.size() - m_fillOffset;
            const ssize_t n = ::send(m_socket.getHandle(), from, left, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n > 0) {
                taken += static_cast<std::size_t>(n);
                m_fillOffset = (m_fillOffset + static_cast<std::size_t>(n)) % bytes.size();
                continue;
            }
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                return taken;
            }
            // The server works through what it holds long after the
            // connection has stopped taking more: only bytes queued here
            // that no longer move show that it no longer reads.
            const int queued = queuedBytes();
            pollfd writable{m_socket.getHandle(), POLLOUT, 0};
            if (::poll(&writable, 1, 500) <= 0 && queuedBytes() == queued) {
                return taken;
            }
        }
    }
    void close() { m_socket.close(); }
    // Closes with a reset, as a client that goes away at once does.
    void reset()
    {
        const linger now{1, 0};
        ::setsockopt(m_socket.getHandle(), SOL_SOCKET, SO_LINGER, &now, sizeof(now));
        m_socket.close();
    }

private:
    // The bytes sent that the server's side has not taken yet.
    int queuedBytes() const
    {
        int queued = -1;
        ::ioctl(m_socket.getHandle(), SIOCOUTQ, &queued);
        return queued;
    }

    zel::network::ZelSocket m_socket;
    bool m_connected = false;
    std::string m_buffer;
    // Where the next fill goes on in its bytes: the stream stays whole
    // frames across a send the connection took in part.
    std::size_t m_fillOffset = 0;
};

} // namespace evrtest

#endif
