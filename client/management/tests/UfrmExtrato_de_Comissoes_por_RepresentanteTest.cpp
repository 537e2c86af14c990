// The commission statement: who chooses the representative, the refusals, the commissions of
// each row (the rest-day factor of the commission month, read once per month; the net or the
// gross base), the costs and margins, the company's totals over the list's own period, and the
// print with its period line and group totals; the selects on SQLite and PostgreSQL.

#include "client/management/UfrmExtrato_de_Comissoes_por_Representante_Filtro.h"
#include "client/management/UrptExtrato_de_Comissoes_por_Representante.h"
#include "client/shell/tests/Paginas_Visualizadas.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"
#include "tests/support/SchemaDatabases.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "server/core/Database.h"
#include "server/core/ServerCore.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace Extrato_Comissoes_Teste {

using namespace vx::test;
using vx::report::Page;
using Janela = TfrmExtrato_de_Comissoes_por_Representante_Filtro;

// Company 1; representatives 7 (paid with the rest-day factor, on the gross value), 12 (on the
// net value) and 20 (neither). Every order item pays 2,00 %, the orders of 7 and 12 give the
// buyer 1,00 %. Holidays of company 1: 26/05/2016 and 01/01/2016.
// Invoices of 7: 1001 (10/06/2016), 1002 (27/06/2016, status 2), 1003 (28/12/2015), 1010
// (31/05/2016 18:00, a lot at 800,00 sold at 1.000,00 with 12 % ICMS); never listed: 1007
// (status 1), 1008 (no payment condition), 1009 (company 2). 1004 of 12 (1.000,00 + IPI 100,00,
// ICMS 120,00, FCP 10,00); 1005 and 1006 of 20 (IPI 50,00 on 1006), with the scrap items of
// group 6 without lot (subgroups 4, 11 and 9) and an item of 10 pieces on 1006.
const QString kFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, Empresa_Disponivel) VALUES
  (1, 'Aços Vale Ltda', 'Matriz', 'S'), (2, 'Aços Vale Filial Ltda', 'Filial', 'S');
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES
  (1, 1, 'Única', '2010-01-01 00:00:00', 'U');
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, CNPJ_CPF_Representante,
  Comissao_Sobre_Valor_Liquido, Comissao_com_DSR) VALUES
  (7, 1, 'Carlos Menezes', '11111111000111', 'N', 'S'), (12, 1, 'Sul Representações', '22222222000122', 'S', 'N'),
  (20, 1, 'Zeta Vendas', '33333333000133', 'N', 'N');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF) VALUES
  (1, 1, 'Forjaria Alfa', 'Forjaria Alfa Ltda', '44444444000144'), (2, 1, 'Beta', 'Beta Metais S.A.', '55555555000155');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (30, 1, '30 DIAS');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Aços Planos'), (6, 'Sucatas');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Resu_Tipo_Produto) VALUES
  (10, 1, 1, 1, 'CHAPA'), (64, 1, 6, 4, 'SUCATA'), (611, 1, 6, 11, 'RETALHO'), (69, 1, 6, 9, 'CAVACO');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto) VALUES
  (1, 1, 10, 'CHAPA 1,50'), (64, 1, 64, 'SUCATA'), (611, 1, 611, 'RETALHO'), (69, 1, 69, 'CAVACO');
INSERT INTO CO_Parametro (ID_Empresa, Custo_Aquisicao_Medio_Sucatas) VALUES (1, 0.35);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Custo_Unitario_Aquisicao) VALUES
  (1, 'A', 500, 1, 800), (1, 'A', 501, 1, 250);
