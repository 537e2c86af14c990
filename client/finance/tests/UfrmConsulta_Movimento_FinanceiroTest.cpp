// The movement report as its pages hold it: a cash-only movement prints its lines and total and
// no section; a mixed one each section with its headings (the remitted titles' "Vl.Remet." with
// the remitted value), the detail lines with a cost centre only, and exact totals; a movement
// without lines still prints; the PDF read back holds the report's heading. The movement
// consults: the header, a debit as a negative value, nothing to print without lines, the line
// consult's padded instalment and paid values, and the title opened on a double click.

#include "client/finance/UfrmConsulta_Movimento_Financeiro.h"
#include "client/finance/UfrmFI_Impressao_de_Movimentos.h"
#include "client/finance/UfrmFI_Titulo.h"
#include "client/finance/UrptFI_Movimento.h"
#include "client/shell/tests/Paginas_Visualizadas.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/report/Output.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportPreview.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace vx::test;

namespace {

// Movement 80 of company 1, finalised: title 60 (00000123/07) written off on line 1 (kind 4,
// 200,00), title 61 remitted on line 2 (kind 7, 180,00, its balance 200,00), the credit notice 62 on
// line 3 (kind 13), request 5 paid on line 4 (kind 17, items 1 and 2) and line 5 (kind 24) with
// two details, one without cost centre. Movement 81 holds cash lines only; 82 none; 83 is open.
const char *const kMovimentos_Relatorio = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (1, 'Usuário de Teste', 'teste', 'S');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, Razao_Social_Empresa) VALUES (1, 'Matriz', 'Matriz Indústria Ltda');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia) VALUES (7, 1, 'Forjaria Alfa Ltda', 'Forjaria');
INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (1, 'Duplicatas'), (4, 'Avisos de Crédito');
INSERT INTO FI_Status_Movimento (ID_Status_Movimento, Descr_Status_Movimento) VALUES (2, 'Finalizado');
INSERT INTO FI_Tipo_Movimento (ID_Tipo_Movimento, Descr_Tipo_Movimento) VALUES (6, 'Tesouraria');
INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Resu_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES
  (4, 'Baixa CR', 'Baixa de Títulos à Receber'), (7, 'Remessa', 'Remessa de Títulos'), (13, 'Aviso Créd.', 'Inclusão de Aviso de Crédito'),
  (17, 'Verba', 'Solicitações de Verba Pagas'), (23, 'Dinheiro', 'Dinheiro Recebido'), (24, 'Despesas', 'Despesas Diversas');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (1, 'Carteira'), (2, 'Bancos');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 2, 'Carteira CR', 1), (1, 4, 'Caixa', 1), (1, 8, 'Banco Azul', 2);
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
  Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, ID_Empresa_Conta, ID_Conta) VALUES
  (60, 1, 1, 7, 7, '00000123', '07', 123, '2024-03-01 00:00:00', '2024-04-01 00:00:00', 1, 320, 100, 1, 2),
  (61, 1, 1, 7, NULL, '00000124', '01', 124, '2024-03-01 00:00:00', '2024-04-01 00:00:00', 1, 250, 200, 1, 8),
  (62, 1, 4, 7, NULL, '00000125', '01', 125, '2024-03-05 00:00:00', '2024-03-05 00:00:00', 1, 50, 50, 1, 4);
INSERT INTO FI_Solicitacao_Verba (ID_Solicitacao_Verba, ID_Empresa, ID_Status_Solicitacao_Verba, Data_Previsao, Data_Assinatura) VALUES
  (5, 1, 5, '2024-03-04', '2024-03-02 10:00:00');
INSERT INTO FI_Solicitacao_Verba_Item (ID_Empresa, ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item, Valor_Solicitado, Valor_Aprovado, Valor_Pago)
  VALUES (1, 5, 1, 300, 300, 300), (1, 5, 2, 200, 150, 150);
INSERT INTO PG_Centro_Custo (ID_Centro_Custo, Codigo_Centro_Custo, Descricao_CC) VALUES (3, '3.01', 'Manutenção');
INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, ID_Status_Movimento,
  Data_do_Movimento, Integrado_para_Contabilidade) VALUES
  (80, 1, 6, '2024-03-05 09:15:00', 1, 2, '2024-03-05', 'N'), (81, 1, 6, '2024-03-06 10:00:00', 1, 2, '2024-03-06', 'S'),
  (82, 1, 6, '2024-03-07 11:00:00', 1, 2, '2024-03-07', 'N'), (83, 1, 6, '2024-03-08 08:00:00', 1, 1, '2024-03-08', 'N');
INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito) VALUES
  (80, 1, 4, 1, 2, 200, 0), (80, 2, 7, 1, 8, 0, 200), (80, 3, 13, 1, 4, 0, 50.25), (80, 4, 17, 1, 4, 450.25, 0), (80, 5, 24, 1, 4, 0, 400),
  (81, 1, 23, 1, 4, 100.1, 0), (81, 2, 23, 1, 4, 0, 100.1);
INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,
  Abatimento_Valor) VALUES (80, 1, 60, 200, 0, 0, 0), (80, 2, 61, 180, 0, 0, 0), (80, 3, 62, 50.25, 0, 0, 0);
INSERT INTO FI_Movimento_Item_SV (ID_Movimento, ID_Movimento_Item, ID_Solicitacao_Verba, SV_Valor_Pago) VALUES (80, 4, 5, 450.25);
INSERT INTO FI_Movimento_Item_SV_Item (ID_Movimento, ID_Movimento_Item, ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item, SV_Item_Valor_Pago)
  VALUES (80, 4, 5, 1, 300.25), (80, 4, 5, 2, 150);
INSERT INTO FI_Movimento_Item_Detalhe (ID_Movimento, ID_Movimento_Item, ID_Detalhe, Historico, Valor_do_Credito, Valor_do_Debito, ID_Centro_Custo)
  VALUES (80, 5, 1, 'Conserto da ponte rolante', 0, 250, 3), (80, 5, 2, 'Sem centro de custo', 0, 150, NULL);
)";

// The tests share the script's four movements and look at them in two ways. Through paginas they
// lay a report out and search its texts; through the windows they compare header fields and grid
// columns, with the expected messages and modals queued beforehand.
class Relatorio_Movimento : public RegistroTeste {
protected:
    Relatorio_Movimento() : RegistroTeste(QString::fromUtf8(kMovimentos_Relatorio)) { session.server.grant({QStringLiteral("Tesouraria_Movimentao"), QStringLiteral("FI_Titulo")}, {}); }

    // Follows the order the report needs: the movement number first, then the data fetched for it,
    // then the preparation, and the layout last. The report stays with the caller, who can still
    // read its datasets or write it as a PDF afterwards.
    vx::report::PageModel paginas(TrptFI_Movimento &r, int movimento)
    {
        r.ID_Movimento_Selecionado = movimento;
        r.Buscar_Dados_Para_o_Relatorio();
        r.Preparar();
        return r.QrptFI_Movimento.layout();
    }

    // Every text of the pages, in order.
    static QStringList textos(const vx::report::PageModel &m) { return Textos_das_Paginas(m); }
};

// A column as the grid shows it (its display format).
QStringList exibidos(vx::ClientDataSet &ds, const char *campo)
{
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next())
        out << ds.fieldByName(QString::fromLatin1(campo))->displayText();
    return out;
}

// Whole captions, compared as complete texts. Movement 80 must show each of the five and movement
// 81 none, so a renamed section has to be changed here: otherwise the cash-only check would pass
// without testing anything.
const QStringList kTitulosDeSecao = {"Relação de Títulos Remetidos", "Avisos de Crédito Incluídos", "Títulos à Receber Baixados",
                                      "Baixa de Solicitação de Verba", "Relação de Despesas Diversas"};

} // namespace

// Movement 81 has two lines of kind 23, 100.1 in and 100.1 out, with no title, request or detail
// behind them.
TEST_F(Relatorio_Movimento, CashOnly_LinesAndTotalWithoutAnySection)
{
    TrptFI_Movimento r;
    const vx::report::PageModel m = paginas(r, 81);
    const QStringList t = textos(m);
    EXPECT_TRUE(t.contains(QStringLiteral("Relatório do Movimento: 81")));
    EXPECT_TRUE(t.contains(QStringLiteral("Total do Movimento")));
    // The company's legal name is printed, not its trade name, which in the script is just Matriz.
    EXPECT_TRUE(t.contains(QStringLiteral("Empresa :Matriz Indústria Ltda")));
    EXPECT_TRUE(t.contains(QStringLiteral("Tipo do Movimento: Tesouraria")));
    EXPECT_TRUE(t.contains(QStringLiteral("Responsável pela Inclusão: Usuário de Teste")));
    // The list counts whole texts only: two lines, each with the kind's short description. The
    // long one, Dinheiro Recebido, would not add to this count.
    EXPECT_EQ(t.count(QStringLiteral("Dinheiro")), 2);
    for (const QString &titulo : kTitulosDeSecao)
        EXPECT_FALSE(t.contains(titulo)) << titulo.toStdString();
    // The totals are read by the name of their label, so the two cannot be confused although they
    // are equal here. 100.1 must print with two decimals.
    EXPECT_EQ(m.page(0).text(QStringLiteral("qrlTotal_Debito")), QStringLiteral("100,10"));
    EXPECT_EQ(m.page(0).text(QStringLiteral("qrlTotal_Credito")), QStringLiteral("100,10"));
}

