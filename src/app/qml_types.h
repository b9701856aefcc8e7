#pragma once

namespace ovelin {

// Registers every C++ type and singleton the QML views use under the URI "Ovelin".
// Called once by the client and by every QML test before the engine loads a view.
void registerQmlTypes();

} // namespace ovelin