INSERT INTO PG_Feriado (Feriado_Data) VALUES ('2016-05-26 00:00:00'), ('2016-01-01 00:00:00');
INSERT INTO PG_Feriado_Empresa (ID_Empresa, Feriado_Data, Feriado_Aplicado_na_Empresa) VALUES
  (1, '2016-05-26 00:00:00', 'S'), (1, '2016-01-01 00:00:00', 'S');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Representante, Perc_Comissao_Comprador_PV) VALUES
  (5001, 1, 1, 7, 1), (5002, 1, 2, 12, 1), (5003, 1, 2, 20, NULL);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Percentual_Comissao_Venda) VALUES
  (5001, 1, 1, 1, 2), (5002, 1, 1, 1, 2), (5003, 1, 1, 1, 2), (5003, 2, 1, 64, 2);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Representante, ID_Condicao_Pagamento,
  ID_Status_Faturamento, Data_Emissao_NF_Fat, Peso_Total_Liquido_NF_Fat, Valor_Total_NF_Fat, IPI_Valor_Total_Fat,
  ICMS_Valor_Total_Fat, Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat) VALUES
  (1, 1001, 1, 1, 7, 30, 3, '2016-06-10 09:00:00', 1, 1000, 0, 0, 0, 0),
  (1, 1002, 1, 1, 7, 30, 2, '2016-06-27 10:00:00', 1, 1000, 0, 0, 0, 0),
  (1, 1003, 1, 2, 7, 30, 3, '2015-12-28 08:00:00', 1, 1000, 0, 0, 0, 0),
  (1, 1010, 1, 1, 7, 30, 3, '2016-05-31 18:00:00', 2, 1000, 0, 120, 10, 0),
  (1, 1007, 1, 1, 7, 30, 1, '2016-06-15 09:00:00', 1, 1000, 0, 0, 0, 0),
  (1, 1008, 1, 1, 7, NULL, 3, '2016-06-15 09:00:00', 1, 1000, 0, 0, 0, 0),
  (1, 1009, 2, 1, 7, 30, 3, '2016-06-15 09:00:00', 1, 1000, 0, 0, 0, 0),
  (1, 1004, 1, 2, 12, 30, 3, '2016-06-27 10:00:00', 1, 1100, 100, 120, 0, 0),
  (1, 1005, 1, 2, 20, 30, 3, '2016-06-27 10:00:00', 4, 1003, 0, 0, 0, 0),
  (1, 1006, 1, 2, 20, 30, 3, '2016-06-28 10:00:00', 3, 2050, 50, 0, 0, 0);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
  ID_Produto_Item_Fat, Serie_Lote_Item_Fat, ID_Lote_Item_Fat, Quantidade_Item_Fat, Qtde_Pecas_Item_Fat, Preco_Unitario_Item_Fat,
  Valor_Item_Fat, IPI_Valor_Item_Fat, ICMS_Aliquota_Item_Fat, ICMS_Valor_Item_Fat, ICMS_Interest_Valor_FCP) VALUES
  (1, 1001, 1, 1, 5001, 1, 1, NULL, NULL, 1, 0, 1000, 1000, 0, 0, 0, NULL),
  (1, 1002, 1, 1, 5001, 1, 1, NULL, NULL, 1, 0, 1000, 1000, 0, 0, 0, NULL),
  (1, 1003, 1, 1, 5001, 1, 1, NULL, NULL, 1, 0, 1000, 1000, 0, 0, 0, NULL),
  (1, 1010, 1, 1, 5001, 1, 1, 'A', 500, 2, 0, 1000, 1000, 0, 12, 120, NULL),
  (1, 1007, 1, 1, 5001, 1, 1, NULL, NULL, 1, 0, 1000, 1000, 0, 0, 0, NULL),
  (1, 1008, 1, 1, 5001, 1, 1, NULL, NULL, 1, 0, 1000, 1000, 0, 0, 0, NULL),
  (1, 1009, 1, 2, 5001, 1, 1, NULL, NULL, 1, 0, 1000, 1000, 0, 0, 0, NULL),
  (1, 1004, 1, 1, 5002, 1, 1, NULL, NULL, 1, 0, 1000, 1000, 100, 12, 120, 10),
  (1, 1005, 1, 1, 5003, 1, 1, NULL, NULL, 1, 0, 1000, 1000, 0, 0, 0, NULL),
  (1, 1005, 2, 1, 5003, 2, 64, NULL, NULL, 1, 0, 1, 1, 0, 0, 0, NULL),
  (1, 1005, 3, 1, 5003, 2, 611, NULL, NULL, 1, 0, 1, 1, 0, 0, 0, NULL),
  (1, 1005, 4, 1, 5003, 2, 69, NULL, NULL, 1, 0, 1, 1, 0, 0, 0, NULL),
  (1, 1006, 1, 1, 5003, 1, 1, NULL, NULL, 1, 0, 1000, 1000, 50, 0, 0, NULL),
  (1, 1006, 2, 1, 5003, 1, 1, 'A', 501, 2, 10, 100, 1000, 0, 0, 0, NULL);
)");

