// VoLargeStatusView: what the status views of the MMI I/O, PWM I/O, power
// I/O and IoT2 modules share: the header flag, the flagged value rows, the
// channel row drawn eight names to a line, and the status request that the
// header view writes on every display tick: 1 into the family's request
// item (one for a unit on a boom, one for a central unit), element unit
// number - the family's first unit number.
//
// A flagged row shows text -265 and the value text while its flag is set,
// text -266 while it is clear (the value only with the append-values flag,
// which no view sets).
#ifndef GUI_VOLARGESTATUSVIEW_H
#define GUI_VOLARGESTATUSVIEW_H

#include "Gui/VoBaseStatusView.h"

class VoLargeStatusView : public VoBaseStatusView {
public:
    static constexpr int kWordsPerLine = 8;

    struct Request {
        int boomItem;
        int centralItem;
        int firstUnit;
    };

    VoLargeStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x, int y,
                      int align, int font, bool inHtml, bool header, int channelRow, const Request& request);

    void onUpdateRequest(int id) override;
    void draw() override;

protected:
    void flaggedRow(bool flag, const char* value, ZelStringUC& text) const;
    // The I/O table's name of the connector and a blank.
    static void appendConnector(std::int32_t code, ZelStringUC& text);
    static std::uint32_t byteOf(std::uint32_t word, int n) { return (word >> (8 * n)) & 0xFFU; }

private:
    bool m_header;
    bool m_appendValues = false;
    int m_channelRow;
    Request m_request;
};

#endif
