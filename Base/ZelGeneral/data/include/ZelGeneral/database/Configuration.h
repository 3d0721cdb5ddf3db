// Configuration: the base of every group of named integer items that is read
// once at start-up from the configuration file (SYSCONF.TXT on the
// application disk), printed back into it, listed on the console and sent to
// the other nodes packed into one CAN frame.
//
// Every configuration enters one process-wide list at construction, in
// construction order, and leaves it on destruction; the list is the order in
// which the static functions below read, print, list and send them. Beside
// the list the module keeps the node's start-up state (guarded by the mutex
// "Configuration", since the heartbeat reads it while the start-up writes
// it) and the start-up milestones that other tasks wait for.
//
// File lines: "!" in the first column starts a comment; otherwise
//     KEY value            (one number: value and file value, marks the file
//                           for rewriting in the two-number form)
//     KEY fileValue value  (two numbers)
// A key matches an item name exactly (case-sensitive); unknown keys are
// ignored; numbers outside an item's range are clamped with a report. A
// configuration built with a key (string mode) takes "KEY text" for item 0
// through setString instead.
//
// CAN frame: byte 0 the configuration id, then every item's (value - minimum)
// bit-packed, least significant bit first, in the fewest bits its range
// needs.
//
// The configuration list and the items carry no lock: they are built and
// filled by the start-up before other tasks read them.
//
// The start-up's own words for three of the functions below: "load all
// configurations" is loadConfigurations, "the configuration is settled" is
// isConfigurationChecked (start state 1), "the I/O is initialised" is
// setSystemPrestarted (start state 7).
#ifndef ZELGENERAL_DATABASE_CONFIGURATION_H
#define ZELGENERAL_DATABASE_CONFIGURATION_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/database/ConfigItem.h"

class CanMail;
class ICanAccess;
class ZelFileInfo;
class ZelText;

namespace zel::hw {
class IOsShell;
} // namespace zel::hw

class Configuration {
public:
    static constexpr std::int32_t kFrameBytes = 8;
    static constexpr std::int32_t kMaxItems = 56;
    static constexpr std::int32_t kKeySize = 200;
    static constexpr std::int32_t kLineSize = 400;
    // The reader fills at most this many bytes of the line buffer.
    static constexpr std::int32_t kReadSize = 300;

    // Start states set by the milestones below.
    static constexpr std::int32_t kStateConfigurationChecked = 1;
    static constexpr std::int32_t kStateSystemPrestarted = 7;
    static constexpr std::int32_t kStateSystemStarted = 11;

    // The id keeps its low 8 bits. A non-empty file name becomes the
    // process-wide configuration file name when none is set (a different
    // one is reported, once with each name, and the first stays); an empty
    // one leaves it alone. A key (not null) selects string mode. A negative
    // item count is reported and taken as 0.
    Configuration(int cfgId, const char* fileName, int itemCount, const char* key = nullptr);
    // Leaves the configuration list.
    virtual ~Configuration();
    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;

    // Sets the mail's length to what encode packs into its data and sends it
    // on the bus.
    virtual void send(CanMail& mail);
    // Numeric mode: value := fileValue for every item.
    virtual void applyFileValues();
    // Called for every configuration when the file has no valid checksum line.
    virtual void onFileUnverified();
    // The string-mode part of print; the base writes nothing and answers false.
    virtual bool printString(ZelText& file);
    // Numeric mode: one line "%-30s %ld %ld" (name, fileValue, loadedValue)
    // per item; string mode: printString.
    virtual void print(ZelText& file);
    virtual void accept();
    // value := default for every item.
    virtual void restoreDefaults();
    // The string-mode value setter of read; the base ignores the value.
    virtual bool setString(ZelString value);
    // Reads the configuration file unless already loaded; answers isLoaded.
    virtual bool read();
    // Unpacks a frame; false (nothing changed) when byte 0 is not this id.
    virtual bool decode(const std::uint8_t data[kFrameBytes]);
    // Packs the items; answers the bytes used (0 with more than 56 items).
    virtual std::int32_t encode(std::uint8_t data[kFrameBytes]);
    virtual void setLoaded();
    // Numeric mode: one line "%-30s %ld" (name, value) per item; string
    // mode: listString.
    virtual void listValues(ZelList<ZelString>& lines);
    virtual void listString(ZelList<ZelString>& lines);
    virtual void clearLoaded();
    // Called at the end of every read that found the configuration not loaded.
    virtual void onRead();