// Opens the window on kFixture. listar() goes the way of the user, from the search to btnFiltrar,
// and porNota() and textos() turn the rows and the printed pages into lists that a test compares
// whole.
class Extrato : public RegistroTeste {
protected:
    // Behaviour 12 enables the search of the representative and 88 shows the two sale commission
    // columns. A derived fixture passes another list to take them away.
    explicit Extrato(const QList<int> &comportamentos = {12, 29, 88}) : RegistroTeste(kFixture)
    {
        session.server.grant({"Extrato_de_Comisses_por_Representante"}, comportamentos);
        // The user starts tied to no representative, neither an own one nor a linked list. Tests
        // that need one set it before opening the window, which decides on opening whether the
        // search is enabled.
        session.main().ID_Representante_Atual = 0;
        session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual.clear();
    }

    // The window with the representative chosen in its search (0: none) and the period.
    std::unique_ptr<Janela> listar(int representante, QDate de, QDate ate)
    {
        // Returns the window after btnFiltrar, with the list already loaded and the totals filled,
        // so a test can read them at once.
        auto w = abrir<Janela>();
        if (representante > 0) {
            modals.expect("TfrmProcura_Representante", [representante](QWidget &j) {
                j.setProperty("Representante_Selecionado", representante);
                j.setProperty("Descricao_Representante_Selecionado", QStringLiteral("Representante %1").arg(representante));
                accept(j);
            });
            click(w.get(), "btn_Procurar_Representante");
            modals.verify();
        }
        // A default QDate is not valid, so passing {} leaves that end of the period empty.
        if (de.isValid())
            w->dteInicial->setDate(de);
        if (ate.isValid())
            w->dteFinal->setDate(ate);
        click(w.get(), "btnFiltrar");
        return w;
    }

    // Each row's invoice with a field's text.
    static QStringList porNota(vx::ClientDataSet &ds, const char *campo)
    {
        // One entry per invoice item in the order of the dataset, so an invoice with four items
        // appears four times and a wrong order fails. A null field leaves the entry ending in the
        // space, as in "NF:0001005 ".
        QStringList linhas;
        // Goes through all rows and leaves the cursor past the last one; the test of the factor
        // uses this to visit the rows twice.
        for (ds.first(); !ds.eof(); ds.next())
            linhas << ds.fieldByName(QStringLiteral("Historico"))->asString() + QLatin1Char(' ')
                          + ds.fieldByName(QString::fromLatin1(campo))->asString();
        return linhas;
    }

    // Presses btnImprimir and catches the pages of the preview; the list must have been loaded or
    // the dates filled in first, since printing without a date is refused.
    std::vector<Page> imprimir(Janela &w) { return Paginas_Visualizadas(modals, &w, "btnImprimir"); }
    static QStringList textos(const std::vector<Page> &paginas, const QString &item) { return Textos_das_Paginas(paginas, item); }

    JanelaSubstituta representantes{QStringLiteral("TfrmProcura_Representante")};
    JanelaSubstituta terceiros{QStringLiteral("TfrmProcura_Terceiro_Grid")};
    Modals modals;
};

// The same data and form grant with no behaviours, so whatever access remains comes from the
// representatives tied to the user.
class ExtratoSemComportamentos : public Extrato {
protected:
    ExtratoSemComportamentos() : Extrato({}) {}
};

// Shared by the tests on June. The invoice of 31/05 at 18:00 lies just before this period.
const QDate kJunho_Inicio(2016, 6, 1);
const QDate kJunho_Fim(2016, 6, 30);

