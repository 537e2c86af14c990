// The process window of a production order: the process shown with its parent lot, plans and
// by-product boxes; a new first process on the order's lot; the saving rules (free balance of
// the lot, external processing with its forecast and payment condition) and the commands a
// saved status-2 process sends; the by-product boxes; the cancellation and the deletion.

#include "client/production/UfrmPR_Ordem_Producao_Processo.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/Comandos_Enviados.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/connection/AppServerConnection.h"
#include "platform/dataset/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"

#include <QLineEdit>
#include <QToolButton>

using namespace vx::test;

namespace {

// Company 1 (own third party 3001). Lot A1001 holds 10 t in warehouse 1; of it, order 21's
// pending process takes 2, order 22 (no process yet) 1, an active sales reservation 0.5 and an
// active lot reservation 0.5: 6 t are free for order 20, which has no process yet. A1002
// belongs to the processor 3002. Order 23 (finalised) has process 1 sent to 3002 under
// purchase order 60 (status 2) and process 2 (status 1, own lot A1003) with a plan of coil and
// one of scrap type 71. Order 24's process 1 on A1001 already has purchase order 61.
const QString kProcessoFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário Teste', 'teste');
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual, Razao_Social_Empresa) VALUES (1, 3001, 'Vandrelux Aços Planos Ltda');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (3001, 1, 'Vandrelux', 'Vandrelux Aços Planos Ltda'), (3002, 1, 'Alfa', 'Metalúrgica Alfa Ltda');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria Prima'), (2, 'Material em Processo');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (5, 1, '28 DDL'), (6, 1, '30/60');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto) VALUES
  (71, 1, 6, 7, 'Sucata Aço'), (72, 1, 6, 8, 'Sucata Zinco'), (79, 1, 6, 9, 'Retalho'), (4, 1, 1, 1, 'Bobina');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Descricao_Produto) VALUES
  (4, 1, 4, 'TON', 'BOBINA SAE 1008'), (40, 1, 71, 'KG', 'SUCATA DE AÇO');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote) VALUES
  (1, 'A', 1001, 4, 'BOBINA A1001', 3001), (1, 'A', 1002, 4, 'BOBINA DE TERCEIRO', 3002), (1, 'A', 1003, 4, 'BOBINA A1003', 3001),
  (1, 'B', 501, 4, 'TIRA 0,60 X 100', 3001);
UPDATE CE_Lote SET ID_Fornecedor = 3002 WHERE Serie_Lote = 'A' AND ID_Lote = 1003;
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Descricao_Material_PV) VALUES (9, 1, 'TIRA DO PEDIDO 0,60 X 50');
INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
  ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, Serie_Lote_Filho, ID_Lote_Filho, ID_Pedido_Venda, ID_Pedido_Venda_Item,
  Descricao_Destino, ID_Resp_Cancelamento) VALUES
  (31, 1, 23, 2, 1, 3, 'B', 501, NULL, NULL, 'Estoque', NULL), (32, 1, 23, 2, 1, 3, 'B', 502, NULL, NULL, 'Estoque', 1),
  (33, 1, 23, 2, 1, 1, 'B', 503, 9, 1, 'Pedido 9/1', NULL);
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento) VALUES (60, 1, 3002, 5), (61, 1, 3002, NULL);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 1001, 1, 3001, 10);
INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,
  ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa) VALUES
  (1, 9, 1, '2024-06-10 00:00:00', 'A', 1001, 1, 3001, 0.5, 'S'), (1, 9, 1, '2024-06-11 00:00:00', 'A', 1001, 1, 3001, 3, 'N');
INSERT INTO CE_Lote_Reserva (ID_Lote_Reserva, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Resp_Inclusao,
  Qtde_Reservada, Reserva_Ativa) VALUES (1, 1, 'A', 1001, 1, 3001, 1, 0.5, 'S'), (2, 1, 'A', 1001, 1, 3001, 1, 1, 'N');
INSERT INTO PR_Status_Ordem_Producao (ID_Status_Ordem_Producao, Descr_Status_Ordem_Producao) VALUES
  (1, 'Em Aberto'), (2, 'Finalizada'), (3, 'Concluída'), (4, 'Cancelada');
INSERT INTO PR_Status_Processo (ID_Status_Processo, Descricao_Status_Processo) VALUES
  (1, 'Pendente'), (2, 'Aguardando Execução'), (3, 'Concluído'), (4, 'Cancelado');
INSERT INTO PR_Tipo_Processo (ID_Tipo_Processo, ID_Empresa, Descricao_Resumida_Processo, Descricao_Processo) VALUES
  (5, 1, 'Slitter', 'Corte longitudinal');
INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Resu_Recurso, Recurso_Disponivel) VALUES
  (7, 1, 'Slitter 1', 'S'), (8, 1, 'CORTE EXTERNO', 'S');
