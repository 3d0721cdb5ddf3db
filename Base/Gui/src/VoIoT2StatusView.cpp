#include "Gui/VoIoT2StatusView.h"

#include "Base/iomodules/IoT2Layout.h"
#include "Base/iotable/IoTypes.h"

VoIoT2StatusView::VoIoT2StatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x, int y,
                                   int align, int font, bool inHtml, bool header)
    : VoSharedStatusView(requiredLevel, process, page, row, x, y, align, font, inHtml, header, 5, iot2::kType,
                         {-77, -76, iounit::kFirstIoT2})
{
}

bool VoIoT2StatusView::rowText(int row, ZelStringUC& text)
{
    const VoIoT2StatusInterpreter& status = interpreter();
    if (row < 0 || row > 10) {
        return false;
    }
    if (commonRow(row, status.m_moduleInfoPart1, IoT2SW_Version::kCfgId, text)) {
        return true;
    }
    const std::uint32_t flags = status.m_statusPart1;
    const std::uint32_t module1 = status.m_moduleStatusPart1;
    const std::uint32_t module2 = status.m_moduleStatusPart2;
    switch (row) {
    case 3: textOf((flags >> 22) & 1U ? -265 : -266, text); return true;
    case 4: supplyRow(byteOf(module1, 1) * 0.5, text); return true;
    case 5: {
        using Bit = std::uint32_t (VoIoT2StatusInterpreter::*)(long, bool) const;
        struct Group {
            Bit bit;
            const char* const* names;
            long channels;
        };
        static const char* const kPinA[] = {"X7a ", "X8a ", "X9a ", "X10a ", "X14a ", "X15a ", "X16a ", "X24a "};
        static const char* const kPinB[] = {"X7b ", "X8b ", "X9b ", "X10b ", "X14b ", "X15b ", "X16b ", "X24b "};
        static const char* const kGroupE[] = {"X5a ", "X23a "};
        static const char* const kGroupF[] = {"X5b ", "X23b "};
        static const char* const kGroupC[] = {"X6a ", "X11a ", "X12a ", "X17a ", "X18a "};
        static const char* const kGroupD[] = {"X6b ", "X11b ", "X12b ", "X17b ", "X18b "};
        using I = VoIoT2StatusInterpreter;
        const Group groups[] = {{&I::getPinABit, kPinA, I::kPinChannels},
                                {&I::getPinBBit, kPinB, I::kPinChannels},
                                {&I::getGroupEBit, kGroupE, I::kGroupEfChannels},
                                {&I::getGroupFBit, kGroupF, I::kGroupEfChannels},
                                {&I::getGroupCBit, kGroupC, I::kGroupCdChannels},
                                {&I::getGroupDBit, kGroupD, I::kGroupCdChannels}};
        for (const Group& group : groups) {
            for (long n = 1; n <= group.channels; ++n) {
                if ((status.*group.bit)(n, false) != 0) append(text, group.names[n - 1]);
            }
        }
        noneIfEmpty(text);
        return true;
    }
    case 6: pairRow((flags >> 21) & 1U, module2, 0, text); return true;
    case 7: pairRow((flags >> 20) & 1U, module2, 2, text); return true;
    case 8: temperatureRow((flags >> 23) & 1U, module1, text); return true;
    default: counterRow(row == 10, status.m_moduleInfoPart2, text); return true;
    }
}
