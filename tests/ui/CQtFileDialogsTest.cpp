/*
 * Drives the file dialogs in this process, with no person to answer them. One test builds a dialog
 * from a request and reads back its title, folder, filters, suffix and file name; the other lets a
 * ModalDriver step answer the dialog while the call that opened it waits. Both work in a folder
 * that SetUp fills.
 */
#include "ModalDriver.h"

#include "TestHome.h"
#include "platform/ResourceModule.h"
#include "ui/CQtFileDialogs.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class CQtFileDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = TestHome::Path() + QStringLiteral("/Lists");
        QDir().mkpath(folder);
        for (const char* name : {"old.csv", "OLD.CSV", "notes.txt"}) {
            // Opening for writing creates an empty file, and the temporary QFile closes it at the
            // end of the statement.
            QFile(folder + u'/' + QString::fromLatin1(name)).open(QIODevice::WriteOnly);
        }
    }
    static QString FileNameText(QFileDialog& dialog)
    {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // A missing field gives a text that no case expects, so the comparison fails readably.
        return edit ? edit->text() : QStringLiteral("<no field>");
    }

    QString folder;
};

} // namespace

TEST_F(CQtFileDialogsTest, TheDialogsShowTheirRequestInTheUsersLanguage)
{
    ASSERT_TRUE(Resources::LoadLanguageModule(12));
    struct Case
    {
        QFileDialog::AcceptMode mode;
        FileDialogRequest request;
        const char* title;
        const char* fileName;
    };
    FileDialogRequest importRequest = FileDialogs::ImportRequest();
    FileDialogRequest exportRequest = FileDialogs::ExportRequest();
    importRequest.folder = exportRequest.folder = folder;
    const Case cases[] = {
        {QFileDialog::AcceptOpen, importRequest, "Importer", ""},
        {QFileDialog::AcceptSave, exportRequest, "Exporter", "Pelmora.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const auto dialog = MakeFileDialog(nullptr, c.mode, c.request);
        // Only Qt's own dialog has the line edit that FileNameText looks up; a native one would
        // give "<no field>".
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(dialog->directory().absolutePath(), folder);
        EXPECT_EQ(dialog->nameFilters(), FileDialogs::QtNameFilters(c.request.filter));
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("csv"));
        EXPECT_EQ(FileNameText(*dialog), QString::fromLatin1(c.fileName));
    }
}

TEST_F(CQtFileDialogsTest, TheChosenFileComesBackWithTheFilterEntryItWasChosenUnder)
{
    FileDialogRequest request = FileDialogs::ExportRequest();
    request.folder = folder;
    CQtFileDialogs dialogs(nullptr);

    // A name typed without a suffix gets a lower-case ".csv".
    const ModalDriver save({ModalStep::For<QFileDialog>([](QFileDialog& dialog) {
        dialog.selectNameFilter(dialog.nameFilters().at(FileDialogs::kSpreadsheetFilter));
        dialog.selectFile(QStringLiteral("sheet"));
        // accept() is protected in QFileDialog but public in QDialog; being virtual, it still runs
        // the file dialog's version, which settles the chosen file.
        static_cast<QDialog&>(dialog).accept();
    })});
    const auto chosen = dialogs.GetSaveFileName(request);
    ASSERT_EQ(save.Answered(), 1);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->path, folder + QStringLiteral("/sheet.csv"));
    EXPECT_EQ(chosen->filterIndex, FileDialogs::kSpreadsheetFilter);

    const ModalDriver open(
        {ModalStep::For<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); })});
    // A rejected dialog gives an empty result, not an empty path.
    EXPECT_FALSE(dialogs.GetOpenFileName(FileDialogs::ImportRequest()));
    EXPECT_EQ(open.Answered(), 1);
}
