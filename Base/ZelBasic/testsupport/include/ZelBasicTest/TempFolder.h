// A fresh folder below the system's temporary folder, removed with its
// contents when the object goes; the folder of an object that is never
// destroyed (one kept to the end of the program) goes when its process
// ends, by exit or by TempFolder::exitProcess. And the whole-file writes
// and reads the tests make of the files in it or anywhere else.
#ifndef ZELBASICTEST_TEMPFOLDER_H
#define ZELBASICTEST_TEMPFOLDER_H

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <system_error>

class TempFolder {
public:
    TempFolder() : TempFolder("zeltest-") {}
    // The folder's name is the prefix and six characters that make it new.
    // The path stays empty when no folder could be made, which the
    // standard error says with the cause (a full disk, for one).
    explicit TempFolder(const std::string& prefix)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
        } else {
            std::fprintf(stderr, "TempFolder: no folder %s can be made: %s\n", pattern.c_str(), std::strerror(errno));
        }
        const std::lock_guard<std::mutex> lock(held().mutex);
        held().folders.insert(this);
    }
    // Files a test left without write or read rights go too.
    ~TempFolder()
    {
        {
            const std::lock_guard<std::mutex> lock(held().mutex);
            held().folders.erase(this);
        }
        removeFolder(m_path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

    // The file at the native path holds the bytes and nothing else; its
    // folders are made where missing. A write that fails says so on the
    // standard error, with the cause.
    static void writeFile(const std::string& path, const std::string& bytes)
    {
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        if (!folder.empty()) {
            std::filesystem::create_directories(folder);
        }
        errno = 0;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
        out.close();
        if (!out) {
            std::fprintf(stderr, "TempFolder: %s is not written: %s\n", path.c_str(),
                         errno != 0 ? std::strerror(errno) : "the write failed");
        }
    }
    // All bytes of the file at the native path; none when it cannot be read.
    static std::string readFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Ends the process with the code at once, as std::_Exit does (no
    // destructor runs, the other threads stop where they are), once the
    // folders of its TempFolders that are still there are gone: for a check
    // run in a process of its own, whose statics, fixture and objects kept
    // to the end hold folders.
    [[noreturn]] static void exitProcess(int code)
    {
        removeHeldFolders();
        std::_Exit(code);
    }

private:
    // The TempFolders of the process that are not destroyed yet. Kept to the
    // very end of the process: its threads may make and drop folders while
    // it ends.
    struct Held {
        std::mutex mutex;
        std::set<const TempFolder*> folders;
    };
    static Held& held()
    {
        static Held* const folders = [] {
            auto* made = new Held;
            std::atexit(removeHeldFolders);
            return made;
        }();
        return *folders;
    }

    // The folders of the TempFolders that this process made and still has;
    // a forked process leaves the folders that its parent made to the
    // parent. At exit these are the objects never destroyed: the ones
    // destroyed by the end of the program went before.
    static void removeHeldFolders()
    {
        const std::lock_guard<std::mutex> lock(held().mutex);
        for (const TempFolder* folder : held().folders) {
            if (folder->m_process == ::getpid()) {
                removeFolder(folder->m_path);
            }
        }
    }

    static void removeFolder(const std::string& path)
    {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::remove_all(path, ignored);
    }

    std::string m_path;
    const ::pid_t m_process = ::getpid();
};

#endif
