// The monthly costs register and its cost-centre window: the three checks of a new month in
// their order, the period locked once saved, the delete refused while cost centres hang on the
// month (by the window and, sent anyway, by the server), and the cost centre a row needs.

#include "client/management/UfrmCU_Mensal.h"
#include "client/management/UfrmCU_Mensal_Centro_Custo.h"
#include "client/management/UfrmCU_Processar_Mensal_Faturamento.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// May 2024 open, April closed; company 1 has April with two cost centres and May without.
const QString kMensalFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Empresa_Disponivel) VALUES (1, 'Matriz', 'S');
INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Empresa, Descricao_CC) VALUES (201, 1, 'CORTE'), (202, 1, 'BENEFICIAMENTO');
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2024, 'S');
INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (2024, 4, 'N'), (2024, 5, 'S'), (2024, 6, 'S');
INSERT INTO CU_Mensal (ID_Empresa, Ano, Mes, Qtde_Total_Produzida, Qtde_Total_Vendida, Qtde_Total_Embalagem, Custo_Total_Embalagem,
  Custo_Total_Outras_Despesas) VALUES (1, 2024, 4, 100, 90, 20, 1000, 500), (1, 2024, 5, 120, 110, 25, 1200, 600);
INSERT INTO CU_Mensal_Centro_Custo (ID_Empresa, Ano, Mes, ID_Centro_Custo, Qtde_Total_Produzida_CC, Custo_Total_Centro_Custo) VALUES
  (1, 2024, 4, 201, 60, 30000), (1, 2024, 4, 202, 40, 20000);
)");

// Holds the months fixture for the register, for the cost-centre window and, through the class
// derived from it further down, for the processing window.
class Mensal : public RegistroTeste {
protected:
    Mensal() : RegistroTeste(kMensalFixture) { session.server.grant({QStringLiteral("CU_Cadastro_Custos_Mensais")}); }

    // Leaves the cursor on the month, which also moves whatever follows the dataset, such as the
    // cost-centre grid. It compares the month alone, which is enough while the fixture holds a
    // single year; rows of a second year would make the first match ambiguous.
    static void irPara(vx::ClientDataSet &ds, int Mes)
    {
        for (ds.first(); !ds.eof(); ds.next())
            if (ds.fieldByName(QStringLiteral("Mes"))->asInteger() == Mes)
                return;
        fail(QStringLiteral("month %1 not listed").arg(Mes));
    }
};

} // namespace

TEST_F(Mensal, TheGridFollowsTheMonth_NamedByTheSharedMonthsSelect)
{
    auto w = abrir<TfrmCU_Mensal>();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Custos Mensais");
    irPara(w->cdsCU_Mensal, 4);
    // Asserted because the next step reads a field of the first of these rows.
    ASSERT_EQ(w->cdsCU_Mensal_Centro_Custo.recordCount(), 2);
    w->cdsCU_Mensal_Centro_Custo.first();
    // BENEFICIAMENTO has the higher ID, 202 against 201, so coming first can only be due to the
    // name.
    EXPECT_EQ(w->cdsCU_Mensal_Centro_Custo.fieldByName("Descricao_CC")->asString(), "BENEFICIAMENTO") << "ordered by the centre's name";
    EXPECT_EQ(w->dblkpMes->currentText(), "Abril");
    irPara(w->cdsCU_Mensal, 5);
    // May has no cost centres in the fixture: the two rows of April must be gone once the month
    // changes.
    EXPECT_EQ(w->cdsCU_Mensal_Centro_Custo.recordCount(), 0);
    EXPECT_EQ(w->dblkpMes->currentText(), "Maio");
    // Year and month are part of what identifies the record, so they can't be edited on an
    // existing month; only an inclusion opens them.
    EXPECT_FALSE(w->dblkpAno->isEnabled());
    EXPECT_FALSE(w->dblkpMes->isEnabled());
}

