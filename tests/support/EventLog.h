/*
 * Lets a test check the order of visible changes: the log installs itself as event filter on each
 * watched control and appends one line per event.
 */
#pragma once

#include <QEvent>
#include <QMoveEvent>
#include <QObject>
#include <QStringList>
#include <QWidget>

// Records, in order, when watched controls are shown, hidden or moved.
class EventLog : public QObject {
public:
    void watch(QWidget* control) { control->installEventFilter(this); }
    QStringList entries;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The object name is the only thing that tells controls apart in the entries.
        const QString name = watched->objectName();
        if (event->type() == QEvent::Show) {
            entries << "show " + name;
        } else if (event->type() == QEvent::Hide) {
            entries << "hide " + name;
        } else if (event->type() == QEvent::Move) {
            const QPoint p = static_cast<QMoveEvent*>(event)->pos();
            entries << QStringLiteral("move %1 %2,%3").arg(name).arg(p.x()).arg(p.y());
        }
        // False passes the event on, so watching does not change the control's behaviour.
        return false;
    }
};
