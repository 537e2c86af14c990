// The accounting periods: the years, months and batch-type registers with their rules, the
// shared period lookups and the months select, and the two windows of monthly balances (the
// behaviour 149, the period test in its order, the manual-only deletion, the save on closing).

#include "client/accounting/Periodo_Contabil.h"
#include "client/accounting/UfrmCT_Ano.h"
#include "client/accounting/UfrmCT_Ano_Mes.h"
#include "client/accounting/UfrmCT_Ano_Mes_Saldo.h"
#include "client/accounting/UfrmCT_Lote.h"
#include "client/accounting/UfrmCT_Plano_Conta_Saldo.h"
#include "client/shell/Meses_Contabeis.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/connection/AppServerConnection.h"
#include "platform/dataset/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

using namespace vx::test;

namespace {

// Companies 1 and 2 of one group, 3 of another. Years 2025 and 2026 available, 2024 not (its
// month 5 is never listed). 11/2025 closed, 12/2025 open, both with closing entries of company 2
// only; 10/2026 has closing entries of company 3 only. 2026/13 is a stray row.
const QString kPeriodosFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Empresa_Disponivel, ID_Empresa_Grupo) VALUES
  (1, 'Matriz', 'S', 1), (2, 'Filial', 'S', 1), (3, 'Coligada', 'S', 2);
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2024, 'N'), (2025, 'S'), (2026, 'S');
INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (2024, 5, 'S'), (2025, 11, 'N'), (2025, 12, 'S'),
  (2026, 3, 'S'), (2026, 9, 'S'), (2026, 10, 'S'), (2026, 11, 'S'), (2026, 13, 'S');
INSERT INTO CT_Lote (ID_Lote, Descricao_Lote) VALUES (1, 'Recebimentos'), (7, 'Encerramento');
INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, Data_do_Lancamento, ID_Conta_Contabil, Valor_Debito,
  Valor_Credito) VALUES
  (1, 2, 2025, 11, 7, '2025-11-30 00:00:00', '31201', 100, 0), (2, 2, 2025, 12, 7, '2025-12-31 00:00:00', '31201', 100, 0),
  (3, 3, 2026, 10, 7, '2026-10-31 00:00:00', '31201', 100, 0), (4, 1, 2026, 10, 1, '2026-10-15 00:00:00', '31201', 0, 100);
INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil,
  Lancamento_ou_Totalizadora) VALUES (1, '11101', 'CAIXA', 'D', 'L'), (1, '31201', 'VENDAS', 'C', 'L'), (2, '11101', 'CAIXA', 'D', 'L');
INSERT INTO CT_Ano_Mes_Saldo (ID_Empresa, ID_Conta_Contabil, Ano, Mes, Saldo_Inicial, Informado_Manualmente) VALUES
  (1, '11101', 2026, 10, 1500, 'N'), (1, '31201', 2026, 10, 300, 'S'), (1, '11101', 2026, 11, 1800, 'N'),
  (1, '11101', 2025, 12, 900, 'N'), (1, '11101', 2024, 5, 50, 'S'), (2, '11101', 2026, 10, 70, 'N');
)");

// Shared fixture for the period tests. It loads the rows above, grants the register resources and
// lets the user into companies 1 and 2, which share a group. The tests drive real windows by
// control name, queue the expected messages before the action that raises them, and read the
// outcome from the server's tables with servidor(). Changing a fixture row shifts counts in
// several tests, for example the five balances of company 1 that the last test relies on.
class Periodos : public RegistroTeste {
protected:
    // The default argument lets TEST_F build the fixture without arguments, so a plain Periodos
    // test holds behaviour 149.
    explicit Periodos(bool comComportamento = true) : RegistroTeste(kPeriodosFixture)
    {
        // Behaviour 149 is the only thing that differs between the two fixtures; the four
        // resources are granted in both, so the registers and balance windows open either way.
        session.server.grant({QStringLiteral("CT_Ano"), QStringLiteral("CT_Ano_Mes"), QStringLiteral("CT_Lote"), QStringLiteral("CT_Plano_Conta")},
                             comComportamento ? QList<int>{149} : QList<int>{});
        // The user of the head office enters the branch too, so he sees its closing entries.
        session.server.allowCompanies({1, 2});
    }

    // The commands counting a year, as sent.
    QStringList contagensDeAno()
    {
        // The match is on exact text, double spaces included. The two spaces after CT_Ano keep
        // counts on CT_Ano_Mes out. If the statement's spacing changes, this list becomes empty,
        // so an isEmpty() check means something only beside a test that also finds a count, as the
        // years test does.
        QStringList out;
        for (const RecordedCommand &c : session.server.commands())
            if (c.input.contains(QStringLiteral("Count(*)  From CT_Ano  Where Ano")))
                out << c.input;
        return out;
    }