// State on opening, before any request; the totals show the fixed text 00.00 and take the local
// number format only once they are computed, as in 3,000.
TEST_F(Extrato, Abertura_TituloTotaisZeradosEAsColunasDaComissaoDeVenda)
{
    auto w = abrir<Janela>();
    EXPECT_EQ(w->windowTitle(), "Relação de Extratos de Comissões por Representante");
    EXPECT_EQ(w->btnFiltrar->text(), "&Filtrar");
    EXPECT_EQ(w->lblPeso_EmpresaAtual->text(), "00.00");
    EXPECT_EQ(w->lblValorLiquido_EmpresaAtual->text(), "00.00");
    EXPECT_TRUE(w->btn_Procurar_Representante->isEnabled()) << "behaviour 12";
    // Collects just the visible columns, since a hidden one is still in the columns of the grid.
    QStringList visiveis;
    for (const vx::DBGridColumn &c : w->dbgExtrato_Empresa_Atual->columns())
        if (c.visible)
            visiveis << c.fieldName;
    EXPECT_TRUE(visiveis.contains("Percentual_Comissao_Venda"));
    EXPECT_TRUE(visiveis.contains("Valor_Comissao_Venda"));
    // The margin is a field of the dataset and is printed, but the grid does not show it here.
    EXPECT_FALSE(visiveis.contains("Margem_Aquisicao"));
}

// With no behaviours, no own representative and no linked ones, both the list and the print are
// refused, each with its own message.
TEST_F(ExtratoSemComportamentos, SemO88_AsDuasColunasDaComissaoDeVendaSomem_ESemAcessoNaoLista)
{
    auto w = abrir<Janela>();
    EXPECT_FALSE(w->btn_Procurar_Representante->isEnabled());
    // Compares every column in both directions: the two of the sale commission must be hidden and
    // all the others visible.
    for (const vx::DBGridColumn &c : w->dbgExtrato_Empresa_Atual->columns())
        EXPECT_EQ(c.visible, c.fieldName != "Percentual_Comissao_Venda" && c.fieldName != "Valor_Comissao_Venda") << c.fieldName.toStdString();
    // Filled so that the refusal cannot be the one about the missing date.
    w->dteInicial->setDate(kJunho_Inicio);
    messages.expect(Information, "Usuário não possui acesso para acessar este recurso no sistema!");
    click(w.get(), "btnFiltrar");
    // The refusal comes before the query, so the dataset was never opened.
    EXPECT_FALSE(w->cdsExtrato_Empresa_Atual.active());
    messages.expect(Information, "Usuário não tem permissão para imprimir o Extrato!!!");
    click(w.get(), "btnImprimir");
}

TEST_F(ExtratoSemComportamentos, RepresentanteDoUsuario_OSeuTravado_EListaSoOSeu)
{
    // Set before abrir, because the window reads it on opening and already shows the name of the
    // representative.
    session.main().ID_Representante_Atual = 12;
    auto w = abrir<Janela>();
    EXPECT_FALSE(w->btn_Procurar_Representante->isEnabled());
    EXPECT_EQ(w->edtRepresentante->text(), "Sul Representações");
    w->dteInicial->setDate(kJunho_Inicio);
    click(w.get(), "btnFiltrar");
    // Nobody was chosen in the search, yet the list is limited to 12; the June invoices of 7 and
    // 20 stay out.
    EXPECT_EQ(porNota(w->cdsExtrato_Empresa_Atual, "Nome_do_Representante"), QStringList({"NF:0001004 Sul Representações"}));
}

// A user linked to several representatives can list without choosing one, and then gets the items
// of them all.
TEST_F(ExtratoSemComportamentos, VinculadosSemEscolha_OsItensDeles)
{
    // A text with the IDs separated by commas, unlike the single number of the own representative.
    session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = QStringLiteral("12, 20");
    auto w = abrir<Janela>();
    // Enabled without behaviour 12, because the linked representatives give the user something to
    // choose from.
    EXPECT_TRUE(w->btn_Procurar_Representante->isEnabled());
    w->dteInicial->setDate(kJunho_Inicio);
    w->dteFinal->setDate(kJunho_Fim);
    click(w.get(), "btnFiltrar");
    // One item of 1004, four of 1005 and two of 1006.
    EXPECT_EQ(w->cdsExtrato_Empresa_Atual.recordCount(), 7) << "1004, and 1005 and 1006 of 20";
    EXPECT_EQ(w->lblPeso_EmpresaAtual->text(), "00.00") << "no totals without a chosen representative";
}

