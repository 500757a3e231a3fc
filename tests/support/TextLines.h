#pragma once
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace kalmor::test {

// What a shell command prints on its standard output.
inline std::string commandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// The lines of a text, each cut into its blank-separated words.
inline std::vector<std::vector<std::string>> wordsByLine(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        std::stringstream words(line);
        lines.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
    }
    return lines;
}

// Whether some line holds these words one after the other.
inline bool hasWordsInARow(const std::vector<std::vector<std::string>>& lines, const std::vector<std::string>& wanted) {
    for (const auto& line : lines)
        for (std::size_t i = 0; i + wanted.size() <= line.size(); ++i)
            if (std::equal(wanted.begin(), wanted.end(), line.begin() + static_cast<long>(i))) return true;
    return false;
}

// How many lines hold these words one after the other.
inline int linesWithWordsInARow(const std::vector<std::vector<std::string>>& lines, const std::vector<std::string>& wanted) {
    int count = 0;
    for (const auto& line : lines) count += hasWordsInARow({line}, wanted);
    return count;
}

}  // namespace kalmor::test
