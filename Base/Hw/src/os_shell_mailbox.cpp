/*
 * Keeps the table of mailboxes and passes mail calls on to the box given by the caller. Creating,
 * deleting and listing run under the shell lock, which keeps the table dense and its boxes alive
 * during a listing. Sending and receiving do not take that lock, since an endless wait would hold
 * up all of those. A box must therefore no longer be in use by any task when it is deleted. The
 * send and receive variants differ in urgency, wait time and the check number reported for a null
 * box.
 */
#include "Hw/os_shell_mailbox.h"

#include <atomic>
#include <cstring>
#include <new>

#include "Hw/os_shell_sync.h"
#include "MailBox.h"
#include "ShellChecks.h"
#include "ShellLock.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelText.h"

using zel::os::MailBox;
using zel::os::ShellLock;
namespace checks = zel::os::checks;

namespace {

// Filled from index 0 under the shell lock in creation order; a deleted box
// leaves no gap (the later ones move down).
OSH_Mailbox g_boxes[OSH_MAX_MAILBOXES];
// Changed only under the shell lock; atomic so that OSH_getMailboxCount can read it without the
// lock.
std::atomic<std::int32_t> g_boxCount{0};

// Returns null, and stores null through a given handle, when the table is full, a size is below 1,
// or the box cannot be allocated or made ready. fullTableLine tells the report which public call
// met the full table.
OSH_Mailbox createBox(OSH_Mailbox* handle, std::int32_t mailSize, std::int32_t slotCount,
                      const char* name, std::int32_t fullTableLine)
{
    OSH_Mailbox box = nullptr;
    {
        ShellLock lock;
        const std::int32_t index = g_boxCount.load();
        if (index >= OSH_MAX_MAILBOXES) {
            checks::reportShellCheck(fullTableLine);
        } else if (mailSize < 1 || slotCount < 1) {
            DebugInfo::reportAssert(__FILE__, __LINE__);
        } else {
            box = new (std::nothrow) MailBox(mailSize, slotCount, index, name);
            if (box != nullptr && !box->ready()) {
                delete box;
                box = nullptr;
            }
            if (box != nullptr) {
                // Only a ready box enters the table, so the listings can use every entry below the
                // count without a null test.
                g_boxes[index] = box;
                g_boxCount.store(index + 1);
            }
        }
    }
    if (handle != nullptr) {
        *handle = box;
    }
    return box;
}

bool send(OSH_Mailbox box, const void* message, bool urgent, std::uint32_t milliseconds,
          std::int32_t nullLine)
{
    if (box == nullptr) {
        checks::reportShellCheck(nullLine);
        return false;
    }
    return box->send(message, urgent, milliseconds);
}

bool receive(OSH_Mailbox box, void* buffer, std::uint32_t milliseconds, std::int32_t nullLine)
{
    if (box == nullptr) {
        checks::reportShellCheck(nullLine);
        return false;
    }
    return box->receive(buffer, milliseconds);
}

} // namespace

OSH_Mailbox OSH_createMailbox(OSH_Mailbox* handle, MessageSize mailSize, MailboxSize slotCount, MailboxName name)
{
    return createBox(handle, mailSize.bytes, slotCount.mails, name.text, checks::kMailboxTableFull);
}

// A second name replaces the first, which then goes unused; without a second name this is a plain
// OSH_createMailbox.
OSH_Mailbox OSH_createNamedMailbox(OSH_Mailbox* handle, MessageSize mailSize, MailboxSize slotCount,
                                   MailboxName firstName, MailboxName secondName)
{
    if (secondName.text == nullptr) {
        return OSH_createMailbox(handle, mailSize, slotCount, firstName);
    }
    return createBox(handle, mailSize.bytes, slotCount.mails, secondName.text, checks::kNamedMailboxTableFull);
}

void OSH_deleteMailbox(OSH_Mailbox* handle)
{
    if (handle == nullptr || *handle == nullptr) {
        return;
    }
    // The caller's handle is cleared even if the box turns out to be unknown. Other copies of the
    // handle keep their old value and must not be used again.
    OSH_Mailbox box = *handle;
    *handle = nullptr;
    ShellLock lock;
    const std::int32_t count = g_boxCount.load();
    std::int32_t index = 0;
    while (index < count && g_boxes[index] != box) {
        ++index;
    }
    // The search compares pointers without following them, so a box that is not in the table is
    // reported and left alone, not deleted.
    if (index == count) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    // With A, B, C in the table, deleting B moves C to index 1, clears index 2 and sets the count
    // to 2.
    for (std::int32_t i = index + 1; i < count; ++i) {
        g_boxes[i - 1] = g_boxes[i];
    }
    g_boxes[count - 1] = nullptr;
    g_boxCount.store(count - 1);
    delete box;
}

