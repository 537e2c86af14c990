// The invoice search (filter and tree modes, the series check, the like criteria taken
// literally, choosing an invoice or an item) and the small invoicing windows: the cancellation
// reason, the sales-order notes, the statuses and the invoicing parameters.

#include "client/invoicing/UfrmFA_Motivo_Cancelamento_NF.h"
#include "client/invoicing/UfrmFA_Parametro.h"
#include "client/invoicing/UfrmFA_Procura_Nota_Fiscal.h"
#include "client/invoicing/UfrmFA_Status_Nota_Fiscal.h"
#include "client/invoicing/UfrmObservacoes_PV_para_Faturamento.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// Company 1 (linked company 2), series 1 ("1") and 2 ("B"). Invoices: 101 (status 2, ACME,
// 15/01/2024, items 1 from lot A/123 of order 123 with the customer's code "10%" and 2), 102
// (status 1), 103 (status 3, BETA, item of order 124 with code "105"), 201 of company 2
// (status 2, ACME). Orders 123 and 124 have notes.
const QString kPNFFixture = QStringLiteral(R"(
INSERT INTO PG_Parametro (ID_Empresa, ID_Empresa_51, Nota_Fiscal_Eletronica) VALUES (1, 2, 'N'), (2, NULL, 'S');
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES (1, 1, 'Série 1', '2016-01-01', '1'),
  (2, 1, 'Série B', '2016-01-01', 'B'),
  (3, 2, 'Série 1', '2016-01-01', '1');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (500, 1, 'ACME LTDA'), (600, 1, 'BETA SA');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, Data_Emissao_NF_Fat, ID_Status_Faturamento) VALUES
  (1, 101, 1, 500, '2024-01-15 10:00:00', 2), (1, 102, 1, 500, '2024-01-16 00:00:00', 1), (1, 103, 1, 600, '2024-01-20 00:00:00', 3),
  (3, 201, 2, 500, '2024-01-17 00:00:00', 2);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, Observacoes_PV) VALUES (123, 1, 500, 'Entregar pela manhã.'),
  (124, 1, 600, 'Embalar em pallets.');
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Codigo_Material_no_Cliente) VALUES (123, 1, '10%'), (124, 1, '105');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                                 Serie_Lote_Item_Fat, ID_Lote_Item_Fat, Quantidade_Item_Fat, Preco_Unitario_Item_Fat, Descricao_Item_Fat) VALUES
  (1, 101, 1, 1, 123, 1, 'A', 123, 2.5, 1000, 'BOBINA'), (1, 101, 2, 1, 124, 1, NULL, NULL, 1234.5678, 10.5, 'CHAPA'),
  (1, 102, 1, 1, NULL, NULL, 'A', 1, 1, 1, 'TIRA'), (1, 103, 1, 1, 124, 1, 'C', 9, 3, 900, 'PERFIL'),
  (3, 201, 1, 2, NULL, NULL, 'D', 5, 1, 50, 'BARRA');
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (4, 'Carla Dias', 'carla', 'S');
)");

// Exercises the invoice search and the small invoicing windows on one shared set of invoices,
// orders and parameters. The search works in two ways: it either hands back a select for the
// caller to run, or fills a tree from which one entry is chosen by double-click. Tree entries are
// addressed by a flat index that counts invoices and items together, and the helpers here use that
// same numbering. The other windows are either created directly or opened by name through the
// window registry, with their steps run while they are open.
class ProcuraNF : public RegistroTeste {
protected:
    // The two windows granted here are the ones the tests open by name through the registry. The
    // search, the cancellation reason and the order notes are created directly by the tests.
    ProcuraNF() : RegistroTeste(kPNFFixture)
    {
        session.server.grant({QStringLiteral("FA_Status_Nota_Fiscal"), QStringLiteral("FA_Parametro")});
    }

