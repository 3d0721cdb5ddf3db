// KeyLedMuSlave: the key-LED driver of a unit whose panel LEDs are driven
// by display module 1: every LED command goes as a KeyLedMail to process
// -113 (the display process) on the module of module number 10:
//
//     ledOn code 4 -2     ledOff code 3 -2     setLed code speed -2
//     panelLedOn code 4 panel, panelLedOff code 3 panel,
//     panelLedFlash code speed panel
//
// setText answers false; bindLedItem and setKeyMap do nothing.
#ifndef BASE_KEYLED_KEYLEDMUSLAVE_H
#define BASE_KEYLED_KEYLEDMUSLAVE_H

#include "Base/keyled/KeyLedBase.h"

class IMailServer;

class KeyLedMuSlave : public KeyLedBase {
public:
    static constexpr std::int32_t kDisplayProcess = -113;

    // Null: the program's mail server. Not owned.
    explicit KeyLedMuSlave(IMailServer* mailServer = nullptr);

    bool setText(const ZelStringUC& text, std::int32_t row, std::int32_t column, std::int32_t attribute,
                 std::int32_t panel) override;
    void bindLedItem(std::int32_t table, std::int32_t itemId, std::int32_t moduleNumber) override;
    void setKeyMap(IKeyMapBase* keyMap) override;
    void panelLedOn(std::int32_t code, std::int32_t panel) override;
    void panelLedOff(std::int32_t code, std::int32_t panel) override;
    void panelLedFlash(std::int32_t code, std::int32_t speed, std::int32_t panel) override;

private:
    // The one panel number that names them all: the display module tells
    // the panels apart.
    void panelsOf(std::int32_t code, ZelList<std::int32_t>& panels) const override;
    void post(std::int32_t code, std::int32_t command, std::int32_t panel);

    IMailServer* m_mailServer;
};

#endif
