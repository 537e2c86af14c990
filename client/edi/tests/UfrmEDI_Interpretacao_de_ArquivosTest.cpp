// The EDI interpretation window: the layout asked for, the files picked from the customer's
// folder, each checked for its transmitter and process before its reader runs, the count and
// closing messages, and a run a reader's error or a refusal ends.

#include "client/edi/UfrmEDI_Interpretacao_de_Arquivos.h"
#include "client/edi/tests/Arquivos_RND_Teste.h"
#include "client/shell/UfrmSelecionar_Arquivos.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/format/Format.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

using namespace vx::test;
using namespace rnd_teste;

// Drives the interpretation window by its own button over files written into a temporary folder,
// then compares the sequence of messages, the state of the window and the rows held by the test
// server. A test writes its files first, opens the window through `janela`, and queues what the
// file picker and the message boxes are to do before the click, because the whole run happens
// inside that click. `Registro` and `ITP` build the lines from column positions, and `servidor`
// reads the stored rows back as text. The two last tests replace the generated lines with the
// demo's sample files.
void registerWindows_UfrmEDI_Interpretacao_de_Arquivos();

namespace {

// The first eight digits equal the transmitter code that `janela` gives the window, so a file with
// this CNPJ in its ITP passes the check. The other one starts with 55443322 and is refused.
const QString kZavov = QStringLiteral("12345678000195");
const QString kOutraRaiz = QStringLiteral("55443322000110");

// Each pair is a start column, counted from 1, and the text put there; columns 1 to 3 hold the
// record type. The same line serves several files, so tests tell their deliveries apart by the PE3
// dates.
QString PE1()
{
    return Registro(QStringLiteral("PE1"), {{7, QStringLiteral("000004512")}, {16, QStringLiteral("160310")},
                                            {37, QStringLiteral("PECA-ZV-100")}, {97, QStringLiteral("PC4500012")},
                                            {127, QStringLiteral("0")}});
}

// `data` is year, month and day in two digits each: 160315 is stored as 2016-03-15. The text is
// not checked here, which lets a test write a month 13.
QString PE3(const QString &data)
{
    return Registro(QStringLiteral("PE3"), {{4, data}, {12, QStringLiteral("000000010")}});
}

// A new fixture is built for each test, so the folder starts empty and the files of one test can't
// show up in another's picker.
class InterpretacaoArquivos : public RegistroTeste {
protected:
    InterpretacaoArquivos() : RegistroTeste(QString()) { session.server.grant({QStringLiteral("Interpretacao_Arquivos_Zavov")}); }

    // Opens the window with the customer's values already set; a `layout` of -1 leaves the choice
    // empty. A test may still change the transmitter code afterwards, as the demo tests do,
    // because the run compares with the value held at the click. The caller owns the window, so
    // its labels and visibility can still be read after the run has closed it.
    std::unique_ptr<TfrmEDI_Interpretacao_de_Arquivos> janela(int layout)
    {
        auto w = std::make_unique<TfrmEDI_Interpretacao_de_Arquivos>(&session.main());
        w->Path_Arquivos_para_Interpretacao = dir.path() + QStringLiteral("/*.*");
        w->Arquivo_Eletronico_Codigo_do_Transmissor = QStringLiteral("12345678");
        w->Nome_Fantasia_do_Cliente_Fornecedor = QStringLiteral("Zavov");
        showWindow(w.get());
        if (layout >= 0)
            w->rbLayout_Interpretacao->choose(layout);
        return w;
    }

    void gravar(const QString &nome, const QStringList &linhas) { Gravar(QDir(dir.path()), nome, linhas); }

    // Chooses every file the picker offers, or cancels it.
    void escolher(Modals &modals, bool todos = true)
    {
        modals.expect<TfrmSelecionar_Arquivo>("TfrmSelecionar_Arquivo", [todos](TfrmSelecionar_Arquivo &s) {
            if (!todos) {
                click(&s, "btnCancelar");
                return;
            }
            // The files have to be selected before the confirming button is clicked.
            click(&s, "btnMail_Selecionar_Todos");
            click(&s, "btnFiltrar");
        });
    }