TEST_F(Relatorio_Movimento, Mixed_EachSectionWithItsHeadings_RemittedValueUnderVlRemet_DetailsWithACostCentre_ExactTotals)
{
    TrptFI_Movimento r;
    const vx::report::PageModel m = paginas(r, 80);
    const QStringList t = textos(m);
    for (const QString &titulo : kTitulosDeSecao)
        EXPECT_TRUE(t.contains(titulo)) << titulo.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("Vl.Remet.")), 1) << "only the remitted titles' caption";
    // Both positions are needed because the number alone does not say in which section it was
    // printed. A title that is not found gives -1 and stops at the assertion, before -1 could be
    // used to cut the list.
    const int remetidos = int(t.indexOf(QStringLiteral("Relação de Títulos Remetidos")));
    const int remetido = int(t.indexOf(QStringLiteral("00000124/01")));
    ASSERT_GT(remetido, remetidos);
    // The eight texts from the number onwards stand for the title's printed row. Title 61 was
    // remitted for 180 and has a balance of 200, so the two values tell which column was used.
    EXPECT_TRUE(t.mid(remetido, 8).contains(QStringLiteral("180,00"))) << t.mid(remetido, 8).join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(t.mid(remetido, 8).contains(QStringLiteral("200,00"))) << "the remitted value, not the balance";
    EXPECT_TRUE(t.contains(QStringLiteral("00000123/07")));
    EXPECT_TRUE(t.contains(QStringLiteral("Conserto da ponte rolante")));
    // Cost centre code and description are joined in one text.
    EXPECT_TRUE(t.contains(QStringLiteral("3.01 - Manutenção")));
    EXPECT_FALSE(t.contains(QStringLiteral("Sem centro de custo"))) << "a detail without cost centre is left out";
    // Item 1 was requested and approved at 300, which makes two. The paid value of this movement
    // is 300.25, so a third 300,00 would mean that the request's own paid value was printed in its
    // place.
    EXPECT_EQ(t.count(QStringLiteral("300,00")), 2) << "request item 1: requested and approved";
    EXPECT_EQ(m.page(0).text(QStringLiteral("qrlTotal_Debito")), QStringLiteral("650,25"));
    EXPECT_EQ(m.page(0).text(QStringLiteral("qrlTotal_Credito")), QStringLiteral("650,25"));
    EXPECT_TRUE(t.contains(QStringLiteral("Data da Inclusão: 05/03/2024 09:15:00")));
}

// Movement 82 is finalised but has no lines. The report object still lays out one page with the
// heading and leaves the total out; refusing such a movement is the task of the windows, tested
// further down.
TEST_F(Relatorio_Movimento, NoLines_StillPrints_ThePdfHoldsTheHeading)
{
    TrptFI_Movimento r;
    const vx::report::PageModel m = paginas(r, 82);
    ASSERT_EQ(m.pageCount(), 1);
    const QStringList t = textos(m);
    EXPECT_TRUE(t.contains(QStringLiteral("Relatório do Movimento: 82")));
    EXPECT_FALSE(t.contains(QStringLiteral("Total do Movimento")));
    EXPECT_TRUE(r.cdsFI_Movimento_Item.isEmpty());

    TrptFI_Movimento misto;
    // Called for its effect on the report, which must be fetched and prepared before it is
    // written; the returned pages are not needed.
    paginas(misto, 80);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // A missing tool fails the test instead of skipping it, so the PDF check cannot drop out
    // unnoticed.
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils, scripts/install-deps) is missing";
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("movimento.pdf"));
    EXPECT_EQ(vx::report::writePdf(misto.QrptFI_Movimento, arquivo), 1);
    QProcess leitor;
    // The dash as output name makes pdftotext write to standard output, where it is read once the
    // process ends. The wait is limited to 60 seconds.
    leitor.start(pdftotext, {arquivo, QStringLiteral("-")});
    ASSERT_TRUE(leitor.waitForFinished(60000));
    const QString texto = QString::fromUtf8(leitor.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(QStringLiteral("Relatório do Movimento: 80"))) << texto.left(400).toStdString();
}

