#include "FoldCase.h"

namespace {

constexpr char16_t kFirstNonAscii = 0x80;

bool IsAsciiUpper(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z';
}

} // namespace

QString FoldCase(const QString& text)
{
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    qsizetype firstUpper = -1;
    for (qsizetype i = 0; i < size; ++i) {
        if (units[i] >= kFirstNonAscii) {
            return text.toCaseFolded();
        }
        if (firstUpper < 0 && IsAsciiUpper(units[i])) {
            firstUpper = i;
        }
    }
    if (firstUpper < 0) {
        return text;
    }
    QString folded = text;
    QChar* out = folded.data();
    for (qsizetype i = firstUpper; i < size; ++i) {
        if (IsAsciiUpper(units[i])) {
            out[i] = QChar(char16_t(units[i] + (u'a' - u'A')));
        }
    }
    return folded;
}
