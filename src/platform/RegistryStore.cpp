/*
 * Offers the registry's operations on handles and paths. Each one asks the tree for the live node
 * behind the handle and gives up when there is none. Look-ups and enumeration are then answered
 * from the nodes in memory, while creating, setting and deleting are passed on to the tree.
 * Instance() builds the single store on first use and Shutdown() destroys it, but the two root
 * nodes stay for the whole process.
 */
#include "RegistryStore.h"

#include "FoldCase.h"
#include "RegNode.h"
#include "RegistryTree.h"
#include "ValueBlob.h"

#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

namespace {

// The roots outlive every store, so that a handle to a root stays usable when
// the store is closed and opened again. The store is declared after them and
// so is destroyed first at exit, committing what is pending.
struct Globals
{
    std::shared_ptr<RegNode> localMachine =
        std::make_shared<RegNode>(RegistryDb::kLocalMachineId, QStringLiteral("HKEY_LOCAL_MACHINE"),
                                  QStringLiteral("hkey_local_machine"));
    std::shared_ptr<RegNode> currentUser =
        std::make_shared<RegNode>(RegistryDb::kCurrentUserId, QStringLiteral("HKEY_CURRENT_USER"),
                                  QStringLiteral("hkey_current_user"));
    std::unique_ptr<RegistryStore> store;
};

Globals& TheGlobals()
{
    static Globals globals;
    return globals;
}

bool IsValidName(const QString& name)
{
    // The length counts UTF-16 units, so a character outside the basic plane takes two.
    return !name.isEmpty() && name.size() <= RegistryStore::kMaxNameLength;
}

// An empty path names the key itself.
bool SplitPath(const QString& path, QStringList* components)
{
    if (path.isEmpty()) {
        return true;
    }
    *components = path.split(QLatin1Char('\\'));
    // A leading, trailing or doubled backslash yields an empty component and is refused: "A\\B"
    // splits into "A", "" and "B".
    return std::all_of(components->cbegin(), components->cend(), IsValidName);
}

} // namespace

// Shares the process-wide root node and does not open the store, so root handles can be made
// before Instance() is first called.
HKEY::HKEY(RegRoot root)
    : m_node(root == RegRoot::LocalMachine ? TheGlobals().localMachine : TheGlobals().currentUser)
{
}

class RegistryStore::Impl final
{
public:
    // Each store gets the same two root nodes, which is how older root handles reach a newly
    // opened store.
    explicit Impl(const QString& path)
        : tree(path, TheGlobals().localMachine, TheGlobals().currentUser)
    {
    }

    RegistryTree tree;
};

RegistryStore& RegistryStore::Instance()
{
    Globals& globals = TheGlobals();
    if (!globals.store) {
        globals.store.reset(new RegistryStore(
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
            QStringLiteral("/Pelmora/registry.sqlite3")));
        // Called after globals.store is set: if telling a problem leads back into Instance(), the
        // store is found and not built a second time.
        globals.store->m_impl->tree.TellOpenProblems();
    }
    return *globals.store;
}

void RegistryStore::Shutdown()
{
    // References obtained from Instance() end here; the next call to it opens a new store.
    TheGlobals().store.reset();
}

RegistryStore::RegistryStore(const QString& path) : m_impl(std::make_unique<Impl>(path)) {}

RegistryStore::~RegistryStore() = default;

bool RegistryStore::CreateKey(const HKEY& parent, const QString& path, HKEY* result, bool* created)
{
    QStringList components;
    if (!m_impl->tree.Live(parent) || !SplitPath(path, &components)) {
        return false;
    }
    HKEY key = parent;
    // With an empty path the loop below does not run: the result is the parent itself and *created
    // stays false.
    if (created) {
        *created = false;
    }
    for (const QString& component : std::as_const(components)) {
        RegNode* node = m_impl->tree.Live(key);
        // key moves down one level per component and keeps the current node alive in between. When
        // a later component fails, the earlier ones are not undone here and *result is left alone.
        if (!node || !m_impl->tree.CreateChild(node, component, &key, created)) {
            return false;
        }
    }
    *result = key;
    return true;
}

