// GuiPopupMail (-115): a popup for the display process (id -4) of the own
// module. Word 1 is the popup kind; the display reads the other words and
// the text.
//
//     offset  width  field
//     0       32     words 1 to 8, four bytes each (defaults 0, 0, 0, -1,
//                    -1, 0, -1, 0)
//     32      ...    the text (16-bit text object)
//
// The senders build a fresh mail, set their words and send it with the mail
// server's plain send. The mail also keeps the process that the GUI
// registers as the receiver of its own popups (-4 until one does).
#ifndef BASE_MAIL_GUIPOPUPMAIL_H
#define BASE_MAIL_GUIPOPUPMAIL_H

#include <cstdint>

#include "ZelBasic/ZelStringUC.h"
#include "ZelGeneral/mail/Message.h"

class IMailServer;

class GuiPopupMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -115;
    static constexpr std::int32_t kDisplayProcess = -4;
    static constexpr std::int32_t kWords = 8;

    GuiPopupMail();

    // Word 1..8; another number is a failed check (read: 0).
    std::int32_t getWord(std::int32_t number) const;
    void setWord(std::int32_t number, std::int32_t value);
    const ZelStringUC& getText() const { return m_text; }
    void setText(const ZelStringUC& text) { m_text = text; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    static void setReceiver(std::int32_t processId);
    static std::int32_t getReceiver();

private:
    ZelStringUC m_text;
    std::int32_t m_words[kWords];
};

// Writes the popup into a mail and sends it to the own module's display
// process, through the given mail server (the program's when null).
void sendGuiPopup(const GuiPopupMail& popup, IMailServer* server = nullptr);
// Kind -4 with words 4 and 5.
void sendGuiPopupValues(std::int32_t a, std::int32_t b, IMailServer* server = nullptr);
// Kind 216 for mode 0, 215 for mode 1 (another mode: failed check and 216);
// words 3 to 6 are a, b, c and d.
void sendGuiPopupChoice(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t mode, std::int32_t d,
                        IMailServer* server = nullptr);
// The plain kinds: -7 loading, -6 saving, -18 clearing.
void sendGuiPopupKind(std::int32_t kind, IMailServer* server = nullptr);

#endif