// Three windows are opened: movement 80 for the header and the signs, 81 for the other value of
// the integrated flag, and 82 for a movement without lines.
TEST_F(Relatorio_Movimento, Consult_TheHeader_ADebitShowsNegative_PrintingWithoutLinesIsRefused)
{
    auto w = std::make_unique<TfrmConsulta_Movimento_Financeiro>(&session.main());
    // The movement is set before the window is shown, since header and lines are already expected
    // to be filled right after it.
    w->setProperty("ID_Movimento", 80);
    showWindow(w.get());
    EXPECT_EQ(w->Cabecalho.edtMovimento->text(), QStringLiteral("80"));
    EXPECT_EQ(w->Cabecalho.edtTipo_Movimento->text(), QStringLiteral("Tesouraria"));
    EXPECT_EQ(w->Cabecalho.edtResp_Inclusao->text(), QStringLiteral("Usuário de Teste"));
    EXPECT_EQ(w->Cabecalho.edtStatus_Movimento->text(), QStringLiteral("Finalizado"));
    EXPECT_EQ(w->Cabecalho.edtIntegrado->text(), QStringLiteral("Não"));
    EXPECT_EQ(w->Cabecalho.edtData_Inclusao->text(), QStringLiteral("05/03/2024 09:15:00"));
    EXPECT_EQ(exibidos(w->cdsFI_Movimento_Item, "Valor"),
              (QStringList{QStringLiteral("200,00"), QStringLiteral("-200,00"), QStringLiteral("-50,25"), QStringLiteral("450,25"),
                           QStringLiteral("-400,00")}));

    auto integrado = std::make_unique<TfrmConsulta_Movimento_Financeiro>(&session.main());
    integrado->setProperty("ID_Movimento", 81);
    showWindow(integrado.get());
    EXPECT_EQ(integrado->Cabecalho.edtIntegrado->text(), QStringLiteral("Sim"));

    auto vazio = std::make_unique<TfrmConsulta_Movimento_Financeiro>(&session.main());
    vazio->setProperty("ID_Movimento", 82);
    showWindow(vazio.get());
    // The refusal has to come from the button itself: the report class would print the heading of
    // an empty movement.
    messages.expect(Information, QStringLiteral("Não existem informações a serem impressas para este movimento"));
    click(vazio->btnImprimir); // no preview: an unexpected modal would fail
    messages.verify();
    vazio->DBGItensDblClick(); // no rows: nothing opens
}

// Needs neither session nor data, as the conversion is a static function from text to text. This
// is why it is a plain TEST and not one of the fixture's.
TEST(Cabecalho_Movimento, TheCreationDateIsShownAsTheUserReadsIt)
{
    // The same moment may arrive in day-first or year-first form and must read alike. A fraction
    // of a second is dropped, a midnight time is left out so that only the date shows, and an
    // empty text stays empty.
    const struct {
        const char *valor, *exibido;
    } casos[] = {{"05/03/2024 09:15:00", "05/03/2024 09:15:00"}, {"2024-03-05 09:15:00", "05/03/2024 09:15:00"},
                 {"2024-03-05 09:15:00.250", "05/03/2024 09:15:00"}, {"2024-03-05T00:00:00", "05/03/2024"},
                 {"05/03/2024", "05/03/2024"}, {"", ""}};
    for (const auto &c : casos)
        EXPECT_EQ(TCabecalho_Movimento::Data_Exibida(QString::fromLatin1(c.valor)), QString::fromLatin1(c.exibido)) << c.valor;
}

