// The cutting plans window: the plans of a process with the cancellation mark; a new plan
// with its number and the quantity the parent lot still has; the quantity rules; the pieces
// the product search computes; the by-product limit; the external process without a price;
// the cancellation of a plan and the restricted edit of a partly received plan.

#include "client/production/UfrmPR_Ordem_Producao_Proc_Item.h"
#include "client/production/UfrmPR_Ordem_Producao_Processo.h"
#include "client/production/UfrmProcura_Lote_Proximo_Processo_OP.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/Produto.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// Company 1 (own third party 3001). Order 30 (open): process 1 on lot A1001, 10 t, resource 7
// (5 % of scrap), plans 1 (6 t) and 2 (1 t, cancelled). Order 31: process 1 of 5 t fully
// planned. Order 33 (finalised): process 1 at processor 3002 under purchase order 60, whose
// item 1 is plan 1, already 0.5 t received. Order 34: process 1 at 3002 without order.
// Order 35 (finalised): internal process 1 with plan 1.
const QString kPlanosFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário Teste', 'teste');
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual, Razao_Social_Empresa) VALUES (1, 3001, 'Vandrelux Aços Planos Ltda');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (3001, 1, 'Vandrelux', 'Vandrelux Aços Planos Ltda'), (3002, 1, 'Alfa', 'Metalúrgica Alfa Ltda');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto) VALUES
  (4, 1, 1, 2, 'Bobina'), (10, 1, 1, 1, 'Chapa'), (120, 1, 12, 1, 'Chapa de Alumínio'), (71, 1, 6, 7, 'Sucata'),
  (79, 1, 6, 9, 'Retalho de Terceiros'), (80, 1, 6, 10, 'Sucata Própria');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Descricao_Produto, Espessura, Largura, Comprimento) VALUES
  (4, 1, 4, 'TON', 'BOBINA SAE 1008', 2, 1200, 0), (10, 1, 10, 'TON', 'CHAPA 2,00 X 1000 X 2000', 2, 1000, 2000),
  (12, 1, 120, 'TON', 'CHAPA ALUMÍNIO 2,00 X 1000 X 2000', 2, 1000, 2000), (40, 1, 71, 'KG', 'SUCATA', 0, 0, 0),
  (41, 1, 79, 'KG', 'RETALHO', 0, 0, 0), (42, 1, 80, 'KG', 'SUCATA PRÓPRIA', 0, 0, 0);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, Espessura_Lote, Largura_Lote) VALUES
  (1, 'A', 1001, 4, 'BOBINA A1001', 3001, 2, 1200);
INSERT INTO PR_Tipo_Processo (ID_Tipo_Processo, ID_Empresa, Descricao_Resumida_Processo, Descricao_Processo) VALUES (5, 1, 'SLITTER', 'Corte');
INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Resu_Recurso, Recurso_Disponivel, Perc_Maximo_Geracao_SubProduto) VALUES
  (7, 1, 'Slitter 1', 'S', 5);
INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, ID_Status_Ordem_Producao) VALUES
  (30, 1, 1), (31, 1, 1), (33, 1, 2), (34, 1, 1), (35, 1, 2);
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno, ID_Terceiro_Processo,
  ID_Tipo_Processo, Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Codigo_Unidade, Qtde_Processo_Prod_Lote_Pai,
  ID_Recurso, ID_Status_Processo, Prioridade_Producao_Processo, ID_Pedido_Compra, Perc_Maximo_Geracao_SubProduto) VALUES
  (30, 1, 1, 'S', NULL, 5, 'A', 1001, 1, 3001, 'TON', 10, 7, 1, 1, NULL, 0),
  (31, 1, 1, 'S', NULL, 5, 'A', 1001, 1, 3001, 'TON', 5, 7, 1, 1, NULL, 0),
  (33, 1, 1, 'N', 3002, 5, 'A', 1001, 1, 3001, 'TON', 3, 7, 2, 1, 60, 0),
  (34, 1, 1, 'N', 3002, 5, 'A', 1001, 1, 3001, 'TON', 2, 7, 1, 1, NULL, 0),
  (35, 1, 1, 'S', NULL, 5, 'A', 1001, 1, 3001, 'TON', 2, 7, 2, 1, NULL, 0);
INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa,
  ID_Produto_Filho, Descricao_Plano_Corte, Quantidade_Proc_Item, Codigo_Unidade, Qtde_Pecas_Proc_Item, Preco_Unit_Proc_Item,
  ID_Resp_Cancelamento, Motivo_Cancelamento) VALUES
  (30, 1, 1, 1, 10, 'CHAPAS', 6, 'TON', 10, NULL, NULL, NULL), (30, 1, 2, 1, 10, 'CHAPAS ERRADAS', 1, 'TON', 2, NULL, 1, 'Erro'),
  (31, 1, 1, 1, 10, 'CHAPAS', 5, 'TON', 8, NULL, NULL, NULL), (33, 1, 1, 1, 10, 'CHAPAS DECAPADAS', 3, 'TON', 5, 10, NULL, NULL),
  (35, 1, 1, 1, 10, 'CHAPAS', 2, 'TON', 3, NULL, NULL, NULL);
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_Terceiro) VALUES (60, 1, 3002);
INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Ordem_Producao, ID_OrdProd_Processo, ID_OrdProd_Proc_Item)
  VALUES (60, 1, 33, 1, 1);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Status_Recebimento) VALUES (1, 1);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Pedido_Compra, ID_Pedido_Compra_Item, Quantidade_Recebida)
  VALUES (1, 1, 60, 1, 0.5);
)");

// Loads the plans fixture into the test server and grants the behaviours before any window exists,
// because the constructor runs ahead of the test body. Tests read the outcome in three places: the
// window's dataset and controls, the rows on the server, and the commands the server recorded.
class PlanosOP : public RegistroTeste {
protected:
    // TEST_F builds its fixture without arguments, so the default list serves the plain tests, and
    // a different set of behaviours needs a derived class that passes its own list.
    explicit PlanosOP(QList<int> comportamentos = {170, 82}) : RegistroTeste(kPlanosFixture)
    {
        session.server.grant({"PR_Ordem_Producao"}, comportamentos);
    }

    // Opens the window on process 1 of the given order, with process type 5. A terceiro of 0
    // stands for an internal process, and a selecionado of 0 asks for no particular plan. The
    // caller owns the window, and as a local of the test it is destroyed before the fixture's
    // session.
    std::unique_ptr<TfrmPR_Ordem_Producao_Proc_Item> abrirPlanos(int ordem, int terceiro = 0, int selecionado = 0)
    {
        auto w = std::make_unique<TfrmPR_Ordem_Producao_Proc_Item>(&session.main());
        // The keys go in before showWindow, so that the window already has them when it opens its
        // data.
        w->setProperty("ID_Ordem_Producao", ordem);
        w->setProperty("ID_Ordem_Producao_Proc", 1);
        w->setProperty("ID_Ordem_Producao_Proc_Item_Selecionado", selecionado);
        w->setProperty("ID_Terceiro", terceiro);
        w->setProperty("ID_Tipo_Processo", 5);
        showWindow(w.get());
        return w;
    }

    // Texts of the recorded commands with this name, in a list. Comparing the whole list with one
    // expected entry also proves that the command was not sent twice.
    QStringList planosComandos(const char *nome) const { return session.server.commandTexts(QString::fromLatin1(nome)); }

    // Expectations for windows opened modally. They must be queued before the click that opens the
    // window, since the handler acts while that click is still running; verify comes after it.
    Modals modals;
};

// The same data with 64 in place of 82, for the case where the by-product limit may be exceeded.
class PlanosOP64 : public PlanosOP {
protected:
    PlanosOP64() : PlanosOP({170, 64}) {}
};

// The same data with 168 in place of 82, for the restricted edit of a plan already partly
// received.
class PlanosOP168 : public PlanosOP {
protected:
    PlanosOP168() : PlanosOP({170, 168}) {}
};

