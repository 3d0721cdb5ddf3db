// LoadSaveGuiProcess: carries out the load, save and clear requests the
// operator starts from the GUI. A command button (CmdButtonMail) or a file
// box (FileBoxMail) names the work; the load/save process map names the
// worker and the kind of work; the process runs it through the file
// transfer over CAN (ILoadSaveTransfer.h) or by a LoadSaveMail to the
// worker, whose LoadSaveReplyMail it waits for, and reports through local
// items and GUI pop-ups:
//
//     item     kind  meaning
//     -100005  long  status of the last load
//     -100006  bool  the last load is finished
//     -100015  long  status of the last save or clear
//     -100014  bool  the last save or clear is finished
//     -100027  bool  the current save of a batch is finished
//
// Status: -36 started; from a result 0 -32, 1 or 7 -33, 2 -40, 3 -37 (any
// other result leaves the status, the finished item is set all the same).
// A worker's answer 0 stays 0, 5 is 2, 6 is 3, any other 1.
//
// Kinds of a button: 0 load, 1 save, 2 clear through the transfer; 4 save,
// 5 clear by mail. Kinds of a file box: 0 status again, 1 save, 2 clear
// through the transfer, 3 load by mail. A save of a unit that is not an
// alive central unit is not started (result 1). Between LoadSaveControlMails
// 1 and 2 the saves form a batch: -100027 brackets each, one batch result
// (the last non-zero of the transfer saves, the last of the mailed ones) is
// reported at the end. A save is passed on to the CCI (process -46 on
// module 7) when the CCI is configured and alive and the button's pass-on
// item says so.
//
// While the process waits for a worker's answer, other mails are kept and
// handled afterwards, oldest first, before any new mail.
#ifndef BASE_LOADSAVE_LOADSAVEGUIPROCESS_H
#define BASE_LOADSAVE_LOADSAVEGUIPROCESS_H

#include <cstdint>

#include "ZelBasic/ZelQueue.h"
#include "ZelGeneral/mail/ProcessIdentRecord.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ZelProcess.h"

class CmdButtonMail;
class FileBoxMail;
class ILoadSaveTransfer;
class LoadSaveProcessMap;
class SystemConfiguration;
class ZelDataBase;
class ZelFileInfo;
struct LoadSaveDbData;

class LoadSaveGuiProcess : public ZelProcess {
public:
    static constexpr std::int32_t kLogicalNumber = -1016;
    static constexpr ProcessSetup kSetup{TaskPriority::kLoadSaveGuiProcess, StackSize{16384}, MailboxSize{100}};
    static constexpr std::int32_t kCciProcess = -46;

    enum Item : std::int32_t {
        kLoadStatus = -100005,
        kLoadFinished = -100006,
        kSaveStatus = -100015,
        kSaveFinished = -100014,
        kBatchSaveFinished = -100027
    };
    enum Popup : std::int32_t { kLoadingPopup = -7, kSavingPopup = -6, kClearingPopup = -18 };

    // Nothing is owned. Null: the program's map, transfer and database; the
    // process id -1: the base process map's for the own module type.
    LoadSaveGuiProcess(const SystemConfiguration& configuration, LoadSaveProcessMap* map = nullptr,
                       ILoadSaveTransfer* transfer = nullptr, ZelDataBase* database = nullptr,
                       std::int32_t processId = -1);

    void run() override;

    // The status of a result, 0 when the result has none.
    static std::int32_t statusOf(std::int32_t result);
    // A worker's answer as a result.
    static std::int32_t resultOfReply(std::int32_t answer);

private:
    void handle(ZelMail& mail);
    void handleButton(const CmdButtonMail& mail);
    void handleFileBox(const FileBoxMail& mail);
    void handleControl(std::int32_t control);
    ProcessIdentRecord buildTarget(const LoadSaveDbData& data, bool button);
    std::int32_t askWorker(std::int32_t command, std::int32_t number, const ProcessIdentRecord& target,
                           const ZelFileInfo& file);
    void markStart(bool load);
    void writeStatus(std::int32_t result, bool load);
    // A button's save: inside a batch the batch's finished item, else the
    // save status as for any save. endSave takes the last result into the
    // batch's result when it failed, or whatever it is with everyResult.
    void beginSave();
    void endSave(bool everyResult);
    void passOnToCci(const CmdButtonMail& mail, bool askAlive);
    bool passOnItem(std::int32_t button);
    void popup(std::int32_t kind);
    void setLong(std::int32_t item, std::int32_t value);
    void setBool(std::int32_t item, bool value);

    const SystemConfiguration& m_configuration;
    LoadSaveProcessMap& m_map;
    ILoadSaveTransfer& m_transfer;
    ZelDataBase* m_database;
    ZelQueue<ZelMail> m_deferred;
    bool m_batch;
    std::int32_t m_batchResult;
    std::int32_t m_lastResult;
    bool m_popups;
};

#endif