// Filtering and printing ask for a date with the same text. The customer search speaks of the
// representative instead, and no search window is scripted for it.
TEST_F(Extrato, SemDatas_PedeUmaData_EOClienteAntesDoRepresentanteERecusado)
{
    auto w = abrir<Janela>();
    messages.expect(Information, "Por Favor informar uma Data !!!");
    click(w.get(), "btnFiltrar");
    messages.expect(Information, "Por Favor informar uma Data !!!");
    click(w.get(), "btnImprimir");
    messages.expect(Information, "É obrigatória a seleção do Representante antes da seleção do Cliente!");
    click(w.get(), "btnProcurar_Terceiro");
}

// 10/06 takes the factor of 26/05-25/06 (5 Sundays and holidays / 26 other days), 27/06 that of
// 26/06-25/07 (5 / 25 = 0,20): 2,00 x 1,20 x 1.000,00 = 24,00.
TEST_F(Extrato, ComDSR_OFatorDoMesDeComissao_LidoUmaVezPorMes)
{
    // Starts in May to take in 1010 of 31/05, which already belongs to the commission month that
    // ends on 25/06 and so shares the factor of 1001: 2,00 x (1 + 5/26) = 2,3846 %, or 23,85 on
    // 1.000,00.
    auto w = listar(7, QDate(2016, 5, 1), kJunho_Fim);
    EXPECT_EQ(porNota(w->cdsExtrato_Empresa_Atual, "Valor_Comissao_Venda"),
              QStringList({"NF:0001010 23,85", "NF:0001001 23,85", "NF:0001002 24"}));
    // The commission of the buyer takes no rest-day factor and goes on the net value: 1010 has
    // 1.000,00 - 120,00 ICMS = 880,00, and 1,00 % of that is 8,80.
    EXPECT_EQ(porNota(w->cdsExtrato_Empresa_Atual, "Valor_Comissao_Comprador"),
              QStringList({"NF:0001010 8,8", "NF:0001001 10", "NF:0001002 10"}));
    // Moving over the rows again reads no factor again.
    porNota(w->cdsExtrato_Empresa_Atual, "Valor_Comissao_Venda");
    // Counts the commands sent to the server that name the holiday table. Three rows in two
    // commission months, visited twice, may cost two reads; a read per row or per visit would
    // raise the count.
    EXPECT_EQ(session.server.commandTexts().filter(QStringLiteral("PG_Feriado_Empresa")).size(), 2) << "June and July";
}

// From day 26 on an invoice belongs to the next commission month, so 28/12/2015 falls in January
// 2016 and the holiday of 01/01 has to be found across the turn of the year.
TEST_F(Extrato, ComDSR_DeDezembro_OFatorDeJaneiroDoAnoSeguinte)
{
    auto w = listar(7, QDate(2015, 12, 1), QDate(2015, 12, 31));
    // 26/12/2015-25/01/2016: 5 Sundays and 01/01 over 25 days; 2,00 x 1,24 x 1.000,00.
    EXPECT_EQ(porNota(w->cdsExtrato_Empresa_Atual, "Valor_Comissao_Venda"), QStringList({"NF:0001003 24,8"}));
}

