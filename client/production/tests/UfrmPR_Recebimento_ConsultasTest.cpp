// Around the production order receipt: the receipt search with its criterion test, lot
// normalisation and select; the lengths of a receipt item; the fiscal-versus-real weight
// report; and the listing of cuts without destination.

#include "client/production/UfrmPR_Cortes_sem_Destino.h"
#include "client/production/UfrmPR_Ordem_Producao_Receb.h"
#include "client/production/UfrmPR_Ordem_Producao_RecItem_Compr.h"
#include "client/production/UfrmPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs.h"
#include "client/production/UfrmProcura_PR_Ordem_Producao_Receb.h"
#include "client/production/tests/Previa_Relatorio.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/dataset/Field.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>

using namespace vx::test;

namespace {

// Company 1, whose own third party is 3001 by its CNPJ; 3002 is a customer. In March 2024:
// receipt 90 (order 80/1) weighed 9.8 t real against 10 t fiscal, receipt 91 (order 81/1)
// 10.3 t, receipt 92 (order 82/1) exactly 10 t, receipt 93 (also 82/1) no real weight; open
// receipt 94 has real below fiscal; receipt 95 is of April. Receipt 92 brought into stock a
// plate without sales order (A821), one with sales order 900 (A822), one without cutting plan
// (A823), scrap of subgroup 7 (A824) and of subgroup 10 (A825), and a third party's plate
// (B826). Receipt 91 holds the thin plate A45; item 1 of open receipt 94 (plate A47) has two
// lengths.
const QString kRecebConsultasFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário Teste', 'teste');
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual, CNPJ_Empresa) VALUES (1, 3001, '11222333000181');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF) VALUES
  (3001, 1, 'Vandrelux', 'Vandrelux Aços Planos Ltda', '11222333000181'), (3002, 1, 'Alfa', 'Metalúrgica Alfa Ltda', '99888777000100');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (1, 1, 1), (67, 6, 7), (610, 6, 10);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Descricao_Produto, Produto_Disponivel) VALUES
  (1, 1, 1, 'TON', 'CHAPA SAE 1008', 'S'), (67, 1, 67, 'TON', 'SUCATA DE PONTA', 'S'), (610, 1, 610, 'TON', 'SUCATA DE CAVACO', 'S');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, Observacao_Lote) VALUES
  (1, 'A', 80, 1, 'BOBINA A80', 3001, NULL), (1, 'A', 81, 1, 'BOBINA A81', 3001, NULL), (1, 'A', 82, 1, 'BOBINA A82', 3001, NULL),
  (1, 'A', 45, 1, 'CHAPA FINA 45', 3001, NULL), (1, 'A', 46, 1, 'CHAPA FINA 45 LARGA', 3001, NULL), (1, 'A', 47, 1, 'CHAPA FINA 47', 3001, NULL),
  (1, 'A', 821, 1, 'CHAPA ESTOQUE LIVRE', 3001, 'Pronta entrega'), (1, 'A', 822, 1, 'CHAPA ESTOQUE PEDIDO', 3001, NULL),
  (1, 'A', 823, 1, 'CHAPA SEM PLANO', 3001, NULL), (1, 'A', 824, 67, 'SUCATA PONTA', 3001, NULL),
  (1, 'A', 825, 610, 'SUCATA CAVACO', 3001, NULL), (1, 'B', 826, 1, 'CHAPA DE TERCEIRO', 3002, NULL);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 821, 3, 3001, 4.5), (1, 'A', 822, 3, 3001, 1), (1, 'A', 823, 3, 3001, 2), (1, 'A', 824, 3, 3001, 0.3),
  (1, 'A', 825, 3, 3001, 0.2), (1, 'B', 826, 3, 3002, 1);
INSERT INTO PR_Tipo_Processo (ID_Tipo_Processo, ID_Empresa, Descricao_Resumida_Processo, Descricao_Processo) VALUES
  (5, 1, 'Slitter', 'Corte longitudinal'), (6, 1, 'Guilhotina', 'Corte transversal');
INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Resu_Recurso, Recurso_Disponivel) VALUES (7, 1, 'Slitter 1', 'S'), (8, 1, 'Guilhotina 1', 'S');
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, ID_Tipo_Processo, Serie_Lote_Pai, ID_Lote_Pai,
  Qtde_Processo_Prod_Lote_Pai, ID_Recurso, ID_Status_Processo, Data_Finalizacao_Processo) VALUES
  (80, 1, 1, 5, 'A', 80, 10, 7, 3, '2024-03-05 08:00:00'), (81, 1, 1, 6, 'A', 81, 10, 8, 3, '2024-03-20 08:00:00'),
  (82, 1, 1, 5, 'A', 82, 10, 7, 3, '2024-03-11 17:00:00');
INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
  ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, Serie_Lote_Filho, ID_Lote_Filho, ID_Pedido_Venda, ID_Almoxarifado_Filho, ID_Terceiro_Filho) VALUES
  (820, 1, 82, 1, 1, 3, 'A', 821, NULL, 3, 3001), (821, 1, 82, 1, 2, 3, 'A', 822, 900, 3, 3001), (822, 1, 82, 1, 3, 3, 'B', 826, NULL, 3, 3002);
INSERT INTO PR_Status_Ordem_Producao_Receb (ID_Status_OP_Receb, Descr_Status_OP_Receb) VALUES (1, 'Em Aberto'), (2, 'Finalizado'), (3, 'Cancelado');
INSERT INTO PR_Ordem_Producao_Receb (ID_Ordem_Producao_Receb, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Proc, Serie_Lote_Pai,
  ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Qtde_Atual_Prod_Lote_Pai, Qtde_Real_Prod_Lote_Pai, Data_Producao_Receb,
  ID_Resp_Producao_Receb, ID_Status_OP_Receb) VALUES
  (90, 1, 80, 1, 'A', 80, 1, 3001, 10, 9.8, '2024-03-05 09:00:00', 1, 2),
  (91, 1, 81, 1, 'A', 81, 1, 3001, 10, 10.3, '2024-03-20 09:00:00', 1, 2),
  (92, 1, 82, 1, 'A', 82, 1, 3001, 10, 10, '2024-03-12 10:00:00', 1, 2),
  (93, 1, 82, 1, 'A', 82, 1, 3001, 1, NULL, '2024-03-13 10:00:00', 1, 2),
  (94, 1, 80, 1, 'A', 80, 1, 3001, 10, 9, '2024-03-14 10:00:00', 1, 1),
  (95, 1, 81, 1, 'A', 81, 1, 3001, 10, 9, '2024-04-02 10:00:00', 1, 2);
INSERT INTO PR_Ordem_Producao_Receb_Item (ID_Ordem_Producao_Receb, ID_Ordem_Producao_Receb_Item, Serie_Lote_Filho, ID_Lote_Filho,
  ID_Ordem_Producao_Proc_Item, ID_OP_Proc_Item_Destino, Qtde_Receb_OP_RecItem, Aguardar_Inspecao_Fornecedor) VALUES
  (90, 1, 'A', 46, NULL, NULL, 9.8, 'N'), (91, 1, 'A', 45, NULL, NULL, 10.3, 'N'),
  (92, 1, 'A', 821, 1, 820, 4.5, 'S'), (92, 2, 'A', 822, 2, 821, 1, 'N'), (92, 3, 'A', 823, NULL, NULL, 2, 'N'),
  (92, 4, 'A', 824, NULL, NULL, 0.3, 'N'), (92, 5, 'A', 825, NULL, NULL, 0.2, 'N'), (92, 6, 'B', 826, 3, 822, 1, 'N'),
  (94, 1, 'A', 47, NULL, NULL, 9, 'N');
INSERT INTO PR_Ordem_Producao_RecItem_Compr (ID_Ordem_Producao_Receb, ID_Ordem_Producao_Receb_Item, Ordem_Producao_RecItem_Compr, ID_Empresa,
  Qtde_Receb_OP_RecItem_Compr, Codigo_Unidade) VALUES (94, 1, 3000, 1, 10, 'PCS'), (94, 1, 6000, 1, 5, 'PCS'), (90, 1, 2000, 1, 7, 'PCS');
)");

