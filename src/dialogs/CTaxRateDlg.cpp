/*
 * Holds a tax rate and moves it between the member and the text field. ShowRate writes the field
 * and ReadRate takes it back, so both OK and the arrows read the field first to pick up what was
 * typed. TaxRateText does the parsing, formatting and stepping.
 */
#include "CTaxRateDlg.h"

#include "CUpDownArrows.h"
#include "DialogBuilder.h"

#include "core/TaxRateText.h"
#include "platform/MessageBox.h"
#include "platform/ResourceModule.h"

#include <QLineEdit>

namespace {

constexpr uint32_t kTemplate = 163;
constexpr int kRateField = 1045;
constexpr int kArrows = 1047;
// "Please enter a number."
constexpr uint32_t kEnterNumber = 64010;
// "Please enter a number between %1 and %2."
constexpr uint32_t kEnterNumberBetween = 64013;

} // namespace

CTaxRateDlg::CTaxRateDlg(QWidget* parent) : QDialog(parent)
{
    DialogBuilder::Build(*this, kTemplate);
    m_field = DialogBuilder::ControlAs<QLineEdit>(*this, kRateField);
    if (auto* arrows = DialogBuilder::ControlAs<CUpDownArrows>(*this, kArrows)) {
        connect(arrows, &CUpDownArrows::Stepped, this, &CTaxRateDlg::OnStep);
    }
    ShowRate();
}

void CTaxRateDlg::SetRate(float rate)
{
    m_rate = rate;
    ShowRate();
}

void CTaxRateDlg::ShowRate()
{
    if (m_field) {
        m_field->setText(TaxRateText::Show(m_rate));
    }
}

bool CTaxRateDlg::ReadRate()
{
    using Kind = TaxRateText::Reading::Kind;
    const TaxRateText::Reading reading = TaxRateText::Read(m_field ? m_field->text() : QString());
    // Text that is no number leaves the last rate standing, whereas 120 is stored even though the
    // function goes on to return false.
    if (reading.kind != Kind::NotANumber) {
        m_rate = reading.value;
    }
    switch (reading.kind) {
    case Kind::InRange:
        return true;
    case Kind::OutOfRange:
        ShowMessage(Resources::LoadString(kEnterNumberBetween)
                        .arg(QString::number(TaxRateText::kLowest),
                             QString::number(TaxRateText::kHighest)));
        break;
    case Kind::NotANumber:
        ShowMessage(Resources::LoadString(kEnterNumber));
        break;
    }
    if (m_field) {
        m_field->setFocus();
        m_field->selectAll();
    }
    return false;
}

void CTaxRateDlg::OnStep(int step)
{
    // The result is ignored on purpose of stepping: after "abc" the step starts from the last rate
    // read, and ShowRate then replaces the typed text.
    ReadRate();
    m_rate = TaxRateText::Step(m_rate, step);
    ShowRate();
}

void CTaxRateDlg::accept()
{
    if (ReadRate()) {
        QDialog::accept();
    }
}