    // The mode has to be set before the window is shown. It is shown without waiting for an
    // answer, so a test can click, then look at result() and the fields while the object still
    // exists.
    std::unique_ptr<TfrmFA_Procura_Nota_Fiscal> procura(bool arvore)
    {
        auto w = std::make_unique<TfrmFA_Procura_Nota_Fiscal>(&session.main());
        w->Procura_Com_TreeView = arvore;
        showWindow(w.get());
        return w;
    }

    // Reads the first column of the nodes in index order, an invoice followed by its items, so the
    // whole tree can be compared as one list.
    static QStringList textos(TfrmFA_Procura_Nota_Fiscal &w)
    {
        QStringList t;
        for (int i = 0; i < w.nodeCount(); ++i)
            t << w.nodeAt(i)->text(0);
        return t;
    }

    // Turns the flat index into the position the tree widget needs, since items sit beneath their
    // invoice. The index is the same one used by textos and lboxNumerosNF.
    static void escolherNo(TfrmFA_Procura_Nota_Fiscal &w, int no)
    {
        doubleClick(w.TreeNF, w.TreeNF->indexFromItem(w.nodeAt(no)));
    }
};

} // namespace

// ---- The search ----

TEST_F(ProcuraNF, FilterMode_FinalDateAlone_ComposesTheSelect_Behaviour76AddsTheLinkedCompany)
{
    auto w = procura(false);
    // The last day is meant to be included whole, so the date becomes 23:59:59 in the statement.
    // With the bare date, an invoice issued at 10:00 on the 31st would be left out.
    w->dtpData_Final->setDate(QDate(2024, 1, 31));
    click(w->btnFiltrar);
    EXPECT_EQ(w->Sentenca_SQL,
              "Select A.*  From FA_Nota_Fiscal A  Where (A.ID_Empresa = 1) and A.Data_Emissao_NF_Fat <= '20240131 23:59:59'");
    EXPECT_EQ(w->result(), QDialog::Accepted);

    // Written to the database before the second window is opened. With behaviour 76 the company
    // condition also takes company 2, which company 1 names in ID_Empresa_51 of its parameters.
    session.server.exec(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                                       " VALUES (1, 1, 76, 'S');"));
    auto v = procura(false);
    // The apostrophe must be doubled in the statement, giving 'PC''1', or it would end the literal
    // early. The purchase order is looked up with Exists, so an invoice with several matching
    // items still comes back once.
    v->edtPedido_Compra_Cliente->setText(QStringLiteral("PC'1"));
    click(v->btnFiltrar);
    EXPECT_EQ(v->Sentenca_SQL, "Select A.*  From FA_Nota_Fiscal A  Where (A.ID_Empresa = 1 or A.ID_Empresa  = 2) and Exists (Select 1 "
                               "From FA_Nota_Fiscal_Item X, VD_Pedido Y Where X.ID_Serie = A.ID_Serie and X.ID_Nota_Fiscal = "
                               "A.ID_Nota_Fiscal and Y.ID_Pedido_Venda = X.ID_Pedido_Venda and Y.Pedido_Compra_Cliente like '%PC''1%')");
}

TEST_F(ProcuraNF, NoCriterion_FilterModeClosesWithAnEmptySelect_TreeModeStays)
{
    auto w = procura(false);
    messages.expect(Information, "Nenhum critério foi indicado. Todos os registros serão exibidos.");
    click(w->btnFiltrar);
    messages.verify();
    // An empty statement combined with Accepted is how the caller is told that no criterion was
    // given. That differs from the first test, where a criterion yields a complete select.
    EXPECT_TRUE(w->Sentenca_SQL.isEmpty());
    EXPECT_EQ(w->result(), QDialog::Accepted);

    auto t = procura(true);
    // The tree is filled by the search window itself, so here a missing criterion is refused: the
    // window stays open and no node is loaded.
    messages.expect(Information, "Deve ser informado algum Critério de Seleção!");
    click(t->btnFiltrar);
    messages.verify();
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->nodeCount(), 0);
}