// Reads or writes the dataset's current record: the selected plan while browsing, the new one
// after btnIncluir. Moving the cursor changes which plan the same call reaches.
vx::Field *campoPlano(TfrmPR_Ordem_Producao_Proc_Item &w, const char *nome)
{
    return w.cdsPR_OP_Proc_Item.fieldByName(QString::fromLatin1(nome));
}

// A new plan of product 10 with the quantity typed as the user does.
void novoPlano(TfrmPR_Ordem_Producao_Proc_Item &w, int produto, const char *quantidade)
{
    // The insertion fills in the number and the remaining quantity by itself; the lines below
    // replace that quantity and leave price and pieces untouched. Nothing is saved here, so the
    // caller still has to click btnconfirmar.
    click(&w, "btnIncluir");
    campoPlano(w, "Descricao_Plano_Corte")->setAsString(QStringLiteral("PLANO NOVO"));
    campoPlano(w, "ID_Produto_Filho")->setAsInteger(produto);
    campoPlano(w, "Codigo_Unidade")->setAsString(QStringLiteral("TON"));
    // The quantity travels as text so that values at a limit, such as 0.501, become exact decimals
    // and do not pass through a binary double.
    campoPlano(w, "Quantidade_Proc_Item")->setAsDecimal(vx::Decimal::fromString(QString::fromLatin1(quantidade)));
}

} // namespace

// Order 30 holds a live plan and a cancelled one. Opening on the cancelled plan checks its mark,
// and the insertion that follows checks that it still occupies its number while its weight is free
// again.
TEST_F(PlanosOP, Abrir_PlanoCanceladoMarcado_NovoPlanoComONumeroEOSaldoDoLote)
{
    auto w = abrirPlanos(30, 0, 2);
    EXPECT_EQ(w->windowTitle(), "Planos de Corte / Beneficiamento");
    // Keeps the layout within a screen 1280 pixels wide; a wider control added later fails here.
    EXPECT_LE(w->sizeHint().width(), 1280);
    EXPECT_EQ(w->cdsPR_OP_Proc_Item.recordCount(), 2);
    // The third argument of abrirPlanos places the cursor on plan 2 and not on the first record,
    // and the cancellation controls checked below depend on that.
    EXPECT_EQ(campoPlano(*w, "ID_Ordem_Producao_Proc_Item")->asInteger(), 2);
    EXPECT_TRUE(w->lblCancelado->isVisible());
    EXPECT_TRUE(w->btnDados_Cancelamento->isVisible());
    EXPECT_FALSE(w->btnCancelar_Processo_OP_Item->isVisible()); // an open order deletes its plans
    // Price and third party belong to external processes, and this window was opened with third
    // party 0.
    EXPECT_FALSE(w->lblPreco_Unit->isVisible());
    EXPECT_FALSE(w->edtTerceiro->isVisible());
    EXPECT_EQ(w->edtTipo_Processo->text(), "SLITTER");
    EXPECT_EQ(w->edtDescr_Produto->text(), "CHAPA 2,00 X 1000 X 2000");
    // The product search is tied to editing: disabled while browsing, enabled by the insertion and
    // disabled again after Escape.
    EXPECT_FALSE(w->btnBuscar_Produto->isEnabled());

    pressKeys(w.get(), QKeySequence(QStringLiteral("Ctrl+I")));
    EXPECT_TRUE(w->Editando());
    // The grid is locked during the edit, so the user cannot move to another plan with a record
    // still pending.
    EXPECT_FALSE(w->gridDestinos->isEnabled());
    EXPECT_TRUE(w->btnBuscar_Produto->isEnabled());
    // Plans 1 and 2 exist, so the next number is 3. The cancelled plan keeps its number, which is
    // not given out again.
    EXPECT_EQ(campoPlano(*w, "ID_Ordem_Producao_Proc_Item")->asInteger(), 3);
    EXPECT_EQ(campoPlano(*w, "ID_Empresa")->asInteger(), 1);
    // 10 t of the process, 6 t of live plans; the cancelled 1 t counts in nothing.
    EXPECT_EQ(campoPlano(*w, "Quantidade_Proc_Item")->asDecimal(), vx::Decimal(4));
    pressKey(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->Editando());
    EXPECT_TRUE(w->gridDestinos->isEnabled());
    EXPECT_FALSE(w->btnBuscar_Produto->isEnabled());
}

