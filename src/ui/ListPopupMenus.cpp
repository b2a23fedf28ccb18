// The category menu of the category title and the location menu of an
// item's Loc cell, and their commands.
#include "CShopListWnd.h"

#include "CommandIds.h"
#include "ListMenus.h"
#include "PopupMenu.h"

#include <iterator>

// The chosen number is sent along the command route instead of being acted on here; OnPopupCommand
// gives it its meaning. Zero means that nothing was chosen.
void CShopListWnd::OpenCategoryMenu()
{
    const CRect& title = m_layout.GetCategoryTitle();
    const uint32_t command =
        PopupMenu::Run(ListMenus::CategoryMenu(Source(), m_data.CategoryList()),
                       mapToGlobal(QPoint(title.right, title.bottom)), this);
    Refresh();
    if (command != 0) {
        RouteCommand(command);
    }
}

void CShopListWnd::OpenLocationMenu(int32_t index)
{
    const CShopItem* item = ItemAtIndex(m_data.ItemList(), index);
    if (!item) {
        return;
    }
    const ListMenus::CLocationMenu menu = ListMenus::LocationMenu(ListMenus::NamedLocations());
    // Kept for the command that follows the menu: OnLocationCommand looks the text up by offset,
    // and LocationMenuItem finds the item again by index and name. The item pointer is not kept,
    // as a reload of the list would free the item.
    m_locationTexts = menu.texts;
    m_locationItem = index;
    m_locationItemName = item->GetName();
    const CRect& cell = item->GetLocationRect();
    const uint32_t command =
        PopupMenu::Run(menu.entries, mapToGlobal(QPoint(cell.right, cell.bottom)), this);
    Refresh();
    if (command != 0) {
        RouteCommand(command);
    }
}

bool CShopListWnd::OnPopupCommand(uint32_t id)
{
    using namespace ListMenus;
    if (id == kAllItems) {
        m_data.SetCurrentCategory(QStringLiteral("*"));
    } else if (id >= kFirstCategory && id <= kLastCategory) {
        CCategoryNameList& categories = m_data.CategoryList();
        const uint32_t k = id - kFirstCategory;
        // The list may have become shorter since the menu was built. Such a number still counts as
        // handled, but changes nothing.
        if (k >= uint32_t(categories.GetCount())) {
            return true;
        }
        m_data.SetCurrentCategory(std::next(categories.begin(), k)->GetName());
    } else if (id == kNoCategory) {
        // A null name selects the items without a category, matching the empty name CategoryMenu
        // counts them by; "*" selects all items.
        m_data.SetCurrentCategory(nullptr);
    } else {
        return OnLocationCommand(id);
    }
    Refresh();
    return true;
}

bool CShopListWnd::OnLocationCommand(uint32_t id)
{
    using namespace ListMenus;
    const uint32_t count = uint32_t(m_locationTexts.size());
    // With 32 texts the commands 7650 to 7683 are taken: offsets 0 to 31 are locations, 32 is the
    // editor and 33 is Clear. The lower bound is tested first because the unsigned subtraction
    // would wrap around.
    if (id < kFirstAisle || count == 0 || id - kFirstAisle > count + 1) {
        return false;
    }
    const uint32_t offset = id - kFirstAisle;
    if (offset == count) {
        RouteCommand(CommandIds::kLocations);
        return true;
    }
    if (CShopItem* item = LocationMenuItem()) {
        // Clear has to be told apart before the lookup, as its offset lies past the end of the
        // texts.
        const QString location =
            offset == count + 1 ? QStringLiteral("  ") : m_locationTexts[offset];
        item->SetLocation(location, &m_data.CurrentCategory(), true);
        // The storage file keeps the locations too.
        m_data.ScheduleSave();
    }
    Refresh();
    return true;
}

CShopItem* CShopListWnd::LocationMenuItem()
{
    CShopItem* item =
        m_locationItem >= 0 ? ItemAtIndex(m_data.ItemList(), m_locationItem) : nullptr;
    // If another name stands at the remembered index by now, the result is null and the chosen
    // location is dropped instead of going to the wrong item.
    return item && item->GetName() == m_locationItemName ? item : nullptr;
}
