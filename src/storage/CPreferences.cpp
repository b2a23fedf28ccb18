/*
 * Holds the user's colours, fonts, list options and window placement in memory and keeps them in
 * four registry keys under HKEY_CURRENT_USER. The constructor opens the keys and loads everything;
 * the setters change only members, which reach the registry through Save, SaveOptions or
 * SaveWindowPlacement. The destructor calls Save, which leaves out the window placement, so
 * SaveWindowPlacement has to be called separately. The paper and background colours each have a
 * grey shade derived from them and must be changed through their setters.
 */
#include "CPreferences.h"

#include "Hundredths.h"

namespace {

const QString kOptionsKey = QStringLiteral("Software\\Kestrune\\ShoppingList\\Options");
const QString kColorsKey = QStringLiteral("Software\\Kestrune\\ShoppingList\\Colors");
const QString kFontsKey = QStringLiteral("Software\\Kestrune\\ShoppingList\\Fonts");
const QString kWindowKey = QStringLiteral("Software\\Kestrune\\ShoppingList\\Window");

const QString kDefaultStorageFile =
    QStringLiteral("/My Documents/") + QStringLiteral("Pelmora.PLMA");

constexpr COLORREF kDefaultPaper = Rgb(255, 255, 255);
constexpr COLORREF kDefaultBackground = Rgb(192, 192, 192);
constexpr COLORREF kDefaultHorizontalLines = Rgb(96, 160, 222);
constexpr COLORREF kDefaultVerticalLines = Rgb(192, 96, 96);
constexpr COLORREF kDefaultHeader = Rgb(0, 0, 0);
constexpr COLORREF kDefaultQty = Rgb(0, 0, 0);
constexpr COLORREF kDefaultDescription = Rgb(0, 0, 0);
constexpr COLORREF kDefaultPrice = Rgb(0, 128, 0);

constexpr int32_t kDefaultQtySize = 100;
// Used by ResetDefaults alone; Load falls back on kDefaultDescriptionSize when no size is stored.
constexpr int32_t kResetDescriptionSize = 120;
constexpr int32_t kDefaultHeaderSize = 80;
// In hundredths of a percent, as "TaxRate" is stored: 1000 is 10 percent.
constexpr uint32_t kDefaultTaxRate = 1000;

COLORREF Grey(uint32_t level)
{
    // Equal channels give a neutral grey. The levels passed in are fractions of a colour channel,
    // so they fit the 8-bit casts.
    return Rgb(uint8_t(level), uint8_t(level), uint8_t(level));
}

bool ReadFlag(CQvRegistry& key, const QString& name, bool defaultValue)
{
    // Any number but 0 counts as on, not just the 1 that saving writes.
    return key.ReadDword(name, defaultValue ? 1 : 0) != 0;
}

} // namespace

CPreferences::CPreferences()
    : m_options(HKEY_CURRENT_USER, kOptionsKey), m_colors(HKEY_CURRENT_USER, kColorsKey),
      m_fonts(HKEY_CURRENT_USER, kFontsKey), m_windowKey(HKEY_CURRENT_USER, kWindowKey)
{
    Load();
}

CPreferences::~CPreferences()
{
    // Everything is written, changed or not, so values that came from the defaults are stored as
    // well; a later change to those constants then no longer reaches this user.
    Save();
}

