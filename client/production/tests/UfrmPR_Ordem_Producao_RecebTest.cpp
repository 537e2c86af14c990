// The production order receipt window: a new receipt with its weight checks and the items the
// server creates, the item confirm with its limits and the technical sheet's weight per piece,
// the finalise checks, the finalisation with its labels, the cancellation and deletion of a
// finalised receipt, the by-products and the gross-weight panel.

#include "client/production/UfrmPR_Ordem_Producao_Receb.h"
#include "client/production/UfrmPR_Ordem_Producao_RecItem_Compr.h"
#include "client/production/UfrmProcura_PR_Ordem_Producao_Receb.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/Comandos_Enviados.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace vx::test;

namespace {

// Company 1 (its own third party 3001), user 1. Order 50, process 1 slits coil A50 (10 t) into
// plates for sales order 900 (invoiced by pieces, 1,000 kg per piece in the customer's technical
// sheet) and plates for stock; open receipt 70 of user 1 holds both child lots. Receipt 71 is
// finalised. Order 52, process 1 (coil A55, 10 t, nothing received) plans plates A56 for stock.
// Order 53, process 1 consumes the third party's coil B60.
const QString kRecebFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário Teste', 'teste');
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 3001);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (3001, 1, 'Vandrelux', 'Vandrelux Aços Planos Ltda'), (3002, 1, 'Alfa', 'Metalúrgica Alfa Ltda');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria Prima'), (3, 'Produto Acabado');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (1, 1, 1), (60, 6, 3), (61, 6, 3);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Descricao_Produto, Produto_Disponivel) VALUES
  (4, 1, 1, 'TON', 'BOBINA SAE 1008', 'S'), (1, 1, 1, 'TON', 'CHAPA SAE 1008', 'S'), (60, 1, 60, 'TON', 'SUCATA DE PONTA', 'S'),
  (61, 1, 61, 'TON', 'SUCATA DE APARA', 'S');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, Observacao_Lote) VALUES
  (1, 'A', 50, 4, 'BOBINA A50', 3001, NULL), (1, 'A', 51, 1, 'CHAPA PEDIDO 900', 3001, NULL),
  (1, 'A', 52, 1, 'CHAPA ESTOQUE', 3001, 'Pronta entrega'), (1, 'A', 53, 60, 'SUCATA DE PONTA', 3001, 'Sucata'),
  (1, 'A', 55, 4, 'BOBINA A55', 3001, NULL), (1, 'A', 56, 1, 'CHAPA A56', 3001, NULL), (1, 'B', 60, 4, 'BOBINA DO CLIENTE', 3002, NULL);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 50, 1, 3001, 20.000), (1, 'A', 55, 1, 3001, 10.000);
INSERT INTO PR_Tipo_Processo (ID_Tipo_Processo, ID_Empresa, Descricao_Resumida_Processo, Descricao_Processo) VALUES
  (5, 1, 'Slitter', 'Corte longitudinal');
INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Resu_Recurso) VALUES (7, 1, 'Slitter 1');
INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, Serie_Lote_Inicial, ID_Lote_Inicial, ID_Almoxarifado_Inicial,
  ID_Terceiro_Inicial, Qtde_Produto_Lote_Inicial, Codigo_Unidade, Data_Ordem_Producao, ID_Resp_Ordem_Producao, ID_Status_Ordem_Producao) VALUES
  (50, 1, 'A', 50, 1, 3001, 10, 'TON', '2024-04-01 08:00:00', 1, 2), (52, 1, 'A', 55, 1, 3001, 10, 'TON', '2024-04-01 08:00:00', 1, 2),
  (53, 1, 'B', 60, 1, 3002, 5, 'TON', '2024-04-01 08:00:00', 1, 2);
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno, ID_Tipo_Processo,
  Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Codigo_Unidade, Qtde_Processo_Prod_Lote_Pai,
  Producao_Qtde_Inicial_Lote_Pai, ID_Recurso, ID_Status_Processo) VALUES
  (50, 1, 1, 'S', 5, 'A', 50, 1, 3001, 'TON', 10, 10, 7, 2), (52, 1, 1, 'S', 5, 'A', 55, 1, 3001, 'TON', 10, 10, 7, 2),
  (53, 1, 1, 'S', 5, 'B', 60, 1, 3001, 'TON', 5, 5, 7, 2);
INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa,
  ID_Produto_Filho, Quantidade_Proc_Item, Codigo_Unidade) VALUES (50, 1, 1, 1, 1, 10, 'TON'), (50, 1, 2, 1, 1, 1, 'TON'),
  (52, 1, 1, 1, 1, 10, 'TON');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda) VALUES (900, 1, 3002, 1);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Faturamento_por_Pecas,
  Codigo_Material_no_Cliente, ID_Status_Pedido_Item) VALUES (900, 1, 1, 1, 'S', 'CH-3000', 1);
INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, Peso_por_Peca) VALUES
  (1, 3002, 1, 'CH-3000', 1000);
INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
  ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, Serie_Lote_Filho, ID_Lote_Filho, ID_Pedido_Venda, ID_Pedido_Venda_Item,
  ID_Almoxarifado_Filho, ID_Terceiro_Filho, Descricao_Destino, Producao_Peso_Liquido, Producao_Peso_Bruto,
  Producao_Qtde_Pecas, Producao_Qtde_Fardos) VALUES
  (500, 1, 50, 1, 1, 1, 'A', 51, 900, 1, 6, 3001, 'Pedido de Venda: 900/1', 10, 10.05, 10, 2),
  (501, 1, 50, 1, 2, 3, 'A', 52, NULL, NULL, 3, 3001, 'Produção para Estoque', 0.5, 0.51, 0, 1),
  (520, 1, 52, 1, 1, 3, 'A', 56, NULL, NULL, 3, 3001, 'Produção para Estoque', 9.8, 9.9, 20, 3);
INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote) VALUES (1, 'C');
INSERT INTO PR_Status_Ordem_Producao_Receb (ID_Status_OP_Receb, Descr_Status_OP_Receb) VALUES (1, 'Em Aberto'), (2, 'Ativo'),
  (3, 'Cancelado');
