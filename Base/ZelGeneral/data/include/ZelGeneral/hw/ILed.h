// The status LED task "LedProcess" (priority 61), which blinks the console's
// status LED 2 (LedBlinker). It is fed through its mailbox "LedMbx" and
// starts with the other tasks (OSH_start).
#ifndef ZELGENERAL_HW_ILED_H
#define ZELGENERAL_HW_ILED_H

namespace ILed {

// Builds the task with the start-up pattern; a second call is a failed
// check and leaves the first task running.
void create();
// Switches to the slow blink of a running system; without a task a failed
// check.
void setRunning();
// Ends the task and returns once it has ended; without a task a failed
// check. Afterwards create may build a new one.
void stop();

} // namespace ILed

#endif
