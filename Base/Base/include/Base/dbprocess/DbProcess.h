// DbProcess ("DbProcess"): saves the non-volatile parameters of the
// database to the dump file DATABASE.TXT on disk 2 and loads them back, on
// LoadSaveMail orders (command 1 save, 0 load), each answered with a
// LoadSaveReplyMail to its sender:
//
//     0  done (EV_SAVE_PARAMETERS_DONE or EV_LOAD_PARAMETERS_DONE reported)
//     4  a boom is in use (EV_BOOM_ALLOCATED_OR_PUMP_MOTOR_STARTED), or the
//        export failed or the database refused the loaded values
//     5  the dump file cannot be opened (EV_UNABLE_TO_OPEN_FILE_LOG_ONLY)
//     6  the disk of the dump file is not available (or has no medium)
//
// The dump file: five "; %s" header lines (date, time, serial number,
// version, and a fifth text kept from the last file loaded), then one line
// "%s %ld %ld = %s" per non-volatile element (ZelDataBaseImage). A save
// first keeps the previous file as a dated backup
// "YYYY-MM-DD_hhmmss#DATABASE.TXT"; when that name exists already (two
// saves in one second), "_1", "_2" ... go before the "#", so no backup is
// ever replaced.
//
// A boom is in use while, on any active boom unit, DBI_BASE_MOTOR_STARTED
// is true or one of DBI_ALLOC_BY_OP_NO, DBI_OPT_1_ALLOC_BY_OP_NO and
// DBI_OPT_2_ALLOC_BY_OP_NO holds an operator 0 to 3; every order is then
// refused. Mails of other ids and other commands are reported and dropped.
#ifndef BASE_DBPROCESS_DBPROCESS_H
#define BASE_DBPROCESS_DBPROCESS_H

#include <cstdint>
#include <memory>

#include "Base/process/DumpProcessIds.h"
#include "ZelBasic/LocalClock.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/database/ZelDataBase.h"
#include "ZelGeneral/database/ZelDataBaseImage.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/ZelProcess.h"

class DataBaseProxy;
class SerialNoConf;
class StringConfiguration;
class ZelMail;
class ZelText;

class DbProcess : public ZelProcess {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kDbProcess, StackSize{0x4000}, MailboxSize{100}};
    // The process's id on a display, a boom module and the CCI; -2 on any
    // other module.
    static constexpr std::int32_t kDisplayProcessId = dumpprocess::kDatabase.display;
    static constexpr std::int32_t kBoomProcessId = dumpprocess::kDatabase.boom;
    static constexpr std::int32_t kCciProcessId = dumpprocess::kDatabase.cci;

    // Over the program's database and table, created held. The serial
    // number and version configurations give the header texts (not owned;
    // null leaves the value empty); a null clock takes the process-wide
    // local clock.
    DbProcess(const SerialNoConf* serialNumber, const StringConfiguration* version,
              zel::time::ILocalClock* clock = nullptr);
    ~DbProcess() override;

    // The ident of the program's DbProcess; before one exists a failed
    // check and the ident of no process (-2).
    static ProcessIdent getIdent();
    // Disk 2, "DataBase.txt" upper-cased.
    static ZelFileInfo dumpFile();

    void run() override;
    // Carries out one order on the calling thread.
    void handle(ZelMail& mail);

private:
    bool isBoomInUse() const;
    std::int32_t save();
    std::int32_t load();
    bool keepBackup(const ZelFileInfo& file);
    void setHeaderTexts();

    const SerialNoConf* m_serialNumber;
    const StringConfiguration* m_version;
    zel::time::ILocalClock* m_clock;
    ZelDataBase* m_pDataBase;
    std::unique_ptr<ZelDataBaseImage> m_image;
    DataBaseProxy* m_proxy;
    LoadSaveReplyMail m_reply;
};

#endif
