#pragma once

#include "Registry.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <memory>

// The registry store behind HKEY handles: the whole tree is held in memory so
// that reads cost no query; every write goes to SQLite at once inside a
// transaction that is committed when the event loop goes idle, on Commit()
// and at exit. Changes committed by another process are picked up before the
// next write transaction and at the first access after an idle commit.
class RegistryStore
{
public:
    // The longest name of a key, in UTF-16 code units.
    static constexpr qsizetype kMaxNameLength = 255;

    // The store of this process, opened on first use at
    // $XDG_DATA_HOME/Pelmora/registry.sqlite3 (default ~/.local/share). A file
    // that is damaged or not a store is moved aside, the user is told, and the
    // store starts empty.
    static RegistryStore& Instance();

    // Closes the store of this process (committing what is pending); the next
    // Instance() opens the file again. Handles to keys other than the two roots
    // fail from then on. Used at exit and by tests.
    static void Shutdown();

    ~RegistryStore();

    // Win32-like operations. A path is split at backslashes into components of
    // 1 to 255 characters; a name is one component and is never split.
    bool CreateKey(const HKEY& parent, const QString& path, HKEY* result, bool* created = nullptr);
    bool OpenKey(const HKEY& parent, const QString& path, HKEY* result);
    bool CreateChild(const HKEY& parent, const QString& name, HKEY* result,
                     bool* created = nullptr);
    bool OpenChild(const HKEY& parent, const QString& name, HKEY* result);

    bool QueryValue(const HKEY& key, const QString& name, RegType* type, QByteArray* data);
    bool SetValue(const HKEY& key, const QString& name, RegType type, QByteArrayView data);
    bool DeleteValue(const HKEY& key, const QString& name);

    // Subkeys in one stable order: letter case ignored, then code units.
    bool EnumKey(const HKEY& key, uint32_t index, QString* name);
    uint32_t SubKeyCount(const HKEY& key);

    // Deletes the subkey `name` of `parent` with its values; fails while it has subkeys.
    bool DeleteKey(const HKEY& parent, const QString& name);

    // Whether the handle's key is in the store: false for a null handle, a
    // deleted key and a key of a store since closed.
    bool KeyExists(const HKEY& key);

    // Makes every write so far durable.
    void Commit();

    QString FilePath() const;

private:
    explicit RegistryStore(const QString& path);
    class Impl;
    std::unique_ptr<Impl> m_impl;
};