INSERT INTO PR_Parametro (ID_Empresa, ID_Recurso_Corte_Externo) VALUES (1, 8);
INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, Serie_Lote_Inicial, ID_Lote_Inicial, ID_Almoxarifado_Inicial,
  ID_Terceiro_Inicial, Qtde_Produto_Lote_Inicial, Codigo_Unidade, ID_Resp_Ordem_Producao, ID_Status_Ordem_Producao) VALUES
  (20, 1, 'A', 1001, 1, 3001, 6, 'TON', 1, 1), (21, 1, 'A', 1001, 1, 3001, 2, 'TON', 1, 1),
  (22, 1, 'A', 1001, 1, 3001, 1, 'TON', 1, 1), (23, 1, 'A', 1002, 1, 3002, 5, 'TON', 1, 2),
  (24, 1, 'A', 1001, 1, 3001, 1, 'TON', 1, 1);
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno, ID_Terceiro_Processo,
  ID_Condicao_Pagamento, ID_Tipo_Processo, Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Codigo_Unidade,
  Qtde_Processo_Prod_Lote_Pai, ID_Recurso, ID_Status_Processo, Prioridade_Producao_Processo, ID_Pedido_Compra,
  Data_Previsao_Processo, Qtde_Bruta_Lote_Pai, Qtde_Pecas_Lote_Pai, Qtde_Fardos_Lote_Pai) VALUES
  (21, 1, 1, 'S', NULL, NULL, 5, 'A', 1001, 1, 3001, 'TON', 2, 7, 1, 1, NULL, NULL, NULL, NULL, NULL),
  (23, 1, 1, 'N', 3002, 5, 5, 'A', 1002, 1, 3002, 'TON', 5, 8, 2, 1, 60, '2024-06-20 00:00:00', 5.1, 1, 1),
  (23, 2, 1, 'S', NULL, NULL, 5, 'A', 1003, 1, 3001, 'TON', 1, 7, 1, 1, NULL, NULL, NULL, NULL, NULL),
  (24, 1, 1, 'S', NULL, NULL, 5, 'A', 1001, 1, 3001, 'TON', 1, 7, 1, 1, 61, NULL, NULL, NULL, NULL),
  (24, 2, 1, 'S', NULL, NULL, 5, 'A', 1003, 1, 3001, 'TON', 1, 7, 3, 1, NULL, NULL, NULL, NULL, NULL);
INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa,
  ID_Produto_Filho, Descricao_Plano_Corte, Quantidade_Proc_Item, Codigo_Unidade, Qtde_Pecas_Proc_Item) VALUES
  (23, 2, 1, 1, 4, 'TIRAS 100', 0.8, 'TON', 4), (23, 2, 2, 1, 40, 'SUCATA', 0, 'KG', 0);
)");

// Base of the window tests: it loads the shared fixture into the test server and grants the
// session's user a list of behaviours. Derived fixtures pass another list, because the rights must
// be in place before a window is opened. Behaviour 170 covers including, altering and deleting,
// and 82 covers cancelling, as the test without rights shows.
class ProcessoOP : public RegistroTeste {
protected:
    // The default list suits the tests that save, cancel and delete. A subclass that passes its
    // own list replaces it entirely, so any default behaviour it still needs has to be repeated
    // there.
    explicit ProcessoOP(QList<int> comportamentos = {170, 82, 146}) : RegistroTeste(kProcessoFixture)
    {
        session.server.grant({"PR_Ordem_Producao"}, comportamentos);
    }

    // Opens the window on an order, with the given process as the current one; 0 asks for no
    // particular process. Both properties are set before the window is shown, since the loaded
    // order and the selected record depend on them. The caller owns the window, which therefore
    // closes at the end of the test's scope, before the fixture's session goes away.
    std::unique_ptr<TfrmPR_Ordem_Producao_Processo> abrirProcessos(int ordem, int selecionado = 0)
    {
        auto w = std::make_unique<TfrmPR_Ordem_Producao_Processo>(&session.main());
        w->setProperty("ID_Ordem_Producao", ordem);
        w->setProperty("ID_Ordem_Producao_Proc_Selecionado", selecionado);
        showWindow(w.get());
        return w;
    }

    // The commands of these names the server received, in the order sent.
    QStringList comandos(std::initializer_list<const char *> nomes) const
    {
        QStringList lista;
        // The outer loop runs over the server's record, so the result follows the sending order
        // and not the order of the names; a test that asks for two names at once thereby also
        // checks which was sent first. The match is on the whole root tag with its closing
        // bracket, so a name that merely begins another command's name does not match it.
        for (const RecordedCommand &c : session.server.commands())
            for (const char *nome : nomes)
                if (c.input.startsWith(QLatin1Char('<') + QLatin1String(nome) + QLatin1Char('>')))
                    lista << c.input;
        return lista;
    }

    // Queue of expected modal windows: expect() names a window class and gives the handler that
    // answers it, and verify() checks that the expected windows did open. The by-product test uses
    // it for the scrap selection.
    Modals modals;
};

// Swaps 82 and 146 for 148 while keeping 170, which is still needed to press the alter button.
// With this pair a concluded process opens for editing, restricted to its resource.
class ProcessoOPRecurso148 : public ProcessoOP {
protected:
    ProcessoOPRecurso148() : ProcessoOP({170, 148}) {}
};

