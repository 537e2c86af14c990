// The customers' reception windows: the sender check, one summary page per item with its
// deliveries and supplementary data, the printed forms of dates and quantities, the customer
// tables, the messages, and the print sent to the printer (captured by the redirect).

#include "client/edi/UfrmRecepcao_Arquivos.h"
#include "client/edi/tests/Arquivos_RND_Teste.h"
#include "client/shell/UfrmSelecionar_Arquivos.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/files/IniFile.h"
#include "platform/report/Output.h"
#include "platform/widgets/WindowRegistry.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

using namespace vx::test;
using namespace rnd_teste;

// Declared at global scope, as inside the unnamed namespace below it would name a different
// function that has no definition.
void registerWindows_UfrmRecepcao_Arquivos();

namespace {

// Records of the files received, at the layout's positions.

QString ITP_Recepcao(const QString &transmissor, const QString &data = QStringLiteral("160315"))
{
    // Each pair is a position and a text. Positions count from 1 and the record type takes the
    // first three, so the fields here follow one another without gaps: the sender's 14 digits
    // start at 26 and end at 39. The date is in year, month, day order, so 160315 prints as
    // 15/03/16.
    return Registro(QStringLiteral("ITP"), {{4, QStringLiteral("001")}, {7, QStringLiteral("05")}, {9, QStringLiteral("00012")},
                                            {14, data}, {20, QStringLiteral("101500")}, {26, transmissor},
                                            {40, QStringLiteral("99887766000155")}});
}

QString Recepcao_PE1(const QString &item, const QString &decimais = QStringLiteral("2"), const QString &tipo = QStringLiteral("P"))
{
    // The item code may take positions 37 to 66. The digit at 127 tells how many decimals the
    // quantities of this item have, and the letter at 128 is its supply type; tests vary these
    // through the parameters.
    return Registro(QStringLiteral("PE1"), {{4, QStringLiteral("001")}, {7, QStringLiteral("000004512")}, {16, QStringLiteral("160310")},
                                            {37, item}, {67, QStringLiteral("FORN-") + item.left(10)}, {97, QStringLiteral("PC4500012")},
                                            {127, decimais}, {128, tipo}});
}

QString Recepcao_PE2()
{
    // The quantities carry no decimal sign. 975 means 9.75 or 975 depending on the decimals digit
    // of the PE1 before it.
    return Registro(QStringLiteral("PE2"), {{4, QStringLiteral("160301")}, {10, QStringLiteral("004711")}, {20, QStringLiteral("160301")},
                                            {26, QStringLiteral("000000000050")}, {38, QStringLiteral("00000000000975")},
                                            {52, QStringLiteral("00000000000975")}, {66, QStringLiteral("000000000010")},
                                            {116, QStringLiteral("E")}});
}

// Slot 1 dated with 525, slot 2 with a zero date and 300, the rest blank.
QString Recepcao_PE3()
{
    // A slot is 17 characters wide: six for the date, two that hold 08 in slot 1, nine for the
    // quantity. Slot 1 starts at 4 and slot 2 at 21, which puts the second quantity at 29.
    return Registro(QStringLiteral("PE3"), {{4, QStringLiteral("160320")}, {10, QStringLiteral("08")}, {12, QStringLiteral("000000525")},
                                            {21, QStringLiteral("000000")}, {29, QStringLiteral("000000300")}});
}

QString Recepcao_PE5()
{
    // A slot is 16 characters wide: date, one digit, and a program number of nine. Slot 2
    // therefore starts at 20. The digit is printed as a word: 1 as Firme, 4 as Planejada.
    return Registro(QStringLiteral("PE5"), {{4, QStringLiteral("160320")}, {10, QStringLiteral("1")}, {11, QStringLiteral("000004512")},
                                            {20, QStringLiteral("160327")}, {26, QStringLiteral("4")}, {27, QStringLiteral("000004513")}});
}

QString Recepcao_PE6(const QString &material)
{
    // Belongs to the PE1 it follows. The material code at 18 is a parameter so that a test can
    // tell which item's page it ends up on.
    return Registro(QStringLiteral("PE6"), {{4, QStringLiteral("FATOR00001")}, {14, QStringLiteral("REV1")}, {18, material},
                                            {28, QStringLiteral("000000001500")}, {40, QStringLiteral("KG")}});
}

QString Recepcao_FTP()
{
    // Closes a file, but is not needed for printing: C001 in the test of three files ends without
    // it.
    return Registro(QStringLiteral("FTP"), {{4, QStringLiteral("00012")}, {9, QStringLiteral("000000010")}, {35, QStringLiteral("A")}});
}

// The sender check goes by the first eight digits, 59104273. A sender with another ending, such as
// 59104273999999, is accepted as well.
const QString kRaiz_Vozavev = QStringLiteral("59104273000155");
// The two codes differ at their twelfth character, within the twenty that the report prints, so
// the pages can be told apart.
const QString kItem_Recepcao1 = QStringLiteral("PECA-VZ-0001-ABCDEFGHIJKLMNOP"); // 30 characters
const QString kItem_Recepcao2 = QStringLiteral("PECA-VZ-0002-ABCDEFGHIJKLMNOP");

// Runs the reception windows on a temporary folder, with the printer redirected. A test writes
// files with gravar(), opens a customer's window with janela(), queues the expected messages and
// calls processar(); the print jobs are then found in impressos, one entry per printed file.
class RecepcaoArquivos : public RegistroTeste {
protected:
    RecepcaoArquivos() : RegistroTeste(QString())
    {
        // Needed before janela(), which has the windows created by class name from the registry.
        registerWindows_UfrmRecepcao_Arquivos();
        vx::report::setPrinterOutputFile(QDir(dir.path()).filePath(QStringLiteral("impressora.pdf")));
        // The hook keeps a copy of each job's pages, so they can be examined after the window has
        // finished with them.
        vx::report::setPrinterOutputHook([this](const vx::report::PageModel &m) { impressos.push_back(m); });
        QDir(dir.path()).mkpath(QStringLiteral("Download"));
    }
    ~RecepcaoArquivos() override
    {
        // Hook and output file are global and outlive the fixture. The hook holds a pointer to
        // this object, so if it stayed set, a later print would write to a vector that no longer
        // exists. It is cleared here, while the members are still alive.
        vx::report::setPrinterOutputHook({});
        vx::report::setPrinterOutputFile(QString());
    }

