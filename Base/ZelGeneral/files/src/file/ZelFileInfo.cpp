#include "ZelGeneral/file/ZelFileInfo.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Tokenizer.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

const char kZelFileInfoSource[] = "ZelFileInfo";

zel::hw::IOsShell* shellOrDefault(zel::hw::IOsShell* shell)
{
    return shell != nullptr ? shell : zel::hw::OsShell::instance();
}

zel::file::IFileInfoStringsProvider* providerOrDefault(zel::file::IFileInfoStringsProvider* provider)
{
    return provider != nullptr ? provider : zel::file::GlobalFileInfoStringsProvider::instance();
}

long lastIndexOf(const ZelString& text, char c)
{
    const char* s = text.c_str();
    long found = -1;
    for (long i = 0; s[i] != '\0'; ++i) {
        if (s[i] == c) {
            found = i;
        }
    }
    return found;
}

} // namespace

ZelFileInfo::ZelFileInfo(ZelFileType type, DiskPath disk, ZelFileFormat format, zel::hw::IOsShell* osShell,
                         zel::file::IFileInfoStringsProvider* provider)
    : m_format(format),
      m_disk(disk),
      m_fileType(type),
      m_osShell(shellOrDefault(osShell)),
      m_provider(providerOrDefault(provider))
{
}

ZelFileInfo::ZelFileInfo(zel::hw::IOsShell* osShell, zel::file::IFileInfoStringsProvider* provider)
    : ZelFileInfo(FILE_TYPE_DISK, DISK_NONE, FORMAT_STANDARD, osShell, provider)
{
}

ZelFileInfo::ZelFileInfo(ZelFileType type, DiskPath disk, const ZelString& name, ZelFileFormat format,
                         bool upperCase, zel::hw::IOsShell* osShell, zel::file::IFileInfoStringsProvider* provider)
    : ZelFileInfo(type, disk, format, osShell, provider)
{
    setName(name, upperCase);
}

ZelFileInfo::ZelFileInfo(ZelFileType type, DiskPath disk, const ZelStringUC& name, ZelFileFormat format,
                         bool upperCase, zel::hw::IOsShell* osShell, zel::file::IFileInfoStringsProvider* provider)
    : ZelFileInfo(type, disk, format, osShell, provider)
{
    setNameUC(name, upperCase);
}

ZelFileInfo::ZelFileInfo(const ZelFileInfo& other) = default;

ZelFileInfo& ZelFileInfo::operator=(const ZelFileInfo& other) = default;

ZelFileInfo::~ZelFileInfo() = default;

long ZelFileInfo::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    return serializeBytes(buffer, size, toBuffer);
}

long ZelFileInfo::serializeBytes(unsigned char* buffer, long size, bool store)
{
    long used = ZelObject::serialize(&m_fileType, buffer, size, store);
    used += ZelObject::serialize(&m_disk, buffer + used, size - used, store);
    used += ZelObject::serialize(&m_format, buffer + used, size - used, store);
    used += m_name.serialize(buffer + used, size - used, store);
    return used;
}

bool ZelFileInfo::serializeText(ZelString& text, bool toText)
{
    zel::file::IFileInfoStrings* strings = m_provider->getStrings();
    if (toText) {
        ZelString name(m_name);
        name.replace('/', '\\');
        text = strings->getFileTypeName(m_fileType);
        text += "/";
        text += strings->getDiskPathName(m_disk);
        text += "/";
        text += strings->getFormatName(m_format);
        text += "/";
        text += name;
        return true;
    }
    ZelTokenizer tokens(text.c_str(), "/", '!');
    ZelString token;
    if (!tokens.firstToken(token)) {
        throw zel::assert::AssertTrueFailure(kZelFileInfoSource, 415, "type not found");
    }
    m_fileType = static_cast<ZelFileType>(strings->getFileType(token));
    if (!tokens.nextToken(token)) {
        throw zel::assert::AssertTrueFailure(kZelFileInfoSource, 417, "path not found");
    }
    m_disk = static_cast<DiskPath>(strings->getDiskPath(token));
    if (!tokens.nextToken(token)) {
        throw zel::assert::AssertTrueFailure(kZelFileInfoSource, 419, "format not found");
    }
    m_format = static_cast<ZelFileFormat>(strings->getFormat(token));
    if (!tokens.nextToken(token)) {
        throw zel::assert::AssertTrueFailure(kZelFileInfoSource, 421, "name not found");
    }
    m_name = token;
    return true;
}

