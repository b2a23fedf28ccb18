/*
 * Edits the values of one list item through the fields of a dialog template. Run shows m_values in
 * the fields and fills the lists, and after an accepted exec stores price and unit under the name.
 * Between the two, ReadFields copies the fields into m_values and ShowFields writes them back, so
 * a handler that changes a value reads first, changes m_values, then shows. m_showing is set while
 * code writes to the fields, and the handlers for name, list choice and arrows do nothing during
 * that time. Accepting goes through a fixed sequence of category edit, collection, reading and
 * checking, and any refusal keeps the dialog open.
 */
#include "CListItemDlg.h"

#include "CCategoryTree.h"
#include "CUpDownArrows.h"
#include "DialogBuilder.h"
#include "ItemNumberText.h"

#include "core/CShopItem.h"
#include "platform/MessageBox.h"
#include "platform/ResourceModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QTreeWidget>

namespace {

constexpr uint32_t kTemplate = 138;
// "To add a category, click "<New Category>", or select it and press F2, ..."
constexpr uint32_t kCategoriesExplanation = 65047;
constexpr uint32_t kPocketCookText = 65054;
constexpr uint32_t kEnterNumber = 64010;
constexpr uint32_t kQuantityOutOfRange = 64050;
constexpr uint32_t kPriceOutOfRange = 64051;
constexpr uint32_t kNameOnlyRemoved = 64052;
constexpr uint32_t kNameTooLong = 64053;
constexpr uint32_t kUnitTooLong = 64054;
// "The item has no name yet. "%1" was typed as the name of a category. ..."
constexpr uint32_t kNameTypedAsCategory = 64120;
// The longest name a catalogue key can have.
constexpr qsizetype kMaxNameLength = 255;

const QStringList& PriceList()
{
    static const QStringList prices = {
        QStringLiteral(".25"),  QStringLiteral(".50"),  QStringLiteral(".99"),
        QStringLiteral("1.00"), QStringLiteral("1.50"), QStringLiteral("1.99"),
        QStringLiteral("2.00"), QStringLiteral("2.50"), QStringLiteral("2.99"),
        QStringLiteral("3.00"), QStringLiteral("3.50"), QStringLiteral("3.99"),
        QStringLiteral("4.00"), QStringLiteral("4.50"), QStringLiteral("4.99"),
        QStringLiteral("5.00"), QStringLiteral("10"),   QStringLiteral("15"),
        QStringLiteral("20"),   QStringLiteral("25"),   QStringLiteral("50"),
        QStringLiteral("100"),
    };
    return prices;
}

// The combo boxes complete nothing of their own, and a long list costs
// nothing to size.
void PrepareCombo(QComboBox& combo)
{
    // An editable combo box brings a completer by default, which would change the typed text
    // alongside the completion that OnNameEdited does.
    combo.setCompleter(nullptr);
    combo.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto* list = qobject_cast<QListView*>(combo.view())) {
        list->setUniformItemSizes(true);
    }
}

// The model's entries become the combo's list; the field keeps its text.
void SetEntries(QComboBox& combo, QStringListModel& model, const QStringList& entries)
{
    // Exchanging the model and clearing the index both overwrite the edit field, so the text is
    // taken before them and put back as the last step.
    const QString text = combo.currentText();
    model.setStringList(entries);
    combo.setModel(&model);
    combo.setCurrentIndex(-1);
    combo.setEditText(text);
}

// Passing the text through a CShopItem makes the checks measure the name as an item would hold it,
// not as it was typed. Blanks at the ends are not counted.
QString CleanedName(const QString& name)
{
    CShopItem item;
    item.SetName(name);
    return item.GetName().trimmed();
}

QString CleanedUnit(const QString& unit)
{
    CShopItem item;
    item.SetUnit(unit);
    return item.GetUnit().trimmed();
}

} // namespace

