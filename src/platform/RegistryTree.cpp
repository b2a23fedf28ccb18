#include "RegistryTree.h"

#include "MessageBox.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <vector>

namespace {

// Moves the file and its -wal and -shm companions to a new name next to it;
// returns the new name of the file, empty when it could not be moved.
QString MoveAside(const QString& path)
{
    const QString base = path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = base;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo::exists(target + QStringLiteral("-wal"));
         ++n) {
        target = base + QLatin1Char('-') + QString::number(n);
    }
    if (!QFile::rename(path, target)) {
        return {};
    }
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
        ShowMessage(text);
    }
}

struct KeyRow
{
    int64_t id;
    int64_t parent;
    QString name;
    QString folded;
};

struct ValueRow
{
    int64_t key;
    QString name;
    RegType type;
    QByteArray data;
};

} // namespace

RegistryTree::RegistryTree(QString path, std::shared_ptr<RegNode> localMachine,
                           std::shared_ptr<RegNode> currentUser)
    : m_path(std::move(path)), m_localMachine(std::move(localMachine)),
      m_currentUser(std::move(currentUser))
{
    m_nodes.insert(m_localMachine->Id(), m_localMachine);
    m_nodes.insert(m_currentUser->Id(), m_currentUser);
    Open();
}

RegistryTree::~RegistryTree()
{
    Commit();
    for (const std::shared_ptr<RegNode>& node : std::as_const(m_nodes)) {
        if (node == m_localMachine || node == m_currentUser) {
            node->Clear();
        } else {
            node->MarkDeleted();
        }
    }
}

void RegistryTree::Open()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QString error;
    OpenResult result = OpenAndLoad(&error);
    if (result == OpenResult::Damaged) {
        const QString movedTo = MoveAside(m_path);
        if (movedTo.isEmpty()) {
            result = OpenResult::Failed;
            error = QStringLiteral("it is damaged and could not be moved aside");
        } else {
            ShowMessage(
                QStringLiteral("The registry store %1 was damaged or not a database. It "
                               "has been moved aside as %2, and Pelmora goes on with an "
                               "empty registry.")
                    .arg(QDir::toNativeSeparators(m_path), QDir::toNativeSeparators(movedTo)));
            result = OpenAndLoad(&error);
        }
    }
    if (result != OpenResult::Ok) {
        ShowMessage(QStringLiteral("The registry store %1 could not be opened (%2). Pelmora goes "
                                   "on with an empty registry, and changes will not be kept.")
                        .arg(QDir::toNativeSeparators(m_path), error));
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
    const int result = m_db.BeginRead() ? Load() : SQLITE_BUSY;
    m_db.Commit();
    if (result == SQLITE_DONE) {
        return OpenResult::Ok;
    }
    *error = QString::fromUtf8(sqlite3_errstr(result));
    m_db.Close();
    return RegistryDb::IsDamage(result) ? OpenResult::Damaged : OpenResult::Failed;
}

int RegistryTree::Load()
{
    m_dataVersion = m_db.DataVersion();
    std::vector<KeyRow> keys;
    int result = m_db.ForEachKey([&](int64_t id, int64_t parent, QString name, QString folded) {
        keys.push_back(KeyRow{id, parent, std::move(name), std::move(folded)});
    });
    if (result != SQLITE_DONE) {
        return result;
    }
    // Most keys share a few value names: one copy of each name serves them all.
    QHash<QString, QString> valueNames;
    std::vector<ValueRow> values;
    result = m_db.ForEachValue([&](int64_t key, QString name, RegType type, QByteArray data) {
        auto it = valueNames.constFind(name);
        if (it == valueNames.constEnd()) {
            it = valueNames.insert(name, name);
        }
        values.push_back(ValueRow{key, it.value(), type, std::move(data)});
    });
    if (result != SQLITE_DONE) {
        return result;
    }

    QHash<int64_t, std::shared_ptr<RegNode>> previous = std::exchange(m_nodes, {});
    m_nodes.reserve(static_cast<qsizetype>(keys.size()));
    for (KeyRow& row : keys) {
        std::shared_ptr<RegNode> node = previous.take(row.id);
        if (node) {
            node->Clear();
        } else {
            node = std::make_shared<RegNode>(row.id, std::move(row.name), std::move(row.folded));
        }
        m_nodes.insert(row.id, std::move(node));
    }
    for (const KeyRow& row : keys) {
        if (RegNode* parent = m_nodes.value(row.parent).get()) {
            parent->AddChild(m_nodes.value(row.id).get());
        }
    }
    for (ValueRow& row : values) {
        if (RegNode* node = m_nodes.value(row.key).get()) {
            node->AppendValue(std::move(row.name), row.type, std::move(row.data));
        }
    }
    for (const std::shared_ptr<RegNode>& gone : std::as_const(previous)) {
        gone->MarkDeleted();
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
    HookIdle();
    CheckDataVersion();
    return node->IsDeleted() ? nullptr : node;
}

void RegistryTree::HookIdle()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (m_idleHooked || !app || QThread::currentThread() != app->thread()) {
        return;
    }
    if (QAbstractEventDispatcher* dispatcher = app->thread()->eventDispatcher()) {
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
    m_checkVersion = false;
    if (m_db.DataVersion() != m_dataVersion) {
        Load();
    }
    return true;
}

void RegistryTree::Commit()
{
    m_checkVersion = true;
    if (!m_db.InTransaction() || m_db.Commit()) {
        return;
    }
    const QString error = m_db.ErrorMessage();
    m_db.Rollback();
    Reload();
    TellLater(QStringLiteral("Pelmora could not save its registry to %1 (%2). The latest changes "
                             "are lost.")
                  .arg(QDir::toNativeSeparators(m_path), error));
}

bool RegistryTree::CreateChild(RegNode* parent, const QString& name, HKEY* result, bool* created)
{
    const QString folded = name.toCaseFolded();
    RegNode* child = parent->FindChild(folded);
    if (!child) {
        if (!BeginWrite() || parent->IsDeleted()) {
            return false;
        }
        child = parent->FindChild(folded);
    }
    if (!child) {
        const int64_t id = m_db.InsertKey(parent->Id(), name, folded);
        if (id <= 0) {
            return false;
        }
        auto node = std::make_shared<RegNode>(id, name, folded);
        parent->AddChild(node.get());
        m_nodes.insert(id, node);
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
    const QString folded = name.toCaseFolded();
    if (!parent->FindChild(folded) || !BeginWrite() || parent->IsDeleted()) {
        return false;
    }
    RegNode* child = parent->FindChild(folded);
    if (!child || child->ChildCount() > 0 || !m_db.DeleteKey(child->Id())) {
        return false;
    }
    parent->RemoveChild(child);
    child->MarkDeleted();
    m_nodes.remove(child->Id());
    return true;
}

bool RegistryTree::SetValue(RegNode* node, const QString& name, RegType type,
                            const QByteArray& data)
{
    if (!BeginWrite() || node->IsDeleted()) {
        return false;
    }
    const RegValue* existing = node->FindValue(name);
    if (existing && existing->type == type && existing->data == data) {
        return true;
    }
    if (!m_db.SetValue(node->Id(), name, name.toCaseFolded(), type, data)) {
        return false;
    }
    node->SetValue(name, type, data);
    return true;
}

bool RegistryTree::DeleteValue(RegNode* node, const QString& name)
{
    if (!node->FindValue(name) || !BeginWrite() || node->IsDeleted() || !node->FindValue(name) ||
        !m_db.DeleteValue(node->Id(), name.toCaseFolded())) {
        return false;
    }
    return node->RemoveValue(name);
}
