#include "HelvikBase/ControlVariableFile.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include "HelvikBase/ControlVariable.h"
#include "HelvikBase/XMLFile.h"
#include "Hw/file_shell.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelDiskFile.h"

namespace {

const char kTemporaryName[] = "CONTROLVARIABLES.TMP";

ZelFileInfo infoOf(const char* name, zel::hw::IOsShell* osShell)
{
    return ZelFileInfo(FILE_TYPE_DISK, DISK_SLOT1, ZelString(name), FORMAT_STANDARD, FSH_isUpperCaseNames(),
                       osShell);
}

std::shared_ptr<ZelFile> fileOf(const ZelFileInfo& info, zel::hw::IOsShell* osShell)
{
    return std::make_shared<ZelDiskFile>(info, std::make_shared<IDisk>(nullptr, osShell));
}

ZelString longText(std::int32_t value)
{
    ZelString text;
    text.format("%ld", static_cast<long>(value));
    return text;
}

} // namespace

ControlVariableFile::ControlVariableFile(zel::hw::IOsShell* osShell)
    : m_readLongs(kCapacity),
      m_readDoubles(kCapacity),
      m_readBools(kCapacity),
      m_mutex("ControlVariableFile"),
      m_osShell(osShell),
      m_info(infoOf(kFileName, osShell)),
      m_temporary(infoOf(kTemporaryName, osShell)),
      m_longs(kCapacity),
      m_doubles(kCapacity),
      m_bools(kCapacity)
{
    read();
}

void ControlVariableFile::read()
{
    const char* kinds[] = {"long", "double", "bool"};
    for (const char* kind : kinds) {
        XMLFile xml(fileOf(m_info, m_osShell));
        if (!xml.openForReading()) {
            continue;
        }
        const ZelString name(kind);
        while (xml.findStartTag(kind)) {
            ZelString entry;
            if (!xml.readElement("name", entry)) {
                break;
            }
            if (name == "double") {
                double value = 0.0;
                if (xml.readDouble("value", value)) {
                    m_readDoubles.insert(entry, value);
                }
            } else {
                std::int32_t value = 0;
                if (!xml.readLong("value", value)) {
                    continue;
                }
                if (name == "long") {
                    m_readLongs.insert(entry, value);
                } else {
                    m_readBools.insert(entry, value != 0);
                }
            }
        }
        xml.close();
    }
}

bool ControlVariableFile::getLong(const ZelString& name, std::int32_t& out) const
{
    return m_readLongs.find(name, out);
}

bool ControlVariableFile::getDouble(const ZelString& name, double& out) const
{
    return m_readDoubles.find(name, out);
}

bool ControlVariableFile::getBool(const ZelString& name, bool& out) const
{
    return m_readBools.find(name, out);
}

void ControlVariableFile::storeLong(const ZelString& name, std::int32_t value)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    m_longs.insert(name, value);
    write();
}

void ControlVariableFile::storeDouble(const ZelString& name, double value)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    m_doubles.insert(name, value);
    write();
}

void ControlVariableFile::storeBool(const ZelString& name, bool value)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    m_bools.insert(name, value);
    write();
}

void ControlVariableFile::update(Observable& observable)
{
    // The file observes control variables only (ControlVariables::add), and
    // each kind has its own value type.
    auto& variable = static_cast<ControlVariable&>(observable);
    const ZelString name(variable.getName());
    switch (variable.getValueType()) {
    case DB_KIND_LONG:
        storeLong(name, static_cast<ControlLong&>(variable).getValue());
        break;
    case DB_KIND_BOOL:
        storeBool(name, static_cast<ControlBool&>(variable).getValue());
        break;
    case DB_KIND_DOUBLE:
        storeDouble(name, static_cast<ControlDouble&>(variable).getValue());
        break;
    default:
        break;
    }
}

// With the mutex held.
void ControlVariableFile::write()
{
    {
        XMLFile xml(fileOf(m_temporary, m_osShell));
        if (!xml.openForWriting()) {
            return;
        }
        bool written = xml.writeStartTag("ControlVariables");
        for (long i = 0; i < m_longs.getCount(); ++i) {
            written = xml.writeStartTag("long") && written;
            written = xml.writeElement("name", m_longs.getKeyAt(i).c_str()) && written;
            written = xml.writeElement("value", longText(m_longs.getValueAt(i)).c_str()) && written;
            written = xml.writeEndTag("long") && written;
        }
        for (long i = 0; i < m_doubles.getCount(); ++i) {
            ZelString value;
            value.format("%5.3lf", m_doubles.getValueAt(i));
            written = xml.writeStartTag("double") && written;
            written = xml.writeElement("name", m_doubles.getKeyAt(i).c_str()) && written;
            written = xml.writeElement("value", value.c_str()) && written;
            written = xml.writeEndTag("double") && written;
        }
        for (long i = 0; i < m_bools.getCount(); ++i) {
            written = xml.writeStartTag("bool") && written;
            written = xml.writeElement("name", m_bools.getKeyAt(i).c_str()) && written;
            written = xml.writeElement("value", m_bools.getValueAt(i) ? "1" : "0") && written;
            written = xml.writeEndTag("bool") && written;
        }
        written = xml.writeEndTag("ControlVariables") && written;
        if (!xml.close() || !written) {
            FSH_deleteFile(m_temporary.getFullPath(false).c_str());
            return;
        }
    }
    // The complete new file replaces the old one in one step.
    const std::string from = FSH_getNativePath(m_temporary.getFullPath(false).c_str());
    const std::string to = FSH_getNativePath(m_info.getFullPath(false).c_str());
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        FSH_deleteFile(m_temporary.getFullPath(false).c_str());
    }
}
