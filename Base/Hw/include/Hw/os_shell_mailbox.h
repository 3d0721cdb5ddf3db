// Mailboxes of the OS shell: bounded queues of fixed-size messages between
// threads. Messages are copied in and out and taken first in, first out; an
// urgent send puts its message in front of every waiting one (urgent mails
// sent in a row are received newest first). Senders wait while the box is
// full, receivers while it is empty.
//
// - At most OSH_MAX_MAILBOXES mailboxes exist. A box lives to the end of
//   the program unless its owner deletes it (OSH_deleteMailbox), which only
//   an owner may do that keeps the handle to itself and knows that no thread
//   waits in the box or will use the handle again (a CAN net's driver, once
//   its connection and its task have ended). Handles that were handed out
//   (registered with the CAN functions or the mail server) stay valid for
//   good, so such boxes are never deleted.
// - Unnamed boxes are named "NMB" followed by their table index.
// - With the limit warning on, a send that finds more than 9/10 of the slots
//   taken reports "Mailbox limit exceeded" (once until the box drains to the
//   limit again, which reports "Mailbox is below limit"), and the high-water
//   mark is kept; with it off (the default) the mark stays 0.
// - A null handle or message is a failed-check report: sends and receives
//   return false, the counts 0. A time-out is no report.
#ifndef HW_OS_SHELL_MAILBOX_H
#define HW_OS_SHELL_MAILBOX_H

#include <cstdint>

#include "Hw/TaskSettings.h"

namespace zel::os {
class MailBox;
} // namespace zel::os

class ZelText;

typedef zel::os::MailBox* OSH_Mailbox;

constexpr std::int32_t OSH_MAX_MAILBOXES = 300;

// Creates a box of slotCount.mails slots of mailSize.bytes each; writes the
// handle to the out argument and returns it (null with a full table or a
// size or count below 1). A null name text lets the shell name the box.
OSH_Mailbox OSH_createMailbox(OSH_Mailbox* handle, MessageSize mailSize, MailboxSize slotCount, MailboxName name);
// With a second name, that one names the box; otherwise the first.
OSH_Mailbox OSH_createNamedMailbox(OSH_Mailbox* handle, MessageSize mailSize, MailboxSize slotCount,
                                   MailboxName firstName, MailboxName secondName);

// Frees the box and its table place and clears the handle; a null handle or
// box does nothing, a box that the table does not hold is a failed check.
// The info listings take the shell lock, so they never see a freed box.
void OSH_deleteMailbox(OSH_Mailbox* handle);

void OSH_sendMail(OSH_Mailbox box, const void* message);
bool OSH_sendMailTimeout(OSH_Mailbox box, const void* message, std::uint32_t milliseconds);
bool OSH_trySendMail(OSH_Mailbox box, const void* message);
void OSH_sendUrgentMail(OSH_Mailbox box, const void* message);
bool OSH_sendUrgentMailTimeout(OSH_Mailbox box, const void* message, std::uint32_t milliseconds);
bool OSH_trySendUrgentMail(OSH_Mailbox box, const void* message);

// The buffer holds at least the box's mail size.
void OSH_receiveMail(OSH_Mailbox box, void* buffer);
bool OSH_receiveMailTimeout(OSH_Mailbox box, void* buffer, std::uint32_t milliseconds);
bool OSH_tryReceiveMail(OSH_Mailbox box, void* buffer);

std::int32_t OSH_getMailCount(OSH_Mailbox box);
std::int32_t OSH_getMaxMailCount(OSH_Mailbox box);
std::int32_t OSH_getMailboxSize(OSH_Mailbox box);
std::int32_t OSH_getMailboxCount();

// Appends one line "%30s : %-20s Max : %4d of %4d\n" (owner, name,
// high-water mark, slots) per box while it fits below bufferSize; returns the
// number of mailboxes.
std::int32_t OSH_getMailboxInfo(char* buffer, std::int32_t bufferSize);
// Writes the same line per box to the sink (its own "\n" and then the sink's
// line end); returns the number of mailboxes. A null sink is reported.
std::int32_t OSH_printMailboxInfo(ZelText* sink);
void OSH_setMailboxLimitWarning(bool on);

#endif
