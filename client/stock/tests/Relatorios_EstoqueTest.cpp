// The material consumption per customer (the filter dialog's rules and select, the list, the
// sales order item and the print) and the managerial stock balance list (its check lists by
// the user's rights, the print checks, the view's select and the report's totals).

#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Relacao_Saldos_em_Estoque_Gerencial.h"
#include "client/stock/UfrmConsumo_de_Material_Por_Cliente.h"
#include "client/stock/UfrmProcura_Consumo_Material_Por_Cliente.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/format/Format.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/ListBoxes.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QSpinBox>

using namespace vx::test;
using vx::report::ReportPreview;

namespace {

// Invoices of company 1: 501 (representative 7, 01/03/2024, lot A000001 of 1,50 mm), 502
// (representative 12, 31/03/2024 at 23:59:59, lot A000002 of 3,00 mm, another customer), 503
// (representative 9, February, lot B1234567 of 2,00 mm); 504 not yet invoiced and 505 without
// payment condition never count.
const QString kConsumoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Empresa_Disponivel) VALUES (1, 'Aços Vale Ltda', 'S');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Laminados'), (6, 'Sucatas'), (7, 'Não Produtivos');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, Descricao_Tipo_Produto) VALUES
  (10, 1, 1, 'Chapa'), (11, 1, 1, 'Bobina');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto, Material_Decapado, ID_Qualidade_Material) VALUES
  (77, 1, 10, 'CHAPA', 'S', 5), (78, 1, 11, 'BOBINA', NULL, 6);
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material) VALUES (5, 1, 'SAE 1008'), (6, 1, 'SAE 1020');
INSERT INTO CQ_Qualidade_Material_SubGrupo (ID_Qualidade_Material_SubGrupo, ID_Qualidade_Material_Grupo, Descr_Qualid_Mat_SubGrupo)
  VALUES (50, 3, 'SAE');
INSERT INTO CQ_Qualidade_Material_SubGrupo_Material (ID_Qualidade_Material_SubGrupo, ID_Qualidade_Material) VALUES (50, 5);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (200, 1, 'Cliente A', 'Cliente A Ltda'), (201, 1, 'Cliente B', 'Cliente B Ltda');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Espessura_Lote, Largura_Lote, ID_Qualid_Material) VALUES
  (1, 'A', 1, 77, 'LOTE Z', 1.5, 1200, 5), (1, 'A', 2, 78, 'LOTE A', 3, 1200, 6), (1, 'B', 1234567, 77, 'LOTE M', 2, 1000, 5);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro) VALUES (1234, 1, 200), (1300, 1, 201);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Produto) VALUES (1234, 2, 77), (1300, 1, 78);
INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item) VALUES
  (1, 1, 1234, 2), (2, 1, 1300, 1), (3, 1, 1234, 2);
INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Expedicao) VALUES (10, 1, 1), (10, 2, 2), (10, 3, 3);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, ID_Condicao_Pagamento,
                            ID_Representante, Data_Emissao_NF_Fat) VALUES
  (1, 501, 1, 200, 3, 1, 7, '2024-03-01 10:00:00'), (1, 502, 1, 201, 2, 1, 12, '2024-03-31 23:59:59'),
  (1, 503, 1, 200, 3, 1, 9, '2024-02-28 08:00:00'), (1, 504, 1, 200, 1, 1, 7, '2024-03-05 08:00:00'),
  (1, 505, 1, 200, 3, NULL, 7, '2024-03-06 08:00:00');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Produto_Item_Fat, Serie_Lote_Item_Fat, ID_Lote_Item_Fat,
                                 ID_Carregamento, ID_Carregamento_Item, Quantidade_Item_Fat) VALUES
  (1, 501, 1, 77, 'A', 1, 10, 1, 2.5), (1, 502, 1, 78, 'A', 2, 10, 2, 4), (1, 503, 1, 77, 'B', 1234567, 10, 3, 1),
  (1, 504, 1, 77, 'A', 1, 10, 1, 9), (1, 505, 1, 77, 'A', 1, 10, 1, 8);
)");