// Order 31 has 5 t in the process and 5 t in plan 1, so the suggested quantity is 5 - 5 = 0. The
// test follows one insertion through a refused save, a number conflict and a successful save.
TEST_F(PlanosOP, ProcessoTodoPlanejado_ZeroRecusado_ComMaximoZeroQualquerQuantidadeGrava_NumeroTomadoPassaAoProximo)
{
    auto w = abrirPlanos(31);
    click(w.get(), "btnIncluir");
    EXPECT_EQ(campoPlano(*w, "Quantidade_Proc_Item")->asDecimal(), vx::Decimal(0));
    EXPECT_EQ(campoPlano(*w, "ID_Ordem_Producao_Proc_Item")->asInteger(), 2);
    campoPlano(*w, "Descricao_Plano_Corte")->setAsString(QStringLiteral("RETALHOS"));
    campoPlano(*w, "ID_Produto_Filho")->setAsInteger(10);
    campoPlano(*w, "Codigo_Unidade")->setAsString(QStringLiteral("TON"));
    // The suggested zero is left as it came, and the save refuses it. The window stays in edit
    // with the typed values, which the second attempt below reuses.
    messages.expect(Information, "Quantidade Informada não Permitida");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());

    // Another workstation takes plan 2 meanwhile: the save takes the next free number.
    session.server.exec(QStringLiteral("INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, "
                                       "ID_Ordem_Producao_Proc_Item, ID_Empresa, ID_Produto_Filho, Descricao_Plano_Corte, "
                                       "Quantidade_Proc_Item, Codigo_Unidade) VALUES (31, 1, 2, 1, 10, 'OUTRA ESTAÇÃO', 0.1, 'TON');"));
    // With a balance of zero the remaining quantity sets no ceiling, so 0.25 t is accepted
    // although plan 1 already covers the 5 t.
    campoPlano(*w, "Quantidade_Proc_Item")->setAsDecimal(vx::Decimal::fromString(u"0.25"));
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // The row is found by its quantity because its number is what the test wants to learn; no
    // other plan of the order has 0.25. Number 2 was offered at the insertion, and 3 is what gets
    // stored.
    EXPECT_EQ(servidor("SELECT ID_Ordem_Producao_Proc_Item || '|' || Descricao_Plano_Corte FROM PR_Ordem_Producao_Proc_Item "
                       "WHERE ID_Ordem_Producao = 31 AND Quantidade_Proc_Item = 0.25"),
              "3|RETALHOS");
    // The row of the other workstation must survive: the conflict is solved by renumbering the new
    // plan, not by overwriting plan 2.
    EXPECT_EQ(servidor("SELECT Descricao_Plano_Corte FROM PR_Ordem_Producao_Proc_Item WHERE ID_Ordem_Producao = 31 "
                       "AND ID_Ordem_Producao_Proc_Item = 2"),
              "OUTRA ESTAÇÃO");
}

