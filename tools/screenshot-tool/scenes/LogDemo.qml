import QtQuick
import Ovelin

// The debug-log page over a few lines of every level.
LogPage {}
