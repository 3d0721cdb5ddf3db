// zel::assertlog::AssertLogSaveMail (-151): asks the assert log process to
// save its log into a RAM-disk file; when the item key is set (an id other
// than -1) the assert log adds one to that item after each save.
//
// Payload: the file description in its mail form, then the item id, the
// unit and the index of the key (4 bytes each).
#ifndef BASE_ASSERTLOG_ASSERTLOGSAVEMAIL_H
#define BASE_ASSERTLOG_ASSERTLOGSAVEMAIL_H

#include <cstdint>

#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/mail/Message.h"

namespace zel::assertlog {

class AssertLogSaveMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -151;

    // An empty file description and an unset key.
    AssertLogSaveMail();

    void setFileInfo(const ZelFileInfo& file) { m_file = file; }
    const ZelFileInfo& getFileInfo() const { return m_file; }
    void setDataBaseIdent(const DataBaseIdent& key) { m_key = key; }
    const DataBaseIdent& getDataBaseIdent() const { return m_key; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    ZelFileInfo m_file;
    DataBaseIdent m_key;
};

} // namespace zel::assertlog

#endif
