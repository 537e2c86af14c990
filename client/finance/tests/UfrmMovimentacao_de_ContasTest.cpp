// The account statement: the finalised lines of the period (the end date whole), the four
// balances of the daily balance rows, the export file's name and its bytes (quoted history,
// carriage returns, the code page), the printed running balances, the movement consult and
// "Despesas e Taxas" with their rights.

#include "client/finance/UfrmMovimentacao_de_Contas.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/format/Format.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DirectoryEdit.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace vx::test;

namespace {

// The Banco do Brasil current account 50 of company 1: 1.000,00 deposited on 20/02/2016; in
// March a debit of 350,00 without remark (05/03), a credit of 1.500,00 whose remark holds quotes
// (12/03) and a charge of 45,50 whose remark holds ";" at 18:00 of 31/03; 1.200,00 deposited at
// 00:00 of 01/04; an open movement of 10/03 never shows. The daily balances follow them.
const char *const kExtrato = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (1, 'Usuário de Teste', 'teste', 'S');
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 1);
INSERT INTO FI_Status_Movimento (ID_Status_Movimento, Descr_Status_Movimento) VALUES (1, 'Não Finalizado'), (2, 'Finalizado');
INSERT INTO FI_Tipo_Movimento (ID_Tipo_Movimento, Descr_Tipo_Movimento) VALUES (6, 'Tesouraria');
INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Resu_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES
  (25, 'Débito Conta', 'Débito em Conta Corrente'), (26, 'Crédito Conta', 'Crédito em Conta Corrente');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo, Permite_Criacao_de_Bordero) VALUES (5, 'Conta Corrente', 'S');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo, Saldo_Atual) VALUES (1, 50, 'Banco do Brasil c/c', 5, 3304.5);
INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, Observacao, ID_Status_Movimento,
  Data_do_Movimento, Integrado_para_Contabilidade) VALUES
  (101, 1, 6, '2016-02-20 09:00:00', 1, 'Depósito inicial', 2, '2016-02-20 00:00:00', 'N'),
  (102, 1, 6, '2016-03-05 09:00:00', 1, '', 2, '2016-03-05 00:00:00', 'N'),
  (103, 1, 6, '2016-03-31 18:00:00', 1, 'Tarifa; pacote', 2, '2016-03-31 18:00:00', 'N'),
  (104, 1, 6, '2016-04-01 09:00:00', 1, 'Depósito', 2, '2016-04-01 00:00:00', 'N'),
  (105, 1, 6, '2016-03-10 09:00:00', 1, 'Em aberto', 1, '2016-03-10 00:00:00', 'N'),
  (106, 1, 6, '2016-03-12 09:00:00', 1, 'Crédito "extra"', 2, '2016-03-12 00:00:00', 'N');
INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito) VALUES
  (101, 1, 26, 1, 50, 1000, 0), (102, 1, 25, 1, 50, 0, 350), (103, 1, 25, 1, 50, 0, 45.5), (104, 1, 26, 1, 50, 1200, 0),
  (105, 1, 26, 1, 50, 999, 0), (106, 1, 26, 1, 50, 1500, 0);
INSERT INTO FI_Conta_Saldo (ID_Empresa, ID_Conta, Data, Saldo_Anterior, Saldo_na_Data) VALUES
  (1, 50, '2016-02-20', 0, 1000), (1, 50, '2016-03-05', 1000, 650), (1, 50, '2016-03-12', 650, 2150), (1, 50, '2016-03-31', 2150, 2104.5),
  (1, 50, '2016-04-01', 2104.5, 3304.5);
)";

// Loads the statement data but grants nothing: the rights differ from test to test, so
// abrirExtrato() gives them just before it creates the window.
class Movimentacao_de_Contas : public RegistroTeste {
protected:
    Movimentacao_de_Contas() : RegistroTeste(QString::fromUtf8(kExtrato)) {}