    // Creates the window through the registry under its class name, with the main window as
    // argument, and hands ownership to the test. W must be the type registered under that name.
    template <class W>
    std::unique_ptr<W> abrirPorNome(const char *classe, const std::vector<std::pair<const char *, QVariant>> &entradas = {})
    {
        auto w = vx::WindowRegistry::instance().create<W>(QString::fromLatin1(classe), &session.main());
        // The inputs go in as properties before the window is shown, so that period, company or
        // account are already set when it opens.
        for (const auto &[nome, valor] : entradas)
            w->setProperty(nome, valor);
        showWindow(w.get());
        return w;
    }

    // Walks the dataset from the first row and leaves the cursor on the first row matching every
    // pair, which the following click or action then works on. Values are compared as text, so
    // vx::Value(2026) matches an integer field reading "2026". When nothing matches, or the
    // dataset is empty, it returns false with the cursor at the end; callers therefore wrap it in
    // ASSERT_TRUE.
    static bool irPara(vx::ClientDataSet &ds, const std::vector<std::pair<const char *, vx::Value>> &chave)
    {
        for (ds.first(); !ds.eof(); ds.next()) {
            bool igual = true;
            for (const auto &[campo, valor] : chave)
                igual = igual && ds.fieldByName(QString::fromLatin1(campo))->asString() == valor.toString();
            if (igual)
                return true;
        }
        return false;
    }

    // Triggers a pop-up action the way a user could, that is only while it is visible. ASSERT_TRUE
    // needs a void function and leaves just this helper: with a hidden action the test is marked
    // failed but carries on without the trigger.
    static void acionar(QAction *acao)
    {
        ASSERT_TRUE(acao->isVisible()) << acao->objectName().toStdString();
        acao->trigger();
    }
};

// The same data and resources with an empty behaviour list, for what a user without 149 sees and
// may send.
class PeriodosSemComportamento : public Periodos {
protected:
    PeriodosSemComportamento() : Periodos(false) {}
};

} // namespace

// ---- Years