CListItemDlg::CListItemDlg(QWidget* parent) : QDialog(parent)
{
    m_built = DialogBuilder::Build(*this, kTemplate);
    if (!m_built) {
        return;
    }
    using DialogBuilder::ControlAs;
    m_name = ControlAs<QComboBox>(*this, kNameId);
    m_price = ControlAs<QComboBox>(*this, kPriceId);
    m_coupon = ControlAs<QCheckBox>(*this, kCouponId);
    m_taxable = ControlAs<QCheckBox>(*this, kTaxableId);
    m_oneTime = ControlAs<QCheckBox>(*this, kOneTimeId);
    m_quantity = ControlAs<QLineEdit>(*this, kQuantityId);
    m_unit = ControlAs<QComboBox>(*this, kUnitId);
    m_tree = ControlAs<QTreeWidget>(*this, kCategoriesId);
    auto* arrows = ControlAs<CUpDownArrows>(*this, kArrowsId);
    // Besides the template, each control used below must exist, with an edit field in the combo
    // boxes. The other methods rely on this and use the pointers unchecked; Run ends with Rejected
    // before it touches them.
    m_built = m_name && m_price && m_coupon && m_taxable && m_oneTime && m_quantity && m_unit &&
              m_tree && arrows && m_name->lineEdit() && m_price->lineEdit() && m_unit->lineEdit();
    if (!m_built) {
        return;
    }
    for (QComboBox* combo : {m_name, m_price, m_unit}) {
        PrepareCombo(*combo);
        combo->lineEdit()->installEventFilter(this);
    }
    m_price->addItems(PriceList());
    // Adding entries to an empty combo box selects the first, which would leave ".25" in the field
    // as if it had been chosen.
    m_price->setCurrentIndex(-1);
    m_nameModel = new QStringListModel(this);
    m_unitModel = new QStringListModel(this);
    m_categories = new CCategoryTree(*m_tree, this);

    // textEdited reports typing only, not text set by code, so putting a completed name into the
    // field does not start another completion.
    connect(m_name->lineEdit(), &QLineEdit::textEdited, this, &CListItemDlg::OnNameEdited);
    connect(m_name, &QComboBox::activated, this, [this](int entry) {
        if (!m_showing && entry >= 0) {
            FillFromCatalogue(entry);
        }
    });
    connect(arrows, &CUpDownArrows::Stepped, this, &CListItemDlg::OnQuantityStepped);
}

CListItemDlg::~CListItemDlg() = default;

void CListItemDlg::SetPocketCookInstalled(bool installed)
{
    // The entry reaches the name list only when FillNameList runs, so this has to be called before
    // Run.
    m_pocketCookEntry = installed ? Resources::LoadString(kPocketCookText) : QString();
}

int CListItemDlg::Run()
{
    if (!m_built) {
        return QDialog::Rejected;
    }
    Open();
    const int result = exec();
    // Cancel changes nothing, whatever the dialog read from its fields.
    if (result == QDialog::Accepted) {
        m_catalogue.StorePriceAndUnit(m_values.name.trimmed(), m_values.price, m_values.unit);
    }
    return result;
}

void CListItemDlg::Open()
{
    // The lists are still empty, so the unit is shown as it is.
    ShowFields();
    if (m_catalogue.TakeCategoriesExplanation()) {
        ShowMessage(Resources::LoadString(kCategoriesExplanation));
    }
    // Filling the lists comes after ShowFields and leaves the shown texts alone, because
    // SetEntries restores them.
    FillNameList();
    FillUnitList();
    m_categories->Fill(m_values.categoryList, m_values.categories);
    GiveInitialFocus();
}

void CListItemDlg::FillNameList()
{
    m_names.SetNames(m_catalogue.MemorizedNames());
    m_names.SetHeadEntry(m_pocketCookEntry);
    m_showing = true;
    SetEntries(*m_name, *m_nameModel, m_names.Entries());
    m_showing = false;
}

void CListItemDlg::FillUnitList()
{
    m_units.SetNames(m_catalogue.UnitTypes());
    m_showing = true;
    SetEntries(*m_unit, *m_unitModel, m_units.Entries());
    m_showing = false;
}

void CListItemDlg::GiveInitialFocus()
{
    // Zero stands for no request; an id without a control in the dialog falls back to the name
    // field as well.
    QWidget* first = m_initialFocus != 0 ? DialogBuilder::Control(*this, m_initialFocus) : nullptr;
    if (first) {
        FocusField(first);
    } else {
        m_name->setFocus();
    }
}