    std::unique_ptr<TfrmRecepcao_Arquivos> janela(const QString &classe, const QString &cliente)
    {
        // The reception folder is read from the ini file under a key that ends in the customer's
        // name. It is written before the window is created, so that the window works on the test's
        // folder.
        EXPECT_TRUE(vx::IniFile::write(vx::systemPath(QStringLiteral("Vandrelux_Cliente.ini")), QStringLiteral("EDI"),
                                       QStringLiteral("Pasta_Recepcao_") + cliente, pasta()));
        auto w = vx::WindowRegistry::instance().create<TfrmRecepcao_Arquivos>(classe, &session.main());
        // An ASSERT cannot be used in a function that returns a value, so a failed creation is
        // reported here without ending the test.
        EXPECT_TRUE(w);
        showWindow(w.get());
        return w;
    }

    QString pasta() const { return QDir(dir.path()).filePath(QStringLiteral("Download")); }
    void gravar(const QString &nome, const QStringList &linhas) { Gravar(QDir(pasta()), nome, linhas); }

    // Chooses every file and processes them.
    void processar(TfrmRecepcao_Arquivos &w)
    {
        Modals modals;
        // The selection dialog is modal and blocks the click that opens it, so its handler is
        // registered first. It marks every file in the folder and confirms.
        modals.expect<TfrmSelecionar_Arquivo>("TfrmSelecionar_Arquivo", [](TfrmSelecionar_Arquivo &s) {
            click(&s, "btnMail_Selecionar_Todos");
            click(&s, "btnFiltrar");
        });
        click(w.btnSelecionar_Arquivos);
        modals.verify();
        click(w.btnProcessar_Arquivos);
        // The caller has to queue the expected messages before calling processar(), since they
        // appear during the click and are checked here.
        messages.verify();
    }

    QTemporaryDir dir;
    std::vector<vx::report::PageModel> impressos;
};

} // namespace