TEST_F(Periodos, Years_ANewYearHeldAlreadyIsRefusedBeforeAnyApply_AlteringSendsNoCount)
{
    auto w = abrirPorNome<TfrmCT_Ano>("TfrmCT_Ano");
    EXPECT_EQ(w->windowTitle(), "Cadastro de Anos Contábeis");
    // The recorded applies accumulate, so the check further down compares with this starting count
    // instead of zero.
    const std::size_t aplicados = session.server.applies().size();
    click(w.get(), "btnIncluir");
    EXPECT_EQ(w->cdsCT_Ano.fieldByName("Disponivel")->asString(), "S") << "a new year starts available";
    typeText(w.get(), "dbedtAno", "2026");
    messages.expect(Information, "Ano Contábil já cadastrado !!!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(session.server.applies().size(), aplicados);
    // The one count is the duplicate check made by the confirmation of 2026. It finds the existing
    // row, so the refusal comes before any apply is sent.
    EXPECT_EQ(contagensDeAno().size(), 1);
    EXPECT_TRUE(w->Editando()) << "the row stays for the user to correct";

    // Corrects the same pending row rather than starting another, which shows that the refusal
    // left the insert usable.
    replaceText(w.get(), "dbedtAno", "2027");
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT Disponivel FROM CT_Ano WHERE Ano = 2027"), "S");

    // Empties the recorded commands, since the two confirmations of the new year have left their
    // counts there and the check below must see only what the alteration sends.
    session.server.clearRecords();
    ASSERT_TRUE(irPara(w->cdsCT_Ano, {{"Ano", vx::Value(2026)}}));
    click(w.get(), "btnAlterar");
    replaceText(w.get(), "dbedtDisponivel", "n");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(contagensDeAno().isEmpty()) << "an altered year is never counted";
    EXPECT_EQ(servidor("SELECT Disponivel FROM CT_Ano WHERE Ano = 2026"), "N") << "typed upper-case";
}

// ---- Months

TEST_F(Periodos, Months_ListOnlyAvailableYears_TheNameBoxFollowsValidMonths)
{
    auto w = abrirPorNome<TfrmCT_Ano_Mes>("TfrmCT_Ano_Mes");
    EXPECT_EQ(w->windowTitle(), "Cadastro de Anos e Meses Contábeis");
    // The row order on opening is not fixed here, so the expected name is derived from whichever
    // row is current.
    EXPECT_EQ(w->edtNome_do_Mes->text(), Nome_do_Mes(int(w->cdsCT_Ano_Mes.fieldByName("Mes")->asInteger())))
        << "named from the first row on opening";
    EXPECT_FALSE(w->edtNome_do_Mes->text().isEmpty());
    // Sorting makes the list predictable: 11 and 12 of 2025, then 3, 9, 10, 11 and 13 of 2026.
    // Closed 11/2025 is present while 5/2024, itself available, is absent, so the year's
    // Disponivel decides and not the month's.
    w->cdsCT_Ano_Mes.setIndexFieldNames("Ano;Mes");
    EXPECT_EQ(coluna(w->cdsCT_Ano_Mes, "Ano"), QStringList({"2025", "2025", "2026", "2026", "2026", "2026", "2026"}));
    ASSERT_TRUE(irPara(w->cdsCT_Ano_Mes, {{"Ano", vx::Value(2026)}, {"Mes", vx::Value(3)}}));
    EXPECT_EQ(w->edtNome_do_Mes->text(), "Março");
    // With the Ano;Mes index the last row is the stray 2026/13. The jump goes there straight from
    // month 3, so the box still reads "Março"; stepping through month 11 would have left
    // "Novembro" in it.
    w->cdsCT_Ano_Mes.last();
    ASSERT_EQ(w->cdsCT_Ano_Mes.fieldByName("Mes")->asInteger(), 13);
    EXPECT_EQ(w->edtNome_do_Mes->text(), "Março") << "a month outside 1 to 12 leaves the box unchanged";
    EXPECT_TRUE(w->edtNome_do_Mes->isReadOnly());
}

// Runs alterations of Disponivel through one window. Closing a month needs closing entries (batch
// 7) in a company of the user's group, and reopening needs there to be none.
TEST_F(Periodos, Months_ClosingAndReopening_FollowTheClosingEntriesOfTheGroup)
{
    // One alteration: the row to alter, the value typed, the messages expected in order (none when
    // it is accepted) and the value the server holds afterwards.
    struct Caso {
        const char *nome;
        int ano, mes;
        const char *novo;
        QStringList mensagens;
        const char *salvo;
    };
    // In 9/2026 there are no entries at all. In 10/2026 batch 7 belongs to company 3 of the other
    // group and company 1 has only batch 1, so neither counts. In 12/2025 the entry of company 2
    // is enough to close the month for the whole group. In 11/2025 such an entry blocks reopening,
    // with two messages one after the other.
    const Caso casos[] = {
        {"S→N sem encerramento", 2026, 9, "N", {"Ano / Mês Contábil não pode ser encerrado, pois não existem registros de Encerramento!"}, "S"},
        {"S→N com encerramento só de outro grupo", 2026, 10, "N",
         {"Ano / Mês Contábil não pode ser encerrado, pois não existem registros de Encerramento!"}, "S"},
        {"S→N com encerramento só da filial do grupo", 2025, 12, "N", {}, "N"},
        {"N→S com encerramento", 2025, 11, "S",
         {"Ano / Mês Contábil não pode ser reaberto, pois existem registros de Encerramento!",
          "O processo de Encerramento deve ser estornado para que o Ano / Mês Contábil possa ser reaberto!"},
         "N"},
    };
    auto w = abrirPorNome<TfrmCT_Ano_Mes>("TfrmCT_Ano_Mes");
    for (const Caso &c : casos) {
        // Names the case in any failure, since all of them share the same assertions.
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(irPara(w->cdsCT_Ano_Mes, {{"Ano", vx::Value(c.ano)}, {"Mes", vx::Value(c.mes)}}));
        const std::size_t aplicados = session.server.applies().size();
        click(w.get(), "btnAlterar");
        replaceText(w.get(), "dbedtDisponivel", QString::fromLatin1(c.novo));
        // Expectations are queued before the click because the messages come up while the
        // confirmation is being handled.
        for (const QString &m : c.mensagens)
            messages.expect(Information, m);
        click(w.get(), "btnconfirmar");
        messages.verify();
        // Read from the server's table and not from the window, whose refused row still shows the
        // typed value.
        EXPECT_EQ(servidor(QStringLiteral("SELECT Disponivel FROM CT_Ano_Mes WHERE Ano = %1 AND Mes = %2").arg(c.ano).arg(c.mes)),
                  QString::fromLatin1(c.salvo));
        // A refused row stays in editing with nothing sent. It has to be cancelled, or the next
        // case would start moving through the dataset with this edit still open.
        if (!c.mensagens.isEmpty()) {
            EXPECT_EQ(session.server.applies().size(), aplicados) << "nothing is sent";
            EXPECT_TRUE(w->Editando());
            click(w.get(), "btnCancelar");
        }
    }
}

TEST_F(Periodos, Months_ANewClosedMonthIsSavedUntested_AYearWithoutRowIsRefused)
{
    // 12/2026 has no closing entries, so altering an open month to "N" would be refused there.
    // Inserting it as "N" goes through, because the closing test applies to a change of an
    // existing month.
    auto w = abrirPorNome<TfrmCT_Ano_Mes>("TfrmCT_Ano_Mes");
    click(w.get(), "btnIncluir");
    typeText(w.get(), "dbedtAno", "2026");
    typeText(w.get(), "dbedtMes", "12");
    typeText(w.get(), "dbedtDisponivel", "n");
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT Disponivel FROM CT_Ano_Mes WHERE Ano = 2026 AND Mes = 12"), "N");

    // 2022 has no row in CT_Ano, and that is treated like a year marked as not available: same
    // message, nothing saved.
    click(w.get(), "btnIncluir");
    typeText(w.get(), "dbedtAno", "2022");
    typeText(w.get(), "dbedtMes", "1");
    typeText(w.get(), "dbedtDisponivel", "S");
    messages.expect(Information, "Ano Contábil não está disponível!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CT_Ano_Mes WHERE Ano = 2022"), "0");
    // The year check reads through the tax-book module, as the register always did.
    EXPECT_FALSE(session.server.commandTexts("select_generico_slf").isEmpty());
}

