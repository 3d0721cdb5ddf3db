// The process-wide source of the words of the file-description text form. A
// replacement table must be installed before the first description is turned
// into text: once a table is held, installing another throws.
#ifndef ZELGENERAL_FILE_GLOBALFILEINFOSTRINGSPROVIDER_H
#define ZELGENERAL_FILE_GLOBALFILEINFOSTRINGSPROVIDER_H

#include <atomic>
#include <memory>

#include "ZelGeneral/file/FileInfoStrings.h"

namespace zel::file {

class IFileInfoStringsProvider {
public:
    virtual ~IFileInfoStringsProvider() = default;
    virtual IFileInfoStrings* getStrings() = 0;
    virtual void setStrings(IFileInfoStrings* strings) = 0;
};

class GlobalFileInfoStringsProvider : public IFileInfoStringsProvider {
public:
    // The process-wide provider, created on first use under the singleton
    // mutex.
    static GlobalFileInfoStringsProvider* instance();

    GlobalFileInfoStringsProvider();
    ~GlobalFileInfoStringsProvider() override;
    GlobalFileInfoStringsProvider(const GlobalFileInfoStringsProvider&) = delete;
    GlobalFileInfoStringsProvider& operator=(const GlobalFileInfoStringsProvider&) = delete;

    // The installed table; the first call without one creates the default
    // table and keeps it.
    IFileInfoStrings* getStrings() override;
    // Installs the table (not owned). Throws zel::assert::AssertNullFailure
    // naming "m_pFileInfoStrings" when a table is already held.
    void setStrings(IFileInfoStrings* strings) override;

private:
    std::atomic<IFileInfoStrings*> m_pFileInfoStrings;
    std::unique_ptr<IFileInfoStrings> m_default;
};

} // namespace zel::file

#endif