    // The demo's sample files (scripts/edi), into the customer's folder.
    void copiarAmostras()
    {
        // The environment variable names the source root. Without it the root is found from this
        // file's own path: up three folders from client/edi/tests.
        QString raiz = qEnvironmentVariable("VX_SOURCE_DIR");
        if (raiz.isEmpty())
            raiz = QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("../../.."));
        const QDir amostras(QDir(raiz).filePath(QStringLiteral("scripts/edi")));
        // An ASSERT needs a function returning void and leaves just this function. An empty
        // listing has to fail here, otherwise the loop would copy nothing and the cause would show
        // up as missing messages.
        ASSERT_FALSE(amostras.entryList(QDir::Files).isEmpty()) << amostras.path().toStdString();
        for (const QString &nome : amostras.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(amostras.filePath(nome), QDir(dir.path()).filePath(nome))) << nome.toStdString();
    }

    // Counts the deliveries of the whole table, so an expected number is the sum over the files
    // read in the test.
    int itens() { return servidor(QStringLiteral("Select Count(*) From EDI_Programacao_Item")).toInt(); }

    QTemporaryDir dir;
};

} // namespace

// The first click has no picker queued: the missing layout must be reported before any file is
// asked for. The second has a layout but a cancelled picker, which ends with its own message and
// leaves the window open.
TEST_F(InterpretacaoArquivos, NoLayout_AsksForIt_PickerCancelled_NothingToProcess)
{
    auto w = janela(-1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("EDI - Interpretação de Arquivos"));
    EXPECT_EQ(w->rbLayout_Interpretacao->items(),
              QStringList({"Aviso de Embarque", "Programação de Peça / Material", "Programação Diária de Peça / Material"}));
    EXPECT_EQ(w->rbLayout_Interpretacao->itemIndex(), -1);
    EXPECT_FALSE(w->pgrsTotalArquivos->isVisible());
    messages.expect(Information, "Obrigatório selecionar o Layout para interpretação");
    click(w->btnInterpretar_Layout);
    messages.verify();

    w->rbLayout_Interpretacao->choose(TfrmEDI_Interpretacao_de_Arquivos::Programacao);
    Modals modals;
    escolher(modals, false);
    messages.expect(Information, "Não Existem Arquivos à serem processados !");
    click(w->btnInterpretar_Layout);
    messages.verify();
    EXPECT_TRUE(w->isVisible());
}

// The files run in name order, so the messages follow A, B, C, D. B fails on the transmitter, C on
// the process 004 in its ITP, and neither stops the run.
TEST_F(InterpretacaoArquivos, FourFiles_TheOtherRootAndTheShipNoticeLeft_TheOthersRead_WindowCloses)
{
    // Names without a dot, as the mailbox leaves them: listed by "*.*".
    gravar(QStringLiteral("RND001A"), {ITP(kZavov), PE1(), Registro(QStringLiteral("PE1"), {{127, QStringLiteral("0")}}), PE3(QStringLiteral("160315"))});
    gravar(QStringLiteral("RND001B"), {ITP(kOutraRaiz), PE1(), PE3(QStringLiteral("160316"))});
    gravar(QStringLiteral("RND001C.TXT"), {ITP(kZavov, QStringLiteral("99887766000155"), QStringLiteral("004")), PE1()});
    gravar(QStringLiteral("RND001D.TXT"), {ITP(kZavov), PE1(), PE3(QStringLiteral("160322"))});
    auto w = janela(TfrmEDI_Interpretacao_de_Arquivos::Programacao);
    Modals modals;
    escolher(modals);
    // The total counts PE1 records, not deliveries: file A has two PE1 and a single PE3 and shows
    // 2, file D has one of each and shows 1.
    messages.expect(Information, "Total de Arquivos Processados :2")
        .expect(Information, "O Arquivo RND001B não foi transmitido pela Fornecedor / Cliente Zavov, Verifique!")
        .expect(Information, "O Arquivo RND001C.TXT não é um arquivo de Programação de Peça / Material. Verifique!")
        .expect(Information, "Total de Arquivos Processados :1")
        .expect(Information, "Fim de Processamento");
    click(w->btnInterpretar_Layout);
    messages.verify();
    EXPECT_EQ(itens(), 2) << "files A and D";
    // Position and progress include the refused files: two were read, yet both end at 4.
    EXPECT_EQ(w->stxtArquivoNdeN->text(), QStringLiteral("Processando Arquivo 4/4"));
    EXPECT_EQ(w->pgrsTotalArquivos->value(), 4);
    EXPECT_EQ(w->stxtNome_Arquivo_Processado->text(), QStringLiteral("RND001D.TXT"));
    EXPECT_EQ(w->lboxLista_Arquivos->count(), 0);
    EXPECT_TRUE(w->stxtNome_Arquivo->text().isEmpty());
    EXPECT_FALSE(w->isVisible()) << "a file was read: the window closes";
}

