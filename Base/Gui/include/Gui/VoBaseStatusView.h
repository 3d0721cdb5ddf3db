// VoBaseStatusView: one row of the status of the I/O module that item
// -100012 (element 0) selects, drawn as a one-line text. The views of one
// status page share a StatusPage: the first view shown reads the selected
// unit and subscribes the module's status, a view hidden cancels it; the
// views refresh on every display tick (timer word -1).
//
// Common rows: 0 the module name, 1 the state (text -265 when the unit does
// not answer, else -266), 2 the version "%d.%d" of the version word's low
// and second byte, followed by " (" expected ")" when it differs from the
// expected text (without its padding blanks), "- (" expected ")" without
// data; the version alone when no configuration set is installed. The
// emergency row names the unit's active emergency errors 0x1000, 0x6100,
// 0x6101, 0x6102 and 0x6200 (texts -280 to -284), in this order, separated
// by ", "; empty without any. A row outside the view's
// range is a failed check and draws nothing. In the HTML form a heading
// element with the escaped text, "Unicode not supported!" for a text that
// has no 8-bit form.
#ifndef GUI_VOBASESTATUSVIEW_H
#define GUI_VOBASESTATUSVIEW_H

#include <cstdint>

#include "Gui/StrBaseView.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/can/UnitStatusClient.h"

struct BaseConfigurationSet;

// The subscription flag of one status page.
struct StatusPage {
    bool subscribed = false;
};

class VoBaseStatusView : public StrBaseView {
public:
    static constexpr int kSelectedUnitItem = -100012;

    VoBaseStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x, int y,
                     int align, int font, bool inHtml);

    bool onActivate() override;
    bool onDeactivate() override;
    void onUpdateRequest(int id) override;
    void updateText() override;
    bool produceHtml(ZelString& out, int context) override;

    // The configuration set that holds the expected versions (not owned);
    // without one no version is compared.
    static void setExpectedVersions(const BaseConfigurationSet* set);
    static const BaseConfigurationSet* expectedVersions();

    // The selected unit as the views derive it at show time.
    static int unitNumber();
    static int unitIndex();
    static int secondIndex();
    static bool hasSecondNumber();

protected:
    // The family's part of showing, hiding and refreshing.
    virtual void subscribeFamily() = 0;
    virtual void unsubscribeFamily() = 0;
    virtual void readFamily() = 0;
    // The row's text; false for a row outside the family's range.
    virtual bool rowText(int row, ZelStringUC& text) = 0;

    bool hasData() const;
    void nameRow(ZelStringUC& text) const;
    void stateRow(ZelStringUC& text) const;
    void emergencyRow(ZelStringUC& text) const;
    // The expected version is that of the version configuration with the
    // id.
    void versionRow(std::uint16_t word, int versionConfigurationId, ZelStringUC& text) const;
    // The expected version of the configuration with the id, without its
    // padding blanks; false when no set holds one.
    static bool expectedVersion(int versionConfigurationId, ZelString& text);
    // The rows 0 to 4 a decoder's view shares, from the decoder's first
    // status word: 0 the I/O table's name of connector code unit index +
    // firstModule, else the module name; 1 state; 2 the version (the word's
    // upper half); 3 the emergency row; 4 the supply voltage "%.1f V" (byte
    // 1 x 0.2), "-" without data. False for another row.
    bool decoderRowText(int row, std::int32_t firstModule, std::uint32_t word, int versionConfigurationId,
                        ZelStringUC& text) const;
    static void textOf(std::int32_t textId, ZelStringUC& text);
    static void append(ZelStringUC& text, const char* plain);

    StatusPage& m_page;
    int m_row;
    UnitStatusClient m_unitStatus;
};

#endif