// Passes an empty list in place of the default, so the user has none of the behaviours and both
// the window and the server must refuse.
class ProcessoOPSem170 : public ProcessoOP {
protected:
    ProcessoOPSem170() : ProcessoOP({}) {}
};

// Gives a field of the process the window is currently on. The value therefore follows the
// navigation buttons and any reload after a save: the same call can read process 2 before
// btnAnterior and process 1 after it.
vx::Field *campoProcesso(TfrmPR_Ordem_Producao_Processo &w, const char *nome)
{
    return w.cdsPR_OP_Processo.fieldByName(QString::fromLatin1(nome));
}

} // namespace

// Opens on process 2 and then steps back to process 1, so that the dependent data (parent lot,
// plans, boxes, menu, cancel button) is checked both on opening and after a move between records.
TEST_F(ProcessoOP, Abrir_ProcessoSelecionado_LotePaiPlanosESucatas)
{
    auto w = abrirProcessos(23, 2);
    EXPECT_EQ(w->windowTitle(), "Processos da Ordem de Produção / Beneficiamento");
    EXPECT_LE(w->sizeHint().width(), 1280);
    EXPECT_LE(w->sizeHint().height(), 800);
    EXPECT_FALSE(w->btnFiltrar->isVisible());
    // Both processes of the order are loaded; the selected number only positions the window on one
    // of them and does not filter the rest.
    EXPECT_EQ(coluna(w->cdsPR_OP_Processo, "ID_Ordem_Producao_Proc"), QStringList({"1", "2"}));
    EXPECT_EQ(campoProcesso(*w, "ID_Ordem_Producao_Proc")->asInteger(), 2);
    // The lot is shown as its series followed by the number padded to six digits: A and 1003 give
    // A001003. The commands and the SQL checks use the unpadded number.
    EXPECT_EQ(w->edtLote_Pai->text(), "A001003");
    EXPECT_EQ(w->edtDescr_Lote_Pai->text(), "BOBINA A1003");
    EXPECT_EQ(w->edtTerceiro_Pai->text(), "Vandrelux Aços Planos Ltda");
    EXPECT_EQ(w->edtAlmox_Pai->text(), "Matéria Prima");
    EXPECT_EQ(coluna(w->cdsPR_OP_Proc_Item, "Descricao_Produto"), QStringList({"BOBINA SAE 1008", "SUCATA DE AÇO"}));
    // One box per by-product type of group 6 other than subgroup 9, left to right.
    ASSERT_EQ(w->Sucatas_Cadastradas.size(), 2u);
    EXPECT_EQ(w->Sucatas_Cadastradas[0]->text(), "Sucata Aço");
    EXPECT_EQ(w->Sucatas_Cadastradas[1]->text(), "Sucata Zinco");
    EXPECT_EQ(w->Sucatas_Cadastradas[1]->x() - w->Sucatas_Cadastradas[0]->x(), 100);
    // Process 2 has a plan of product 40, which is of type 71, so the first box is ticked. None of
    // its plans is of type 72, so the second is not.
    EXPECT_TRUE(w->Sucatas_Cadastradas[0]->isChecked());
    EXPECT_FALSE(w->Sucatas_Cadastradas[1]->isChecked());
    // Order 23 is finalised: a pending process without purchase order may be cancelled.
    EXPECT_FALSE(w->btnCancelar_Processo_OP->isHidden());

    // Moves to process 1, which is external and has no plans. The box ticked for process 2 must be
    // cleared again, otherwise it would show a by-product that this process does not have.
    click(w.get(), "btnAnterior");
    EXPECT_EQ(w->edtTerc_BenefExterno->text(), "Metalúrgica Alfa Ltda");
    EXPECT_EQ(w->edtCondicaoPagamento->text(), "28 DDL");
    EXPECT_FALSE(w->Sucatas_Cadastradas[0]->isChecked());
    EXPECT_TRUE(w->menu_Beneficiamento_Externo->isVisible());
    // It has a purchase order: not cancellable.
    EXPECT_TRUE(w->btnCancelar_Processo_OP->isHidden());
}

