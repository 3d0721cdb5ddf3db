#include "Base/login/IDFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "Base/login/ACLHandler.h"
#include "Hw/OshApplicationFolders.h"
#include "Hw/file_shell.h"
#include "ZelBasic/LocalClock.h"
#include "ZelBasic/Md5.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelDiskFile.h"

namespace zel::login {

namespace {

constexpr const char* kFileName = "ID.XML";
constexpr const char* kTemporaryName = "ID_TMP.XML";
const std::string kZeroKey(32, '0');

std::string lower(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Upper case, blanks as "_".
ZelString sealForm(const ZelString& text)
{
    std::string out = text.c_str();
    for (char& c : out) {
        c = c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return ZelString(out.c_str());
}

} // namespace

zel::util::BaseProperties& IDFile::sealSettings()
{
    static zel::util::BaseProperties s_settings;
    return s_settings;
}

IDFile::MachineElement::MachineElement(IDFile& file)
    : XMLMultipleElement("machine", 0),
      m_file(file),
      m_number("number", nullptr, 0, 13),
      m_type("type", nullptr, 0, 20),
      m_level("access-level", nullptr, 1, 10),
      m_validThrough("valid-through", nullptr, 0),
      m_extended("extended", nullptr, 0, true)
{
    addChild(&m_number);
    addChild(&m_type);
    addChild(&m_level);
    addChild(&m_validThrough);
    addChild(&m_extended);
    select(0);
}

void IDFile::MachineElement::select(int index)
{
    // Entries beyond the kept ones are read into a spare record.
    Machine& machine = index >= 0 && index < kMachines ? m_file.m_machines[index] : m_spare;
    if (&machine == &m_spare) {
        m_spare = Machine();
    }
    m_number.setText(&machine.number);
    m_type.setText(&machine.type);
    m_level.setText(&machine.levelName);
    // A date element writes only a set date, but reads any.
    m_validThrough.setDate(&machine.validThrough);
    if (m_file.m_reading) {
        m_validThrough.setEnabled(true);
    }
    m_extended.setValue(&machine.extended);
}

IDFile::IDFile(const Context& context)
    : m_context(context),
      m_levelNames(ACLHandler::kLevels),
      m_root("operator-id", 1),
      m_idElement("ID", &m_id, 1),
      m_levelElement("access-level", &m_level, &m_levelNames, 1),
      m_dateElement("valid-through", &m_validThrough, 1),
      m_extendedElement("extended", &m_extended, 0, true),
      m_emailElement("email", &m_email, 1),
      m_passwordElement("password", &m_password, 1),
      m_machineElement(*this),
      m_machinesElement("valid-machines", 0, &m_machineElement, nullptr, &m_machineCount),
      m_keyElement("key", &m_key, 1),
      m_document(&m_root, 1)
{
    for (std::int32_t level = 0; level < ACLHandler::kLevels; ++level) {
        m_levelNames[level] = ACLHandler::levelName(level);
    }
    m_root.addChild(&m_idElement);
    m_root.addChild(&m_levelElement);
    m_root.addChild(&m_dateElement);
    m_root.addChild(&m_extendedElement);
    m_root.addChild(&m_emailElement);
    m_root.addChild(&m_passwordElement);
    m_root.addChild(&m_machinesElement);
    m_root.addChild(&m_keyElement);
}

IDFile::IDFile() : IDFile(Context()) {}

IDFile::~IDFile() = default;

bool IDFile::addMachine(const ZelString& number, const ZelString& type, const ZelString& levelName,
                        const ZelDateTime& validThrough)
{
    if (m_machineCount >= kMachines) {
        return false;
    }
    Machine& machine = m_machines[m_machineCount++];
    machine = Machine();
    machine.number = number;
    machine.type = type;
    machine.levelName = levelName;
    machine.validThrough = validThrough;
    return true;
}

ZelFileInfo IDFile::fileInfo(const char* name) const
{
    return ZelFileInfo(FILE_TYPE_DISK, DISK_SLOT1, ZelString(name), FORMAT_STANDARD, FSH_isUpperCaseNames(),
                       m_context.osShell);
}

bool IDFile::diskSerial(ZelString& serial) const
{
    if (m_context.diskSerial) {
        return m_context.diskSerial(serial);
    }
    return FSH_getDiskSerial(DISK_SLOT1, serial);
}

ZelString IDFile::sealSerial(const ZelString& serial) const
{
    const ZelString form = sealForm(serial);
    return form == OSH_DRIVE_SERIAL ? sealForm(m_id) : form;
}

std::string IDFile::seal(const std::string& text, const ZelString& serial) const
{
    zel::util::BaseProperties& settings = m_context.settings != nullptr ? *m_context.settings : sealSettings();
    const std::string word = settings.getProperty<std::string>("SealWord", kDefaultSealWord);
    std::string sealed = text;
    const std::size_t open = text.find("<key>");
    const std::size_t close = text.find("</key>");
    if (open != std::string::npos && close != std::string::npos && close >= open + 5) {
        sealed = text.substr(0, open + 5) + kZeroKey + text.substr(close);
    }
    return md5Hex(std::string(sealSerial(serial).c_str()) + word + sealed);
}

bool IDFile::readText(const char* name, std::string& text) const
{
    const ZelString path = fileInfo(name).getFullPath(false);
    if (path.isEmpty()) {
        return false;
    }
    std::ifstream in(FSH_getNativePath(path.c_str()), std::ios::binary);
    if (!in) {
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool IDFile::writeDocument(const char* name)
{
    const ZelFileInfo info = fileInfo(name);
    auto disk = std::make_shared<IDisk>(nullptr, m_context.osShell);
    disk->remove(info);
    ZelDiskFile file(info, disk);
    if (!file.open(ZelText::TextWrite)) {
        return false;
    }
    m_dateElement.setDate(&m_validThrough);
    const bool written = m_document.write(file);
    int result = 0;
    return file.close(result) == 0 && written;
}

bool IDFile::parse(const char* name)
{
    ZelDiskFile file(fileInfo(name), std::make_shared<IDisk>(nullptr, m_context.osShell));
    if (!file.open(ZelText::TextRead)) {
        return false;
    }
    m_reading = true;
    m_dateElement.setEnabled(true);
    const bool ok = m_document.read(file);
    m_reading = false;
    file.close();
    return ok;
}

bool IDFile::load()
{
    for (Machine& machine : m_machines) {
        machine = Machine();
    }
    m_machineCount = 0;
    m_extended = false;
    m_level = 0;
    ZelString serial;
    if (!diskSerial(serial)) {
        return false;
    }
    std::string text;
    if (!readText(kFileName, text) || text.find("<key>") == std::string::npos ||
        text.find("</key>") == std::string::npos) {
        return false;
    }
    if (!parse(kFileName)) {
        m_level = 0;
        return false;
    }
    // The seal is always compared: a placeholder serial is replaced by the
    // file's ID in the seal itself.
    if (lower(seal(text, serial)) != lower(m_key.c_str())) {
        m_level = 0;
        return false;
    }
    return true;
}

bool IDFile::save()
{
    m_key = kZeroKey.c_str();
    if (!writeDocument(kTemporaryName)) {
        return false;
    }
    ZelString serial;
    std::string text;
    if (!diskSerial(serial) || !readText(kTemporaryName, text)) {
        return false;
    }
    m_key = seal(text, serial).c_str();
    if (!writeDocument(kTemporaryName)) {
        return false;
    }
    // Replaces ID.XML in one step, so there is always a complete file.
    const std::string from = FSH_getNativePath(fileInfo(kTemporaryName).getFullPath(false).c_str());
    const std::string to = FSH_getNativePath(fileInfo(kFileName).getFullPath(false).c_str());
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool IDFile::checkPassword(const ZelString& text)
{
    return md5Hex(std::string(text.c_str())) == lower(m_password.c_str());
}

void IDFile::setPassword(const ZelString& text)
{
    m_password = md5Hex(std::string(text.c_str())).c_str();
}

std::int32_t IDFile::levelOf(const ZelString& name) const
{
    for (std::int32_t level = 0; level < ACLHandler::kLevels; ++level) {
        if (m_levelNames[level] == name) {
            return level;
        }
    }
    return -1;
}

std::vector<IDFile::Grant> IDFile::grants() const
{
    const ZelString serial = m_context.rigSerialNumber ? m_context.rigSerialNumber() : ZelString("");
    const ZelString type = m_context.machineType ? m_context.machineType() : ZelString("");
    std::vector<Grant> out;
    const int count = std::min(m_machineCount, kMachines);
    for (int i = 0; i < count; ++i) {
        const Machine& machine = m_machines[i];
        const bool byNumber = !machine.number.isEmpty() && machine.number == serial;
        const bool byType = !type.isEmpty() && machine.type == type;
        if (byNumber || byType) {
            out.push_back(Grant{i, levelOf(machine.levelName), machine.validThrough});
        }
    }
    out.push_back(Grant{-1, m_level, m_validThrough});
    std::stable_sort(out.begin(), out.end(), [](const Grant& a, const Grant& b) { return a.level < b.level; });
    return out;
}

ZelDateTime IDFile::now() const
{
    zel::time::ILocalClock& clock = m_context.clock != nullptr ? *m_context.clock : zel::time::localClock();
    ZelDateTime time;
    time.setDateTime(clock.now());
    return time;
}

bool IDFile::hasExpired(const ZelDateTime& date) const
{
    // A date read from the file stands for 00:00 of its day.
    const ZelDateTime current = now();
    return date.getDays() < current.getDays() ||
           (date.getDays() == current.getDays() && date.getMilliseconds() < current.getMilliseconds());
}

std::int32_t IDFile::accessLevel(bool* expired, bool allowExtension)
{
    std::vector<Grant> list = grants();
    while (!list.empty()) {
        Grant& grant = list.back();
        if (!hasExpired(grant.validThrough)) {
            return grant.level;
        }
        if (expired != nullptr) {
            *expired = !m_extended;
        }
        if (!m_extended && allowExtension) {
            const ZelDateTime current = now();
            const std::int32_t seconds = current.getMilliseconds() / 1000 + kExtensionSeconds;
            const ZelDateTime extended(current.getDays() + seconds / 86400, (seconds % 86400) * 1000);
            if (grant.machine >= 0) {
                m_machines[grant.machine].validThrough = extended;
            } else {
                m_validThrough = extended;
            }
            m_extended = true;
            save();
            return grant.level;
        }
        list.pop_back();
    }
    const bool required = m_context.operatorRequired ? m_context.operatorRequired() : false;
    return required ? 0 : ACLHandler::kDefaultLevel;
}

ZelDateTime IDFile::validThrough()
{
    std::vector<Grant> list = grants();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!hasExpired(it->validThrough)) {
            return it->validThrough;
        }
    }
    return m_validThrough;
}

} // namespace zel::login
