// Test helpers of the file transfer over CAN: one program-wide set-up (the
// OS shell, a module information of module 12 installed at every use, the
// process map entries of the three processes, short reply waits and a
// temporary working folder that holds the disk folders), an owner process
// that answers load/save steps from a script, and a client's look for a
// server reply without a wait.
#ifndef ZELGENERAL_TESTS_CANFTP_CANFTPTESTSUPPORT_H
#define ZELGENERAL_TESTS_CANFTP_CANFTPTESTSUPPORT_H

#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "Hw/OshApplicationFolders.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasicTest/TempFolder.h"
#include "ZelGeneral/canftp/CanFtpResult.h"
#include "ZelGeneral/canftp/CanFtpSettings.h"
#include "ZelGeneral/canopen/CanOpenSDOFactory.h"
#include "ZelGeneral/canopen/SDOSingleModuleMutexProvider.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/process/ZelProcess.h"
#include "file/SlotFile.h"
#include "process/ProcessTestSupport.h"
#include "process/TestModuleInfo.h"

namespace canftptest {

constexpr std::int32_t kModuleType = 1;
constexpr std::int32_t kOwnModule = 12;
constexpr std::int32_t kOtherModule = 13;

// The working folder of the test program; the disks are folders below it.
// Every call installs the module information again: a test in between may
// have installed its own and taken it away. The information is never
// destroyed: the transfer processes use it to the end of the program.
inline const std::string& workFolder()
{
    static TestModuleInfo* const info = new TestModuleInfo(kModuleType, 2);
    ModuleInfoProvider::instance()->setModuleInfo(info);
    static TempFolder* folder = [] {
        proctest::ensureShell();
        zel::can_open::setSdoMutexProvider(zel::can_open::SDOSingleModuleMutexProvider::instance());
        ProcessMap* map = ProcessMap::instance();
        const std::int32_t ids[] = {140, 141, 142};
        const std::int32_t logical[] = {CanFtpProcesses::kProxy, CanFtpProcesses::kClient, CanFtpProcesses::kServer};
        for (int i = 0; i < 3; ++i) {
            if (!map->isKnownProcess(ids[i], 0)) {
                map->add(ProcessMapEntry(ids[i], kModuleType, "CanFtpTest", logical[i]));
            }
        }
        CanFtpSettings::setReplyWaitMs(100);
        CanFtpSettings::setReplyRetries(2);
        auto* made = new TempFolder();
        std::filesystem::current_path(made->path());
        OSH_initDisks("App", true);
        return made;
    }();
    return folder->path();
}

inline std::string nativeOf(const ZelFileInfo& file)
{
    std::string path = file.getFullPath(false).c_str();
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
        }
    }
    return path;
}

inline ZelFileInfo slotFile(const char* name)
{
    workFolder();
    return filetest::slotFile(name);
}

inline void writeFile(const ZelFileInfo& file, const std::string& content)
{
    TempFolder::writeFile(nativeOf(file), content);
}

inline std::string readFile(const ZelFileInfo& file)
{
    return TempFolder::readFile(nativeOf(file));
}

// An owner process: each LoadSaveMail is answered with the next scripted
// answer (4 when the script is empty) and its mode recorded.
class ScriptedOwner : public ZelProcess {
public:
    // Made once per id and kept (processes are never destroyed).
    static ScriptedOwner& withId(std::int32_t processId)
    {
        auto* owner = new ScriptedOwner(proctest::localId(processId));
        owner->resume();
        return *owner;
    }

    void script(const std::vector<std::int32_t>& answers)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_answers.assign(answers.begin(), answers.end());
        m_modes.clear();
    }
    std::vector<std::int32_t> modes()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_modes;
    }

    void run() override
    {
        for (;;) {
            ZelMail mail;
            receive(mail);
            if (mail.getMsgId() != LoadSaveMail::kMessageId) {
                continue;
            }
            LoadSaveMail order;
            order.fromMail(mail);
            std::int32_t answer = LoadSaveReplyMail::kNoResult;
            {
                std::lock_guard<std::mutex> guard(m_lock);
                m_modes.push_back(order.getCommand());
                if (!m_answers.empty()) {
                    answer = m_answers.front();
                    m_answers.pop_front();
                }
            }
            LoadSaveReplyMail reply;
            reply.setReply(answer, ZelFileInfo(), ZelFileInfo(), getProcessIdent(), order.getNumber());
            send(mail.getSender(), reply);
        }
    }

private:
    explicit ScriptedOwner(std::int32_t processId)
        : ZelProcess(processId, ProcessSetup{TaskPriority{20}, StackSize{16384}, MailboxSize{16}}, "ScriptedOwner",
                     nullptr, true)
    {
    }

    std::mutex m_lock;
    std::deque<std::int32_t> m_answers;
    std::vector<std::int32_t> m_modes;
};

// While it lives, a client looks for each server reply once, without waiting:
// a request to a module that nothing here answers meets the same silence as
// after the program's reply wait, at once.
class NoReplyWait {
public:
    NoReplyWait()
    {
        workFolder();
        m_wait = CanFtpSettings::getReplyWaitMs();
        CanFtpSettings::setReplyWaitMs(0);
    }
    ~NoReplyWait() { CanFtpSettings::setReplyWaitMs(m_wait); }
    NoReplyWait(const NoReplyWait&) = delete;
    NoReplyWait& operator=(const NoReplyWait&) = delete;

private:
    std::uint32_t m_wait = 0;
};

} // namespace canftptest

#endif
