// DataBaseData: the five short texts that describe a parameter set as a
// whole (date, time, serial number, version and a free text, numbered 1 to
// 5). The database dump writes them as the comment header of its file and
// reads them back from it; the console sets and shows them by number.
//
// Every change ends with store(), which the persistent block uses to keep
// the texts in NV variable -5:
//
//     offset  width  field
//     0       200    text 1, its characters and a terminating zero
//     200     200    text 2
//     ...
//     800     200    text 5
//
// A text of 200 characters or more does not fit its slot: it is reported
// and its slot stays zero, so it reads back empty after a restart. Numbers
// outside 1..5 and files that do not open are failed checks. The blocks
// take no lock; their owner serialises every call.
#ifndef ZELGENERAL_DATABASE_DATABASEDATA_H
#define ZELGENERAL_DATABASE_DATABASEDATA_H

#include <cstdint>
#include <memory>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelVector.h"

class NvVariables;
class ZelText;

class DataBaseData {
public:
    static constexpr long kTextCount = 5;

    DataBaseData();
    virtual ~DataBaseData();

    // Called after every change of the texts.
    virtual void store();

    void setText(long number, const ZelString& text);
    ZelString& getText(long number, ZelString& out) const;
    // Five lines into texts 1 to 5; the file is opened and closed here.
    bool load(ZelText& file);
    // Texts 1 to 5 as five lines; the file is opened and closed here.
    bool save(ZelText& file) const;
    // Five comment lines "; <text>" on an open text.
    bool exportTexts(ZelText& out) const;
    // Clears the texts, then reads at most five comment lines: the text is
    // what follows the ';' and its blanks. A line without ';' ends the
    // header (it is consumed); no line at all answers false without store.
    bool importTexts(ZelText& in);

protected:
    ZelVector<ZelString> m_texts;
};

// The texts in RAM only.
class DataBaseDataBin : public DataBaseData {
public:
    DataBaseDataBin();
};

// The texts kept across restarts in NV variable -5 (one element of 1000
// bytes): read once at construction, written whole on every change.
class DataBaseDataPersistent : public DataBaseData {
public:
    static constexpr std::int32_t kNvVariable = -5;
    static constexpr long kSlotBytes = 200;
    static constexpr long kImageBytes = kSlotBytes * kTextCount;

    // Over the program's NV variables.
    DataBaseDataPersistent();
    // Over a registry of its own (not owned).
    explicit DataBaseDataPersistent(NvVariables& registry);
    ~DataBaseDataPersistent() override;

    void store() override;

private:
    struct Image {
        char bytes[kImageBytes];
    };
    void restore();

    class Variable;
    std::unique_ptr<Variable> m_nvVar;
};

#endif