TEST_F(Relatorio_Movimento, LineConsult_InstalmentPaddedTo3_PaidValues_DoubleClickOpensTheTitle)
{
    auto w = std::make_unique<TfrmConsulta_Movimento_Financeiro>(&session.main());
    w->setProperty("ID_Movimento", 80);
    showWindow(w.get());
    Modals modals;
    // Queued before the double click, because the modal runs inside that call. The lambda works on
    // the open window, so the title window it leads to is queued from within, just before the
    // second double click.
    modals.expect<TfrmConsulta_Movimento_Financeiro_Item_Titulo_SV_Detalhe>(
        "TfrmConsulta_Movimento_Financeiro_Item_Titulo_SV_Detalhe", [&](TfrmConsulta_Movimento_Financeiro_Item_Titulo_SV_Detalhe &l) {
            EXPECT_EQ(l.ID_Movimento_Item, 1);
            // The stored instalment 07 is filled to three digits here, while the printed report
            // shows the same title as 00000123/07.
            EXPECT_EQ(coluna(l.cdsFI_Movimento_Item_Titulo, QStringLiteral("Numero_Titulo")), QStringList{QStringLiteral("00000123/007")});
            EXPECT_EQ(exibidos(l.cdsFI_Movimento_Item_Titulo, "Valor_Pago"), QStringList{QStringLiteral("200,00")});
            EXPECT_EQ(l.Cabecalho.edtTipo_Movimento->text(), QStringLiteral("Tesouraria"));
            EXPECT_EQ(l.Cabecalho.edtIntegrado->text(), QStringLiteral("Não"));
            // The line window must show the creation date exactly as its parent does; the fixed
            // text on the next line rules out both being wrong in the same way.
            EXPECT_EQ(l.Cabecalho.edtData_Inclusao->text(), w->Cabecalho.edtData_Inclusao->text());
            EXPECT_EQ(l.Cabecalho.edtData_Inclusao->text(), QStringLiteral("05/03/2024 09:15:00"));
            modals.expect<TfrmFI_Titulo>("TfrmFI_Titulo", [](TfrmFI_Titulo &t) { EXPECT_EQ(t.ID_Titulo, 60); });
            l.DBGTitulosDblClick();
        });
    w->cdsFI_Movimento_Item.first();
    w->DBGItensDblClick();
    // Checks both modals together: had the title window never opened, its queued expectation would
    // still be pending here.
    modals.verify();

    auto detalhes = std::make_unique<TfrmConsulta_Movimento_Financeiro_Item_Titulo_SV_Detalhe>(&session.main());
    detalhes->setProperty("ID_Movimento", 80);
    detalhes->setProperty("ID_Movimento_Item", 5);
    showWindow(detalhes.get());
    // The detail without a cost centre is listed here with an empty description, although the
    // printed report leaves it out.
    EXPECT_EQ(coluna(detalhes->cdsFI_Movimento_Item_Detalhe, QStringLiteral("Descricao_CC")), (QStringList{QStringLiteral("Manutenção"), QString()}));
    EXPECT_EQ(exibidos(detalhes->cdsFI_Movimento_Item_Detalhe, "Valor"), (QStringList{QStringLiteral("250,00"), QStringLiteral("150,00")}));
    EXPECT_TRUE(detalhes->cdsFI_Movimento_Item_Titulo.isEmpty());
    detalhes->DBGTitulosDblClick(); // no titles: nothing opens

    auto verba = std::make_unique<TfrmConsulta_Movimento_Financeiro_Item_Titulo_SV_Detalhe>(&session.main());
    verba->setProperty("ID_Movimento", 80);
    verba->setProperty("ID_Movimento_Item", 4);
    showWindow(verba.get());
    // Request 5 was paid through two items, 300.25 and 150; this dataset holds one row for the
    // request, with 450.25.
    EXPECT_EQ(exibidos(verba->cdsFI_Movimento_Item_SV, "SV_Valor_Pago"), QStringList{QStringLiteral("450,25")});
}

// The reprint by number: what names no movement, an open movement and one without lines are
// refused; a finalised movement with lines opens its report.
TEST_F(Relatorio_Movimento, Reprint_RefusesUnknownOpenAndEmptyMovements_PrintsAFinalisedOne)
{
    TfrmFI_Impressao_de_Movimentos w(&session.main());
    showWindow(&w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Impressão de Relatório de Movimentos"));
    EXPECT_TRUE(w.edtNumero_Movimento->hasFocus());
    // The first three name no movement: an unknown number, an empty field, and a text that merely
    // starts with a valid one, which must not be taken as movement 80. 83 exists but has status 1
    // where finalised is 2. 82 is finalised and fails only for lack of lines, with the same
    // message as the movement consult.
    const struct {
        const char *numero, *mensagem;
    } recusas[] = {{"999", "Informe um Movimento válido!"},
                   {"", "Informe um Movimento válido!"},
                   {"80 or 1=1", "Informe um Movimento válido!"},
                   {"83", "Não é possível a impressão de Movimento não finalizado!"},
                   {"82", "Não existem informações a serem impressas para este movimento"}};
    for (const auto &c : recusas) {
        w.edtNumero_Movimento->setText(QString::fromUtf8(c.numero));
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.btnImprimir); // no preview: an unexpected modal would fail
        messages.verify();
    }
    // The blanks around the number are part of the test: they must be dropped, while the extra
    // words in the refused case above must not.
    w.edtNumero_Movimento->setText(QStringLiteral(" 80 "));
    QStringList t;
    Modals modals;
    // The texts are copied while the preview is open, and the preview is then rejected so that the
    // click can return. The list lives outside the lambda for that reason.
    modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
        t = textos(p.model());
        reject(p);
    });
    click(w.btnImprimir);
    modals.verify();
    EXPECT_TRUE(t.contains(QStringLiteral("Solicitações de Verba Pagas"))) << t.join(QLatin1Char('|')).toStdString();
}
