// The keys of the simulated operator panels. The view's button presses a
// key with true on a mouse press (or the select key) and releases it with
// false; the key's LED, when it has one, is the simulated digital output
// that App drives.
//
// DigInButton drives a simulated digital input (its negation when
// inverted). DecoderKey sets a key bit of a simulated decoder of its net,
// which sends it in its next frame:
//
//     DecoderKey key(0, 160, 3, bitmap, row, column);   // DecoderT2 unit 0
//     key.setPressed(true);                             // bit 3 set
//
// A DecoderKey finds its decoder when it is made, by the module type and
// the index within the type of its module number: type 11 the net's
// DecoderT2, 21 its DecoderT3. A missing net ("Net %i missing"), a missing
// decoder ("Decoder %i missing on net %i") or another module type ("Wrong
// Decoder type %i on net %i") is a failed check; such a key does nothing
// when pressed, with a failed check naming its key number.
#ifndef HELVIKBASE_OPPANEL_SIMULATEDOPPANELKEY_H
#define HELVIKBASE_OPPANEL_SIMULATEDOPPANELKEY_H

#include <cstdint>

class DecoderT2;
class DecoderT3;
class SimulatedDiginItem;
class SimulatedDigOutItem;

class SimulatedOpPanelKey {
public:
    SimulatedOpPanelKey(std::int32_t bitmapId, std::int32_t row, std::int32_t column)
        : m_bitmapId(bitmapId), m_row(row), m_column(column)
    {
    }
    virtual ~SimulatedOpPanelKey() = default;
    SimulatedOpPanelKey(const SimulatedOpPanelKey&) = delete;
    SimulatedOpPanelKey& operator=(const SimulatedOpPanelKey&) = delete;

    virtual void setPressed(bool pressed) = 0;
    // Called by the showing button before each drawing with the bitmap it
    // is about to draw; the keys leave it unchanged.
    virtual void adjustBitmap(std::int32_t& bitmapId) { (void)bitmapId; }

    SimulatedDigOutItem* getLed() const { return m_led; }
    void setLed(SimulatedDigOutItem* led) { m_led = led; }
    // The GUI bitmap of the button; 0 none.
    std::int32_t getBitmapId() const { return m_bitmapId; }
    std::int32_t getRow() const { return m_row; }
    std::int32_t getColumn() const { return m_column; }

private:
    SimulatedDigOutItem* m_led = nullptr;
    std::int32_t m_bitmapId;
    std::int32_t m_row;
    std::int32_t m_column;
};

class DigInButton : public SimulatedOpPanelKey {
public:
    DigInButton(SimulatedDiginItem* input, std::int32_t bitmapId, std::int32_t row, std::int32_t column,
                bool inverted = false)
        : SimulatedOpPanelKey(bitmapId, row, column), m_input(input), m_inverted(inverted)
    {
    }

    void setPressed(bool pressed) override;
    SimulatedDiginItem* getInput() const { return m_input; }

private:
    SimulatedDiginItem* m_input;
    bool m_inverted;
};

class DecoderKey : public SimulatedOpPanelKey {
public:
    // The key number is the decoder's own; the module number that of the
    // decoder's hardware unit.
    DecoderKey(std::int32_t net, std::int32_t moduleNumber, std::int32_t keyNumber, std::int32_t bitmapId,
               std::int32_t row, std::int32_t column);

    void setPressed(bool pressed) override;

    std::int32_t getKeyNumber() const { return m_keyNumber; }
    DecoderT2* getDecoderT2() const { return m_decoderT2; }
    DecoderT3* getDecoderT3() const { return m_decoderT3; }

private:
    std::int32_t m_keyNumber;
    DecoderT2* m_decoderT2 = nullptr;
    DecoderT3* m_decoderT3 = nullptr;
};

#endif
