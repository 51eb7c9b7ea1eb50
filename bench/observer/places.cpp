/*
 * Loads a table of named rectangles and answers lookups by name. Twips become pixels once, while
 * reading, so a lookup returns a finished Rect; an unreadable file, a bad line or an unknown name
 * throws Failure.
 */
#include "observer/places.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "observer/failure.h"

namespace tamvesio {

namespace {

// The servers the benchmark starts run at 96 dpi: 15 twips a pixel, rounded as the program rounds.
int Pixels(int twips) { return static_cast<int>(std::lround(twips * 96 / 1440.0)); }

}  // namespace

Places Places::Read(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw Failure("cannot read the table of places " + path);
    Places places;
    places.m_path = path;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        std::istringstream fields(line);
        std::string name;
        if (!(fields >> name) || name[0] == '#') continue;
        int left, top, width, height;
        if (!(fields >> left >> top >> width >> height) || width <= 0 || height <= 0) {
            throw Failure(path + ":" + std::to_string(number) + ": '" + name +
                          "' wants a left, top, width and height in twips, the last two above 0");
        }
        // Each value is rounded by itself: 1440 twips give 96 pixels, 100 give 6.67 and so 7. A
        // name that comes twice keeps its last line.
        places.m_places[name] = {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
    }
    return places;
}

Rect Places::operator[](std::string_view name) const {
    // The map's transparent std::less<> lets find compare a string_view without building a string.
    const auto found = m_places.find(name);
    if (found == m_places.end()) throw Failure(m_path + " has no place " + std::string(name));
    return found->second;
}

}  // namespace tamvesio
