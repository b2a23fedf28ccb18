#pragma once

#include <QString>
#include <QStringList>

// One of the catalogue's named lists, each name a subkey without values of
// HKEY_LOCAL_MACHINE "Software\Kestrune\Pelmora\<list name>". Every change is
// stored at once.
class CNamedList final
{
public:
    static inline const QString kCategories = QStringLiteral("Categories");
    static inline const QString kUnits = QStringLiteral("Units");
    static inline const QString kLocations = QStringLiteral("Locations");

    enum class Refusal
    {
        None,
        // Longer than a key name can be.
        TooLong,
        // A location holding "+", "(" or ")".
        BreaksCategoriesText
    };

    enum class AddResult
    {
        Added,
        // A name equal to it but for letter case is there already.
        Existed,
        Refused,
        // The key could not be made; nothing is reported.
        Failed
    };

    explicit CNamedList(const QString& listName);

    // Sorted ignoring letter case; the list's key is created when missing.
    QStringList Names() const;
    // Whether `name` may join the list.
    Refusal Check(const QString& name) const;
    // What the user is told about a refusal.
    static QString RefusalText(Refusal refusal);
    // Adds the name as typed, unless Check() refuses it.
    AddResult Add(const QString& name);
    // Deletes the name's key with everything below it.
    bool Remove(const QString& name);

private:
    QString KeyPath() const;

    QString m_listName;
};