// VAZIO has no ITP at all, and CURTO's transmitter is 1234567, one digit short of the code
// 12345678. A comparison over the shorter length would accept CURTO, and perhaps an empty text
// too. CURTO is reported first although it is written second, since the order is by name.
TEST_F(InterpretacaoArquivos, ShortOrEmptyTransmitter_NeverMatchesTheRoot)
{
    gravar(QStringLiteral("VAZIO"), {});
    gravar(QStringLiteral("CURTO"), {Registro(QStringLiteral("ITP"), {{4, QStringLiteral("001")}, {26, QStringLiteral("1234567")}})});
    auto w = janela(TfrmEDI_Interpretacao_de_Arquivos::Programacao);
    Modals modals;
    escolher(modals);
    messages.expect(Information, "O Arquivo CURTO não foi transmitido pela Fornecedor / Cliente Zavov, Verifique!")
        .expect(Information, "O Arquivo VAZIO não foi transmitido pela Fornecedor / Cliente Zavov, Verifique!")
        .expect(Information, "Fim de Processamento");
    click(w->btnInterpretar_Layout);
    messages.verify();
    EXPECT_TRUE(w->isVisible()) << "no file passed: the window stays for another choice";
}

// Both files hold what the other schedule layout accepts, so the message comes from the layout
// chosen. It appears once per file, the run still reaches its closing message, and nothing is
// stored.
TEST_F(InterpretacaoArquivos, DailySchedule_InDevelopmentPerFile_WindowStays)
{
    gravar(QStringLiteral("A.TXT"), {ITP(kZavov), PE1()});
    gravar(QStringLiteral("B.TXT"), {ITP(kZavov), PE1()});
    auto w = janela(TfrmEDI_Interpretacao_de_Arquivos::Programacao_Diaria);
    Modals modals;
    escolher(modals);
    messages.expect(Information, "Em Desenvolvimento").expect(Information, "Em Desenvolvimento").expect(Information, "Fim de Processamento");
    click(w->btnInterpretar_Layout);
    messages.verify();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From EDI_Programacao")), QStringLiteral("0"));
}