    // Grants FI_Conta with the listed behaviours and opens the statement of account 50. Without an
    // argument the user has no behaviour, which is what the refusal tests start from.
    std::unique_ptr<TfrmMovimentacao_de_Contas> abrirExtrato(const QList<int> &comportamentos = {})
    {
        session.server.grant({QStringLiteral("FI_Conta")}, comportamentos);
        auto w = std::make_unique<TfrmMovimentacao_de_Contas>(&session.main());
        // The account is handed over as an id plus its two texts. The heading labels are expected
        // to show these texts behind "Conta: " and "Grupo: ".
        w->setProperty("ID_Conta", 50);
        w->setProperty("Descr_Conta", QStringLiteral("Banco do Brasil c/c"));
        w->setProperty("Descr_Grupo", QStringLiteral("Conta Corrente"));
        showWindow(w.get());
        return w;
    }

    // Runs a search as the user would: both dates, then the button. The end date is given as a
    // plain day; covering it to its last second is left to the window.
    static void filtrar(TfrmMovimentacao_de_Contas &w, const QDate &inicio, const QDate &fim)
    {
        w.edtData_Inicial->setDate(inicio);
        w.edtData_Final->setDate(fim);
        click(w.btnFiltrar);
    }

    // The four balance labels in a fixed order: before the period, moved in the period, at the end
    // of the period, current. The comparisons below rely on that order.
    static QStringList saldos(const TfrmMovimentacao_de_Contas &w)
    {
        return {w.lblSaldo_Anterior->text(), w.lblMovimentacao_no_Periodo->text(), w.lblSaldo_Parcial->text(), w.lblSaldo_Atual->text()};
    }
};

// The March period shared by the tests. It holds three finalised movements and ends on the day of
// the one at 18:00.
const QDate kInicio(2016, 3, 1), kFim(2016, 3, 31);

} // namespace

TEST_F(Movimentacao_de_Contas, Search_FinalisedLinesOfThePeriodWithTheEndDateWhole_AndTheFourBalances)
{
    auto w = abrirExtrato();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Movimentação"));
    EXPECT_EQ(w->lblConta->text(), QStringLiteral("Conta: Banco do Brasil c/c"));
    EXPECT_EQ(w->lblGrupo_da_Conta->text(), QStringLiteral("Grupo: Conta Corrente"));
    // Before a search the labels show zero and not the account's stored balance of 3304.5.
    EXPECT_EQ(saldos(*w), (QStringList{"0,00", "0,00", "0,00", "0,00"}));

    // Only the start date is filled in, so the period is incomplete. The message must be expected
    // before the click, since it appears during the click.
    w->edtData_Inicial->setDate(kInicio);
    messages.expect(Information, QStringLiteral("Informe o período que deseja consultar!"));
    click(w->btnFiltrar);
    messages.verify();
    // The refusal comes before any query: the dataset has not even been opened.
    EXPECT_FALSE(w->cdsMovimentacao.active());

    filtrar(*w, kInicio, kFim);
    // The order follows the movement date and not the id: 102 on 05/03, 106 on 12/03, 103 on
    // 31/03.
    EXPECT_EQ(coluna(w->cdsMovimentacao, QStringLiteral("ID_Movimento")), (QStringList{"102", "106", "103"}))
        << "18:00 of the end date is in, 00:00 of the next day and open movements are not";
    // Movement 102 has an empty remark and falls back to the description of line type 25; the
    // other two show their own remark.
    EXPECT_EQ(coluna(w->cdsMovimentacao, QStringLiteral("Historico")),
              (QStringList{"Débito em Conta Corrente", "Crédito \"extra\"", "Tarifa; pacote"}))
        << "without a remark, the line type's description";
    // Credit and debit are merged into one signed value, debits negative. The text is the plain
    // number, hence "-45,5" without a trailing zero.
    EXPECT_EQ(coluna(w->cdsMovimentacao, QStringLiteral("Valor")), (QStringList{"-350", "1500", "-45,5"}));
    // 1000 is the balance left on 20/02, the last one before the period. The movement is -350 +
    // 1500 - 45.5 = 1104.5, which gives 2104.5 on 31/03. The current balance also includes the
    // 1200 deposited on 01/04: 3304.5.
    EXPECT_EQ(saldos(*w), (QStringList{"1000,00", "1104,50", "2104,50", "3304,50"}));
    EXPECT_EQ(w->Saldo_Anterior, vx::Decimal(1000));

    // After the last balance row: nothing before, nothing moved, the latest balance twice.
    filtrar(*w, QDate(2016, 5, 1), QDate(2016, 5, 31));
    EXPECT_TRUE(w->cdsMovimentacao.isEmpty());
    // The third label is not the sum of the first two here: it repeats the balance of 01/04, the
    // last row on file.
    EXPECT_EQ(saldos(*w), (QStringList{"0,00", "0,00", "3304,50", "3304,50"}));
    // The field is reset by the new search and does not keep the 1000 of the March one.
    EXPECT_EQ(w->Saldo_Anterior, vx::Decimal());
}