TEST_F(PlanosOP, ProcuraDeProduto_PecasPeloPesoTeorico_ArredondadoParaCima)
{
    struct Caso {
        int produto;
        int pecasAntes;
        int pecas;
    };
    auto w = abrirPlanos(30);
    // Stands in for the real product search under its class name, and has to live as long as the
    // loop that opens it.
    JanelaSubstituta procura(QStringLiteral("TfrmCE_Procura_Produto"));
    // The third case enters 5 pieces before the search and expects 5 after it: a count the user
    // already gave is not replaced by the computed 32.
    for (const Caso &c : {Caso{10, 0, 32}, Caso{12, 0, 92}, Caso{10, 5, 5}}) {
        SCOPED_TRACE(c.produto);
        click(w.get(), "btnIncluir");
        // The quantity has to be there before the search, because the pieces are computed from it
        // when the product comes back.
        campoPlano(*w, "Quantidade_Proc_Item")->setAsDecimal(vx::Decimal(1));
        if (c.pecasAntes > 0)
            campoPlano(*w, "Qtde_Pecas_Proc_Item")->setAsInteger(c.pecasAntes);
        // The handler first checks what the plans window handed to the search and then plays the
        // user's choice. It runs inside the click below, so the references it captures are still
        // valid.
        modals.expect(QStringLiteral("TfrmCE_Procura_Produto"), [&](QWidget &p) {
            EXPECT_TRUE(p.property("Procura_Com_Grid").toBool());
            EXPECT_TRUE(p.property("Somente_Materiais_Produtivos").toBool());
            EXPECT_FALSE(p.property("Permitir_Alteracao_Qualidade").toBool());
            // The suggestion describes the parent material and not the plan's product: type 4 and
            // 1200 mm are those of coil lot A1001.
            const TProduto sugerido = p.property("Produto_Sugerido").value<TProduto>();
            EXPECT_EQ(sugerido.ID_Tipo_Produto, 4);
            EXPECT_DOUBLE_EQ(sugerido.Largura, 1200);
            p.setProperty("ID_Produto_Selecionado", c.produto);
        });
        click(w->btnBuscar_Produto);
        modals.verify();
        EXPECT_EQ(campoPlano(*w, "ID_Produto_Filho")->asInteger(), c.produto);
        EXPECT_EQ(campoPlano(*w, "Codigo_Unidade")->asString().trimmed(), "TON");
        EXPECT_EQ(campoPlano(*w, "Qtde_Pecas_Proc_Item")->asInteger(), c.pecas);
        // Discards the insertion, so the next case starts with an empty piece count and order 30
        // keeps its original plans.
        click(w.get(), "btnCancelar");
    }
}

// Product 40 is of group 6, subgroup 7, and is held to the limit. Products 41 and 42 are of
// subgroups 9 and 10 in the same group and pass with the very quantity refused for 40. The
// resource's 5 % applies here because the process itself carries 0.
TEST_F(PlanosOP, LimiteDeSucata_PercentualDoRecurso_SubgruposIsentos)
{
    // 10 t of the process, 0 % on the process, 5 % on its resource: 0.500 t of scrap.
    struct Caso {
        int produto;
        const char *quantidade;
        bool grava;
    };
    auto w = abrirPlanos(30);
    // The limit is inclusive: exactly 0.5 t is saved and 0.501 t is refused. The saved plans
    // accumulate on order 30 from case to case, so the order of the list matters when a case is
    // added.
    for (const Caso &c : {Caso{40, "0.5", true}, Caso{40, "0.501", false}, Caso{41, "0.501", true}, Caso{42, "0.501", true}}) {
        SCOPED_TRACE(std::string(c.quantidade) + " " + std::to_string(c.produto));
        novoPlano(*w, c.produto, c.quantidade);
        // The message is queued for the refused case alone; the other cases must save without a
        // question or a warning.
        if (!c.grava)
            messages.expect(Information, "Peso das sucatas não pode exceder ao percentual máximo especificado!!!");
        click(w.get(), "btnconfirmar");
        messages.verify();
        EXPECT_EQ(w->Editando(), !c.grava);
        // A refused plan stays in edit and would block the next btnIncluir, so it is discarded
        // here.
        if (w->Editando())
            click(w.get(), "btnCancelar");
    }
    // Two plans from the fixture plus the three accepted cases.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item WHERE ID_Ordem_Producao = 30"), "5");
}

// The same 0.501 t of product 40 that the default behaviours refuse is saved here, with no message
// queued.
TEST_F(PlanosOP64, LimiteDeSucata_Comportamento64Excede)
{
    auto w = abrirPlanos(30);
    novoPlano(*w, 40, "0.501");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
}

// Order 34 is at processor 3002 and novoPlano gives no price, so the save asks before going on.
// Answering No must keep the insertion open, which lets the user type the price.
TEST_F(PlanosOP, ProcessoExternoSemPreco_Pergunta_NaoContinuaEditando)
{
    auto w = abrirPlanos(34, 3002);
    EXPECT_TRUE(w->lblPreco_Unit->isVisible());
    EXPECT_EQ(w->edtTerceiro->text(), "Alfa");
    novoPlano(*w, 10, "1");
    messages.expect(Confirmation,
                    "Preço unitário não informado para Ordem de Beneficiamento Externo! O retorno deste material somente poderá  ser "
                    "recebido \"Sem Condições de Beneficiamento\"! Confirma mesmo assim?",
                    vx::Answer::No);
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
}

