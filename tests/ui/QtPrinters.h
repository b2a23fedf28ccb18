/*
 * Gives GoogleTest readable forms of Qt values for its failure messages, through PrintTo()
 * overloads.
 */
#pragma once

#include <QRect>
#include <QString>

#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// QRect(10, 20, 300, 200) prints as 300x200+10+20.
inline void PrintTo(const QRect& rect, std::ostream* os)
{
    *os << rect.width() << "x" << rect.height() << "+" << rect.x() << "+" << rect.y();
}
