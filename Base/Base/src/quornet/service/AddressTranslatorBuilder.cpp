#include "Base/quornet/service/AddressTranslatorBuilder.h"

#include <string>

#include "Base/quornet/service/detail/AddressTranslatorParser.h"
#include "Hw/file_shell.h"
#include "ZelBasic/FileParseException.h"
#include "ZelGeneral/file/ZelFileFactory.h"

namespace zel::quornet::service {

namespace {

// The open file, one byte at a time.
class FileCharSource : public detail::ICharSource {
public:
    explicit FileCharSource(ZelFile& file) : m_file(file) {}
    int next() override
    {
        char c = 0;
        return m_file.readChar(c) ? static_cast<unsigned char>(c) : -1;
    }

private:
    ZelFile& m_file;
};

} // namespace

std::unique_ptr<AddressTranslator> AddressTranslatorBuilder::build()
{
    const std::string& name = get<std::string>("FileName");
    const ZelFileInfo info(FILE_TYPE_DISK, DISK_APPLICATION, ZelString(name.c_str()), FORMAT_STANDARD,
                           FSH_isUpperCaseNames(), m_osShell);
    std::shared_ptr<ZelFile> file = ZelFileFactory().create(info);
    if (!file || !file->open(ZelText::BinaryRead)) {
        return std::make_unique<AddressTranslator>();
    }
    AddressTable table;
    try {
        FileCharSource source(*file);
        detail::AddressTranslatorParser(source, table).parse();
    } catch (const zel::exception::FileParseException& e) {
        file->close();
        // The parser does not know the file it reads: the error names it.
        throw zel::exception::FileParseException(__FILE__, __LINE__, e.getPosition(), e.getParseMessage(), name,
                                                 e.getFirstPosition(), e.getSecondPosition());
    } catch (...) {
        file->close();
        throw;
    }
    file->close();
    return std::make_unique<AddressTranslator>(table);
}

} // namespace zel::quornet::service