// Order 35 is finalised, so its plan is cancelled by a command with a reason, whereas a plan of an
// open order is deleted. The plan stays on the server and receives the cancellation data.
TEST_F(PlanosOP, CancelarPlano_Comando_PlanoMarcado)
{
    auto w = abrirPlanos(35);
    ASSERT_TRUE(w->btnCancelar_Processo_OP_Item->isVisible());
    // Two dialogs in a fixed order: the confirmation, then the reason. The spaces around the
    // reason are there on purpose, to show that it is trimmed before it is sent.
    messages.expect(Confirmation, "Este item será cancelado.\rConfirma a Operação?", vx::Answer::Yes)
        .expectInput("Informe o Motivo :", QStringLiteral("  Sobra de material  "));
    click(w->btnCancelar_Processo_OP_Item);
    messages.verify();
    // Identifies order, process and plan, so this one plan is cancelled. The responsible id 1 is
    // the user of the fixture.
    EXPECT_EQ(planosComandos("cancelar_ordem_de_producao"),
              QStringList({"<cancelar_ordem_de_producao><id_ordem_producao>35</id_ordem_producao><id_ordem_producao_processo>1"
                           "</id_ordem_producao_processo><id_ordem_producao_proc_item>1</id_ordem_producao_proc_item>"
                           "<id_resp_cancelamento>1</id_resp_cancelamento><motivo_cancelamento>Sobra de material"
                           "</motivo_cancelamento></cancelar_ordem_de_producao>"}));
    EXPECT_EQ(servidor("SELECT Motivo_Cancelamento FROM PR_Ordem_Producao_Proc_Item WHERE ID_Ordem_Producao = 35"), "Sobra de material");
    // The open window shows the new state without being reopened: the mark appears and the button
    // goes away.
    EXPECT_TRUE(w->lblCancelado->isVisible());
    EXPECT_FALSE(w->btnCancelar_Processo_OP_Item->isVisible());

    // Opened again: a cancelled plan offers no cancellation.
    auto outro = abrirPlanos(35);
    EXPECT_FALSE(outro->btnCancelar_Processo_OP_Item->isVisible());
}

// Plan 1 of order 33 has 3 t at a price of 10, and 0.5 t of it is already received under purchase
// order 60. Behaviour 168 lets the edit begin after a confirmation, but with quantity and price as
// the fields left open.
TEST_F(PlanosOP168, PlanoParcialmenteRecebido_SomentePrecoEQuantidade_ComandoDoPreco)
{
    auto w = abrirPlanos(33, 3002);
    messages.expect(Confirmation,
                    "Este Processo/Pedido de Compra já foi parcialmente recebido! Você possui um comportamento específico que "
                    "possibilita a alteração do mesmo. Deseja continuar?",
                    vx::Answer::Yes);
    click(w.get(), "btnAlterar");
    messages.verify();
    ASSERT_TRUE(w->Editando());
    // This flag is the window's record of the restricted edit; the enabled state of the controls
    // below must agree with it.
    EXPECT_TRUE(w->Habilitar_Somente_Alteracao_de_Preco_no_Item_do_Pedido_Compra);
    EXPECT_FALSE(w->dbedtDescricao_Plano_Corte->isEnabled());
    EXPECT_FALSE(w->btnBuscar_Produto->isEnabled());
    EXPECT_TRUE(w->RxDBCQuantidade->isEnabled());
    EXPECT_TRUE(w->dbedtPreco_Unit->isEnabled());

    // Never below what the receipts already took.
    campoPlano(*w, "Quantidade_Proc_Item")->setAsDecimal(vx::Decimal::fromString(u"0.4"));
    // 0.4 t is below the 0.5 t received, so the save is refused and the edit goes on; the valid
    // values are typed into the same edit.
    messages.expect(Information, "Quantidade já recebida deste item é maior do que a quantidade informada!");
    click(w.get(), "btnconfirmar");
    messages.verify();

    // Back to the original 3 t, so the price, from 10 to 12.75, is the one value that differs from
    // the stored plan.
    campoPlano(*w, "Quantidade_Proc_Item")->setAsDecimal(vx::Decimal(3));
    campoPlano(*w, "Preco_Unit_Proc_Item")->setAsDecimal(vx::Decimal::fromString(u"12.75"));
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // The restriction ends with the save; otherwise the next ordinary edit would find the
    // description locked.
    EXPECT_TRUE(w->dbedtDescricao_Plano_Corte->isEnabled());
    // The list has a single entry, which shows that the refused attempt sent nothing. The price is
    // written with a decimal comma, 12,75, and the quantity is not part of the command.
    EXPECT_EQ(planosComandos("alterar_pedido_compra_de_beneficiamento"),
              QStringList({"<alterar_pedido_compra_de_beneficiamento><id_ordem_producao>33</id_ordem_producao>"
                           "<id_ordem_producao_processo>1</id_ordem_producao_processo><id_ordem_producao_processo_item>1"
                           "</id_ordem_producao_processo_item><preco_pedido>12,75</preco_pedido>"
                           "</alterar_pedido_compra_de_beneficiamento>"}));
}

