import QtQuick
import Ovelin

// The language page with the six locales and their flags.
LanguagePage {
    settingsState: SettingsFixture {}
}
