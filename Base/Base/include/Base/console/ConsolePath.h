// ConsolePath: a path word of the console's file commands read into its
// record: module, disk, RAM flag and the name relative to the disk.
//
//     BO_1\\MAIN\Disp.rtb   module BO_1, disk 1, name Disp.rtb
//     SLOT1\Logs\a.txt      the given module (the storage module), disk 2
//     a.txt                 the given module, disk 1
//
// '/' may stand for '\'. The disk names MAIN (1), SLOT1 (2), SLOT2 (3),
// DATA (4) and RAM (0, RAM flag set) compare exactly; another one prints
// "No slot name or illegal slot name" and gives disk 0. A word holding
// "-HELP" prints the two syntax lines and is not read.
//
// Names stay inside the disk folders: a word that begins with a single
// separator or a drive letter, and any ".." part, prints
// "ERROR: Path leaves the disk folders" and is not read.
#ifndef BASE_CONSOLE_CONSOLEPATH_H
#define BASE_CONSOLE_CONSOLEPATH_H

#include <cstdint>
#include <string>

#include "ZelGeneral/file/ZelFileInfo.h"

struct ConsolePath {
    enum Result { Read, Help, Refused };

    // Name "*.*", disk 1, the module given, RAM flag off.
    explicit ConsolePath(std::int32_t startModule);

    // Reads the word into the record; fields the word does not give keep
    // their values. Module codes are looked up in the module information.
    Result read(const std::string& word);

    bool operator==(const ConsolePath& other) const
    {
        return name == other.name && disk == other.disk && module == other.module && ram == other.ram;
    }

    // The description of the named file: RAM-disk file with the RAM flag,
    // else a disk file, format 0, the name's case kept unless upperCase.
    ZelFileInfo fileInfo(bool upperCase = false) const;

    // The disk number of a disk name (step of the path reading); an unknown
    // name prints the slot message and gives 0.
    static DiskPath diskOf(const std::string& diskName, bool& ram);

    std::string name;
    DiskPath disk;
    std::int32_t module;
    bool ram;
};

#endif