// Each value falls back on its own default, so a partly filled key still loads. When no window
// values are stored, m_window.normal is an empty rectangle at 0,0, which is no usable window size.
void CPreferences::Load()
{
    // Goes through the setter, as "Paper" does below, so that the shade is derived as well;
    // assigning the member alone would leave the shade unset.
    SetBackgroundColor(m_colors.ReadDword(QStringLiteral("Background"), kDefaultBackground));
    m_description = m_colors.ReadDword(QStringLiteral("Description"), kDefaultDescription);
    m_header = m_colors.ReadDword(QStringLiteral("Header"), kDefaultHeader);
    m_horizontalLines =
        m_colors.ReadDword(QStringLiteral("HorizontalLines"), kDefaultHorizontalLines);
    SetPaperColor(m_colors.ReadDword(QStringLiteral("Paper"), kDefaultPaper));
    m_price = m_colors.ReadDword(QStringLiteral("Price"), kDefaultPrice);
    m_qty = m_colors.ReadDword(QStringLiteral("Qty"), kDefaultQty);
    m_verticalLines = m_colors.ReadDword(QStringLiteral("VerticalLines"), kDefaultVerticalLines);

    m_qtySize = int32_t(m_fonts.ReadDword(QStringLiteral("QtySize"), kDefaultQtySize));
    m_qtyFont = m_fonts.ReadString(QStringLiteral("QtyFont"), kDefaultFace).ToQString();
    m_descriptionSize =
        int32_t(m_fonts.ReadDword(QStringLiteral("DescriptionSize"), kDefaultDescriptionSize));
    m_descriptionFont =
        m_fonts.ReadString(QStringLiteral("DescriptionFont"), kDefaultFace).ToQString();
    m_headerSize = int32_t(m_fonts.ReadDword(QStringLiteral("HeaderSize"), kDefaultHeaderSize));
    m_headerFont = m_fonts.ReadString(QStringLiteral("HeaderFont"), kDefaultFace).ToQString();

    m_displayQty = ReadFlag(m_options, QStringLiteral("DisplayQty"), true);
    m_displayCpn = ReadFlag(m_options, QStringLiteral("DisplayCpn"), true);
    m_displayLoc = ReadFlag(m_options, QStringLiteral("DisplayLoc"), true);
    m_displayPrice = ReadFlag(m_options, QStringLiteral("DisplayPrice"), true);
    m_taxRate = FromHundredths(m_options.ReadDword(QStringLiteral("TaxRate"), kDefaultTaxRate));
    m_hidePurchased = ReadFlag(m_options, QStringLiteral("HidePurchased"), false);
    m_sortColumn = int32_t(m_options.ReadDword(QStringLiteral("SortColumn"), 0));
    m_sortAscending = ReadFlag(m_options, QStringLiteral("SortAscending"), true);

    // Every run starts with this path; "StorageFile" is written, never read.
    m_storageFile = kDefaultStorageFile;

    // Left and Top may be negative on a screen left of or above the primary one.
    m_window.normal = QRect(int32_t(m_windowKey.ReadDword(QStringLiteral("Left"), 0)),
                            int32_t(m_windowKey.ReadDword(QStringLiteral("Top"), 0)),
                            int32_t(m_windowKey.ReadDword(QStringLiteral("Width"), 0)),
                            int32_t(m_windowKey.ReadDword(QStringLiteral("Height"), 0)));
    m_window.maximized = ReadFlag(m_windowKey, QStringLiteral("Maximized"), false);
}

// Stores the options without rewriting colours and fonts; Save ends with this same step.
void CPreferences::SaveOptions()
{
    // The flags convert to 1 or 0, which ReadFlag turns back into a bool.
    m_options.WriteDword(QStringLiteral("DisplayQty"), m_displayQty);
    m_options.WriteDword(QStringLiteral("DisplayCpn"), m_displayCpn);
    m_options.WriteDword(QStringLiteral("DisplayLoc"), m_displayLoc);
    m_options.WriteDword(QStringLiteral("DisplayPrice"), m_displayPrice);
    m_options.WriteDword(QStringLiteral("HidePurchased"), m_hidePurchased);
    m_options.WriteDword(QStringLiteral("SortColumn"), uint32_t(m_sortColumn));
    m_options.WriteDword(QStringLiteral("SortAscending"), m_sortAscending);
    // The reverse of the conversion in Load: 8.25 percent is written as 825.
    m_options.WriteDword(QStringLiteral("TaxRate"), ToHundredths(m_taxRate));
    m_options.WriteString(QStringLiteral("StorageFile"), m_storageFile);
}

void CPreferences::Save()
{
    // The two shades are not stored, since Load derives them again from "Background" and "Paper".
    m_colors.WriteDword(QStringLiteral("Background"), m_background);
    m_colors.WriteDword(QStringLiteral("Description"), m_description);
    m_colors.WriteDword(QStringLiteral("Header"), m_header);
    m_colors.WriteDword(QStringLiteral("HorizontalLines"), m_horizontalLines);
    m_colors.WriteDword(QStringLiteral("Paper"), m_paper);
    m_colors.WriteDword(QStringLiteral("Price"), m_price);
    m_colors.WriteDword(QStringLiteral("Qty"), m_qty);
    m_colors.WriteDword(QStringLiteral("VerticalLines"), m_verticalLines);

    m_fonts.WriteString(QStringLiteral("QtyFont"), m_qtyFont);
    m_fonts.WriteDword(QStringLiteral("QtySize"), uint32_t(m_qtySize));
    m_fonts.WriteString(QStringLiteral("DescriptionFont"), m_descriptionFont);
    m_fonts.WriteDword(QStringLiteral("DescriptionSize"), uint32_t(m_descriptionSize));
    m_fonts.WriteString(QStringLiteral("HeaderFont"), m_headerFont);
    m_fonts.WriteDword(QStringLiteral("HeaderSize"), uint32_t(m_headerSize));

    SaveOptions();
}

