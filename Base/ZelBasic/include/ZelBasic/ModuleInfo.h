// ModuleInfo: the common base of the concrete module informations of the
// programs. It keeps the node's module type, number and index, two text
// lists and two text maps, and installs itself as the node's module
// information, so that getModuleInfo answers it from then on.
//
//     class BaseModuleInfo : public ModuleInfo {
//         BaseModuleInfo() { setModule(type, number, index); addText(0, 1, "MAIN"); ... }
//         ...the operations ModuleInfo leaves to the program...
//     };
#ifndef ZELBASIC_MODULEINFO_H
#define ZELBASIC_MODULEINFO_H

#include <cstdint>

#include "ZelBasic/IModuleInfo.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMapRL.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelVector.h"

class ModuleInfo : public zel::IModuleInfo {
public:
    // One entry of a text list; the text is owned elsewhere and outlives
    // the list.
    struct TextEntry {
        std::int32_t key = 0;
        const char* text = nullptr;
        bool operator==(const TextEntry& other) const { return key == other.key && text == other.text; }
    };

    static constexpr std::int32_t kTextLists = 2;

    // Registers this object as the program's module information. When one
    // is registered already, that is a failed check and this one is not
    // registered.
    ModuleInfo();
    // The registered module information unregisters itself, so that
    // getModuleInfo never answers a destroyed object.
    ~ModuleInfo() override;
    ModuleInfo(const ModuleInfo&) = delete;
    ModuleInfo& operator=(const ModuleInfo&) = delete;

    void setModule(std::int32_t type, std::int32_t number, std::int32_t index);

    std::int32_t getModuleType() const override { return m_moduleType; }
    std::int32_t getModuleIndex() const override { return m_moduleIndex; }
    std::int32_t getModuleNumber() const override { return m_moduleNumber; }
    // The text of the first entry with the key in list 0 or 1; a missing key
    // is a failed check and answers null.
    const char* getText(std::int32_t listNo, std::int32_t key) const override;
    // The key of the first entry holding that very text object (the pointer
    // is compared, not the characters); none is a failed check and answers
    // -1.
    std::int32_t getKey(std::int32_t listNo, const char* text) const override;
    // Sizes the map for the list and enters every (key, text); true when the
    // list had an entry.
    bool getEntries(std::int32_t listNo, ZelMap<std::int32_t, const char*>& map) const override;
    // getSecondText of the own module number.
    ZelString getOwnSecondText() const override;

    // Whether this object is the registered module information.
    bool isRegistered() const;

protected:
    // Appends an entry to list 0 or 1 (another number is a failed check).
    void addText(std::int32_t listNo, std::int32_t key, const char* text);

    // The first and the second text map, filled and read by the program's
    // module information.
    ZelMapRL<std::int32_t, ZelString> m_firstTextMap;
    ZelMapRL<std::int32_t, ZelString> m_secondTextMap;

private:
    std::int32_t m_moduleNumber;
    std::int32_t m_moduleType;
    std::int32_t m_moduleIndex;
    ZelVector<ZelList<TextEntry>> m_textLists;
};

// The node's module information: the registered one, else the default one
// (module type 0, index -1, number -1, empty texts).
zel::IModuleInfo* getModuleInfo();

#endif
