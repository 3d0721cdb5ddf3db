// TextMap: the GUI's texts named by id (room for 250 ids), created on first
// use. A text once stored is fixed: storing another one for the id needs
// force (the texts of the own module), otherwise it is a failed check and
// the text stays. A text mail (-137) that reaches the GUI process is
// stored with force when it comes from the own module; then, when the
// texts-changed item is set (not null, its id not -1), that bool item is
// read and its negation written back, so that the views notice.
#ifndef GUI_TEXTMAP_H
#define GUI_TEXTMAP_H

#include <map>
#include <mutex>

#include "ZelBasic/ZelStringUC.h"

struct DataBaseIdent;
class TextMail;

class TextMap {
public:
    static constexpr std::size_t kCapacity = 250;

    static TextMap& instance();

    // The text of the id; "TxId<id>" for an id without one.
    ZelStringUC getText(long id);
    void setText(long id, const ZelStringUC& text, bool force);
    void onTextMail(const TextMail& mail);
    // The item flipped by each text mail; not owned, null for none.
    void setTextsChangedItem(const DataBaseIdent* item);

private:
    struct Entry {
        ZelStringUC text;
        bool fixed = false;
    };
    std::mutex m_mutex;
    std::map<long, Entry> m_entries;
    const DataBaseIdent* m_textsChanged = nullptr;
};

#endif
