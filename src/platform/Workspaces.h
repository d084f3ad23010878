#pragma once

class QWidget;

namespace platform {

// Puts a top-level window on every workspace (virtual desktop), so that it stays in sight when the user
// switches between them. Before the window is mapped this leaves hints that the window manager reads as it
// maps it, and the window manager drops them when the window is hidden: call it each time the window is
// about to be shown. On a window already on the screen it asks the window manager for the change. Does
// nothing where the system has no such workspaces to speak of.
void showOnEveryWorkspace(QWidget* window);

}  // namespace platform
