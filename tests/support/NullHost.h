#pragma once

#include "storage/IShopListHost.h"

// A window stand-in that does nothing, for programs that drive the list's
// storage alone.
class NullHost final : public IShopListHost
{
public:
    bool LoadShoppingTips() override { return true; }
    bool ImportPocketCook() override { return true; }
    void DeletePocketCookItems(const QStringList&) override {}
    void RunAddItem() override {}
    void Redraw() override {}
    void ShowConflictCopyNotice(const QString&) override {}
};
