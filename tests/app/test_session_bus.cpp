/*
 * Runs launchNoSessionBus() under a table of environments and checks what it leaves in
 * DBUS_SESSION_BUS_ADDRESS. Each row gives the address set beforehand and what stands at "bus" in
 * a temporary folder: a bound Unix socket, a plain file or nothing. The process environment is
 * shared between rows, so cleanup() unsets both variables after each one.
 */
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "app/Application.h"

// Where no session bus is known, the program looks on none instead of letting D-Bus start one;
// a bus given or found where D-Bus itself looks is used as it is.
class SessionBusTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("XDG_RUNTIME_DIR");
    }

    void aBusIsLookedForOnlyWhereOneIsKnown_data() {
        QTest::addColumn<QByteArray>("given");    // null: unset
        QTest::addColumn<QString>("runtimeBus");  // "socket", "file" or "" (none)
        QTest::addColumn<QByteArray>("address");  // null: still unset
        // A default-constructed QByteArray is null, while QByteArray("") is empty but not null.
        // Only a non-null value is put into the environment, so the two make different rows.
        const QByteArray unset;
        const QByteArray none("disabled:");
        const QByteArray path("unix:path=/run/user/1000/bus");
        QTest::addRow("address given") << path << "" << path;
        QTest::addRow("address given, a user bus too") << path << "socket" << path;
        QTest::addRow("no address, no runtime folder") << unset << "" << none;
        QTest::addRow("empty address, no runtime folder") << QByteArray("") << "" << none;
        QTest::addRow("no address, the user bus's socket") << unset << "socket" << unset;
        QTest::addRow("no address, a plain file for the bus") << unset << "file" << none;
        // "none" makes neither a socket nor a file, but as it is not empty, XDG_RUNTIME_DIR still
        // points to the empty folder.
        QTest::addRow("no address, a runtime folder without bus") << unset << "none" << none;
    }
    void aBusIsLookedForOnlyWhereOneIsKnown() {
        QFETCH(QByteArray, given);
        QFETCH(QString, runtimeBus);
        QFETCH(QByteArray, address);

        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        const QByteArray bus = QFile::encodeName(runtime.filePath(QStringLiteral("bus")));
        int listening = -1;
        if (runtimeBus == QLatin1String("socket")) {
            listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un name{};
            name.sun_family = AF_UNIX;
            // Strictly less, so that the zeroed struct keeps a terminating zero after the path.
            QVERIFY(static_cast<std::size_t>(bus.size()) < sizeof name.sun_path);
            std::memcpy(name.sun_path, bus.constData(), static_cast<std::size_t>(bus.size()));
            // bind() alone creates the socket file; without listen(), a connection to it would be
            // refused.
            QCOMPARE(::bind(listening, reinterpret_cast<sockaddr*>(&name), sizeof name), 0);
        } else if (runtimeBus == QLatin1String("file")) {
            QFile file(QFile::decodeName(bus));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (!runtimeBus.isEmpty()) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        }
        if (!given.isNull()) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", given);
        }

        launchNoSessionBus();
        if (listening >= 0) {
            ::close(listening);
        }
        // An empty and a null QByteArray compare equal, so whether the variable is set needs its
        // own check.
        QCOMPARE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), !address.isNull());
        QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), address);
    }
};

QTEST_GUILESS_MAIN(SessionBusTest)
#include "test_session_bus.moc"