// GoogleTest builds a new object of this class for each test, so a test must not count on rows
// written by another. The tests drive real windows against the fixture rows: expected messages and
// dialogs are queued first, then a button is clicked, and the result is read from the window, the
// server or the pages of a preview.
class RecebConsultas : public RegistroTeste {
protected:
    RecebConsultas() : RegistroTeste(kRecebConsultasFixture)
    {
        // These names cover the receipt, weight report and cuts windows. The search and lengths
        // windows are opened by the tests as well, without an entry of their own here.
        session.server.grant({"PR_Ordem_Producao_Receb", "PR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_Ops", "PR_Cortes_sem_Destino"});
    }

    // The pages of the preview the click opens.
    static vx::report::PageModel previa(QWidget *janela, const char *botao)
    {
        // A static function cannot reach the fixture's modals member, so the preview gets a
        // handler of its own that lives just for this click.
        Modals modals;
        return Previa_do_Clique(modals, janela, botao);
    }

    // Expectations for dialogs that open inside a click or an action. They have to be registered
    // before the trigger, because the dialog runs its own loop and the triggering call returns
    // after it closes.
    Modals modals;
};

// Picks an entry by its key instead of by the text shown. The cast to qint64 makes the value a
// 64-bit integer, the same form the tests use when they locate a receipt.
void recebConsultasChave(vx::DBLookupComboBox *combo, int chave) { combo->setKeyValue(vx::Value(qint64(chave))); }

} // namespace

// ---- Receipt search ----

TEST_F(RecebConsultas, Procura_SemCriterio_AvisaEContinuaAberta)
{
    auto w = abrir<TfrmProcura_PR_Ordem_Producao_Receb>();
    EXPECT_EQ(w->windowTitle(), "Procura de Recebimento de Ordem de Produção");
    // Queued before the click, since the message comes up while the click is still being handled.
    messages.expect(Information, "Deve ser informado algum Critério de Seleção!");
    click(w.get(), "btnFiltrar");
    messages.verify();
    EXPECT_TRUE(w->isVisible());
    // A refused search leaves no sentence behind, so a caller that reads sSQL_Filtro cannot
    // mistake it for a chosen filter.
    EXPECT_TRUE(w->sSQL_Filtro.isEmpty());
}

