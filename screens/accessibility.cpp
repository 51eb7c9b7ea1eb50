/*
 * Hooks a factory into Qt's accessibility lookup, which asks it by class name, from an object's
 * own class up through its bases. The factory answers for labels, pictures and top-level screens,
 * and leaves everything else to Qt.
 */
#include "screens/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "screens/label.h"
#include "screens/picture.h"
#include "screens/screen.h"

namespace tamvesio {

namespace {

// A label reads as its text, unless it was given a name of its own.
class LabelAccessible final : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        // A name set on the widget wins; other kinds of text, such as the description, come from
        // Qt.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const Label*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* InterfaceFor(const QString& className, QObject* object) {
    if (className == QLatin1String(Label::staticMetaObject.className())) {
        return new LabelAccessible(static_cast<Label*>(object));
    }
    // This test ignores className, so a screen is answered at the first query, before its base
    // classes are tried. One embedded in another widget fails isWindow() and gets no Window role
    // here.
    if (object->isWidgetType() && qobject_cast<Screen*>(object) && static_cast<QWidget*>(object)->isWindow()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    if (className == QLatin1String(Picture::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<Picture*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(&InterfaceFor);
        return true;
    }();
    (void)installed;
}

}  // namespace tamvesio