void CPreferences::SaveWindowPlacement()
{
    const QRect& normal = m_window.normal;
    // The casts keep negative positions: a left edge of -8 is stored as 4294967288, and the
    // int32_t cast in Load makes it -8 again.
    m_windowKey.WriteDword(QStringLiteral("Left"), uint32_t(normal.left()));
    m_windowKey.WriteDword(QStringLiteral("Top"), uint32_t(normal.top()));
    m_windowKey.WriteDword(QStringLiteral("Width"), uint32_t(normal.width()));
    m_windowKey.WriteDword(QStringLiteral("Height"), uint32_t(normal.height()));
    // Kept apart from the rectangle, so a window that was maximized still has its normal position
    // and size to go back to.
    m_windowKey.WriteDword(QStringLiteral("Maximized"), m_window.maximized);
}

// `which` is a set of bits, so one call can reset both groups, and a value with neither bit
// changes nothing. Options and window placement are not touched, and the registry keeps the old
// values until the next Save.
void CPreferences::ResetDefaults(uint32_t which)
{
    if (which & ResetColors) {
        // Paper and background need their setters to bring the shades along; the other colours
        // have nothing derived from them and are assigned directly.
        SetPaperColor(kDefaultPaper);
        SetBackgroundColor(kDefaultBackground);
        m_horizontalLines = kDefaultHorizontalLines;
        m_verticalLines = kDefaultVerticalLines;
        m_header = kDefaultHeader;
        m_qty = kDefaultQty;
        m_description = kDefaultDescription;
        m_price = kDefaultPrice;
    }
    if (which & ResetFonts) {
        SetQtyFont(kDefaultFace, kDefaultQtySize);
        SetDescriptionFont(kDefaultFace, kResetDescriptionSize);
        SetHeaderFont(kDefaultFace, kDefaultHeaderSize);
    }
}

bool CPreferences::SetPaperColor(COLORREF c)
{
    m_paper = c;
    // Only the red channel counts: white paper gives 255 / 2 = 127, while pure blue, with no red,
    // gives black.
    m_paperShade = Grey(RedOf(c) / 2);
    return true;
}

bool CPreferences::SetBackgroundColor(COLORREF c)
{
    m_background = c;
    // Multiplied before dividing, because 3 / 4 alone is 0 in whole numbers. The default
    // background gives 192 * 3 / 4 = 144.
    m_backgroundShade = Grey(RedOf(c) * 3 / 4);
    return true;
}

// Like the other plain setters, this takes any value unchecked and returns true; a null path in
// SetStorageFile is the one case that gives false.
bool CPreferences::SetHorizontalLinesColor(COLORREF c)
{
    m_horizontalLines = c;
    return true;
}

bool CPreferences::SetVerticalLinesColor(COLORREF c)
{
    m_verticalLines = c;
    return true;
}

bool CPreferences::SetHeaderColor(COLORREF c)
{
    m_header = c;
    return true;
}

bool CPreferences::SetQtyColor(COLORREF c)
{
    m_qty = c;
    return true;
}

bool CPreferences::SetDescriptionColor(COLORREF c)
{
    m_description = c;
    return true;
}

bool CPreferences::SetPriceColor(COLORREF c)
{
    m_price = c;
    return true;
}

bool CPreferences::SetQtyFont(const QString& face, int32_t size)
{
    // Face and size change together, so to change one of them the caller passes the current value
    // of the other.
    m_qtyFont = face;
    m_qtySize = size;
    return true;
}

bool CPreferences::SetDescriptionFont(const QString& face, int32_t size)
{
    m_descriptionFont = face;
    m_descriptionSize = size;
    return true;
}

bool CPreferences::SetHeaderFont(const QString& face, int32_t size)
{
    m_headerFont = face;
    m_headerSize = size;
    return true;
}

bool CPreferences::SetDisplayQty(bool on)
{
    m_displayQty = on;
    return true;
}

bool CPreferences::SetDisplayLoc(bool on)
{
    m_displayLoc = on;
    return true;
}

bool CPreferences::SetDisplayCpn(bool on)
{
    m_displayCpn = on;
    return true;
}

bool CPreferences::SetDisplayPrice(bool on)
{
    m_displayPrice = on;
    return true;
}

bool CPreferences::SetHidePurchased(bool on)
{
    m_hidePurchased = on;
    return true;
}

bool CPreferences::SetSortColumn(int32_t column)
{
    // The direction stays as it was; a new column that should start ascending needs
    // SetSortAscending as well.
    m_sortColumn = column;
    return true;
}

bool CPreferences::SetSortAscending(bool on)
{
    m_sortAscending = on;
    return true;
}

bool CPreferences::SetTaxRate(float percent)
{
    // Kept as given for this run, while the registry holds whole hundredths: a rate of 7.125 does
    // not come back exactly at the next start.
    m_taxRate = percent;
    return true;
}

bool CPreferences::SetStorageFile(const QString* path)
{
    // Null leaves the current path in place; an empty string is accepted and replaces it.
    if (!path) {
        return false;
    }
    m_storageFile = *path;
    return true;
}
