/*
 * Keeps a registry as linked in-memory nodes backed by one database, writing each change to the
 * database first and to the nodes only when that succeeds. Changes go through BeginWrite(), which
 * may reload the tree when the data version has moved, so callers look up their child or value
 * again afterwards. Commit() ends the transaction and arms m_checkVersion; the next Live() outside
 * a transaction then compares versions once. The two root nodes come from the caller and are
 * cleared at the end, while the other nodes are marked deleted so that handles still holding them
 * fail.
 */
#include "RegistryTree.h"

#include "FoldCase.h"
#include "MessageBox.h"
#include "ValueBlob.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>

#include <algorithm>
#include <vector>

namespace {

// Moves the file and its -wal and -shm companions to a new name next to it;
// returns the new name of the file, empty when it could not be moved.
QString MoveAside(const QString& path)
{
    const QString base = path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = base;
    // The first free name wins: base, then base-2, base-3 and so on. A leftover -wal under the new
    // name counts as taken too, since SQLite would pair it with the moved file.
    for (int n = 2; QFileInfo::exists(target) || QFileInfo::exists(target + QStringLiteral("-wal"));
         ++n) {
        target = base + QLatin1Char('-') + QString::number(n);
    }
    if (!QFile::rename(path, target)) {
        return {};
    }
    // The companions take the same new stem as the database, so they still belong together, and
    // the fresh database made at `path` does not meet the old log.
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(path + suffix)) {
            QFile::rename(path + suffix, target + suffix);
        }
    }
    return target;
}

// Shown once the event loop runs again, so that no box opens while the loop
// is about to block.
void TellLater(const QString& text)
{
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            app, [text] { ShowMessage(text); }, Qt::QueuedConnection);
    } else {
        // Without an application object there is no event loop to wait for, so the box opens at
        // once.
        ShowMessage(text);
    }
}

} // namespace

RegistryTree::RegistryTree(QString path, std::shared_ptr<RegNode> localMachine,
                           std::shared_ptr<RegNode> currentUser)
    : m_path(std::move(path)), m_localMachine(std::move(localMachine)),
      m_currentUser(std::move(currentUser))
{
    Open();
}

RegistryTree::~RegistryTree()
{
    // This comes before the walk because a failed commit reloads the tree and may replace nodes.
    Commit();
    for (const std::shared_ptr<RegNode>& node : AllNodes()) {
        if (node == m_localMachine || node == m_currentUser) {
            node->Clear();
        } else {
            node->MarkDeleted();
        }
    }
}

void RegistryTree::TellOpenProblems()
{
    // The list is emptied before the first box opens, so a nested call during a box finds nothing
    // to show twice.
    for (const QString& text : std::exchange(m_toTell, {})) {
        ShowMessage(text);
    }
}

std::vector<std::shared_ptr<RegNode>> RegistryTree::AllNodes() const
{
    std::vector<std::shared_ptr<RegNode>> nodes{m_localMachine, m_currentUser};
    // A breadth-first walk over a list that grows as it is read: the roots sit at 0 and 1, their
    // children follow from 2. The index stays valid when the vector reallocates, which an iterator
    // would not.
    for (size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->AppendChildren(&nodes);
    }
    return nodes;
}

void RegistryTree::Open()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QString error;
    OpenResult result = OpenAndLoad(&error);
    if (result == OpenResult::Damaged) {
        const QString movedTo = MoveAside(m_path);
        if (movedTo.isEmpty()) {
            // With the damaged file still in place a second attempt would meet it again, so this
            // goes straight to the in-memory fall-back.
            result = OpenResult::Failed;
            error = QStringLiteral("it is damaged and could not be moved aside");
        } else {
            m_toTell << (QStringLiteral("The registry store %1 was damaged or not a database. It "
                                        "has been moved aside as %2, and Pelmora goes on with an "
                                        "empty registry.")
                             .arg(QDir::toNativeSeparators(m_path),
                                  QDir::toNativeSeparators(movedTo)));
            // Only one retry is made; if the new file fails as well, whatever the reason, the
            // in-memory fall-back below takes over.
            result = OpenAndLoad(&error);
        }
    }
    if (result != OpenResult::Ok) {
        m_toTell << (QStringLiteral("The registry store %1 could not be opened (%2). Pelmora goes "
                                    "on with an empty registry, and changes will not be kept.")
                         .arg(QDir::toNativeSeparators(m_path), error));
        // An in-memory database lets transactions and writes run through the same code as with a
        // file. Reload() then also takes m_dataVersion from this database.
        m_db.OpenInMemory();
        Reload();
    }
}