// By sales order: each invoice with an item of the order, once, with every item it holds.
TEST_F(ProcuraNF, TreeMode_BySalesOrder_TheInvoicesHoldingItWithAllTheirItems)
{
    auto w = procura(true);
    w->edtPedido_Venda->setText(QStringLiteral("124"));
    click(w->btnFiltrar);
    // Order 124 is found on invoices 101 and 103, but the first item of 101 comes from order 123
    // and is listed too. An item without a lot shows 000000. The quantity 1234.5678 appears as
    // 1.234,570, rounded to two decimals and then written with three, while prices have five.
    EXPECT_EQ(textos(*w), QStringList({"NF: 101 - Série: 1 - Data Emissão.: 15/01/2024 - Cliente: ACME LTDA",
                                       "A000123 - BOBINA - Vl.Unit.: R$ 1.000,00000 - Qtde.: 2,500",
                                       "000000 - CHAPA - Vl.Unit.: R$ 10,50000 - Qtde.: 1.234,570",
                                       "NF: 103 - Série: 1 - Data Emissão.: 20/01/2024 - Cliente: BETA SA",
                                       "C000009 - PERFIL - Vl.Unit.: R$ 900,00000 - Qtde.: 3,000"}));

    auto v = procura(true);
    v->edtPedido_Venda->setText(QStringLiteral("125"));
    messages.expect(Information, "Não há Notas Fiscais pra esse critério de Busca!!!");
    click(v->btnFiltrar);
    messages.verify();
    EXPECT_EQ(v->nodeCount(), 0);
}

TEST_F(ProcuraNF, TreeMode_IssuedInvoicesOfTheCompanyAndItsLinkedOne_TextsAndKeys)
{
    auto w = procura(true);
    // Setting the number alone does not fill the edit; the name is loaded by the call that
    // follows.
    w->Terceiro = 500;
    w->Carregar_Nome_do_Cliente();
    EXPECT_EQ(w->edtCliente->text(), "ACME LTDA");
    click(w->btnFiltrar);
    // Invoice 102 also belongs to ACME but has status 1, so it is missing. Invoice 201 belongs to
    // company 2 and appears without behaviour 76, which only the filter mode was shown to need.
    // Its series has ID 3 and is displayed by its identifier, 1.
    EXPECT_EQ(textos(*w), QStringList({"NF: 101 - Série: 1 - Data Emissão.: 15/01/2024 - Cliente: ACME LTDA",
                                       "A000123 - BOBINA - Vl.Unit.: R$ 1.000,00000 - Qtde.: 2,500",
                                       "000000 - CHAPA - Vl.Unit.: R$ 10,50000 - Qtde.: 1.234,570",
                                       "NF: 201 - Série: 1 - Data Emissão.: 17/01/2024 - Cliente: ACME LTDA",
                                       "D000005 - BARRA - Vl.Unit.: R$ 50,00000 - Qtde.: 1,000"}));
    // A key is the invoice number and the series ID, six digits apiece. An item adds its own
    // number in six digits and the company in three, so 000201 000003 000001 002 is item 1 of
    // invoice 201, series 3, company 2.
    EXPECT_EQ(w->lboxNumerosNF(),
              QStringList({"000101000001", "000101000001000001001", "000101000001000002001", "000201000003", "000201000003000001002"}));

    // Only items may be chosen: a double-click on an invoice does nothing.
    escolherNo(*w, 0);
    EXPECT_FALSE(w->Item_Selecionado);
    EXPECT_TRUE(w->isVisible());
    escolherNo(*w, 4);
    // Index 4 is the item of invoice 201. The parts of its key are then handed back as separate
    // numbers, including the company, which here is not the current one.
    EXPECT_TRUE(w->Item_Selecionado);
    EXPECT_EQ(w->Identificador, "000201000003000001002");
    EXPECT_EQ(std::make_tuple(w->ID_Serie_Selecionada, w->ID_Nota_Fiscal_Selecionada, w->ID_Nota_Fiscal_Item_Selecionado,
                              w->ID_Empresa_Selecionada),
              std::make_tuple(3, 201, 1, 2));
    EXPECT_EQ(w->property("ID_Nota_Fiscal_Selecionada").toInt(), 201) << "callers by name read the properties";
}

