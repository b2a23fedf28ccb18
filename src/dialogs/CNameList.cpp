/*
 * Keeps names sorted without regard to case so that lookups can use binary search. Sorting,
 * removing duplicates and searching must all compare the same way. The optional head entry lies
 * outside that order, so both lookups test it separately and first.
 */
#include "CNameList.h"

#include <algorithm>

namespace {

bool LessNoCase(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

} // namespace

void CNameList::SetNames(QStringList names)
{
    // The stable sort keeps names that differ only in case in their given order, so unique, which
    // needs equal names side by side, leaves the first one given.
    std::stable_sort(names.begin(), names.end(), LessNoCase);
    const auto duplicate = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    };
    names.erase(std::unique(names.begin(), names.end(), duplicate), names.end());
    if (m_hasHead) {
        names.prepend(m_entries.constFirst());
    }
    m_entries = std::move(names);
}

void CNameList::SetHeadEntry(const QString& entry)
{
    if (m_hasHead) {
        m_entries.removeFirst();
    }
    m_hasHead = !entry.isEmpty();
    if (m_hasHead) {
        m_entries.prepend(entry);
    }
}

int CNameList::LowerBound(const QString& text) const
{
    const auto begin = m_entries.begin() + SortedStart();
    // The index counts from the head entry: with a head above "Bread" and "Milk", "mi" gives 2.
    return int(std::lower_bound(begin, m_entries.end(), text, LessNoCase) - m_entries.begin());
}

int CNameList::FindExact(const QString& text) const
{
    if (m_hasHead && m_entries.constFirst().compare(text, Qt::CaseInsensitive) == 0) {
        return 0;
    }
    const int at = LowerBound(text);
    return at < Count() && m_entries[at].compare(text, Qt::CaseInsensitive) == 0 ? at : -1;
}

int CNameList::FindPrefix(const QString& text) const
{
    if (m_hasHead && m_entries.constFirst().startsWith(text, Qt::CaseInsensitive)) {
        return 0;
    }
    // Entries that begin with the text follow one another in this order.
    const int at = LowerBound(text);
    return at < Count() && m_entries[at].startsWith(text, Qt::CaseInsensitive) ? at : -1;
}
