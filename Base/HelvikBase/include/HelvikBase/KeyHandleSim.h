// KeyHandleSim: the simulator's key handler. The keys the menus use go to
// the GUI process as key mails; F1 to F4 (and F11, F12, which the key map
// gives the same numbers) switch between the operator-panel stacks:
//
//     key number                       action
//     -500..-406, -22..-16, -7..-2     KeyMail (number, up = state 1)
//     -8 -9 -10 -11, on press only     MenuTreeMail (1000..1003, mode 2)
//     any other                        nothing
//
// Keys of another module index than the program's are ignored. The
// handler runs on the window's thread and never waits there: a mail that
// does not fit the receiver's mailbox is dropped as a failed check (source
// "HelvikBase/Source/KeyHandleSim"). It keeps no state besides the
// receiver and the mail server it sends through (the program's unless
// given).
#ifndef HELVIKBASE_KEYHANDLESIM_H
#define HELVIKBASE_KEYHANDLESIM_H

#include <cstdint>

#include "Base/keys/IKeyHandle.h"

class IMailServer;
class Message;

class KeyHandleSim : public IKeyHandle {
public:
    static constexpr std::int32_t kPanelStackMode = 2;

    explicit KeyHandleSim(std::int32_t receiverProcessId);
    // The mail server is not owned.
    KeyHandleSim(std::int32_t receiverProcessId, IMailServer& mailServer);

    std::int32_t handleKey(std::int32_t keyNumber, std::int32_t state, std::int32_t moduleIndex) override;
    void sendMenuTreeMail(std::int32_t stackId);

    static bool isForwardedKey(std::int32_t keyNumber);
    // The panel stack of a function key, or -1.
    static std::int32_t menuStackForKey(std::int32_t keyNumber);

private:
    void sendKeyMail(std::int32_t keyNumber, std::int32_t state);
    void post(const Message& message);

    std::int32_t m_receiver;
    IMailServer& m_mailServer;
};

#endif
