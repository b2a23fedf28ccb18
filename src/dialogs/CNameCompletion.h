#pragma once

#include <QString>

class CNameList;

// Completion of a typed name from the name list. Each change of the typed
// text is seen twice: before the field shows it, to decide whether the
// values filled in by completion are kept or put back, and after, to find
// the entry that completes it.
class CNameCompletion final
{
public:
    enum class Before
    {
        Nothing,
        // Completion begins: keep the price, unit and categories as they are now.
        SaveValues,
        // Completion ended: put back what SaveValues kept.
        RestoreValues,
    };

    struct After
    {
        enum class Kind
        {
            Nothing,
            // The text names an entry: select it, caret after the text.
            SelectEntry,
            // Complete the text with the entry, the added characters selected
            // from `selectFrom` on.
            CompleteWithEntry,
        };
        Kind kind = Kind::Nothing;
        int entry = -1;
        int selectFrom = 0;
    };

    Before TextChanging(const QString& text, const CNameList& names);
    // `selected` is the entry the list shows as selected, -1 for none.
    After TextChanged(const QString& text, int selected, const CNameList& names) const;

private:
    QString m_previousText;
    bool m_completing = false;
};