RegistryTree::OpenResult RegistryTree::OpenAndLoad(QString* error)
{
    switch (m_db.Open(m_path, error)) {
    case RegistryDb::OpenResult::Damaged:
        return OpenResult::Damaged;
    case RegistryDb::OpenResult::Failed:
        return OpenResult::Failed;
    case RegistryDb::OpenResult::Ok:
        break;
    }
    // One read transaction covers the version and all rows, so both describe the same state. A
    // transaction that cannot begin is reported as a busy store.
    const int result = m_db.BeginRead() ? Load() : SQLITE_BUSY;
    m_db.Commit();
    if (result == SQLITE_DONE) {
        return OpenResult::Ok;
    }
    *error = QString::fromUtf8(sqlite3_errstr(result));
    // The file must be closed before Open() may move it aside.
    m_db.Close();
    return RegistryDb::IsDamage(result) ? OpenResult::Damaged : OpenResult::Failed;
}

int RegistryTree::Load()
{
    m_dataVersion = m_db.DataVersion();
    // Keys read anew get new nodes; keys still there keep theirs, which change
    // only once everything was read, so that a failure leaves the tree as it was.
    QHash<int64_t, std::shared_ptr<RegNode>> previous;
    // The pointers are moved out of the temporary list that AllNodes() returned; the links inside
    // the tree are untouched.
    for (std::shared_ptr<RegNode>& node : AllNodes()) {
        previous.emplace(node->Id(), std::move(node));
    }
    struct Row
    {
        int64_t id;
        int64_t parent;
        std::shared_ptr<RegNode> node;
        // For a node that was already there: its values as read.
        QByteArray values;
        bool kept;
    };
    std::vector<Row> rows; // in ascending order of id
    bool wellFormed = true;
    const int result =
        m_db.ForEachKey([&](int64_t id, int64_t parent, QString name, const QByteArray& view) {
            // One bad row makes the flag false for good. The scan still runs to its end, and the
            // result is judged before any node in the tree is changed.
            wellFormed = wellFormed && ValueBlob::IsWellFormed(view);
            QByteArray values(view.constData(), view.size());
            // Taking the node out means that whatever remains in `previous` after the scan has no
            // row any more.
            std::shared_ptr<RegNode> node = previous.take(id);
            if (node) {
                rows.push_back(Row{id, parent, std::move(node), std::move(values), true});
                return;
            }
            const QString folded = FoldCase(name);
            node = std::make_shared<RegNode>(id, std::move(name), folded);
            node->SetValues(std::move(values));
            rows.push_back(Row{id, parent, std::move(node), {}, false});
        });
    if (result != SQLITE_DONE) {
        return result;
    }
    if (!wellFormed) {
        return SQLITE_CORRUPT;
    }

    // Handles may still hold these nodes; the mark is what makes Live() refuse them.
    for (const std::shared_ptr<RegNode>& gone : std::as_const(previous)) {
        gone->MarkDeleted();
    }
    for (Row& row : rows) {
        if (row.kept) {
            // All links are rebuilt from the rows below, so a kept node starts empty; children
            // left from before would be added twice.
            row.node->Clear();
            row.node->SetValues(std::move(row.values));
        }
    }
    // Each key makes room for all its children at once.
    const auto byId = [](const Row& row, int64_t id) { return row.id < id; };
    // Binary search needs the ascending ids. With ids 1, 4 and 6, where 4 and 6 have parent 1,
    // both find row 0, so childCounts becomes {2, 0, 0}. A row whose parent id has no row keeps a
    // null entry and is linked to nothing. The pointers stay valid because `rows` no longer grows.
    std::vector<Row*> parents(rows.size(), nullptr);
    std::vector<uint32_t> childCounts(rows.size(), 0);
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto parent = std::lower_bound(rows.begin(), rows.end(), rows[i].parent, byId);
        if (parent != rows.end() && parent->id == rows[i].parent) {
            parents[i] = &*parent;
            ++childCounts[size_t(parent - rows.begin())];
        }
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].node->ReserveChildren(childCounts[i]);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        if (parents[i]) {
            parents[i]->node->AddChild(rows[i].node);
        }
    }
    return SQLITE_DONE;
}

void RegistryTree::Reload()
{
    if (m_db.BeginRead()) {
        Load();
        m_db.Commit();
    }
}

void RegistryTree::CheckDataVersion()
{
    // Inside a transaction the check waits and the flag stays set. Otherwise it is cleared first,
    // so only the first access after a Commit() pays for the version query.
    if (!m_checkVersion || m_db.InTransaction()) {
        return;
    }
    m_checkVersion = false;
    if (m_db.DataVersion() != m_dataVersion) {
        Reload();
    }
}

RegNode* RegistryTree::Live(const HKEY& key)
{
    RegNode* node = key.Node().get();
    if (!node) {
        return nullptr;
    }
    // Both calls come before the deleted test, because the version check may reload the tree and
    // mark this very node deleted. The caller's handle keeps the node object alive meanwhile.
    HookIdle();
    CheckDataVersion();
    return node->IsDeleted() ? nullptr : node;
}

void RegistryTree::HookIdle()
{
    QCoreApplication* app = QCoreApplication::instance();
    // Until an application and its dispatcher exist the flag stays false, and the next access
    // tries again. Other threads do not hook, as the commit belongs to the application's own loop.
    if (m_idleHooked || !app || QThread::currentThread() != app->thread()) {
        return;
    }
    if (QAbstractEventDispatcher* dispatcher = app->thread()->eventDispatcher()) {
        // m_context is a member, so the connection ends with the tree and the lambda cannot run on
        // a destroyed one.
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &m_context,
                         [this] { Commit(); });
        m_idleHooked = true;
    }
}