TEST_F(ProcuraNF, TreeMode_CoverOnly_LongNumbersKeepTheirNode)
{
    // A number beyond six digits makes the key longer; the node's kind still decides.
    session.server.exec(QStringLiteral(
        "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, Data_Emissao_NF_Fat, ID_Status_Faturamento)"
        " VALUES (2, 1234567, 1, 600, '2024-02-01 00:00:00', 2);"
        "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, Quantidade_Item_Fat,"
        " Preco_Unitario_Item_Fat, Descricao_Item_Fat) VALUES (2, 1234567, 1, 1, 1, 1, 'ROLO');"));
    auto w = procura(true);
    // Reverses what may be chosen: with this set, invoices are accepted and items are not. It has
    // to be in place before the double-clicks below.
    w->Seleciona_Capa = true;
    w->edtSerie->setText(QStringLiteral("B"));
    // Setting the text does not move the focus, so the check made on leaving the field is called
    // directly. It resolves identifier B to series ID 2.
    w->edtSerieExit();
    click(w->btnFiltrar);
    ASSERT_EQ(w->nodeCount(), 2);
    // Seven digits of number and six of series make thirteen. Cutting the key at fixed places
    // would read invoice 123456 and series 700000, so neither its length nor fixed positions can
    // be relied on.
    EXPECT_EQ(w->lboxNumerosNF().at(0), "1234567000002");
    escolherNo(*w, 1);
    EXPECT_FALSE(w->Item_Selecionado) << "an item when only an invoice may be chosen";
    escolherNo(*w, 0);
    EXPECT_TRUE(w->Item_Selecionado);
    // Choosing an invoice leaves the item number at 0, which tells the caller that the whole
    // invoice was meant.
    EXPECT_EQ(std::make_tuple(w->ID_Serie_Selecionada, w->ID_Nota_Fiscal_Selecionada, w->ID_Nota_Fiscal_Item_Selecionado),
              std::make_tuple(2, 1234567, 0));
}

TEST_F(ProcuraNF, UnknownSeries_IsEmptied_NoRow_SaysSo_LikeTextIsLiteral)
{
    auto w = procura(true);
    w->edtSerie->setText(QStringLiteral("Z"));
    messages.expect(Information, "A Série da Nota Fiscal, \"Z\" está Incorreta !!!");
    w->edtSerieExit();
    messages.verify();
    // Clearing the field matters for the searches that follow: a leftover "Z" would still stand as
    // a criterion.
    EXPECT_TRUE(w->edtSerie->text().isEmpty());

    typeText(w->edtNumero_NF, "999");
    messages.expect(Information, "Não há Notas Fiscais pra esse critério de Busca!!!");
    click(w->btnFiltrar);
    messages.verify();

    // The number has to go first, or 999 would still be combined with the material code and
    // nothing would be found.
    w->edtNumero_NF->clear();
    // The percent sign must be matched as a character. Taken as a wildcard, "10%" would also match
    // code "105" of order 124 and bring in invoice 103 as a second top-level node.
    w->edtCodigo_Material_Cliente->setText(QStringLiteral("10%"));
    click(w->btnFiltrar);
    EXPECT_EQ(w->lboxNumerosNF().first(), "000101000001");
    EXPECT_EQ(w->TreeNF->topLevelItemCount(), 1) << "\"105\" does not match a literal \"10%\"";
}

// ---- Cancellation reason ----

struct MotivoCaso {
    const char *nome;
    const char *motivo;
    const char *botao;
    // Written to the company's parameters before the window is created, to say whether it issues
    // electronic invoices.
    bool nfe;
    const char *mensagem; // empty: accepted
    bool informado;
    // Stays tcCancelamento when nothing was accepted, so it means something only together with
    // informado.
    TTipo_Cancelamento tipo;
};

