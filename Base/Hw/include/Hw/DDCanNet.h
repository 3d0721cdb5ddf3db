// DDCanNet: the driver of one CAN net on the simulated bus (libTrevo.so).
//
// The constructor connects to the net by name and initialises the
// connection; from then on the library's receiver thread puts every frame
// that another process sends on the net into the net's mailbox of
// DDCanNet::kMailboxFrames frames ("DDCanMbx" and the net number), blocking
// while the mailbox is full. The CAN service of the net takes the frames out
// with receive on its own task and sends with send.
//
// A net that cannot be joined ends the program: "Unable to connect to net =
// %s\n" or "Unable to init net = %s\n" is printed through printHook (the
// latter after "No mailbox for net = %s (%d mailboxes exist)\n" when the OS
// shell had no mailbox left, and with the connection ended again), a key is
// awaited when the standard input is a terminal once the console has shown
// the line, and the program ends through OSH_endProgram with
// DDCanNet::kStartFailureExitCode (its other nets left, its lock files
// removed, the terminal restored). The way the program ends can be replaced
// (tests).
//
// The mailbox is the net's own: the destructor ends the connection and then
// gives the mailbox back to the OS shell, so the owner must have stopped the
// task that receives from it first.
//
// Frames with more than DDCanNet::kMaxData data bytes are refused with a
// failed-check report, both on sending and on receiving.
#ifndef HW_DDCANNET_H
#define HW_DDCANNET_H

#include <atomic>
#include <cstdint>

#include "Hw/TrevoBinding.h"
#include "Hw/os_shell_mailbox.h"

// A CAN frame as the bus carries it and the mailbox keeps it (16 bytes).
struct DDCanFrame {
    std::uint32_t id;       // CAN identifier
    std::uint16_t length;   // data bytes, 0 to 8
    std::uint8_t data[8];   // bytes beyond length are undefined
    std::uint8_t unused[2];
};

// The CAN configuration record; its first byte is the bit-rate code (1:
// 250 kbit/s, any other value 125 kbit/s).
struct DDCanConfiguration {
    std::uint8_t bytes[4];
};

class DDCanNet {
public:
    static constexpr std::int32_t kMailboxFrames = 1500;
    static constexpr std::uint16_t kMaxData = 8;
    static constexpr int kStartFailureExitCode = 1;

    // Ends the program after a net could not be joined; must not return in
    // a program (a test's replacement returns, and the net stays unusable).
    typedef void (*ProgramEnd)(int exitCode);

    DDCanNet(const char* netName, std::uint16_t netNumber, const char* consoleTitle,
             const DDCanConfiguration& configuration, TrevoBinding& bus = TrevoBinding::instance(),
             ProgramEnd programEnd = &DDCanNet::endProgram);
    // Disconnects when still connected and deletes the mailbox.
    ~DDCanNet();

    DDCanNet(const DDCanNet&) = delete;
    DDCanNet& operator=(const DDCanNet&) = delete;

    // Hands the frame to the bus; always 0 (nothing is sent while the net is
    // not connected).
    std::int32_t send(const DDCanFrame& frame);
    // Waits without limit for the next frame of the mailbox.
    void receive(DDCanFrame& frame);
    // Puts the frame into the net's own mailbox, waiting without limit for
    // room.
    void loopBack(const DDCanFrame& frame);
    // Ends the connection; a receive callback that waits for room in the
    // mailbox gives up its frame.
    void disconnect();

    std::uint16_t handle() const { return m_handle.load(); }
    OSH_Mailbox mailbox() const { return m_mailbox; }
    std::uint32_t configurationWord() const { return m_configuration; }

    // The body of the net's CAN status task: nothing to supervise on the
    // simulated bus, it sleeps for ever.
    static void superviseStatus();

    // Ends the connection of every net of the process (the end of the
    // program).
    static void disconnectAll();

    // The default ProgramEnd: awaits a key when the standard input is a
    // terminal, after the console has shown its lines, then ends the
    // program with the code (OSH_endProgram).
    [[noreturn]] static void endProgram(int exitCode);

private:
    static void onFrame(const TrevoFrame* frame, void* clientData);
    static void onError(std::int32_t code);
    void failStart(const char* format, const char* netName);

    TrevoBinding& m_bus;
    ProgramEnd m_programEnd;
    std::atomic<std::uint16_t> m_handle;
    OSH_Mailbox m_mailbox;
    std::uint32_t m_configuration;
    std::atomic<bool> m_disconnecting;
};

#endif
