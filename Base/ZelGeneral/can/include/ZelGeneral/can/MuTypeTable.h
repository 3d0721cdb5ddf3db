// MuTypeTable: the kind of each of the rig's two MU lever modules (index 0
// and 1), with its hardware version and a flag; all 0 (VoMu) until the I/O
// start-up sets them. The decoder key process and the I/O start-up read the
// kind to choose how a lever module's frames are handled. An index outside
// 0..1 is a failed check ("ZelVector", line 213) and reads as the default.
#ifndef ZELGENERAL_CAN_MUTYPETABLE_H
#define ZELGENERAL_CAN_MUTYPETABLE_H

#include <atomic>
#include <cstdint>

enum MuType : std::int32_t { VoMuType = 0, VoSdeMuType = 1, VoSafeMuType = 2, VoMu3Type = 3 };

class MuTypeTable {
public:
    static constexpr int kModules = 2;

    // The program's table, made on first use under the singleton mutex.
    static MuTypeTable& instance();

    MuType getMuType(int index) const;
    std::int32_t getHwVersion(int index) const;
    bool getFlag(int index) const;
    void set(int index, MuType type, std::int32_t hwVersion, bool flag);

private:
    struct Entry {
        std::atomic<std::int32_t> type{0};
        std::atomic<std::int32_t> hwVersion{0};
        std::atomic<bool> flag{false};
    };
    bool valid(int index) const;

    Entry m_entries[kModules];
};

#endif