// By default the user is no representative, has none linked and lacks behaviour 12, so the filter
// refuses to run. A test must first open one of those three ways, and then calls abrirLista() to
// filter and notas() or coluna() to read the result.
class Consumo : public RegistroTeste {
protected:
    Consumo() : RegistroTeste(kConsumoFixture)
    {
        session.server.grant({"CE"});
        // Zero stands for no representative. Together with the cleared list it gives each test the
        // same starting point.
        session.main().ID_Representante_Atual = 0;
        session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual.clear();
    }

    // Writes the right straight into the database, so it can be called in the middle of a test
    // with a window already open. Rights add up: a later call does not take away an earlier one.
    void comportamento(int id) { session.server.exec(Comportamentos_Usuario({id})); }

    // Opens the list; its first activation shows the filter, which the script fills and closes.
    template <typename Preencher>
    void abrirLista(TfrmConsumo_de_Material_Por_Cliente &lista, Preencher preencher)
    {
        // Registered before the list is shown, because the dialog opens during showWindow() and
        // the script runs inside that call. The captured references are therefore still valid when
        // it runs.
        modals.expect<TfrmProcura_Consumo_Material_Por_Cliente>("TfrmProcura_Consumo_Material_Por_Cliente",
                                                                 [&](TfrmProcura_Consumo_Material_Por_Cliente &filtro) {
                                                                     preencher(filtro);
                                                                     click(&filtro, "btnFiltrar");
                                                                     // Copied while the dialog still exists, so that a
                                                                     // test can examine the select after the list has
                                                                     // loaded.
                                                                     sentenca = filtro.Sentenca_SQL;
                                                                 });
        showWindow(&lista);
        // Fails the test if the list was shown without opening its filter.
        modals.verify();
    }

    // The invoice numbers in the order of the dataset, so comparing them checks the sorting as
    // well as the selection.
    QStringList notas(TfrmConsumo_de_Material_Por_Cliente &lista) { return coluna(lista.cdsCE_Movimento, "ID_Nota_Fiscal"); }

    Modals modals;
    // Holds the select of the latest abrirLista(); the next call overwrites it.
    QString sentenca;
};

// The two checks come in a fixed order: first that some criterion was given, then that the user
// may filter at all. Neither one closes the dialog or leaves a select behind.
TEST_F(Consumo, NoCriterion_ThenNoRepresentativeAndNoBehaviour12_DialogStaysOpenWithoutSelect)
{
    TfrmProcura_Consumo_Material_Por_Cliente filtro(&session.main());
    showWindow(&filtro);
    messages.expect(Information, "Deve ser informado algum Critério de Seleção!");
    click(&filtro, "btnFiltrar");
    messages.verify();
    // A start date satisfies the first check, so the second click reaches the one on the user's
    // rights.
    filtro.edtData_Inicial->setDate(QDate(2024, 3, 1));
    messages.expect(Information, "Filtro não disponível para o usuário atual!");
    click(&filtro, "btnFiltrar");
    messages.verify();
    EXPECT_TRUE(filtro.isVisible());
    EXPECT_TRUE(filtro.Sentenca_SQL.isEmpty());
}

