// FileFaults: the faults that reading a start file found, said together in
// one line, so that a bad file is named once and never floods the console:
//
//     FileFaults faults("Exclude.txt");
//     faults.add(3, "no module is named \"D51\"");
//     faults.add(7, "\"x\" is no net number");
//     if (faults.any()) printHook("%s: those lines are left out\n", faults.summary().c_str());
//     // Exclude.txt line 3: no module is named "D51" (2 faults in all): ...
//
// The summary names the file, the fault of the lowest line (line 0: a fault
// of the whole file, named without a line) and, with more than one, their
// count. quoted gives a piece of the file as a fault shows it.
#ifndef ZELBASIC_FILEFAULTS_H
#define ZELBASIC_FILEFAULTS_H

#include <string>

class FileFaults {
public:
    explicit FileFaults(std::string file) : m_file(std::move(file)) {}

    void add(long line, const std::string& what);
    bool any() const { return m_count > 0; }
    long count() const { return m_count; }
    std::string summary() const;

    // In double quotes, its first 40 characters ("..." after them when there
    // are more), every byte that is no printable ASCII character as '?'.
    static std::string quoted(const std::string& text);

private:
    std::string m_file;
    std::string m_first;
    long m_firstLine = 0;
    long m_count = 0;
};

#endif
