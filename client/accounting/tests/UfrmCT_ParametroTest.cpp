// The accounting parameters: one row per company (no "Incluir" once it exists, a new row for the
// current company), the descriptions from one select, the account and cost-centre searches.

#include "client/accounting/UfrmCT_Parametro.h"
#include "client/accounting/UfrmCT_Procura_Plano_Conta.h"
#include "client/registers/UfrmPG_Procura_Centro_Custo.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Company 1 has its row: payables on 21101, the closing on 99999, no longer in the chart.
const QString kParametrosFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, Empresa_Disponivel, ID_Empresa_Grupo) VALUES
  (1, 'Matriz', 'MATRIZ', 'S', 1), (2, 'Filial', 'FILIAL', 'S', 1);
INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, Lancamento_ou_Totalizadora) VALUES
  (1, '21101', 'FORNECEDORES', 'C', 'L'), (1, '22101', 'LUCROS ACUMULADOS', 'C', 'L'),
  (2, '21101', 'FORNECEDORES', 'C', 'L'), (2, '11201', 'CLIENTES', 'D', 'L');
INSERT INTO PG_Centro_Custo_Grupo (ID_Centro_Custo_Grupo, Descr_Centro_Custo_Grupo) VALUES (1, 'ADMINISTRATIVO');
INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Empresa, Descricao_CC, ID_Centro_Custo_Grupo) VALUES
  (101, 1, 'CONTABILIDADE', 1), (301, 2, 'FILIAL GERAL', 1);
INSERT INTO CT_Parametro (ID_Empresa, ID_Centro_Custo_Geral, ID_CT_Forma_Tributacao, ID_CContabil_Contas_a_Pagar, ID_CContabil_Encerramento)
  VALUES (1, 101, 1, '21101', '99999');
)");

// Grants the right and both companies before a window opens. The tests then differ by the company
// the session works in: 1, which has its row, or 2, which has none.
class Parametros : public RegistroTeste {
protected:
    explicit Parametros(int empresa = 1) : RegistroTeste(kParametrosFixture, empresa)
    {
        session.server.grant({QStringLiteral("CT_Parametro")});
        session.server.allowCompanies({1, 2});
    }

    // Looks an entry up by its column, so a test does not depend on positions in Contas. An
    // unknown column records a failure and returns the first entry, because a reference must refer
    // to something; the test goes on, and its later messages may concern the wrong account. The
    // reference is good only while the window lives.
    static const TfrmCT_Parametro::TConta &conta(const TfrmCT_Parametro &w, const char *coluna)
    {
        for (const auto &c : w.Contas)
            if (c.Coluna == QLatin1String(coluna))
                return c;
        ADD_FAILURE() << coluna;
        return w.Contas.front();
    }
};

// TEST_F builds its fixture without arguments, so another company needs a class of its own.
class ParametrosFilial : public Parametros {
protected:
    ParametrosFilial() : Parametros(2) {}
};

TEST_F(Parametros, CompanyWithItsRow_NoInclude_DescriptionsFromOneSelect_StaleCodeEmpty)
{
    auto w = abrir<TfrmCT_Parametro>();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Parâmetros para Contabilidade");
    EXPECT_FALSE(w->btnIncluir->isVisible());
    // An assertion, since front() and back() on an empty list are undefined.
    ASSERT_EQ(w->Contas.size(), 31u);
    EXPECT_EQ(w->Contas.front().Coluna, "ID_CContabil_Contas_a_Pagar");
    EXPECT_EQ(w->Contas.back().Coluna, "ID_CContabil_Venda_Imobilizado");
    EXPECT_EQ(conta(*w, "ID_CContabil_Contas_a_Pagar").Descricao->text(), "FORNECEDORES");
    // Code 99999 has no row in the chart, so its description stays empty and the window opens all
    // the same.
    EXPECT_EQ(conta(*w, "ID_CContabil_Encerramento").Descricao->text(), "");
    EXPECT_EQ(w->edtDescricao_Centro_Custo->text(), "ADMINISTRATIVO - CONTABILIDADE");
    EXPECT_EQ(w->dblkpID_CT_Forma_Tributacao->displayValue(), "Lucro Real");
    // Buttons and lookup wait for Alterar.
    EXPECT_FALSE(conta(*w, "ID_CContabil_CPV").Botao->isEnabled());
    EXPECT_FALSE(w->btnCentro_Custo->isEnabled());
    EXPECT_FALSE(w->dblkpID_CT_Forma_Tributacao->isEnabled());

    // A row change asks the 31 descriptions in one select, codes quoted.
    session.server.clearRecords();
    // Called directly to stand for a change of row, after the record is cleared of the selects
    // that opening sent.
    w->Mostrar_Descricoes();
    QStringList selects;
    for (const QString &t : session.server.commandTexts())
        if (t.contains(QStringLiteral("Descricao_Conta_Contabil")))
            selects << t;
    ASSERT_EQ(selects.size(), 1);
    // One sub-select for each of the 31 columns, though the fixture's row fills two of them: empty
    // codes are asked for as well.
    EXPECT_EQ(selects.front().count(QStringLiteral("Select Descricao_Conta_Contabil From CT_Plano_Conta")), 31);
    EXPECT_TRUE(selects.front().contains(QStringLiteral("ID_Conta_Contabil = '21101'"))) << selects.front().toStdString();
}