TEST_F(RecepcaoArquivos, TwoItems_OnePagePerItem_WithTheirDeliveries_PE6WithItsItem)
{
    // The same two items are received without and with PE6 records, so the second pass shows that
    // the footer comes from them and that the other values don't change.
    for (const bool comPE6 : {false, true}) {
        SCOPED_TRACE(comPE6 ? "with PE6" : "without PE6");
        impressos.clear();
        // The folder is made anew on each pass, because the selection takes every file it finds
        // there. The captured jobs are cleared for the same reason: the count below is for one
        // pass.
        QDir(pasta()).removeRecursively();
        QDir().mkpath(pasta());
        QStringList linhas{ITP_Recepcao(kRaiz_Vozavev), Recepcao_PE1(kItem_Recepcao1), Recepcao_PE2(), Recepcao_PE3(), Recepcao_PE5()};
        if (comPE6)
            linhas << Recepcao_PE6(QStringLiteral("MATERIAL01"));
        // The second item has 0 decimals. Its 975 prints as 975, whereas 9.75 on the first item's
        // page is rounded to 10.
        linhas << Recepcao_PE1(kItem_Recepcao2, QStringLiteral("0")) << Recepcao_PE2() << Recepcao_PE3() << Recepcao_PE5();
        if (comPE6)
            linhas << Recepcao_PE6(QStringLiteral("MATERIAL02"));
        linhas << Recepcao_FTP();
        gravar(QStringLiteral("RND00101"), linhas);
        auto w = janela(QStringLiteral("TfrmRecepcao_Arquivos_Vozavev"), QStringLiteral("Vozavev"));
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Recepção de Arquivos Vozavev Vedoruza"));
        messages.expect(Information, "Total de Páginas Impressas :2").expect(Information, "Fim de Processamento");
        processar(*w);
        EXPECT_FALSE(w->isVisible()) << "a file was printed: the window closes";

        // One file gives one print job, and its items become the pages of that job.
        ASSERT_EQ(impressos.size(), 1u);
        const vx::report::PageModel &m = impressos.front();
        EXPECT_EQ(m.title(), QStringLiteral("Relatório Recepção Arquivos Didado"));
        ASSERT_EQ(m.pages().size(), 2u);
        const QString itens[] = {kItem_Recepcao1, kItem_Recepcao2};
        const QString materiais[] = {QStringLiteral("MATERIAL01"), QStringLiteral("MATERIAL02")};
        for (int p = 0; p < 2; ++p) {
            const vx::report::Page &page = m.pages()[std::size_t(p)];
            EXPECT_EQ(page.text(QStringLiteral("qrlTitulo")), QStringLiteral("Relatório Recepção Arquivos Eletrônicos"));
            EXPECT_EQ(page.text(QStringLiteral("qrdbNome_Arquivo")), QStringLiteral("RND00101"));
            // The expected text is cut from the record itself, positions 37 to 66, and shortened
            // to the twenty characters that are printed.
            EXPECT_EQ(page.text(QStringLiteral("qrdbCodigo_Item_Cliente")), Fatia(Recepcao_PE1(itens[p]), 37, 66).left(20));
            EXPECT_EQ(page.text(QStringLiteral("qrdbFabrica_Destino")), QStringLiteral("001 - Matriz"));
            EXPECT_EQ(page.text(QStringLiteral("qrdbData_Geracao_Movimento")), QStringLiteral("15/03/16"));
            EXPECT_EQ(page.text(QStringLiteral("qrdbQualificacao_Programacao")), QStringLiteral("Entrega"));
            // 975 by the decimals digit: 2 on item 1, 0 on item 2.
            EXPECT_EQ(page.text(QStringLiteral("qrdbQuantidade_Necessaria_Acumulada")), p == 0 ? QStringLiteral("10") : QStringLiteral("975"));
            // The PE3 row and the PE5 row of the item.
            EXPECT_EQ(page.texts(QStringLiteral("qrdbDt_Entr_Embarque_Item_01")), QStringList({"20/03/16", ""}));
            // The first entry is the PE3 row: 525 with two decimals is 5,25, and with none it
            // stays 525. The second is the PE5 row, which has no quantity.
            EXPECT_EQ(page.texts(QStringLiteral("qrdbQtd_Entr_Embarque_Item_01")),
                      QStringList({p == 0 ? QStringLiteral("5,25") : QStringLiteral("525"), QString()}));
            EXPECT_EQ(page.texts(QStringLiteral("qrdbDt_Entr_Embarque_Item_02")), QStringList({"", ""})) << "00/00/00 prints empty";
            EXPECT_EQ(page.texts(QStringLiteral("qrdbQtd_Entr_Embarque_Item_03")), QStringList({"", ""})) << "0 prints empty";
            // Here it is the other way round: the PE3 row is empty and the PE5 row holds the
            // values. Slot 2 has the digit 4.
            EXPECT_EQ(page.texts(QStringLiteral("qrdbID_Programacao_02")), QStringList({"", "Planejada"}));
            EXPECT_EQ(page.texts(QStringLiteral("qrdbID_Programacao_Atual_01")), QStringList({"", Fatia(Recepcao_PE5(), 11, 19)}));
            // Each page shows the material of its own PE6. Without that record the footer fields
            // are empty, and nothing is carried over from the other item.
            EXPECT_EQ(page.text(QStringLiteral("qrdbRodape_Codigo_Material")), comPE6 ? materiais[p] : QString());
            EXPECT_EQ(page.text(QStringLiteral("qrdbRodape_Fator_Conversao")), comPE6 ? QStringLiteral("FATOR00001") : QString());
        }
    }
}