INSERT INTO PR_Ordem_Producao_Receb (ID_Ordem_Producao_Receb, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Proc, Serie_Lote_Pai,
  ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Qtde_Atual_Prod_Lote_Pai, Qtde_Real_Prod_Lote_Pai, Data_Producao_Receb,
  ID_Resp_Producao_Receb, ID_Status_OP_Receb) VALUES
  (70, 1, 50, 1, 'A', 50, 1, 3001, 10, 10, '2024-04-10 08:00:00', 1, 1),
  (71, 1, 53, 1, 'B', 60, 1, 3001, 1, 1, '2024-04-09 08:00:00', 1, 2);
INSERT INTO PR_Ordem_Producao_Receb_Item (ID_Ordem_Producao_Receb, ID_Ordem_Producao_Receb_Item, Serie_Lote_Filho, ID_Lote_Filho,
  ID_Ordem_Producao_Proc_Item, ID_OP_Proc_Item_Destino, Qtde_Receb_OP_RecItem, Qtde_Bruta_Receb_OP_RecItem,
  Qtde_Pecas_Receb_OP_RecItem, Qtde_Fardos_OP_RecItem, Aguardar_Inspecao_Fornecedor) VALUES
  (70, 1, 'A', 51, 1, 500, 10, 10.05, 10, 2, 'N'), (70, 2, 'A', 52, 2, 501, 0.5, 0.51, 0, 1, 'N'),
  (71, 1, 'A', 53, NULL, NULL, 1, 1, 0, 0, 'N');
)");

// Base fixture for these tests: the shared rows, the rights and one canned server answer are ready
// before a window opens. Tests then drive the window through its buttons and compare three things:
// what the datasets show, what the server tables hold, and the XML commands that were sent.
class Recebimento : public RegistroTeste {
protected:
    // The subclass's SQL goes after the shared rows, so it can refer to what they insert, such as
    // user 1.
    explicit Recebimento(const QString &extra = {}) : RegistroTeste(kRecebFixture + extra)
    {
        // The right to the receipt table and the label answer must exist before a test clicks
        // anything. The label answer is canned, so the tests check the command that asks for
        // labels and not the labels themselves.
        session.server.grant({"PR_Ordem_Producao_Receb"});
        session.server.reply("SPR", "gerar_etiquetas", "<gerar_etiquetas/>");
    }

    // The result accumulates over the whole test and does not restart at each click. A test that
    // compares the full list, or its size, is therefore also checking that no earlier step sent
    // the same command.
    QStringList comandos(const char *raiz) const { return comandosEnviados(session.server, QString::fromLatin1(raiz)); }

    // The item's net, gross, pieces and bales typed while the grid is edited.
    static void digitarItem(TfrmPR_Ordem_Producao_Receb &w, int item, const char *liquido, const char *bruto, int pecas = -1)
    {
        // Works on the dataset behind the grid, so the caller must have clicked btnAlterar_Item
        // first and must click btnConfirmar_Item or btnCancelar_Item afterwards.
        vx::ClientDataSet &ds = w.cdsPR_Ordem_Producao_Receb_Item;
        // A failed ASSERT leaves this helper but not the test that called it, so a wrong item
        // number shows up as one failure here and then further ones in the caller.
        ASSERT_TRUE(ds.locate(QStringLiteral("ID_Ordem_Producao_Receb_Item"), vx::Value(qint64(item))));
        ds.edit();
        // Net goes in before gross, because a net weight above the gross raises the gross with it.
        // Typing net 5 and then gross 4 therefore leaves 4, which is what the net-above-gross
        // refusal needs.
        ds.fieldByName(QStringLiteral("Qtde_Receb_OP_RecItem"))->setAsString(QString::fromLatin1(liquido));
        // A null gross means that the field is left alone, so the window's own adjustment of the
        // gross can be seen.
        if (bruto)
            ds.fieldByName(QStringLiteral("Qtde_Bruta_Receb_OP_RecItem"))->setAsString(QString::fromLatin1(bruto));
        // Zero is a real number of pieces, so a negative value is what stands for not typed.
        if (pecas >= 0)
            ds.fieldByName(QStringLiteral("Qtde_Pecas_Receb_OP_RecItem"))->setAsInteger(pecas);
        // The post ends the row's edit in the client dataset. The weights are checked and reach
        // the server when btnConfirmar_Item is clicked, which is why a refused item still has its
        // old value there.
        ds.post();
    }

    // A receipt the default list leaves out, listed through the filter's select.
    void filtrar(TfrmPR_Ordem_Producao_Receb &w, int recebimento)
    {
        // The handler is registered before the click because the search window is modal: it has to
        // be answered while the click is still running.
        modals.expect<TfrmProcura_PR_Ordem_Producao_Receb>("TfrmProcura_PR_Ordem_Producao_Receb", [&](TfrmProcura_PR_Ordem_Producao_Receb &p) {
            // This select takes the place of the default one, which is how a finalised receipt
            // such as 71 gets into the list.
            p.sSQL_Filtro = QStringLiteral("Select * From PR_Ordem_Producao_Receb Where ID_Ordem_Producao_Receb = %1").arg(recebimento);
            accept(p);
        });
        click(&w, "btnFiltrar");
    }

    // The list and the receipt read again, as after another workstation's change.
    static void recarregar(TfrmPR_Ordem_Producao_Receb &w)
    {
        // Uses the window's current select, so a list narrowed by the filter stays narrowed after
        // the reload.
        Reabrir_Tabela(w.cdsPR_Ordem_Producao_Receb, w.Sentenca_SQL_Atual);
        // The rows were changed behind the window's back, so the state rules are applied again to
        // bring the controls in line with them.
        w.Aplicar_Regras_de_Estado();
    }

    // The answers scripted for modal windows. A test queues them before the click that opens the
    // window.
    Modals modals;
};

// The same data with user behaviour 22 added to user 1, used for the receipt that is already
// finalised.
class RecebimentoCom22 : public Recebimento {
protected:
    RecebimentoCom22() : Recebimento(Comportamentos_Usuario({22})) {}
};

// The same data with user behaviour 135 added. With it, a weight that differs from the technical
// sheet brings a question; without it, the same weight is refused outright.
class RecebimentoCom135 : public Recebimento {
protected:
    RecebimentoCom135() : Recebimento(Comportamentos_Usuario({135})) {}
};