// Checks the test sheet on the page model the window returns, so the texts can be compared without
// printing. The header comes from process 2 and the rows from its destinations 31, 32 and 33.
TEST_F(ProcessoOP, FolhaDeEnsaios_CabecalhoDoProcesso_UmaLinhaPorDestinoVivo)
{
    auto w = abrirProcessos(23, 2);
    EXPECT_TRUE(w->menu_Folha_de_Ensaios->isVisible());
    const vx::report::PageModel m = w->Montar_Folha_de_Ensaios();
    ASSERT_EQ(m.pageCount(), 1);
    const auto &p = m.page(0);
    EXPECT_EQ(p.text(QStringLiteral("qrlNome_Empresa")), "Vandrelux Aços Planos Ltda");
    EXPECT_EQ(p.text(QStringLiteral("qrlOP_Processo")), "OP/Processo: 23/2");
    EXPECT_EQ(p.text(QStringLiteral("qrlLote_Pai")), "Lote Pai: A001003 - BOBINA A1003");
    // The supplier is read from the lot (ID_Fornecedor 3002) and shown by its trade name, while
    // the company name at the top is the full corporate one.
    EXPECT_EQ(p.text(QStringLiteral("qrlFornecedor_Lote_Pai")), "Fornecedor: Alfa");
    EXPECT_EQ(p.text(QStringLiteral("qrlDescricao_Processo")), "Processo: Slitter");
    EXPECT_EQ(p.text(QStringLiteral("qrlDescricao_Recurso")), "Recurso: Slitter 1");
    QStringList linhas;
    const auto numeros = p.find(QStringLiteral("qrdbNumero_Destino"));
    const auto lotes = p.find(QStringLiteral("qrdbLote_Filho"));
    const auto descricoes = p.find(QStringLiteral("qrdbDescricao_Lote_Filho"));
    // The three columns are found separately and joined by index below, so their sizes must agree
    // before the loop. The numbers printed are row counters: destinations 31 and 33 come out as 1
    // and 2, with no gap for the cancelled 32.
    ASSERT_EQ(numeros.size(), 2u);
    ASSERT_EQ(lotes.size(), 2u);
    ASSERT_EQ(descricoes.size(), 2u);
    for (std::size_t i = 0; i < numeros.size(); ++i)
        linhas << numeros[i]->text + QLatin1Char('|') + lotes[i]->text + QLatin1Char('|') + descricoes[i]->text;
    // The cancelled destination is left out; a sales-order destination shows the order item's material.
    EXPECT_EQ(linhas, QStringList({"1|B000501|TIRA 0,60 X 100", "2|B000503|TIRA DO PEDIDO 0,60 X 50"}));
}

// Follows a new process from the defaults copied from the order to the saved row, including a
// number that is taken by someone else between the insertion and the save.
TEST_F(ProcessoOP, Incluir_PrimeiroProcesso_LoteDaOrdem_SalvoComONumeroSeguinte)
{
    auto w = abrirProcessos(20);
    click(w.get(), "btnIncluir");
    ASSERT_TRUE(w->Editando());
    EXPECT_EQ(campoProcesso(*w, "ID_Ordem_Producao_Proc")->asInteger(), 1);
    EXPECT_EQ(campoProcesso(*w, "Serie_Lote_Pai")->asString(), "A");
    EXPECT_EQ(campoProcesso(*w, "ID_Lote_Pai")->asInteger(), 1001);
    // Order 20 starts with 6 t of lot A1001, and the whole amount is proposed for its first
    // process. It is also exactly what the lot has free, so the proposal can be saved unchanged.
    EXPECT_EQ(campoProcesso(*w, "Qtde_Processo_Prod_Lote_Pai")->asDecimal(), vx::Decimal::fromString(u"6"));
    EXPECT_EQ(campoProcesso(*w, "ID_Almoxarifado_Pai")->asInteger(), 1);
    EXPECT_EQ(campoProcesso(*w, "ID_Terceiro_Pai")->asInteger(), 3001);
    EXPECT_EQ(campoProcesso(*w, "Codigo_Unidade")->asString(), "TON");
    EXPECT_EQ(campoProcesso(*w, "Processo_Interno")->asString(), "S");
    EXPECT_EQ(campoProcesso(*w, "ID_Status_Processo")->asInteger(), 1);
    EXPECT_EQ(campoProcesso(*w, "Prioridade_Producao_Processo")->asInteger(), 1);
    // The first process works on the order's initial lot, so there is no lot to search for. The
    // plans stay closed as well while the process is being edited; they open again once it is
    // saved.
    EXPECT_FALSE(w->btnProcura_Lote->isEnabled());
    EXPECT_FALSE(w->dbgItens->isEnabled());
    EXPECT_EQ(w->edtLote_Pai->text(), "A001001");

    campoProcesso(*w, "ID_Tipo_Processo")->setAsInteger(5);
    campoProcesso(*w, "ID_Recurso")->setAsInteger(7);
    // Another workstation took number 1 meanwhile: the server gives the next free one.
    session.server.exec(QStringLiteral("INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa,"
                                       " ID_Status_Processo, Qtde_Processo_Prod_Lote_Pai) VALUES (20, 1, 1, 4, 0);"));
    // The window proposed number 1, but the saved row gets 2, and the window must then show 2,
    // because later commands identify the process by that number. The competing row is cancelled
    // (status 4) and has quantity 0, so it neither uses up the lot's balance nor matches the query
    // below, which filters on status 1.
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT ID_Ordem_Producao_Proc || '|' || Serie_Lote_Pai || ID_Lote_Pai || '|' || ID_Recurso || '|' ||"
                       " Processo_Interno || '|' || ID_Status_Processo FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = 20"
                       " AND ID_Status_Processo = 1"),
              "2|A1001|7|S|1");
    EXPECT_EQ(campoProcesso(*w, "ID_Ordem_Producao_Proc")->asInteger(), 2);
    EXPECT_TRUE(w->dbgItens->isEnabled());
    // The new process has status 1, so saving it sends no update command. The test of the status 2
    // process below shows the case where one is sent.
    EXPECT_TRUE(comandos({"update_pr_ordem_producao_processo"}).isEmpty());
}