bool RegistryStore::OpenKey(const HKEY& parent, const QString& path, HKEY* result)
{
    QStringList components;
    // One check serves the whole walk, since nothing in the loop changes the tree and the raw
    // pointers stay valid.
    RegNode* node = m_impl->tree.Live(parent);
    if (!node || !SplitPath(path, &components)) {
        return false;
    }
    for (const QString& component : std::as_const(components)) {
        // The temporary lives until the end of this statement, so its text outlasts the look-up. A
        // reference to Text() kept for later would dangle.
        node = node->FindChild(FoldedForLookup(component).Text());
        if (!node) {
            return false;
        }
    }
    *result = RegistryTree::Handle(node);
    return true;
}

bool RegistryStore::CreateChild(const HKEY& parent, const QString& name, HKEY* result,
                                bool* created)
{
    RegNode* node = m_impl->tree.Live(parent);
    return node && IsValidName(name) && m_impl->tree.CreateChild(node, name, result, created);
}

bool RegistryStore::OpenChild(const HKEY& parent, const QString& name, HKEY* result)
{
    RegNode* node = m_impl->tree.Live(parent);
    RegNode* child =
        node && IsValidName(name) ? node->FindChild(FoldedForLookup(name).Text()) : nullptr;
    if (!child) {
        return false;
    }
    *result = RegistryTree::Handle(child);
    return true;
}

bool RegistryStore::QueryValue(const HKEY& key, const QString& name, RegType* type,
                               QByteArray* data)
{
    RegNode* node = m_impl->tree.Live(key);
    ValueBlob::Entry entry;
    if (!node || !ValueBlob::Find(node->Values(), name, &entry)) {
        return false;
    }
    // Both pointers may be null; the call then only tells whether the value exists.
    if (type) {
        *type = entry.type;
    }
    // toByteArray() copies the bytes, so the result does not depend on the node's packed block,
    // which a later change replaces.
    if (data) {
        *data = entry.data.toByteArray();
    }
    return true;
}

bool RegistryStore::SetValue(const HKEY& key, const QString& name, RegType type,
                             QByteArrayView data)
{
    RegNode* node = m_impl->tree.Live(key);
    // Value names do not go through IsValidName here, so even an empty one reaches the tree.
    return node && m_impl->tree.SetValue(node, name, type, data);
}

bool RegistryStore::DeleteValue(const HKEY& key, const QString& name)
{
    RegNode* node = m_impl->tree.Live(key);
    return node && m_impl->tree.DeleteValue(node, name);
}

bool RegistryStore::EnumKey(const HKEY& key, uint32_t index, QString* name)
{
    RegNode* node = m_impl->tree.Live(key);
    // Indexes shift when a key is deleted: after removing a from a, b, c, index 0 is b. A loop
    // that deletes as it goes should keep asking for index 0.
    const RegNode* child = node ? node->ChildAt(index) : nullptr;
    if (!child) {
        return false;
    }
    *name = child->Name();
    return true;
}

uint32_t RegistryStore::SubKeyCount(const HKEY& key)
{
    RegNode* node = m_impl->tree.Live(key);
    // Zero stands for a dead handle as well as for a key without subkeys; KeyExists tells them
    // apart.
    return node ? node->ChildCount() : 0;
}

bool RegistryStore::DeleteKey(const HKEY& parent, const QString& name)
{
    RegNode* node = m_impl->tree.Live(parent);
    return node && IsValidName(name) && m_impl->tree.DeleteChild(node, name);
}

bool RegistryStore::KeyExists(const HKEY& key)
{
    return m_impl->tree.Live(key) != nullptr;
}

void RegistryStore::Commit()
{
    m_impl->tree.Commit();
}

QString RegistryStore::FilePath() const
{
    return m_impl->tree.Path();
}
