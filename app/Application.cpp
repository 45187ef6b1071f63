#include "app/Application.h"

#include <QApplication>
#include <QPixmapCache>
#include <QPointer>
#include <QWidget>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "ui/Fonts.h"
#include "ui/ProgramIcon.h"

namespace {

// Gives each window the program's icon once its first frame is painted. Qt decodes every size
// of a window's icon twice over while it creates the window, and sends them all to the window
// system: neither the start screen nor the table need wait for that, nor hold it at their
// creation.
class IconAfterFirstFrame final : public QObject {
public:
    explicit IconAfterFirstFrame(QObject* parent) : QObject(parent) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = event->type() == QEvent::Paint ? qobject_cast<QWidget*>(watched) : nullptr;
        if (window && window->isWindow() && !window->testAttribute(Qt::WA_SetWindowIcon) &&
            (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog) &&
            !painted_.contains(window)) {
            // Posted: the frame being painted reaches the screen first.
            if (painted_.isEmpty()) {
                QCoreApplication::postEvent(this, new QEvent(QEvent::User));
            }
            painted_.append(window);
        }
        return false;
    }

    void customEvent(QEvent* /*event*/) override {
        for (const QPointer<QWidget>& window : std::exchange(painted_, {})) {
            if (window && !window->testAttribute(Qt::WA_SetWindowIcon)) {
                window->setWindowIcon(programIcon());
            }
        }
    }

private:
    QList<QPointer<QWidget>> painted_;  // windows painted since the icons were last given
};

}  // namespace

void nameForTheWindowSystem() {
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME")) {
        qputenv("RESOURCE_NAME", PLUFFERN_APP_ID);
    }
}

void launchNoSessionBus() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // D-Bus takes an empty address for none given.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    if (!runtime.isEmpty() && lstat((runtime + "/bus").constData(), &bus) == 0 &&
        S_ISSOCK(bus.st_mode) && bus.st_uid == getuid()) {
        return;
    }
    // An address of a kind D-Bus does not know: the connection fails at once, quietly.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Pluffern"));
    // The desktop entry's name: a desktop finds the window's entry and icon by it, on Wayland
    // as the window's app id.
    QGuiApplication::setDesktopFileName(QStringLiteral(PLUFFERN_APP_ID));
    // Text is painted in the application's direction, whatever its window's: "<" would turn
    // into ">".
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // The windows are designed for a system whose font is MS Sans Serif 8.25 pt, which a control
    // shows unless it names its own. A line edit also lays its text out in this font before it
    // takes its own: with the desktop's font there, the start screen would load a face it never
    // shows.
    QApplication::setFont(msSansSerif(8.25));
    new IconAfterFirstFrame(QCoreApplication::instance());
    // The style caches what it draws under keys that carry each palette's serial number, and
    // every window sets palettes of its own: nothing is drawn from a closed window's entries,
    // and Qt keeps each entry's key for good, even after QPixmapCache::clear(). Without the
    // cache the style draws its few controls afresh, and a long evening of matches stays the
    // size of the first.
    QPixmapCache::setCacheLimit(0);
#if defined(Q_OS_WIN)
    // The controls drawn as on Linux, in the windows' own colours: Windows' native style paints
    // a list's field light whatever its palette says, under the list's white text.
    QApplication::setStyle(QStringLiteral("Fusion"));
#endif
#if defined(__GLIBC__)
    // Pictures come and go whole, with each window and each drink. By default glibc raises its
    // threshold for mapping a block of its own at the first such block freed, and from then on
    // keeps every freed picture in its heap; at a fixed threshold a freed picture leaves memory.
    // glibc's mallopt takes its arena's lock.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);  // NOLINT(concurrency-mt-unsafe)
#endif
}
