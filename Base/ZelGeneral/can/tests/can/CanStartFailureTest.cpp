// The CAN nets when the OS shell has no mailbox left: the program ends with
// the net's start failure and its exit code, and nothing of the half-made
// net is touched while it ends. Runs in a child process (the table of
// mailboxes is filled there).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "Hw/DDCanNet.h"
#include "Hw/os_shell_mailbox.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/ICan.h"
#include "can/CanTestSupport.h"

namespace {

// Fills the table of mailboxes; the boxes are returned at the end.
class FullMailboxTable {
public:
    FullMailboxTable()
    {
        OSH_Mailbox box = nullptr;
        while (OSH_getMailboxCount() < OSH_MAX_MAILBOXES &&
               OSH_createMailbox(&box, MessageSize{4}, MailboxSize{1}, MailboxName{"Filler"}) != nullptr) {
            m_boxes.push_back(box);
        }
    }
    ~FullMailboxTable()
    {
        for (OSH_Mailbox& box : m_boxes) {
            OSH_deleteMailbox(&box);
        }
    }
    FullMailboxTable(const FullMailboxTable&) = delete;
    FullMailboxTable& operator=(const FullMailboxTable&) = delete;

private:
    std::vector<OSH_Mailbox> m_boxes;
};

// A program that cannot start awaits a key when its input is a terminal:
// the child's input is none, whatever the input of the test run.
void detachInput()
{
    const int none = ::open("/dev/null", O_RDONLY);
    if (none >= 0) {
        ::dup2(none, STDIN_FILENO);
        ::close(none);
    }
}

// The death test reads the child's standard error.
int printToStandardError(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const int result = std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    return result;
}

TEST(CanStartFailureDeathTest, ANetWithoutMailboxEndsTheProgramWithItsStartFailure)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const cantest::ChildBusSpace childSpace;
    EXPECT_EXIT(
        {
            detachInput();
            printHook = &printToStandardError;
            cantest::Ready ready;
            const std::string name = cantest::uniqueNetName();
            cantest::CanModuleInfo info(name);
            info.addNode(0, 20, 0x21);
            CanNetTable table;
            canInit(true, false);
            cantest::startTask(0);
            FullMailboxTable full;
            canInit(false, true);
        },
        ::testing::ExitedWithCode(DDCanNet::kStartFailureExitCode),
        "No mailbox for net = ZgNet[0-9]+ \\(300 mailboxes exist\\)\nUnable to init net = ZgNet[0-9]+\n$");
}

} // namespace
