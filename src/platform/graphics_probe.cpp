/*
 * Looks for graphics device nodes below a given directory and checks which backend variables the
 * environment sets.
 */
#include "platform/graphics_probe.h"

#include <QDir>
#include <QFileInfo>

namespace ovelin {

bool hasHardwareGraphics(const QString& deviceRoot) {
    const QDir root(deviceRoot);
    if (QFileInfo::exists(root.filePath(QStringLiteral("nvidiactl"))))
        return true;
    const QDir dri(root.filePath(QStringLiteral("dri")));
    // Device nodes are not regular files, so QDir::Files alone would miss them.
    return !dri.entryList({QStringLiteral("renderD*")}, QDir::System | QDir::Files).isEmpty();
}

bool sceneGraphBackendChosenByEnvironment() {
    return qEnvironmentVariableIsSet("QT_QUICK_BACKEND") ||
           qEnvironmentVariableIsSet("QSG_RHI_BACKEND") ||
           qEnvironmentVariableIsSet("QMLSCENE_DEVICE");
}

} // namespace ovelin
