// MonitorData: the line store behind the console and monitor text outputs.
// Every line added is numbered ("<n>:<text>", counting from 1), cut at its
// first line feed and split into chunks of 73 characters; the chunks go to
// the line queue, or, while the store is held, to the held-lines queue.
// Both queues keep the given number of most recent chunks (a push into a
// full queue drops the oldest). Held chunks take their numbers but are
// neither counted nor copied until release moves them, oldest first, into
// the line queue.
//
// One lock ("MonitorData") serialises every operation; any thread may add
// lines while another copies them.
#ifndef ZELGENERAL_MAIL_MONITORDATA_H
#define ZELGENERAL_MAIL_MONITORDATA_H

#include <cstdint>

#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelQueue.h"
#include "ZelBasic/ZelString.h"

class MonitorData {
public:
    static constexpr long kChunkWidth = 73;

    explicit MonitorData(long capacity);
    MonitorData(const MonitorData&) = delete;
    MonitorData& operator=(const MonitorData&) = delete;

    // The chunks in the line queue (held chunks are not counted).
    long getLineCount();
    // Adds one numbered line; a null text is an empty one.
    void addLine(const char* text);
    // Empties the list, then fills it, oldest first, with up to count chunks
    // just older than the skip most recent ones. Answers the list's length.
    long copyLines(long skip, long count, ZelList<ZelString>& lines);

    // New chunks go to the held-lines queue until release.
    void hold();
    // Clears the hold and moves the held chunks into the line queue.
    void release();

protected:
    ~MonitorData();

    // Empties the line queue; the counter keeps its value.
    void clearLines();
    // The hold flag alone, without moving what was held.
    void setHold(bool hold);
    // Takes the oldest chunk of the line queue (held false) or of the
    // held-lines queue (held true); false when that queue is empty.
    bool takeChunk(bool held, ZelString& chunk);
    long countChunks(bool held);

private:
    bool m_hold;
    ZelString m_scratch;
    ZelQueue<ZelString> m_lines;
    ZelQueue<ZelString> m_heldLines;
    std::int32_t m_lineCounter;
    ZelMutex m_mutex;
};

#endif
