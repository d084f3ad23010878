#pragma once

class QWidget;

namespace platform {

// Puts a top-level window on every workspace (virtual desktop), so that it stays in sight when the user
// switches between them. Before the window is mapped this leaves hints that the window manager reads as it
// maps it, and the window manager drops them when the window is hidden: call it each time the window is
// about to be shown. On a window already on the screen it asks the window manager for the change. Does
// nothing where the system has no such workspaces to speak of.
void showOnEveryWorkspace(QWidget* window);

// Whether the window is on the workspace the user looks at (or on every one). A window manager may report a
// window on another workspace as minimised, which the user did not ask for. True where the system has no
// workspaces to speak of, or does not tell.
bool onCurrentWorkspace(QWidget* window);

}  // namespace platform
