#pragma once

#include "core/CQvRegistry.h"

#include <QString>
#include <QStringList>

// The catalogue as the List Item dialog uses it: the memorized names and the
// unit types it offers, seeded with the defaults of the string table when
// there are none, one memorized item's price, unit and categories, and the
// price and unit stored back when the dialog closes. The Items and Units keys
// are opened (created when missing) for the object's life.
class CListItemCatalogue final
{
public:
    struct Memorized
    {
        float price = 0.0f;
        QString unit;
        // The stored categories text, with locations.
        QString categories;
    };

    CListItemCatalogue();

    // True only the first time on a catalogue: the categories are explained once.
    bool TakeCategoriesExplanation();
    // The memorized items' names, in enumeration order; the 88 default names
    // are memorized first when there is none.
    QStringList MemorizedNames();
    // The unit types, the 11 defaults first added when there is none.
    QStringList UnitTypes();
    // Zero and empty values for a name that is not memorized. The key is
    // never created; a missing "Price" is stored as 0.
    Memorized Read(const QString& name);
    // A memorized name keeps `price` when it lies above 0 and within what a
    // list holds, and `unit` when it is not empty. Other names get nothing.
    void StorePriceAndUnit(const QString& name, float price, const QString& unit);

private:
    CQvRegistry m_items;
    CQvRegistry m_units;
};
