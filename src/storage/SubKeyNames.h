#pragma once

#include <QStringList>

class CQvRegistry;

// The names of the subkeys of a key, in enumeration order.
QStringList SubKeyNames(const CQvRegistry& key);