TEST_F(Movimentacao_de_Contas, Export_TheFileNameOfThePeriod_TheBytesOfTheFile_WrittenAlikeTwice)
{
    // Behaviour 123 is what enables the export button and its file box; the next test opens the
    // same window without it.
    auto w = abrirExtrato({123});
    EXPECT_TRUE(w->btn_Exportacao_Extrato_CSV->isEnabled());
    EXPECT_TRUE(w->gbArquivo_a_Ser_Gerado->isEnabled());
    // Having the right is not enough: nothing has been searched yet, so there are no lines to
    // write.
    messages.expect(Information, QStringLiteral("Não Existem Informações a serem Exportadas!"));
    click(w->btn_Exportacao_Extrato_CSV);
    messages.verify();

    filtrar(*w, kInicio, kFim);
    Modals modals;
    // The handler runs while the chooser is open, so the suggested name is read from the live
    // dialog. A dialog of another class makes the reference cast throw.
    modals.expect("dlgDiretorio", [](QWidget &d) {
        auto &dialogo = dynamic_cast<QFileDialog &>(d);
        EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Arquivo a ser Exportado"));
        EXPECT_TRUE(dialogo.nameFilters().value(0).startsWith(QStringLiteral("Arquivo CSV")));
        // Only the file name is compared, because the folder depends on the machine. The dates of
        // the period go in as year, month, day: 20160301 and 20160331.
        EXPECT_EQ(QFileInfo(dialogo.selectedFiles().value(0)).fileName(), QStringLiteral("Extrato_20160301_20160331.CSV"));
        reject(d);
    });
    w->fneArquivo_a_Ser_Exportado->browse();
    modals.verify();
    // The suggested name is kept although the chooser was cancelled; the path below is built from
    // it.
    EXPECT_EQ(w->Arquivo_Exportacao, QStringLiteral("Extrato_20160301_20160331.CSV"));

    // One byte per accented letter: F3 is ó and E9 is é. The literals are split after \xE9 because
    // the b or d that follows is a hexadecimal digit and would be read as part of the escape.
    // Lines end in a carriage return alone. A history holding a quote or a semicolon is quoted,
    // with inner quotes doubled. The balances chain: 1000 - 350 = 650, 650 + 1500 = 2150, 2150 -
    // 45.5 = 2104.5.
    const QByteArray esperado =
        "Data Movimento;Mov;Hist\xF3rico;Saldo Anterior;D\xE9" "bito;Cr\xE9" "dito;Saldo Atual\r"
        "05/03/2016;102;D\xE9" "bito em Conta Corrente;1000;350;0;650\r"
        "12/03/2016;106;\"Cr\xE9" "dito \"\"extra\"\"\";650;0;1500;2150\r"
        "31/03/2016;103;\"Tarifa; pacote\";2150;45,5;0;2104,5\r";
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(w->Arquivo_Exportacao);
    // Blanks around the path must be dropped: the message and the file opened below use the bare
    // path.
    w->fneArquivo_a_Ser_Exportado->setText(QStringLiteral("  ") + caminho + QStringLiteral(" "));
    // The second round writes over the first file. Had it appended, the content would be twice the
    // expected bytes.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        messages.expect(Information, QStringLiteral("Arquivo ") + caminho + QStringLiteral(" gerado com sucesso !"));
        click(w->btn_Exportacao_Extrato_CSV);
        messages.verify();
        // Opened without the Text flag, so Qt translates no line endings and the carriage returns
        // are compared as written.
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        EXPECT_EQ(arquivo.readAll(), esperado);
    }

    // A period without dates: the name is asked for again, the chooser opens anyway.
    w->edtData_Final->clearDate();
    // The message and the chooser both come up within the one browse() call, so both are expected
    // before it.
    messages.expect(Information, QStringLiteral("Necessário Informar um Período Válido"));
    modals.expect("dlgDiretorio", [](QWidget &d) { reject(d); });
    w->fneArquivo_a_Ser_Exportado->browse();
    messages.verify();
    modals.verify();
}