// The same order 33 under the default behaviours: both insertion and edit are refused at once,
// without the question that 168 brings.
TEST_F(PlanosOP, Sem49Ou168_ProcessoComPedido_InclusaoEAlteracaoRecusadas)
{
    auto w = abrirPlanos(33, 3002);
    // The two texts differ in their capitals, so each one belongs to its button; the clicks below
    // must keep this order.
    messages.expect(Information, "Alteração não permitida! Material em beneficiador externo!")
        .expect(Information, "Alteração não Permitida! Material em Beneficiador Externo!");
    click(w.get(), "btnIncluir");
    click(w.get(), "btnAlterar");
    messages.verify();
    EXPECT_FALSE(w->Editando());
}

// Covers both links of the processes window: the keys it hands to the plans window, and the lot it
// takes back from the selector.
TEST_F(PlanosOP, JanelaDeProcessos_AbreOsPlanosComOsCincoCampos_EOLoteDoProximoProcessoPeloSeletor)
{
    TfrmPR_Ordem_Producao_Processo processos(&session.main());
    processos.setProperty("ID_Ordem_Producao", 33);
    processos.setProperty("ID_Ordem_Producao_Proc_Selecionado", 1);
    showWindow(&processos);
    // Here the real plans window opens, filled by the processes window and not by abrirPlanos, so
    // a key that is not passed on shows up as a wrong value.
    modals.expect<TfrmPR_Ordem_Producao_Proc_Item>("TfrmPR_Ordem_Producao_Proc_Item", [](TfrmPR_Ordem_Producao_Proc_Item &w) {
        EXPECT_EQ(w.ID_Ordem_Producao, 33);
        EXPECT_EQ(w.ID_Ordem_Producao_Proc, 1);
        EXPECT_EQ(w.ID_Ordem_Producao_Proc_Item_Selecionado, 1);
        EXPECT_EQ(w.ID_Terceiro, 3002);
        EXPECT_EQ(w.ID_Tipo_Processo, 5);
        EXPECT_TRUE(w.lblPreco_Unit->isVisible());
        // Purchase order 60 comes from the process row of the fixture; abrirPlanos does not set
        // this field either.
        EXPECT_EQ(w.ID_Pedido_Compra_Processo, 60);
        EXPECT_EQ(w.cdsPR_OP_Proc_Item.recordCount(), 1);
    });
    // Calls the grid's double-click handler directly, with the cursor on plan 1, the only one of
    // process 1.
    processos.dbgItensDblClick();
    modals.verify();

    // A second process of order 30 takes the lot an earlier process plans for it: numbers
    // wider than the old positional record come back whole.
    TfrmPR_Ordem_Producao_Processo novo(&session.main());
    novo.setProperty("ID_Ordem_Producao", 30);
    showWindow(&novo);
    click(&novo, "btnIncluir");
    ASSERT_TRUE(novo.Editando());
    // The type is chosen before the search for a lot, and the prepared reply offers a lot whose
    // next process is this same type 5.
    novo.cdsPR_OP_Processo.fieldByName(QStringLiteral("ID_Tipo_Processo"))->setAsInteger(5);
    // The reply must be in place before btnProcura_Lote is clicked. Its quantity uses the decimal
    // comma, and 1234,5 has to reach the dataset as 1234.5.
    session.server.reply(QStringLiteral("SPR"), QStringLiteral("retornar_lotes_proximo_processo_op"),
                         QStringLiteral("<retornar_lotes_proximo_processo_op><lote><serie_lote>B</serie_lote><id_lote>1234567</id_lote>"
                                        "<id_almoxarifado>1</id_almoxarifado><id_terceiro>12345678</id_terceiro>"
                                        "<id_proximo_processo>5</id_proximo_processo><quantidade_prevista>1234,5</quantidade_prevista>"
                                        "<unidade_lote>TON</unidade_lote><descr_proximo_processo>Corte</descr_proximo_processo>"
                                        "<descricao_lote>TIRA</descricao_lote></lote></retornar_lotes_proximo_processo_op>"));
    modals.expect<TfrmProcura_Lote_Proximo_Processo_OP>("TfrmProcura_Lote_Proximo_Processo_OP", [](TfrmProcura_Lote_Proximo_Processo_OP &w) {
        // A failed ASSERT in a lambda leaves just the lambda, not the test; it keeps nodeAt(0)
        // from being used on an empty tree.
        ASSERT_EQ(w.nodeCount(), 1);
        // doubleClickCurrent acts on the current item, so the lot has to be made current first.
        w.TreeLotes->setCurrentItem(w.nodeAt(0));
        doubleClickCurrent(w.TreeLotes);
    });
    click(novo.btnProcura_Lote);
    modals.verify();
    // Compares the fields as text, so a lost digit in the seven-digit lot or the eight-digit third
    // party would be visible; trimming ignores padding.
    const auto processo = [&](const char *nome) { return novo.cdsPR_OP_Processo.fieldByName(QString::fromLatin1(nome))->asString().trimmed(); };
    EXPECT_EQ(processo("Serie_Lote_Pai"), "B");
    EXPECT_EQ(processo("ID_Lote_Pai"), "1234567");
    EXPECT_EQ(processo("ID_Terceiro_Pai"), "12345678");
    EXPECT_EQ(processo("Codigo_Unidade"), "TON");
    EXPECT_EQ(novo.cdsPR_OP_Processo.fieldByName(QStringLiteral("Qtde_Processo_Prod_Lote_Pai"))->asDecimal(), vx::Decimal::fromString(u"1234.5"));
    // Leaves the edit before the window is destroyed; the new process is never saved.
    click(&novo, "btnCancelar");
}

// The status of the order decides: finalised order 35 refuses before any confirmation, and open
// order 30 deletes after one.
TEST_F(PlanosOP, Excluir_SoNaOrdemEmAberto)
{
    auto finalizada = abrirPlanos(35);
    messages.expect(Information, "Exclusão não Permitida! Processo já Concluído ou Cancelado!");
    click(finalizada.get(), "btnExcluir");
    messages.verify();
    // The refusal is checked on the server as well, since a message alone would not prove that the
    // row is still there.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item WHERE ID_Ordem_Producao = 35"), "1");

    // Selects plan 1, so the live plan is the one deleted and the cancelled plan 2 is the row that
    // remains.
    auto aberta = abrirPlanos(30, 0, 1);
    messages.expect(Confirmation, "Deseja Excluir este Registro?", vx::Answer::Yes);
    click(aberta.get(), "btnExcluir");
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item WHERE ID_Ordem_Producao = 30"), "1");
    // The window's dataset must drop the plan too, in step with the count on the server.
    EXPECT_EQ(aberta->cdsPR_OP_Proc_Item.recordCount(), 1);
}