TEST_F(RecepcaoArquivos, ThreeFiles_AnotherSenderRefused_TheOthersPrinted)
{
    gravar(QStringLiteral("A001"), {ITP_Recepcao(kRaiz_Vozavev), Recepcao_PE1(kItem_Recepcao1), Recepcao_PE2(), Recepcao_FTP()});
    // This sender has the root 51137859, which is Vovirov's in the customer table below, so
    // Vozavev's window refuses the file.
    gravar(QStringLiteral("B001"), {ITP_Recepcao(QStringLiteral("51137859000100")), Recepcao_PE1(kItem_Recepcao1), Recepcao_PE2(), Recepcao_FTP()});
    // The check reads the first line whatever its type.
    gravar(QStringLiteral("C001"), {Registro(QStringLiteral("XYZ"), {{26, QStringLiteral("59104273999999")}}), Recepcao_PE1(kItem_Recepcao2), Recepcao_PE2()});
    auto w = janela(QStringLiteral("TfrmRecepcao_Arquivos_Vozavev"), QStringLiteral("Vozavev"));
    // The messages follow the order of the files: A001 printed, B001 refused, C001 printed. The
    // page total is told per file, hence twice 1 and not a running 2.
    messages.expect(Information, "Total de Páginas Impressas :1")
        .expect(Information, "Arquivo B001 Não Pertence a Vozavev Vedoruza, Verifique!")
        .expect(Information, "Total de Páginas Impressas :1")
        .expect(Information, "Fim de Processamento");
    processar(*w);
    // The refused file counts in the progress too. The window is hidden by now but still owned by
    // w, so its labels can be read.
    EXPECT_EQ(w->stxtArquivoNdeN->text(), QStringLiteral("Processando Arquivo 3/3"));
    EXPECT_EQ(w->stxtNome_Arquivo_Processado->text(), QStringLiteral("C001"));
    // The list of chosen files is emptied once they have been processed.
    EXPECT_EQ(w->lboxLista_Arquivos->count(), 0);
    EXPECT_TRUE(w->stxtNome_Arquivo->text().isEmpty());
    EXPECT_FALSE(w->isVisible());
    ASSERT_EQ(impressos.size(), 2u);
    // The second job comes from C001, the one file with the second item; B001 left no job between
    // them.
    EXPECT_EQ(impressos[1].pages().front().text(QStringLiteral("qrdbCodigo_Item_Cliente")), kItem_Recepcao2.left(20));
}

TEST_F(RecepcaoArquivos, NothingChosen_NothingToProcess_WindowStays)
{
    auto w = janela(QStringLiteral("TfrmRecepcao_Arquivos_Rovadi"), QStringLiteral("Rovadi"));
    messages.expect(Information, "Não Existem Arquivos à serem processados !");
    // The button is clicked directly, as processar() would choose files first.
    click(w->btnProcessar_Arquivos);
    messages.verify();
    // The window closes after something was printed. Nothing was, so it stays open for another
    // try.
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(impressos.empty());
}

