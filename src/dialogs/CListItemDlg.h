#pragma once

#include "CNameCompletion.h"
#include "CNameList.h"

#include "storage/CListItemCatalogue.h"
#include "storage/ListItemValues.h"

#include <QDialog>

class CCategoryTree;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QStringListModel;
class QTreeWidget;

// The List Item dialog (template 138): one item's name, price, coupon,
// quantity, unit, categories, taxable and one-time boxes. The name list holds
// the memorized items and completes what is typed; choosing a memorized name
// fills in its price, unit and categories. Categories are created, renamed
// and removed in place in the tree. When it is confirmed, a memorized name
// keeps the price and unit shown.
class CListItemDlg final : public QDialog
{
    Q_OBJECT

public:
    // The template's controls.
    static constexpr int kQuantityId = 1009;
    static constexpr int kNameId = 1010;
    static constexpr int kUnitId = 1011;
    static constexpr int kPriceId = 1012;
    static constexpr int kCouponId = 1013;
    static constexpr int kTaxableId = 1014;
    static constexpr int kArrowsId = 1015;
    static constexpr int kOneTimeId = 1016;
    static constexpr int kCategoriesId = 1034;

    explicit CListItemDlg(QWidget* parent = nullptr);
    ~CListItemDlg() override;

    // Set before the dialog runs, read afterwards, after OK only: the
    // categories and the category list are then those of the tree.
    ListItemValues& Values() { return m_values; }
    // The control that has the focus first, all of its text selected; 0 for
    // the name field.
    void SetInitialFocus(int controlId) { m_initialFocus = controlId; }
    // With Pocket Cook installed its entry heads the name list.
    void SetPocketCookInstalled(bool installed);
    // Empty when Pocket Cook is not installed.
    const QString& PocketCookEntry() const { return m_pocketCookEntry; }

    // Shows the dialog modally; QDialog::Accepted or QDialog::Rejected.
    int Run();

public slots:
    void accept() override;

private:
    void Open();
    void FillNameList();
    void FillUnitList();
    void GiveInitialFocus();
    void ShowFields();
    void ShowUnit();
    // Reads every field; a quantity or price that is not a number keeps its
    // last value, the user is asked for a number and false is returned.
    bool ReadFields();
    // The values a list can hold, each refusal explained.
    bool CheckValues();
    // The field gets the focus with all of its text selected.
    void FocusField(QWidget* field);
    void Refuse(uint32_t textId, QWidget* field);
    // The memorized price, unit and categories of the entry.
    void FillFromCatalogue(int entry);
    void OnNameEdited(const QString& text);
    void OnQuantityStepped(int step);
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool m_built = false;
    ListItemValues m_values;
    int m_initialFocus = 0;
    QString m_pocketCookEntry;
    CListItemCatalogue m_catalogue;
    CNameList m_names;
    CNameList m_units;
    CNameCompletion m_completion;
    // The values completion found before it filled in a memorized item's.
    CListItemCatalogue::Memorized m_beforeCompletion;
    // While the fields are being shown their notifications are ignored.
    bool m_showing = false;
    // The field that could not be read last.
    QWidget* m_unreadable = nullptr;

    QComboBox* m_name = nullptr;
    QComboBox* m_price = nullptr;
    QCheckBox* m_coupon = nullptr;
    QCheckBox* m_taxable = nullptr;
    QCheckBox* m_oneTime = nullptr;
    QLineEdit* m_quantity = nullptr;
    QComboBox* m_unit = nullptr;
    QTreeWidget* m_tree = nullptr;
    CCategoryTree* m_categories = nullptr;
    QStringListModel* m_nameModel = nullptr;
    QStringListModel* m_unitModel = nullptr;
};