TEST_F(Movimentacao_de_Contas, WithoutBehaviour123_TheExportStaysDisabled)
{
    auto w = abrirExtrato();
    // The search is run first so that lines exist to export. The controls are then disabled for
    // lack of the right and not for lack of data.
    filtrar(*w, kInicio, kFim);
    EXPECT_FALSE(w->btn_Exportacao_Extrato_CSV->isEnabled());
    EXPECT_FALSE(w->gbArquivo_a_Ser_Gerado->isEnabled());
    EXPECT_FALSE(w->fneArquivo_a_Ser_Exportado->isEnabled());
}

TEST_F(Movimentacao_de_Contas, Print_EachLinesBalancesChainFromThePreviousBalance_TheFinalBalanceIsTheCurrentOne)
{
    auto w = abrirExtrato();
    // Ends on 20/03 to leave out the charge of 31/03. The last printed line then ends at 2150,
    // which differs from the current balance of 3304.5, so the two cannot be confused.
    filtrar(*w, kInicio, QDate(2016, 3, 20));
    ASSERT_EQ(w->cdsMovimentacao.recordCount(), 2);
    Modals modals;
    modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
        ASSERT_EQ(p.model().pageCount(), 1);
        const vx::report::Page &pagina = p.model().page(0);
        EXPECT_EQ(pagina.text(QStringLiteral("qrlTitulo")), QStringLiteral("Extrato de Conta do Financeiro"));
        EXPECT_EQ(pagina.text(QStringLiteral("qrlGrupo")), QStringLiteral("Grupo: Conta Corrente"));
        EXPECT_EQ(pagina.text(QStringLiteral("qrlConta")), QStringLiteral("Conta: Banco do Brasil c/c"));
        EXPECT_EQ(pagina.text(QStringLiteral("qrlPeriodo")), QStringLiteral("Período: 01/03/2016 à 20/03/2016"));
        // Each line starts from the balance the line before it ended with: 1000 - 350 = 650, then
        // 650 + 1500 = 2150. The report groups thousands with a point, unlike the labels of the
        // window.
        EXPECT_EQ(pagina.texts(QStringLiteral("qrdbSaldo_Anterior_Linha")), (QStringList{"1.000,00", "650,00"}));
        EXPECT_EQ(pagina.texts(QStringLiteral("qrdbSaldo_Atual_Linha")), (QStringList{"650,00", "2.150,00"}));
        // The totals add up the printed lines only; the 45,50 of 31/03 is not among them.
        EXPECT_EQ(pagina.text(QStringLiteral("qrlTotal_Debito")), QStringLiteral("350,00"));
        EXPECT_EQ(pagina.text(QStringLiteral("qrlTotal_Credito")), QStringLiteral("1.500,00"));
        EXPECT_EQ(pagina.text(QStringLiteral("qrlValor_Saldo_Final")), QStringLiteral("3.304,50")) << "the latest balance, past the period";
        // Ties the printed text to the window's own Saldo_Atual, so the report and the window
        // cannot drift apart.
        EXPECT_EQ(pagina.text(QStringLiteral("qrlValor_Saldo_Final")), vx::formatFloat(QStringLiteral("#,###,##0.00"), w->Saldo_Atual));
        EXPECT_EQ(pagina.text(QStringLiteral("qrlResponsavel")), QStringLiteral("Responsável Impressão: Usuário de Teste"));
        reject(p);
    });
    click(w->btnImprimir);
    modals.verify();
    // Printing leaves the balance on the window as the search set it.
    EXPECT_EQ(w->lblSaldo_Atual->text(), QStringLiteral("3304,50"));
}

