#include "ui/accessibility/ScreenReader.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "ui/accessibility/AccessibleButton.h"
#include "ui/accessibility/AccessibleGauge.h"
#include "ui/accessibility/AccessibleNameField.h"
#include "ui/accessibility/AccessibleNotice.h"
#include "ui/accessibility/AccessiblePicture.h"
#include "ui/accessibility/AccessibleText.h"
#include "ui/accessibility/AccessibleWindow.h"
#include "ui/controls/Gauge.h"
#include "ui/controls/Picture.h"
#include "ui/ProgramWindow.h"

namespace {

constexpr const char* hiddenProperty = "pluffernHiddenFromScreenReaders";
constexpr const char* buttonProperty = "pluffernReadAsButton";
constexpr const char* textProperty = "pluffernReadAsText";

// Qt asks once per class of the object, the most derived first, and keeps the first answer.
// Pictures and plain labels have no class of their own; they are told apart by type.
QAccessibleInterface* gameReading(const QString& className, QObject* object) {
    if (qobject_cast<Notice*>(object) || qobject_cast<NoticeBar*>(object)) {
        return new AccessibleNotice(object);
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
    if (widget->property(textProperty).toBool()) {
        return new AccessibleText(static_cast<QLabel*>(widget));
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

void readAsText(QLabel* label) {
    label->setProperty(textProperty, true);
    label->setFocusPolicy(Qt::TabFocus);
    new TextCaret(label);
}

void announceName(QWidget* control) {
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

namespace {

NoticeBar& noticeBar(QWidget* control) {
    QWidget* window = screenOf(control);
    auto* bar = window->findChild<NoticeBar*>(QString(), Qt::FindDirectChildrenOnly);
    return bar ? *bar : *new NoticeBar(window);
}

void tell(NoticeBar& bar, const QString& text) {
    // Two notices take turns. A screen reader asks for a notice's text after the window has
    // moved on, and a text told right after another (a drink and the defeat it brings) must not
    // replace the first before it was read.
    QList<Notice*> notices = bar.findChildren<Notice*>(QString(), Qt::FindDirectChildrenOnly);
    while (notices.size() < 2) {
        notices << new Notice(&bar);
    }
    Notice* older = notices[0]->toldAs() <= notices[1]->toldAs() ? notices[0] : notices[1];
    older->tell(text);
}

}  // namespace

void announce(QWidget* control, const QString& text) {
    NoticeBar& bar = noticeBar(control);
    bar.setLastSpeaker({});
    tell(bar, text);
}

void announceSaid(QWidget* control, const QString& speaker, const QString& text) {
    NoticeBar& bar = noticeBar(control);
    // Heard right after the same speaker, the name would only repeat itself.
    tell(bar, bar.lastSpeaker() == speaker ? text : speaker + QStringLiteral(": ") + text);
    bar.setLastSpeaker(speaker);
}
