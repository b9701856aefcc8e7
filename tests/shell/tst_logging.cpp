/*
 * Follows a log message from its source to the places it can be read: the framed console
 * rendering, the in-memory ring, and the plain and compressed exports. Messages enter through
 * appLogger.log, through the Qt message handler that routeQtMessages installs, or straight through
 * LogBuffer::add when only the buffer is under test. Logger and buffer are shared by the whole
 * process, so init empties the ring first and a test can count its entries from zero. The
 * data-driven tests take their rows from the slot of the same name ending in _data.
 */
#include "shell/app_logger.h"
#include "shell/log_buffer.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>

using namespace ovelin;

class TstLogging : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and again before each data row. bufferedCopy
    // depends on that: it expects exactly one entry, which would fail from the second row on if
    // the ring were not cleared.
    void init() {
        appLogger.setConsoleEnabled(false);
        LogBuffer::instance().clear();
    }

    void consoleFrameAndColour() {
        // Two message lines give four rendered ones: top rule, one line per part of the message,
        // bottom rule.
        const QStringList lines = AppLogger::renderConsole(LogLevel::Info, "a\nb");
        QCOMPARE(lines.size(), 4);
        const QString on = "\x1b[38;5;12m";
        const QString off = "\x1b[0m";
        // A rule is one corner and 119 dashes, 120 columns in all. The colour codes enclose the
        // whole line, frame included, and are switched off again on the same line.
        QCOMPARE(lines[0], on + QChar(0x250C) + QString(119, QChar(0x2500)) + off);
        QCOMPARE(lines[1], on + QString("│ 💡 a") + off);
        QCOMPARE(lines[2], on + QString("│ 💡 b") + off);
        QCOMPARE(lines[3], on + QChar(0x2514) + QString(119, QChar(0x2500)) + off);
        // Debug has no colour.
        QCOMPARE(AppLogger::renderConsole(LogLevel::Debug, "x")[1], QString("│ 🐛 x"));
    }

    void bufferedCopy_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("buffered");
        QTest::newRow("info line") << int(LogLevel::Info) << "[API] ready"
                                   << "💡 [API] ready";
        // The symbol is repeated on every line of the message, but the message stays a single
        // entry with the line break inside it.
        QTest::newRow("two lines") << int(LogLevel::Error) << "boom\ndetail"
                                   << "⛔ boom\n⛔ detail";
        QTest::newRow("warning") << int(LogLevel::Warning) << "w"
                                 << "⚠️ w";
        // ASCII hyphens are message text; only the box-drawing dashes of the frame may be
        // stripped.
        QTest::newRow("dash line kept with symbol") << int(LogLevel::Debug) << "---"
                                                    << "🐛 ---";
    }

    void bufferedCopy() {
        QFETCH(int, level);
        QFETCH(QString, message);
        QFETCH(QString, buffered);
        appLogger.log(LogLevel(level), message);
        const auto entries = LogBuffer::instance().entries();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0].message, buffered);
        QCOMPARE(int(entries[0].level), level);
    }

    void blankOnlyMessageIsNotBuffered() {
        // The symbol keeps a blank line visible on the console, but the cleaned copy of a
        // frame-only rendering is empty.
        const QStringList frameOnly = {"┌───", "│ ", "└───"};
        QVERIFY(!AppLogger::cleanForBuffer(frameOnly).has_value());
        // With the colour codes and dashes taken away only white space is left, which gives no
        // value rather than an empty string.
        QVERIFY(!AppLogger::cleanForBuffer({"\x1b[38;5;12m────\x1b[0m", "  "}).has_value());
    }

    void ringKeepsLast500() {
        auto& buffer = LogBuffer::instance();
        // 501 entries, "0" to "500", exceed the capacity by one, so "0" is pushed out and "1"
        // becomes the oldest.
        for (int i = 0; i < 501; ++i)
            buffer.add(LogLevel::Info, QString::number(i));
        const auto entries = buffer.entries();
        QCOMPARE(entries.size(), 500);
        QCOMPARE(entries.first().message, QString("1"));
        QCOMPARE(entries.last().message, QString("500"));
    }

    void snapshotIsACopy() {
        auto& buffer = LogBuffer::instance();
        buffer.add(LogLevel::Info, "a");
        const auto snapshot = buffer.entries();
        buffer.add(LogLevel::Info, "b");
        QCOMPARE(snapshot.size(), 1);
    }

    void exportFormat() {
        auto& buffer = LogBuffer::instance();
        buffer.add(LogLevel::Warning, "first\nsecond");
        buffer.add(LogLevel::Fatal, "odd");
        const auto entries = buffer.entries();
        // The times come from the entries themselves, so the result does not hang on the clock.
        // Only the first line of a message carries time and level, and Fatal, having no letter of
        // its own, shows as "?".
        const QString expected =
            entries[0].timeStr() + " [W] first\nsecond\n" + entries[1].timeStr() + " [?] odd\n";
        QCOMPARE(buffer.exportText(), expected);
    }

    void timeStrIsZeroPadded() {
        LogEntry e{QDateTime(QDate(2026, 1, 2), QTime(9, 5, 3)), LogLevel::Info, "x"};
        QCOMPARE(e.timeStr(), QString("09:05:03"));
    }

    void qtMessageLines_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        // The category "default" says nothing and is left out of the text; a named one, as in the
        // next row, is put before the message.
        QTest::newRow("plain warning")
            << int(QtWarningMsg) << QByteArray() << 0 << QByteArray("default") << "w"
            << int(LogLevel::Warning) << "[Qt] w";
        QTest::newRow("category named")
            << int(QtCriticalMsg) << QByteArray("src/x.cpp") << 3 << QByteArray("qt.network.ssl")
            << "no ciphers" << int(LogLevel::Error) << "[Qt] qt.network.ssl: no ciphers";
        // The message already starts with its location, so the location is not added again; only
        // the path before the file name is cut.
        QTest::newRow("qml location in the message")
            << int(QtWarningMsg) << QByteArray("qrc:/Ovelin/NodeRow.qml") << 12 << QByteArray("qml")
            << "qrc:/Ovelin/NodeRow.qml:12:5: TypeError: x is null" << int(LogLevel::Warning)
            << "[QML] NodeRow.qml:12:5: TypeError: x is null";
        QTest::newRow("qml location beside the message")
            << int(QtDebugMsg) << QByteArray("qrc:/Ovelin/Main.qml") << 40 << QByteArray("qml")
            << "ready" << int(LogLevel::Debug) << "[QML] Main.qml:40: ready";
        QTest::newRow("info") << int(QtInfoMsg) << QByteArray() << 0 << QByteArray() << "i"
                              << int(LogLevel::Info) << "[Qt] i";
    }

    void qtMessageLines() {
        QFETCH(int, type);
        QFETCH(QByteArray, file);
        QFETCH(int, line);
        QFETCH(QByteArray, category);
        QFETCH(QString, message);
        QFETCH(int, level);
        QFETCH(QString, text);
        // The context stores bare pointers and copies nothing, so file and category must outlive
        // it. Empty columns become null, which is what Qt hands over when no source location was
        // recorded.
        const QMessageLogContext context(file.isEmpty() ? nullptr : file.constData(), line, nullptr,
                                         category.isEmpty() ? nullptr : category.constData());
        QCOMPARE(int(qtMessageLevel(QtMsgType(type))), level);
        QCOMPARE(qtMessageText(QtMsgType(type), context, message), text);
    }

    void qtAndQmlWarningsReachTheBuffer() {
        // Put the test framework's handler back afterwards.
        const QtMessageHandler framework = qInstallMessageHandler(nullptr);
        // Qt has no getter for the current handler: installing null returns it, and this call puts
        // it back at once.
        qInstallMessageHandler(framework);
        routeQtMessages();
        qWarning("socket gone");
        {
            QQmlEngine engine;
            QQmlComponent component(&engine);
            // The URL need not exist; it only gives the warning its file name. The unknown name
            // stands on the second line of the source, hence the "Broken.qml:2" expected below.
            component.setData("import QtQml\nQtObject { property int a: missingName }",
                              QUrl("qrc:/Ovelin/Broken.qml"));
            // A binding that fails at run time only warns, so the object is still created. The
            // caller owns it, and as the last one declared it is destroyed before its engine.
            std::unique_ptr<QObject> object(component.create());
            QVERIFY(object);
        }
        qInstallMessageHandler(framework);
        QStringList messages;
        for (const LogEntry& entry : LogBuffer::instance().entries())
            messages << entry.message;
        QVERIFY2(messages.contains("⚠️ [Qt] socket gone"), qPrintable(messages.join('|')));
        QVERIFY2(
            messages.filter(QRegularExpression("^⚠️ \\[QML\\] Broken\\.qml:2:.*missingName"))
                    .size() == 1,
            qPrintable(messages.join('|')));
    }

    void compressedExport() {
        auto& buffer = LogBuffer::instance();
        QVERIFY(!buffer.exportCompressed().has_value());
        buffer.add(LogLevel::Info, "  ");
        buffer.add(LogLevel::Info, "\n");
        // The export of blank messages still carries times: only a truly blank export is none.
        QVERIFY(buffer.exportCompressed().has_value());
        buffer.clear();
        for (int i = 0; i < 50; ++i)
            buffer.add(LogLevel::Info, QString("[API] line %1 中文").arg(i));
        const auto compressed = buffer.exportCompressed();
        QVERIFY(compressed.has_value());
        QVERIFY(!compressed->contains('\n'));
        const QByteArray gz = QByteArray::fromBase64(compressed->toLatin1());
        QCOMPARE(gz.left(3), QByteArray("\x1f\x8b\x08", 3)); // gzip header, deflate
        // Nothing is added between the two exports, so they must match exactly; the Chinese text
        // also proves the UTF-8 round trip.
        const auto plain = gzipDecompress(gz);
        QVERIFY(plain.has_value());
        QCOMPARE(QString::fromUtf8(*plain), buffer.exportText());
    }
};

QTEST_GUILESS_MAIN(TstLogging)
#include "tst_logging.moc"
