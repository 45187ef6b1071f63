#include "ui/ScreenReader.h"

#include <QAccessible>
#include <QLineEdit>
#include <QWidget>

#include "ui/AccessibleButton.h"
#include "ui/AccessibleGauge.h"
#include "ui/AccessibleNameField.h"
#include "ui/AccessibleNotice.h"
#include "ui/AccessiblePicture.h"
#include "ui/AccessibleWindow.h"
#include "ui/Gauge.h"
#include "ui/Picture.h"
#include "ui/ProgramWindow.h"

namespace {

constexpr const char* hiddenProperty = "pluffernHiddenFromScreenReaders";
constexpr const char* buttonProperty = "pluffernReadAsButton";

// Qt asks once per class of the object, the most derived first, and keeps the first answer.
// Pictures and plain labels have no class of their own; they are told apart by type.
QAccessibleInterface* gameReading(const QString& className, QObject* object) {
    if (auto* notice = qobject_cast<Notice*>(object)) {
        return new AccessibleNotice(notice);
    }
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (auto* gauge = qobject_cast<Gauge*>(widget)) {
        return new AccessibleGauge(gauge);
    }
    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        return new AccessibleNameField(field);
    }
    if (auto* picture = dynamic_cast<Picture*>(widget)) {
        return new AccessiblePicture(picture);
    }
    if (isReadAsButton(widget)) {
        return new AccessibleButton(widget);
    }
    const bool screen = qobject_cast<ProgramWindow*>(widget->parentWidget()) != nullptr;
    if (className == QLatin1String("QWidget") &&
        ((widget->isWindow() && !widget->parentWidget()) || screen)) {
        return new AccessibleWindow(widget);
    }
    return nullptr;
}

}  // namespace

void useGameReadings() {
    // Qt installs each factory once, however often it is asked.
    QAccessible::installFactory(gameReading);
}

void hideFromScreenReaders(QWidget* control) {
    control->setProperty(hiddenProperty, true);
}

bool isHiddenFromScreenReaders(const QWidget* control) {
    return control->property(hiddenProperty).toBool();
}

void readAsButton(QWidget* label) {
    label->setProperty(buttonProperty, true);
}

bool isReadAsButton(const QWidget* control) {
    return control->property(buttonProperty).toBool();
}

void announceName(QWidget* control) {
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void announce(QWidget* control, const QString& text) {
    QWidget* window = screenOf(control);
    // Two notices take turns. A screen reader asks for a notice's text after the window has
    // moved on, and a text told right after another (a drink and the defeat it brings) must not
    // replace the first before it was read.
    QList<Notice*> notices = window->findChildren<Notice*>(QString(), Qt::FindDirectChildrenOnly);
    while (notices.size() < 2) {
        notices << new Notice(window);
    }
    Notice* older = notices[0]->toldAs() <= notices[1]->toldAs() ? notices[0] : notices[1];
    older->tell(text);
}