// Representative 12 is paid on the net value and 20 on the gross value with IPI, both without the
// rest-day factor, so the rate stays at 2,00 %.
TEST_F(Extrato, SemDSR_SobreOLiquidoOuSobreOBrutoComIPI)
{
    auto w = listar(12, kJunho_Inicio, kJunho_Fim);
    // 1.000,00 - 120,00 ICMS - 10,00 FCP = 870,00 net; gross 1.100,00.
    EXPECT_EQ(porNota(w->cdsExtrato_Empresa_Atual, "Valor_Liquido"), QStringList({"NF:0001004 870"}));
    // This field shows the ICMS together with the FCP, 120,00 + 10,00, although the invoice holds
    // only 120,00 under that name.
    EXPECT_EQ(porNota(w->cdsExtrato_Empresa_Atual, "ICMS_Valor_Total_Fat"), QStringList({"NF:0001004 130"}));
    // 2,00 % of 870,00; on the gross value it would have been 22,00.
    EXPECT_EQ(porNota(w->cdsExtrato_Empresa_Atual, "Valor_Comissao_Venda"), QStringList({"NF:0001004 17,4"}));
    EXPECT_EQ(porNota(w->cdsExtrato_Empresa_Atual, "Valor_Comissao_Comprador"), QStringList({"NF:0001004 8,7"}));

    auto z = listar(20, kJunho_Inicio, kJunho_Fim);
    // The IPI counts in the item that carries it: the first of 1006 pays 2,00 % of 1.050,00 =
    // 21,00, the second of 1.000,00 = 20,00. Each scrap item of 1,00 pays 0,02.
    EXPECT_EQ(porNota(z->cdsExtrato_Empresa_Atual, "Valor_Comissao_Venda"),
              QStringList({"NF:0001005 20", "NF:0001005 0,02", "NF:0001005 0,02", "NF:0001005 0,02", "NF:0001006 21", "NF:0001006 20"}));
    // The order of 20 has NULL as the rate of the buyer, and the result is 0 and not an empty
    // field.
    EXPECT_EQ(porNota(z->cdsExtrato_Empresa_Atual, "Valor_Comissao_Comprador"),
              QStringList({"NF:0001005 0", "NF:0001005 0", "NF:0001005 0", "NF:0001005 0", "NF:0001006 0", "NF:0001006 0"}));
}

// Each item of 20 takes its cost from another source, so one list covers the lot, the scrap
// average, the fixed cost, no cost at all and the price per piece.
TEST_F(Extrato, CustosEMargens_DoLoteDaSucataPorSubGrupoEPorPeca)
{
    auto w = listar(20, kJunho_Inicio, kJunho_Fim);
    // No lot (group 1): no cost; scrap subgroup 4: the average 0,35; 11: 1; 9: none; 10 pieces
    // of 2 t at 100,00 a piece: 500,00 a tonne against a lot at 250,00.
    EXPECT_EQ(porNota(w->cdsExtrato_Empresa_Atual, "Margem_Aquisicao"),
              QStringList({"NF:0001005 ", "NF:0001005 65", "NF:0001005 0", "NF:0001005 ", "NF:0001006 ", "NF:0001006 50"}));
    // Unit cost times quantity, so 2 t at 250,00 give 500,00. An item without cost shows 0 here
    // while its margin is empty, which keeps "no cost known" apart from the real margin of 0 of
    // subgroup 11.
    EXPECT_EQ(porNota(w->cdsExtrato_Empresa_Atual, "Custo_Liquido"),
              QStringList({"NF:0001005 0", "NF:0001005 0,35", "NF:0001005 1", "NF:0001005 0", "NF:0001006 0", "NF:0001006 500"}));
    // The order and its item padded to three digits. The three scrap items of 1005 refer to the
    // same order item, so this text does not identify a row.
    EXPECT_EQ(porNota(w->cdsExtrato_Empresa_Atual, "PV_Item"),
              QStringList({"NF:0001005 5003/001", "NF:0001005 5003/002", "NF:0001005 5003/002", "NF:0001005 5003/002",
                           "NF:0001006 5003/001", "NF:0001006 5003/001"}));
}

