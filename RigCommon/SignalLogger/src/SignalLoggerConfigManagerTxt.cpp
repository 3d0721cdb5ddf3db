/*
 * Fetches a text configuration into the RAM disk, checks it and turns its lines into loggers or
 * sync signals. fetchConfigFile copies the file from the given source or, failing that, from
 * another module. parseConfigFile then reads the RAM copy and serves two passes: the logger pass
 * hands loggers to the client, the sync pass adds signals to the sync target. Client or target
 * must be set before the pass that uses it, or its lines yield nothing. The checksum switch,
 * remote source and logger limits are shared by all readers.
 */
#include "SignalLogger/SignalLoggerConfigManagerTxt.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Base/login/ACLHandler.h"
#include "SignalLogger/AnalogSignalChangeLogger.h"
#include "SignalLogger/AnalogSignalPeriodicSampleLogger.h"
#include "SignalLogger/DigitalSignalChangeLogger.h"
#include "SignalLogger/SignalLoggerClient.h"
#include "SignalLogger/SignalLoggingItems.h"
#include "ZelBasic/Crc32.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/FileFaults.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelGeneral/canftp/CanFtpClientAccess.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "SignalLogger/SignalLogFiles.h"

namespace siglog {

namespace {

bool g_checksumCheckConfig = true;
IRemoteConfigSource* g_remoteSourceConfig = nullptr;
// Limits by kind: 0 analog change, 1 digital change, 2 periodic. The values here hold only until
// reloadLoggerLimits reads the database.
std::int32_t g_loggerLimitsConfig[3] = {20, 20, 20};

// At this access level verifyChecksum accepts the file without looking at it.
constexpr std::int32_t kDevAccessLevelConfig = 9;

// The CAN file transfer from another module.
class CanConfigSource : public IRemoteConfigSource {
public:
    std::int32_t listFile(const ZelFileInfo& file, std::int32_t module) override
    {
        ZelList<ZelString> lines;
        return CanFtpClientAccess().listDirectory(file, module, lines, 0, 0);
    }
    std::int32_t copyFile(const ZelFileInfo& file, std::int32_t module, const ZelFileInfo& destination,
                          std::int32_t ownModule) override
    {
        return CanFtpClientAccess().upload(file, module, destination, ownModule);
    }
};

std::vector<std::string> tokensConfig(const std::string& line)
{
    std::vector<std::string> tokens;
    std::size_t position = 0;
    // With = among the separators, "PERIOD=100" and "PERIOD = 100" give the same two tokens. A
    // value can therefore hold no blank and no =.
    static const char* const kSeparators = " \t=\r\n";
    while (position < line.size()) {
        const std::size_t start = line.find_first_not_of(kSeparators, position);
        if (start == std::string::npos) {
            break;
        }
        const std::size_t end = line.find_first_of(kSeparators, start);
        tokens.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        position = end == std::string::npos ? line.size() : end;
    }
    return tokens;
}

// Automatic base; a decimal digit after blanks and a sign.
bool readIntegerConfig(const std::string& text, long& value)
{
    const char* p = text.c_str();
    while (*p == ' ' || *p == '\t') {
        ++p;
    }
    const char* digit = (*p == '+' || *p == '-') ? p + 1 : p;
    if (!std::isdigit(static_cast<unsigned char>(*digit))) {
        return false;
    }
    // Base 0 reads "0x10" as 16 and "010" as 8. Text behind the number is ignored, so "12ab" gives
    // 12.
    value = std::strtol(p, nullptr, 0);
    return true;
}

// Digits, an optional point and fraction, an optional exponent (E, e, D, d).
bool readDecimalConfig(const std::string& text, double& value)
{
    // Works on a copy because the exponent letter may be rewritten. A sign is not accepted, so
    // "-1" fails for want of a leading digit.
    std::string number = text;
    std::size_t i = 0;
    bool digits = false;
    while (i < number.size() && std::isdigit(static_cast<unsigned char>(number[i]))) {
        ++i;
        digits = true;
    }
    if (i < number.size() && number[i] == '.') {
        ++i;
        while (i < number.size() && std::isdigit(static_cast<unsigned char>(number[i]))) {
            ++i;
            digits = true;
        }
    }
    if (!digits) {
        return false;
    }
    if (i < number.size() && std::strchr("EeDd", number[i]) != nullptr) {
        // strtod does not know D as an exponent: "1.5D2" becomes "1.5e2", which is 150.
        number[i] = 'e';
        std::size_t j = i + 1;
        if (j < number.size() && (number[j] == '+' || number[j] == '-')) {
            ++j;
        }
        // An exponent letter needs at least one digit, so "1e" and "1e+" are refused.
        if (j >= number.size() || !std::isdigit(static_cast<unsigned char>(number[j]))) {
            return false;
        }
        while (j < number.size() && std::isdigit(static_cast<unsigned char>(number[j]))) {
            ++j;
        }
        i = j;
    }
    // The whole text must be used up, unlike in readIntegerConfig: "12ab" is refused here.
    if (i != number.size()) {
        return false;
    }
    value = std::strtod(number.c_str(), nullptr);
    return true;
}

std::string upperConfig(std::string text)
{
    for (char& c : text) {
        // toupper is undefined for most negative values, which a plain char can have, hence the
        // cast.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

} // namespace

SignalLoggerConfigManagerTxt::SignalLoggerConfigManagerTxt(zel::hw::IOsShell* osShell, IDataBaseTable* table)
    : m_osShell(osShell), m_table(table != nullptr ? table : DataBaseTable::instance()), m_client(nullptr),
      m_syncTarget(nullptr)
{
}

void SignalLoggerConfigManagerTxt::setChecksumCheck(bool on) { g_checksumCheckConfig = on; }
bool SignalLoggerConfigManagerTxt::isChecksumCheck() { return g_checksumCheckConfig; }
// Null brings back the CAN transfer. The source is not owned and must stay alive as long as it is
// set.
void SignalLoggerConfigManagerTxt::setRemoteSource(IRemoteConfigSource* source) { g_remoteSourceConfig = source; }

ZelFileInfo SignalLoggerConfigManagerTxt::ramConfigFile() const
{
    return ZelFileInfo(FILE_TYPE_RAM, DISK_NONE, ZelString("SIGLOGCFG.TXT"), FORMAT_STANDARD, false, m_osShell);
}

bool SignalLoggerConfigManagerTxt::ramConfigFileExists() { return createSignalLogFile(ramConfigFile(), m_osShell)->isReadable(); }

void SignalLoggerConfigManagerTxt::deleteRamConfigFile()
{
    std::shared_ptr<ZelFile> file = createSignalLogFile(ramConfigFile(), m_osShell);
    if (file->isReadable()) {
        file->remove();
    }
}

bool SignalLoggerConfigManagerTxt::fetchConfigFile(const ZelFileInfo& source)
{
        std::shared_ptr<ZelFile> ram = createSignalLogFile(ramConfigFile(), m_osShell);
    std::shared_ptr<ZelFile> disk = createSignalLogFile(source, m_osShell);
    // The direct copy is tried first; the other module is asked only if it fails.
    if (ram->copyFrom(*disk, true)) {
        return true;
    }
    static CanConfigSource canSource;
    IRemoteConfigSource& remote = g_remoteSourceConfig != nullptr ? *g_remoteSourceConfig : canSource;
    const std::int32_t listed = remote.listFile(source, controlunit::kFirstDisplayModule);
    if (listed == 0) {
        const std::int32_t copied =
            remote.copyFile(source, controlunit::kFirstDisplayModule, ramConfigFile(), currentModuleNumber());
        if (copied == 0) {
            return true;
        }
        DebugInfo::reportAssertValue(__FILE__, __LINE__, copied);
    } else if (listed != 3 && listed != 6) {
        // Results 3 and 6 are passed over in silence; other failures of the listing are reported.
        DebugInfo::reportAssertValue(__FILE__, __LINE__, listed);
    }
    // Leaves no older or partly written file in RAM that a later pass could take for the new
    // configuration.
    deleteRamConfigFile();
    return false;
}

bool SignalLoggerConfigManagerTxt::verifyChecksum()
{
    std::string fault;
    return verifyChecksum(fault);
}

bool SignalLoggerConfigManagerTxt::verifyChecksum(std::string& fault)
{
    if (!g_checksumCheckConfig || zel::login::ACLHandler::instance()->getAccessLevel() == kDevAccessLevelConfig) {
        return true;
    }
    ZelString content;
    if (!createSignalLogFile(ramConfigFile(), m_osShell)->readAll(content)) {
        fault = "cannot be read";
        return false;
    }
    // Built with the length, so a zero byte in the file does not cut the text short.
    const std::string text(content.c_str(), static_cast<std::size_t>(content.getLength()));
    // The first "checksum" anywhere in the file counts, also one in a # line or an alias, so the
    // word must not appear earlier.
    const std::size_t at = text.find("checksum");
    if (at == std::string::npos) {
        fault = "has no checksum line";
        return false;
    }
    // Skips the 8 letters and one separator: with the word at 100 the hex digits are read from
    // 109. "checksum=1A2B" gives 0x1A2B. A file ending right after the word gives 0.
    const std::uint32_t expected =
        at + 9 <= text.size() ? static_cast<std::uint32_t>(std::strtoul(text.c_str() + at + 9, nullptr, 16)) : 0u;
    // strtoul gives 0 when it finds no hex digit, so 0 is taken as no checksum.
    if (expected == 0) {
        fault = "has no checksum after its \"checksum\"";
        return false;
    }
    Crc32 crc(kChecksumPolynomial);
    // The sum covers the bytes before the word, line ends and comments included; changing one of
    // them calls for a new checksum.
    crc.update(text.data(), static_cast<unsigned>(at));
    if (crc.getCrc() != expected) {
        fault = "checksum is wrong";
        return false;
    }
    return true;
}

void SignalLoggerConfigManagerTxt::reloadLoggerLimits()
{
    DataBaseAccess database;
    for (std::int32_t i = 0; i < 3; ++i) {
        bool ok = false;
        // Read again at each parse, so changed limits take effect with the next load.
        g_loggerLimitsConfig[i] = database.getLong(ownItem(DBI_SIGNAL_LOGGER_MAX, i), ok);
    }
}

namespace {

std::int32_t allLoggersConfig()
{
    return AnalogSignalChangeLogger::getInstanceCount() + DigitalSignalChangeLogger::getInstanceCount() +
           AnalogSignalPeriodicSampleLogger::getInstanceCount();
}

} // namespace

ISignalLogger* SignalLoggerConfigManagerTxt::createDigitalSignalChangeLogger(const ZelString& alias,
                                                                             const DataBaseIdent& value)
{
    // With a limit of 20, the twenty-first logger of the kind is refused; a limit of 0 refuses
    // them all. Null tells the caller so, and a logger returned belongs to the caller. The other
    // two create methods work alike.
    if (g_loggerLimitsConfig[1] <= DigitalSignalChangeLogger::getInstanceCount() || allLoggersConfig() >= kMaxLoggers) {
        return nullptr;
    }
    return new DigitalSignalChangeLogger(alias, value);
}

ISignalLogger* SignalLoggerConfigManagerTxt::createAnalogSignalPeriodicSampleLogger(const ZelString& alias,
                                                                                    const DataBaseIdent& value,
                                                                                    std::int32_t period)
{
    if (g_loggerLimitsConfig[2] <= AnalogSignalPeriodicSampleLogger::getInstanceCount() ||
        allLoggersConfig() >= kMaxLoggers) {
        return nullptr;
    }
    // The logger gets the client's tick source, so both share one time base; without a client it
    // gets the OS tick count.
    return new AnalogSignalPeriodicSampleLogger(alias, value, period,
                                                m_client != nullptr ? m_client->getTicks() : OSH_getTickCount);
}

ISignalLogger* SignalLoggerConfigManagerTxt::createAnalogSignalChangeLogger(const ZelString& alias,
                                                                            const DataBaseIdent& value,
                                                                            std::int32_t mode,
                                                                            const DataBaseIdent& threshold,
                                                                            const DataBaseIdent& resolution)
{
    if (g_loggerLimitsConfig[0] <= AnalogSignalChangeLogger::getInstanceCount() || allLoggersConfig() >= kMaxLoggers) {
        return nullptr;
    }
    return new AnalogSignalChangeLogger(alias, value, mode, threshold, resolution);
}

bool SignalLoggerConfigManagerTxt::findItem(const std::string& name, std::int32_t& id) const
{
    return m_table->findId(ZelString(name.c_str()), id);
}

void SignalLoggerConfigManagerTxt::parseConfigFile(bool syncPass)
{
    std::shared_ptr<ZelFile> file = createSignalLogFile(ramConfigFile(), m_osShell);
    if (!file->isReadable()) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "SIGLOG configuration file not found on ram disk");
        return;
    }
    std::string checksumFault;
    // Checked before a line is parsed, so a refused file yields no logger or signal at all, not
    // even from its good lines.
    if (!verifyChecksum(checksumFault)) {
        // Both passes check it; the logger pass says it.
        if (!syncPass) {
            printHook("SIGLOGCFG.TXT %s: no signal is logged\n", checksumFault.c_str());
        }
        return;
    }
    reloadLoggerLimits();
    if (!file->open(ZelText::TextRead)) {
        return;
    }
    m_faults = FileFaults("SIGLOGCFG.TXT");
    m_lineNumber = 0;
    ZelString line;
    while (file->readLine(line, false)) {
        // Counted before the length check, so the reported numbers match the file even after a
        // line left out.
        ++m_lineNumber;
        if (static_cast<std::size_t>(line.getLength()) > kMaxLineLength) {
            refuse("the line is longer than " + std::to_string(kMaxLineLength) + " characters", false, syncPass);
            continue;
        }
        parseLine(std::string(line.c_str()), syncPass);
    }
    file->close();
    if (m_faults.any()) {
        printHook("%s: %s\n", m_faults.summary().c_str(),
                  m_faults.count() > 1 ? "those lines log nothing" : "the line logs nothing");
    }
}

void SignalLoggerConfigManagerTxt::refuse(const std::string& what, bool ofThePass, bool syncPass)
{
    // Both passes read the same lines. A fault in a line of the running pass is noted always, a
    // general one only in the logger pass, so that it is not printed twice.
    if (ofThePass || !syncPass) {
        m_faults.add(m_lineNumber, what);
    }
}

void SignalLoggerConfigManagerTxt::parseLine(const std::string& line, bool syncPass)
{
    // A comment needs its # in the first column; behind a blank it makes an unsupported line.
    if (!line.empty() && line[0] == '#') {
        return;
    }
    std::vector<std::string> tokens = tokensConfig(line);
    if (tokens.empty()) {
        return;
    }
    const std::string unsupported = "Unsupported line " + FileFaults::quoted(line);
    std::size_t next = 0;
    if (tokens[0] == "HwModule") {
        if (tokens.size() < 2) {
            refuse(unsupported, false, syncPass);
            return;
        }
        // The number is compared as text, so "03" does not match module 3. A line for another
        // module is skipped without a fault, also if the rest of it is wrong.
        if (tokens[1] != std::to_string(currentModuleNumber())) {
            return;
        }
        if (tokens.size() < 3) {
            refuse(unsupported, false, syncPass);
            return;
        }
        // The kind follows the prefix: in "HwModule 3 LogOnSyncSignal ..." it is token 2, without
        // the prefix it is token 0.
        next = 2;
    }
    const std::string kind = tokens[next++];
    if (kind == "version" || kind == "checksum") {
        return;
    }
    const bool loggerKind = kind == "DigitalSignalChangeLogger" || kind == "AnalogSignalPeriodicSampleLogger" ||
                            kind == "AnalogSignalChangeLogger";
    if (!loggerKind && kind != "LogOnSyncSignal") {
        refuse(unsupported, false, syncPass);
        return;
    }
    // Skips lines of the other pass: a logger line when syncPass is true, a LogOnSyncSignal when
    // it is false.
    if (loggerKind == syncPass) {
        return;
    }

    std::map<std::string, std::string> attributes;
    for (std::size_t i = next; i < tokens.size(); i += 2) {
        // Attributes come as name and value, so an odd number of tokens leaves the last name
        // alone, and the whole line is dropped.
        if (i + 1 >= tokens.size()) {
            refuse("found attribute without value", true, syncPass);
            return;
        }
        const std::string key = upperConfig(tokens[i]);
        // An eleventh name is left out but the line goes on; a name already held may still come
        // again, and its last value wins.
        if (attributes.count(key) == 0 && attributes.size() >= 10) {
            refuse("more than 10 attributes, " + FileFaults::quoted(tokens[i]) + " is left out", true, syncPass);
            continue;
        }
        attributes[key] = tokens[i + 1];
    }
    // Leaves the output untouched if the attribute is missing, so a default set by the caller
    // survives.
    const auto value = [&](const char* key, std::string& out) {
        const auto it = attributes.find(key);
        if (it == attributes.end()) {
            return false;
        }
        out = it->second;
        return true;
    };
    // An optional index: absent 0; present, an integer >= 0.
    const auto index = [&](const char* key, std::int32_t& out) {
        std::string text;
        out = 0;
        if (!value(key, text)) {
            return true;
        }
        long n = 0;
        if (!readIntegerConfig(text, n) || n < 0) {
            return false;
        }
        out = static_cast<std::int32_t>(n);
        return true;
    };

    std::string alias;
    std::string valueName;
    std::int32_t valueId = -1;
    std::int32_t valueIndex = 0;
    if (!value("ALIAS", alias)) {
        refuse("No alias attribute specified", true, syncPass);
        return;
    }
    if (!value("VALUEDBID", valueName)) {
        refuse("No valueDbId attribute specified", true, syncPass);
        return;
    }
    if (!findItem(valueName, valueId)) {
        refuse("Unable to lookup valueDbId attribute " + FileFaults::quoted(valueName) + " in the DataBaseTable", true,
               syncPass);
        return;
    }
    if (!index("VALUEDBINDEX", valueIndex)) {
        refuse("Invalid valueDbIdex attribute specified", true, syncPass);
        return;
    }
    const DataBaseIdent element(valueId, -3, valueIndex);
    const ZelString aliasText(alias.c_str());
    // A logger made goes to the client (or is dropped without one).
    const auto adopt = [&](ISignalLogger* logger, const char* what) {
        // Null means a limit was reached, which counts as a fault of this line.
        if (logger == nullptr) {
            refuse(std::string("Not allowed to create a ") + what + " for " + alias, true, syncPass);
        } else if (m_client != nullptr) {
            m_client->addLogger(logger);
        } else {
            delete logger;
        }
    };

    if (kind == "DigitalSignalChangeLogger") {
        adopt(createDigitalSignalChangeLogger(aliasText, element), "DigitalSignalChangeLogger");
        return;
    }
    if (kind == "AnalogSignalPeriodicSampleLogger") {
        std::string text;
        long period = 0;
        if (!value("PERIOD", text) || !readIntegerConfig(text, period) || period <= 0) {
            refuse("no PERIOD above 0", true, syncPass);
            return;
        }
        adopt(createAnalogSignalPeriodicSampleLogger(aliasText, element, static_cast<std::int32_t>(period)),
              "new AnalogSignalPeriodicSampleLogger");
        return;
    }
    if (kind == "AnalogSignalChangeLogger") {
        std::string text;
        double resolution = 0.0;
        // A missing, unreadable or zero RESOLUTION is not refused yet, as RESOLUTIONDBID can stand
        // in for it.
        const bool fixedResolution = value("RESOLUTION", text) && readDecimalConfig(text, resolution) && resolution > 0;
        DataBaseIdent resolutionElement = DataBaseIdent::own(-1);
        DataBaseIdent thresholdElement = DataBaseIdent::own(-1);
        std::int32_t id = -1;
        std::int32_t n = 0;
        // The element keeps id -1 if the name is missing or unknown or the index is bad. The
        // threshold below works the same way and may stay unset without a fault.
        if (value("RESOLUTIONDBID", text) && findItem(text, id) && index("RESOLUTIONDBINDEX", n)) {
            resolutionElement = DataBaseIdent(id, -3, n);
        }
        if (value("THRESHOLDDBID", text) && findItem(text, id) && index("THRESHOLDDBINDEX", n)) {
            thresholdElement = DataBaseIdent(id, -3, n);
        }
        std::int32_t mode = AnalogSignalChangeLogger::kIgnore;
        if (value("THRESHOLDMODE", text)) {
            const std::string upper = upperConfig(text);
            // Searches within the text, so any case and a longer word such as "isAbove" will do.
            // Without THRESHOLDMODE the mode stays kIgnore.
            if (upper.find("ABOVE") != std::string::npos) {
                mode = AnalogSignalChangeLogger::kAbove;
            } else if (upper.find("BELOW") != std::string::npos) {
                mode = AnalogSignalChangeLogger::kBelow;
            } else if (upper.find("IGNORE") == std::string::npos) {
                refuse("THRESHOLDMODE " + FileFaults::quoted(text) + " is none of ABOVE, BELOW, IGNORE", true, syncPass);
                return;
            }
        }
        if (!fixedResolution && resolutionElement.id == -1) {
            refuse("no RESOLUTION above 0 nor RESOLUTIONDBID", true, syncPass);
            return;
        }
        ISignalLogger* logger = createAnalogSignalChangeLogger(aliasText, element, mode, thresholdElement, resolutionElement);
        // The fixed value is no constructor argument and is set afterwards. The cast holds because
        // createAnalogSignalChangeLogger makes no other type; null after a refusal must be
        // skipped.
        if (logger != nullptr && fixedResolution) {
            static_cast<AnalogSignalChangeLogger*>(logger)->setResolution(resolution);
        }
        adopt(logger, "AnalogSignalChangeLogger");
        return;
    }
    // LogOnSyncSignal
    std::string text;
    // Without EVERY the signal is due at each run of the sampler. The upper bound is checked in
    // addSyncSignal.
    long every = 1;
    if (value("EVERY", text) && (!readIntegerConfig(text, every) || every < 1)) {
        refuse("EVERY " + FileFaults::quoted(text) + " is no number from 1", true, syncPass);
        return;
    }
    if (m_syncTarget != nullptr) {
        m_syncTarget->addSyncSignal(aliasText, element, static_cast<std::int32_t>(every));
    }
}

} // namespace siglog