// Each case checks the sentence twice: its exact text, then the receipts it returns when run. In
// the first case the description condition alone would also match receipt 90, whose plate A46 is
// called CHAPA FINA 45 LARGA; the condition on lot 45 narrows the result to receipt 91.
TEST_F(RecebConsultas, Procura_CondicoesNaOrdem_LotesNormalizadosComDescricao)
{
    // The part shared by all the sentences. The comparison below is exact, so the double spaces
    // here and the four spaces before each added condition count: a change of spacing in the
    // window fails the test even if the SQL means the same.
    const QString base = QStringLiteral("Select Distinct A.*  From PR_Ordem_Producao_Receb A  Where A.ID_Empresa = 1");
    struct Caso {
        std::function<void(TfrmProcura_PR_Ordem_Producao_Receb &)> preencher;
        QString sentenca;
        QStringList recebimentos;
    };
    // The expected conditions stand in the order in which the window adds them, whatever was
    // filled in. A criterion that yields nothing leaves the base untouched, as with the lone
    // series letter, which therefore lists all six receipts.
    const Caso casos[] = {
        // The child lot alone: the lot itself and its material's description.
        {[](TfrmProcura_PR_Ordem_Producao_Receb &w) { typeText(w.edtLote_Gerado, "a45"); },
         base + "    and Exists (Select 1 From PR_Ordem_Producao_Receb_Item I  Where I.ID_Ordem_Producao_Receb = A.ID_Ordem_Producao_Receb"
                "  and I.ID_Lote_Filho = 45  and I.Serie_Lote_Filho = 'A')"
                "    and Exists (Select 1 From PR_Ordem_Producao_Receb_Item I, CE_Lote L  Where I.ID_Ordem_Producao_Receb = "
                "A.ID_Ordem_Producao_Receb  and L.ID_Empresa = A.ID_Empresa  and L.Serie_Lote = I.Serie_Lote_Filho"
                "  and L.ID_Lote = I.ID_Lote_Filho  and L.Descricao_Lote Like '%CHAPA FINA 45%')",
         {"91"}},
        // Not a lot: no lot condition.
        {[](TfrmProcura_PR_Ordem_Producao_Receb &w) { typeText(w.edtLote, "A"); }, base, {"90", "91", "92", "93", "94", "95"}},
        {[](TfrmProcura_PR_Ordem_Producao_Receb &w) {
             // The final date is stretched to 23:59:59 so that receipts made during the last day
             // still count. Receipt 95 of 2 April falls outside, while open receipt 94 stays in
             // because no status was chosen.
             w.edtInicial_Inclusao->setDate(QDate(2024, 3, 1));
             w.edtFinal_Inclusao->setDate(QDate(2024, 3, 31));
         },
         base + "    and A.Data_Producao_Receb >= '20240301'    and A.Data_Producao_Receb <= '20240331 23:59:59'",
         {"90", "91", "92", "93", "94"}},
        {[](TfrmProcura_PR_Ordem_Producao_Receb &w) {
             // Five criteria at once. Order number, parent lot and status are columns of the
             // receipt, but process type and resource belong to the order's process and so become
             // Exists conditions joined on order and process number. Receipts 92 and 93 share
             // process 82/1 and pass all five. A parent lot adds no description condition here,
             // unlike the child lot of the first case.
             typeText(w.edtNumero_OP, "82");
             typeText(w.edtLote, "a82");
             recebConsultasChave(w.dblkpStatus_OP_Receb, 2);
             recebConsultasChave(w.dblkpTipo_Processo, 5);
             recebConsultasChave(w.dblkpRecurso, 7);
         },
         base + "    and A.ID_Ordem_Producao = 82    and A.ID_Lote_Pai = 82    and A.Serie_Lote_Pai = 'A'    and A.ID_Status_OP_Receb = 2"
                "    and Exists (Select 1 From PR_Ordem_Producao_Processo P  Where P.ID_Ordem_Producao = A.ID_Ordem_Producao"
                "  and P.ID_Ordem_Producao_Proc = A.ID_Ordem_Producao_Proc  and P.ID_Tipo_Processo = 5)"
                "    and Exists (Select 1 From PR_Ordem_Producao_Processo P  Where P.ID_Ordem_Producao = A.ID_Ordem_Producao"
                "  and P.ID_Ordem_Producao_Proc = A.ID_Ordem_Producao_Proc  and P.ID_Recurso = 7)",
         {"92", "93"}},
    };
    for (const Caso &c : casos) {
        // A new window for each case keeps criteria typed for one case out of the next sentence.
        auto w = abrir<TfrmProcura_PR_Ordem_Producao_Receb>();
        c.preencher(*w);
        click(w.get(), "btnFiltrar");
        // An accepted search hides the window, but the object lives on in w, so its sentence can
        // still be read.
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->sSQL_Filtro, c.sentenca);
        // The sentence must also be readable by name as a Qt property, with the same text as the
        // member.
        EXPECT_EQ(w->property("sSQL_Filtro").toString(), c.sentenca);
        vx::ClientDataSet lista(QStringLiteral("cdsLista"));
        // Running the sentence through the provider proves that it is valid SQL and not just the
        // expected text. The added order makes the list comparable with the expected one, as a
        // select without it promises no row order.
        Abrir_Tabela(lista, QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_Receb"),
                     c.sentenca + QStringLiteral(" Order By ID_Ordem_Producao_Receb"));
        EXPECT_EQ(coluna(lista, QStringLiteral("ID_Ordem_Producao_Receb")), c.recebimentos) << c.sentenca.toStdString();
    }
}

TEST_F(RecebConsultas, Procura_SaidaDoLote_NormalizaEMostraADescricao)
{
    auto w = abrir<TfrmProcura_PR_Ordem_Producao_Receb>();
    typeText(w->edtLote, "a80");
    // The exit handler is called directly, so the result does not depend on focus moving between
    // fields. It rewrites a80 as the series in upper case and the number padded to six digits,
    // then looks up the description.
    w->edtLoteExit();
    EXPECT_EQ(w->edtLote->text(), "A000080");
    EXPECT_EQ(w->edtDesc_Lote_pai->text(), "BOBINA A80");
    // A well-formed lot that does not exist is still normalised; just its description stays empty.
    typeText(w->edtLote_Gerado, "a999");
    w->edtLote_GeradoExit();
    EXPECT_EQ(w->edtLote_Gerado->text(), "A000999");
    EXPECT_EQ(w->edtMaterial->text(), "") << "no such lot";
    // A series letter without a number is no lot. The number must be zero and the description left
    // by A000080 must go, or the window would show the material of a lot no longer typed.
    typeText(w->edtLote, "A");
    w->edtLoteExit();
    EXPECT_EQ(w->ID_Lote, 0);
    EXPECT_EQ(w->edtDesc_Lote_pai->text(), "");
}