TEST_F(ProcuraNF, CancellationReason_Rules)
{
    // The two length cases sit on either side of the limit, which is counted after trimming: the
    // first has 18 characters typed but 14 left, the second has exactly 15. Annulment asks for a
    // reason too, but is refused in an NF-e company even with a good one. Leaving discards the
    // typed text without a message.
    const MotivoCaso casos[] = {
        {"blank", "   ", "btnCancelar", false, "É obrigatório informar o motivo do cancelamento.", false, TTipo_Cancelamento::tcCancelamento},
        {"14 after trimming", "  12345678901234  ", "btnCancelar", false,
         "A motivo do cancelamento deve ser mais detalhado, possuindo no mínimo 15 caracteres!!!", false, TTipo_Cancelamento::tcCancelamento},
        {"15", " 123456789012345 ", "btnCancelar", false, "", true, TTipo_Cancelamento::tcCancelamento},
        {"annul blank", "", "btnAnular", false, "É obrigatório informar o motivo da Anulação.", false, TTipo_Cancelamento::tcCancelamento},
        {"annul", "Emitida em duplicidade", "btnAnular", false, "", true, TTipo_Cancelamento::tcAnulacao},
        {"annul in an NF-e company", "Emitida em duplicidade", "btnAnular", true,
         "Empresa que possui processamento de NF Eletrônica, não permite a Anulação de Notas Fiscais!", false,
         TTipo_Cancelamento::tcCancelamento},
        {"leave", "Emitida em duplicidade", "btnSair", false, "", false, TTipo_Cancelamento::tcCancelamento},
    };
    for (const MotivoCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Both values are written explicitly on each round, so the 'S' of one case does not carry
        // over into the next.
        session.server.exec(QStringLiteral("UPDATE PG_Parametro SET Nota_Fiscal_Eletronica = '%1' WHERE ID_Empresa = 1;")
                                .arg(c.nfe ? QStringLiteral("S") : QStringLiteral("N")));
        TfrmFA_Motivo_Cancelamento_NF w(&session.main());
        showWindow(&w);
        typeText(w.edtMotivo_Cancelamento_NF, QString::fromUtf8(c.motivo));
        // A message is announced only when one is expected; an empty text covers both acceptance
        // and leaving.
        if (*c.mensagem)
            messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(&w, QString::fromLatin1(c.botao));
        messages.verify();
        EXPECT_EQ(w.Motivo_Informado, c.informado);
        EXPECT_EQ(w.Tipo_Cancelamento, c.tipo);
        // The window stays open exactly in the cases that show a message, so the user can correct
        // the reason.
        EXPECT_EQ(w.isVisible(), bool(*c.mensagem));
    }
}

// ---- Sales-order notes ----

TEST_F(ProcuraNF, OrderNotes_OneBlockPerOrder_OkIsRead_NoOrderNoText)
{
    TfrmObservacoes_PV_para_Faturamento w(&session.main());
    // The invoice has to be identified before the window is shown, since the notes are loaded on
    // opening. Invoice 101 has items from orders 123 and 124, which gives two blocks separated by
    // a blank line.
    w.ID_Serie = 1;
    w.ID_Nota_Fiscal = 101;
    showWindow(&w);
    EXPECT_EQ(w.mmObservacoes_PV->toPlainText(), "PV - 123: Entregar pela manhã.\n\nPV - 124: Embalar em pallets.");
    EXPECT_TRUE(w.mmObservacoes_PV->isReadOnly());
    click(w.btnOk);
    EXPECT_TRUE(w.Leitura_Observacoes_OK);

    TfrmObservacoes_PV_para_Faturamento s(&session.main());
    s.ID_Serie = 1;
    // The item of invoice 102 refers to no order, so there are no notes to show. Cancelling must
    // leave the read flag false.
    s.ID_Nota_Fiscal = 102;
    showWindow(&s);
    EXPECT_TRUE(s.mmObservacoes_PV->toPlainText().isEmpty());
    click(s.btnCancelar);
    EXPECT_FALSE(s.Leitura_Observacoes_OK);
}

// ---- Statuses and parameters ----

