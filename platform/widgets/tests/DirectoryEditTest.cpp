// The directory edit: its folder chooser, scripted like any modal window, and read-only.

#include "platform/widgets/DirectoryEdit.h"
#include "tests/support/Harness.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vx::test;

// Drives browse() with scripted choosers: a handler is registered for the window name dlgDiretorio
// before the call, acts on the QFileDialog it receives and closes it, so the edit's text can be
// checked as soon as browse() returns. The cases cover folder, save and open choosers, the folder
// a chooser starts in, and the hook that runs ahead of it. Paths are compared after
// fromNativeSeparators(), because the text may hold the platform's own separators.
TEST(DirectoryEdit, BrowseOpensTheFolderChooser_AcceptedItsFolderReplacesTheText_ReadOnlyDoesNot)
{
    QTemporaryDir pasta;
    vx::DirectoryEdit edit;
    QString mudou;
    edit.onChange = [&](const QString &t) { mudou = t; };
    Modals modals;
    modals.expect("dlgDiretorio", [&](QWidget &d) {
        // The reference form of dynamic_cast throws when the window is not a QFileDialog, so a
        // wrong window fails the test here.
        auto &dialogo = dynamic_cast<QFileDialog &>(d);
        dialogo.setDirectory(pasta.path());
        // QFileDialog makes its accept() protected; the call through QDialog compiles, and virtual
        // dispatch still reaches the file dialog's override.
        static_cast<QDialog &>(dialogo).accept(); // the chooser's own accept, as its button does
    });
    edit.browse();
    modals.verify();
    EXPECT_EQ(QDir::fromNativeSeparators(edit.text()), pasta.path());
    // mudou stays empty until onChange runs, so equality with the chosen path also proves that the
    // callback fired.
    EXPECT_EQ(mudou, edit.text());
    modals.expect("dlgDiretorio", [](QWidget &d) { reject(d); });
    edit.browse();
    EXPECT_EQ(QDir::fromNativeSeparators(edit.text()), pasta.path()) << "cancelled: unchanged";
    edit.setReadOnly(true);
    edit.browse(); // no chooser: the strict harness fails on any window
    EXPECT_FALSE(edit.browseButton()->isEnabled());
}

