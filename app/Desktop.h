// How the program meets the desktop: the windowing platform it asks Qt for,
// its icon and the name of its desktop entry.
#pragma once

class QGuiApplication;

// Window positions need a windowing system that lets a program place its
// windows; Wayland does not. Under a Wayland session that also offers an X
// display (XWayland), ask Qt for X11 first and for Wayland only when X11 cannot
// be reached. A platform named by the user is left alone. Must run before the
// application object exists.
void X11Bevorzugen();

// The icon of every window, and the desktop entry the windows belong to.
void DesktopEinbinden(QGuiApplication& anwendung);
