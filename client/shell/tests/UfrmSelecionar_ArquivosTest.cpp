// The import file selection dialog: what it lists, the counts it shows, choosing and
// removing, and what the caller gets back.

#include "client/shell/UfrmSelecionar_Arquivos.h"

#include "platform/widgets/Modal.h"
#include "tests/support/Harness.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Makes a temporary folder holding one empty file per given name. QTemporaryDir deletes the folder
// with the object, so a Pasta has to outlive the dialog that lists it.
class Pasta {
public:
    explicit Pasta(const QStringList &arquivos)
    {
        for (const QString &nome : arquivos) {
            QFile f(dir_.filePath(nome));
            // Opening for writing creates the file; nothing is written, because the tests look at
            // names alone. It is closed when f leaves the loop body.
            f.open(QIODevice::WriteOnly);
        }
    }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

QStringList itens(QListWidget *lista)
{
    QStringList out;
    for (int i = 0; i < lista->count(); ++i)
        out << lista->item(i)->text();
    return out;
}

// Looks the label up by object name, so the tests depend on the dialog's widget names as well as
// on its wording.
QString texto(QWidget &w, const char *nome) { return find<QLabel>(&w, nome)->text(); }

// The callers' contract: create, give the folder, show modally, copy the chosen names.
QStringList Selecionar_Arquivos(const QString &pasta)
{
    TfrmSelecionar_Arquivo w(nullptr);
    // The folder is set before the window is shown, the same order every test here follows.
    w.Path_Arquivos = pasta;
    vx::showModal(w);
    // The names are returned by value while the dialog is still alive, so the result outlasts it.
    return w.Arquivos_Selecionados();
}

} // namespace

TEST(SelecionarArquivos, FolderWithoutImportFiles_FindsNothing_AndSelectAllSelectsNothing)
{
    // Two near misses for the default mask *.ARQ: another extension, and a name that is the
    // extension alone, without a dot.
    Pasta pasta({"notas.txt", "ARQ"});
    TfrmSelecionar_Arquivo w(nullptr);
    w.Path_Arquivos = pasta.path();
    showWindow(&w);

    EXPECT_EQ(w.windowTitle(), QStringLiteral("Selecionar Arquivos"));
    EXPECT_EQ(texto(w, "stxtTotalArqsEncontrados"), QStringLiteral("Nenhum Arquivo Encontrado"));
    EXPECT_EQ(texto(w, "stxtTotalArqsSelecionados"), QStringLiteral("Nenhum Arquivo Selecionado"));
    EXPECT_EQ(texto(w, "stxtPath"), pasta.path());
    // With nothing listed, select all has to leave the "Nenhum" wording in place rather than show
    // a count of zero.
    click(&w, "btnMail_Selecionar_Todos");
    EXPECT_TRUE(itens(w.lboxSelecionado).isEmpty());
    EXPECT_EQ(texto(w, "stxtTotalArqsSelecionados"), QStringLiteral("Nenhum Arquivo Selecionado"));
}

TEST(SelecionarArquivos, FoundCount_OneAndMany)
{
    struct Case {
        QStringList files;
        const char *text;
    };
    // One file takes the singular wording and three the plural. The second folder holds four
    // files, but leia.txt does not match the mask, so the count is 3.
    for (const Case &c : {Case{{"EDI_0001.ARQ"}, "1 Arquivo Encontrado"},
                          Case{{"B.ARQ", "A.ARQ", "C.ARQ", "leia.txt"}, "3 Arquivos Encontrados"}}) {
        Pasta pasta(c.files);
        TfrmSelecionar_Arquivo w(nullptr);
        w.Path_Arquivos = pasta.path();
        showWindow(&w);
        EXPECT_EQ(texto(w, "stxtTotalArqsEncontrados"), QString::fromUtf8(c.text));
    }
}

TEST(SelecionarArquivos, SelectAll_TakesEveryFileInListOrder_RemoveAllEmpties)
{
    // The files are created as B, A, C, so the expected A, B, C comes from the list's sorting and
    // not from the order of creation.
    Pasta pasta({"B.ARQ", "A.ARQ", "C.ARQ"});
    TfrmSelecionar_Arquivo w(nullptr);
    w.Path_Arquivos = pasta.path();
    showWindow(&w);

    click(&w, "btnMail_Selecionar_Todos");
    EXPECT_EQ(itens(w.lboxSelecionado), QStringList({"A.ARQ", "B.ARQ", "C.ARQ"}));
    EXPECT_EQ(texto(w, "stxtTotalArqsSelecionados"), QStringLiteral("3 Arquivos Selecionados"));

    click(&w, "btnMail_Selecionar_Todos");
    EXPECT_EQ(itens(w.lboxSelecionado).size(), 3) << "select all starts over, it does not add twice";

    click(&w, "btnMail_Remover_Todos");
    EXPECT_TRUE(itens(w.lboxSelecionado).isEmpty());
    EXPECT_EQ(texto(w, "stxtTotalArqsSelecionados"), QStringLiteral("Nenhum Arquivo Selecionado"));
}