// Four invoices in one file differ in number, series, date, values and number of decimals, so a
// value kept over from the previous invoice would be noticed. The two further files each fail one
// check: AVISO2 has the right transmitter but not process 004, AVISO3 has the process but another
// root.
TEST_F(InterpretacaoArquivos, ShipNotice_FourInvoices_CountShown_StoredAsTheLayoutReadsThem)
{
    QStringList linhas = {ITP(kZavov, QStringLiteral("99887766000155"), QStringLiteral("004"))};
    QStringList notas, itens;
    // Column 40 holds the number of decimals, `n - 1`, so the invoices cover 0 to 3. The texts
    // fill their columns exactly: for n = 1 the total in columns 23 to 39 is 00000000000121456,
    // which is 1214.56 with two decimals.
    for (int n = 1; n <= 4; ++n) {
        notas << Registro(QStringLiteral("AE1"), {{4, QStringLiteral("00471%1").arg(n)},
                                                  {10, QString::number(n)},
                                                  {14, QStringLiteral("16031%1").arg(n)},
                                                  {23, QStringLiteral("0000000000012") + QString::number(n) + QStringLiteral("456")},
                                                  {40, QString::number(n - 1)},
                                                  {41, QStringLiteral("05101")},
                                                  {116, QStringLiteral("160316")},
                                                  {122, QStringLiteral("0815")}});
        itens << Registro(QStringLiteral("AE2"), {{4, QStringLiteral("001")},
                                                  {19, QStringLiteral("ZV-ITEM-%1").arg(n)},
                                                  {49, QStringLiteral("0000") + QString::number(n) + QStringLiteral("1500")},
                                                  {58, QStringLiteral("KG")},
                                                  {74, QStringLiteral("0000000") + QString::number(n) + QStringLiteral("4250")}});
        // An NF1 stands between each AE1 and its AE2. The item must still be tied to the invoice
        // before it, with the NF1 leaving no trace.
        linhas << notas.last() << Registro(QStringLiteral("NF1"), {{4, QStringLiteral("IGNORADO")}}) << itens.last();
    }
    linhas << Registro(QStringLiteral("FTP"), {});
    gravar(QStringLiteral("AVISO1"), linhas);
    gravar(QStringLiteral("AVISO2"), {ITP(kZavov), PE1()});
    gravar(QStringLiteral("AVISO3"), {ITP(kOutraRaiz, QStringLiteral("99887766000155"), QStringLiteral("004"))});
    auto w = janela(TfrmEDI_Interpretacao_de_Arquivos::Aviso_de_Embarque);
    Modals modals;
    escolher(modals);
    // The texts are compared as the window writes them: the refusal here says "pelo Fornecedor",
    // whereas the schedule layout says "pela".
    messages.expect(Information, "Total de Arquivos Processados :4")
        .expect(Information, "O Arquivo AVISO2 não é um Aviso de Embarque. Verifique!")
        .expect(Information, "O Arquivo AVISO3 não foi transmitido pelo Fornecedor / Cliente Zavov, Verifique!")
        .expect(Information, "Fim de Processamento");
    click(w->btnInterpretar_Layout);
    messages.verify();
    EXPECT_FALSE(w->isVisible()) << "a file was read: the window closes";

    ASSERT_EQ(servidor(QStringLiteral("Select Count(*) From EDI_Aviso_Embarque")), QStringLiteral("4"));
    const auto numero = [](const QString &enviado) { return QString(enviado).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    // The expected values are cut from the very lines written to the file. `Fatia` takes first and
    // last column, both included: 4 to 9 gives 004711, and `toInt` drops the zeros to match
    // NF_Numero 4711.
    for (int i = 0; i < 4; ++i) {
        const QString &ae1 = notas[i];
        const QString &ae2 = itens[i];
        const QString nota = QStringLiteral(" From EDI_Aviso_Embarque Where NF_Numero = ") + QString::number(Fatia(ae1, 4, 9).toInt());
        const QString item = QStringLiteral(" From EDI_Aviso_Embarque_Item I, EDI_Aviso_Embarque A Where I.ID_Aviso_Embarque = "
                                            "A.ID_Aviso_Embarque and A.NF_Numero = ")
            + QString::number(Fatia(ae1, 4, 9).toInt());
        // Ten to the power of the digit in column 40: the third invoice has 2, so its quantity is
        // divided by 100. A digit 0 leaves the divisor at 1.
        qint64 divisor = 1;
        for (int c = 0; c < Fatia(ae1, 40, 40).toInt(); ++c)
            divisor *= 10;
        EXPECT_EQ(servidor(QStringLiteral("Select NF_Serie") + nota), Fatia(ae1, 10, 13).trimmed());
        EXPECT_EQ(servidor(QStringLiteral("Select CFOP") + nota), Fatia(ae1, 41, 45).trimmed());
        EXPECT_EQ(servidor(QStringLiteral("Select Valor_Total_NF") + nota).toDouble(), numero(Valor_Implicito(Fatia(ae1, 23, 39), 100)));
        // The dates go into the condition, so a count of 1 proves both without depending on how
        // the server writes a date. For the first invoice 160311 becomes 2016-03-11 at midnight,
        // and 160316 with 0815 becomes 2016-03-16 08:15:00.
        EXPECT_EQ(servidor(QStringLiteral("Select Count(*)") + nota + QStringLiteral(" and NF_Data_Emissao = '20")
                           + Fatia(ae1, 14, 15) + u'-' + Fatia(ae1, 16, 17) + u'-' + Fatia(ae1, 18, 19)
                           + QStringLiteral(" 00:00:00' and Data_Embarque_Mercadoria = '2016-03-16 08:15:00'")),
                  QStringLiteral("1"));
        EXPECT_EQ(servidor(QStringLiteral("Select I.Codigo_do_Item") + item), Fatia(ae2, 19, 48).trimmed());
        EXPECT_EQ(servidor(QStringLiteral("Select I.Unidade_de_Medida") + item), Fatia(ae2, 58, 59).trimmed());
        EXPECT_EQ(servidor(QStringLiteral("Select I.Quantidade") + item).toDouble(), numero(Valor_Implicito(Fatia(ae2, 49, 57), divisor)))
            << "by invoice " << i + 1 << "'s decimals";
        // The unit value has two decimals whatever column 40 says: 000000014250 is 142.50 for the
        // first invoice.
        EXPECT_EQ(servidor(QStringLiteral("Select I.Valor_Unitario") + item).toDouble(), numero(Valor_Implicito(Fatia(ae2, 74, 85), 100)));
    }
    // The loop takes its expected quantities from `Valor_Implicito`; this one is a plain number,
    // so a mistake in that helper can't hide.
    EXPECT_EQ(servidor(QStringLiteral("Select I.Quantidade") + QStringLiteral(" From EDI_Aviso_Embarque_Item I, EDI_Aviso_Embarque A "
                                                                            "Where I.ID_Aviso_Embarque = A.ID_Aviso_Embarque and A.NF_Numero = 4713"))
                  .toDouble(),
              315.0)
        << "31500 with two decimals";
}

// 991331 is cut into year 99, month 13 and day 31, which gives the text 31/13/2099 in the error.
// The run ends there: the PE3 of April in the same file and the whole of file C are not stored,
// and no closing message follows.
TEST_F(InterpretacaoArquivos, ImpossibleDate_EndsTheRun_WhatWasSentStays_LaterFilesUnread)
{
    gravar(QStringLiteral("A.TXT"), {ITP(kZavov), PE1(), PE3(QStringLiteral("160315"))});
    gravar(QStringLiteral("B.TXT"), {ITP(kZavov), PE1(), PE3(QStringLiteral("991331")), PE3(QStringLiteral("160401"))});
    gravar(QStringLiteral("C.TXT"), {ITP(kZavov), PE1(), PE3(QStringLiteral("160501"))});
    auto w = janela(TfrmEDI_Interpretacao_de_Arquivos::Programacao);
    Modals modals;
    escolher(modals);
    messages.expect(Information, "Total de Arquivos Processados :1").expect(Error, vx::notADateTimeText(QStringLiteral("31/13/2099")));
    click(w->btnInterpretar_Layout);
    messages.verify();
    EXPECT_EQ(itens(), 1) << "only file A's delivery";
    EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From EDI_Programacao")), QStringLiteral("1")) << "file B's PE1 stays stored";
    // The progress controls are hidden before a run. After an error they stay on view with the
    // position of the file that failed, 2 of 3.
    EXPECT_TRUE(w->pgrsTotalArquivos->isVisible());
    EXPECT_TRUE(w->stxtArquivoNdeN->isVisible());
    EXPECT_EQ(w->stxtArquivoNdeN->text(), QStringLiteral("Processando Arquivo 2/3"));
    EXPECT_TRUE(w->isVisible());
}

// The server's answer to the item command is replaced by one carrying a rejection, so the PE1
// passes and the PE3 fails. The rejection text itself must be shown as the error, with neither the
// file's total nor the closing message after it.
TEST_F(InterpretacaoArquivos, RefusedCommand_EndsTheRunWithItsText_NoCount)
{
    session.server.reply(QStringLiteral("Geral"), QStringLiteral("update_edi_programacao_item"),
                         QStringLiteral("<update_edi_programacao_item><mensagem_rejeicao>Programação bloqueada.</mensagem_rejeicao>"
                                        "</update_edi_programacao_item>"));
    gravar(QStringLiteral("A.TXT"), {ITP(kZavov), PE1(), PE3(QStringLiteral("160315"))});
    auto w = janela(TfrmEDI_Interpretacao_de_Arquivos::Programacao);
    Modals modals;
    escolher(modals);
    messages.expect(Error, "Programação bloqueada.");
    click(w->btnInterpretar_Layout);
    messages.verify();
    EXPECT_FALSE(messages.wasShown(QStringLiteral("Fim de Processamento")));
    EXPECT_TRUE(w->isVisible());
}

// The registration has to come before the opening by name. The values are set by property name and
// read back from the members: Qt accepts an unknown name in `setProperty` as a dynamic property,
// which would leave the member unchanged. The handler closes the window so that `open` can return.
TEST_F(InterpretacaoArquivos, OpenedByName_TakesTheCustomersValues)
{
    registerWindows_UfrmEDI_Interpretacao_de_Arquivos();
    gravar(QStringLiteral("A.TXT"), {ITP(kZavov), PE1()});
    Modals modals;
    modals.expect<TfrmEDI_Interpretacao_de_Arquivos>("TfrmEDI_Interpretacao_de_Arquivos", [&](TfrmEDI_Interpretacao_de_Arquivos &w) {
        EXPECT_EQ(w.Path_Arquivos_para_Interpretacao, dir.path() + QStringLiteral("/*.*"));
        EXPECT_EQ(w.Arquivo_Eletronico_Codigo_do_Transmissor, QStringLiteral("12345678"));
        EXPECT_EQ(w.Nome_Fantasia_do_Cliente_Fornecedor, QStringLiteral("Doruziva"));
        reject(w);
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmEDI_Interpretacao_de_Arquivos"), &session.main(), [&](QWidget &w) {
        w.setProperty("Path_Arquivos_para_Interpretacao", dir.path() + QStringLiteral("/*.*"));
        w.setProperty("Arquivo_Eletronico_Codigo_do_Transmissor", QStringLiteral("12345678"));
        w.setProperty("Nome_Fantasia_do_Cliente_Fornecedor", QStringLiteral("Doruziva"));
    });
    // Without this check the test would pass even if the window never opened, since the
    // comparisons are inside the handler.
    modals.verify();
}

// The sample files carry another transmitter than the generated ones, hence the code set after
// `janela`. Of the three files one is refused by its transmitter and one by its process. The
// remaining one holds two PE1 and six deliveries, and the total shown is again the 2.
TEST_F(InterpretacaoArquivos, TheDemosSampleFiles_TheZavovScheduleIsStored)
{
    copiarAmostras();
    auto w = janela(TfrmEDI_Interpretacao_de_Arquivos::Programacao);
    w->Arquivo_Eletronico_Codigo_do_Transmissor = QStringLiteral("73418529");
    Modals modals;
    escolher(modals);
    messages.expect(Information, "O Arquivo DORUZIVA_PROG_160311.TXT não foi transmitido pela Fornecedor / Cliente Zavov, Verifique!")
        .expect(Information, "O Arquivo ZAVOV_AVISO_160312.TXT não é um arquivo de Programação de Peça / Material. Verifique!")
        .expect(Information, "Total de Arquivos Processados :2")
        .expect(Information, "Fim de Processamento");
    click(w->btnInterpretar_Layout);
    messages.verify();
    EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From EDI_Programacao")), QStringLiteral("2"));
    EXPECT_EQ(itens(), 6);
    EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From EDI_Programacao_Item Where Identificacao_Programa_Atual = '000004512' "
                                      "and Qtde_de_Entrega > 0")),
              QStringLiteral("6"))
        << "every PE3 delivery got its PE5 programme";
    EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From EDI_Programacao_Observacao")), QStringLiteral("3"));
    // Compared as a number, so 1.5 and 1.500 are the same. Together with the 400 below it shows
    // that the decimals are taken from the PE1 each delivery belongs to.
    EXPECT_EQ(servidor(QStringLiteral("Select Qtde_de_Entrega From EDI_Programacao_Item Where Data_de_Entrega = '2016-03-15 00:00:00'"))
                  .toDouble(),
              1.5);
    EXPECT_EQ(servidor(QStringLiteral("Select Qtde_de_Entrega From EDI_Programacao_Item Where Data_de_Entrega = '2016-03-16 00:00:00'"))
                  .toDouble(),
              400.0)
        << "the second item's PE1 has no decimals";
}