TEST_F(RecebConsultas, Procura_OFiltroDoRecebimentoListaASentenca)
{
    auto w = abrir<TfrmPR_Ordem_Producao_Receb>();
    // The whole path: the receipt window opens the search modally, the callback fills it in and
    // confirms, and the receipt window then lists what the returned sentence selects.
    modals.expect<TfrmProcura_PR_Ordem_Producao_Receb>("TfrmProcura_PR_Ordem_Producao_Receb", [](TfrmProcura_PR_Ordem_Producao_Receb &p) {
        typeText(p.edtLote_Gerado, "A45");
        click(&p, "btnFiltrar");
    });
    click(w.get(), "btnFiltrar");
    modals.verify();
    EXPECT_EQ(coluna(w->cdsPR_Ordem_Producao_Receb, "ID_Ordem_Producao_Receb"), QStringList({"91"}));
}

// ---- Lengths ----

TEST_F(RecebConsultas, Comprimentos_AbertosPeloRecebimento_NovaLinhaComChaveEmpresaEPCS)
{
    auto w = abrir<TfrmPR_Ordem_Producao_Receb>();
    // The lengths window takes its keys from the current receipt and item, so the test stops here
    // if receipt 94 cannot be found.
    ASSERT_TRUE(w->cdsPR_Ordem_Producao_Receb.locate(QStringLiteral("ID_Ordem_Producao_Receb"), vx::Value(qint64(94))));
    // Called by hand after the locate, so that the window's state follows receipt 94 before the
    // action is triggered.
    w->Aplicar_Regras_de_Estado();
    modals.expect<TfrmPR_Ordem_Producao_RecItem_Compr>("TfrmPR_Ordem_Producao_RecItem_Compr", [&](TfrmPR_Ordem_Producao_RecItem_Compr &c) {
        EXPECT_EQ(c.windowTitle(), "Comprimentos dos Itens do Recebimento");
        EXPECT_EQ(c.ID_Ordem_Producao_Receb, 94);
        EXPECT_EQ(c.ID_Ordem_Producao_Receb_Item, 1);
        // The length 2000 belongs to item 1 of receipt 90. It has the same item number, so
        // filtering by item alone would let it in; the receipt number has to be part of the
        // filter.
        EXPECT_EQ(coluna(c.cdsPR_Ordem_Producao_RecItem_Compr, "Ordem_Producao_RecItem_Compr"), QStringList({"3000", "6000"}))
            << "only the item's rows";
        // Just the length and the quantity are typed below. Receipt, item, company and unit have
        // to be filled in by the window when the row is added.
        click(&c, "btnIncluir");
        vx::ClientDataSet &ds = c.cdsPR_Ordem_Producao_RecItem_Compr;
        ds.fieldByName(QStringLiteral("Ordem_Producao_RecItem_Compr"))->setAsString(QStringLiteral("2500"));
        ds.fieldByName(QStringLiteral("Qtde_Receb_OP_RecItem_Compr"))->setAsString(QStringLiteral("4"));
        click(&c, "btnconfirmar");
        // Closes the dialog so that the trigger below can return. The row was confirmed before
        // this, so it must survive the rejection.
        c.reject();
    });
    w->Comprimentos1->trigger();
    modals.verify();
    // Reads the stored row rather than the dataset, which proves that the confirmation reached the
    // server. With the standard || operator a null in one of the columns makes the whole text
    // null, so a key left empty fails the comparison too.
    EXPECT_EQ(servidor("SELECT ID_Ordem_Producao_Receb || '|' || ID_Ordem_Producao_Receb_Item || '|' || ID_Empresa || '|' || Codigo_Unidade"
                       " || '|' || Qtde_Receb_OP_RecItem_Compr FROM PR_Ordem_Producao_RecItem_Compr WHERE Ordem_Producao_RecItem_Compr = 2500"),
              "94|1|1|PCS|4");
}

