// Zel::exception::FileInaccessibleException, the failure to open
// a file: "File(line): Could not open \"path\"."
#ifndef ZELBASIC_FILEINACCESSIBLEEXCEPTION_H
#define ZELBASIC_FILEINACCESSIBLEEXCEPTION_H

#include <cstdint>
#include <string>

#include "ZelBasic/BaseException.h"

namespace zel::exception {

// Carries the path of the file that could not be opened as a string of its own, so describe does
// not depend on the caller's buffer. The reference from getPath is good only while the exception
// object lives.
class FileInaccessibleException : public virtual std::exception, public virtual BaseException {
public:
    FileInaccessibleException(const char* file, std::int32_t line, const char* path);
    FileInaccessibleException(const FileInaccessibleException& other) = default;
    ~FileInaccessibleException() override;
    void describe(std::string& out) const override;
    const std::string& getPath() const { return m_path; }

private:
    std::string m_path;
};

} // namespace zel::exception

#endif