    // Names the item and sets its range; default, value, fileValue and
    // loadedValue all take the default. An index outside the items is a
    // failed check, as is a minimum above the maximum.
    void addItem(int index, const char* name, int minimum, int maximum, int defaultValue);
    bool isLoaded() const { return m_loaded; }
    // 8 for the id plus the width of every item.
    std::int32_t getBitsNeeded() const;
    std::int32_t getBitsFree() const { return kFrameBytes * 8 - getBitsNeeded(); }
    std::uint8_t getConfigurationId() const { return m_cfgId; }
    std::int32_t getItemCount() const { return m_itemCount; }
    // The item at the index (a failed check and a blank item outside).
    const ConfigItem& getItem(int index) const { return m_items[index]; }
    bool isStringMode() const { return m_stringMode; }

    // The bits that (maximum - minimum) needs, at least 1.
    static std::int32_t itemWidth(const ConfigItem& item);

    // Reads every configuration in list order; one that cannot be read keeps
    // its defaults and is marked loaded. Answers areConfigurationsLoaded.
    static bool loadConfigurations();
    // Latches once every configuration was loaded.
    static bool areConfigurationsLoaded();
    // The ids of the configurations not loaded yet, in list order.
    static void listUnloaded(ZelList<std::int32_t>& ids);
    // All loaded, and some line of the last load carried one number only.
    static bool isConfigurationRewriteNeeded();
    static bool isDefaultConfigurationUsed();
    // Sends every configuration in list order, 10 ms apart, with the mail's
    // net, function code, flag and node id.
    static void sendConfigurations(CanMail& mail);
    // The first configuration that decodes the frame becomes loaded.
    static void receiveConfiguration(const std::uint8_t data[kFrameBytes]);
    static void listConfigurations(ZelList<ZelString>& lines);
    static void notifyFileUnverified();
    // Creates the configuration file anew with every configuration's print;
    // false when it cannot be opened or not all of it was written.
    static bool writeActualModuleConfiguration();
    // The configuration file on the application disk.
    static ZelFileInfo& getConfigurationFileInfo(ZelFileInfo& info);
    static ZelString getConfigurationFileName();

    static void setStartState(std::int32_t state);
    static std::int32_t getStartState();
    // The names the heartbeat and the exception handler use for the start state.
    static void setCfgId(std::int32_t id) { setStartState(id); }
    static std::int32_t getCfgId() { return getStartState(); }

    static void setConfigurationChecked();
    static bool isConfigurationChecked();
    static void setSystemPrestarted();
    static bool isSystemPrestarted();
    static void setSystemStarted();
    static bool isSystemStarted();

    // The OS shell the configuration file is reached through; null (the
    // default) is the process-wide one. Not owned.
    static void setOsShell(zel::hw::IOsShell* osShell);
    // Where send puts the frames; null (the default) is the CAN functions.
    // Not owned.
    static void setCanAccess(ICanAccess* access);
    // Forgets the load results, the file name and the milestones, for a new
    // start of the configuration stage within the same process (the start
    // state is kept).
    static void resetStartup();

    // The CAN access set with setCanAccess (null: the CAN functions).
    static ICanAccess* getCanAccess();

protected:
    // The item for a derived class to change (a failed check and a blank
    // item outside).
    ConfigItem& item(int index) { return m_items[index]; }
    // Puts one frame on the bus through the CAN access, as send does.
    static void sendFrame(const CanMail& mail);
    // Sleeps through the OS shell (the one set with setOsShell).
    static void pause(std::uint32_t milliseconds);

private:
    // Applies one numeric or string-mode line of the file.
    // The line buffer as line lineNumber of the file (from 1).
    void parseLine(std::int32_t lineNumber);
    void applyNumbers(ConfigItem& item, std::int32_t count, std::int32_t first, std::int32_t second,
                      std::int32_t lineNumber);

    std::uint8_t m_cfgId;
    char m_keyBuffer[kKeySize];
    bool m_loaded;
    ZelVector<ConfigItem> m_items;
    char m_lineBuffer[kLineSize];
    bool m_stringMode;
    std::int32_t m_itemCount;
};

#endif