// The same three files under the other layout: the schedule is now the one refused by its process,
// while Doruziva's file still fails on the transmitter.
TEST_F(InterpretacaoArquivos, TheDemosSampleFiles_TheZavovShipNoticeIsStoredWhole)
{
    copiarAmostras();
    auto w = janela(TfrmEDI_Interpretacao_de_Arquivos::Aviso_de_Embarque);
    w->Arquivo_Eletronico_Codigo_do_Transmissor = QStringLiteral("73418529");
    Modals modals;
    escolher(modals);
    messages.expect(Information, "O Arquivo DORUZIVA_PROG_160311.TXT não foi transmitido pelo Fornecedor / Cliente Zavov, Verifique!")
        .expect(Information, "Total de Arquivos Processados :2")
        .expect(Information, "O Arquivo ZAVOV_PROG_160310.TXT não é um Aviso de Embarque. Verifique!")
        .expect(Information, "Fim de Processamento");
    click(w->btnInterpretar_Layout);
    messages.verify();
    // The conditions do the checking: an invoice whose delivery place or freight had not been
    // filled would drop out of the count.
    EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From EDI_Aviso_Embarque Where CNPJ_CPF_Local_Entrega <> '' and Valor_Frete > 0")),
              QStringLiteral("2"));
    EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From EDI_Aviso_Embarque_Item Where Peso_Liquido > 0 and Peso_Bruto > 0 and "
                                      "Numero_Autorizacao_Faturamento <> '' and Valor_Mercadoria > 0")),
              QStringLiteral("3"))
        << "every item has its AE4, AE7 and AE8";
    EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From EDI_Aviso_Embarque_Vencimento")), QStringLiteral("2"));
    // The accented letters also show that the file's text is decoded properly on its way to the
    // server.
    EXPECT_EQ(servidor(QStringLiteral("Select Observacao From EDI_Aviso_Embarque_Observacao Where ID_Observacao_Item = 2")),
              QStringLiteral("ATENÇÃO: BOBINAS EMBALADAS"));
    // Item code and Numero_da_Corrida together pick the row whose quantity is compared.
    EXPECT_EQ(servidor(QStringLiteral("Select Quantidade From EDI_Aviso_Embarque_Item Where Codigo_do_Item = 'ZV-4412-100' and "
                                      "Numero_da_Corrida = 'CORRIDA-A1'"))
                  .toDouble(),
              1.5)
        << "the first invoice's quantities have three decimals";
}