// Three ways to be let through: being a representative, having representatives linked, or having
// behaviour 12, which lifts the restriction.
TEST_F(Consumo, RepresentativeRule_ListsOnlyTheirInvoices)
{
    struct Caso {
        int representante;
        const char *vinculados;
        bool comportamento12;
        QStringList esperadas;
    };
    // Representative 7 sees 501 but not 504 or 505, which are also his: one has status 1 and the
    // other no payment condition. The linked 7 and 12 give 501 and 502, and behaviour 12 adds 503
    // of representative 9. That case must stay last, because the right it inserts remains in the
    // database and would open the list for the cases after it.
    const Caso casos[] = {
        {7, "", false, {"501"}},
        {0, "7, 12", false, {"502", "501"}},
        {0, "", true, {"502", "501", "503"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.representante);
        if (c.comportamento12)
            comportamento(12);
        session.main().ID_Representante_Atual = c.representante;
        session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = QString::fromLatin1(c.vinculados);
        TfrmConsumo_de_Material_Por_Cliente lista(&session.main());
        // Earlier than the three valid invoices, so it counts as a criterion without removing any
        // of them.
        abrirLista(lista, [](TfrmProcura_Consumo_Material_Por_Cliente &f) { f.edtData_Inicial->setDate(QDate(2024, 1, 1)); });
        // Ordered by the lot's description: LOTE A, LOTE M, LOTE Z.
        QStringList esperadas = c.esperadas;
        // Sorts by the position of each number in the string: 502 at 0, 503 at 4 and 501 at 8. The
        // cases can thus name their invoices in any order; {502, 501, 503} becomes {502, 503,
        // 501}. An invoice added to the cases must be added to this string too, otherwise
        // indexOf() gives -1 and puts it first.
        std::sort(esperadas.begin(), esperadas.end(), [](const QString &a, const QString &b) {
            const QString ordem = QStringLiteral("502 503 501");
            return ordem.indexOf(a) < ordem.indexOf(b);
        });
        EXPECT_EQ(notas(lista), esperadas);
    }
}

TEST_F(Consumo, Criteria_DatesDimensionsAndOrder)
{
    // Lifts the restriction by representative, so that the criterion of each case alone decides
    // which invoices appear.
    comportamento(12);
    // Each case is checked twice: by a fragment the select must contain and by the invoices it
    // returns, in order.
    struct Caso {
        const char *nome;
        std::function<void(TfrmProcura_Consumo_Material_Por_Cliente &)> preencher;
        const char *trecho;
        QStringList notas;
    };
    // The start date drops 503, of 28 February. The end date must reach 23:59:59, as 502 was
    // issued in the last second of 31 March and a bare date would lose it. Thickness 1.5 to 2
    // includes both ends, keeping 501 (1.50) and 503 (2.00) but not 502 (3.00). "Não" for pickled
    // material also accepts a null, which is what product 78 of invoice 502 has.
    const Caso casos[] = {
        {"inicio", [](auto &f) { f.edtData_Inicial->setDate(QDate(2024, 3, 1)); }, " and N.Data_Emissao_NF_Fat >= '20240301'",
         {"502", "501"}},
        {"fim", [](auto &f) { f.edtData_Final->setDate(QDate(2024, 3, 31)); }, " and N.Data_Emissao_NF_Fat <= '20240331 23:59:59'",
         {"502", "503", "501"}},
        {"espessura",
         [](auto &f) {
             // The text is read with a decimal comma, but the select must carry a point: 1,5
             // becomes 1.5.
             f.edtEspessura_Inicial->setValue(vx::strToDecimal(QStringLiteral("1,5")));
             f.edtEspessura_Final->setValue(vx::Decimal(2));
         },
         " and L.Espessura_Lote Between 1.5 and 2", {"503", "501"}},
        {"decapado", [](auto &f) { f.cbDecapado->setCurrentText(QStringLiteral("Não")); },
         " and (P.Material_Decapado = 'N' or P.Material_Decapado Is Null)", {"502"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TfrmConsumo_de_Material_Por_Cliente lista(&session.main());
        abrirLista(lista, c.preencher);
        EXPECT_TRUE(sentenca.contains(QString::fromUtf8(c.trecho))) << sentenca.toStdString();
        // The order is part of the select itself, which is why the expected invoices follow the
        // descriptions of the lots.
        EXPECT_TRUE(sentenca.endsWith(QStringLiteral(" Order by Descricao_Lote")));
        EXPECT_EQ(notas(lista), c.notas);
    }
    // The lot number and the order item as the list shows them; a seven-digit lot stays whole.
    TfrmConsumo_de_Material_Por_Cliente lista(&session.main());
    abrirLista(lista, [](auto &f) { f.edtData_Final->setDate(QDate(2024, 3, 31)); });
    // The number is padded to six digits after the series, so 2 becomes A000002, while 1234567
    // already has seven and must not be cut.
    EXPECT_EQ(coluna(lista.cdsCE_Movimento, "Numero_de_Lote"), QStringList({"A000002", "B1234567", "A000001"}));
    // The item is padded to three digits: order 1234, item 2, becomes 1234/002. Two rows share it
    // because invoices 501 and 503 come from the same order item.
    EXPECT_EQ(coluna(lista.cdsCE_Movimento, "Numero_de_Pedido"), QStringList({"1300/001", "1234/002", "1234/002"}));
}

// Works on the filter dialog by itself, without the list, so the select is read directly from the
// dialog after the click.
TEST_F(Consumo, GroupsOffered_LeavingAStartFillsTheEnd_QualityAppliesGroupAndQuality)
{
    // Without this right the click on btnFiltrar would end in the refusal message and leave no
    // select to examine.
    comportamento(12);
    // Registers a plain window under the class name of the quality tree, so the dialog can open it
    // by name. It has to live until the click on btnBuscarQualidade.
    JanelaSubstituta arvore(QStringLiteral("TfrmArvore_de_Qualidades"));
    TfrmProcura_Consumo_Material_Por_Cliente filtro(&session.main());
    showWindow(&filtro);
    QStringList grupos;
    for (int i = 0; i < filtro.dblkpGrupo_Produto->count(); ++i)
        grupos << filtro.dblkpGrupo_Produto->itemText(i);
    // Group 7 of the fixture is held back from the choice, while an ordinary group such as 1 is
    // offered.
    EXPECT_FALSE(grupos.contains(QStringLiteral("Não Produtivos")));
    EXPECT_TRUE(grupos.contains(QStringLiteral("Laminados")));

    // The end of the range is filled when the start loses the focus, so typing alone is not enough
    // and the test has to leave the field.
    typeText(&filtro, "edtLargura_Inicial", "1200");
    leave(filtro.edtLargura_Inicial);
    EXPECT_EQ(filtro.edtLargura_Final->value(), vx::Decimal(1200));

    // The tree hands back its choice through properties set before it is accepted. The description
    // goes to the edit box, and the two identifiers are kept for the select.
    modals.expect("TfrmArvore_de_Qualidades", [](QWidget &w) {
        w.setProperty("ID_Qualidade_Material_Grupo", 3);
        w.setProperty("Descricao_Grupo_SubGrupo_ou_Qualidade", QStringLiteral("SAE 1008"));
        w.setProperty("ID_Qualidade_Material", 5);
        accept(w);
    });
    click(&filtro, "btnBuscarQualidade");
    EXPECT_EQ(filtro.edtQualidade->text(), QStringLiteral("SAE 1008"));
    click(&filtro, "btnFiltrar");
    // Quality and group are applied together: 5 is compared with the lot's own quality, and group
    // 3 is looked up through the subgroups. In the fixture, subgroup 50 of group 3 contains
    // quality 5.
    EXPECT_TRUE(filtro.Sentenca_SQL.contains(QStringLiteral(" and L.ID_Qualid_Material = 5")));
    EXPECT_TRUE(filtro.Sentenca_SQL.contains(QStringLiteral(" and 3 in (Select SG.ID_Qualidade_Material_Grupo")));
    // The copied end turns a single width into a range of one value, here exactly 1200.
    EXPECT_TRUE(filtro.Sentenca_SQL.contains(QStringLiteral(" and L.Largura_Lote Between 1200 and 1200")));
}

// Printing needs a right of its own besides the one to filter, and the report takes the rows in
// the order the grid shows at that moment.
TEST_F(Consumo, Print_NeedsBehaviour115_FollowsTheScreenOrder)
{
    comportamento(12);
    TfrmConsumo_de_Material_Por_Cliente lista(&session.main());
    abrirLista(lista, [](auto &f) { f.edtData_Inicial->setDate(QDate(2024, 1, 1)); });
    messages.expect(Information, "Você não tem habilitação para impressão deste relatório");
    click(&lista, "btnImprimir");
    messages.verify();

    // Granted with the list still open; the second click prints, so the right is looked up at the
    // click and not when the window opens.
    comportamento(115);
    // Changes the order from the lot description (502, 503, 501) to the quantity: 1 for 503, 2.5
    // for 501 and 4 for 502.
    lista.dbgAgrupamentoTitleClick(lista.cdsCE_Movimento.fieldByName(QStringLiteral("Quantidade_Item_Fat")));
    vx::report::Page pagina;
    // The page is copied out inside the script, so the checks below do not depend on the preview
    // still being open.
    modals.expect<ReportPreview>("ReportPreview", [&](ReportPreview &w) { pagina = w.model().page(0); });
    click(&lista, "btnImprimir");
    modals.verify();
    EXPECT_EQ(pagina.text("qrlNome_Empresa"), QStringLiteral("Aços Vale Ltda"));
    EXPECT_EQ(pagina.text("qrlTitulo"), QStringLiteral("Relatório de Consumo de Material"));
    EXPECT_EQ(pagina.texts("qrdbID_Nota_Fiscal"), QStringList({"503", "501", "502"}));
    // Quantities are printed with three decimals and a comma, so 2.5 appears as 2,500.
    EXPECT_EQ(pagina.texts("qrdbQuantidade_Item_Fat"), QStringList({"1,000", "2,500", "4,000"}));
}

// The button opens the sales order item of the current row, passing the order and item through
// properties of the window.
TEST_F(Consumo, SalesOrderItem_OpensWithOrderAndItem)
{
    comportamento(12);
    JanelaSubstituta item(QStringLiteral("TfrmVD_Pedido_Venda_Item"));
    TfrmConsumo_de_Material_Por_Cliente lista(&session.main());
    // One day after invoice 501 was issued, which leaves 502 as the single row and makes the
    // current one certain: order 1300, item 1.
    abrirLista(lista, [](auto &f) { f.edtData_Inicial->setDate(QDate(2024, 3, 2)); });
    ASSERT_EQ(notas(lista), QStringList({"502"}));
    // The properties are already set when the script runs, so they are checked there, and reject()
    // then closes the window to let the click return.
    modals.expect("TfrmVD_Pedido_Venda_Item", [](QWidget &w) {
        EXPECT_EQ(w.property("ID_Pedido_Venda").toInt(), 1300);
        EXPECT_EQ(w.property("ID_Pedido_Venda_Item").toInt(), 1);
        EXPECT_EQ(w.property("Pagina_Padrao").toString(), QStringLiteral("tbsFormulario"));
        EXPECT_TRUE(w.property("Exibir_Observacao_PV").toBool());
        reject(w);
    });
    click(&lista, "btnConsulta_PV");
    modals.verify();

    // An empty list opens nothing (an unexpected window would fail the test).
    TfrmConsumo_de_Material_Por_Cliente vazia(&session.main());
    // No invoice reaches 2030, so the list is empty. The item window is still registered here, so
    // it could open if the button tried to.
    abrirLista(vazia, [](auto &f) { f.edtData_Inicial->setDate(QDate(2030, 1, 1)); });
    click(&vazia, "btnConsulta_PV");
}

// ---- Managerial stock balance list ----

// The view holds lots of three companies (the third not available), two families of groups 1
// and 2, and an owner whose name holds an apostrophe.
const QString kGerencialFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Empresa_Disponivel) VALUES (1, 'Aços Vale Ltda', 'S'), (2, 'Outra', 'S'), (3, 'Fechada', 'N');
INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (1, 1, 'S'), (2, 1, 'S'), (3, 1, 'S');
INSERT INTO Vandrelux_DW.View_DW_Estoque_Atual (Empresa, ID_Empresa, "proprietário", "família", ID_Grupo_Produto, Numero_do_Lote_Pai,
  "descrição primeiro lote pai", Lote, "descrição", DP, "saldo atual", "qtde reservada", "valor atual", "custo unitário", Almoxarifado,
  "observação gerencial") VALUES
  ('Aços Vale', 1, 'D''Ávila', 'Chapa', 1, 'A000001', 'BOBINA PAI', 'A000010', 'CHAPA X', 40, 2.5, 1.5, 1000.5, 400.2, 'Estoque', 'Girar'),
  ('Aços Vale', 1, 'Vandrelux', 'Chapa', 1, 'A000001', 'BOBINA PAI', 'A000011', 'CHAPA Y', 10, 3, NULL, NULL, NULL, 'Estoque', NULL),
  ('Aços Vale', 1, 'D''Ávila', 'Bobina', 2, 'A000002', 'BOBINA PAI 2', 'A000002', 'BOBINA Z', 31, 5.25, 0, 2000, 380.95, 'Matéria-Prima', NULL),
  ('Outra', 2, 'Sul Metais', 'Chapa', 1, 'B000001', 'BOBINA SUL', 'B000003', 'CHAPA SUL', 60, 1, 0, 500, 500, 'Estoque', NULL),
  ('Fechada', 3, 'Antigo', 'Chapa', 1, 'C000001', 'BOBINA', 'C000002', 'CHAPA VELHA', 90, 1, 0, 500, 500, 'Estoque', NULL);
)");

// Starts with access to the three companies but no rights by product group; the test that needs
// such a right inserts it before building the window.
class Gerencial : public RegistroTeste {
protected:
    Gerencial() : RegistroTeste(kGerencialFixture) { session.server.grant({"CE"}); }

    // Returns only the checked lines, in list order, whereas texts() returns the lines whether
    // checked or not. The tests use one to see what is selected and the other to see what is
    // offered.
    static QStringList marcados(const vx::ParallelListBox *lista)
    {
        QStringList itens;
        for (int i = 0; i < lista->lineCount(); ++i)
            if (lista->isChecked(i))
                itens << lista->text(i);
        return itens;
    }

    Modals modals;
};

// Without rights by group, the lists follow the companies the user may access, and they open with
// everything checked.
TEST_F(Gerencial, WithoutGroupRights_OwnCompaniesAvailable_EveryFamily)
{
    TfrmCE_Relacao_Saldos_em_Estoque_Gerencial w(&session.main());
    showWindow(&w);
    // Company 3 is missing although the user has access to it, because it is marked as not
    // available. Its owner, Antigo, is missing below for the same reason. The names are those of
    // the view, not the longer ones of PG_Empresa.
    EXPECT_EQ(marcados(w.RxChkLBFiltro_Empresa), QStringList({"Aços Vale", "Outra"}));
    // Chapa appears in several rows of the view but once in the list.
    EXPECT_EQ(marcados(w.RxChkLBFiltro_Familia), QStringList({"Bobina", "Chapa"}));
    EXPECT_EQ(marcados(w.RxChkLBFiltro_Proprietario), QStringList({"D'Ávila", "Sul Metais", "Vandrelux"}));
    EXPECT_EQ(w.edtAba->value(), 1);
}

TEST_F(Gerencial, WithGroupRights_TheirCompaniesAndFamiliesOnly)
{
    // A right to group 1 in company 1 is enough to narrow the three lists: company 2 goes, and
    // with it Sul Metais, and Bobina goes because it belongs to group 2. Inserted before the
    // window exists, since the lists are examined right after it is shown.
    session.server.exec(QStringLiteral("INSERT INTO CA_Entidade_Empresa_Grupo_Produto (ID_Empresa, ID_Entidade, ID_Grupo_Produto) VALUES (1, 1, 1);"));
    TfrmCE_Relacao_Saldos_em_Estoque_Gerencial w(&session.main());
    showWindow(&w);
    // Compares the lines offered and not just the checked ones, so a company without the right
    // must be absent and not merely unchecked.
    EXPECT_EQ(w.RxChkLBFiltro_Empresa->texts(), QStringList({"Aços Vale"}));
    EXPECT_EQ(w.RxChkLBFiltro_Familia->texts(), QStringList({"Chapa"}));
    EXPECT_EQ(w.RxChkLBFiltro_Proprietario->texts(), QStringList({"D'Ávila", "Vandrelux"}));
}

TEST_F(Gerencial, PrintChecksInOrder)
{
    TfrmCE_Relacao_Saldos_em_Estoque_Gerencial w(&session.main());
    showWindow(&w);
    // The order of the pairs is the order in which the window makes its checks, and the loops
    // below depend on it.
    const std::pair<QCheckBox *, const char *> caixas[] = {
        {w.RxchbSelecionar_Todas_Empresas, "Favor escolher pelo menos uma Empresa!"},
        {w.RxchbSelecionar_Todas_Familias, "Favor escolher pelo menos uma Família!"},
        {w.RxchbSelecionar_Todos_Proprietarios, "Favor escolher pelo menos um Proprietário!"},
    };
    // Clearing every list gives the companies' message; each list checked again moves to the next.
    for (const auto &[caixa, _] : caixas)
        caixa->click();
    // With the three lists empty, the first click complains about the companies. Checking them
    // again lets the next click reach the families, and then the owners. The last round checks the
    // owners and does not print, so no preview opens.
    for (const auto &[caixa, mensagem] : caixas) {
        messages.expect(Information, QString::fromUtf8(mensagem));
        click(&w, "btnImprimir");
        messages.verify();
        caixa->click();
    }
}

// The owner's name holds an apostrophe, which must reach the select without breaking its text, and
// the minimum of days is applied together with it.
TEST_F(Gerencial, MinimumDays_ApostropheOwner_Totals)
{
    TfrmCE_Relacao_Saldos_em_Estoque_Gerencial w(&session.main());
    showWindow(&w);
    // Only the owner with an apostrophe, at least 31 days.
    for (int i = 0; i < w.RxChkLBFiltro_Proprietario->lineCount(); ++i)
        w.RxChkLBFiltro_Proprietario->setChecked(i, w.RxChkLBFiltro_Proprietario->text(i) == QStringLiteral("D'Ávila"));
    // The limit is inclusive: lot A000002 has exactly 31 days and stays, next to A000010 with 40.
    // A000011 is left out both by its owner and by its 10 days.
    w.edtAba->setValue(31);
    vx::report::Page pagina;
    modals.expect<ReportPreview>("ReportPreview", [&](ReportPreview &p) { pagina = p.model().page(0); });
    click(&w, "btnImprimir");
    modals.verify();
    EXPECT_EQ(pagina.texts("qrdbLote"), QStringList({"A000002", "A000010"}));
    EXPECT_EQ(pagina.texts("qrdbDP"), QStringList({"31", "40"}));
    EXPECT_EQ(pagina.text("qrlTOTAL"), QStringLiteral("TOTAL:"));
    // The totals add up the two printed lots: balance 2.5 + 5.25 = 7.75, reserved 1.5 + 0 = 1.5,
    // and value 1000.5 + 2000 = 3000.5. Quantities show three decimals, and the value shows two
    // with a point for the thousands.
    EXPECT_EQ(pagina.text("qrlTotal_Saldo_Atual"), QStringLiteral("7,750"));
    EXPECT_EQ(pagina.text("qrlTotal_Qtde_Reservada"), QStringLiteral("1,500"));
    EXPECT_EQ(pagina.text("qrlTotal_Valor_Atual"), QStringLiteral("3.000,50"));
    // Only the fixed beginning is compared; what follows it is left open.
    EXPECT_TRUE(pagina.text("qrlResponsavel_Impressao").startsWith(QStringLiteral("Responsável Impressão: ")));

    // Above every lot's days: nothing to print.
    w.edtAba->setValue(500);
    // The oldest lot of this owner has 40 days, so a minimum of 500 leaves no rows, and the
    // message takes the place of the preview.
    messages.expect(Information, "Não existem registros para os parâmetros informados");
    click(&w, "btnImprimir");
}

} // namespace
