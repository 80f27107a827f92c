// SPDX-FileCopyrightText: The veluiextra developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "EditTestCase.h"
#include "FullDisk.h"
#include "ModalDriver.h"
#include "OrdinaryUser.h"
#include "VelMenuView.h"

#include <QFileSystemModel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrl>

#include <memory>

/// What the user hears of what could not be done, and what the menu shows then.
class tst_VelMenuViewFailures : public EditTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void tellsThatThereIsNoFolderForANewItem();
    void tellsThatTheFolderForANewItemIsGone_data();
    void tellsThatTheFolderForANewItemIsGone();
    void tellsThatANewItemCannotBeSaved_data();
    void tellsThatANewItemCannotBeSaved();
    void tellsThatAnOrderCannotBeSaved_data();
    void tellsThatAnOrderCannotBeSaved();
    void tellsWhyAnEntryCannotBeDeleted();
    void tellsWhatIsLeftOfAFolder();
    void tellsThatACanceledItemStays();
    void saysNothingOfWhatOthersDeleted();
    void tellsWhatIsNoFile_data();
    void tellsWhatIsNoFile();
    void tellsThatTheOrderOfADropCannotBeSaved();

private:
    void show(const QString &directory, int rows);
    /// The text told last; fails the test unless it is the only one, of a failure.
    QString told() const;

    std::unique_ptr<VelMenuView> m_view;
    std::unique_ptr<QSignalSpy> m_told;
    std::unique_ptr<QSignalSpy> m_changes;
};

void tst_VelMenuViewFailures::show(const QString &directory, int rows)
{
    m_view = std::make_unique<VelMenuView>(directory, -1, true);
    m_told = std::make_unique<QSignalSpy>(m_view.get(), &VelMenuView::told);
    m_changes = std::make_unique<QSignalSpy>(m_view.get(), &VelMenuView::changed);
    if (rows > 0)
        QVERIFY(open(*m_view, directory, rows));
}

QString tst_VelMenuViewFailures::told() const
{
    if (m_told->size() != 1 || m_told->at(0).at(1).toInt() != 2)
        return QStringLiteral("%1 texts were told").arg(m_told->size());
    return m_told->at(0).at(0).toString();
}

void tst_VelMenuViewFailures::tellsThatThereIsNoFolderForANewItem()
{
    const QString missing = menu() + QLatin1String("/none/deeper");
    show(missing, 0);
    const ModalDriver modal;
    QVERIFY(!m_view->createNew(false));
    QVERIFY(modal.finished());
    QCOMPARE(told(),
             QStringLiteral("Nothing can be created in %1, because there is no such folder.").arg(missing));
    QCOMPARE(m_changes->size(), 0);
    QCOMPARE(everythingIn(menu()), QStringList());
}

void tst_VelMenuViewFailures::tellsThatTheFolderForANewItemIsGone_data()
{
    QTest::addColumn<QString>("gone");
    QTest::addColumn<bool>("folder");
    QTest::newRow("the menu, an entry") << "" << false;
    QTest::newRow("the menu, a folder") << "" << true;
    QTest::newRow("the selected folder, an entry") << "/sub" << false;
    QTest::newRow("the selected folder, a folder") << "/sub" << true;
}

void tst_VelMenuViewFailures::tellsThatTheFolderForANewItemIsGone()
{
    QFETCH(QString, gone);
    QFETCH(bool, folder);
    const QString sub = writeFolder(QStringLiteral("sub"), QStringLiteral("Sub"));
    show(menu(), 1);
    if (!gone.isEmpty())
        select(*m_view, sub);
    // Nobody has noticed yet.
    QVERIFY(QDir(menu() + gone).removeRecursively());
    const QStringList before = everythingIn(this->folder());
    const ModalDriver modal;
    QVERIFY(!m_view->createNew(folder));
    QVERIFY(modal.finished());
    QCOMPARE(
        told(),
        QStringLiteral("Nothing can be created in %1, because there is no such folder.").arg(menu() + gone));
    QCOMPARE(everythingIn(this->folder()), before);
}

