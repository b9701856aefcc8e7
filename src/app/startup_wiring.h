#pragma once

namespace ovelin {

// Plugs the real operations of every feature into the start-up sequence and the exit
// clean-up (see StartupSteps). Called once by the client before the root view loads.
void installStartupWiring();

} // namespace ovelin