// The receipt numbers in the order the dataset holds them, so a comparison checks the order as
// well as the content.
QStringList receb_Lista(TfrmPR_Ordem_Producao_Receb &w) { return coluna(w.cdsPR_Ordem_Producao_Receb, "ID_Ordem_Producao_Receb"); }

} // namespace

// Opens the window with no filter and checks what receipt 70 shows and which buttons an open
// receipt allows.
TEST_F(Recebimento, ListaPadrao_ItensPelaVisao_DadosDeExibicao_EstadoDosBotoes)
{
    auto w = abrir<TfrmPR_Ordem_Producao_Receb>();
    EXPECT_EQ(w->windowTitle(), "Recebimento de Ordem de Produção");
    // Receipt 71 is finalised, so the default list leaves it out.
    EXPECT_EQ(receb_Lista(*w), QStringList({"70"}));
    // The view joins the series and the lot number padded to six digits: series A and lot 51 give
    // A000051.
    EXPECT_EQ(coluna(w->cdsPR_Ordem_Producao_Receb_Item, "Lote_Filho"), QStringList({"A000051", "A000052"}));
    EXPECT_EQ(coluna(w->cdsPR_Ordem_Producao_Receb_Item, "Descricao_Destino"),
              QStringList({"Pedido de Venda: 900/1", "Produção para Estoque"}));
    EXPECT_EQ(w->edtLote->text(), "A000050");
    EXPECT_EQ(w->edtDescricao_Lote->text(), "BOBINA A50");
    EXPECT_EQ(w->edtTipo_Processo->text(), "Slitter");
    EXPECT_EQ(w->edtRecurso->text(), "Slitter 1");
    EXPECT_EQ(w->edtAlmoxarifado_Pai->text(), "Matéria Prima");
    EXPECT_EQ(w->edtTerceiro_Pai->text(), "Vandrelux Aços Planos Ltda");
    EXPECT_EQ(w->edtResponsavel->text(), "Usuário Teste");
    // The totals are summed over both items: net 10 + 0.5 = 10.5 and gross 10.05 + 0.51 = 10.56.
    EXPECT_EQ(w->pnlTotal_Peso_Liquido->text(), "10,500");
    EXPECT_EQ(w->pnlTotal_Peso_Bruto->text(), "10,560");
    // Finalise and cancel take turns: an open receipt shows the first and hides the second, and a
    // finalised one does the reverse. Labels can be reprinted once the receipt is finalised.
    EXPECT_FALSE(w->btnFinalizar->isHidden());
    EXPECT_TRUE(w->btnCancelar_Recebimento->isHidden());
    EXPECT_TRUE(w->btnAlterar_Item->isEnabled());
    EXPECT_TRUE(w->btnSucatas->isEnabled());
    EXPECT_FALSE(w->btnReimprimir_Etiqueta->isEnabled());
    // Nothing is preselected while the receipt is open: whether the process is concluded is for
    // the user to answer when finalising.
    EXPECT_EQ(w->cboProcesso_Concluido->currentIndex(), -1);
    EXPECT_TRUE(w->cboProcesso_Concluido->isEnabled());
}

// Follows a new receipt from the choice of the process, through the weight checks, to the save
// that makes the server create the items, and then edits it once more.
TEST_F(Recebimento, NovoRecebimento_LimitesDe20PorCento_DiferencaAzul_EnviaOsItens)
{
    auto w = abrir<TfrmPR_Ordem_Producao_Receb>();
    // Stands in for the process search window. The two sides exchange values through named
    // properties, so the names used below must match those the receipt window sets and reads.
    JanelaSubstituta processos(QStringLiteral("TfrmProcura_PR_Processos_OP"));
    click(w.get(), "btnIncluir");
    modals.expect("TfrmProcura_PR_Processos_OP", [](QWidget &p) {
        // The receipt window sets this before the search is shown, so it can be checked from
        // inside the handler.
        EXPECT_EQ(p.property("Listar_Processos_sem_Data_de_Finalizacao"), QVariant(false));
        // Order 52 has nothing received yet and one planned item, so the new receipt should end up
        // with exactly one item.
        p.setProperty("ID_Ordem_Producao", 52);
        p.setProperty("ID_Ordem_Producao_Processo", 1);
        accept(p);
    });
    click(w.get(), "btnBuscar_OP_Processos");
    vx::ClientDataSet &ds = w->cdsPR_Ordem_Producao_Receb;
    // Current and real weight both start at 10. The current weight stays the base of the
    // difference label and of the 20% check, while the user corrects the real one.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Qtde_Atual_Prod_Lote_Pai"))->asDecimal(), vx::Decimal(10));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Qtde_Real_Prod_Lote_Pai"))->asDecimal(), vx::Decimal(10));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_Terceiro_Pai"))->asInteger(), 3001);
    EXPECT_EQ(w->edtLote->text(), "A000055");

    vx::DBCalcEdit *real = w->RxDBCEdtQtde_Real_Prod_Lote_Pai;
    // 10.25 against 10 is 0.25 more, shown with three decimals and the unit; a surplus is blue.
    replaceText(real, "10,25");
    EXPECT_FALSE(w->lblDiferenca_Peso_Atual_e_Real->isHidden());
    EXPECT_EQ(w->lblDiferenca_Peso_Atual_e_Real->text(), "Diferença Positiva de 0,250 TON");
    EXPECT_TRUE(w->lblDiferenca_Peso_Atual_e_Real->styleSheet().contains("blue"));

    // Beyond 20% either way is refused; the bounds themselves pass.
    for (const char *fora : {"7,999", "12,001"}) {
        // 20% of the current 10 is 2, so the accepted range runs from 8 to 12. These two values
        // lie 0.001 outside it on either side.
        replaceText(real, fora);
        messages.expect(Information, "A Diferença entre a Quantidade Atual e a Quantidade Real não pode ser maior que 20%!");
        click(w.get(), "btnconfirmar");
        // Verifying inside the loop ties the message to this value; otherwise a message missing in
        // one round could be hidden by the next.
        messages.verify();
        // A refusal must leave the record in edit, so the user can correct the weight without
        // typing the receipt again.
        EXPECT_TRUE(ds.isEditing()) << fora;
    }
    // Zero is also far outside the 20%, yet the message is the one for a missing quantity, so that
    // check has to come before the percentage.
    replaceText(real, "0");
    messages.expect(Information, "Favor Informar a Quantidade Real!");
    click(w.get(), "btnconfirmar");
    messages.verify();

    // Exactly 20% above 10, so the upper bound itself must be saved.
    replaceText(real, "12,000");
    click(w.get(), "btnconfirmar");
    ASSERT_FALSE(ds.isEditing());
    // The number is read after the save and not assumed, because the new receipt gets it on the
    // way.
    const QString novo = ds.fieldByName(QStringLiteral("ID_Ordem_Producao_Receb"))->asString();
    EXPECT_EQ(receb_Lista(*w), QStringList({"70", novo}));
    // The receipt is saved first and its number then goes to the server, which creates the items
    // from the order's planned destinations. Here that is destination 520, lot A56.
    EXPECT_EQ(comandos("inserir_op_producao_receb_itens"),
              QStringList({QStringLiteral("<inserir_op_producao_receb_itens><id_ordem_producao>52</id_ordem_producao><id_ordem_producao_processo>1"
                                          "</id_ordem_producao_processo><id_ordem_producao_receb>%1</id_ordem_producao_receb>"
                                          "<id_resp_producao_receb>1</id_resp_producao_receb></inserir_op_producao_receb_itens>")
                               .arg(novo)}));
    EXPECT_EQ(coluna(w->cdsPR_Ordem_Producao_Receb_Item, "Lote_Filho"), QStringList({"A000056"}));
    // Real weight 12, status 1 (open) and user 1 as the person responsible, none of which the test
    // typed except the weight.
    EXPECT_EQ(servidor("SELECT Qtde_Real_Prod_Lote_Pai || '|' || ID_Status_OP_Receb || '|' || ID_Resp_Producao_Receb FROM "
                       "PR_Ordem_Producao_Receb WHERE ID_Ordem_Producao_Receb = "
                       + novo),
              "12|1|1");

    // The lower bound, on an edit of the saved receipt.
    click(w.get(), "btnAlterar");
    // Exactly 20% below the current 10.
    replaceText(real, "8");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(ds.isEditing());
    EXPECT_EQ(servidor("SELECT Qtde_Real_Prod_Lote_Pai FROM PR_Ordem_Producao_Receb WHERE ID_Ordem_Producao_Receb = " + novo), "8");
    // Saving an edit must not ask for the items again: the count stays at the one command sent
    // when the receipt was new.
    EXPECT_EQ(comandos("inserir_op_producao_receb_itens").size(), 1);
}

