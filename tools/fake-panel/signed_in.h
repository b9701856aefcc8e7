#pragma once

#include "panel_call.h"
#include "panel_state.h"

#include <variant>

namespace fakepanel {

// Runs `body` for the signed-in user, or answers the refusal.
template <typename Body> Handler signedIn(PanelState& state, Body body) {
    return [&state, body](const Call& call) -> Reply {
        auto who = state.authenticate(call);
        if (auto* refusal = std::get_if<Reply>(&who))
            return *refusal;
        return body(*std::get<Account*>(who), call);
    };
}

} // namespace fakepanel