TEST_F(RecepcaoArquivos, SupplyTypeAndTitle_PerCustomer)
{
    struct Caso {
        const char *classe, *cliente, *raiz, *tipo, *titulo, *fabrica;
    };
    // The same supply letter E prints differently by customer: two windows write Exportação Prod,
    // Rovadi shortens it and Didado prints the letter itself. Rovadi also prints the factory code
    // without a name and has its own heading.
    const Caso casos[] = {
        {"TfrmRecepcao_Arquivos_Vozavev", "Vozavev", "59104273000155", "Exportação Prod", "Relatório Recepção Arquivos Eletrônicos", "001 - Matriz"},
        {"TfrmRecepcao_Arquivos_Vovirov", "Vovirov", "51137859000100", "Exportação Prod", "Relatório Recepção Arquivos Eletrônicos", "001 - Matriz"},
        {"TfrmRecepcao_Arquivos_Rovadi", "Rovadi", "51966612000100", "Export. Prod.", "Recepção de Arquivos Eletrônicos Rovadi", "001"},
        {"TfrmRecepcao_Arquivos_Didado", "Didado", "88610324000100", "E", "Relatório Recepção Arquivos Didado", "001 - Matriz"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.classe);
        impressos.clear();
        // Leaves just this customer's file in the folder; the one from the case before has another
        // sender and would be refused.
        QDir(pasta()).removeRecursively();
        QDir().mkpath(pasta());
        // The type is passed as E, because the default P would not show the differences in the
        // table.
        gravar(QStringLiteral("RND001"), {ITP_Recepcao(QString::fromLatin1(c.raiz)), Recepcao_PE1(kItem_Recepcao1, QStringLiteral("2"), QStringLiteral("E")), Recepcao_PE2(), Recepcao_FTP()});
        auto w = janela(QString::fromLatin1(c.classe), QString::fromLatin1(c.cliente));
        messages.expect(Information, "Total de Páginas Impressas :1").expect(Information, "Fim de Processamento");
        processar(*w);
        ASSERT_EQ(impressos.size(), 1u);
        const vx::report::Page &page = impressos.front().pages().front();
        EXPECT_EQ(page.text(QStringLiteral("qrdbTipo_Fornecimento")), QString::fromUtf8(c.tipo));
        EXPECT_EQ(page.text(QStringLiteral("qrlTitulo")), QString::fromUtf8(c.titulo));
        EXPECT_EQ(page.text(QStringLiteral("qrdbFabrica_Destino")), QString::fromUtf8(c.fabrica));
    }
}

TEST_F(RecepcaoArquivos, Rovadi_ZeroGenerationDate_ToldAndTheFileGoesOn)
{
    gravar(QStringLiteral("RND001"), {ITP_Recepcao(QStringLiteral("51966612000100"), QStringLiteral("000000")), Recepcao_PE1(kItem_Recepcao1), Recepcao_PE2(), Recepcao_FTP()});
    auto w = janela(QStringLiteral("TfrmRecepcao_Arquivos_Rovadi"), QStringLiteral("Rovadi"));
    // The wrong date is told before the page total, and the file is still printed. It is a notice,
    // not a refusal like the one for another sender.
    messages.expect(Information, "Data da Geração do Movimento Incorreta")
        .expect(Information, "Total de Páginas Impressas :1")
        .expect(Information, "Fim de Processamento");
    processar(*w);
    ASSERT_EQ(impressos.size(), 1u);
    EXPECT_EQ(impressos.front().pages().front().text(QStringLiteral("qrdbCodigo_Item_Cliente")), kItem_Recepcao1.left(20));
}

TEST(RecebimentoImpresso, DatesAndQuantitiesOfASlot)
{
    EXPECT_EQ(Data_Entrega_Impressa(QStringLiteral("00/00/00")), QString());
    EXPECT_EQ(Data_Entrega_Impressa(QStringLiteral("20/03/16")), QStringLiteral("20/03/16"));
    // The quantity is divided by ten to the power of casas and loses its trailing zeros: 1500 with
    // 3 gives 1,5 and not 1,500. Zero and negative quantities print as empty text.
    const struct {
        qint64 quantidade;
        int casas;
        const char *impresso;
    } casos[] = {{525, 2, "5,25"}, {0, 2, ""}, {5, 0, "5"}, {-3, 0, ""}, {1500, 3, "1,5"}};
    for (const auto &c : casos)
        EXPECT_EQ(Quantidade_Entrega_Impressa(c.quantidade, c.casas), QString::fromLatin1(c.impresso)) << c.quantidade;
}

