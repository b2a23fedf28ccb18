#pragma once

#include <QList>
#include <QRect>

// Where the main window opens, in logical pixels of the desktop. The frame's
// own placement (CMainFrame::ShowPlaced, RememberPlacement) is in
// WindowPlacement.cpp too.

// The first start: a whole page in the handheld's proportions at a size that
// reads comfortably, smaller on a screen that has no room for it, centred on
// the screen's `available` area.
QRect FirstStartGeometry(const QRect& available);

// A later start: the window where it was, on the screen that shows most of
// it, moved and shrunk so that it lies wholly on that screen. When no screen
// shows any of it (its monitor is gone), it is centred on the first of the
// `available` areas, the primary screen's.
QRect GeometryOnScreens(const QRect& saved, const QList<QRect>& available);
