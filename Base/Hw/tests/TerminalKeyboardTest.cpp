/*
 * Drives TerminalKeyboard with real descriptors: a pseudo terminal, where it must switch to raw
 * mode and back, and a pipe, where there is no mode to switch. Both tests write escape sequences
 * and plain bytes and compare the decoded keys.
 */
#include "Hw/TerminalKeyboard.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// A pseudo terminal: the test types on the master side, the keyboard reads
// the slave side.
class PseudoTerminal {
public:
    PseudoTerminal() : master(::posix_openpt(O_RDWR | O_NOCTTY)), slave(-1)
    {
        if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0) {
            slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
        }
    }
    ~PseudoTerminal()
    {
        if (slave >= 0) {
            ::close(slave);
        }
        if (master >= 0) {
            ::close(master);
        }
    }
    void type(const char* bytes) const { ASSERT_GT(::write(master, bytes, std::char_traits<char>::length(bytes)), 0); }
    tcflag_t localFlags() const
    {
        struct termios settings = {};
        ::tcgetattr(slave, &settings);
        return settings.c_lflag;
    }

    int master;
    int slave;
};

TEST(TerminalKeyboardTest, RawModeKeepsInterruptsAndIsRestored)
{
    PseudoTerminal terminal;
    ASSERT_GE(terminal.slave, 0);
    ASSERT_NE(terminal.localFlags() & ECHO, 0u);
    {
        // The inner scope ends the keyboard's life before the flags are checked for their return.
        TerminalKeyboard keyboard(terminal.slave);
        EXPECT_TRUE(keyboard.isRaw());
        EXPECT_EQ(terminal.localFlags() & (ECHO | ICANON), 0u);
        EXPECT_NE(terminal.localFlags() & ISIG, 0u);

        // Arrow up, q, Ctrl+Q and Enter. With flow control or carriage return translation still
        // on, the terminal would swallow 17 and deliver 13 as 10.
        terminal.type("\x1b[Aq\x11\r");
        OSH_ConsoleKey key = {};
        const struct {
            std::int32_t kind;
            std::uint16_t code;
        } expected[] = {{1, 38}, {0, 'q'}, {0, 17}, {0, 13}};
        for (const auto& e : expected) {
            ASSERT_TRUE(keyboard.readKey(key));
            EXPECT_EQ(key.kind, e.kind);
            EXPECT_EQ(key.code, e.code);
        }
        // Escape also begins the arrow sequences, so with nothing after it, it must still come out
        // as a key of its own.
        terminal.type("\x1b");
        ASSERT_TRUE(keyboard.readKey(key));
        EXPECT_EQ(key.code, 27);
    }
    EXPECT_NE(terminal.localFlags() & (ECHO | ICANON), 0u);
}

TEST(TerminalKeyboardTest, InputThatIsNoTerminalIsReadAsItIs)
{
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    // Arrow down and z. The write end is closed next, so the third readKey meets the end of the
    // input and returns false.
    ASSERT_EQ(::write(pipeEnds[1], "\x1b[Bz", 4), 4);
    ::close(pipeEnds[1]);
    TerminalKeyboard keyboard(pipeEnds[0]);
    EXPECT_FALSE(keyboard.isRaw());
    OSH_ConsoleKey key = {};
    ASSERT_TRUE(keyboard.readKey(key));
    EXPECT_EQ(key.code, 40);
    ASSERT_TRUE(keyboard.readKey(key));
    EXPECT_EQ(key.code, 'z');
    EXPECT_FALSE(keyboard.readKey(key));
    ::close(pipeEnds[0]);
}

} // namespace