TEST_F(Periodos, Months_TheImageButtonOpensThePeriodsBalancesWithTheRowsPeriod)
{
    auto w = abrirPorNome<TfrmCT_Ano_Mes>("TfrmCT_Ano_Mes");
    EXPECT_EQ(w->btnSaldos_do_Periodo->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(w->btnSaldos_do_Periodo->toolTip(), "Listagem de Todas as Contas no Período");
    EXPECT_FALSE(w->btnSaldos_do_Periodo->icon().isNull());
    // The balances window must take its period from the current row, so the cursor is placed on
    // 10/2026 first.
    ASSERT_TRUE(irPara(w->cdsCT_Ano_Mes, {{"Ano", vx::Value(2026)}, {"Mes", vx::Value(10)}}));
    Modals modals;
    // The handler is registered before the click and receives the window that the button opens.
    // Two accounts are expected although 10/2026 holds three balances: the third belongs to
    // company 2, and the list covers only the current company.
    modals.expect<TfrmCT_Ano_Mes_Saldo>("TfrmCT_Ano_Mes_Saldo", [](TfrmCT_Ano_Mes_Saldo &s) {
        EXPECT_EQ(s.Ano, 2026);
        EXPECT_EQ(s.Mes, 10);
        EXPECT_EQ(coluna(s.cdsCT_Ano_Mes_Saldo, "ID_Conta_Contabil"), QStringList({"11101", "31201"}));
    });
    click(w->btnSaldos_do_Periodo);
}

// ---- Batch types

TEST_F(Periodos, BatchTypes_SavesATypedBatch)
{
    // The batch number is typed by the user, not assigned on saving, so the new row is looked up
    // under the 5 entered here.
    auto w = abrirPorNome<TfrmCT_Lote>("TfrmCT_Lote");
    EXPECT_EQ(w->windowTitle(), "Cadastro de Tipos de Lotes Contábeis");
    EXPECT_EQ(coluna(w->cdsCT_Lote, "Descricao_Lote"), QStringList({"Recebimentos", "Encerramento"}));
    click(w.get(), "btnIncluir");
    typeText(w.get(), "dbedtID_Lote", "5");
    typeText(w.get(), "dbedtDescricao_Lote", "Folha de Pagamento");
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT Descricao_Lote FROM CT_Lote WHERE ID_Lote = 5"), "Folha de Pagamento");
}

// ---- Period lookups

TEST_F(Periodos, PeriodLookups_AvailableYears_TheYearsMonthsWithTheirNames_AtTheFirstOnRequest)
{
    // Both datasets are filled by the shared lookups without any window. The same meses is reused
    // for each year, so every call has to replace the rows of the one before.
    vx::ClientDataSet anos, meses;
    Abrir_Anos_Contabeis_Disponiveis(anos);
    anos.setIndexFieldNames("Ano");
    EXPECT_EQ(coluna(anos, "Ano"), QStringList({"2025", "2026"}));
    Abrir_Meses_do_Ano_Contabil(meses, 2025);
    // 11/2025 is closed and 12/2025 open, yet both are listed: this lookup does not filter on the
    // month's own flag.
    EXPECT_EQ(coluna(meses, "Nome_do_Mes"), QStringList({"Novembro", "Dezembro"})) << "whatever their own Disponivel";
    // The third argument asks for the cursor on the first row, here month 3, which the name check
    // below depends on.
    Abrir_Meses_do_Ano_Contabil(meses, 2026, true);
    EXPECT_EQ(coluna(meses, "Mes"), QStringList({"3", "9", "10", "11", "13"}));
    EXPECT_EQ(meses.fieldByName("Nome_do_Mes")->asString(), "Março") << "on the first month";
    // Month 13 is listed like the others, but its name is empty: names exist for 1 to 12 only.
    meses.last();
    EXPECT_EQ(meses.fieldByName("Nome_do_Mes")->asString(), "");
    Abrir_Meses_do_Ano_Contabil(meses, 0);
    EXPECT_TRUE(meses.isEmpty()) << "no year chosen lists no month";
    EXPECT_EQ(Nome_do_Mes(1), "Janeiro");
    EXPECT_EQ(Nome_do_Mes(12), "Dezembro");
    EXPECT_EQ(Nome_do_Mes(0), "");
    // The extra condition is inserted as given between the year and the Order By, so the caller
    // supplies its own leading spaces and "and".
    EXPECT_TRUE(Sentenca_Meses_Contabeis(2026, "  and Mes >= 10").contains("Where Ano = 2026  and Mes >= 10  Order By Mes"));
}

// ---- Balances

TEST_F(PeriodosSemComportamento, Balances_WithoutBehaviour149_ThePopUpIsEmpty_AHandWrittenApplyIsRefused)
{
    // Reading the balances does not need behaviour 149: the list is filled as usual, while the
    // pop-up actions are hidden and the grid stays read-only.
    auto w = abrirPorNome<TfrmCT_Ano_Mes_Saldo>("TfrmCT_Ano_Mes_Saldo", {{"Ano", 2026}, {"Mes", 10}});
    EXPECT_EQ(coluna(w->cdsCT_Ano_Mes_Saldo, "ID_Conta_Contabil"), QStringList({"11101", "31201"}));
    for (QAction *a : w->PopupMenu1->actions())
        EXPECT_FALSE(a->isVisible()) << a->text().toStdString();
    EXPECT_TRUE(w->dbgCT_Ano_Mes_Saldo->isReadOnly());
    // The account is passed as a number although the table stores it as text.
    auto conta = abrirPorNome<TfrmCT_Plano_Conta_Saldo>("TfrmCT_Plano_Conta_Saldo", {{"ID_Empresa", 1}, {"ID_Conta_Contabil", 11101}});
    for (QAction *a : conta->PopupMenu1->actions())
        EXPECT_FALSE(a->isVisible()) << a->text().toStdString();

    // A request built by hand goes round the window, so only the server can stop it. Account 31201
    // exists and 11/2026 is open without closing entries; the last test sends the same row with
    // 149 and it is accepted, so the missing behaviour is what refuses it here.
    vx::ApplyRequest pedido{QStringLiteral("SCT"), QStringLiteral("dspCT_Ano_Mes_Saldo"), 0,
                        {{vx::DeltaAction::Insert, {},
                          {{QStringLiteral("ID_Empresa"), vx::Value(1)}, {QStringLiteral("ID_Conta_Contabil"), vx::Value("31201")},
                           {QStringLiteral("Ano"), vx::Value(2026)}, {QStringLiteral("Mes"), vx::Value(11)},
                           {QStringLiteral("Saldo_Inicial"), vx::Value("10.00")}, {QStringLiteral("Informado_Manualmente"), vx::Value("S")}}}}};
    // Lack of permission throws, unlike a broken period rule, which comes back as a message in the
    // result's errors.
    EXPECT_THROW(session.server.connection().apply(pedido), vx::ConnectionError);
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CT_Ano_Mes_Saldo WHERE ID_Conta_Contabil = '31201' AND Mes = 11"), "0");
}

TEST_F(Periodos, PeriodBalances_DeletingInAMonthWithClosingEntriesIsRefusedBeforeAnyQuestion)
{
    // The closing entry of 12/2025 belongs to company 2, yet it protects the balance of company 1
    // in the same group. That balance is also not manual, so seeing the closing text, and no
    // question, shows that the period is tested first.
    auto w = abrirPorNome<TfrmCT_Ano_Mes_Saldo>("TfrmCT_Ano_Mes_Saldo", {{"Ano", 2025}, {"Mes", 12}});
    ASSERT_EQ(coluna(w->cdsCT_Ano_Mes_Saldo, "ID_Conta_Contabil"), QStringList({"11101"}));
    messages.expect(Information, "Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada");
    acionar(w->Excluir1);
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CT_Ano_Mes_Saldo WHERE Ano = 2025"), "1");
}

TEST_F(Periodos, PeriodBalances_OnlyManualBalancesAreDeleted_AfterTheQuestion)
{
    // 10/2026 passes the period test because its only closing entry is from the other group's
    // company 3. The deletion thus gets as far as the question and the manual check.
    auto w = abrirPorNome<TfrmCT_Ano_Mes_Saldo>("TfrmCT_Ano_Mes_Saldo", {{"Ano", 2026}, {"Mes", 10}});
    EXPECT_EQ(w->windowTitle(), "Listagem de Todas as Contas no Período");
    EXPECT_EQ(w->btnGravar->text(), "&Gravar");
    ASSERT_TRUE(irPara(w->cdsCT_Ano_Mes_Saldo, {{"ID_Conta_Contabil", vx::Value("11101")}}));
    // The grid shows the stored "N" as "Não". recNo() counts from 1 and model rows from 0, hence
    // the subtraction.
    EXPECT_EQ(w->dbgCT_Ano_Mes_Saldo->model()->index(w->cdsCT_Ano_Mes_Saldo.recNo() - 1,
                                                      w->dbgCT_Ano_Mes_Saldo->columnOf("Informado_Manualmente"))
                  .data()
                  .toString(),
              "Não");
    EXPECT_EQ(w->cdsCT_Ano_Mes_Saldo.fieldByName("Saldo_Inicial")->displayText(), "1.500,00");
    // The order matters: the question comes first, and the refusal of a balance that is not manual
    // follows only after Yes.
    messages.expect(Confirmation, "Confirma a Exclusão do Saldo?", Answer::Yes)
        .expect(Information, "Apenas os saldos informados manualmente que podem ser excluídos");
    acionar(w->Excluir1);
    messages.verify();
    // 31201 is the manual balance of the period. Answering No keeps both rows of company 1.
    ASSERT_TRUE(irPara(w->cdsCT_Ano_Mes_Saldo, {{"ID_Conta_Contabil", vx::Value("31201")}}));
    messages.expect(Confirmation, "Confirma a Exclusão do Saldo?", Answer::No);
    acionar(w->Excluir1);
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CT_Ano_Mes_Saldo WHERE Ano = 2026 AND Mes = 10 AND ID_Empresa = 1"), "2");
    // The cursor is still on 31201 after the No, so the action can be repeated without searching
    // again. One row is left, the balance of 11101.
    messages.expect(Confirmation, "Confirma a Exclusão do Saldo?", Answer::Yes);
    acionar(w->Excluir1);
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CT_Ano_Mes_Saldo WHERE Ano = 2026 AND Mes = 10 AND ID_Empresa = 1"), "1");
}

TEST_F(Periodos, PeriodBalances_IncludeTypesTheAccount_SavedAsManualInThePeriod_TitleClickSorts)
{
    // In 11/2026 company 1 starts with a single balance, 1800 for account 11101, so account 31201
    // is free to be added.
    auto w = abrirPorNome<TfrmCT_Ano_Mes_Saldo>("TfrmCT_Ano_Mes_Saldo", {{"Ano", 2026}, {"Mes", 11}});
    acionar(w->Incluir1);
    EXPECT_FALSE(w->dbgCT_Ano_Mes_Saldo->isReadOnly());
    // Only account and amount are typed. The query below finds the row under company 1 and 11/2026
    // and marked "S", so the window supplies those values itself.
    typeInCell(w->dbgCT_Ano_Mes_Saldo, "ID_Conta_Contabil", "31201");
    typeInCell(w->dbgCT_Ano_Mes_Saldo, "Saldo_Inicial", "250");
    click(w.get(), "btnGravar");
    EXPECT_TRUE(w->dbgCT_Ano_Mes_Saldo->isReadOnly());
    EXPECT_EQ(servidor("SELECT Informado_Manualmente FROM CT_Ano_Mes_Saldo WHERE ID_Empresa = 1 AND ID_Conta_Contabil = '31201' "
                       "AND Ano = 2026 AND Mes = 11"),
              "S");
    // Comparing hundredths as an integer avoids depending on how the decimal is written: 250
    // becomes "25000".
    EXPECT_EQ(servidor("SELECT CAST(Saldo_Inicial * 100 AS INTEGER) FROM CT_Ano_Mes_Saldo WHERE ID_Conta_Contabil = '31201' AND Mes = 11"),
              "25000");

    // Calls the grid's title handler directly with the column's field. The result puts 250 before
    // 1800, which is numeric order; as text "1800" would come first.
    w->dbgCT_Ano_Mes_Saldo->onTitleClick(w->cdsCT_Ano_Mes_Saldo.fieldByName("Saldo_Inicial"));
    EXPECT_EQ(coluna(w->cdsCT_Ano_Mes_Saldo, "ID_Conta_Contabil"), QStringList({"31201", "11101"}));
}

TEST_F(Periodos, AccountBalances_ATypedYearNotAvailable_EntersTheGrid_IsRefusedOnSave_StaysPending_ClosingDiscardsIt)
{
    // This window fixes the account and lists its periods, so year and month are typed in the grid
    // here, whereas the other window fixes the period and has the account typed.
    auto w = abrirPorNome<TfrmCT_Plano_Conta_Saldo>("TfrmCT_Plano_Conta_Saldo", {{"ID_Empresa", 1}, {"ID_Conta_Contabil", 11101}});
    EXPECT_EQ(w->windowTitle(), "Saldo da Conta Contábil");
    EXPECT_EQ(w->btnGravar->text(), "Gravar");
    w->cdsCT_Ano_Mes_Saldo.setIndexFieldNames("Ano;Mes");
    // In year and month order these are 12/2025, 10/2026 and 11/2026. The balance of 5/2024 is
    // left out because of its year.
    EXPECT_EQ(coluna(w->cdsCT_Ano_Mes_Saldo, "Mes"), QStringList({"12", "10", "11"})) << "2024 is not available";
    acionar(w->Incluir1);
    // A row added by hand is marked manual from the start, before anything is typed.
    EXPECT_EQ(w->cdsCT_Ano_Mes_Saldo.fieldByName("Informado_Manualmente")->asString(), "S");
    typeInCell(w->dbgCT_Ano_Mes_Saldo, "Ano", "2022");
    typeInCell(w->dbgCT_Ano_Mes_Saldo, "Mes", "1");
    typeInCell(w->dbgCT_Ano_Mes_Saldo, "Saldo_Inicial", "10");
    EXPECT_EQ(w->cdsCT_Ano_Mes_Saldo.state(), vx::DataSetState::Insert) << "accepted into the grid at first";
    messages.expect(Information, "Ano da Contabilidade não está disponível");
    click(w.get(), "btnGravar");
    messages.verify();
    EXPECT_EQ(w->cdsCT_Ano_Mes_Saldo.state(), vx::DataSetState::Insert) << "still pending";
    EXPECT_FALSE(w->dbgCT_Ano_Mes_Saldo->isReadOnly());
    // Closing tries to save the pending row again, so the same message comes a second time and has
    // to be expected anew. The window then closes and the row is dropped, as the count of 0 below
    // shows.
    messages.expect(Information, "Ano da Contabilidade não está disponível");
    w->reject();
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CT_Ano_Mes_Saldo WHERE Ano = 2022"), "0");
}

TEST_F(Periodos, AccountBalances_AlterInAnOpenPeriod_SavedOnClosing_TheFlagUpperCased)
{
    auto w = abrirPorNome<TfrmCT_Plano_Conta_Saldo>("TfrmCT_Plano_Conta_Saldo", {{"ID_Empresa", 1}, {"ID_Conta_Contabil", 11101}});
    ASSERT_TRUE(irPara(w->cdsCT_Ano_Mes_Saldo, {{"Ano", vx::Value(2026)}, {"Mes", vx::Value(11)}}));
    // 11/2026 is available and has no closing entries, so the alteration is allowed and the row
    // goes into Edit.
    acionar(w->Alterar1);
    EXPECT_EQ(w->cdsCT_Ano_Mes_Saldo.state(), vx::DataSetState::Edit);
    // The decimal comma is part of the test: "1850,5" must be stored as 1850.50, which reads as
    // "185050" in hundredths below.
    typeInCell(w->dbgCT_Ano_Mes_Saldo, "Saldo_Inicial", "1850,5");
    typeInCell(w->dbgCT_Ano_Mes_Saldo, "Informado_Manualmente", "Sim");
    // No click on btnGravar comes before this: closing the window is what saves the edit. The
    // fixture holds "N" and 1800 for this row, so both values read below can only come from that
    // save.
    w->reject();
    EXPECT_EQ(servidor("SELECT Informado_Manualmente FROM CT_Ano_Mes_Saldo WHERE ID_Empresa = 1 AND Ano = 2026 AND Mes = 11"), "S");
    EXPECT_EQ(servidor("SELECT CAST(Saldo_Inicial * 100 AS INTEGER) FROM CT_Ano_Mes_Saldo WHERE ID_Empresa = 1 AND Ano = 2026 AND Mes = 11"),
              "185050");
}

TEST_F(Periodos, AccountBalances_AlterInAClosedMonthOrAMonthWithClosingEntries_IsRefusedWithItsText)
{
    auto w = abrirPorNome<TfrmCT_Plano_Conta_Saldo>("TfrmCT_Plano_Conta_Saldo", {{"ID_Empresa", 1}, {"ID_Conta_Contabil", 11101}});
    // 12/2025 is itself open, so the refusal comes from the closing entry of company 2 and not
    // from the month's Disponivel.
    ASSERT_TRUE(irPara(w->cdsCT_Ano_Mes_Saldo, {{"Ano", vx::Value(2025)}, {"Mes", vx::Value(12)}}));
    messages.expect(Information, "Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada");
    acionar(w->Alterar1);
    messages.verify();
    // A refused alteration must not leave the grid half open: it stays read-only and the dataset
    // does not enter Edit.
    EXPECT_TRUE(w->dbgCT_Ano_Mes_Saldo->isReadOnly());
    EXPECT_EQ(w->cdsCT_Ano_Mes_Saldo.state(), vx::DataSetState::Browse);
}

TEST_F(Periodos, Balances_TheServerKeepsThePeriodRules_EvenForAHolderOf149)
{
    // Sends a single row straight to the balances provider, past the checks of the window, and
    // returns the first error text, or an empty string when the row was accepted.
    const auto enviar = [&](vx::DeltaRow linha) {
        const vx::ApplyResult r = session.server.connection().apply(
            vx::ApplyRequest{QStringLiteral("SCT"), QStringLiteral("dspCT_Ano_Mes_Saldo"), 0, {std::move(linha)}});
        return r.errors.empty() ? QString() : r.errors.front().message;
    };
    // Builds a complete set of balance values for company 1. An insert passes it as the new values
    // and a delete as the old ones, which is why its place in the row differs below.
    const auto saldo = [](const char *conta, int ano, int mes, const char *manual) {
        return vx::NamedValues{{QStringLiteral("ID_Empresa"), vx::Value(1)}, {QStringLiteral("ID_Conta_Contabil"), vx::Value(conta)},
                               {QStringLiteral("Ano"), vx::Value(ano)}, {QStringLiteral("Mes"), vx::Value(mes)},
                               {QStringLiteral("Saldo_Inicial"), vx::Value("10.00")},
                               {QStringLiteral("Informado_Manualmente"), vx::Value(manual)}};
    };
    // Each insert gets past the condition that stopped the one before: 2022 has no year row,
    // 12/2026 has its year but no month row, 12/2025 is open but has closing entries, and 11/2026
    // is fine except for the unknown account.
    EXPECT_EQ(enviar({vx::DeltaAction::Insert, {}, saldo("31201", 2022, 1, "S")}), "Ano da Contabilidade não está disponível");
    EXPECT_EQ(enviar({vx::DeltaAction::Insert, {}, saldo("31201", 2026, 12, "S")}), "Ano/Mês da Contabilidade não está disponível");
    EXPECT_EQ(enviar({vx::DeltaAction::Insert, {}, saldo("31201", 2025, 12, "S")}),
              "Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada");
    EXPECT_EQ(enviar({vx::DeltaAction::Insert, {}, saldo("99999", 2026, 11, "S")}), "Conta Contábil 99999 não cadastrada na empresa 1.");
    EXPECT_EQ(enviar({vx::DeltaAction::Delete, saldo("11101", 2026, 10, "N"), {}}),
              "Apenas os saldos informados manualmente que podem ser excluídos");
    EXPECT_EQ(enviar({vx::DeltaAction::Insert, {}, saldo("31201", 2026, 11, "S")}), "");
    // The fixture has five balances for company 1. Six means that only the last insert was stored
    // and that the refused delete removed nothing.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CT_Ano_Mes_Saldo WHERE ID_Empresa = 1"), "6");

    const auto mes = [](int ano, int m, const char *disponivel) {
        return vx::NamedValues{{QStringLiteral("Ano"), vx::Value(ano)}, {QStringLiteral("Mes"), vx::Value(m)},
                               {QStringLiteral("Disponivel"), vx::Value(disponivel)}};
    };
    // The counterpart of enviar for the months provider, with the same convention that an empty
    // text means accepted.
    const auto enviarMes = [&](vx::DeltaRow linha) {
        const vx::ApplyResult r =
            session.server.connection().apply(vx::ApplyRequest{QStringLiteral("SCT"), QStringLiteral("dspCT_Ano_Mes"), 0, {std::move(linha)}});
        return r.errors.empty() ? QString() : r.errors.front().message;
    };
    EXPECT_EQ(enviarMes({vx::DeltaAction::Insert, {}, mes(2022, 1, "S")}), "Ano Contábil não está disponível!");
    // An update carries the old row first and then only the changed field. 9/2026 has no closing
    // entries, so it cannot be closed from here either.
    EXPECT_EQ(enviarMes({vx::DeltaAction::Update, mes(2026, 9, "S"), {{QStringLiteral("Disponivel"), vx::Value("N")}}}),
              "Ano / Mês Contábil não pode ser encerrado, pois não existem registros de Encerramento!");
    // The window shows two messages for this refusal; the server's error carries the first of
    // them.
    EXPECT_EQ(enviarMes({vx::DeltaAction::Update, mes(2025, 11, "N"), {{QStringLiteral("Disponivel"), vx::Value("S")}}}),
              "Ano / Mês Contábil não pode ser reaberto, pois existem registros de Encerramento!");
    // What the client claims it read does not decide: the stored "N" of 11/2025 does.
    EXPECT_EQ(enviarMes({vx::DeltaAction::Update, mes(2025, 11, "S"), {{QStringLiteral("Disponivel"), vx::Value("S")}}}),
              "Ano / Mês Contábil não pode ser reaberto, pois existem registros de Encerramento!");
    EXPECT_EQ(servidor("SELECT Disponivel FROM CT_Ano_Mes WHERE Ano = 2025 AND Mes = 11"), "N");
}