TEST(SelecionarArquivos, SameFileTwice_KeepsOneEntry_RemoveTakesTheHighlightedName)
{
    Pasta pasta({"A.ARQ", "B.ARQ"});
    TfrmSelecionar_Arquivo w(nullptr);
    w.Path_Arquivos = pasta.path();
    showWindow(&w);

    click(&w, "btnMail_Selecionar");
    EXPECT_TRUE(itens(w.lboxSelecionado).isEmpty()) << "no file highlighted";

    // Rows count from 0 in the sorted list, so row 1 is B.ARQ.
    selectRow(w.flboxArquivos, 1);
    click(&w, "btnMail_Selecionar");
    // The second click offers a name that is already chosen; the list and its count both stay at
    // one.
    click(&w, "btnMail_Selecionar");
    EXPECT_EQ(itens(w.lboxSelecionado), QStringList{"B.ARQ"});
    EXPECT_EQ(texto(w, "stxtTotalArqsSelecionados"), QStringLiteral("1 Arquivo Selecionado"));

    // A double click chooses like the button does. A.ARQ lands after B.ARQ: single choices keep
    // the order in which they were made, while select all follows the file list.
    doubleClick(w.flboxArquivos, w.flboxArquivos->model()->index(0, 0));
    EXPECT_EQ(itens(w.lboxSelecionado), QStringList({"B.ARQ", "A.ARQ"}));

    // Row 0 of the chosen names is B.ARQ, although row 0 of the file list is A.ARQ. Removal goes
    // by the highlight in the list of chosen names.
    selectRow(w.lboxSelecionado, 0);
    click(&w, "btnMail_Remover");
    EXPECT_EQ(itens(w.lboxSelecionado), QStringList{"A.ARQ"});

    doubleClick(w.lboxSelecionado, w.lboxSelecionado->model()->index(0, 0));
    EXPECT_TRUE(itens(w.lboxSelecionado).isEmpty());
    EXPECT_EQ(texto(w, "stxtTotalArqsSelecionados"), QStringLiteral("Nenhum Arquivo Selecionado"));
}

TEST(SelecionarArquivos, Ok_ReturnsTheSelection_CancelarReturnsNothingEvenAfterChoosing)
{
    Pasta pasta({"A.ARQ", "B.ARQ"});
    {
        // The lambda plays the user. It is registered before Selecionar_Arquivos runs, because
        // that call returns only once the dialog has closed.
        Modals modals;
        modals.expect<TfrmSelecionar_Arquivo>("TfrmSelecionar_Arquivo", [](TfrmSelecionar_Arquivo &w) {
            click(&w, "btnMail_Selecionar_Todos");
            // Despite its name, btnFiltrar is the button that accepts: the caller gets the chosen
            // names after it.
            click(&w, "btnFiltrar");
        });
        EXPECT_EQ(Selecionar_Arquivos(pasta.path()), QStringList({"A.ARQ", "B.ARQ"}));
    }
    {
        Modals modals;
        modals.expect<TfrmSelecionar_Arquivo>("TfrmSelecionar_Arquivo", [](TfrmSelecionar_Arquivo &w) {
            click(&w, "btnMail_Selecionar_Todos");
            // Two names are chosen at this point, so an empty result means that cancelling
            // discards them.
            click(&w, "btnCancelar");
        });
        EXPECT_TRUE(Selecionar_Arquivos(pasta.path()).isEmpty());
    }
    {
        Modals modals;
        modals.expect<TfrmSelecionar_Arquivo>("TfrmSelecionar_Arquivo", [](TfrmSelecionar_Arquivo &w) {
            click(&w, "btnMail_Selecionar_Todos");
            // Escape counts as cancelling, also with names already chosen.
            pressKey(&w, Qt::Key_Escape);
        });
        EXPECT_TRUE(Selecionar_Arquivos(pasta.path()).isEmpty());
    }
}

TEST(SelecionarArquivos, FolderWithMask_ListsTheMaskedFilesWhateverTheirCase)
{
    Pasta pasta({"cert01.txt", "CERT02.TXT", "CERT00.OK", "X.ARQ"});
    // The mask may follow either a slash or a backslash, whatever the platform's own separator is.
    for (const QString &separador : {QStringLiteral("/"), QStringLiteral("\\")}) {
        TfrmSelecionar_Arquivo w(nullptr);
        w.Path_Arquivos = pasta.path() + separador + QStringLiteral("*.TXT");
        showWindow(&w);
        // The order is case-sensitive: 'C' sorts before 'c', so CERT02.TXT precedes cert01.txt
        // although 01 is below 02.
        EXPECT_EQ(itens(w.flboxArquivos), QStringList({"CERT02.TXT", "cert01.txt"}));
        // The label shows the path as it was given, mask included, not the folder split from it.
        EXPECT_EQ(texto(w, "stxtPath"), w.Path_Arquivos);
    }
    // A path without a mask gets the default *.ARQ. With a mask, the separator in front of it is
    // dropped from the folder too.
    EXPECT_EQ(TfrmSelecionar_Arquivo::Separar_Pasta_Mascara(QStringLiteral("/dados/stm")).Mascara, QStringLiteral("*.ARQ"));
    EXPECT_EQ(TfrmSelecionar_Arquivo::Separar_Pasta_Mascara(QStringLiteral("/dados/stm\\*.txt")).Pasta, QStringLiteral("/dados/stm"));
}

TEST(SelecionarArquivos, EveryFileMask_ListsNamesWithoutADotToo)
{
    Pasta pasta({"RND00123", "cert01.txt", "X.ARQ"});
    TfrmSelecionar_Arquivo w(nullptr);
    // Read as a plain wildcard, *.* would demand a dot and miss RND00123; here it stands for every
    // file.
    w.Path_Arquivos = pasta.path() + QStringLiteral("/*.*");
    showWindow(&w);
    EXPECT_EQ(itens(w.flboxArquivos), QStringList({"RND00123", "X.ARQ", "cert01.txt"}));
    EXPECT_TRUE(TfrmSelecionar_Arquivo::Termina_em_Mascara(QStringLiteral("/edi/zavov/*.*")));
    // A star in a folder name further up does not make the path end in a mask.
    EXPECT_FALSE(TfrmSelecionar_Arquivo::Termina_em_Mascara(QStringLiteral("/edi/zav*ov/Download")));
}
