// The directory edit: its folder chooser, scripted like any modal window, and read-only.

#include "platform/widgets/DirectoryEdit.h"
#include "tests/support/Harness.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vx::test;

TEST(DirectoryEdit, BrowseOpensTheFolderChooser_AcceptedItsFolderReplacesTheText_ReadOnlyDoesNot)
{
    QTemporaryDir pasta;
    vx::DirectoryEdit edit;
    QString mudou;
    edit.onChange = [&](const QString &t) { mudou = t; };
    Modals modals;
    modals.expect("dlgDiretorio", [&](QWidget &d) {
        auto &dialogo = dynamic_cast<QFileDialog &>(d);
        dialogo.setDirectory(pasta.path());
        static_cast<QDialog &>(dialogo).accept(); // the chooser's own accept, as its button does
    });
    edit.browse();
    modals.verify();
    EXPECT_EQ(QDir::fromNativeSeparators(edit.text()), pasta.path());
    EXPECT_EQ(mudou, edit.text());
    modals.expect("dlgDiretorio", [](QWidget &d) { reject(d); });
    edit.browse();
    EXPECT_EQ(QDir::fromNativeSeparators(edit.text()), pasta.path()) << "cancelled: unchanged";
    edit.setReadOnly(true);
    edit.browse(); // no chooser: the strict harness fails on any window
    EXPECT_FALSE(edit.browseButton()->isEnabled());
}