// Two stages. The block first sets one length of receipt 94 to zero pieces and destroys its
// window; the receipt window then opens on the stored data and must refuse both to delete the item
// and to finalise.
TEST_F(RecebConsultas, Comprimentos_ItemComComprimentosNaoEExcluido_QuantidadeZeroImpedeAFinalizacao)
{
    {
        auto c = std::make_unique<TfrmPR_Ordem_Producao_RecItem_Compr>(&session.main());
        // Opened without the receipt window, the lengths window needs both keys from the test, and
        // they are set before it is shown so that it works on item 1 of receipt 94.
        c->setProperty("ID_Ordem_Producao_Receb", 94);
        c->setProperty("ID_Ordem_Producao_Receb_Item", 1);
        showWindow(c.get());
        vx::ClientDataSet &ds = c->cdsPR_Ordem_Producao_RecItem_Compr;
        // The loop has no body: it just moves the dataset to the row of length 6000, or to the end
        // if there is none.
        for (ds.first(); !ds.eof() && ds.fieldByName(QStringLiteral("Ordem_Producao_RecItem_Compr"))->asFloat() != 6000; ds.next()) {
        }
        // Stops the test before the edit, which would otherwise change a row other than the
        // intended one.
        ASSERT_FALSE(ds.eof());
        click(c.get(), "btnAlterar");
        ds.fieldByName(QStringLiteral("Qtde_Receb_OP_RecItem_Compr"))->setAsString(QStringLiteral("0"));
        click(c.get(), "btnconfirmar");
    }
    // Zero is accepted and stored when the length is confirmed; the refusal comes later, at
    // finalisation. This also makes sure that the second message below has a cause.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Producao_RecItem_Compr WHERE ID_Ordem_Producao_Receb = 94"
                       " AND Qtde_Receb_OP_RecItem_Compr = 0"),
              "1");
    auto w = abrir<TfrmPR_Ordem_Producao_Receb>();
    ASSERT_TRUE(w->cdsPR_Ordem_Producao_Receb.locate(QStringLiteral("ID_Ordem_Producao_Receb"), vx::Value(qint64(94))));
    w->Aplicar_Regras_de_Estado();
    // One message for each of the two clicks, in click order. The refused deletion leaves the
    // lengths in place, so the row with zero pieces is still there when finalisation checks the
    // quantities.
    messages.expect(Information, "Favor efetuar a exclusão dos Comprimentos do item de recebimento antes da exclusão do mesmo!")
        .expect(Information, "Existe comprimentos com quantidade de peças não informada!");
    click(w.get(), "btnExcluir_Item");
    click(w.get(), "btnFinalizar");
    messages.verify();
}

// ---- Fiscal versus real weight ----

TEST_F(RecebConsultas, PesoFiscalReal_VerificacoesNaOrdem_SemRegistros)
{
    // The same button is clicked four times, and each correction in between gets past one check
    // and runs into the next: initial date, final date, their order, and lastly the lack of
    // records.
    auto w = abrir<TfrmPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs>();
    messages.expect(Information, "É obrigatório informar a Data Inicial!!!")
        .expect(Information, "É obrigatório informar a Data Final!!!")
        .expect(Information, "Data Inicial não pode ser Maior que a Final!!!")
        .expect(Information, "Não existem registros a serem impressos com os parâmetros informados");
    click(w.get(), "btnFiltrar");
    w->edtData_Inicial->setDate(QDate(2024, 3, 31));
    click(w.get(), "btnFiltrar");
    // The initial date is still 31 March, so a final date of 1 March turns the period round.
    w->edtData_Final->setDate(QDate(2024, 3, 1));
    click(w.get(), "btnFiltrar");
    // A valid period, but the fixture has no receipt in February, so the window gives a message
    // instead of an empty report.
    w->edtData_Inicial->setDate(QDate(2024, 2, 1));
    w->edtData_Final->setDate(QDate(2024, 2, 29));
    click(w.get(), "btnFiltrar");
    messages.verify();
}

