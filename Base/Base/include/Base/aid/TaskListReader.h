// TaskListReader: reads the OS shell's task list text one task at a time.
// The text is a header line, a line of dashes and one line per task ending
// in a blank and a line feed; each line's tokens are the name (which may
// hold blanks), the stack figure, the task switches and the CPU share in
// percent ("-" for none):
//
//     IO_Process_A X 2000 100000 59.1
//     -> name "IO_Process_AX" (cut to 13), stack 2000, switches 100000,
//        CPU share 591 (tenths of a percent)
//
// A line of fewer than three tokens yields an item with the name empty
// and the figures 0.
#ifndef BASE_AID_TASKLISTREADER_H
#define BASE_AID_TASKLISTREADER_H

#include <cstddef>
#include <string>

#include "Base/aid/TaskInfoItem.h"
#include "Hw/OsShell.h"

class TaskListReader {
public:
    static constexpr std::int32_t kTextSize = 8000;
    static constexpr long kNameLength = 13;

    // Null takes the process-wide OS shell.
    explicit TaskListReader(zel::hw::IOsShell* shell = nullptr);

    // Takes the current task list and starts at its beginning.
    void fetch();
    // Fills the item from the next task line; false after the last.
    bool next(TaskInfoItem& item);

private:
    zel::hw::IOsShell* m_shell;
    std::string m_text;
    std::size_t m_position;
};

#endif