// Confirms items on both sides of each limit and compares the stored net weight after every
// attempt.
TEST_F(Recebimento, ConfirmarItens_LimiteDe40_PesoPorPecaDaFicha_BrutoMenor)
{
    auto w = abrir<TfrmPR_Ordem_Producao_Receb>();
    // One attempt at an item. A null gross and a negative number of pieces are passed on as not
    // typed, and a null message means that the save must succeed.
    struct Caso {
        int item;
        const char *liquido, *bruto;
        int pecas;
        const char *mensagem; // nullptr: saved
    };
    // The ending shared by the technical sheet refusals. It is appended to the messages in the
    // table that end in a carriage return.
    const QString fichaTecnica = QStringLiteral("Apenas usuários autorizados podem efetuar o Recebimento de OP com o peso por peça diferente do "
                                                "permitido na FT");
    // The sheet's 1,000 kg for 10 pieces makes 10 t. For item 1, 9.97 and 10.03 are saved while
    // 9.969 and 10.031 are refused, so the margin is 0.03 t with its bounds included. Item 2 is
    // for stock, with no sales order behind it, and is held by the ceiling: 40 is saved and 40.001
    // is refused. The refusals come first, so they run against the fixture's weights.
    const Caso casos[] = {
        {2, "40,001", nullptr, -1, "Impossível realizar esta operação! Quantidades não podem exceder a máxima permitida para este processo!"},
        {1, "9,969", nullptr, 10, "Item: 001 - Peso informado 9,969 difere do peso por peça da Ficha Técnica 1.000,000\r"},
        {1, "10,031", "10,1", 10, "Item: 001 - Peso informado 10,031 difere do peso por peça da Ficha Técnica 1.000,000\r"},
        {2, "5", "4", -1, "Peso Líquido do Item Não pode Exceder o Peso Bruto!"},
        {1, "9,97", "10", 10, nullptr},
        {1, "10,03", "10,04", 10, nullptr},
        {2, "40", nullptr, -1, nullptr},
    };
    for (const Caso &c : casos) {
        click(w.get(), "btnAlterar_Item");
        digitarItem(*w, c.item, c.liquido, c.bruto, c.pecas);
        if (c.mensagem) {
            QString texto = QString::fromUtf8(c.mensagem);
            // The carriage return doubles as a marker: it separates the two parts of the message
            // and tells which cases need the shared ending.
            if (texto.endsWith(QLatin1Char('\r')))
                texto += fichaTecnica;
            messages.expect(Information, texto);
        }
        click(w.get(), "btnConfirmar_Item");
        messages.verify();
        // Read from the server and not from the grid, which still shows the typed value after a
        // refusal.
        const QString gravado = servidor(QStringLiteral("SELECT Qtde_Receb_OP_RecItem FROM PR_Ordem_Producao_Receb_Item WHERE "
                                                        "ID_Ordem_Producao_Receb = 70 AND ID_Ordem_Producao_Receb_Item = %1")
                                             .arg(c.item));
        if (c.mensagem) {
            // A refused item stays in edit. It has to be cancelled here, or the next round could
            // not start from btnAlterar_Item.
            EXPECT_TRUE(w->btnConfirmar_Item->isEnabled()) << c.liquido;
            click(w.get(), "btnCancelar_Item");
            // The typed text has a decimal comma and the server answers with a point, so the comma
            // is replaced before comparing: 40,001 becomes 40.001.
            EXPECT_NE(gravado, QString::fromLatin1(c.liquido).replace(QLatin1Char(','), QLatin1Char('.'))) << c.liquido;
        } else {
            EXPECT_FALSE(w->btnConfirmar_Item->isEnabled()) << c.liquido;
            EXPECT_EQ(gravado, QString::fromLatin1(c.liquido).replace(QLatin1Char(','), QLatin1Char('.'))) << c.liquido;
        }
    }
    // The net weight above the gross gave the gross weight too.
    EXPECT_EQ(servidor("SELECT Qtde_Bruta_Receb_OP_RecItem FROM PR_Ordem_Producao_Receb_Item WHERE ID_Ordem_Producao_Receb = 70 "
                       "AND ID_Ordem_Producao_Receb_Item = 2"),
              "40");
}