// Tries the limit of the free balance from both sides, then a process that is exempt from it, and
// finally a zero quantity, which is refused with a message of its own.
TEST_F(ProcessoOP, Gravar_SaldoLivreDoLote_SeisToneladas_PedidoDeCompraDispensa)
{
    struct Caso {
        int ordem;
        const char *quantidade;
        bool salva;
    };
    // The free balance is 10 - 2 (order 21) - 1 (order 22) - 0.5 - 0.5 = 6. So 6.000 is saved and
    // 6.001 refused for order 20, while the same 6.001 passes for order 24, whose process already
    // has a purchase order. That process's own 1 t is not deducted either, or the limit would be
    // 5.
    const Caso casos[] = {{20, "6.000", true}, {20, "6.001", false}, {24, "6.001", true}, {20, "0", false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.ordem).arg(QLatin1String(c.quantidade)).toStdString());
        // Each case must start with order 20 having no process. Without this, the 6 t saved by the
        // first case would use up the lot, and the next insertion would no longer be a first
        // process.
        session.server.exec(QStringLiteral("DELETE FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = 20;"));
        auto w = abrirProcessos(c.ordem, 1);
        // Order 20 has nothing to alter, so its cases insert a process; order 24 already has
        // process 1, which was selected on opening, and its case alters it.
        click(w.get(), c.ordem == 20 ? "btnIncluir" : "btnAlterar");
        ASSERT_TRUE(w->Editando());
        campoProcesso(*w, "ID_Tipo_Processo")->setAsInteger(5);
        campoProcesso(*w, "ID_Recurso")->setAsInteger(7);
        campoProcesso(*w, "Qtde_Processo_Prod_Lote_Pai")->setAsDecimal(vx::Decimal::fromString(QString::fromLatin1(c.quantidade)));
        if (QLatin1String(c.quantidade) == QLatin1String("0"))
            messages.expect(Information, "Quantidade informada para o Lote Pai não permitida");
        else if (!c.salva)
            messages.expect(Information, "Quantidade Disponível não permitida para o Lote/Almoxarifado/Terceiro");
        click(w.get(), "btnconfirmar");
        messages.verify();
        EXPECT_EQ(w->Editando(), !c.salva);
        // Quantities are compared as whole thousandths, rounded the same way here and in the SQL,
        // so that a floating-point remainder cannot decide the result: 6.001 becomes 6001 on both
        // sides.
        const int milesimos = int(QString::fromLatin1(c.quantidade).toDouble() * 1000 + 0.5);
        EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = %1"
                                          " AND CAST(Qtde_Processo_Prod_Lote_Pai * 1000 + 0.5 AS INTEGER) = %2")
                               .arg(c.ordem)
                               .arg(milesimos)),
                  c.salva ? "1" : "0");
        // A refused save leaves the window in edit mode, so the edit is dropped before the window
        // is destroyed at the end of the iteration.
        if (w->Editando())
            click(w.get(), "btnCancelar");
    }
}