// Receipt 90 has 10 t fiscal and 9.8 t real, a negative difference of 0.2; receipt 91 has 10.3 t
// real, a positive one of 0.3. Both differences are printed as amounts without a sign, each in its
// own column.
TEST_F(RecebConsultas, PesoFiscalReal_DiferencasSomasETitulo)
{
    auto w = abrir<TfrmPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs>();
    w->edtData_Inicial->setDate(QDate(2024, 3, 1));
    w->edtData_Final->setDate(QDate(2024, 3, 31));
    const vx::report::PageModel paginas = previa(w.get(), "btnFiltrar");
    ASSERT_EQ(paginas.pageCount(), 1);
    const vx::report::Page &p = paginas.page(0);
    EXPECT_EQ(p.text("qrlNome_Empresa_e_Datas"), frmMain->Nome_Empresa_Atual + " - 01/03/2024 até 31/03/2024");
    // Here the order number is printed without padding and the process with two digits; the cuts
    // listing pads the order to six digits instead.
    EXPECT_EQ(p.texts("qrdbOrdem_Producao_Processo"), QStringList({"80/01", "81/01"})) << "equal, null, open and April left out";
    EXPECT_EQ(p.texts("qrdbLote"), QStringList({"A000080 - BOBINA A80", "A000081 - BOBINA A81"}));
    EXPECT_EQ(p.texts("qrdbData_Producao_Receb"), QStringList({"05/03/2024", "20/03/2024"}));
    EXPECT_EQ(p.texts("qrdbPeso_Real"), QStringList({"9,800", "10,300"}));
    // Each row fills both difference columns, and the one that does not apply prints as zero
    // rather than blank.
    EXPECT_EQ(p.texts("qrdbDiferenca_Negativa"), QStringList({"0,200", "0,000"}));
    EXPECT_EQ(p.texts("qrdbDiferenca_Positiva"), QStringList({"0,000", "0,300"}));
    // The totals check one another: 20.000 fiscal less 0.200 plus 0.300 gives 20.100 real. The two
    // differences are summed apart and do not cancel out.
    EXPECT_EQ(p.text("qrlTotal_Peso_Fiscal"), "20,000");
    EXPECT_EQ(p.text("qrlTotal_Peso_Real"), "20,100");
    EXPECT_EQ(p.text("qrlTotal_Diferenca_Negativa"), "0,200");
    EXPECT_EQ(p.text("qrlTotal_Diferenca_Positiva"), "0,300");
    EXPECT_EQ(p.text("qrlDiferenca_Negativa"), "Diferença Negativa");
}

// ---- Cuts without destination ----

TEST_F(RecebConsultas, Cortes_DataOuPeriodoObrigatorio_NaoFechaSemImprimir)
{
    auto w = abrir<TfrmPR_Cortes_sem_Destino>();
    EXPECT_EQ(w->windowTitle(), "Cortes sem Destino");
    // One entry for each click: no date at all, half a period, and then a complete period, which
    // gets as far as the question.
    messages.expect(Information, "Obrigatório informar uma data ou período válidos")
        .expect(Information, "Obrigatório informar uma data ou período válidos")
        .expect(Confirmation, "Confirma a Impressão da Listagem?", vx::Answer::No);
    click(w.get(), "btnImprimir");
    // After the refusal the cursor goes back to the base date, the first of the possible choices.
    EXPECT_EQ(w->focusWidget(), w->edtData_Base);
    // A start without an end is no period, so it is refused just like an empty form.
    w->edtRecebimento_OP_Inicial->setDate(QDate(2024, 3, 1));
    click(w.get(), "btnImprimir");
    // The receipt period is still half filled. A complete process period is enough to go on
    // regardless.
    w->edtFinalizacao_Processo_Inicial->setDate(QDate(2024, 3, 1));
    w->edtFinalizacao_Processo_Final->setDate(QDate(2024, 3, 31));
    click(w.get(), "btnImprimir");
    messages.verify();
    // Answering No closes the window too, but before a sentence is built.
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->sSQL.isEmpty());
}

