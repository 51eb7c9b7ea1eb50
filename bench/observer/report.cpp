/*
 * Turns measurements into text: Line builds key=value pairs and hands them to Join, while Fixed
 * formats the numbers.
 */
#include "observer/report.h"

#include <cstdio>

namespace tamvesio {

std::string Report::Line() const {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : m_pairs) pairs.push_back(key + "=" + value);
    return Join(pairs, ' ');
}

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Join(const std::vector<std::string>& parts, char separator) {
    std::string joined;
    for (const auto& part : parts) {
        // No separator goes in before the first text: "3" and "4" with ',' give "3,4", and no
        // parts give an empty string.
        if (!joined.empty()) joined.push_back(separator);
        joined.append(part);
    }
    return joined;
}

}  // namespace tamvesio
