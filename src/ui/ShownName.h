#pragma once

#include <QString>

#include <cstdint>

class QFontMetrics;

// The part of an item's name that its row draws and measures, and its width.
struct ShownName
{
    QString text;
    int32_t width = 0;
};

// All of `name` when it is short; otherwise its start, cut a little past the
// point where it reaches `room` pixels (from the name's left edge to the page's
// right edge), so that drawing a name costs what the page can show, whatever
// the name's length. The page then looks as it does with the whole name,
// unless reaching the edge takes more than about 16 characters per pixel of
// room (zero-width characters, a tiny font) or a right-to-left run crosses the
// cut (the run's end is no longer the part drawn at its left).
ShownName ShowableName(const QString& name, const QFontMetrics& metrics, int32_t room);