// The two cases reach the same receipt 92 by different dates, its own production date and the end
// of its process, so one set of expected rows serves both.
TEST_F(RecebConsultas, Cortes_LinhasDoEstoqueProprioSemPedido_PercentualDeSucata_Total)
{
    struct Caso {
        std::function<void(TfrmPR_Cortes_sem_Destino &)> datas;
        // A fragment of the sentence, looked for with contains, so the rest of the SQL may change
        // without touching these cases.
        const char *filtro;
    };
    const Caso casos[] = {
        // A base date wins over the production period (April has nothing).
        {[](TfrmPR_Cortes_sem_Destino &w) {
             // A single base date becomes a whole day, from midnight to 23:59:59, which takes in
             // receipt 92, made at 10:00 on 12 March.
             w.edtData_Base->setDate(QDate(2024, 3, 12));
             w.edtRecebimento_OP_Inicial->setDate(QDate(2024, 4, 1));
             w.edtRecebimento_OP_Final->setDate(QDate(2024, 4, 30));
         },
         " and B.Data_Producao_Receb >= '20240312' and B.Data_Producao_Receb <= '20240312 23:59:59'"},
        {[](TfrmPR_Cortes_sem_Destino &w) {
             // Start and end on the same day are a valid period. The process ended at 17:00, so
             // the end has to reach the last second of the day. Receipt 93 shares this process but
             // has no items and adds no rows.
             w.edtFinalizacao_Processo_Inicial->setDate(QDate(2024, 3, 11));
             w.edtFinalizacao_Processo_Final->setDate(QDate(2024, 3, 11));
         },
         " and I.Data_Finalizacao_Processo >= '20240311' and I.Data_Finalizacao_Processo <= '20240311 23:59:59'"},
    };
    for (const Caso &c : casos) {
        auto w = abrir<TfrmPR_Cortes_sem_Destino>();
        c.datas(*w);
        // The answer must be ready before the click, since the preview opens after the
        // confirmation.
        messages.expect(Confirmation, "Confirma a Impressão da Listagem?", vx::Answer::Yes);
        const vx::report::PageModel paginas = previa(w.get(), "btnImprimir");
        messages.verify();
        EXPECT_TRUE(w->sSQL.contains(QString::fromUtf8(c.filtro))) << w->sSQL.toStdString();
        EXPECT_FALSE(w->isVisible());
        ASSERT_EQ(paginas.pageCount(), 1);
        const vx::report::Page &p = paginas.page(0);
        EXPECT_EQ(p.text("qrlEmpresaPrint"), "Vandrelux");
        // A822 is left out because it is tied to sales order 900, and B826 because it belongs to
        // third party 3002. A823 stays although it has no destination record, so a missing plan
        // must not drop the row. The rows do not follow the lot number: A825 comes before A824.
        EXPECT_EQ(p.texts("qrdbLote_Filho"), QStringList({"A000821", "A000823", "A000825", "A000824"}));
        EXPECT_EQ(p.texts("qrdbObservacao_Lote"), QStringList({"Pronta entrega", "", "", ""}));
        // Scrap of subgroup 7 shows its share of the parent lot: 0.3 t of 10 t is 3,00. Scrap A825
        // of subgroup 10 would give 2,00 but stays blank, as do the plates.
        EXPECT_EQ(p.texts("qrdbPercentual_Subproduto"), QStringList({"", "", "", "3,00"}));
        EXPECT_EQ(p.texts("qrdbAguardar_Inspecao_Fornecedor"), QStringList({"Sim", "Não", "Não", "Não"}));
        // Just the first row is checked here. Calling value(0) on an empty list gives an empty
        // string, so a missing row shows up as a failed comparison and not as a crash.
        EXPECT_EQ(p.texts("qrdbOrdem_Producao_Processo").value(0), "000082/01");
        EXPECT_EQ(p.texts("qrdbDescricao_Resu_Recurso").value(0), "Slitter 1");
        EXPECT_EQ(p.texts("qrdbQtde_Proc").value(0), "10,000");
        EXPECT_EQ(p.text("qrlTotal"), "TOTAL:");
        // 4.5 + 2 + 0.2 + 0.3 = 7 t, scrap included. Letting in either A822 or B826 would add 1 t.
        EXPECT_EQ(p.text("qrlTotal_Qtde_Receb_OP_RecItem"), "7,000");
        EXPECT_EQ(p.text("qrlResponsavel"), "Responsável Impressão: Usuário Teste");
    }
}
