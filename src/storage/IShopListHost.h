#pragma once

#include <QString>
#include <QStringList>

// What the list's storage asks of the window that owns it: the steps that
// belong to other parts of the program.
class IShopListHost
{
public:
    virtual ~IShopListHost() = default;

    // Loads the shopping-tip map again from the tips file.
    virtual bool LoadShoppingTips() = 0;
    // Takes over Pocket Cook's shopping list (nothing when it is not installed).
    virtual bool ImportPocketCook() = 0;
    // Deletes the items bought at checkout from Pocket Cook's shopping list,
    // the names in the order checkout gives them.
    virtual void DeletePocketCookItems(const QStringList& names) = 0;
    // Runs the Add Item command, whose dialog seeds an empty catalogue.
    virtual void RunAddItem() = 0;
    // Draws the list again (refresh).
    virtual void Redraw() = 0;
    // Tells the user that changes not yet saved when the storage file was
    // replaced by another program were kept in the conflict copy at `path`.
    virtual void ShowConflictCopyNotice(const QString& path) = 0;
};
