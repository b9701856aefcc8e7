#pragma once

// The bounded JSON reader lives in the shell, where every library can reach it; this name
// stays for the callers that still include it from here.
#include "shell/bounded_json.h"
