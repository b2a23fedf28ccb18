/*
 * Gives the selected font setting a face and a size, stored in the preferences as soon as the user
 * chooses or types. Selecting a setting loads its font into the two lists; a user's choice goes
 * through Apply, which stores face and size together. m_sizeSelection remembers whether the size
 * comes from a list entry or from typed text, and SizeText uses it when only the face changes.
 */
#include "CFontsDlg.h"

#include "DialogBuilder.h"
#include "FontSettings.h"
#include "SettingsList.h"

#include "storage/CPreferences.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using DialogBuilder::ControlAs;

namespace {

constexpr int kDefaultsButton = 1008;
constexpr int kSizeList = 1019;
constexpr int kFaceList = 1021;
constexpr int kSettingsList = 1022;

// The sizes offered, in points, in this order.
const QStringList kSizes{"6", "7", "8", "9", "10", "11", "12", "13", "14"};

QStringList EntriesOf(const QComboBox& list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i) {
        entries << list.itemText(i);
    }
    return entries;
}

// Every family the desktop offers, in its own order; those it keeps to itself
// are not offered.
QStringList DesktopFamilies()
{
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family)) {
            families << family;
        }
    }
    return families;
}

} // namespace

CFontsDlg::CFontsDlg(CPreferences& preferences, QWidget* parent)
    : QDialog(parent), m_preferences(preferences)
{
    m_built = DialogBuilder::Build(*this, kTemplateId);
    m_settings = ControlAs<QListWidget>(*this, kSettingsList);
    m_faces = ControlAs<QComboBox>(*this, kFaceList);
    m_sizes = ControlAs<QComboBox>(*this, kSizeList);
    // The size field's typing is connected below, so the size list must be editable.
    if (!m_settings || !m_faces || !m_sizes || !m_sizes->lineEdit()) {
        m_built = false;
        return;
    }

    for (const CSettingEntry& setting : FontSettings::kSettings) {
        AddSetting(*m_settings, setting, true);
    }
    m_faces->addItems(FontSettings::FaceList(DesktopFamilies()));
    m_sizes->addItems(kSizes);
    // As on the handheld, neither list has a selection until one is loaded,
    // and the size field completes nothing by itself.
    m_faces->setCurrentIndex(-1);
    m_sizes->setCurrentIndex(-1);
    m_sizes->setCompleter(nullptr);

    // Selected before the connection, so the first load is the explicit one at the end.
    m_settings->setCurrentRow(0);
    connect(m_settings, &QListWidget::itemSelectionChanged, this, &CFontsDlg::LoadSelectedSetting);
    // The activated signal reports only the user's choices, so filling the lists from the
    // preferences does not write back to them.
    connect(m_faces, &QComboBox::activated, this, [this] { Apply(SizeText()); });
    connect(m_sizes, &QComboBox::activated, this, [this](int index) {
        m_sizeSelection = index;
        Apply(m_sizes->itemText(index));
    });
    connect(m_sizes->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        // Typing leaves the combo box's own current index as it was, so the selection is tracked
        // apart.
        m_sizeSelection = -1;
        // Applied at each keystroke: typing 12 applies 1 first, then 12.
        Apply(text);
    });
    if (auto* defaults = ControlAs<QPushButton>(*this, kDefaultsButton)) {
        connect(defaults, &QPushButton::clicked, this, [this] {
            m_preferences.ResetDefaults(CPreferences::ResetFonts);
            // The fields show the restored font rather than what it was.
            LoadSelectedSetting();
        });
    }
    LoadSelectedSetting();
    m_settings->setFocus();
}

int CFontsDlg::Run()
{
    return m_built ? exec() : QDialog::Rejected;
}

void CFontsDlg::LoadSelectedSetting()
{
    const std::optional<int32_t> setting = SelectedSetting(*m_settings);
    if (!setting) {
        return;
    }
    const int32_t data = *setting;
    // A face or size the lists lack leaves their selection as it was.
    const int face = FontSettings::FirstStartingWith(EntriesOf(*m_faces),
                                                     FontSettings::FaceOf(m_preferences, data));
    if (face >= 0) {
        m_faces->setCurrentIndex(face);
    }
    const QString size = FontSettings::SizeText(FontSettings::SizeOf(m_preferences, data));
    const int listed = FontSettings::FirstStartingWith(kSizes, size);
    if (listed >= 0) {
        m_sizes->setCurrentIndex(listed);
        // Set by hand, since setCurrentIndex does not send the activated signal. A size text of
        // "10" gives index 4.
        m_sizeSelection = listed;
    } else {
        m_sizes->setEditText(size);
    }
}

QString CFontsDlg::SizeText() const
{
    return m_sizeSelection >= 0 ? m_sizes->itemText(m_sizeSelection) : m_sizes->currentText();
}

void CFontsDlg::Apply(const QString& sizeText)
{
    // The font is stored as a whole: a new size also stores the shown face again, and a new face
    // the current size.
    if (const std::optional<int32_t> setting = SelectedSetting(*m_settings)) {
        FontSettings::Set(m_preferences, *setting, m_faces->currentText(),
                          FontSettings::SizeFromText(sizeText));
    }
}