// Follows one request from the list through the company totals to the printed group totals, on two
// invoices of two customers, with cost on one side only.
TEST_F(Extrato, SoADataFinal_ListaETotaisAteOFimDoDia_EAImpressao)
{
    auto w = listar(7, {}, QDate(2016, 5, 31));
    // 1010 comes before the older 1003 because the tax id of its customer is lower. It is there at
    // all because the final date reaches to the end of the day.
    EXPECT_EQ(porNota(w->cdsExtrato_Empresa_Atual, "Data_Emissao_NF_Fat"), QStringList({"NF:0001010 31/05/2016 18:00:00", "NF:0001003 28/12/2015 08:00:00"}))
        << "by customer tax id";
    // 1003 and 1010 (of 18:00): 1 + 2 t; 1.000,00 + 1.000,00; less 120,00 ICMS and 10,00 freight.
    EXPECT_EQ(w->lblPeso_EmpresaAtual->text(), "3,000");
    EXPECT_EQ(w->lblValor_Total_Bruto_Empresa_Atual->text(), "2.000,00");
    // 2.000,00 - 120,00 - 10,00. The freight is taken off in this total only; the printed net of
    // the same rows is 1.880,00.
    EXPECT_EQ(w->lblValorLiquido_EmpresaAtual->text(), "1.870,00");

    const std::vector<Page> paginas = imprimir(*w);
    // Stops the test before front() would be called on no pages.
    ASSERT_FALSE(paginas.empty());
    const Page &p = paginas.front();
    EXPECT_EQ(p.text("qrlEmpresa"), "Aços Vale Ltda");
    EXPECT_EQ(p.text("qrlTitulo"), "Extrato de Comissões por Representante");
    EXPECT_EQ(p.text("qrlPeriodo"), "Extratos até: 31/05/2016");
    // Printed once as the head of the group, although two rows belong to it.
    EXPECT_EQ(textos(paginas, "qrdbNome_do_Representante"), QStringList({"Carlos Menezes"}));
    EXPECT_EQ(textos(paginas, "qrdbRazao_Cliente"), QStringList({"Forjaria Alfa Ltda", "Beta Metais S.A."}));
    EXPECT_EQ(textos(paginas, "qrdbHistorico"), QStringList({"NF:0001010", "NF:0001003"}));
    // 1010: net 880,00, cost 1.600,00, buyer 8,80, sales 23,85 (the June factor).
    EXPECT_EQ(textos(paginas, "qrdbResultado"), QStringList({"-752,65", "965,20"}));
    // Net price 1.000,00 less 12 % = 880,00 against a lot at 800,00: 80 / 880 = 9,09 %. 1003 has
    // no lot, so its margin is blank.
    EXPECT_EQ(textos(paginas, "qrdbMargem_Aquisicao"), QStringList({"9,09", ""}));
    EXPECT_EQ(textos(paginas, "qrlTitulo_Terceiro"), QStringList({"Totais por Terceiro", "Totais por Terceiro"}));
    EXPECT_EQ(textos(paginas, "qrlValor_Liquido_Terceiro"), QStringList({"880,00", "1.000,00"}));
    EXPECT_EQ(textos(paginas, "qrlTitulo_Representante"), QStringList({"Totais por Representante:"}));
    // 880,00 + 1.000,00, the sum of the customer totals.
    EXPECT_EQ(textos(paginas, "qrlValor_Liquido_Representante"), QStringList({"1.880,00"}));
    EXPECT_EQ(textos(paginas, "qrlPeso_Total_Liquido_NF_Fat_Representante"), QStringList({"3,000"}));
    // 23,85 of the June factor and 24,80 of the January factor; the rows of one group may come
    // from different commission months.
    EXPECT_EQ(textos(paginas, "qrlValor_Comissao_Venda_Representante"), QStringList({"48,65"}));
    // -752,65 + 965,20. For 1003 the result is 1.000,00 - 10,00 - 24,80, with no cost.
    EXPECT_EQ(textos(paginas, "qrlResultado_Representante"), QStringList({"212,55"}));
    // 212,55 / 1.880,00; the margin: 100 - 880 x (1 - 9,0909 %) x 100 / 1.880,00 (1003 counts as 0).
    EXPECT_EQ(textos(paginas, "qrlPerc_Resultado_Representante"), QStringList({"11,31"}));
    // Weighted by the net value and not an average of the rows: 880,00 without its margin is
    // 800,00, 1003 keeps its 1.000,00, and 1.800,00 / 1.880,00 = 95,74 %, which leaves 4,26.
    EXPECT_EQ(textos(paginas, "qrlMargem_Aquisicao_Representante"), QStringList({"4,26"}));
    // A customer without any margin prints 0,00 in the total, while the row itself stays blank.
    EXPECT_EQ(textos(paginas, "qrlMargem_Aquisicao_Terceiro"), QStringList({"9,09", "0,00"}));
    // Only the fixed beginning is compared; what follows it is left open.
    EXPECT_TRUE(p.text("qrlResponsavel").startsWith("Responsável Impressão: "));
}

