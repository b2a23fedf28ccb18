#pragma once

#include <QString>
#include <QStringList>

// The entries of a sorted combo box list: kept in order ignoring letter case,
// without two entries that differ only in case, and with an optional entry
// placed first above the sorted ones. Entries are found by their index in
// list order.
class CNameList final
{
public:
    // Replaces the sorted entries; of names equal ignoring case the first is kept.
    void SetNames(QStringList names);
    // An entry above the sorted ones; empty for none.
    void SetHeadEntry(const QString& entry);

    // Every entry in list order.
    const QStringList& Entries() const { return m_entries; }
    int Count() const { return int(m_entries.size()); }
    const QString& At(int index) const { return m_entries[index]; }

    // The entry equal to `text` ignoring case; -1 when there is none.
    int FindExact(const QString& text) const;
    // The first entry in list order that begins with `text` ignoring case; -1
    // when there is none.
    int FindPrefix(const QString& text) const;

private:
    // Where the sorted entries begin in m_entries.
    int SortedStart() const { return m_hasHead ? 1 : 0; }
    // The first sorted entry not below `text` ignoring case.
    int LowerBound(const QString& text) const;

    QStringList m_entries;
    bool m_hasHead = false;
};
