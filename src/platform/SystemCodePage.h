#pragma once

#include <QByteArrayView>
#include <QString>

// The handheld's 8-bit code page, Windows-1252 (Western), in which other
// products' files carry their text. The desktop's own locale plays no part:
// those files come from the handheld.
namespace SystemCodePage {

// One character per byte; the five bytes the code page leaves unassigned
// keep their own values.
QString ToUnicode(QByteArrayView bytes);

} // namespace SystemCodePage
