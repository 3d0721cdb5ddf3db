/*
 * Passes key presses to simulated hardware: one kind of key sets a digital input, the other a key
 * on a decoder. A decoder key looks for its decoder once, in its constructor; if that fails, the
 * key object still exists and a press is reported instead of sent.
 */
#include "HelvikBase/oppanel/SimulatedOpPanelKey.h"

#include "Base/module/CurrentModule.h"
#include "HelvikBase/DecoderT2.h"
#include "HelvikBase/DecoderT3.h"
#include "HelvikBase/IoType.h"
#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "ZelBasic/DebugInfo.h"

void DigInButton::setPressed(bool pressed)
{
    if (m_input == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    // An inverted input goes false while the button is pressed and true on release.
    m_input->setValue(m_inverted ? !pressed : pressed);
}

DecoderKey::DecoderKey(std::int32_t netNumber, std::int32_t moduleNumber, std::int32_t keyNumber,
                       std::int32_t bitmapId, std::int32_t row, std::int32_t column)
    : SimulatedOpPanelKey(bitmapId, row, column), m_keyNumber(keyNumber)
{
    Net* net = nullptr;
    if (!Nets::instance()->getNet(netNumber, net)) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Net %i missing", static_cast<int>(netNumber));
        return;
    }
    // The module number carries both type and index: the type picks the decoder class to search
    // for, the index the unit on the net.
    const std::int32_t type = getModuleType(moduleNumber);
    const std::int32_t index = getModuleIndex(moduleNumber);
    bool found = false;
    if (type == IO_MODULE_DECT2) {
        found = findOnNet(*net, static_cast<HwUnitNo>(index), m_decoderT2);
    } else if (type == IO_MODULE_DECT3) {
        found = findOnNet(*net, static_cast<HwUnitNo>(index), m_decoderT3);
    } else {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Wrong Decoder type %i on net %i", static_cast<int>(type),
                                         static_cast<int>(netNumber));
        return;
    }
    if (!found) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Decoder %i missing on net %i", static_cast<int>(index),
                                         static_cast<int>(netNumber));
    }
}

// The constructor searches for one decoder type only, so the press goes to whichever decoder was
// found.
void DecoderKey::setPressed(bool pressed)
{
    if (m_decoderT2 == nullptr && m_decoderT3 == nullptr) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_keyNumber);
        return;
    }
    if (m_decoderT2 != nullptr) {
        m_decoderT2->setKey(m_keyNumber, pressed);
    }
    if (m_decoderT3 != nullptr) {
        m_decoderT3->setKey(m_keyNumber, pressed);
    }
}
