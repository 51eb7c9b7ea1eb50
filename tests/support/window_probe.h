#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace tamvesio::testing {

// Pixels of `image` inside `area` whose colour is exactly `color`.
inline int CountPixels(const QImage& image, const QRect& area, const QColor& color) {
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixelColor(x, y).rgb() == color.rgb()) {
                ++count;
            }
        }
    }
    return count;
}

// The control of `window` called `name`, as type T, or nullptr.
template <typename T>
T* Control(const QWidget* window, const char* name) {
    return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

}  // namespace tamvesio::testing