bool RegistryTree::BeginWrite()
{
    if (m_db.InTransaction()) {
        return true;
    }
    if (!m_db.BeginWrite()) {
        return false;
    }
    // The version is compared right here under the write transaction, so the pending check is no
    // longer needed. Load() may mark nodes deleted or change their values: after a true result,
    // callers test IsDeleted() and repeat their lookups.
    m_checkVersion = false;
    if (m_db.DataVersion() != m_dataVersion) {
        Load();
    }
    return true;
}

void RegistryTree::Commit()
{
    // The flag is set even when nothing is pending, so that each idle moment leads to a new look
    // for changes from other processes.
    m_checkVersion = true;
    if (!m_db.InTransaction() || m_db.Commit()) {
        return;
    }
    // The message is taken before the rollback, which could replace it. The rollback must precede
    // Reload(), which begins a transaction of its own and brings the nodes back to the committed
    // state.
    const QString error = m_db.ErrorMessage();
    m_db.Rollback();
    Reload();
    TellLater(QStringLiteral("Pelmora could not save its registry to %1 (%2). The latest changes "
                             "are lost.")
                  .arg(QDir::toNativeSeparators(m_path), error));
}

bool RegistryTree::CreateChild(RegNode* parent, const QString& name, HKEY* result, bool* created)
{
    const FoldedForLookup lookup(name);
    // This first lookup needs no transaction, so opening a key that exists never takes the write
    // lock.
    RegNode* child = parent->FindChild(lookup.Text());
    if (!child) {
        if (!BeginWrite() || parent->IsDeleted()) {
            return false;
        }
        // Beginning the transaction may have read in the same key from another process; that one
        // is then returned with `created` false.
        child = parent->FindChild(lookup.Text());
    }
    if (!child) {
        const QString folded = FoldCase(name);
        // The row comes first because it supplies the id. On failure the tree and `*result` are
        // untouched.
        const int64_t id = m_db.InsertKey(parent->Id(), name, folded);
        if (id <= 0) {
            return false;
        }
        auto node = std::make_shared<RegNode>(id, name, folded);
        parent->AddChild(node);
        *result = HKEY(std::move(node));
        if (created) {
            *created = true;
        }
        return true;
    }
    *result = Handle(child);
    if (created) {
        *created = false;
    }
    return true;
}

bool RegistryTree::DeleteChild(RegNode* parent, const QString& name)
{
    const FoldedForLookup folded(name);
    // The order matters: a missing child is refused before a write transaction is opened, and the
    // parent is tested after it, when a reload may have removed it.
    if (!parent->FindChild(folded.Text()) || !BeginWrite() || parent->IsDeleted()) {
        return false;
    }
    // The child is looked up again and its subkeys are counted only now, since the reload may have
    // changed either.
    RegNode* child = parent->FindChild(folded.Text());
    if (!child || child->ChildCount() > 0 || !m_db.DeleteKey(child->Id())) {
        return false;
    }
    // Holds the node across RemoveChild(), as the tree's reference may be the last one.
    const std::shared_ptr<RegNode> deleted = child->shared_from_this();
    parent->RemoveChild(child);
    deleted->MarkDeleted();
    return true;
}

bool RegistryTree::SetValue(RegNode* node, const QString& name, RegType type, QByteArrayView data)
{
    // A value that is already there as it would be written needs no write,
    // not even a write transaction; the changes of other processes that
    // beginning one reads in may make it so too.
    const auto holdsIt = [&] {
        ValueBlob::Entry entry;
        return ValueBlob::Find(node->Values(), name, &entry) && entry.type == type &&
               entry.data == data;
    };
    if (holdsIt()) {
        return true;
    }
    if (!BeginWrite() || node->IsDeleted()) {
        return false;
    }
    if (holdsIt()) {
        return true;
    }
    // The new block is built from the values as they stand after BeginWrite(), so values another
    // process added to this key are carried over.
    return WriteValues(node, ValueBlob::With(node->Values(), name, type, data));
}

bool RegistryTree::DeleteValue(RegNode* node, const QString& name)
{
    ValueBlob::Entry entry;
    // The first search avoids a transaction for a missing value; the second sees the values after
    // a possible reload.
    if (!ValueBlob::Find(node->Values(), name, &entry) || !BeginWrite() || node->IsDeleted() ||
        !ValueBlob::Find(node->Values(), name, &entry)) {
        return false;
    }
    return WriteValues(node, ValueBlob::Without(node->Values(), name));
}

bool RegistryTree::WriteValues(RegNode* node, QByteArray values)
{
    // Writing the row first keeps the node equal to the database when the write fails.
    if (!m_db.SetValues(node->Id(), values)) {
        return false;
    }
    node->SetValues(std::move(values));
    return true;
}
