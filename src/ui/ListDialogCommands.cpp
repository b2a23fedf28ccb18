// The list window's commands that open the dialogs of the catalogue's lists
// and of the display and tax rate settings.
#include "CShopListWnd.h"

#include "dialogs/CDeleteItemsDlg.h"
#include "dialogs/CDisplaySettingsDlg.h"
#include "dialogs/CModifyDlg.h"
#include "dialogs/CTaxRateDlg.h"
#include "storage/CNamedList.h"

void CShopListWnd::EditNamedList(const QString& listName)
{
    CModifyDlg dialog(this);
    dialog.SetListName(listName);
    dialog.exec();
    if (listName == CNamedList::kCategories) {
        // Removed categories leave the items and may have been the one shown;
        // the storage file must not bring them back.
        if (m_data.ReloadCategories()) {
            m_data.ScheduleSave();
        }
        Refresh();
    }
}

void CShopListWnd::DeleteMemorizedItems()
{
    m_data.WriteListFile();
    CDeleteItemsDlg dialog(this);
    dialog.exec();
    m_data.WriteListFile();
}

void CShopListWnd::EditDisplaySettings()
{
    CDisplaySettingsDlg dialog(this);
    dialog.SetChoices(DisplayChoices::Of(m_data.Preferences()));
    if (dialog.exec() == QDialog::Accepted) {
        dialog.Choices().ApplyTo(m_data.Preferences());
        Refresh();
    }
}

void CShopListWnd::EditTaxRate()
{
    CTaxRateDlg dialog(this);
    dialog.SetRate(m_data.Preferences().TaxRate());
    if (dialog.exec() == QDialog::Accepted) {
        m_data.Preferences().SetTaxRate(dialog.Rate());
        Refresh();
    }
}
