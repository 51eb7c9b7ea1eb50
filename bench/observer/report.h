#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tamvesio {

// What one observation found, as key=value pairs in the order they were measured.
class Report {
public:
    void Add(std::string key, std::string value) { m_pairs.emplace_back(std::move(key), std::move(value)); }
    // "key=value key=value ...", the one line the observer prints.
    std::string Line() const;

private:
    std::vector<std::pair<std::string, std::string>> m_pairs;
};

// `value` with `decimals` places.
std::string Fixed(double value, int decimals);

// `parts` with `separator` between them.
std::string Join(const std::vector<std::string>& parts, char separator);

}  // namespace tamvesio
