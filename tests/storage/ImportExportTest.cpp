#include "StorageFixture.h"

#include "storage/FileDialogs.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Answers the file dialogs with a prepared file name, or Cancel.
class FakeDialogs final : public IFileDialogs
{
public:
    std::optional<QString> GetOpenFileName(const QString& defaultExtension,
                                           const QString& filter) override
    {
        asked << "open" << defaultExtension << filter;
        return answer;
    }
    std::optional<QString> GetSaveFileName(const QString& defaultExtension,
                                           const QString& filter) override
    {
        asked << "save" << defaultExtension << filter;
        return answer;
    }

    std::optional<QString> answer;
    QStringList asked;
};

class ImportExport : public StorageFixture
{
protected:
    FakeDialogs dialogs;
};

} // namespace

TEST_F(ImportExport, DialogsGetTheirFiltersAndExtension)
{
    data->Import(dialogs);
    data->Export(dialogs);
    EXPECT_EQ(dialogs.asked,
              (QStringList{"open", "*.CSV",
                           ".CSV Files|*.CSV|Text Files|*.TXT|Pelmora Files|*.PLMA|All Files|*.*||",
                           "save", "*.CSV",
                           ".CSV Files (ASCII)|*.CSV|Text Files|*.TXT|Pelmora Files|*.PLMA|All "
                           "Files|*.*||"}));
    EXPECT_EQ(host.redraws, 0) << "Cancel does nothing";
    EXPECT_EQ(host.tipLoads, 0);
}

TEST_F(ImportExport, ExportThenImport)
{
    Memorize("Cheese", 450, "lb", "+*(07)+Dairy+");
    data->ItemList().AddTail(CShopItem("Milk", 1.0f, 2.0f, nullptr, false, false, false, false));
    const QString path = DocumentsFile("backup.csv");
    dialogs.answer = path;
    data->Export(dialogs);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(StorageLocalPath()));

    data->ItemList().RemoveAll();
    data->Import(dialogs);
    EXPECT_EQ(ListNames(), QStringList{"Milk"});
    EXPECT_EQ(host.redraws, 1);
    EXPECT_EQ(host.pocketCookImports, 1);
}

TEST_F(ImportExport, QtFilters)
{
    EXPECT_EQ(FileDialogs::QtFilter(FileDialogs::kImportFilter),
              ".CSV Files (*.CSV);;Text Files (*.TXT);;Pelmora Files (*.PLMA);;All Files (*.*)");
    EXPECT_EQ(FileDialogs::QtFilter(FileDialogs::kExportFilter),
              ".CSV Files (ASCII) (*.CSV);;Text Files (*.TXT);;Pelmora Files (*.PLMA);;All Files "
              "(*.*)");
    EXPECT_EQ(FileDialogs::QtFilter("Lists|*.CSV;*.TXT||"), "Lists (*.CSV *.TXT)");
    EXPECT_EQ(FileDialogs::QtFilter("A|*.a"), "A (*.a)");
    EXPECT_EQ(FileDialogs::QtFilter(""), "");
    EXPECT_EQ(FileDialogs::QtDefaultSuffix("*.CSV"), "CSV");
    EXPECT_EQ(FileDialogs::QtDefaultSuffix("txt"), "txt");
}
