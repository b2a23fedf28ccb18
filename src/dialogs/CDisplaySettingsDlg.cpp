/*
 * Moves a set of display choices into the controls and back. The constructor builds the controls
 * and the four tickable column entries, ShowChoices writes m_choices to them, and accept reads
 * them back before the dialog closes. Cancelling leaves m_choices as SetChoices left it.
 */
#include "CDisplaySettingsDlg.h"

#include "DialogBuilder.h"
#include "SortedTree.h"

#include "platform/ResourceModule.h"

#include <QRadioButton>
#include <QTreeWidget>

#include <vector>

namespace {

constexpr uint32_t kTemplate = 162;
constexpr int kColumnTree = 1044;
constexpr int kCrossedOutRadio = 1045;
constexpr int kHiddenRadio = 1046;
// The column titles "Qty", "Loc", "Coupon" and "Price".
constexpr uint32_t kQtyText = 65012;
constexpr uint32_t kLocText = 65055;
constexpr uint32_t kCouponText = 65019;
constexpr uint32_t kPriceText = 65015;

void Tick(QTreeWidgetItem* entry, bool on)
{
    entry->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

bool IsTicked(const QTreeWidgetItem* entry)
{
    return entry->checkState(0) == Qt::Checked;
}

} // namespace

CDisplaySettingsDlg::CDisplaySettingsDlg(QWidget* parent) : QDialog(parent)
{
    DialogBuilder::Build(*this, kTemplate);
    m_columns = DialogBuilder::ControlAs<QTreeWidget>(*this, kColumnTree);
    m_crossedOut = DialogBuilder::ControlAs<QRadioButton>(*this, kCrossedOutRadio);
    m_hidden = DialogBuilder::ControlAs<QRadioButton>(*this, kHiddenRadio);
    if (!m_columns || !m_crossedOut || !m_hidden) {
        return;
    }
    // Inserted in this order; the tree keeps them sorted by their titles.
    const std::vector<QTreeWidgetItem*> entries = SortedTree::Fill(
        *m_columns, {Resources::LoadString(kQtyText), Resources::LoadString(kLocText),
                     Resources::LoadString(kCouponText), Resources::LoadString(kPriceText)});
    // The entries come back in the order of the titles passed, not in the sorted order on screen,
    // so the titles and these indexes must change together.
    m_qty = entries[0];
    m_loc = entries[1];
    m_coupon = entries[2];
    m_price = entries[3];
    for (QTreeWidgetItem* entry : entries) {
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
    }
    // An entry shows a check box only once it has a check state, so the defaults are shown here
    // even before SetChoices is called.
    ShowChoices();
    m_columns->setFocus();
}

void CDisplaySettingsDlg::SetChoices(const DisplayChoices& choices)
{
    m_choices = choices;
    ShowChoices();
}

void CDisplaySettingsDlg::ShowChoices()
{
    if (!m_columns) {
        return;
    }
    m_hidden->setChecked(m_choices.hidden);
    // Both buttons are set because an exclusive group ignores unchecking its checked button: going
    // from hidden to crossed out, this call makes the change.
    m_crossedOut->setChecked(!m_choices.hidden);
    Tick(m_qty, m_choices.showQty);
    Tick(m_loc, m_choices.showLoc);
    Tick(m_coupon, m_choices.showCpn);
    Tick(m_price, m_choices.showPrice);
}

void CDisplaySettingsDlg::accept()
{
    if (m_columns) {
        m_choices.showQty = IsTicked(m_qty);
        m_choices.showLoc = IsTicked(m_loc);
        m_choices.showCpn = IsTicked(m_coupon);
        m_choices.showPrice = IsTicked(m_price);
        m_choices.hidden = m_hidden->isChecked();
    }
    QDialog::accept();
}