TEST_F(Movimentacao_de_Contas, DoubleClick_OpensTheMovement_DespesasETaxas_NeedsBehaviour120ThenSearchesAgain)
{
    auto w = abrirExtrato();
    // Takes the place of the consult window under its class name, so the test sees which
    // properties it receives without running the real one. It has to outlive the double click.
    JanelaSubstituta consulta(QStringLiteral("TfrmConsulta_Movimento_Financeiro"));
    Modals modals;
    // Before a search there is no line to click on, so the grid's handler is called directly.
    w->DBGrid1DblClick();
    modals.verify(); // nothing searched: nothing opens

    filtrar(*w, kInicio, kFim);
    // Moves from the first line, 102, to 106. The consult must receive the current line's id and
    // not that of the first.
    w->cdsMovimentacao.next();
    modals.expect("TfrmConsulta_Movimento_Financeiro", [](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Movimento"}), QStringList{QStringLiteral("ID_Movimento=106")});
        reject(j);
    });
    doubleClickCurrent(w->DBGrid1);
    modals.verify();

    // abrirExtrato() gave no behaviour, so the click ends in this message and no entry window
    // opens.
    messages.expect(Information, QStringLiteral("Usuário não tem permissão para efetuar Lançamento de Despesas e Taxas"));
    click(w->btnLancamentos_Despesas_e_Taxas);
    messages.verify();

    // Granted while the statement is already open, and the next click succeeds: the right is
    // looked up at the click and not remembered from the opening.
    session.server.grant({QStringLiteral("FI_Conta")}, {120});
    JanelaSubstituta lancamentos(QStringLiteral("Tfrm_Movto_Financeiro_Credito_Debito_em_Conta"));
    modals.expect("Tfrm_Movto_Financeiro_Credito_Debito_em_Conta", [&](QWidget &j) {
        // The entry window is told to start without an existing movement (id 0), with the type and
        // line type fixed and the debit account set to the one on display, account 50 of company
        // 1.
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Movimento", "ID_Tipo_Movimento", "ID_Tipo_Movimento_Item", "ID_Empresa_para_Debito",
                                             "ID_Conta_para_Debito"}),
                  (QStringList{"ID_Movimento=0", "ID_Tipo_Movimento=6", "ID_Tipo_Movimento_Item=27", "ID_Empresa_para_Debito=1",
                               "ID_Conta_para_Debito=50"}));
        // Plays the part of an entry saved while the window was open. The movement is finalised,
        // dated inside the period and on account 50, so it meets the conditions of the search.
        session.server.exec(QStringLiteral(
            "INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, ID_Status_Movimento, Data_do_Movimento, Observacao)"
            " VALUES (107, 1, 6, 2, '2016-03-15 00:00:00', 'Tarifa');"
            "INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito,"
            " Valor_Debito) VALUES (107, 1, 25, 1, 50, 0, 250);"));
        // Closing with a rejection still leads to the new search, so the refresh does not depend
        // on the dialog's result.
        reject(j);
    });
    click(w->btnLancamentos_Despesas_e_Taxas);
    modals.verify();
    // 107 is dated 15/03 and takes its place between 106 (12/03) and 103 (31/03), with the same
    // period still in force.
    EXPECT_EQ(coluna(w->cdsMovimentacao, QStringLiteral("ID_Movimento")), (QStringList{"102", "106", "107", "103"})) << "searched again";
}
