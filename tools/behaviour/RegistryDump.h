#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The whole registry store as text that stays the same from run to run: one
// line per key, indented by depth, in the store's enumeration order, each
// key's values below it sorted by name. Names and strings are quoted with
// escapes, so that a name holding a backslash is told from two keys.
namespace RegistryDump {

// Gives the text shown for a value's data in place of its bytes, or an empty
// string to show the bytes; for values that hold a time of this run.
using DataNames = std::function<QString(const QByteArray& data)>;

QString Dump(const DataNames& names);

} // namespace RegistryDump