// The weight that is refused for other users becomes a question here, and the answer decides
// whether it is stored.
TEST_F(RecebimentoCom135, PesoPorPecaForaDaFicha_PerguntaAoAutorizado)
{
    auto w = abrir<TfrmPR_Ordem_Producao_Receb>();
    // No comes first, while the server still holds the original 10, so the unchanged value proves
    // that nothing was written.
    for (const Answer resposta : {Answer::No, Answer::Yes}) {
        click(w.get(), "btnAlterar_Item");
        // 9.969 for 10 pieces is 0.001 below the accepted 9.97. The stored gross of 10.05 is still
        // above it, so the sheet is the one check that objects.
        digitarItem(*w, 1, "9,969", nullptr, 10);
        messages.expect(Confirmation,
                        "Item: 001 - Peso informado 9,969 difere do peso por peça da Ficha Técnica 1.000,000\r"
                        "Confirma mesmo assim o Recebimento deste item?",
                        resposta);
        click(w.get(), "btnConfirmar_Item");
        messages.verify();
        // After No the item stays in edit and must be cancelled before the second round. After Yes
        // the confirmation has ended the edit itself.
        if (resposta == Answer::No) {
            EXPECT_EQ(servidor("SELECT Qtde_Receb_OP_RecItem FROM PR_Ordem_Producao_Receb_Item WHERE ID_Ordem_Producao_Receb = 70 "
                               "AND ID_Ordem_Producao_Receb_Item = 1"),
                      "10");
            click(w.get(), "btnCancelar_Item");
        }
    }
    EXPECT_EQ(servidor("SELECT Qtde_Receb_OP_RecItem FROM PR_Ordem_Producao_Receb_Item WHERE ID_Ordem_Producao_Receb = 70 "
                       "AND ID_Ordem_Producao_Receb_Item = 1"),
              "9.969");
}

// Trips the finalise checks one at a time, then finalises the same receipt and follows the effects
// on the process, the stock and the labels.
TEST_F(Recebimento, Finalizar_RecusasNaOrdem_DepoisConcluiOProcessoEImprimeAsEtiquetas)
{
    auto w = abrir<TfrmPR_Ordem_Producao_Receb>();
    // One refusal: the SQL that breaks a rule, the SQL that restores the data for the next case,
    // and the message expected in between.
    struct Caso {
        const char *ajuste, *desfazer, *mensagem;
    };
    // An undo need not restore the fixture exactly. The second case leaves gross 2.025 behind,
    // which the third replaces with 2.026: 10.05 + 2.026 = 12.076, just above 1.15 times the net
    // 10.5. The last case sets a real weight of 10.501 against a net of 10.5, leaving 0.001
    // unaccounted for, and its undo leaves 10.5, so the final run starts with the real weight
    // equal to the net total.
    const Caso casos[] = {
        {"UPDATE CE_Lote SET Observacao_Lote = NULL WHERE ID_Lote = 52", "UPDATE CE_Lote SET Observacao_Lote = 'Ok' WHERE ID_Lote = 52",
         "Os seguintes Lotes com Destino Estoque não possuem a Observação informada: \n\rA000052\r\n"},
        // Gross exactly 1.15 times the net passes this check: the next one refuses.
        {"UPDATE PR_Ordem_Producao_Receb_Item SET Qtde_Bruta_Receb_OP_RecItem = 2.025 WHERE ID_Ordem_Producao_Receb_Item = 2; "
         "UPDATE PR_Ordem_Producao_Receb SET Qtde_Real_Prod_Lote_Pai = 0 WHERE ID_Ordem_Producao_Receb = 70",
         "UPDATE PR_Ordem_Producao_Receb SET Qtde_Real_Prod_Lote_Pai = 10 WHERE ID_Ordem_Producao_Receb = 70", "Favor Informar a Quantidade Real!"},
        {"UPDATE PR_Ordem_Producao_Receb_Item SET Qtde_Bruta_Receb_OP_RecItem = 2.026 WHERE ID_Ordem_Producao_Receb_Item = 2",
         "UPDATE PR_Ordem_Producao_Receb_Item SET Qtde_Bruta_Receb_OP_RecItem = 0.51 WHERE ID_Ordem_Producao_Receb_Item = 2",
         "Peso Bruto Excedente. Verifique!!!"},
        {"UPDATE PR_Ordem_Producao_Receb_Item SET Qtde_Fardos_OP_RecItem = 0 WHERE ID_Ordem_Producao_Receb_Item = 2",
         "UPDATE PR_Ordem_Producao_Receb_Item SET Qtde_Fardos_OP_RecItem = 1 WHERE ID_Ordem_Producao_Receb_Item = 2",
         "Existem itens de Produto Acabado sem quantidade de Fardos informada!!!"},
        // The real weight above the current one is what must be accounted for.
        {"UPDATE PR_Ordem_Producao_Receb SET Qtde_Real_Prod_Lote_Pai = 10.501 WHERE ID_Ordem_Producao_Receb = 70",
         "UPDATE PR_Ordem_Producao_Receb SET Qtde_Real_Prod_Lote_Pai = 10.5 WHERE ID_Ordem_Producao_Receb = 70",
         "O material alocado para o processo deve ser totalmente liquidado!"},
    };
    for (const Caso &c : casos) {
        session.server.exec(QString::fromLatin1(c.ajuste) + QStringLiteral(";"));
        // The change was made straight on the server, so the window has to read it before the
        // button is clicked.
        recarregar(*w);
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnFinalizar");
        messages.verify();
        // Restored on the server alone; the window sees it at the next reload, which for the last
        // case is the one before the successful finalisation.
        session.server.exec(QString::fromLatin1(c.desfazer) + QStringLiteral(";"));
    }
    // All five refusals happen in the window, before anything is sent.
    EXPECT_TRUE(comandos("finalizar_pr_ordem_producao_receb").isEmpty());
    click(w.get(), "btnAlterar_Item");
    // Moving to another receipt is blocked while items are being edited, and allowed again once
    // the edit is cancelled.
    EXPECT_FALSE(w->btnProximo->isEnabled());
    messages.expect(Information, "Não é possível Finalizar o Recebimento enquanto os Itens estiverem em Modo de Edição!");
    click(w.get(), "btnFinalizar");
    messages.verify();
    click(w.get(), "btnCancelar_Item");
    EXPECT_TRUE(w->btnProximo->isEnabled());

    // Brings in the real weight of 10.5 left by the last undo; without it the window would still
    // hold 10.501.
    recarregar(*w);
    escolher(w->cboProcesso_Concluido, "Sim");
    // The order matters: the general confirmation, then the one that appears because Sim was
    // chosen, then the label question, which belongs after the finalisation.
    messages.expect(Confirmation, "Confirma Finalização do Recebimento?", Answer::Yes)
        .expect(Confirmation, "Este processo será totalmente concluído! Confirma?", Answer::Yes)
        .expect(Confirmation, "Tem Certeza que você deseja imprimir a(s) Etiqueta(s)?\rA impressora está posicionada ?", Answer::Yes);
    click(w.get(), "btnFinalizar");
    // Sim travels as -1. For Não the element is left out altogether, as the next test shows.
    EXPECT_EQ(comandos("finalizar_pr_ordem_producao_receb"),
              QStringList({"<finalizar_pr_ordem_producao_receb><id_ordem_producao_receb>70</id_ordem_producao_receb>"
                           "<processo_concluido>-1</processo_concluido></finalizar_pr_ordem_producao_receb>"}));
    EXPECT_EQ(comandos("gerar_etiquetas"),
              QStringList({"<gerar_etiquetas><id_empresa>1</id_empresa><id_ordem_producao_receb>70</id_ordem_producao_receb>"
                           "</gerar_etiquetas>"}));
    EXPECT_EQ(servidor("SELECT ID_Status_OP_Receb FROM PR_Ordem_Producao_Receb WHERE ID_Ordem_Producao_Receb = 70"), "2");
    // Status 3 on the process comes from the answer Sim; finalising the receipt by itself sets the
    // receipt's status.
    EXPECT_EQ(servidor("SELECT ID_Status_Processo FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = 50"), "3");
    // The parent lot had 20 and loses the receipt's current weight of 10, not the real weight of
    // 10.5.
    EXPECT_EQ(servidor("SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE ID_Lote = 50"), "10");
    // The receipt is no longer open, so the default select drops it when the list is read again.
    EXPECT_TRUE(receb_Lista(*w).isEmpty());
}

