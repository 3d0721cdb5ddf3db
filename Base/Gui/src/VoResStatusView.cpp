#include "Gui/VoResStatusView.h"

#include <cstdio>

#include "Base/VoResStatusInterpreter.h"
#include "Base/iomodules/ResolverLayout.h"
#include "Gui/ModuleStatusSubscriptions.h"

namespace {

const char* const kResolverChannels[VoResStatusInterpreter::kChannels] = {"R6 ", "R7 ", "R8 ", "R9 ", "R10 "};

}  // namespace

VoResStatusView::VoResStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x, int y,
                                 int align, int font, bool inHtml)
    : VoModuleStatusView(requiredLevel, process, page, row, x, y, align, font, inHtml, resolver::kType)
{
    interpreter();
}

VoResStatusInterpreter& VoResStatusView::interpreter()
{
    // Never destroyed: the views of every page use it.
    static VoResStatusInterpreter* const s_interpreter = new VoResStatusInterpreter;
    return *s_interpreter;
}

void VoResStatusView::subscribeFamily() { subscribeWith(interpreter()); }

void VoResStatusView::readFamily() { readWith(interpreter()); }

bool VoResStatusView::rowText(int row, ZelStringUC& text)
{
    const VoResStatusInterpreter& status = interpreter();
    const std::uint32_t first = status.m_statusPart1;
    const std::uint32_t second = status.m_statusPart2;
    if (row < 0 || row > 9) {
        return false;
    }
    if (row == 0) {
        nameRow(text);
        return true;
    }
    if (row == 1) {
        stateRow(text);
        return true;
    }
    if (row == 2) {
        // Shown high byte first: swap the bytes for the low-byte-first row.
        const std::uint32_t version = (second >> 8) & 0xFFFFU;
        versionRow(static_cast<std::uint16_t>(((version & 0xFFU) << 8) | (version >> 8)),
                   ResolverSW_Version::kCfgId, text);
        return true;
    }
    if (!hasData()) {
        append(text, "-");
        return true;
    }
    char value[32];
    switch (row) {
    case 3: textOf((first >> 7) & 1U ? -265 : -266, text); return true;
    case 4: std::snprintf(value, sizeof value, "%.1f V", status.getSupplyRaw() * 0.2); break;
    case 5: std::snprintf(value, sizeof value, "%.1f V", ((first >> 8) & 0xFFU) * 0.1); break;
    case 6: std::snprintf(value, sizeof value, "%.1f V", ((first >> 16) & 0xFFU) * 0.1); break;
    case 7: textOf((first >> 6) & 1U ? -265 : -266, text); return true;
    case 9: emergencyRow(text); return true;
    default:
        for (long channel = 1; channel <= VoResStatusInterpreter::kChannels; ++channel) {
            if (status.getChannelBit(channel) != 0) {
                append(text, kResolverChannels[channel - 1]);
            }
        }
        if (text.getLength() == 0) {
            textOf(-266, text);
        }
        return true;
    }
    append(text, value);
    return true;
}
