#pragma once

#include <QString>

namespace ovelin {

// Whether the machine has a graphics device the OpenGL drivers can use: a DRM render node
// (Mesa on Intel, AMD, …) or NVIDIA's proprietary control device. Without one, OpenGL runs
// on the CPU through Mesa's llvmpipe, which maps a whole LLVM into the client (about a
// hundred megabytes more) to draw what Qt Quick's own software renderer draws as well.
bool hasHardwareGraphics(const QString& deviceRoot = QStringLiteral("/dev"));

// Whether the user or the environment already chose a scene-graph backend.
bool sceneGraphBackendChosenByEnvironment();

} // namespace ovelin