TEST_F(Parametros, AccountSearch_ChoiceFillsItsOwnColumn_NoChoiceKeepsIt_CostCentreNoChoiceClears)
{
    auto w = abrir<TfrmCT_Parametro>();
    click(w.get(), "btnAlterar");
    const auto &pagar = conta(*w, "ID_CContabil_Contas_a_Pagar");
    const auto &lucros = conta(*w, "ID_CContabil_Lucros_do_Exercicio");
    ASSERT_TRUE(lucros.Botao->isEnabled());
    // The searches are modal, so a click returns after the search has closed. What to do inside it
    // must therefore be registered with expect before the click.
    Modals modals;
    QString multipla, totalizadoras;
    // The flags are copied out to be checked after the search has closed. Left empty, they would
    // show that this handler had not run.
    modals.expect<TfrmCT_Procura_Plano_Conta>("frmCT_Procura_Plano_Conta", [&](TfrmCT_Procura_Plano_Conta &p) {
        multipla = QString::number(p.Permitir_Multipla_Selecao_de_Contas_Contabeis);
        totalizadoras = QString::number(p.Permitir_Selecao_de_Contas_Contabeis_Totalizadoras);
        // The double click takes the current row, so the cursor must stand on 22101 first.
        EXPECT_TRUE(p.cdsCT_Plano_Conta.locate(QStringLiteral("ID_Conta_Contabil"), vx::Value(QStringLiteral("22101"))));
        p.dbgPlano_ContaDblClick();
    });
    click(lucros.Botao);
    modals.verify();
    EXPECT_EQ(multipla, "0");
    EXPECT_EQ(totalizadoras, "0");
    EXPECT_EQ(w->cdsCT_Parametro.fieldByName(QStringLiteral("ID_CContabil_Lucros_do_Exercicio"))->asString(), "22101");
    EXPECT_EQ(lucros.Descricao->text(), "LUCROS ACUMULADOS");
    // Both accounts are open to editing here, so this shows that the choice went to the column
    // whose button was pressed and to no neighbour.
    EXPECT_EQ(w->cdsCT_Parametro.fieldByName(QStringLiteral("ID_CContabil_Contas_a_Pagar"))->asString(), "21101");
    for (const auto &c : w->Contas)
        EXPECT_FALSE(c.Marcada) << c.Coluna.toStdString();

    modals.expect<TfrmCT_Procura_Plano_Conta>("frmCT_Procura_Plano_Conta", [](TfrmCT_Procura_Plano_Conta &p) { reject(p); });
    click(pagar.Botao);
    modals.verify();
    EXPECT_EQ(w->cdsCT_Parametro.fieldByName(QStringLiteral("ID_CContabil_Contas_a_Pagar"))->asString(), "21101");
    EXPECT_EQ(pagar.Descricao->text(), "FORNECEDORES");

    // Unlike the account search, closing this one without a choice empties the field: 101 becomes
    // 0, and the description goes with it.
    modals.expect<TfrmPG_Procura_Centro_Custo>("frmPG_Procura_Centro_Custo", [](TfrmPG_Procura_Centro_Custo &p) { reject(p); });
    click(w->btnCentro_Custo);
    modals.verify();
    EXPECT_EQ(w->cdsCT_Parametro.fieldByName(QStringLiteral("ID_Centro_Custo_Geral"))->asInteger(), 0);
    EXPECT_EQ(w->edtDescricao_Centro_Custo->text(), "");
    click(w.get(), "btnCancelar");
    EXPECT_FALSE(lucros.Botao->isEnabled());
}

TEST_F(ParametrosFilial, CompanyWithoutRow_IncludesItForTheCurrentCompany)
{
    auto w = abrir<TfrmCT_Parametro>();
    EXPECT_TRUE(w->btnIncluir->isVisible());
    EXPECT_EQ(conta(*w, "ID_CContabil_Contas_a_Pagar").Descricao->text(), "");
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(w->btnCentro_Custo->isEnabled());
    EXPECT_TRUE(w->dblkpID_CT_Forma_Tributacao->isEnabled());
    Modals modals;
    modals.expect<TfrmPG_Procura_Centro_Custo>("frmPG_Procura_Centro_Custo", [](TfrmPG_Procura_Centro_Custo &p) {
        // The handler fills in the result that the window reads and accepts, so no row of the grid
        // has to be picked.
        p.ID_Centro_Custo_Selecionado = 301;
        p.Descricao_CC_Selecionado = QStringLiteral("FILIAL GERAL");
        p.accept();
    });
    click(w->btnCentro_Custo);
    modals.verify();
    click(w.get(), "btnconfirmar");
    // Read from the server and not from the window's dataset, which shows that the row was saved,
    // and under company 2, a number the test did not enter anywhere.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Centro_Custo_Geral FROM CT_Parametro WHERE ID_Empresa = 2")), "301");
    EXPECT_FALSE(w->btnCentro_Custo->isEnabled());
    // With its row saved, company 2 is in the state company 1 starts from, and a second row cannot
    // be included.
    EXPECT_FALSE(w->btnIncluir->isVisible());
}

} // namespace
