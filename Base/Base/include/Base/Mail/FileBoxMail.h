// FileBoxMail (-134): the file an operator chose in a file box.
//
//     offset  width  field
//     0       4      file-box number (default -1): what the load/save
//                    process loads, saves or clears
//     4       4      second value (default -1)
//     8       ...    the file in its mail form (file type, disk, format as
//                    three longs, then the name object)
#ifndef BASE_MAIL_FILEBOXMAIL_H
#define BASE_MAIL_FILEBOXMAIL_H

#include <cstdint>

#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/mail/Message.h"

class FileBoxMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -134;

    FileBoxMail() : Message(kMessageId) {}

    // Copies every part of the description.
    void setFile(const ZelFileInfo& file) { m_file = file; }
    const ZelFileInfo& getFile() const { return m_file; }
    void setFileBoxNumber(std::int32_t number) { m_fileBoxNumber = number; }
    std::int32_t getFileBoxNumber() const { return m_fileBoxNumber; }
    void setSecondValue(std::int32_t value) { m_secondValue = value; }
    std::int32_t getSecondValue() const { return m_secondValue; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    // The fields in their payload order, for a MailFieldWriter or a
    // MailFieldReader.
    template <class Self, class Fields>
    static void mailFields(Self& self, Fields&& fields);

    std::int32_t m_secondValue = -1;
    std::int32_t m_fileBoxNumber = -1;
    ZelFileInfo m_file;
};

#endif
