#include "CCategoryName.h"

#include "ItemText.h"

CCategoryName::CCategoryName(const QString* text)
{
    Set(text);
}

void CCategoryName::Set(const QString* text)
{
    if (!text) {
        return;
    }
    QString name = text->trimmed();
    // "+" separates the categories of an item's categories text.
    name.removeIf([](QChar c) { return c == u'+' || !ItemText::IsAllowed(c); });
    // Removing a character can uncover white space at an end ("Dairy '").
    m_name = name.trimmed();
}

CCategoryNameList::POSITION CCategoryNameList::AddTail(const CCategoryName& name)
{
    return m_names.insert(m_names.end(), name);
}

CCategoryNameList::POSITION CCategoryNameList::AddHead(const CCategoryName& name)
{
    return m_names.insert(m_names.begin(), name);
}

CCategoryNameList::POSITION CCategoryNameList::InsertBefore(POSITION position,
                                                            const CCategoryName& name)
{
    if (position == m_names.end()) {
        return AddHead(name);
    }
    return m_names.insert(position, name);
}
