#include "CNameCompletion.h"

#include "CNameList.h"

CNameCompletion::Before CNameCompletion::TextChanging(const QString& text, const CNameList& names)
{
    // Only a longer text is completed, so that deleting the completed part
    // leaves what was typed.
    const bool extendable = text.size() > m_previousText.size() && names.FindPrefix(text) >= 0;
    Before before = Before::Nothing;
    // With "Milk" listed, going from "M" to "Mi" when not yet completing gives SaveValues, "Mil"
    // then gives Nothing, and deleting back to "Mi" gives RestoreValues.
    if (!m_completing && extendable) {
        before = Before::SaveValues;
    } else if (m_completing && !extendable) {
        before = Before::RestoreValues;
    }
    m_completing = extendable;
    m_previousText = text;
    return before;
}

CNameCompletion::After CNameCompletion::TextChanged(const QString& text, int selected,
                                                    const CNameList& names) const
{
    const QString trimmed = text.trimmed();
    const int exact = names.FindExact(trimmed);
    if (exact >= 0) {
        if (exact == selected) {
            return {};
        }
        return {After::Kind::SelectEntry, exact, 0};
    }
    if (!m_completing) {
        return {};
    }
    const int completing = names.FindPrefix(text);
    if (completing < 0) {
        return {};
    }
    // From the end of the text as typed, so that a blank just typed between
    // two words stays and the next letter goes after it.
    return {After::Kind::CompleteWithEntry, completing, int(text.size())};
}
