/*
 * Creates the shared navigator on first use; it is never deleted.
 */
#include "shell/navigator.h"

namespace ovelin {

Navigator* Navigator::instance() {
    static Navigator* n = new Navigator;
    return n;
}

} // namespace ovelin
