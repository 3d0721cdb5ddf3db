// KeyLedMU: the key-LED driver of the operator panels built from MU modules
// (panel type 2), with the MU module's text display of two rows of 20
// characters.
//
// LEDs: 39 per MU module index 0..7, written as two 32-bit words of
// DBI_MU_LED_DATA (-39): element m LEDs 0..31 (LED k in bit k), element
// m + 4 LEDs 32..38. An LED's position is its key number from the key map's
// muLedKeyNumberOf less the key base of its module. Three blink tasks
// ("KeyLedMU1" 1000 ms, "KeyLedMU2" 500 ms, "KeyLedMU3" 250 ms) toggle the
// flashing LEDs; LED changes and blink steps share the mutex "KeyLedMU".
// Boom application panels have no MU LEDs (a failed check).
//
// Text: setText checks the place and only hands the newest text of a row to
// that row's task ("KeyLedMUText"), which converts it to the display's
// character set, pads it with blanks to the end of the row and sends it
// straight to the panel's first MU module in chunks of at most 10 display
// bytes, each chunk as one or two CAN frames (net 0, function code 8, the
// module's third receive PDO, 8 bytes, unused bytes 0):
//
//     byte  first frame                          second frame (more than 3 bytes)
//     0     0                                    1
//     1     sequence number                      display bytes 3..9 of the chunk
//     2     display bytes in the chunk (1..10)
//     3     position: row x 20 + column
//     4     attribute (low byte)
//     5..7  display bytes 0..2
//
// The sequence number is the module's last acknowledged one, from
// DBI_MU_TEXT_REPLY (-38) element [module index], plus 1. After a chunk the
// task waits for the acknowledgement: up to 41 reads 25 ms apart (on the
// driver's OS shell); without it the next chunk follows all the same.
// Sending is serialised by the mutex "KeyLedMU.m_messageSenderMutex".
//
// Characters as MuDisplayCharacters.h says: codes below 128 are one byte
// (their low 7 bits), the escaped characters the escape byte 34 and the
// code's low 7 bits (an escape pair takes one display position); every other
// character is dropped.
#ifndef BASE_KEYLED_KEYLEDMU_H
#define BASE_KEYLED_KEYLEDMU_H

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "Base/iomodules/MuLayout.h"
#include "Base/keyled/KeyLedBase.h"
#include "Base/keyled/MuDisplayCharacters.h"
#include "Hw/ZelMutex.h"
#include "Hw/os_shell_sync.h"
#include "ZelBasic/ZelMapRL.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/can/IOpPanel.h"

class ZelDataBase;

namespace zel {
namespace can {
class ICanService;
}
namespace hw {
class IOsShell;
}
} // namespace zel

// The text record of a row.
struct KeyLedMuTextInfo {
    static constexpr long kMaxText = 50;
    std::int32_t column = 0;
    std::int32_t attribute = 0;
    std::int32_t panel = 0;
    std::int32_t length = 0;
    char16_t text[kMaxText] = {};
};

class KeyLedMU : public KeyLedBase {
public:
    static constexpr std::int32_t kLedDataItem = -39;
    static constexpr std::int32_t kTextReplyItem = -38;
    static constexpr std::int32_t kModules = 8;
    static constexpr std::int32_t kLeds = 39;
    static constexpr std::int32_t kColumns = mu::kColumns;
    static constexpr std::uint16_t kTextFunctionCode = mu::kDisplayFunction;
    static constexpr std::uint8_t kEscape = mudisplay::kEscape;
    static constexpr int kChunkBytes = mu::kChunkBytes;
    static constexpr int kAckReads = 41;
    static constexpr std::uint32_t kAckPauseMs = 25;

    // Nothing is owned; all must outlive the driver (the program's, as the
    // facade gives them). Database null: the program's.
    KeyLedMU(zel::hw::IOsShell& osShell, zel::can::ICanService& can, ZelDataBase* database, const IOpPanel& opPanel,
             std::int32_t rows);

    bool setText(const ZelStringUC& text, std::int32_t row, std::int32_t column, std::int32_t attribute,
                 std::int32_t panel) override;
    void bindLedItem(std::int32_t table, std::int32_t itemId, std::int32_t moduleNumber) override;
    void setKeyMap(IKeyMapBase* keyMap) override;
    void panelLedOn(std::int32_t code, std::int32_t panel) override;
    void panelLedOff(std::int32_t code, std::int32_t panel) override;
    void panelLedFlash(std::int32_t code, std::int32_t speed, std::int32_t panel) override;

    void blinkStep(std::int32_t state);
    std::int32_t getLedState(std::int32_t module, std::int32_t position) const;
    // The display bytes of a text (without the closing 0).
    std::vector<std::uint8_t> convert(const ZelStringUC& text) const;

private:
    // The newest text of a row: setText replaces it, the row's task copies
    // it; the lock is held for the copy only, never while sending.
    class LatestText {
    public:
        void write(const KeyLedMuTextInfo& info);
        KeyLedMuTextInfo read() const;

    private:
        mutable std::mutex m_lock;
        KeyLedMuTextInfo m_text;
    };
    struct Row {
        LatestText latest;
        OSH_Semaphore writer = nullptr;
    };

    static void textTask(void* data);
    void runRow(std::int32_t row);
    void sendText(const KeyLedMuTextInfo& info, std::int32_t row);
    // Every MU panel.
    void panelsOf(std::int32_t code, ZelList<std::int32_t>& panels) const override;
    void setPanelLed(std::int32_t code, std::int32_t panel, std::int32_t state, bool write);
    void writeLed(std::int32_t position, std::int32_t module, bool on);

    ZelMapRL<long, std::uint8_t> m_characters;
    ZelVector<bool> m_on[kModules];
    ZelVector<std::int32_t> m_states[kModules];
    IKeyMapBase* m_keyMap;
    mutable ZelMutex m_mutex;
    zel::hw::IOsShell& m_osShell;
    zel::can::ICanService& m_can;
    ZelDataBase* m_database;
    IOpPanel m_opPanel;
    std::int32_t m_rows;
    std::unique_ptr<Row[]> m_rowState;
    ZelMutex m_senderMutex;
};

#endif