TEST_F(Mensal, ANewMonth_ChecksInOrder_ClosedMonthStaysInEditing_SavedLocksThePeriod)
{
    auto w = abrir<TfrmCU_Mensal>();
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(w->dblkpAno->isEnabled());
    EXPECT_TRUE(w->dblkpMes->isEnabled());
    // The company is filled in by the inclusion itself, with no field for the user to choose it
    // here.
    EXPECT_EQ(w->cdsCU_Mensal.fieldByName("ID_Empresa")->asInteger(), 1);
    messages.expect(Information, "Obrigatório informar um Ano válido");
    click(w.get(), "btnconfirmar");
    messages.verify();
    escolher(w->dblkpAno, QStringLiteral("2024"));
    messages.expect(Information, "Obrigatório informar um Mês válido");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // April is closed, and it already has a row for this company too. The message expected next
    // shows that the closed month is what gets reported.
    escolher(w->dblkpMes, QStringLiteral("Abril"));
    messages.expect(Information, "Não é possível efetuar a inclusão ou alteração, pois o Ano/Mês Contábil não esta disponível!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // The refused record stays open, which lets the next step change just the month and confirm
    // again without a new inclusion.
    EXPECT_TRUE(w->Editando());
    // June is available and has no row yet, so nothing stands in the way of saving it.
    escolher(w->dblkpMes, QStringLiteral("Junho"));
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_FALSE(w->dblkpAno->isEnabled());
    EXPECT_FALSE(w->dblkpMes->isEnabled());
    // Asks the server and not the window's dataset, which would show the row even if it had never
    // been sent.
    EXPECT_EQ(servidor("Select Count(*) From CU_Mensal Where ID_Empresa = 1 and Ano = 2024 and Mes = 6"), "1");
}

TEST_F(Mensal, DeleteWithCostCentresIsRefusedByTheWindowAndByTheServer)
{
    auto w = abrir<TfrmCU_Mensal>();
    irPara(w->cdsCU_Mensal, 4);
    // April is the month with two cost centres. The button refuses here by itself, before the
    // delete is sent.
    messages.expect(Information, "Exclusão não permitida. Existem itens vinculados a este registro");
    click(w.get(), "btnExcluir");
    messages.verify();
    // Sent anyway, as another client could.
    w->cdsCU_Mensal.deleteRecord();
    // The same text as before, but now it has to come back from the server, since the button and
    // its check are bypassed.
    messages.expect(Information, "Exclusão não permitida. Existem itens vinculados a este registro");
    // applyUpdates returns the number of errors, so a result above zero means that the delete was
    // refused.
    EXPECT_GT(w->cdsCU_Mensal.applyUpdates(0), 0);
    messages.verify();
    EXPECT_EQ(servidor("Select Count(*) From CU_Mensal Where Ano = 2024 and Mes = 4"), "1");
}

// The dataset is edited directly, past the window's confirm button, so that only the server's own
// rule can stop the change to a closed month.
TEST_F(Mensal, TheServerKeepsTheMonthInAnAvailableMonth)
{
    auto w = abrir<TfrmCU_Mensal>();
    irPara(w->cdsCU_Mensal, 4);
    w->cdsCU_Mensal.edit();
    w->cdsCU_Mensal.fieldByName("Custo_Total_Embalagem")->setAsString(QStringLiteral("1500"));
    w->cdsCU_Mensal.post();
    messages.expect(Information, "Não é possível efetuar a inclusão ou alteração, pois o Ano/Mês Contábil não esta disponível!");
    EXPECT_GT(w->cdsCU_Mensal.applyUpdates(0), 0) << "April is closed";
    messages.verify();
    // The cost is still the fixture's 1000, so the 1500 posted on the client never reached the
    // table.
    EXPECT_EQ(servidor("Select Count(*) From CU_Mensal Where Ano = 2024 and Mes = 4 and Custo_Total_Embalagem = 1000"), "1");
}

TEST_F(Mensal, TheCostCentreWindow_StandsOnTheGivenCentre_AndRequiresOne)
{
    // Built by hand and not through abrir, because the four properties have to be in place before
    // the window is shown and loads its rows.
    TfrmCU_Mensal_Centro_Custo w(&session.main());
    // The properties are set by name at run time. Qt accepts an undeclared name as a dynamic
    // property, so a misspelt one would not stop the compilation.
    w.setProperty("ID_Empresa", 1);
    w.setProperty("Ano", 2024);
    w.setProperty("Mes", 4);
    w.setProperty("ID_Centro_Custo", 202);
    showWindow(&w);
    EXPECT_EQ(w.windowTitle(), "Custo Mensal por Centro de Custo");
    EXPECT_EQ(w.cdsCU_Mensal_Centro_Custo.recordCount(), 2);
    EXPECT_EQ(w.cdsCU_Mensal_Centro_Custo.fieldByName("ID_Centro_Custo")->asInteger(), 202);
    EXPECT_EQ(w.edtDescricao_CC->text(), "BENEFICIAMENTO");
    click(&w, "btnIncluir");
    // The new row takes its year and month from the properties given at the start, which leaves
    // the cost centre as the one key field to choose.
    EXPECT_EQ(w.cdsCU_Mensal_Centro_Custo.fieldByName("Ano")->asInteger(), 2024);
    EXPECT_EQ(w.cdsCU_Mensal_Centro_Custo.fieldByName("Mes")->asInteger(), 4);
    messages.expect(Information, "Obrigatório informar o Centro de Custo");
    click(&w, "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w.Editando());
}

// ---- The processing

namespace {

// Compared as a whole with the question shown, so a change to the window's wording has to be made
// here too.
const QString kConfirmaProcessamento = QStringLiteral("Confirma o processamento dos Custos Mensais de Faturamento para o período selecionado?");

// Deriving from Mensal brings the months fixture along: May with values, June available but
// without any.
class Processamento : public Mensal {
protected:
    Processamento() { session.server.grant({QStringLiteral("CU_Processar_Mensal_Faturamento")}); }

    // A null QDate is allowed and leaves that edit empty, which is how the missing-date cases are
    // produced.
    std::unique_ptr<TfrmCU_Processar_Mensal_Faturamento> abrirProcessamento(QDate inicial, QDate final_)
    {
        auto w = abrir<TfrmCU_Processar_Mensal_Faturamento>();
        w->edtData_Inicial->setDate(inicial);
        w->edtData_Final->setDate(final_);
        return w;
    }

    // Goes through every command recorded in the session, so the result grows over a test and a
    // count covers all the clicks made so far.
    QStringList enviados()
    {
        QStringList out;
        for (const RecordedCommand &c : session.server.commands())
            if (c.input.contains(QStringLiteral("processar_custo_mensal_faturamento")))
                out << c.input;
        return out;
    }
};

} // namespace

TEST_F(Processamento, ThePeriodChecks_SendNothing)
{
    // The third case shows that equal dates are refused here, unlike in the profitability windows.
    // The last one runs from May 2024 to May 2025, so comparing the month number without the year
    // would let it through.
    const struct {
        QDate inicial, final_;
        const char *mensagem;
    } casos[] = {
        {QDate(), QDate(2024, 5, 31), "Obrigatório informar a Data Inicial"},
        {QDate(2024, 5, 1), QDate(), "Obrigatório informar a Data Final"},
        {QDate(2024, 5, 1), QDate(2024, 5, 1), "A Data Final deve ser Maior do que a Data Inicial"},
        {QDate(2024, 5, 15), QDate(2025, 5, 10), "O Processamento Deve ser Realizado Dentro de um Único Mês"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        auto w = abrirProcessamento(c.inicial, c.final_);
        // Only the refusal is expected: the checks come before the confirmation question.
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w->btnEfetuar_Processamento);
        messages.verify();
    }
    // Looked at once after the loop, as the session's record covers all four attempts.
    EXPECT_TRUE(enviados().isEmpty());
}

TEST_F(Processamento, TheBoxesExcludeEachOther_TheCommandAndTheReplies)
{
    auto w = abrirProcessamento(QDate(2024, 5, 1), QDate(2024, 5, 31));
    // The window opens with the branches ticked, and the processing test below counts on this.
    EXPECT_TRUE(w->cbTodas_Filiais->isChecked());
    EXPECT_FALSE(w->cbTodas_Empresas->isChecked());
    click(w->cbTodas_Empresas);
    EXPECT_FALSE(w->cbTodas_Filiais->isChecked());
    click(w->cbTodas_Filiais);
    EXPECT_FALSE(w->cbTodas_Empresas->isChecked());

    // Answering No must end the operation before a command is sent.
    messages.expect(Confirmation, kConfirmaProcessamento, Answer::No);
    click(w->btnEfetuar_Processamento);
    messages.verify();
    EXPECT_TRUE(enviados().isEmpty());

    // An empty reply means success; a mensagem_rejeicao in the reply is shown as it came, in place
    // of the success message.
    const struct {
        const char *resposta, *mensagem;
    } casos[] = {
        {"", "Processamento dos Custos Mensais de Faturamento efetuado com sucesso!"},
        {"<processar_custo_mensal_faturamento><mensagem_rejeicao>Custos Mensais de 05/2024 não cadastrados para a empresa 2."
         "</mensagem_rejeicao></processar_custo_mensal_faturamento>",
         "Custos Mensais de 05/2024 não cadastrados para a empresa 2."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        // The reply is prepared before the click, because the command is sent and answered while
        // the click is handled.
        session.server.reply(QStringLiteral("SCT"), QStringLiteral("processar_custo_mensal_faturamento"), QString::fromUtf8(c.resposta));
        messages.expect(Confirmation, kConfirmaProcessamento, Answer::Yes).expect(Information, QString::fromUtf8(c.mensagem));
        click(w->btnEfetuar_Processamento);
        messages.verify();
    }
    // One command for each Yes; the click answered No would make it three.
    ASSERT_EQ(enviados().size(), 2);
    // The branches flag is S and the companies flag N because the last box clicked was that of the
    // branches. The dates travel as day/month/year.
    EXPECT_TRUE(enviados().first().contains(
        "<processar_custo_mensal_faturamento><id_empresa>1</id_empresa><todas_as_filiais>S</todas_as_filiais><todas_as_empresas>N"
        "</todas_as_empresas><data_inicial>01/05/2024</data_inicial><data_final>31/05/2024</data_final></processar_custo_mensal_faturamento>"))
        << enviados().first().toStdString();
}

TEST_F(Processamento, TheServerPricesTheMonth_AndTheWindowReportsIt)
{
    // One invoice of May: 10 t of a lot costing 3.000,00 a tonne, no freight; May's values as the
    // fixture has them (120 t produced, no cost centres, packing 1.200,00 over 25 t).
    session.server.exec("INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie) VALUES (1, 1, '1', '2024-01-01');"
                        "INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote) VALUES (1, 'A');"
                        "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Custo_Unitario_Aquisicao) VALUES (1, 'A', 1, 3000);"
                        "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento, Data_Emissao_NF_Fat)"
                        " VALUES (1, 100, 1, 3, '2024-05-20 10:00:00');"
                        "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, Serie_Lote_Item_Fat,"
                        " ID_Lote_Item_Fat, Quantidade_Item_Fat, Valor_Item_Fat) VALUES (1, 100, 1, 1, 'A', 1, 10, 50000);");
    auto w = abrirProcessamento(QDate(2024, 5, 1), QDate(2024, 5, 31));
    // This box starts ticked, so the click clears it and the current company alone is processed.
    click(w->cbTodas_Filiais);
    // No reply is prepared in this test, so the outcome rests on the rows that the server reads
    // and writes.
    messages.expect(Confirmation, kConfirmaProcessamento, Answer::Yes)
        .expect(Information, "Processamento dos Custos Mensais de Faturamento efetuado com sucesso!");
    click(w->btnEfetuar_Processamento);
    messages.verify();
    // Packing is May's 1200 spread over its 25 t, 48 a tonne, and not over the 10 t of the
    // invoice. Acquisition is the lot's 3000, and internal processes are zero because May has no
    // cost centres.
    EXPECT_EQ(servidor("Select Count(*) From CU_Mensal_Faturamento Where ID_Nota_Fiscal = 100 and Tipo_de_Operacao = 'Venda'"
                       " and Custo_Unit_Aquisicao = 3000 and Custo_Unit_Embalagem = 48 and Custo_Unit_Processos_Internos = 0"),
              "1");

    // June has no values for the company: the server's refusal alone is shown.
    w->edtData_Inicial->setDate(QDate(2024, 6, 1));
    w->edtData_Final->setDate(QDate(2024, 6, 30));
    // June is available in the calendar but has no row in CU_Mensal, so the refusal arises after
    // the confirmation, from the server, and no success message may follow.
    messages.expect(Confirmation, kConfirmaProcessamento, Answer::Yes)
        .expect(Information, "Custos Mensais de 06/2024 não cadastrados para a empresa 1.");
    click(w->btnEfetuar_Processamento);
    messages.verify();
}
