#include "Hw/DDCanNet.h"

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include "Hw/ZelConsole.h"
#include "Hw/os_shell_system.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/PrintHooks.h"

namespace {

// How long the receive callback waits for room before it looks again
// whether the net is being disconnected.
const std::uint32_t kRoomWaitMs = 100;
const std::uint32_t kStatusSleepMs = 10000;
const std::int32_t kShowLinesBeforeKeyMs = 1000;

static_assert(sizeof(DDCanFrame) == 16, "a frame is 16 bytes");
static_assert(sizeof(TrevoFrame) == 16, "the bus frame is 16 bytes");
static_assert(offsetof(DDCanFrame, length) == offsetof(TrevoFrame, length) &&
                  offsetof(DDCanFrame, data) == offsetof(TrevoFrame, data),
              "the frame has the layout of the bus frame");

std::uint32_t wordOf(const DDCanConfiguration& configuration)
{
    return zel::bytes::load32(configuration.bytes);
}

// The window title of a terminal, when the output is one.
void setConsoleTitle(const char* title)
{
    if (::isatty(STDOUT_FILENO) == 1) {
        std::printf("\033]0;%s ProcessId=%lu\007", title, static_cast<unsigned long>(::getpid()));
        std::fflush(stdout);
    }
}

// The nets of the process, for the end of the program.
std::mutex& liveNetsMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<DDCanNet*>& liveNets()
{
    static std::vector<DDCanNet*> nets;
    return nets;
}

} // namespace

DDCanNet::DDCanNet(const char* netName, std::uint16_t netNumber, const char* consoleTitle,
                   const DDCanConfiguration& configuration, TrevoBinding& bus, ProgramEnd programEnd)
    : m_bus(bus),
      m_programEnd(programEnd),
      m_handle(TrevoBinding::kNoHandle),
      m_mailbox(nullptr),
      m_configuration(wordOf(configuration)),
      m_disconnecting(false)
{
    {
        std::lock_guard<std::mutex> lock(liveNetsMutex());
        liveNets().push_back(this);
    }
    if (consoleTitle != nullptr && consoleTitle[0] != '\0') {
        setConsoleTitle(consoleTitle);
    }
    m_handle = m_bus.connect(netName);
    if (m_handle == TrevoBinding::kNoHandle) {
        failStart("Unable to connect to net = %s\n", netName);
        return;
    }
    printHook("Connect to net = %s\n", netName);

    char name[32];
    std::snprintf(name, sizeof name, "DDCanMbx%d", static_cast<int>(netNumber));
    OSH_createMailbox(&m_mailbox, MessageSize{sizeof(DDCanFrame)}, MailboxSize{kMailboxFrames}, MailboxName{name});

    std::int32_t ok = 0;
    if (m_mailbox == nullptr) {
        printHook("No mailbox for net = %s (%d mailboxes exist)\n", netName, static_cast<int>(OSH_getMailboxCount()));
    } else {
        const std::int32_t bitRate = configuration.bytes[0] == 1 ? 250 : 125;
        m_bus.init(m_handle, bitRate, 255, 255, &DDCanNet::onFrame, this, &DDCanNet::onError, &ok);
    }
    if (ok == 0) {
        // Nothing is delivered on a connection that was not initialised.
        disconnect();
        failStart("Unable to init net = %s\n", netName);
    }
}

DDCanNet::~DDCanNet()
{
    {
        std::lock_guard<std::mutex> lock(liveNetsMutex());
        std::vector<DDCanNet*>& nets = liveNets();
        nets.erase(std::remove(nets.begin(), nets.end(), this), nets.end());
    }
    // Once the connection has ended the receive callback is not called
    // again, and the owner has stopped the task that receives: nobody uses
    // the mailbox any more.
    disconnect();
    OSH_deleteMailbox(&m_mailbox);
}

void DDCanNet::failStart(const char* format, const char* netName)
{
    printHook(format, netName);
    m_programEnd(kStartFailureExitCode);
}

void DDCanNet::disconnectAll()
{
    std::lock_guard<std::mutex> lock(liveNetsMutex());
    for (DDCanNet* net : liveNets()) {
        net->disconnect();
    }
}

void DDCanNet::endProgram(int exitCode)
{
    if (::isatty(STDIN_FILENO) == 1) {
        // The operator reads why before the key ends the program.
        ZelConsole::showPostedLines(kShowLinesBeforeKeyMs);
        std::fgetc(stdin);
    }
    OSH_endProgram(exitCode);
}

std::int32_t DDCanNet::send(const DDCanFrame& frame)
{
    if (frame.length > kMaxData) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, frame.length);
        return 0;
    }
    const std::uint16_t handle = m_handle.load();
    if (handle != TrevoBinding::kNoHandle) {
        TrevoFrame out{};
        out.id = frame.id;
        out.length = frame.length;
        std::memcpy(out.data, frame.data, sizeof frame.data);
        m_bus.send(handle, out);
    }
    return 0;
}

void DDCanNet::receive(DDCanFrame& frame)
{
    OSH_receiveMail(m_mailbox, &frame);
}

void DDCanNet::loopBack(const DDCanFrame& frame)
{
    if (frame.length > kMaxData) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, frame.length);
        return;
    }
    OSH_sendMail(m_mailbox, &frame);
}

void DDCanNet::disconnect()
{
    m_disconnecting = true;
    const std::uint16_t handle = m_handle.exchange(TrevoBinding::kNoHandle);
    if (handle != TrevoBinding::kNoHandle) {
        m_bus.disconnect(handle);
    }
}

void DDCanNet::superviseStatus()
{
    for (;;) {
        OSH_sleep(kStatusSleepMs);
    }
}

void DDCanNet::onFrame(const TrevoFrame* frame, void* clientData)
{
    auto* net = static_cast<DDCanNet*>(clientData);
    if (frame == nullptr || net == nullptr) {
        return;
    }
    if (frame->length > kMaxData) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, frame->length);
        return;
    }
    DDCanFrame in{};
    in.id = frame->id;
    in.length = frame->length;
    std::memcpy(in.data, frame->data, sizeof in.data);
    // Blocks while the mailbox is full, and with it the delivery of the
    // net's frames to this process, until the CAN service takes a frame.
    while (!net->m_disconnecting.load()) {
        if (OSH_sendMailTimeout(net->m_mailbox, &in, kRoomWaitMs)) {
            return;
        }
    }
}

void DDCanNet::onError(std::int32_t code)
{
    printHook("** Can Error MAIN NET %d **\n", static_cast<int>(code));
}