// Goes through the rules of an external process in the order in which the save meets them: first
// the forecast date, then the payment condition. Each missing value has to be supplied before the
// next rule can show itself.
TEST_F(ProcessoOP, Externo_RecursoDeCorteExterno_PrevisaoECondicaoDePagamento)
{
    auto w = abrirProcessos(20);
    click(w.get(), "btnIncluir");
    campoProcesso(*w, "ID_Tipo_Processo")->setAsInteger(5);
    // Choosing "Não" fills in resource 8, the external cutting resource of the company's
    // parameters (ID_Recurso_Corte_Externo), and locks the resource list. In exchange the third
    // party becomes required and its search button is enabled.
    escolher(w->cbProcesso_Interno, QStringLiteral("Não"));
    EXPECT_EQ(campoProcesso(*w, "ID_Recurso")->asInteger(), 8);
    EXPECT_TRUE(campoProcesso(*w, "ID_Terceiro_Processo")->required());
    EXPECT_FALSE(w->dblkpRecurso->isEnabled());
    EXPECT_TRUE(w->btnProcura_Terceiro->isEnabled());
    campoProcesso(*w, "ID_Terceiro_Processo")->setAsInteger(3002);

    messages.expect(Information,
                    "É obrigatório informar a Data de Previsão de retorno de mercadorias enviadas para Beneficiamento Externo!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // With the forecast filled in, the save reaches the payment condition. Its absence is not an
    // error but a question, and the answer No must leave the window editing and the server without
    // a row.
    campoProcesso(*w, "Data_Previsao_Processo")->setAsDateTime(QDateTime(QDate(2024, 7, 1), QTime()));
    messages.expect(Confirmation,
                    "Condição de pagamento não informada para Ordem de Beneficiamento Externo! O retorno deste material somente "
                    "poderá ser recebido \"Sem Condições de Beneficiamento\" ou \"Retorno de Mercadoria\"! Confirma mesmo assim?",
                    Answer::No);
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = 20"), "0");

    // Back to internal: the resource is the user's to choose again.
    escolher(w->cbProcesso_Interno, QStringLiteral("Sim"));
    EXPECT_EQ(campoProcesso(*w, "ID_Recurso")->asInteger(), 0);
    EXPECT_FALSE(campoProcesso(*w, "ID_Terceiro_Processo")->required());
    EXPECT_TRUE(w->dblkpRecurso->isEnabled());
}

// Saves process 1 of order 23 twice: first with a new payment condition, which touches the
// purchase order and creates the expedition, then with that expedition in place, which limits what
// may still be changed.
TEST_F(ProcessoOP, Gravar_ProcessoStatus2_CondicaoAlterada_PedidoEExpedicao)
{
    auto w = abrirProcessos(23, 1);
    click(w.get(), "btnAlterar");
    ASSERT_TRUE(w->Editando());
    campoProcesso(*w, "ID_Condicao_Pagamento")->setAsInteger(6);
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // Both names are asked for in one call so that the order is checked too: the purchase order
    // gets condition 6 first, and the update of the process follows.
    EXPECT_EQ(comandos({"alterar_pedido_compra_de_beneficiamento", "update_pr_ordem_producao_processo"}),
              QStringList({"<alterar_pedido_compra_de_beneficiamento><id_pedido_compra>60</id_pedido_compra>"
                           "<id_condicao_pagamento>6</id_condicao_pagamento></alterar_pedido_compra_de_beneficiamento>",
                           "<update_pr_ordem_producao_processo><id_ordem_producao>23</id_ordem_producao>"
                           "<id_ordem_producao_processo>1</id_ordem_producao_processo><incluir_expedicao>-1</incluir_expedicao>"
                           "</update_pr_ordem_producao_processo>"}));
    // The server sent the material out: a waiting expedition of the parent lot.
    EXPECT_EQ(servidor("SELECT E.Serie_Lote || E.ID_Lote || '|' || E.ID_Status_Expedicao FROM PR_Expedicao E JOIN"
                       " PR_Ordem_Producao_Processo P ON P.ID_Expedicao = E.ID_Expedicao WHERE P.ID_Ordem_Producao = 23"),
              "A1002|1");
    EXPECT_EQ(w->edtCondicaoPagamento->text(), "30/60");
    // The condition is kept in two places, the process and purchase order 60. The command must
    // bring the second from 5 to 6, or the two would disagree.
    EXPECT_EQ(servidor("SELECT ID_Condicao_Pagamento FROM CO_Pedido WHERE ID_Pedido_Compra = 60"), "6");

    // With the live expedition the processor stays; the forecast may still change.
    click(w.get(), "btnAlterar");
    campoProcesso(*w, "ID_Terceiro_Processo")->setAsInteger(3001);
    messages.expect(Information, "Processo Externo possui Ordem de Expedição vinculada. Favor cancelá-la para que seja possível "
                                 "efetuar modificações no Processo!!!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // Putting 3002 back restores the processor the expedition was made for, which lifts the
    // refusal. The window was still editing, so the forecast can be changed and saved in the same
    // edit.
    campoProcesso(*w, "ID_Terceiro_Processo")->setAsInteger(3002);
    campoProcesso(*w, "Data_Previsao_Processo")->setAsDateTime(QDateTime(QDate(2024, 7, 5), QTime()));
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // The count is still one: the second save left the condition at 6, so no further command went
    // to the purchase order.
    EXPECT_EQ(comandos({"alterar_pedido_compra_de_beneficiamento"}).size(), 1);
}

// Ticks and clears by-product boxes, first on a process whose parent lot belongs to a third party
// and then on one with the company's own lot. It covers a refusal, an insertion, an abandoned
// choice and a deletion.
TEST_F(ProcessoOP, SubProdutos_TerceiroRecusa_ProprioInsere_DesmarcarExclui)
{
    auto w = abrirProcessos(23, 1); // parent lot A1002 of the processor
    // Takes the place of the scrap selection window, so that the handlers below can answer through
    // its properties. It has to stay alive until the last click that opens the selection.
    JanelaSubstituta sucatas(QStringLiteral("TfrmPR_Seleciona_Sucata"));
    // Queues one answer for the next selection window: it checks the product type the process
    // window passed in, then returns product 40 as chosen. The type is captured by value because
    // the handler runs later, on the click.
    const auto escolherSucata = [&](int tipo) {
        modals.expect(QStringLiteral("TfrmPR_Seleciona_Sucata"), [tipo](QWidget &s) {
            EXPECT_EQ(s.property("ID_Tipo_Produto").toInt(), tipo);
            s.setProperty("Produto_Selecionado", true);
            s.setProperty("ID_Produto", 40);
            s.setProperty("Descricao_Produto", QStringLiteral("SUCATA DE AÇO"));
        });
    };
    // The refusal comes after the choice: the selection opens for type 72 and is answered, and
    // then the owner of lot A1002 (3002, not the company's 3001) stops the insertion. The box must
    // go back to unticked, since nothing was sent.
    escolherSucata(72);
    messages.expect(Information, "Material de Terceiros não permite a criação de Sub-Produtos (Sucata). Somente criação de Sucatas de "
                                 "Terceiros!!!");
    w->Sucatas_Cadastradas[1]->click();
    messages.verify();
    modals.verify();
    EXPECT_FALSE(w->Sucatas_Cadastradas[1]->isChecked());
    EXPECT_TRUE(comandos({"inserir_subproduto_op"}).isEmpty());

    click(w.get(), "btnProximo"); // process 2, own lot A1003
    escolherSucata(72);
    w->Sucatas_Cadastradas[1]->click();
    modals.verify();
    // The new plan gets item number 3, after the existing items 1 and 2. The product and its
    // description are those returned by the selection window, and the responsible is the session's
    // user.
    EXPECT_EQ(comandos({"inserir_subproduto_op"}),
              QStringList({"<inserir_subproduto_op><id_ordem_producao>23</id_ordem_producao><id_ordem_producao_proc>2"
                           "</id_ordem_producao_proc><id_ordem_producao_proc_item>3</id_ordem_producao_proc_item><id_empresa>1"
                           "</id_empresa><id_produto>40</id_produto><descr_subproduto>SUCATA DE AÇO</descr_subproduto>"
                           "<id_responsavel>1</id_responsavel></inserir_subproduto_op>"}));
    EXPECT_EQ(w->cdsPR_OP_Proc_Item.recordCount(), 3);

    // Nothing chosen: the box goes back.
    modals.expect(QStringLiteral("TfrmPR_Seleciona_Sucata"), [](QWidget &) {});
    // Makes sure the box is off before the click, so that the click ticks it and opens the
    // selection. Starting from a ticked box, the click would be a clearing and would delete
    // by-products instead.
    w->Sucatas_Cadastradas[1]->setChecked(false);
    w->Sucatas_Cadastradas[1]->click();
    EXPECT_FALSE(w->Sucatas_Cadastradas[1]->isChecked());

    // Clearing a box asks nothing.
    ASSERT_TRUE(w->Sucatas_Cadastradas[0]->isChecked());
    // The deletion goes by product type, not by item. Items 2 and 3 both hold product 40, which is
    // of type 71, so both are removed although the third was added through the box of type 72. The
    // coil plan is the one that remains.
    w->Sucatas_Cadastradas[0]->click();
    EXPECT_EQ(comandos({"excluir_subproduto_op"}),
              QStringList({"<excluir_subproduto_op><id_ordem_producao>23</id_ordem_producao><id_ordem_producao_proc>2"
                           "</id_ordem_producao_proc><id_empresa>1</id_empresa><id_tipo_produto>71</id_tipo_produto>"
                           "</excluir_subproduto_op>"}));
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item WHERE ID_Ordem_Producao = 23"), "1");
    EXPECT_EQ(w->cdsPR_OP_Proc_Item.recordCount(), 1);
}

// Cancels twice: a reason of blanks is refused and nothing is sent, then a real reason goes
// through and the window shows the cancelled process.
TEST_F(ProcessoOP, Cancelar_ConfirmacaoMotivo_EnviaEStatus4)
{
    auto w = abrirProcessos(23, 2);
    messages.expect(Confirmation, "Este item será cancelado.\rConfirma a Operação?", Answer::Yes)
        .expectInput("Informe o motivo :", QStringLiteral("   "))
        .expect(Information, "Deve ser Informado o Motivo do Cancelamento!");
    click(w.get(), "btnCancelar_Processo_OP");
    messages.verify();
    EXPECT_TRUE(comandos({"cancelar_ordem_de_producao"}).isEmpty());

    // The spaces around the reason are typed on purpose: the command below carries it trimmed. The
    // same trimming is what makes the three blanks above count as no reason.
    messages.expect(Confirmation, "Este item será cancelado.\rConfirma a Operação?", Answer::Yes)
        .expectInput("Informe o motivo :", QStringLiteral(" Erro de programação "));
    click(w.get(), "btnCancelar_Processo_OP");
    messages.verify();
    EXPECT_EQ(comandos({"cancelar_ordem_de_producao"}),
              QStringList({"<cancelar_ordem_de_producao><id_ordem_producao>23</id_ordem_producao><id_ordem_producao_processo>2"
                           "</id_ordem_producao_processo><id_resp_cancelamento>1</id_resp_cancelamento><motivo_cancelamento>Erro de "
                           "programação</motivo_cancelamento></cancelar_ordem_de_producao>"}));
    // After the command the window must still be on process 2, now with status 4. Had it gone back
    // to the first record, the checks of the buttons below would be about process 1.
    EXPECT_EQ(campoProcesso(*w, "ID_Ordem_Producao_Proc")->asInteger(), 2);
    EXPECT_EQ(campoProcesso(*w, "ID_Status_Processo")->asInteger(), 4);
    EXPECT_TRUE(w->btnDados_Cancelamento->isEnabled());
    EXPECT_TRUE(w->btnCancelar_Processo_OP->isHidden());
    messages.expect(Information, "Alteração não Permitida! Processo já Concluído ou Cancelado!");
    click(w.get(), "btnAlterar");
    messages.verify();
}

// Deletes the process of an open order, then tries the same on a finalised one.
TEST_F(ProcessoOP, Excluir_SemExpedicao_EnviaZero_StatusDaOrdemImpede)
{
    auto w = abrirProcessos(21, 1);
    messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes);
    click(w.get(), "btnExcluir");
    messages.verify();
    // The process has no expedition, and the command says so with 0 instead of leaving the element
    // out.
    EXPECT_EQ(comandos({"excluir_pr_expedicao_de_processo_op"}),
              QStringList({"<excluir_pr_expedicao_de_processo_op><id_ordem_producao>21</id_ordem_producao>"
                           "<id_ordem_producao_processo>1</id_ordem_producao_processo><id_expedicao>0</id_expedicao>"
                           "</excluir_pr_expedicao_de_processo_op>"}));
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = 21"), "0");
    EXPECT_TRUE(w->cdsPR_OP_Processo.isEmpty());

    auto finalizada = abrirProcessos(23, 2);
    // Process 2 is pending, like the one just deleted, but its order 23 is finalised. The refusal
    // comes at once, without the confirmation question.
    messages.expect(Information, "Processo em Status que Impede a Exclusão!");
    click(finalizada.get(), "btnExcluir");
    messages.verify();
}

// Checks the rights twice: at the window's buttons, and on the server with commands sent without
// going through the window.
TEST_F(ProcessoOPSem170, IncluirAlterarExcluir_SemComportamento170_Recusados)
{
    auto w = abrirProcessos(23, 2);
    for (const char *botao : {"btnIncluir", "btnAlterar", "btnExcluir"}) {
        messages.expect(Information, "Você não tem permissão para realizar esta ação!");
        click(w.get(), botao);
        messages.verify();
        EXPECT_FALSE(w->Editando());
    }
    // Cancelling needs behaviour 82: the button stays hidden.
    EXPECT_TRUE(w->btnCancelar_Processo_OP->isHidden());
    // The server asks the same rights, whoever sends the command.
    for (const char *raiz : {"cancelar_ordem_de_producao", "excluir_pr_expedicao_de_processo_op"}) {
        // One document serves both commands: it carries the elements of the cancellation and of
        // the deletion, and only the root name changes. The root is created first because the
        // elements are added under it.
        QDomDocument comando;
        Criar_Raiz_XML(comando, QString::fromLatin1(raiz));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QStringLiteral("23"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_processo"), QStringLiteral("2"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_cancelamento"), QStringLiteral("1"));
        Adicionar_Elemento_XML(comando, QStringLiteral("motivo_cancelamento"), QStringLiteral("Teste"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_expedicao"), QStringLiteral("0"));
        try {
            // The refusal arrives as an exception, so the next line is reached when the server
            // accepted the command. ADD_FAILURE records that without ending the test, and the
            // second command is still tried.
            Executar_Comando(Enviar_Comando_SPR, comando);
            ADD_FAILURE() << raiz << " was not refused";
        } catch (const vx::ConnectionError &e) {
            EXPECT_EQ(e.message(), "Você não tem Habilitação para acessar este Recurso do Sistema!");
        }
    }
    // Reading the status shows both refusals at once: a cancellation would have left 4, and a
    // deletion no row at all.
    EXPECT_EQ(servidor("SELECT ID_Status_Processo FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = 23"
                       " AND ID_Ordem_Producao_Proc = 2"),
              "1");
}

// Process 2 of order 24 is concluded (status 3). Behaviour 148 lets it be opened for editing, with
// the resource free and the other controls checked here locked.
TEST_F(ProcessoOPRecurso148, ProcessoConcluido_SomenteORecursoMuda)
{
    auto w = abrirProcessos(24, 2);
    click(w.get(), "btnAlterar");
    ASSERT_TRUE(w->Editando());
    EXPECT_TRUE(w->dblkpRecurso->isEnabled());
    EXPECT_FALSE(w->dbedtObservacao->isEnabled());
    EXPECT_FALSE(w->dbedtPrioridade->isEnabled());
    EXPECT_FALSE(w->gbSucatas->isEnabled());
    campoProcesso(*w, "ID_Recurso")->setAsInteger(8);
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT ID_Recurso FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = 24 AND ID_Ordem_Producao_Proc = 2"),
              "8");
    // The lock belongs to that one edit. After the save the controls must be enabled again,
    // otherwise the next process shown in the same window would inherit it.
    EXPECT_TRUE(w->dbedtObservacao->isEnabled());
    EXPECT_TRUE(w->gbSucatas->isEnabled());
}