TEST_F(ProcuraNF, Statuses_CodeTypedOnlyOnInsert)
{
    Modals modals;
    // These steps run while the window is open, inside the registry's open call further down. The
    // closing reject() ends that call; without it the test would not get past it.
    modals.expect<TfrmFA_Status_Nota_Fiscal>("TfrmFA_Status_Nota_Fiscal", [&](TfrmFA_Status_Nota_Fiscal &w) {
        EXPECT_EQ(w.windowTitle(), "Cadastro de Status de Nota Fiscal");
        click(w.btnAlterar);
        EXPECT_FALSE(w.dbedtID_Status_Faturamento->isEnabled()) << "a saved status keeps its code";
        // The edit has to be abandoned before a new record can be started, and it also keeps the
        // saved status unchanged.
        click(w.btnCancelar);
        click(w.btnIncluir);
        EXPECT_TRUE(w.dbedtID_Status_Faturamento->isEnabled());
        typeText(w.dbedtID_Status_Faturamento, "11");
        typeText(&w, "dbedtDescricao_Status_Faturamento", "Suspensa");
        click(w.btnconfirmar);
        EXPECT_TRUE(w.Atualizacao_OK);
        // Once confirmed, the new status follows the same rule as the older ones and its code is
        // locked again.
        EXPECT_FALSE(w.dbedtID_Status_Faturamento->isEnabled());
        w.reject();
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFA_Status_Nota_Fiscal"), nullptr);
    // Read from the server after the window has closed, so it proves that the record was stored
    // and not merely shown.
    EXPECT_EQ(servidor("SELECT Descricao_Status_Faturamento FROM FA_Status_Faturamento WHERE ID_Status_Faturamento = 11"), "Suspensa");
}

TEST_F(ProcuraNF, Parameters_OfTheCurrentCompany_ResponsibleFromTheApproverSearchOfGroup4)
{
    Modals modals;
    modals.expect<TfrmFA_Parametro>("TfrmFA_Parametro", [&](TfrmFA_Parametro &w) {
        EXPECT_EQ(w.windowTitle(), "Cadastro de Parâmetros para o Módulo de Faturamento");
        // The responsible person can be searched for only while a record is being edited, so the
        // button is disabled until btnIncluir is pressed.
        EXPECT_FALSE(w.btnProcura_Resp_Cancelamento->isEnabled());
        click(w.btnIncluir);
        int grupo = 0;
        // Answers for the approver search under that window's name. It must stay alive until the
        // click below has returned, hence its place in the same scope.
        JanelaSubstituta busca(QStringLiteral("TfrmProcura_Responsavel_Aprovacao"));
        // Registered from within the steps of the outer window, because the search opens on top of
        // it. The group comes in and the chosen person goes out through properties; the 4 set here
        // is Carla Dias's entity number, unrelated to the group number 4 checked afterwards.
        modals.expect("TfrmProcura_Responsavel_Aprovacao", [&](QWidget &p) {
            grupo = p.property("ID_Grupo_Entidade").toInt();
            p.setProperty("Responsavel_Selecionado", 4);
            accept(p);
        });
        click(w.btnProcura_Resp_Cancelamento);
        EXPECT_EQ(grupo, 4);
        // The search returns just the number; the window looks up the name that goes with it.
        EXPECT_EQ(w.edtDescricao_Entidade->text(), "Carla Dias");
        typeText(&w, "dbedtQtde_Max_de_Linhas_por_NF", "40");
        click(w.btnconfirmar);
        EXPECT_TRUE(w.Atualizacao_OK);
        w.reject();
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFA_Parametro"), nullptr);
    // The company was not typed in by the steps, so the 1 shows that the window fills in the
    // current company by itself. The 4 is the chosen person and the 40 the typed line limit.
    EXPECT_EQ(servidor("SELECT ID_Empresa || '|' || ID_Resp_Cancelamento_NF_Fat || '|' || Qtde_Max_de_Linhas_por_NF FROM FA_Parametro"),
              "1|4|40");
}
