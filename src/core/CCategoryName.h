#pragma once

#include <QString>

#include <list>

// A category name that cleans itself: trimmed, without "+" and without the
// characters no item text holds (ItemText.h).
class CCategoryName
{
public:
    CCategoryName(const QString* text = nullptr);
    CCategoryName(const QString& text) : CCategoryName(&text) {}
    CCategoryName(const CCategoryName&) = default;
    CCategoryName& operator=(const CCategoryName&) = default;
    virtual ~CCategoryName() = default;

    // With none nothing changes.
    void Set(const QString* text);
    void Set(const QString& text) { Set(&text); }
    const QString& GetName() const { return m_name; }

private:
    QString m_name;
};

// The ordered list of category names (each element a copy).
class CCategoryNameList
{
public:
    using Container = std::list<CCategoryName>;
    // A position identifies an element; the end position stands for none.
    using POSITION = Container::iterator;

    POSITION AddTail(const CCategoryName& name);
    POSITION AddHead(const CCategoryName& name);
    // Before `position`; at no position (End()) this is AddHead.
    POSITION InsertBefore(POSITION position, const CCategoryName& name);
    void RemoveAll() { m_names.clear(); }
    int GetCount() const { return static_cast<int>(m_names.size()); }
    POSITION GetHeadPosition() { return m_names.begin(); }
    // Returns the element at `position` and moves `position` to the next one.
    CCategoryName& GetNext(POSITION& position) { return *position++; }
    POSITION End() { return m_names.end(); }

    Container::iterator begin() { return m_names.begin(); }
    Container::iterator end() { return m_names.end(); }
    Container::const_iterator begin() const { return m_names.begin(); }
    Container::const_iterator end() const { return m_names.end(); }

private:
    Container m_names;
};
