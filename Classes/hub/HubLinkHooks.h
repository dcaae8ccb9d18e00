// The hub's side of the link the scenes below it lead back through (application/HubLink.h).
#pragma once

namespace hub_link_hooks {

// Connects the link to the hub scene and the hub's interface.
void connect();

}  // namespace hub_link_hooks
