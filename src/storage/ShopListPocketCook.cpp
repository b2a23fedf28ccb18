// What the list keeps of the Pocket Cook rows its items were taken over from.
#include "CShopListData.h"

#include "platform/FoldCase.h"

void CShopListData::RememberPocketCookIngredient(const QString& name, const QString& ingredient)
{
    QStringList& ingredients = m_pocketCookIngredients[FoldCase(name)];
    if (!ingredients.contains(ingredient)) {
        ingredients << ingredient;
    }
}

QStringList CShopListData::TakePocketCookIngredients(const QString& name)
{
    return m_pocketCookIngredients.take(FoldCase(name));
}