// With the test on the final date alone, this covers the three wordings of the period line: both
// dates, only the first, only the last.
TEST_F(Extrato, PeriodoCompleto_AsDuasDatasNaLinhaDoPeriodo)
{
    auto w = listar(12, kJunho_Inicio, kJunho_Fim);
    EXPECT_EQ(imprimir(*w).front().text("qrlPeriodo"), "Período: 01/06/2016 até 30/06/2016");
    auto z = listar(12, kJunho_Inicio, {});
    EXPECT_EQ(imprimir(*z).front().text("qrlPeriodo"), "Extratos a partir de: 01/06/2016");
}

// Takes the select texts straight from the window class, without opening a window, and runs them
// on each database.
TEST(ExtratoSelects, SameRowsAndTotalsOnSqliteAndPostgres)
{
    // Only the fields set here restrict the rows; the initial date stays empty, so 1003 of 2015 is
    // included.
    Janela::Filtro f;
    // A text that can hold a list of companies; with company 1 alone, 1009 of company 2 stays out.
    f.Empresas = QStringLiteral("1");
    f.Final = QDate(2016, 6, 30);
    f.Representante = 7;
    vx::test::onEachBackend([&](vx::server::ServerCore &core) {
        core.database().script(kFixture);
        QStringList notas;
        QStringList margens;
        // The columns are read by position, 17 for the invoice text and 23 for the margin, so a
        // column added before them in the select moves both.
        for (const auto &row : core.select(Janela::Sentenca_Extrato(f)).rows) {
            notas << row[17].toString();
            margens << row[23].toString();
        }
        // Ordered by customer tax id first, then by date: the three of Forjaria Alfa, then 1003 of
        // Beta.
        EXPECT_EQ(notas, QStringList({"NF:0001010", "NF:0001001", "NF:0001002", "NF:0001003"}));
        // Compared by its beginning, because the databases may return a different number of
        // decimals for 80 / 880.
        EXPECT_TRUE(margens.first().startsWith("9.0909")) << margens.first().toStdString();
        const auto totais = core.select(Janela::Sentenca_Totais(f)).rows.at(0);
        // Weights 1 + 1 + 1 + 2.
        EXPECT_EQ(totais.at(0).toString(), "5");
        // Four invoices of 1.000,00 less the 120,00 ICMS and 10,00 freight of 1010.
        EXPECT_EQ(totais.at(2).toString(), "3870");
    });
}

// The demo's user tied to Carlos Menezes and Paulo Andrade lists both, and June and December
// take their own rest-day factors.
TEST(ExtratoDemo, OUsuarioVinculadoVeOsDoisRepresentantes)
{
    ClientSession session;
    session.loadDemo();
    // The login comes after the demo data is loaded and before the window is created, which takes
    // its access from the session on opening.
    session.logInAs(QStringLiteral("bruno.lima"));
    Janela w(&session.main());
    showWindow(&w);
    // Enabled through the representatives linked to this user in the demo data.
    EXPECT_TRUE(w.btn_Procurar_Representante->isEnabled());
    // No representative is chosen in the search, so the list depends on the links alone.
    w.dteInicial->setDate(QDate(2026, 6, 1));
    w.dteFinal->setDate(QDate(2026, 12, 31));
    click(&w, "btnFiltrar");
    QStringList linhas;
    for (w.cdsExtrato_Empresa_Atual.first(); !w.cdsExtrato_Empresa_Atual.eof(); w.cdsExtrato_Empresa_Atual.next())
        linhas << w.cdsExtrato_Empresa_Atual.fieldByName(QStringLiteral("Historico"))->asString() + QLatin1Char(' ')
                      + w.cdsExtrato_Empresa_Atual.fieldByName(QStringLiteral("Nome_do_Representante"))->asString();
    // Looks for single entries and not the whole list, so more demo invoices do not break the
    // test; on failure it prints all lines.
    EXPECT_TRUE(linhas.contains("NF:0098401 Paulo Andrade")) << linhas.join(", ").toStdString();
    EXPECT_TRUE(linhas.contains("NF:0098402 Paulo Andrade")) << linhas.join(", ").toStdString();
    // The joined text is searched, because a name is only part of an entry.
    EXPECT_FALSE(linhas.join(", ").contains("Sul Representações")) << "not tied to the user";
}

} // namespace Extrato_Comissoes_Teste