// Waits without limit and returns nothing, so a caller that must know whether the mail went out
// needs one of the variants with a result.
void OSH_sendMail(OSH_Mailbox box, const void* message)
{
    send(box, message, false, OSH_INFINITE, checks::kSendMailNull);
}

bool OSH_sendMailTimeout(OSH_Mailbox box, const void* message, std::uint32_t milliseconds)
{
    return send(box, message, false, milliseconds, checks::kSendMailTimeoutNull);
}

// A wait time of 0 makes this the variant that does not wait for a free slot.
bool OSH_trySendMail(OSH_Mailbox box, const void* message)
{
    return send(box, message, false, 0, checks::kTrySendMailNull);
}

void OSH_sendUrgentMail(OSH_Mailbox box, const void* message)
{
    send(box, message, true, OSH_INFINITE, checks::kSendUrgentMailNull);
}

bool OSH_sendUrgentMailTimeout(OSH_Mailbox box, const void* message, std::uint32_t milliseconds)
{
    return send(box, message, true, milliseconds, checks::kSendUrgentMailTimeoutNull);
}

bool OSH_trySendUrgentMail(OSH_Mailbox box, const void* message)
{
    return send(box, message, true, 0, checks::kTrySendUrgentMailNull);
}

void OSH_receiveMail(OSH_Mailbox box, void* buffer)
{
    receive(box, buffer, OSH_INFINITE, checks::kReceiveMailNull);
}

bool OSH_receiveMailTimeout(OSH_Mailbox box, void* buffer, std::uint32_t milliseconds)
{
    return receive(box, buffer, milliseconds, checks::kReceiveMailTimeoutNull);
}

bool OSH_tryReceiveMail(OSH_Mailbox box, void* buffer)
{
    return receive(box, buffer, 0, checks::kTryReceiveMailNull);
}

std::int32_t OSH_getMailCount(OSH_Mailbox box)
{
    if (box == nullptr) {
        checks::reportShellCheck(checks::kMailCountNull);
        return 0;
    }
    return box->getCount();
}

std::int32_t OSH_getMaxMailCount(OSH_Mailbox box)
{
    if (box == nullptr) {
        checks::reportShellCheck(checks::kMaxMailCountNull);
        return 0;
    }
    return box->getMaxCount();
}

std::int32_t OSH_getMailboxSize(OSH_Mailbox box)
{
    if (box == nullptr) {
        checks::reportShellCheck(checks::kMailboxSizeNull);
        return 0;
    }
    return box->getSlotCount();
}

std::int32_t OSH_getMailboxCount()
{
    return g_boxCount.load();
}

// Returns the number of boxes, not of lines copied, so a buffer that is too small does not show in
// the result. After a bad buffer or size the count is still returned.
std::int32_t OSH_getMailboxInfo(char* buffer, std::int32_t bufferSize)
{
    ShellLock lock;
    const std::int32_t count = g_boxCount.load();
    if (buffer == nullptr || bufferSize < 1) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return count;
    }
    buffer[0] = '\0';
    std::size_t length = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        char line[100];
        const std::size_t lineLength = static_cast<std::size_t>(g_boxes[i]->formatInfo(line, sizeof line));
        // The strict comparison leaves room for the terminator: with 50 bytes and 30 used, a line
        // of 19 fits and one of 20 does not. A line that does not fit is left out whole, yet a
        // shorter one after it may still be added.
        if (length + lineLength < static_cast<std::size_t>(bufferSize)) {
            std::memcpy(buffer + length, line, lineLength + 1);
            length += lineLength;
        }
    }
    return count;
}

std::int32_t OSH_printMailboxInfo(ZelText* sink)
{
    ShellLock lock;
    const std::int32_t count = g_boxCount.load();
    if (sink == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return count;
    }
    // The sink writes while the shell lock is held, so a slow sink delays creating and deleting
    // boxes.
    for (std::int32_t i = 0; i < count; ++i) {
        char line[100];
        g_boxes[i]->formatInfo(line, sizeof line);
        sink->writeLine(line, true);
    }
    return count;
}

void OSH_setMailboxLimitWarning(bool on)
{
    MailBox::setLimitWarning(on);
}
