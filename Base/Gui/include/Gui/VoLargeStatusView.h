// VoLargeStatusView: what the status views of the I/O modules with channel
// diagnostics share beyond their subscription (VoModuleStatusView.h): the
// header flag, the flagged value rows, the channel row drawn eight names
// to a line, and the status request that the header view writes on every
// display tick: 1 into the family's request item (one for a unit on a
// boom, one for a central unit), element unit number - the family's first
// unit number.
//
// Rows 0-2 are the common rows; without data every later row shows "-".
// A flagged row shows text -265 and the value text while its flag is set,
// text -266 while it is clear (the value only with the append-values flag,
// which no view sets).
#ifndef GUI_VOLARGESTATUSVIEW_H
#define GUI_VOLARGESTATUSVIEW_H

#include <cstddef>
#include <cstdint>

#include "Gui/VoModuleStatusView.h"

class VoLargeStatusView : public VoModuleStatusView {
public:
    static constexpr int kWordsPerCheck = 8;

    struct Request {
        int boomItem;
        int centralItem;
        int firstUnit;
    };

    VoLargeStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x, int y, int align,
                      int font, bool inHtml, bool header, int channelRow, const IoModuleType& type,
                      const Request& request);

    void onUpdateRequest(int id) override;
    void draw() override;

protected:
    // Writes rows 0-2 (version word the low half of module information
    // word 1) and "-" for a later row without data; false for a later row
    // with data, which the view writes itself.
    bool commonRow(int row, std::uint32_t moduleInfo1, int versionConfigurationId, ZelStringUC& text) const;
    static void supplyRow(double volts, ZelStringUC& text);
    // The value " %0.1f".
    void valueRow(bool flag, double value, ZelStringUC& text) const;
    // Bytes firstByte and firstByte + 1 of word / 5, " %0.1f, %0.1f".
    void pairRow(bool flag, std::uint32_t word, int firstByte, ZelStringUC& text) const;
    // Byte 3 of module status word 1 - 40.
    void temperatureRow(bool flag, std::uint32_t module1, ZelStringUC& text) const;
    // The low (or high) half of module information word 2.
    static void counterRow(bool high, std::uint32_t moduleInfo2, ZelStringUC& text);
    // Text -266 for a channel row without a channel in error.
    static void noneIfEmpty(ZelStringUC& text);

    void flaggedRow(bool flag, const char* value, ZelStringUC& text) const;
    // The I/O table's name of the connector and a blank.
    static void appendConnector(std::int32_t code, ZelStringUC& text);
    // The connector of each channel, 1 to the number of connectors, whose
    // state the interpreter's member gives as set.
    template <class Interpreter, std::size_t Channels>
    static void appendSetConnectors(const Interpreter& status, std::uint32_t (Interpreter::*state)(long) const,
                                    const std::int32_t (&connectors)[Channels], ZelStringUC& text)
    {
        for (long n = 1; n <= static_cast<long>(Channels); ++n) {
            if ((status.*state)(n) != 0) {
                appendConnector(connectors[n - 1], text);
            }
        }
    }
    static std::uint32_t byteOf(std::uint32_t word, int n) { return (word >> (8 * n)) & 0xFFU; }

private:
    bool m_header;
    bool m_appendValues = false;
    int m_channelRow;
    Request m_request;
};

#endif
