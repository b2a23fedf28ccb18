// Editing an item through the List Item dialog: until the dialog is built,
// the item stays as it is.
#include "CShopListWnd.h"

void CShopListWnd::EditItem(CShopItem&, int32_t) {}
