#include "ShownName.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// Characters kept past the edge, so that the shaping of the last ones that
// show (ligatures, joining forms, marks) sees the letters that follow them.
constexpr qsizetype kContextCharacters = 32;
// When the characters taken do not reach the edge, four times as many are
// taken, twice at most.
constexpr int kMostGrowths = 2;
constexpr qsizetype kGrowthFactor = 4;

// How many UTF-16 units of `name` a cut after `length` of them keeps: never
// half of a surrogate pair.
qsizetype CutLength(const QString& name, qsizetype length)
{
    if (length >= name.size()) {
        return name.size();
    }
    if (length > 0 && name[length - 1].isHighSurrogate() && name[length].isLowSurrogate()) {
        ++length;
    }
    return length;
}

} // namespace

ShownName ShowableName(const QString& name, const QFontMetrics& metrics, int32_t room)
{
    // Characters one pixel wide or wider reach past the edge after this many.
    qsizetype reach = qsizetype{std::max(room, 0)} + 1;
    for (int growth = 0;; ++growth) {
        const qsizetype shown = CutLength(name, reach + kContextCharacters);
        if (shown == name.size()) {
            return {name, metrics.horizontalAdvance(name)};
        }
        if (growth == kMostGrowths ||
            metrics.horizontalAdvance(name.left(CutLength(name, reach))) > room) {
            const QString text = name.left(shown);
            return {text, metrics.horizontalAdvance(text)};
        }
        reach *= kGrowthFactor;
    }
}
