/*
 * Tests that the shopping list and a Pocket Cook installation in the temporary home stay in step.
 * Install() writes the registry key and the database, WriteStorageFile() the program's own list,
 * and only then does Start() run the program on both. The tests look at the list through Item()
 * and PocketCookNames(), and at the database through Ingredients(). The last test has the sample
 * script make the installation instead.
 */
#include "AppFixture.h"

#include "PocketCookFile.h"
#include "TestHome.h"

#include "ui/CommandIds.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

const QString kKey = QStringLiteral("SOFTWARE\\Apps\\The Electronic Frontier Ltd Pocket Cook V5");

class PocketCookWindowTest : public AppFixture
{
protected:
    static QString InstallDir() { return TestHome::Path() + QStringLiteral("/Pocket Cook"); }
    static QString DatabasePath() { return InstallDir() + QStringLiteral("/ShopList.CDB"); }

    static void Install(const std::vector<QString>& ingredients)
    {
        CQvRegistry key(HKEY_LOCAL_MACHINE, kKey);
        key.WriteString(QStringLiteral("InstallDir"), InstallDir());
        key.WriteDword(QStringLiteral("Instl"), 1);
        std::vector<PocketCookFile::Row> rows;
        for (const QString& ingredient : ingredients) {
            rows.push_back({QStringLiteral("2"), ingredient, QStringLiteral("cups"),
                            PocketCookFile::StoredPrice(1.5f), QStringLiteral("05")});
        }
        QDir().mkpath(InstallDir());
        // ASSERT_TRUE returns from the function it stands in, so Install() must stay void.
        ASSERT_TRUE(PocketCookFile::Create(DatabasePath(), rows));
    }

    static QStringList Ingredients() { return PocketCookFile::Ingredients(DatabasePath()); }

    CShopItem* Item(const char* name)
    {
        return List().Data().ItemList().FindItem(QString::fromUtf8(name));
    }

    // Names come in list order, so the comparisons in the tests check the order too.
    QStringList PocketCookNames()
    {
        QStringList names;
        for (const CShopItem& item : List().Data().ItemList()) {
            if (item.IsFromPocketCook()) {
                names << item.GetName();
            }
        }
        return names;
    }
};

} // namespace

TEST_F(PocketCookWindowTest, TheListTakesOverPocketCooksListAtStartAndWhenTheUserComesBack)
{
    Install({QStringLiteral("Tomato"), QStringLiteral("Flour")});
    WriteStorageFile(SampleLines());
    Start();
    EXPECT_EQ(PocketCookNames(), (QStringList{"Flour", "Tomatoes"}));
    // Twelve sample items plus Flour make 13: Tomato is matched with the list's own Tomatoes and
    // adds no row.
    EXPECT_EQ(List().Data().ItemList().GetCount(), 13);
    // The storage file begins with Milk, so Apples in front shows that the list was sorted.
    EXPECT_EQ(List().Data().ItemList().begin()->GetName(), QStringLiteral("Apples"));
    EXPECT_EQ(Item("Flour")->GetQuantity(), 2.0f);

    // Pocket Cook's list grows while the user is in another program.
    Frame().activateWindow();
    QCoreApplication::processEvents();
    // A second window takes the activation away from the frame, and the events must be processed
    // for the frame to notice.
    QWidget other;
    other.show();
    other.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(List().Data().IsImportPending());
    Install({QStringLiteral("Tomato"), QStringLiteral("Flour"), QStringLiteral("Basil")});
    // Scrolled down first, because only then does the 0 below show that the import went back to
    // the top.
    List().Layout().SetTopIndex(5);
    Frame().activateWindow();
    List().repaint();
    EXPECT_FALSE(List().Data().IsImportPending());
    EXPECT_EQ(PocketCookNames(), (QStringList{"Basil", "Flour", "Tomatoes"}));
    EXPECT_EQ(List().Layout().TopIndex(), 0);
}

TEST_F(PocketCookWindowTest, CheckoutDeletesTheBoughtItemsFromPocketCooksList)
{
    // Tomato and Jus d'orange appear in the list as Tomatoes and Jus dorange, so checkout has to
    // get from the list's name back to Pocket Cook's.
    Install({QStringLiteral("Tomato"), QStringLiteral("Flour"), QStringLiteral("Jus d'orange"),
             QStringLiteral("Basil")});
    WriteStorageFile(SampleLines());
    Start();
    for (const char* name : {"Tomatoes", "Jus dorange", "Milk"}) {
        ASSERT_NE(Item(name), nullptr) << name;
        Item(name)->SetPurchased(true);
    }
    Frame().RouteCommand(CommandIds::kCheckout);
    // What is left keeps the order of the database, Flour before Basil, not that of the list.
    EXPECT_EQ(Ingredients(), (QStringList{"Flour", "Basil"}));
    EXPECT_EQ(Item("Milk"), nullptr);
}

TEST_F(PocketCookWindowTest, TheSampleSetUpMakesBothFeaturesWork)
{
    WriteStorageFile(SampleLines());
    QProcess script;
    // setProcessEnvironment() replaces the whole environment, so PATH and the rest are carried
    // over from this process first.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PELMORA_BUILD"), QStringLiteral(PELMORA_BUILD_DIR));
    script.setProcessEnvironment(environment);
    script.start(QStringLiteral("bash"),
                 {QStringLiteral(PELMORA_SOURCE_DIR "/tools/pocket-cook-sample.sh")});
    ASSERT_TRUE(script.waitForFinished(60000));
    ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    Reopen();

    Start();
    ASSERT_TRUE(m_app->IsPocketCookInstalled());
    const QStringList names = PocketCookNames();
    // A lower bound leaves room for the sample file to grow.
    EXPECT_GE(names.size(), 12) << names.join(", ").toStdString();
    for (const char* name : {"Eggs", "Tomatoes", "Milk", "Bakers Chocolate"}) {
        EXPECT_TRUE(names.contains(QString::fromUtf8(name)))
            << name << names.join(", ").toStdString();
    }
    EXPECT_EQ(Item("Flour")->GetQuantity(), 1.5f);
    EXPECT_EQ(Item("Flour")->GetUnit(), QStringLiteral("cups"));
    EXPECT_EQ(Item("Butter")->GetQuantity(), 0.25f);
    EXPECT_EQ(Item("Butter")->GetPrice(), 3.99f);
    EXPECT_GE(List().Data().TipMap().size(), 30);
    EXPECT_TRUE(List().HasShoppingTip(*Item("Milk")));
    EXPECT_TRUE(List().HasShoppingTip(*Item("Tomatoes")));
}
