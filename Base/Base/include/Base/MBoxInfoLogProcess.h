// MBoxInfoLogProcess: the mailbox information log ("MBoxInfoLogProcess",
// id -62 / -64 / -63 on module types 0 / 1 / 6, -2 elsewhere). On a
// LoadSaveMail it writes into the order's RAM-disk file, each line ended by
// CR LF,
//   ;------- ... (a semicolon and 85 hyphens)
//   ;       File : <file name>
//   ;------- ...
//   one line per mailbox: "%30s : %-20s Max : %4d of %4d\n"
// and answers with a LoadSaveReplyMail:
//   1  the file written: 1, else 4;
//   3  the file deleted: 0, else 4;
//   any other command: 4 and a failed check;
//   a file that is not on the RAM disk: a failed check and 4.
// Another mail is a failed check and gets no answer.
#ifndef BASE_MBOXINFOLOGPROCESS_H
#define BASE_MBOXINFOLOGPROCESS_H

#include <cstdint>

#include "ZelGeneral/process/ZelProcess.h"

class ZelFileInfo;
class ZelMail;

class MBoxInfoLogProcess : public ZelProcess {
public:
    MBoxInfoLogProcess();

    void run() override;
    // Serves one received mail.
    void handleMail(ZelMail& mail);

    // The result of writing the log into the file.
    static std::int32_t writeLog(const ZelFileInfo& file);
    static std::int32_t processIdForModule();
};

#endif