// Here the window's own checks pass and the server is the one that refuses, so its message must
// reach the user and the receipt must remain usable.
TEST_F(Recebimento, FinalizarComNao_SemProcessoConcluido_RecusaDoServidorMostrada)
{
    // The receipt needs 10 from the parent lot; with a balance of 1 the server has to refuse.
    session.server.exec("UPDATE CE_Lote_Saldo SET Saldo_Atual_Lote = 1 WHERE ID_Lote = 50;");
    auto w = abrir<TfrmPR_Ordem_Producao_Receb>();
    escolher(w->cboProcesso_Concluido, "Não");
    // With Não there is no second question about concluding the process. The server's refusal
    // arrives as an information message right after the first confirmation.
    messages.expect(Confirmation, "Confirma Finalização do Recebimento?", Answer::Yes)
        .expect(Information, "Saldo do Lote Pai insuficiente para finalizar o recebimento!");
    click(w.get(), "btnFinalizar");
    EXPECT_EQ(comandos("finalizar_pr_ordem_producao_receb"),
              QStringList({"<finalizar_pr_ordem_producao_receb><id_ordem_producao_receb>70</id_ordem_producao_receb>"
                           "</finalizar_pr_ordem_producao_receb>"}));
    // Labels are asked for after a successful finalisation, so a refusal must not send that
    // command.
    EXPECT_TRUE(comandos("gerar_etiquetas").isEmpty());
    // Refused: still open, and Finalizar is back.
    EXPECT_EQ(servidor("SELECT ID_Status_OP_Receb FROM PR_Ordem_Producao_Receb WHERE ID_Ordem_Producao_Receb = 70"), "1");
    EXPECT_FALSE(w->btnFinalizar->isHidden());
}

// Covers a finalised receipt: it can be neither edited nor deleted, but its labels can be
// reprinted and it can be cancelled.
TEST_F(RecebimentoCom22, Finalizado_ExclusaoRecusada_Cancelamento_Reimpressao)
{
    auto w = abrir<TfrmPR_Ordem_Producao_Receb>();
    filtrar(*w, 71);
    // Fatal on purpose: the rest of the test acts on the current receipt and would make no sense
    // on another one.
    ASSERT_EQ(receb_Lista(*w), QStringList({"71"}));
    EXPECT_FALSE(w->btnCancelar_Recebimento->isHidden());
    EXPECT_TRUE(w->btnFinalizar->isHidden());
    EXPECT_FALSE(w->btnAlterar_Item->isEnabled());
    EXPECT_FALSE(w->cboProcesso_Concluido->isEnabled());
    // Once finalised, the box shows the state of the process and no longer takes an answer. The
    // process of order 53 is still at status 2, hence Não.
    EXPECT_EQ(w->cboProcesso_Concluido->currentText(), "Não");

    messages.expect(Information, "Recebimento em status que impossibilita a exclusão!");
    click(w.get(), "btnExcluir");
    messages.verify();
    messages.expect(Information, "Recebimento em status que impossibilita a alteração!");
    click(w.get(), "btnAlterar");
    messages.verify();

    messages.expect(Confirmation, "Tem Certeza que você deseja imprimir a(s) Etiqueta(s)?\rA impressora está posicionada ?", Answer::Yes);
    click(w.get(), "btnReimprimir_Etiqueta");
    messages.verify();
    // Receipt 71 came finalised from the fixture, so this one command can be from the reprint
    // alone.
    EXPECT_EQ(comandos("gerar_etiquetas").size(), 1);

    // The lot the receipt made never entered stock here: the server undoes what it can.
    session.server.exec("INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) "
                        "VALUES (1, 'B', 60, 1, 3001, 4);");
    messages.expect(Confirmation, "Confirma cancelamento do recebimento?", Answer::Yes);
    click(w.get(), "btnCancelar_Recebimento");
    messages.verify();
    // The command names the user as well as the receipt, because the cancellation also records who
    // is responsible for deactivating a reservation.
    EXPECT_EQ(comandos("cancelar_pr_ordem_producao_receb"),
              QStringList({"<cancelar_pr_ordem_producao_receb><id_ordem_producao_receb>71</id_ordem_producao_receb>"
                           "<id_responsavel_desativacao_reserva>1</id_responsavel_desativacao_reserva></cancelar_pr_ordem_producao_receb>"}));
    EXPECT_EQ(servidor("SELECT ID_Status_OP_Receb FROM PR_Ordem_Producao_Receb WHERE ID_Ordem_Producao_Receb = 71"), "3");
    // The receipt had consumed 1 from the parent lot, so cancelling gives it back: 4 + 1 = 5.
    EXPECT_EQ(servidor("SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE Serie_Lote = 'B' AND ID_Lote = 60"), "5");
}