void tst_VelMenuViewFailures::tellsThatANewItemCannotBeSaved_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("file");
    QTest::newRow("entry") << false << "shortcut.desktop";
    QTest::newRow("folder") << true << "group";
}

void tst_VelMenuViewFailures::tellsThatANewItemCannotBeSaved()
{
    QFETCH(bool, folder);
    QFETCH(QString, file);
    show(menu(), 0);
    const ModalDriver modal;
    {
        const FullDisk full;
        QVERIFY(!m_view->createNew(folder));
    }
    QVERIFY(modal.finished());
    QCOMPARE(
        told(),
        QStringLiteral("%1/%2 could not be saved. Make sure that the folder %1 may be written and that the "
                       "disk is not full, then try again.")
            .arg(menu(), file));
    QCOMPARE(m_changes->size(), 1);
}

void tst_VelMenuViewFailures::tellsThatAnOrderCannotBeSaved_data()
{
    QTest::addColumn<QString>("how");
    for (const char *how : {"up", "down", "new", "in the folder"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

void tst_VelMenuViewFailures::tellsThatAnOrderCannotBeSaved()
{
    QFETCH(QString, how);
    QDir().mkpath(menu() + QLatin1String("/.directory/mine"));
    const QString b = writeLetters("abc").at(1);
    show(menu(), 3);
    select(*m_view, b);
    if (how == QLatin1String("up"))
        m_view->slotUp();
    else if (how == QLatin1String("down"))
        m_view->slotDown();
    else if (how == QLatin1String("new"))
        QVERIFY(m_view->fixSortOrderForNew(QStringLiteral("x"), 0, files(*m_view)->index(menu())));
    else
        m_view->fixSortOrderInDir(m_view->selectedItem(), true);
    QCOMPARE(told(),
             QStringLiteral("The order of the folder %1 could not be saved. Make sure that the folder may be "
                            "written and that the disk is not full, then try again.")
                 .arg(menu()));
    QCOMPARE(m_changes->size(), how == QLatin1String("up") || how == QLatin1String("down") ? 1 : 0);
}

void tst_VelMenuViewFailures::tellsWhyAnEntryCannotBeDeleted()
{
    const QString a = writeLetters("a").constFirst();
    show(menu(), 1);
    select(*m_view, a);
    const OrdinaryUser user(folder());
    QVERIFY(QFile::setPermissions(menu(), QFile::ReadOwner | QFile::ExeOwner));
    ModalDriver modal;
    announceDeleteQuestion(modal, QMessageBox::Yes);
    m_view->slotDel();
    QVERIFY(QFile::setPermissions(menu(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(modal.finished());
    QCOMPARE(
        told(),
        QStringLiteral("%1 could not be deleted: Permission denied. Make sure that the folder that holds it "
                       "may be written, then try again.")
            .arg(a));
    QCOMPARE(m_changes->size(), 1);
    QVERIFY(QFile::exists(a));
}

void tst_VelMenuViewFailures::tellsWhatIsLeftOfAFolder()
{
    const QString sub = writeFolder(QStringLiteral("sub"), QStringLiteral("Sub"));
    const QString kept = writeEntry(QStringLiteral("sub/closed/x.desktop"), QStringLiteral("X"));
    writeEntry(QStringLiteral("sub/y.desktop"), QStringLiteral("Y"));
    show(menu(), 1);
    select(*m_view, sub);
    const OrdinaryUser user(folder());
    const QString closed = sub + QLatin1String("/closed");
    QVERIFY(QFile::setPermissions(closed, QFile::ReadOwner | QFile::ExeOwner));
    ModalDriver modal;
    announceDeleteQuestion(modal, QMessageBox::Yes);
    m_view->slotDel();
    QVERIFY(QFile::setPermissions(closed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(modal.finished());
    QCOMPARE(told(),
             QStringLiteral(
                 "%1 was deleted in part only, because %2 could not be deleted: Permission denied. Make "
                 "sure that its folder may be written, then delete the rest.")
                 .arg(sub, kept));
    QCOMPARE(m_changes->size(), 1);
    QVERIFY(!QFile::exists(sub + QLatin1String("/y.desktop")));
}

void tst_VelMenuViewFailures::tellsThatACanceledItemStays()
{
    show(menu(), 0);
    std::unique_ptr<OrdinaryUser> user;
    ModalDriver modal;
    modal.handle([&](QWidget *dialog) {
        user = std::make_unique<OrdinaryUser>(folder());
        QVERIFY(QFile::setPermissions(menu(), QFile::ReadOwner | QFile::ExeOwner));
        reject(dialog);
    });
    QVERIFY(!m_view->createNew(false));
    QVERIFY(QFile::setPermissions(menu(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(modal.finished());
    QCOMPARE(told(),
             QStringLiteral("%1/shortcut.desktop could not be deleted: Permission denied. Make sure that the "
                            "folder that holds it may be written, then try again.")
                 .arg(menu()));
}

void tst_VelMenuViewFailures::saysNothingOfWhatOthersDeleted()
{
    const QString a = writeLetters("a").constFirst();
    show(menu(), 1);
    select(*m_view, a);
    ModalDriver modal;
    modal.handle([&](QWidget *box) {
        QVERIFY(QFile::remove(a));
        qobject_cast<QMessageBox *>(box)->button(QMessageBox::Yes)->click();
    });
    m_view->slotDel();
    QVERIFY(modal.finished());
    QCOMPARE(m_told->size(), 0);
    QCOMPARE(m_changes->size(), 1);
}

void tst_VelMenuViewFailures::tellsWhatIsNoFile_data()
{
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QString>("shown");
    const QString address = QStringLiteral("http://example.org/x");
    QTest::newRow("first") << QStringList{address, QString()} << address;
    QTest::newRow("after a file") << QStringList{QString(), address} << address;
    QTest::newRow("password") << QStringList{QStringLiteral("ftp://me:secret@example.org/")}
                              << "ftp://me@example.org/";
    QTest::newRow("long") << QStringList{QStringLiteral("data:,") + QString(5000, QLatin1Char('x'))}
                          << QStringLiteral("data:,") + QString(194, QLatin1Char('x'))
            + QStringLiteral("...");
}

// An empty URL stands for a file that could be moved.
void tst_VelMenuViewFailures::tellsWhatIsNoFile()
{
    QFETCH(QStringList, urls);
    QFETCH(QString, shown);
    writeEntry(QStringLiteral("a.desktop"), QStringLiteral("A"));
    const QString file = write(QStringLiteral("outside/f.desktop"), entryText(QStringLiteral("F")));
    const QStringList before = everythingIn(folder());
    show(menu(), 1);
    QList<QUrl> dropped;
    for (const QString &url : urls)
        dropped.append(url.isEmpty() ? QUrl::fromLocalFile(file) : QUrl(url));
    QMimeData data;
    data.setUrls(dropped);
    const ModalDriver modal;
    QVERIFY(!m_view->model()->dropMimeData(&data, Qt::MoveAction, -1, -1, m_view->rootIndex()));
    QVERIFY(modal.finished());
    QCOMPARE(told(),
             QStringLiteral("%1 is no file on this computer. Nothing was moved or copied.").arg(shown));
    QCOMPARE(everythingIn(folder()), before);
    QCOMPARE(m_changes->size(), 0);
}

void tst_VelMenuViewFailures::tellsThatTheOrderOfADropCannotBeSaved()
{
    writeEntry(QStringLiteral("a.desktop"), QStringLiteral("A"));
    QVERIFY(QDir().mkdir(menu() + QLatin1String("/.directory")));
    const QString file = write(QStringLiteral("outside/f.desktop"), entryText(QStringLiteral("F")));
    show(menu(), 1);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    QVERIFY(m_view->model()->dropMimeData(&data, Qt::MoveAction, 0, 0, m_view->rootIndex()));
    QVERIFY(QFile::exists(menu() + QLatin1String("/f.desktop")));
    QCOMPARE(told(),
             QStringLiteral("The order of the folder %1 could not be saved. Make sure that the folder may be "
                            "written and that the disk is not full, then try again.")
                 .arg(menu()));
    QCOMPARE(m_changes->size(), 1);
}

VEL_TEST_MAIN(tst_VelMenuViewFailures)

#include "tst_VelMenuViewFailures.moc"
