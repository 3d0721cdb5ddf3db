// A remote file access over files held in memory, by name: it counts and
// logs the calls it gets, so tests see what a user of IRemoteFile sent.
#ifndef ZELGENERAL_TESTS_REMOTEFILE_RECORDINGREMOTEFILE_H
#define ZELGENERAL_TESTS_REMOTEFILE_RECORDINGREMOTEFILE_H

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ZelGeneral/remotefile/IRemoteFile.h"

namespace remotetest {

// Files are keyed by name alone. The module number is logged and compared with refusingModule, but
// all modules share one set of files. Calls are logged before they are judged, so refused ones
// appear in the log too.
class RecordingRemoteFile : public zel::remotefile::IRemoteFile {
public:
    // The refusing module is checked first, so a refused open changes no file. Modes 1 and 5 need
    // an existing file; 2 and 6 create it or empty it.
    int open(const ZelFileInfo& file, const unsigned& mode, long moduleNumber) override
    {
        log("open " + name(file) + " " + std::to_string(mode) + " " + std::to_string(moduleNumber));
        const std::string key = name(file);
        if (moduleNumber == refusingModule) {
            return 0;
        }
        if ((mode == 1 || mode == 5) && files.count(key) == 0) {
            return 0;
        }
        if (mode == 2 || mode == 6) {
            files[key].clear();
        }
        // Counting up before use makes the first handle 1, which keeps 0 free for failure. A
        // handle is not used again after closing.
        m_open[++m_lastHandle] = Open{key, 0};
        return m_lastHandle;
    }
    void close(int handle) override
    {
        log("close " + std::to_string(handle));
        m_open.erase(handle);
    }
    int read(int handle, char* buffer, int wanted) override
    {
        log("read " + std::to_string(wanted));
        const auto found = m_open.find(handle);
        if (found == m_open.end()) {
            return 0;
        }
        const std::string& content = files[found->second.name];
        // Gives what is left when less than wanted remains: at position 65536 of 70000 bytes a
        // read of 65536 returns 4464, and the next one 0. The inner min keeps the unsigned
        // subtraction from wrapping when the position lies past the end.
        const std::size_t count =
            std::min(static_cast<std::size_t>(wanted), content.size() - std::min(content.size(), found->second.at));
        std::memcpy(buffer, content.data() + found->second.at, count);
        found->second.at += count;
        return static_cast<int>(count);
    }
    int write(int handle, const char* data, int length) override
    {
        log("write " + std::to_string(length));
        const auto found = m_open.find(handle);
        if (found == m_open.end()) {
            return 0;
        }
        // Data goes to the end of the file whatever the handle's position, which serves reading
        // alone.
        files[found->second.name].append(data, static_cast<std::size_t>(length));
        return length;
    }
    bool erase(const ZelFileInfo& file, long moduleNumber) override
    {
        log("erase " + name(file) + " " + std::to_string(moduleNumber));
        // True if the name was there; erasing a missing file answers false.
        return files.erase(name(file)) != 0;
    }
    long getFileSize(const ZelFileInfo& file, long moduleNumber) override
    {
        log("size " + name(file) + " " + std::to_string(moduleNumber));
        const auto found = files.find(name(file));
        // A missing file has size 0, just like an empty one.
        return found != files.end() ? static_cast<long>(found->second.size()) : 0;
    }
    // Not logged, so expected call lists leave it out.
    bool isCompressionSupported() override { return compression; }
    // Logs and answers with the compression flag but makes no packed file. A test that needs one
    // puts it into files itself; decompress likewise changes nothing.
    bool compress(const ZelFileInfo& file, long moduleNumber) override
    {
        log("compress " + name(file) + " " + std::to_string(moduleNumber));
        return compression;
    }
    bool decompress(const ZelFileInfo& file, long moduleNumber) override
    {
        log("decompress " + name(file) + " " + std::to_string(moduleNumber));
        return compression;
    }
    bool dirCreate(const ZelFileInfo& directory, bool recursive, long moduleNumber) override
    {
        log("dirCreate " + name(directory) + (recursive ? " recursive " : " ") + std::to_string(moduleNumber));
        return dirCreateResult;
    }
    // Answers false and leaves the time arguments untouched.
    bool getFileTime(const ZelFileInfo& file, long moduleNumber, ZelSystemTime*, ZelSystemTime*,
                     ZelSystemTime*) override
    {
        log("getFileTime " + name(file) + " " + std::to_string(moduleNumber));
        return false;
    }
    bool setFileTime(const ZelFileInfo& file, long moduleNumber, ZelSystemTime*, ZelSystemTime*,
                     ZelSystemTime*) override
    {
        log("setFileTime " + name(file) + " " + std::to_string(moduleNumber));
        return false;
    }

    // The handles not yet closed; 0 after an operation shows that it gave back what it opened.
    std::size_t openCount() const { return m_open.size(); }

    std::map<std::string, std::string> files;
    std::vector<std::string> calls;
    bool compression = false;
    bool dirCreateResult = true;
    // A module whose opens all fail.
    long refusingModule = -100;

private:
    // The file is held by name and not by reference, so each read and write looks it up again in
    // files and sees changes a test has made there.
    struct Open {
        std::string name;
        std::size_t at;
    };

    static std::string name(const ZelFileInfo& file) { return file.getName().c_str(); }
    void log(const std::string& call) { calls.push_back(call); }

    std::map<int, Open> m_open;
    int m_lastHandle = 0;
};

} // namespace remotetest

#endif
