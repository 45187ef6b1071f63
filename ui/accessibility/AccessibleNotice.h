#pragma once

#include <QAccessibleObject>
#include <QObject>
#include <QString>
#include <cstdint>

class QWidget;

// Where a window tells screen readers what happens without moving the focus: no control, it
// takes no room and draws nothing. Screen readers read it as the window's status bar, and a
// notification in a status bar without the role word they say before any other.
class NoticeBar : public QObject {
    Q_OBJECT

public:
    explicit NoticeBar(QWidget* window);

    // Who spoke in the last text told, or nothing if that was no one's.
    QString lastSpeaker() const { return lastSpeaker_; }
    void setLastSpeaker(const QString& speaker) { lastSpeaker_ = speaker; }

private:
    QString lastSpeaker_;
};

// What a window last told screen readers without moving the focus, in its notice bar; screen
// readers read it as a notification while it is shown.
class Notice : public QObject {
    Q_OBJECT

public:
    explicit Notice(NoticeBar* bar);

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

// The notice bar and its notices as screen readers see them: a status bar in its window that
// holds the notices, and each notice a notification named by its text.
class AccessibleNotice : public QAccessibleObject {
public:
    explicit AccessibleNotice(QObject* barOrNotice);

    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text which) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    // The notice, or nullptr for the bar.
    Notice* notice() const;
    // The bar's notices; a notice holds none.
    QList<Notice*> notices() const;
};
