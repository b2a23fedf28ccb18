#pragma once

#include "RegNode.h"
#include "Registry.h"
#include "RegistryDb.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

// The whole registry in memory, kept in step with its SQLite file: reads are
// answered from the tree, every change is written as a row inside one write
// transaction, committed when the event loop goes idle, on Commit() and when
// the tree is closed. Commits of other processes are read in before a write
// transaction begins and at the first access after each idle commit.
class RegistryTree final
{
public:
    // Opens the file; a damaged file is moved aside and an empty store takes
    // its place.
    RegistryTree(QString path, std::shared_ptr<RegNode> localMachine,
                 std::shared_ptr<RegNode> currentUser);
    RegistryTree(const RegistryTree&) = delete;
    RegistryTree& operator=(const RegistryTree&) = delete;
    ~RegistryTree();

    const QString& Path() const { return m_path; }
    // Tells the user what went wrong while opening, once the store is in place
    // (the message box may itself read the registry).
    void TellOpenProblems();

    // The node of a handle while it is in the tree, else nullptr.
    RegNode* Live(const HKEY& key);
    static HKEY Handle(RegNode* node) { return HKEY(node->shared_from_this()); }

    // The nodes passed in are held by the caller's handles.
    bool CreateChild(RegNode* parent, const QString& name, HKEY* result, bool* created);
    // Deletes a child that has no children of its own.
    bool DeleteChild(RegNode* parent, const QString& name);
    bool SetValue(RegNode* node, const QString& name, RegType type, QByteArrayView data);
    bool DeleteValue(RegNode* node, const QString& name);

    void Commit();

private:
    enum class OpenResult
    {
        Ok,
        Damaged,
        Failed
    };
    void Open();
    OpenResult OpenAndLoad(QString* error);
    // Reads the whole tree inside the open transaction; nodes that are still
    // there keep their objects, nodes that are gone become deleted.
    int Load();
    void Reload();
    void CheckDataVersion();
    void HookIdle();
    // Every node of the tree, the roots first.
    std::vector<std::shared_ptr<RegNode>> AllNodes() const;
    // Writes the key's values, then keeps them in the tree.
    bool WriteValues(RegNode* node, QByteArray values);
    // Opens the write transaction when none is open; false when that fails
    // (another process kept the store busy too long).
    bool BeginWrite();

    QString m_path;
    RegistryDb m_db;
    std::shared_ptr<RegNode> m_localMachine;
    std::shared_ptr<RegNode> m_currentUser;
    int64_t m_dataVersion = -1;
    bool m_checkVersion = false;
    bool m_idleHooked = false;
    QObject m_context;
    QStringList m_toTell;
};