TEST_F(RecepcaoArquivos, Didado_PairsEachPE3WithItsPE5_DatesAndQuantitiesAsStored)
{
    // The decimals digit is 2 here as well, yet Didado's report prints the quantity as stored.
    gravar(QStringLiteral("RND001"), {ITP_Recepcao(QStringLiteral("88610324000100")), Recepcao_PE1(kItem_Recepcao1), Recepcao_PE2(),
                                      Recepcao_PE3(), Recepcao_PE5(), Recepcao_PE6(QStringLiteral("MATERIAL01")), Recepcao_FTP()});
    auto w = janela(QStringLiteral("TfrmRecepcao_Arquivos_Didado"), QStringLiteral("Didado"));
    messages.expect(Information, "Total de Páginas Impressas :1").expect(Information, "Fim de Processamento");
    processar(*w);
    EXPECT_TRUE(w->stxtNome_Arquivo_Processado->text().isEmpty()) << "Didado's window does not name the file";
    ASSERT_EQ(impressos.size(), 1u);
    ASSERT_EQ(impressos.front().pages().size(), 1u);
    const vx::report::Page &page = impressos.front().pages().front();
    EXPECT_EQ(page.text(QStringLiteral("qrlTitulo")), QStringLiteral("Relatório Recepção Arquivos Didado"));
    EXPECT_EQ(page.text(QStringLiteral("qrdbQuantidade_Decimais")), QString()) << "no decimals line";
    // One row: slot 1 dated with its stored quantity, slot 2 (zero date) never copied, slot 3
    // blank; the PE5 values beside them.
    EXPECT_EQ(page.texts(QStringLiteral("qrdbDt_Entr_Embarque_Item_01")), QStringList({"20/03/16"}));
    // 525 is not scaled to 5,25 as in Vozavev's report.
    EXPECT_EQ(page.texts(QStringLiteral("qrdbQtd_Entr_Embarque_Item_01")), QStringList({"525"}));
    EXPECT_EQ(page.texts(QStringLiteral("qrdbDt_Entr_Embarque_Item_02")), QStringList({""}));
    // Slot 2 does hold a quantity of 300, but its zero date keeps the whole slot out of the print.
    EXPECT_EQ(page.texts(QStringLiteral("qrdbQtd_Entr_Embarque_Item_02")), QStringList({""}));
    // The digit 1 of the first PE5 slot, in the same row as the PE3 delivery. Vozavev's report
    // gives the two records a row each.
    EXPECT_EQ(page.texts(QStringLiteral("qrdbID_Programacao_01")), QStringList({"Firme"}));
    EXPECT_EQ(page.text(QStringLiteral("qrdbRodape_Codigo_Material")), QStringLiteral("MATERIAL01"));
}

TEST_F(RecepcaoArquivos, DemoSamples_TheCustomersOwnPrinted_TheOtherRefused)
{
    // The samples lie in the source tree. Its root comes from the environment or, when that is
    // empty, from the path of this source file, three folders up from client/edi/tests.
    QString raiz = qEnvironmentVariable("VX_SOURCE_DIR");
    if (raiz.isEmpty())
        raiz = QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("../../.."));
    const QDir amostras(QDir(raiz).filePath(QStringLiteral("scripts/edi-recepcao")));
    // The test works on copies. The copy is asserted because a missing sample would otherwise show
    // up later as confusing message failures.
    for (const QString &nome : {QStringLiteral("VOZAVEV_PROG_160314.TXT"), QStringLiteral("OUTRO_PROG_160314.TXT")})
        ASSERT_TRUE(QFile::copy(amostras.filePath(nome), QDir(pasta()).filePath(nome))) << nome.toStdString();
    auto w = janela(QStringLiteral("TfrmRecepcao_Arquivos_Vozavev"), QStringLiteral("Vozavev"));
    // The file of the other sender is told first although it was copied second, so the files are
    // taken by name and not by when they arrived.
    messages.expect(Information, "Arquivo OUTRO_PROG_160314.TXT Não Pertence a Vozavev Vedoruza, Verifique!")
        .expect(Information, "Total de Páginas Impressas :2")
        .expect(Information, "Fim de Processamento");
    processar(*w);
    // The refused sample adds no job; the two pages are the two items of the customer's own file.
    ASSERT_EQ(impressos.size(), 1u);
    ASSERT_EQ(impressos.front().pages().size(), 2u);
    EXPECT_EQ(impressos.front().pages()[1].text(QStringLiteral("qrdbTipo_Fornecimento")), QStringLiteral("Exportação Prod"));
    EXPECT_EQ(impressos.front().pages()[1].text(QStringLiteral("qrdbRodape_Codigo_Material")), QStringLiteral("MP-ACO-200"));
}