TEST(DirectoryEdit, SaveFile_TheFilterListsNamesOfEitherCase_TheSuffixIsAddedWhenMissing)
{
    QTemporaryDir pasta;
    // Two names match the filter with suffixes in opposite case; the csv file is the one that must
    // be left out.
    for (const char *nome : {"EFD_1.TXT", "efd_2.txt", "outro.csv"}) {
        QFile f(pasta.filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    vx::DirectoryEdit edit;
    edit.setSaveFile(QStringLiteral("Arquivo de Geração"), QStringLiteral("Txt"), QStringLiteral("Arquivo TXT (*.TXT)"));
    edit.setText(pasta.filePath(QStringLiteral("novo")));
    Modals modals;
    modals.expect("dlgDiretorio", [&](QWidget &d) {
        auto &dialogo = dynamic_cast<QFileDialog &>(d);
        EXPECT_EQ(dialogo.windowTitle(), "Arquivo de Geração");
        EXPECT_EQ(dialogo.defaultSuffix(), "Txt");
        // The patterns of the filter, as the dialog matches the folder's names with them.
        const QString filtro = dialogo.nameFilters().value(0);
        // Takes what stands between the parentheses: "Arquivo TXT (*.TXT)" becomes "*.TXT)" after
        // mid() and "*.TXT" after chopped(1). The split on spaces below allows for several
        // patterns in one filter.
        const QString padroes = filtro.mid(filtro.indexOf(QLatin1Char('(')) + 1).chopped(1);
        EXPECT_EQ(QDir(pasta.path()).entryList(padroes.split(QLatin1Char(' ')), QDir::Files, QDir::Name),
                  QStringList({"EFD_1.TXT", "efd_2.txt"}))
            << filtro.toStdString();
        EXPECT_TRUE(dialogo.testOption(QFileDialog::HideNameFilterDetails));
        // Nothing is typed in the chooser, so the name it accepts is the "novo" it took from the
        // edit's text.
        static_cast<QDialog &>(dialogo).accept();
    });
    edit.browse();
    modals.verify();
    // "novo" has no suffix, so the default one is appended with its case kept: "novo.Txt".
    EXPECT_EQ(QDir::fromNativeSeparators(edit.text()), pasta.filePath(QStringLiteral("novo.Txt")));
}

TEST(DirectoryEdit, OpenFile_ChoosesAnExistingFile_StartsInTheInitialFolder_TheHintNamesTheButton)
{
    QTemporaryDir pasta;
    {
        // The inner braces close the empty file before the chooser needs to find it.
        QFile f(pasta.filePath(QStringLiteral("limites.xlsx")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    vx::DirectoryEdit edit;
    edit.setOpenFile(QStringLiteral("Arquivo CYCRED"), QStringLiteral("Arquivo xlsx (*.xlsx)"));
    edit.setBrowseHint(QStringLiteral("Arquivo à ser comparado"));
    edit.setInitialFolder(pasta.path());
    EXPECT_EQ(edit.browseButton()->toolTip(), "Arquivo à ser comparado");
    Modals modals;
    modals.expect("dlgDiretorio", [&](QWidget &d) {
        auto &dialogo = dynamic_cast<QFileDialog &>(d);
        EXPECT_EQ(dialogo.windowTitle(), "Arquivo CYCRED");
        EXPECT_EQ(dialogo.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(QDir(dialogo.directory()).absolutePath(), QDir(pasta.path()).absolutePath()) << "nothing typed: the initial folder";
        // fileNameEdit is the name Qt gives the line edit inside its own, non-native dialog; a
        // native chooser would have no such child to find.
        dialogo.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("limites.xlsx"));
        static_cast<QDialog &>(dialogo).accept();
    });
    edit.browse();
    modals.verify();
    EXPECT_EQ(QDir::fromNativeSeparators(edit.text()), pasta.filePath(QStringLiteral("limites.xlsx")));
    modals.expect("dlgDiretorio", [&](QWidget &d) {
        auto &dialogo = dynamic_cast<QFileDialog &>(d);
        dialogo.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("ausente.xlsx"));
        static_cast<QDialog &>(dialogo).accept();
    });
    edit.browse();
    EXPECT_EQ(QDir::fromNativeSeparators(edit.text()), pasta.filePath(QStringLiteral("limites.xlsx"))) << "a missing file is not taken";
}

TEST(DirectoryEdit, ABlankTextOpensTheChooserWhereTheOwnerSays_ATypedFolderWins)
{
    // Two separate folders, so that the one the chooser opened in can be told apart.
    QTemporaryDir pasta, inicio;
    vx::DirectoryEdit edit;
    edit.setInitialFolder(inicio.path());
    Modals modals;
    QString aberta;
    modals.expect("dlgDiretorio", [&](QWidget &d) {
        // The folder is copied out here because the dialog is only at hand inside the handler.
        aberta = dynamic_cast<QFileDialog &>(d).directory().absolutePath();
        reject(d);
    });
    edit.browse();
    EXPECT_EQ(aberta, QDir(inicio.path()).absolutePath());
    // The initial folder is still set at this point; a text that is not blank must take precedence
    // over it.
    edit.setText(pasta.path());
    modals.expect("dlgDiretorio", [&](QWidget &d) {
        aberta = dynamic_cast<QFileDialog &>(d).directory().absolutePath();
        reject(d);
    });
    edit.browse();
    modals.verify();
    EXPECT_EQ(aberta, QDir(pasta.path()).absolutePath());
}

TEST(DirectoryEdit, BeforeBrowse_RunsFirst_TheChooserProposesTheNameItSet)
{
    QTemporaryDir pasta;
    vx::DirectoryEdit edit;
    edit.setSaveFile(QStringLiteral("Arquivo a ser Exportado"), QStringLiteral("Txt"), QStringLiteral("Arquivo CSV (*.CSV)"));
    int vezes = 0;
    edit.beforeBrowse = [&] {
        ++vezes;
        // The hook changes the text itself, so browse() has to read the text after calling it;
        // read earlier, the proposed name would be blank.
        edit.setText(pasta.filePath(QStringLiteral("Extrato_20160301_20160331.CSV")));
    };
    Modals modals;
    modals.expect("dlgDiretorio", [&](QWidget &d) {
        auto &dialogo = dynamic_cast<QFileDialog &>(d);
        // Checked while the chooser is open: the hook has already run, and just once.
        EXPECT_EQ(vezes, 1);
        EXPECT_EQ(QFileInfo(dialogo.selectedFiles().value(0)).fileName(), QStringLiteral("Extrato_20160301_20160331.CSV"));
        reject(d);
    });
    edit.browse();
    modals.verify();
    EXPECT_EQ(QFileInfo(edit.text()).fileName(), QStringLiteral("Extrato_20160301_20160331.CSV")) << "a cancelled chooser keeps it";
}