void CListItemDlg::ShowFields()
{
    m_showing = true;
    m_name->setEditText(m_values.name);
    m_price->setEditText(ItemNumberText::ShowPrice(m_values.price));
    m_coupon->setChecked(m_values.coupon);
    m_taxable->setChecked(m_values.taxable);
    m_oneTime->setChecked(m_values.oneTime);
    m_quantity->setText(ItemNumberText::ShowQuantity(m_values.quantity));
    ShowUnit();
    m_showing = false;
}

void CListItemDlg::ShowUnit()
{
    // The first unit type that begins with the unit stands for it.
    const int entry = m_values.unit.isEmpty() ? -1 : m_units.FindPrefix(m_values.unit);
    if (entry >= 0) {
        m_unit->setCurrentIndex(entry);
        m_unit->setEditText(m_units.At(entry));
        return;
    }
    // Clearing the index also empties the edit field, so the text has to be set after it.
    m_unit->setCurrentIndex(-1);
    m_unit->setEditText(m_values.unit);
}

// Takes over each value that can be read, even when another cannot; an unreadable price or
// quantity keeps its previous value in m_values. m_unreadable is the first such field, price
// before quantity, and the user gets one message however many fail. With "abc" as price and "3" as
// quantity, the quantity becomes 3, the price stays and the result is false.
bool CListItemDlg::ReadFields()
{
    m_unreadable = nullptr;
    m_values.name = m_name->currentText();
    if (const std::optional<float> price = ItemNumberText::Read(m_price->currentText())) {
        m_values.price = *price;
    } else {
        m_unreadable = m_price;
    }
    m_values.coupon = m_coupon->isChecked();
    m_values.taxable = m_taxable->isChecked();
    m_values.oneTime = m_oneTime->isChecked();
    if (const std::optional<float> quantity = ItemNumberText::Read(m_quantity->text())) {
        m_values.quantity = ListItemValues::FileQuantity(*quantity);
    } else if (!m_unreadable) {
        m_unreadable = m_quantity;
    }
    m_values.unit = m_unit->currentText();
    if (m_unreadable) {
        ShowMessage(Resources::LoadString(kEnterNumber));
        return false;
    }
    return true;
}

void CListItemDlg::FocusField(QWidget* field)
{
    field->setFocus();
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit()) {
        combo->lineEdit()->selectAll();
    } else if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        edit->selectAll();
    }
}

void CListItemDlg::Refuse(uint32_t textId, QWidget* field)
{
    ShowMessage(Resources::LoadString(textId));
    FocusField(field);
}

bool CListItemDlg::CheckValues()
{
    // Reading a list file refuses a line beyond these and stops there.
    if (!(m_values.quantity >= 0.0f && m_values.quantity <= ListItemValues::kMaxQuantity)) {
        Refuse(kQuantityOutOfRange, m_quantity);
        return false;
    }
    // The negated range also refuses a value that is not a number, since both comparisons are
    // false for it.
    if (!(m_values.price >= 0.0f && m_values.price <= ListItemValues::kMaxPrice)) {
        Refuse(kPriceOutOfRange, m_price);
        return false;
    }
    // Add Item adds nothing without a name, and keeps no category then: a
    // name typed into a label by mistake is not lost without a word.
    if (const QString typed = m_categories->TypedLabel();
        m_values.name.trimmed().isEmpty() && !typed.isEmpty()) {
        ShowMessage(Resources::LoadString(kNameTypedAsCategory).arg(typed));
        FocusField(m_name);
        return false;
    }
    // A field left blank passes this test; only a name that had characters and loses them all in
    // cleaning is refused.
    const QString cleaned = CleanedName(m_values.name);
    if (cleaned.isEmpty() && !m_values.name.trimmed().isEmpty()) {
        Refuse(kNameOnlyRemoved, m_name);
        return false;
    }
    // A memorized item is a catalogue key, and so is a unit type.
    if (cleaned.size() > kMaxNameLength) {
        // A cleaned name of 255 characters passes, one of 256 is refused.
        Refuse(kNameTooLong, m_name);
        return false;
    }
    if (CleanedUnit(m_values.unit).size() > kMaxNameLength) {
        Refuse(kUnitTooLong, m_unit);
        return false;
    }
    return true;
}

