#pragma once

#include <QMap>
#include <QString>

class CPalmDatabase;

// The shopping tips that the Thriftwell tips database holds, kept as a map
// from each tip's title in upper case to its text.
namespace ShoppingTips {

using TipMap = QMap<QString, QString>;

// "\Program Files\Thriftwell\Ledgerly Shopping Tips.PDB": the file in the
// first data folder that holds it.
QString FilePath();

// Fills the map anew from the tips file at `path`; false, leaving the map as
// it was, when the file cannot be read.
bool Load(const QString& path, TipMap& tips);

// The tips of a database already read: the index records 1001, 1002 ... up
// to the first missing one, each naming its title and the record of its
// text. An index record whose text record is missing, that is too short to
// name one, or whose title is empty adds nothing.
void ReadTips(const CPalmDatabase& database, TipMap& tips);

// The text of the tip for that name, letter case ignored; nullptr when none.
const QString* Find(const TipMap& tips, const QString& name);

} // namespace ShoppingTips