// Checks what the scrap window is told, what is sent for its choices, and the refusal when the
// parent lot belongs to someone else.
TEST_F(Recebimento, Subprodutos_SemOsJaRecebidos_DoisEscolhidosEmOrdem_MaterialDeTerceirosRecusado)
{
    // Lot 53 is of scrap product 60, so receipt 70 already has one by-product before the window
    // opens.
    session.server.exec("INSERT INTO PR_Ordem_Producao_Receb_Item (ID_Ordem_Producao_Receb, ID_Ordem_Producao_Receb_Item, Serie_Lote_Filho, "
                        "ID_Lote_Filho, Qtde_Receb_OP_RecItem, Aguardar_Inspecao_Fornecedor) VALUES (70, 3, 'A', 53, 0, 'N');");
    auto w = abrir<TfrmPR_Ordem_Producao_Receb>();
    JanelaSubstituta sucatas(QStringLiteral("TfrmPR_Sucatas"));
    // Queues one visit to the scrap window: checks the by-products it is told about and returns
    // the chosen ones.
    const auto escolherSucatas = [&](QStringList jaRecebidas, QVariantList escolhidas) {
        // The lists are captured by copy because the handler runs later, at the click, when this
        // lambda's parameters are gone.
        modals.expect("TfrmPR_Sucatas", [jaRecebidas, escolhidas](QWidget &p) {
            QStringList presentes;
            for (const QVariant &v : p.property("Vetor_Sucatas_Selecionadas").toList())
                presentes << v.toMap().value("ID_Produto").toString();
            // Sorted, so the comparison does not depend on the order in which the items were
            // collected.
            presentes.sort();
            EXPECT_EQ(presentes, jaRecebidas);
            // The choice comes back in two properties: this one says that the user returned with a
            // selection, and the next holds it.
            p.setProperty("Retorno_Acionado", true);
            p.setProperty("Sucatas_Selecionadas", escolhidas);
            accept(p);
        });
    };
    // The plates in lots 51 and 52 are not passed on, just scrap product 60. The choice puts 61
    // before 60 so that the commands can show that the chosen order is kept and not sorted by
    // product.
    escolherSucatas({"60"}, {QVariantMap{{"ID_Produto", 61}, {"Descr_Subproduto", "SUCATA DE APARA"}},
                     QVariantMap{{"ID_Produto", 60}, {"Descr_Subproduto", "SUCATA DE PONTA"}}});
    click(w.get(), "btnSucatas");
    const QString comando = QStringLiteral("<inserir_subproduto_op_receb><id_ordem_producao_receb>70</id_ordem_producao_receb><id_empresa>1"
                                           "</id_empresa><id_ordem_producao>50</id_ordem_producao><id_ordem_producao_processo>1"
                                           "</id_ordem_producao_processo><id_produto>%1</id_produto><descr_subproduto>%2</descr_subproduto>"
                                           "<id_responsavel>1</id_responsavel></inserir_subproduto_op_receb>");
    // One command goes out for each chosen product. Product 60 is sent although the receipt
    // already has it, so an earlier receipt of the same scrap does not block another.
    EXPECT_EQ(comandos("inserir_subproduto_op_receb"),
              QStringList({comando.arg(61).arg("SUCATA DE APARA"), comando.arg(60).arg("SUCATA DE PONTA")}));
    // Three items before the click plus the two just created.
    EXPECT_EQ(w->cdsPR_Ordem_Producao_Receb_Item.recordCount(), 5);

    // A third party's parent lot takes no scrap of the company's.
    session.server.exec("UPDATE CE_Lote SET Proprietario_Lote = 3002 WHERE ID_Lote = 50;");
    // Product 60 appears twice because the list has one entry per item, not per product.
    escolherSucatas({"60", "60", "61"}, {QVariantMap{{"ID_Produto", 61}, {"Descr_Subproduto", "SUCATA DE APARA"}}});
    // The lot now belongs to 3002 and not to the company's own third party 3001. The window was
    // not reloaded after that change, so the owner has to be looked up at the time of the click.
    messages.expect(Information, "Material de Terceiros não permite a criação de Sub-Produtos (Sucata). Somente criação de Sucatas de Terceiros!!!");
    click(w.get(), "btnSucatas");
    // Still the two commands of the first visit: the refusal comes after the choice but before
    // anything is sent.
    EXPECT_EQ(comandos("inserir_subproduto_op_receb").size(), 2);
}

// The gross-weight panel warns at the same limit that makes the finalisation refuse, and the limit
// itself is still accepted.
TEST_F(Recebimento, PainelDoPesoBruto_VermelhoAcimaDe115PorCento)
{
    auto w = abrir<TfrmPR_Ordem_Producao_Receb>();
    // Reads the colour anew at each call, so the same check serves before and after a reload.
    const auto vermelho = [&] { return w->pnlTotal_Peso_Bruto->palette().color(QPalette::Window) == QColor(Qt::red); };
    // The fixture's gross of 10.56 is well below 1.15 times 10.5.
    EXPECT_FALSE(vermelho());
    // Nets 10.5: gross 12.075 is exactly 1.15 times, 12.076 is above.
    session.server.exec("UPDATE PR_Ordem_Producao_Receb_Item SET Qtde_Bruta_Receb_OP_RecItem = 2.025 WHERE ID_Ordem_Producao_Receb_Item = 2;");
    recarregar(*w);
    // 10.05 from item 1 plus 2.025 from item 2.
    EXPECT_EQ(w->pnlTotal_Peso_Bruto->text(), "12,075");
    EXPECT_FALSE(vermelho());
    session.server.exec("UPDATE PR_Ordem_Producao_Receb_Item SET Qtde_Bruta_Receb_OP_RecItem = 2.026 WHERE ID_Ordem_Producao_Receb_Item = 2;");
    recarregar(*w);
    EXPECT_TRUE(vermelho());
}