void CListItemDlg::accept()
{
    if (!m_built) {
        QDialog::accept();
        return;
    }
    if (m_categories->IsEditing()) {
        // The open label has to be settled before Collect, or the text being typed would be
        // missing from the categories.
        m_categories->FinishEdit();
        m_name->setFocus();
    }
    m_categories->Collect(m_values.categoryList, m_values.categories);
    if (!ReadFields()) {
        FocusField(m_unreadable);
        return;
    }
    if (!CheckValues()) {
        return;
    }
    QDialog::accept();
}

void CListItemDlg::FillFromCatalogue(int entry)
{
    // ShowFields below rewrites every field, so the name, quantity and check boxes are read first
    // to survive it. Price, unit and categories are then replaced by the memorized ones.
    if (!ReadFields()) {
        return;
    }
    const CListItemCatalogue::Memorized memorized = m_catalogue.Read(m_names.At(entry));
    m_values.price = memorized.price;
    m_values.unit = memorized.unit;
    m_values.categories = memorized.categories;
    m_categories->RefreshTicks(m_values.categories);
    ShowFields();
}

// Works in two steps: TextChanging may save or restore the values that a completion replaces, then
// TextChanged decides whether the new text selects an entry. If 1.50 was saved and the entry
// brought 2.99, a later RestoreValues puts 1.50 back.
void CListItemDlg::OnNameEdited(const QString& text)
{
    if (m_showing) {
        return;
    }
    switch (m_completion.TextChanging(text, m_names)) {
    case CNameCompletion::Before::SaveValues:
        m_beforeCompletion = {m_values.price, m_values.unit, m_values.categories};
        break;
    case CNameCompletion::Before::RestoreValues:
        // One request for a number per keystroke is enough: an unreadable
        // field stops the completion here.
        if (!ReadFields()) {
            return;
        }
        // Restoring must follow ReadFields, which has just loaded the completed entry's price and
        // unit from the fields.
        m_values.price = m_beforeCompletion.price;
        m_values.unit = m_beforeCompletion.unit;
        m_values.categories = m_beforeCompletion.categories;
        m_categories->RefreshTicks(m_values.categories);
        ShowFields();
        break;
    case CNameCompletion::Before::Nothing:
        break;
    }

    if (!ReadFields()) {
        return;
    }
    const CNameCompletion::After after =
        m_completion.TextChanged(m_values.name, m_name->currentIndex(), m_names);
    if (after.kind == CNameCompletion::After::Kind::Nothing) {
        return;
    }
    const QString& entry = m_names.At(after.entry);
    m_showing = true;
    m_name->setCurrentIndex(after.entry);
    m_name->setEditText(entry);
    m_showing = false;
    // The entry's text is already in the field here, so the reading inside picks up the full name
    // and not the typed part.
    FillFromCatalogue(after.entry);
    // Cursor and selection come last because ShowFields sets the name's text again and would drop
    // them. With selectFrom 2 and the entry "Milk", the length is 4 - 2, so "lk" is selected.
    QLineEdit* field = m_name->lineEdit();
    if (after.kind == CNameCompletion::After::Kind::SelectEntry) {
        field->setCursorPosition(int(entry.size()));
    } else {
        // Further typing replaces the completed remainder.
        field->setSelection(after.selectFrom, int(entry.size()) - after.selectFrom);
    }
}

void CListItemDlg::OnQuantityStepped(int step)
{
    if (m_showing) {
        return;
    }
    // An unreadable field was asked for again; the quantity steps from its
    // last readable value all the same.
    ReadFields();
    // The up arrow reports -1.
    const float quantity = m_values.quantity - float(step);
    // A step up from 2 gives 2 - (-1) = 3. A step down from 1 gives 0, which turns into 1 again,
    // while 1.5 steps down to 0.5 and stays. The upper limit is checked only on accepting.
    m_values.quantity = quantity > 0.0f ? quantity : 1.0f;
    ShowFields();
}

bool CListItemDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in a combo box's field confirms the dialog, without the combo box
    // first taking the text as a choice from its list.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            // The key is consumed even when accept refused the values, so it goes on neither to
            // the combo box nor to the dialog's own handling of Enter.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