void ZelFileInfo::writeToMail(ZelMail& mail) const
{
    mail.putLong(m_fileType);
    mail.putLong(m_disk);
    mail.putLong(m_format);
    mail.putObject(m_name);
}

void ZelFileInfo::readFromMail(ZelMail& mail)
{
    m_fileType = static_cast<ZelFileType>(mail.getLong());
    m_disk = static_cast<DiskPath>(mail.getLong());
    m_format = static_cast<ZelFileFormat>(mail.getLong());
    mail.getObject(m_name);
}

void ZelFileInfo::setName(const ZelString& name, bool upperCase)
{
    m_name = name;
    if (upperCase) {
        m_name.toUpper();
    }
}

void ZelFileInfo::setNameUC(const ZelStringUC& name, bool upperCase)
{
    m_nameUC = name;
    if (upperCase) {
        m_nameUC.toUpper();
    }
    m_name.clear();
    m_nameUC.toUtf8(m_name);
}

void ZelFileInfo::getNameUC(ZelStringUC& out) const
{
    out.fromUtf8(m_name);
}

ZelString ZelFileInfo::getRootPath() const
{
    return ZelString(m_osShell->OSH_getDiskPath(m_disk));
}

ZelString ZelFileInfo::getFullPath(bool strip) const
{
    ZelString path;
    getFullPath(path, strip);
    return path;
}

void ZelFileInfo::getFullPath(ZelString& out, bool strip) const
{
    out.clear();
    if (!isSafeName(m_name)) {
        DebugInfo::reportAssertFormatted(kZelFileInfoSource, 240, "unsafe name %s", m_name.c_str());
        return;
    }
    out = getRootPath();
    if (out.isEmpty()) {
        DebugInfo::reportAssertValue(kZelFileInfoSource, 241, m_disk);
        return;
    }
    out += m_name;
    long length = out.getLength();
    if (strip && length > 2 && out[length - 1] == '\\' && out[length - 2] != ':') {
        while (length > 0 && out[length - 1] == '\\') {
            --length;
        }
        out = out.left(length);
    }
}

bool ZelFileInfo::getFileName(ZelString& out) const
{
    long slash = lastIndexOf(m_name, '\\');
    out = slash < 0 ? m_name : m_name.mid(slash + 1, m_name.getLength() - slash - 1);
    return !out.isEmpty();
}

bool ZelFileInfo::getDirectory(ZelString& out) const
{
    long slash = lastIndexOf(m_name, '\\');
    if (slash < 0) {
        return false;
    }
    out = m_name.left(slash);
    return !out.isEmpty();
}

bool ZelFileInfo::getExtension(ZelString& out) const
{
    long dot = lastIndexOf(m_name, '.');
    if (dot < 0) {
        return false;
    }
    out = m_name.mid(dot + 1, m_name.getLength() - dot - 1);
    return true;
}

bool ZelFileInfo::getExtensionUC(ZelStringUC& out) const
{
    ZelString extension;
    if (!getExtension(extension)) {
        return false;
    }
    out.fromUtf8(extension);
    return true;
}

void ZelFileInfo::setExtension(const ZelString& extension)
{
    long dot = lastIndexOf(m_name, '.');
    if (dot >= 0) {
        m_name = m_name.left(dot + 1);
    } else {
        m_name += ".";
    }
    m_name += extension;
}

bool ZelFileInfo::isSafeName(const ZelString& name)
{
    const char* s = name.c_str();
    if (s[0] == '\\' || s[0] == '/' || (s[0] != '\0' && s[1] == ':')) {
        return false;
    }
    const char* part = s;
    for (const char* p = s;; ++p) {
        if (*p == '\\' || *p == '/' || *p == '\0') {
            if (p - part == 2 && part[0] == '.' && part[1] == '.') {
                return false;
            }
            if (*p == '\0') {
                break;
            }
            part = p + 1;
        }
    }
    return true;
}
