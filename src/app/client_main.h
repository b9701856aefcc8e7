#pragma once

namespace ovelin {

// The whole client: application object, translations, theme, start-up wiring, the root
// view and the event loop. main() is this; the desktop tests run the same path after
// pointing the panel and the public hosts at their own loopback servers.
int runClient(int argc, char** argv);

} // namespace ovelin
