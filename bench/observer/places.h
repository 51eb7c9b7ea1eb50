#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "observer/image.h"

namespace tamvesio {

// The designed places of the program's windows that the observer looks at and clicks on, from the table the
// checks under Xvfb read too (tests/system/designed_places.txt): one place a line, "Form1.Label4 left top
// width height" in twips, then what stands there; blank lines and lines starting with '#' are skipped.
class Places {
public:
    // Reads the table at `path`. Throws Failure, naming the file and line, when it cannot.
    static Places Read(const std::string& path);

    // The place called `name`, in pixels of a 96 dpi server. Throws Failure when the table lacks it.
    Rect operator[](std::string_view name) const;

private:
    std::string m_path;
    std::map<std::string, Rect, std::less<>> m_places;
};

// Where a click on `place` goes: its middle.
inline int MiddleX(Rect place) { return place.x + place.width / 2; }
inline int MiddleY(Rect place) { return place.y + place.height / 2; }

}  // namespace tamvesio
