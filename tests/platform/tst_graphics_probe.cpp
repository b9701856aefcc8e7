// Which machines count as having a graphics device: decided from device nodes only.
#include "platform/graphics_probe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace ovelin;

class TstGraphicsProbe : public QObject {
    Q_OBJECT
private slots:
    void decidesFromDeviceNodes_data() {
        QTest::addColumn<QStringList>("nodes");
        QTest::addColumn<bool>("hardware");
        QTest::newRow("no devices (a virtual display)") << QStringList{} << false;
        // A card node alone must not count, so the probe cannot go by the mere presence of entries
        // in dri.
        QTest::newRow("display card without render node")
            << QStringList{QStringLiteral("dri/card0")} << false;
        QTest::newRow("render node")
            << QStringList{QStringLiteral("dri/card0"), QStringLiteral("dri/renderD128")} << true;
        // This node sits directly under the root, outside dri, and must suffice without a render
        // node.
        QTest::newRow("NVIDIA proprietary") << QStringList{QStringLiteral("nvidiactl")} << true;
    }
    void decidesFromDeviceNodes() {
        QFETCH(QStringList, nodes);
        QFETCH(bool, hardware);
        QTemporaryDir root;
        // QFile::open creates no parent folders, so dri has to exist first. It is there in the
        // empty row too, where it must not count by itself.
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("dri")));
        for (const QString& node : nodes) {
            QFile file(root.filePath(node));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(hasHardwareGraphics(root.path()), hardware);
    }
};

QTEST_GUILESS_MAIN(TstGraphicsProbe)
#include "tst_graphics_probe.moc"
