// Test helper: a fresh temporary folder that becomes the working directory
// for the life of the object; the previous working directory is restored and
// the folder removed afterwards.
#ifndef HW_TESTS_TEMPDIRECTORY_H
#define HW_TESTS_TEMPDIRECTORY_H

#include <string>

#include "ZelBasicTest/TempFolder.h"

class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::string& path() const { return m_folder.path(); }

    // Writes the bytes to the file (relative to the folder), making its
    // missing parent folders.
    void writeFile(const std::string& name, const std::string& content) const;
    // The bytes of the file; empty when it cannot be read.
    std::string readFile(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    std::string m_previous;
    TempFolder m_folder;
};

#endif
