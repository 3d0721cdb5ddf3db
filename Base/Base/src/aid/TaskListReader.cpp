#include "Base/aid/TaskListReader.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

TaskListReader::TaskListReader(zel::hw::IOsShell* shell)
    : m_shell(shell != nullptr ? shell : zel::hw::OsShell::instance()), m_position(0)
{
}

void TaskListReader::fetch()
{
    std::vector<char> buffer(kTextSize, '\0');
    m_shell->OSH_getTaskStatistics(buffer.data(), kTextSize);
    buffer[kTextSize - 1] = '\0';
    m_text = buffer.data();
    m_position = 0;
}

bool TaskListReader::next(TaskInfoItem& item)
{
    if (m_position == 0) {
        for (int header = 0; header < 2; ++header) {
            const std::size_t end = m_text.find('\n', m_position);
            if (end == std::string::npos) {
                return false;
            }
            m_position = end + 1;
        }
    }
    const std::size_t end = m_text.find('\n', m_position);
    if (end == std::string::npos) {
        return false;
    }
    std::string line = m_text.substr(m_position, end - m_position);
    m_position = end + 1;
    if (!line.empty()) {
        line.pop_back();
    }
    std::vector<std::string> tokens;
    std::istringstream words(line);
    std::string token;
    while (words >> token) {
        tokens.push_back(token);
    }
    item.name = "";
    item.cpuShare = 0;
    item.stack = 0;
    item.taskSwitches = 0;
    const std::size_t k = tokens.size();
    if (k < 3) {
        return true;
    }
    item.cpuShare = tokens[k - 1] == "-"
                        ? 0
                        : static_cast<std::int32_t>(std::floor(std::strtod(tokens[k - 1].c_str(), nullptr) * 10.0 + 0.5));
    item.taskSwitches = static_cast<std::int32_t>(std::strtol(tokens[k - 2].c_str(), nullptr, 10));
    item.stack = static_cast<std::int32_t>(std::strtol(tokens[k - 3].c_str(), nullptr, 10));
    std::string name;
    for (std::size_t i = 0; i + 3 < k; ++i) {
        name += tokens[i];
    }
    item.name = name.substr(0, static_cast<std::size_t>(kNameLength)).c_str();
    return true;
}
