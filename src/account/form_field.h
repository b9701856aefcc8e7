#pragma once

#include <QString>

namespace ovelin {

// Sets one text of a screen's form and tells QML, only when the text really changed.
template <typename Owner>
void setFormField(Owner* owner, QString& field, const QString& value, void (Owner::*changed)()) {
    if (field == value)
        return;
    field = value;
    emit(owner->*changed)();
}

} // namespace ovelin
