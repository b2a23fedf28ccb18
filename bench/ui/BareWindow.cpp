// The yardstick of the start benchmark: a bare Qt main window of the list
// window's size with a menu bar of two menus, a tool bar and a line of text,
// so that the same parts of Qt start as in Pelmora (widgets, styles, fonts
// through fontconfig).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    QMenu* list = window.menuBar()->addMenu(QStringLiteral("List"));
    list->addAction(QStringLiteral("Import..."));
    list->addAction(QStringLiteral("Export..."));
    window.menuBar()->addMenu(QStringLiteral("Options"))->addAction(QStringLiteral("Settings"));
    window.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("New"));
    QLabel text(QStringLiteral("Milk, 2 lb of cheese, bread and a dozen eggs"));
    window.setCentralWidget(&text);
    window.resize(240, 320);
    window.show();
    const int result = QApplication::exec();
    window.takeCentralWidget();
    return result;
}