// Goes through the item menu and then both deletions. The steps build on each other: the lengths
// added for item 2 block its own deletion, but not that of the whole receipt.
TEST_F(Recebimento, MenuDosItens_InspecaoLoteEComprimentos_ExclusaoDeItemEDoRecebimento)
{
    auto w = abrir<TfrmPR_Ordem_Producao_Receb>();
    vx::ClientDataSet &itens = w->cdsPR_Ordem_Producao_Receb_Item;
    // The supplier inspection: only for stock lots, flipped and written at once.
    ASSERT_TRUE(itens.locate(QStringLiteral("ID_Ordem_Producao_Receb_Item"), vx::Value(qint64(1))));
    // Item 1 is meant for sales order 900, so the menu action is refused without asking anything.
    messages.expect(Information, "Só é possível ativar inspeção fornecedor para lotes com destino ESTOQUE");
    w->Ativar_Desativar_Inspecao_Fornecedor->trigger();
    messages.verify();
    ASSERT_TRUE(itens.locate(QStringLiteral("ID_Ordem_Producao_Receb_Item"), vx::Value(qint64(2))));
    // The menu text names what the click will do, not the present state, so it must change as soon
    // as the flag does.
    EXPECT_EQ(w->Ativar_Desativar_Inspecao_Fornecedor->text(), "Ativar Inspeção Fornecedor");
    messages.expect(Confirmation, "Tem certeza que deseja alterar a inspeção do fornecedor para o lote: A000052", Answer::Yes);
    w->Ativar_Desativar_Inspecao_Fornecedor->trigger();
    messages.verify();
    // The flag is on the server without any click on btnConfirmar_Item.
    EXPECT_EQ(servidor("SELECT Aguardar_Inspecao_Fornecedor FROM PR_Ordem_Producao_Receb_Item WHERE ID_Ordem_Producao_Receb = 70 "
                       "AND ID_Ordem_Producao_Receb_Item = 2"),
              "S");
    EXPECT_EQ(w->Ativar_Desativar_Inspecao_Fornecedor->text(), "Desativar Inspeção Fornecedor");

    // The lot change and the lengths get the item's keys.
    JanelaSubstituta alterarLote(QStringLiteral("TfrmAlterar_Lote"));
    modals.expect("TfrmAlterar_Lote", [](QWidget &p) {
        // The warehouse is 1, the one of the receipt's parent lot, and not 3, which the
        // destination of lot 52 gives. The destination type 3 does come from the item.
        EXPECT_EQ(Propriedades_Recebidas(p, {"Serie_Lote", "ID_Lote", "ID_Terceiro", "ID_Almoxarifado", "ID_Tipo_Destino"}),
                  QStringList({"Serie_Lote=A", "ID_Lote=52", "ID_Terceiro=3001", "ID_Almoxarifado=1", "ID_Tipo_Destino=3"}));
    });
    w->EditarLote1->trigger();
    modals.expect<TfrmPR_Ordem_Producao_RecItem_Compr>("TfrmPR_Ordem_Producao_RecItem_Compr", [](TfrmPR_Ordem_Producao_RecItem_Compr &p) {
        EXPECT_EQ(p.ID_Ordem_Producao_Receb, 70);
        EXPECT_EQ(p.ID_Ordem_Producao_Receb_Item, 2);
        // Closed without saving, so the lengths used below are the ones inserted by SQL.
        p.reject();
    });
    w->Comprimentos1->trigger();

    // An item with lengths is not deleted; another goes through the server.
    session.server.exec("INSERT INTO PR_Ordem_Producao_RecItem_Compr (ID_Ordem_Producao_Receb, ID_Ordem_Producao_Receb_Item, "
                        "Ordem_Producao_RecItem_Compr, Qtde_Receb_OP_RecItem_Compr) VALUES (70, 2, 3000, 5);");
    // The menu and the delete button act on the current row, so the item is located again before
    // each of them.
    ASSERT_TRUE(itens.locate(QStringLiteral("ID_Ordem_Producao_Receb_Item"), vx::Value(qint64(2))));
    messages.expect(Information, "Favor efetuar a exclusão dos Comprimentos do item de recebimento antes da exclusão do mesmo!");
    click(w.get(), "btnExcluir_Item");
    messages.verify();
    ASSERT_TRUE(itens.locate(QStringLiteral("ID_Ordem_Producao_Receb_Item"), vx::Value(qint64(1))));
    messages.expect(Confirmation, "Deseja realmente excluir este item? ", Answer::Yes);
    click(w.get(), "btnExcluir_Item");
    messages.verify();
    // The same command serves any item, not just scrap: item 1 is a plate for a sales order.
    EXPECT_EQ(comandos("excluir_subproduto_op_receb"),
              QStringList({"<excluir_subproduto_op_receb><id_ordem_producao_receb>70</id_ordem_producao_receb><id_ordem_producao_receb_item>1"
                           "</id_ordem_producao_receb_item><id_empresa>1</id_empresa></excluir_subproduto_op_receb>"}));
    EXPECT_EQ(coluna(itens, "ID_Ordem_Producao_Receb_Item"), QStringList({"2"}));

    // This deletes the whole receipt, with item 2 and its length still in place.
    messages.expect(Confirmation, "Deseja Excluir este Registro??", Answer::Yes);
    click(w.get(), "btnExcluir");
    EXPECT_EQ(comandos("excluir_pr_ordem_producao_receb_item"),
              QStringList({"<excluir_pr_ordem_producao_receb_item><id_ordem_producao_receb>70</id_ordem_producao_receb>"
                           "</excluir_pr_ordem_producao_receb_item>"}));
    EXPECT_TRUE(receb_Lista(*w).isEmpty());
    // The server removes the lengths along with the items, so no rows are left pointing to a
    // receipt that is gone.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Producao_RecItem_Compr"), "0");
    // With an empty list there is nothing to confirm, so a message takes the place of the
    // question.
    messages.expect(Information, "Não existem registros para excluir.");
    click(w.get(), "btnExcluir");
}
