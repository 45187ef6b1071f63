#pragma once

#include <QAccessibleObject>
#include <QObject>
#include <QString>
#include <cstdint>

class QWidget;

// What a window last told screen readers without moving the focus. It is no control: it takes
// no room and draws nothing; screen readers read it as a notification while it is shown.
class Notice : public QObject {
    Q_OBJECT

public:
    explicit Notice(QWidget* window);

    QString text() const { return text_; }
    bool isShown() const { return shown_; }
    // Counts the texts told by all notices: the latest has the highest number.
    std::uint64_t toldAs() const { return toldAs_; }

    // Shown afresh with each text, also the same text again: a screen reader voices a
    // notification as it comes up.
    void tell(const QString& text);

private:
    void setShown(bool shown);

    QString text_;
    bool shown_ = false;
    std::uint64_t toldAs_ = 0;
};

// A notice as screen readers see it: a notification named by its text, in its window.
class AccessibleNotice : public QAccessibleObject {
public:
    explicit AccessibleNotice(Notice* notice);

    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text which) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    Notice* notice() const;
};
