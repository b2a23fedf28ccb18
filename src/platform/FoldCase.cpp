/*
 * Classifies a text in one pass over its UTF-16 units and then does only the work its class needs:
 * share the text, shift its ASCII capitals, or call toCaseFolded(). FoldCase returns a string that
 * owns its units, while FoldedForLookup writes them to its own buffer and points a QString at it.
 */
#include "FoldCase.h"

namespace {

enum class Folding
{
    // Folding leaves the text as it is.
    None,
    // Plain ASCII with upper-case letters.
    AsciiLetters,
    // Beyond ASCII: the Unicode tables decide.
    Unicode
};

bool IsAsciiUpper(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z';
}

Folding FoldingOf(const QString& text)
{
    bool upper = false;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            // One unit beyond ASCII settles it, whatever came before.
            return Folding::Unicode;
        }
        upper = upper || IsAsciiUpper(c.unicode());
    }
    return upper ? Folding::AsciiLetters : Folding::None;
}

void FoldAsciiInto(const QString& text, QChar* out)
{
    for (const QChar c : text) {
        // 'K' is 0x4B and becomes 0x6B, 'k'; digits and backslashes pass unchanged.
        const char16_t unit = c.unicode();
        *out++ = QChar(IsAsciiUpper(unit) ? char16_t(unit + (u'a' - u'A')) : unit);
    }
}

} // namespace

QString FoldCase(const QString& text)
{
    switch (FoldingOf(text)) {
    case Folding::None:
        return text;
    case Folding::AsciiLetters: {
        QString folded(text.size(), Qt::Uninitialized);
        FoldAsciiInto(text, folded.data());
        return folded;
    }
    case Folding::Unicode:
        break;
    }
    return text.toCaseFolded();
}

FoldedForLookup::FoldedForLookup(const QString& text)
{
    switch (FoldingOf(text)) {
    case Folding::None:
        m_text = text;
        return;
    case Folding::AsciiLetters:
        m_units.resize(text.size());
        FoldAsciiInto(text, m_units.data());
        // fromRawData copies nothing, so m_units must not be resized or changed after this.
        m_text = QString::fromRawData(m_units.constData(), m_units.size());
        return;
    case Folding::Unicode:
        break;
    }
    m_text = text.toCaseFolded();
}
