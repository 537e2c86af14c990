// The production order window: the default list (open orders of the user and company), the
// order shown with its processes and header texts, the insert with the lot choice and the
// saving rules, the finalisation and deletion commands with the server's refusals, the order
// opened alone by another window with its cancellation data, and the registers' behaviour of
// the window's buttons by status.

#include "client/production/UfrmPR_Ordem_Producao.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmMotivo_de_Cancelamento.h"
#include "client/shell/XML_Comandos.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/Comandos_Enviados.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/connection/AppServerConnection.h"
#include "platform/dataset/Field.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QToolButton>

using namespace vx::test;

namespace {

// Company 1 (its own third party 3001), users 1 (the test's) and 2. Orders of company 1:
// 120 (user 1, open, one process on lot B1234567), 121 (user 1, open, no process), 123 (user
// 1, open, one process), 78 (user 1, finalised), 77 (user 2, cancelled); 124 of company 2.
// Lot A1005 in warehouse 2 of third party 3005 is the parent of a process waiting for
// execution; A1009 awaits a quality inspection.
const QString kOrdemProducaoFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário Teste', 'teste'), (2, 'Ana Souza', 'ana');
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 3001), (2, 3004);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (3001, 1, 'Vandrelux', 'Vandrelux Aços Planos Ltda'), (3002, 1, 'Alfa', 'Metalúrgica Alfa Ltda'),
  (3005, 1, 'Beta', 'Zincagem Beta Ltda');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria Prima'), (2, 'Material em Processo'),
  (3, 'Produto Acabado');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Codigo_Unidade, Descricao_Produto) VALUES (4, 1, 'TON', 'BOBINA SAE 1008');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote) VALUES
  (1, 'A', 1001, 4, 'BOBINA A1001', 3001), (1, 'A', 1002, 4, 'BOBINA A1002', 3001), (1, 'A', 1003, 4, 'BOBINA A1003', 3002),
  (1, 'A', 1004, 4, 'BOBINA A1004', 3005), (1, 'A', 1005, 4, 'BOBINA A1005', 3005), (1, 'A', 1009, 4, 'BOBINA A1009', 3001),
  (1, 'B', 1234567, 4, 'BOBINA LONGA', 3001);
INSERT INTO CQ_Inspecao (ID_Inspecao, ID_Empresa, Serie_Lote, ID_Lote, ID_Status_Inspecao) VALUES (1, 1, 'A', 1009, 1);
INSERT INTO PR_Status_Ordem_Producao (ID_Status_Ordem_Producao, Descr_Status_Ordem_Producao) VALUES
  (1, 'Em Aberto'), (2, 'Finalizada'), (3, 'Concluída'), (4, 'Cancelada');
INSERT INTO PR_Status_Processo (ID_Status_Processo, Descricao_Status_Processo) VALUES (1, 'Pendente'), (2, 'Aguardando Execução');
INSERT INTO PR_Tipo_Processo (ID_Tipo_Processo, ID_Empresa, Descricao_Resumida_Processo, Descricao_Processo) VALUES
  (5, 1, 'Slitter', 'Corte longitudinal');
INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Resu_Recurso) VALUES (7, 1, 'Slitter 1');
INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, Serie_Lote_Inicial, ID_Lote_Inicial, ID_Almoxarifado_Inicial,
  ID_Terceiro_Inicial, Qtde_Produto_Lote_Inicial, Codigo_Unidade, Data_Ordem_Producao, ID_Resp_Ordem_Producao,
  ID_Status_Ordem_Producao, Motivo_Cancelamento, ID_Resp_Cancelamento, Data_Cancelamento) VALUES
  (120, 1, 'A', 1001, 1, 3001, 10, 'TON', '2024-04-01 08:00:00', 1, 1, NULL, NULL, NULL),
  (121, 1, 'A', 1002, 1, 3001, 9, 'TON', '2024-04-02 08:00:00', 1, 1, NULL, NULL, NULL),
  (123, 1, 'A', 1003, 2, 3002, 5, 'TON', '2024-04-03 08:00:00', 1, 1, NULL, NULL, NULL),
  (78, 1, 'A', 1001, 1, 3001, 3, 'TON', '2024-03-01 08:00:00', 1, 2, NULL, NULL, NULL),
  (77, 1, 'A', 1002, 1, 3001, 4, 'TON', '2024-03-02 08:00:00', 2, 4, 'Cliente desistiu', 2, '2024-03-05 10:30:00'),
  (124, 2, 'A', 1001, 1, 3001, 1, 'TON', '2024-04-04 08:00:00', 1, 1, NULL, NULL, NULL);
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno, ID_Tipo_Processo,
  Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, ID_Recurso, ID_Status_Processo) VALUES
  (120, 1, 1, 'S', 5, 'B', 1234567, 1, 3001, 7, 1),
  (123, 1, 1, 'S', 5, 'A', 1003, 2, 3002, 7, 1),
  (9, 1, 1, 'N', 5, 'A', 1005, 2, 3005, 7, 2);
)");

// Base of the order tests. Data, rights and behaviours are set up before a window opens; the
// helpers then open the window, choose lots through the picker and read what was sent to the
// server.
class OrdemProducao : public RegistroTeste {
protected:
    // Behaviour 170 is granted by default because inserting and deleting orders need it; a derived
    // class passes another list to go without.
    explicit OrdemProducao(QList<int> comportamentos = {170}) : RegistroTeste(kOrdemProducaoFixture)
    {
        session.server.grant({"PR_Ordem_Producao"}, comportamentos);
    }

    // Opens the window on the default list, or on one order alone when a number above zero is
    // given. The property is set before the window is shown, in the same order as the registry's
    // callback in the cancellation test, so that the first load already follows it.
    std::unique_ptr<TfrmPR_Ordem_Producao> abrirOrdem(int ID_OP_a_Retornar = 0)
    {
        auto w = std::make_unique<TfrmPR_Ordem_Producao>(&session.main());
        if (ID_OP_a_Retornar > 0)
            w->setProperty("ID_OP_a_Retornar", ID_OP_a_Retornar);
        showWindow(w.get());
        return w;
    }

    // The commands sent whose root element is the given one, in order of sending. Those the server
    // refused are in the list too, which matters when counting or indexing.
    QStringList comandos(const char *raiz) const { return comandosEnviados(session.server, QString::fromLatin1(raiz)); }

    // Chooses a lot in the tree picker behind the lot button. Balance and reserved quantity are
    // given as text with a decimal point; the window takes the difference as the available
    // quantity.
    void escolherLote(TfrmPR_Ordem_Producao &w, const char *serie, int lote, int almoxarifado, int terceiro, const char *saldo,
                      const char *reservado)
    {
        Escolher_Lote_na_Arvore(modals, &w, "btnProcura_Lote", 1, {serie, lote, almoxarifado, terceiro, saldo, reservado});
    }

    // Asks for the widget's own hidden state rather than isVisible, which would also be false
    // whenever a parent is not on screen.
    static bool visivel(const QWidget *w) { return !w->isHidden(); }

    Modals modals;
};

// The same data for a user without behaviour 170.
class OrdemProducaoSem170 : public OrdemProducao {
protected:
    OrdemProducaoSem170() : OrdemProducao({}) {}
};

// Numbers of the orders in the list, in list order. Tests read the current order right after
// calling this, so they count on coluna keeping the current row.
QStringList ordens(TfrmPR_Ordem_Producao &w) { return coluna(w.cdsPR_Ordem_Producao, "ID_Ordem_Producao"); }

} // namespace

TEST_F(OrdemProducao, ListaPadrao_OrdensAbertasDoUsuarioEEmpresa_ProcessosECabecalhoDaPrimeira)
{
    auto w = abrirOrdem();
    EXPECT_EQ(w->windowTitle(), "Ordem de Produção / Beneficiamento");
    // Left out are 78 (finalised), 77 (cancelled and of user 2) and 124 (company 2).
    EXPECT_EQ(ordens(*w), QStringList({"120", "121", "123"}));
    EXPECT_FALSE(w->Sentenca_SQL_Padrao.contains(QStringLiteral("Order By"), Qt::CaseInsensitive));
    EXPECT_EQ(w->cdsPR_Ordem_Producao.fieldByName(QStringLiteral("ID_Ordem_Producao"))->asInteger(), 120);
    vx::ClientDataSet &p = w->cdsPR_Ordem_Producao_Processo;
    // The processes shown are those of the current order, 120.
    EXPECT_EQ(coluna(p, "ID_Ordem_Producao_Proc"), QStringList({"1"}));
    // Processo_Interno 'S' is shown as a word.
    EXPECT_EQ(coluna(p, "Tipo_Processo"), QStringList({"Interno"}));
    EXPECT_EQ(coluna(p, "Descricao_Resumida_Processo"), QStringList({"Slitter"}));
    // A seven-digit lot number is shown whole, never cut to six digits.
    EXPECT_EQ(coluna(p, "Numero_de_Lote_Pai"), QStringList({"B1234567"}));
    EXPECT_EQ(coluna(p, "Descricao_Resu_Recurso"), QStringList({"Slitter 1"}));
    EXPECT_EQ(coluna(p, "Descricao_Status_Processo"), QStringList({"Pendente"}));
    // Shorter numbers are padded to six digits, so A and 1001 give A001001.
    EXPECT_EQ(w->edtLote->text(), "A001001");
    EXPECT_EQ(w->edtDescr_Lote->text(), "BOBINA A1001");
    EXPECT_EQ(w->edtResponsavel->text(), "Usuário Teste");
    EXPECT_EQ(w->edtTerceiro_Inicial->text(), "Vandrelux Aços Planos Ltda");
    EXPECT_EQ(w->edtAlmox_Inicial->text(), "Matéria Prima");
    // An open order can be finalised but not printed; once finalised, the two buttons change
    // places.
    EXPECT_TRUE(visivel(w->btnFinalizar));
    EXPECT_FALSE(visivel(w->btnImprimir));
    EXPECT_FALSE(w->btnDados_Cancelamento->isEnabled());

    // Moves to 121, which has no process. The process list has to empty and the header texts have
    // to change with the current row, without a reload by hand.
    click(w.get(), "btnProximo");
    EXPECT_TRUE(coluna(p, "ID_Ordem_Producao_Proc").isEmpty());
    EXPECT_EQ(w->edtLote->text(), "A001002");
}

TEST_F(OrdemProducao, AbertaPeloRegistro_SomenteAOrdemPedida_DadosDoCancelamento)
{
    // Set inside the handler and checked at the end, so the test cannot pass without the window
    // having been shown.
    int mostrada = 0;
    modals.expect<TfrmPR_Ordem_Producao>("TfrmPR_Ordem_Producao", [&](TfrmPR_Ordem_Producao &w) {
        mostrada = 1;
        // Order 77 is cancelled and belongs to user 2, so the default list would not hold it. The
        // requested number takes the place of the default conditions and brings no other order
        // along.
        EXPECT_EQ(ordens(w), QStringList({"77"}));
        EXPECT_TRUE(w.btnDados_Cancelamento->isEnabled());
        EXPECT_FALSE(visivel(w.btnFinalizar));
        // Announced inside the outer handler, just before the click that opens this second window
        // on top of the first.
        modals.expect<TfrmMotivo_de_Cancelamento>("TfrmMotivo_de_Cancelamento", [](TfrmMotivo_de_Cancelamento &m) {
            EXPECT_EQ(m.Identificador_Processo, "OP: 77");
            // The stored 2024-03-05 10:30:00 is handed over as text in the day-first format.
            EXPECT_EQ(m.Data_Cancelamento, "05/03/2024 10:30:00");
            EXPECT_EQ(m.Motivo_Cancelamento, "Cliente desistiu");
            // The person responsible is passed on as a number, not as a name.
            EXPECT_EQ(m.ID_Entidade_Resp_Cancelamento, 2);
        });
        click(&w, "btnDados_Cancelamento");
        // Status 4 blocks the alteration with a message, and the window stays out of editing.
        messages.expect(Information, "Alteração não permitida! Verifique o status!");
        click(&w, "btnAlterar");
        messages.verify();
        EXPECT_FALSE(w.Editando());
        w.reject();
    });
    // The callback sets the order number on the new window before it is shown, which is how
    // another window asks for a single order.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Ordem_Producao"), &session.main(),
                                        [](QWidget &w) { w.setProperty("ID_OP_a_Retornar", 77); });
    modals.verify();
    EXPECT_EQ(mostrada, 1);
}

TEST_F(OrdemProducaoSem170, Incluir_SemComportamento170_Recusado)
{
    auto w = abrirOrdem();
    // The refusal comes at the button, before the window enters editing.
    messages.expect(Information, "Você não tem permissão para realizar esta ação!");
    click(w.get(), "btnIncluir");
    messages.verify();
    EXPECT_FALSE(w->Editando());
    EXPECT_FALSE(w->btnProcura_Lote->isEnabled());
    // The server asks the same behaviour of the deletion, whoever sends it.
    QDomDocument comando;
    // Builds the deletion by hand, so the window's own checks are not involved. Order 121 is open,
    // has no process and belongs to this user, which leaves the lacking behaviour as the reason
    // for the refusal; with behaviour 170 the same order is deleted in a later test.
    Criar_Raiz_XML(comando, QStringLiteral("excluir_pr_ordem_producao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QStringLiteral("121"));
    try {
        Executar_Comando(Enviar_Comando_SPR, comando);
        // Reached only if the command returns without throwing, which would mean that the server
        // accepted it.
        ADD_FAILURE() << "the deletion was not refused";
    } catch (const vx::ConnectionError &e) {
        // The text is the server's and differs from the one the window shows for the insert.
        EXPECT_EQ(e.message(), "Você não tem Habilitação para acessar este Recurso do Sistema!");
    }
    // The row is still there, so the refusal came before any change.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Producao WHERE ID_Ordem_Producao = 121"), "1");
}

TEST_F(OrdemProducao, Incluir_LoteEscolhido_QuantidadeDisponivelEUnidade_SalvaENaLista)
{
    FixedClock clock{QDateTime(QDate(2024, 4, 10), QTime(9, 15))};
    auto w = abrirOrdem();
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(w->Editando());
    // The lot button opens with the editing, while finalising and the process grid close until the
    // order is saved or cancelled.
    EXPECT_TRUE(w->btnProcura_Lote->isEnabled());
    EXPECT_FALSE(w->btnFinalizar->isEnabled());
    EXPECT_FALSE(w->DBGrid_Processos->isEnabled());
    // The process grid opens nothing while the order is being entered.
    w->DBGrid_ProcessosDblClick();
    EXPECT_TRUE(modals.shown().isEmpty());

    // 10.000 in balance less 2.500 reserved leaves 7.5, the quantity proposed below.
    escolherLote(*w, "A", 1004, 1, 3005, "10.000", "2.500");
    vx::ClientDataSet &ds = w->cdsPR_Ordem_Producao;
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Qtde_Produto_Lote_Inicial"))->asDecimal(), vx::Decimal::fromString(u"7.5"));
    // The unit is not among the picker's values; it matches that of product 4, to which lot A1004
    // belongs.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Codigo_Unidade"))->asString(), "TON");
    EXPECT_EQ(w->edtLote->text(), "A001004");
    EXPECT_EQ(w->edtTerceiro_Inicial->text(), "Zincagem Beta Ltda");

    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // Orders above 124 are new, as 124 is the highest number in the fixture. The columns are
    // joined into one text, and since joining with a null gives null in SQL, a column left
    // unfilled would also make the comparison fail. The last two are the user as responsible and
    // status 1, open.
    EXPECT_EQ(servidor("SELECT ID_Empresa || '|' || Serie_Lote_Inicial || ID_Lote_Inicial || '|' || ID_Almoxarifado_Inicial || '|' ||"
                       " ID_Terceiro_Inicial || '|' || Qtde_Produto_Lote_Inicial || '|' || Codigo_Unidade || '|' || ID_Resp_Ordem_Producao"
                       " || '|' || ID_Status_Ordem_Producao FROM PR_Ordem_Producao WHERE ID_Ordem_Producao > 124"),
              "1|A1004|1|3005|7.5|TON|1|1");
    // The number is given on saving, so the test reads it back instead of assuming 125.
    const QString nova = servidor("SELECT ID_Ordem_Producao FROM PR_Ordem_Producao WHERE ID_Ordem_Producao > 124");
    // The new order is open and belongs to this user and company, so it joins the list, and it
    // stays the current one.
    EXPECT_EQ(ordens(*w), QStringList({"120", "121", "123", nova}));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_Ordem_Producao"))->asString(), nova);
    EXPECT_TRUE(w->DBGrid_Processos->isEnabled());
    EXPECT_TRUE(w->btnFinalizar->isEnabled());
    EXPECT_FALSE(w->btnProcura_Lote->isEnabled());
}

TEST_F(OrdemProducao, Incluir_LoteTriangularSemNFSimbolica_RecusadoComAMensagem)
{
    // Lot A1004 of Beta (SP) entered under CFOP 924 at the company (SP): its symbolic invoice
    // is still to be received.
    session.server.exec(QStringLiteral(R"(
UPDATE PG_Empresa SET CNPJ_Empresa = '11222333000181', ID_Pais = 55, Codigo_Estado = 35 WHERE ID_Empresa = 1;
UPDATE PG_Terceiro SET CNPJ_CPF = '55666777000188', ID_Pais = 55, Codigo_Estado = 35 WHERE ID_Terceiro = 3005;
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado) VALUES (55, 35, 'SP');
INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida) VALUES (7, 1, '924', 'E');
UPDATE CE_Lote SET ID_Operacao_Entrada = 7, ID_Fornecedor = 3005, Nota_Fiscal_Recebimento = 10,
  Data_Emissao_NF_Recebimento = '2024-04-01 00:00:00' WHERE ID_Lote = 1004;
)"));
    // Opened after the extra data is in, with the receipt still missing.
    auto w = abrirOrdem();
    click(w.get(), "btnIncluir");
    // The available quantity is 10.000 - 0 = 10, so the zero-quantity rule cannot be what refuses
    // this order.
    escolherLote(*w, "A", 1004, 1, 3005, "10.000", "0");
    messages.expect(Information, "Material pertencente a Terceiro e procedente de uma Operação Triangular, exige o lançamento da NF "
                                 "Simbólica no Recebimento de Notas Fiscais!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // The window stays in editing with the chosen lot, which the second confirmation below builds
    // on.
    EXPECT_TRUE(w->Editando());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Producao WHERE ID_Ordem_Producao > 124"), "0");

    // Once the receipt with the symbolic invoice is done, the order is saved.
    session.server.exec(QStringLiteral(R"(
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Nota_Fiscal_Receb, Data_Emissao_NF_Receb, ID_Status_Recebimento)
  VALUES (90, 1, 3005, 10, '2024-04-01 00:00:00', 2);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote) VALUES (90, 1, 'A', 1004);
INSERT INTO CO_Recebimento_Item_NF_Simbolica (ID_Recebimento, ID_Recebimento_Item, Nota_Fiscal_Simbolica_Numero) VALUES (90, 1, 777);
)"));
    // Nothing is chosen again: the same entry is confirmed once more, and the check has to read
    // the receipt from the server anew rather than keep its first answer.
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Producao WHERE ID_Ordem_Producao > 124"), "1");
}

TEST_F(OrdemProducao, Incluir_LoteAguardandoInspecao_NadaMuda)
{
    auto w = abrirOrdem();
    click(w.get(), "btnIncluir");
    // Expected before the lot is chosen, because the refusal comes at the choice and not on
    // saving.
    messages.expect(Information, "Lote não pode ser utilizado! Aguarda inspeção do departamento de qualidade");
    escolherLote(*w, "A", 1009, 1, 3001, "10.000", "0");
    messages.verify();
    // The fields stay null rather than zero: the refused lot leaves no trace in the order being
    // entered.
    EXPECT_TRUE(w->cdsPR_Ordem_Producao.fieldByName(QStringLiteral("ID_Lote_Inicial"))->isNull());
    EXPECT_TRUE(w->cdsPR_Ordem_Producao.fieldByName(QStringLiteral("Qtde_Produto_Lote_Inicial"))->isNull());
    EXPECT_TRUE(w->edtLote->text().isEmpty());
}

// An available quantity of zero is accepted only for material at a third party's processing, with
// nothing open on it. The cases take the one accepted position and then others that break the rule
// in different ways.
TEST_F(OrdemProducao, Incluir_QuantidadeDisponivelZero_SoEmProcessoDeTerceiroSemUso)
{
    // A position of a lot and whether an order with zero quantity may be saved on it.
    struct Caso {
        // The lot number in series A, with the warehouse and the third party that the picker
        // returns.
        int lote, almoxarifado, terceiro;
        bool salva;
    };
    // The first two cases share lot and third party and differ in the warehouse alone, so the
    // warehouse is what decides between them.
    const Caso casos[] = {
        {1004, 2, 3005, true},  // at a processor, nothing open on it
        {1004, 3, 3005, false}, // finished product
        {1002, 2, 3001, false}, // the company's own material
        {1005, 2, 3005, false}, // a process waiting for execution on it
        {1003, 2, 3002, false}, // order 123 is open on it
    };
    for (const Caso &c : casos) {
        // Lot and warehouse make one number for the trace: 1004 in warehouse 2 gives 10042 and in
        // warehouse 3 gives 10043, so the two cases on the same lot can be told apart.
        SCOPED_TRACE(c.lote * 10 + c.almoxarifado);
        auto w = abrirOrdem();
        click(w.get(), "btnIncluir");
        // Balance and reserved are both zero, so the available quantity is 0 - 0 = 0. The choice
        // itself is accepted; the rule acts on confirming.
        escolherLote(*w, "A", c.lote, c.almoxarifado, c.terceiro, "0", "0");
        if (!c.salva)
            messages.expect(Information, "Quantidade Disponível não permitida para o Lote/Almoxarifado/Terceiro");
        // Counted just before confirming, so that the comparison below measures this case alone.
        const QString antes = servidor("SELECT COUNT(*) FROM PR_Ordem_Producao");
        click(w.get(), "btnconfirmar");
        messages.verify();
        EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Producao").toInt(), antes.toInt() + (c.salva ? 1 : 0));
        // A refused order leaves the window in editing; a saved one does not.
        EXPECT_EQ(w->Editando(), !c.salva);
        // Leaves the editing before the window is destroyed at the end of the pass.
        if (w->Editando())
            click(w.get(), "btnCancelar");
        // Removes the order saved by an accepted case. It would otherwise stay open on its lot and
        // the following cases would no longer start from the fixture.
        session.server.exec(QStringLiteral("DELETE FROM PR_Ordem_Producao WHERE ID_Ordem_Producao > 124;"));
    }
}

TEST_F(OrdemProducao, Alterar_ComProcessos_Recusado)
{
    auto w = abrirOrdem();
    // The window opens on 120, which has a process, so its lot may no longer be changed.
    messages.expect(Information, "Impossível efetuar esta operação! Existem processos cadastrados!");
    click(w.get(), "btnAlterar");
    messages.verify();
    EXPECT_FALSE(w->Editando());
    // 121 has no process and can be altered; this shows that the refusal depends on the current
    // order.
    click(w.get(), "btnProximo");
    click(w.get(), "btnAlterar");
    EXPECT_TRUE(w->Editando());
    EXPECT_TRUE(w->btnProcura_Lote->isEnabled());
    EXPECT_FALSE(w->DBGrid_Processos->isEnabled());
    // Cancelling has to undo the button and grid states set on entering the alteration.
    click(w.get(), "btnCancelar");
    EXPECT_FALSE(w->btnProcura_Lote->isEnabled());
    EXPECT_TRUE(w->DBGrid_Processos->isEnabled());
}

TEST_F(OrdemProducao, Finalizar_EnviaOComando_AOrdemFicaNaLista)
{
    auto w = abrirOrdem();
    // An assertion rather than an expectation: if the order were not found, the steps below would
    // finalise another one.
    ASSERT_TRUE(w->cdsPR_Ordem_Producao.locate(QStringLiteral("ID_Ordem_Producao"), vx::Value(qint64(123))));
    messages.expect(Confirmation, "Deseja realmente finalizar a ordem de produção?", Answer::Yes);
    click(w.get(), "btnFinalizar");
    messages.verify();
    // The command names the company as well as the order, unlike the deletion command, which
    // carries the order alone.
    EXPECT_EQ(comandos("finalizar_pr_ordem_producao"),
              QStringList({"<finalizar_pr_ordem_producao><id_empresa>1</id_empresa><id_ordem_producao>123</id_ordem_producao>"
                           "</finalizar_pr_ordem_producao>"}));
    // The change to status 2 is made by the server on receiving the command, not by the window
    // saving the row.
    EXPECT_EQ(servidor("SELECT ID_Status_Ordem_Producao FROM PR_Ordem_Producao WHERE ID_Ordem_Producao = 123"), "2");
    // A fresh default list would drop 123, since it is no longer open. The window keeps it listed
    // and current, so that the user can go on to print it.
    EXPECT_EQ(ordens(*w), QStringList({"120", "121", "123"}));
    EXPECT_EQ(w->cdsPR_Ordem_Producao.fieldByName(QStringLiteral("ID_Ordem_Producao"))->asInteger(), 123);
    EXPECT_FALSE(visivel(w->btnFinalizar));
    EXPECT_TRUE(visivel(w->btnImprimir));
}

TEST_F(OrdemProducao, Finalizar_RecusaDoServidor_MostradaEBotaoEscondido)
{
    auto w = abrirOrdem();
    click(w.get(), "btnProximo"); // 121, without processes
    // The two are expected in this order: the window asks first, and the refusal comes from the
    // server after the yes.
    messages.expect(Confirmation, "Deseja realmente finalizar a ordem de produção?", Answer::Yes)
        .expect(Information, "A Ordem de Produção 121 não possui processos cadastrados.");
    click(w.get(), "btnFinalizar");
    messages.verify();
    // The button goes away after the attempt even though the server refused and the order is still
    // in status 1.
    EXPECT_FALSE(visivel(w->btnFinalizar));
    EXPECT_EQ(servidor("SELECT ID_Status_Ordem_Producao FROM PR_Ordem_Producao WHERE ID_Ordem_Producao = 121"), "1");
}

TEST_F(OrdemProducao, Excluir_ConfirmaEEnvia_RecebimentoRecusa_StatusDiferenteDe1Recusa)
{
    // Gives process 1 of order 120 a receipt before the window opens. The window still asks and
    // sends the command; it is the server that refuses.
    session.server.exec(QStringLiteral("INSERT INTO PR_Ordem_Producao_Receb (ID_Ordem_Producao_Receb, ID_Ordem_Producao,"
                                       " ID_Ordem_Producao_Proc, ID_Status_OP_Receb) VALUES (1, 120, 1, 1);"));
    auto w = abrirOrdem();
    messages.expect(Confirmation, "Deseja Excluir este Registro??", Answer::Yes)
        .expect(Information, "Exclusão não permitida! A Ordem de Produção possui recebimento.");
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Producao WHERE ID_Ordem_Producao = 120"), "1");

    // Moves on to 121, which has neither process nor receipt.
    click(w.get(), "btnProximo");
    messages.expect(Confirmation, "Deseja Excluir este Registro??", Answer::Yes);
    click(w.get(), "btnExcluir");
    messages.verify();
    // Index 1 is the second deletion sent; index 0 is the refused one for order 120.
    EXPECT_EQ(comandos("excluir_pr_ordem_producao").value(1),
              "<excluir_pr_ordem_producao><id_ordem_producao>121</id_ordem_producao></excluir_pr_ordem_producao>");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Producao WHERE ID_Ordem_Producao = 121"), "0");
    // The deleted order also leaves the window's list, with the others kept in place.
    EXPECT_EQ(ordens(*w), QStringList({"120", "123"}));

    // Order 78 is finalised and absent from the default list, so it is opened alone by its number.
    auto finalizada = abrirOrdem(78);
    // For a status other than 1 the window refuses by itself, without asking for confirmation.
    messages.expect(Information, "Exclusão não permitida! Verifique o status!");
    click(finalizada.get(), "btnExcluir");
    messages.verify();
    // Still the two commands for 120 and 121: nothing was sent for 78.
    EXPECT_EQ(comandos("excluir_pr_ordem_producao").size(), 2);
}

TEST_F(OrdemProducao, Processos_DuploClique_AbreAJanelaDoProcessoEVoltaNaMesmaOrdem)
{
    auto w = abrirOrdem();
    click(w.get(), "btnUltimo"); // 123
    // Stands in for the process window under its registered name and has to live until the double
    // click below has returned.
    JanelaSubstituta processos(QStringLiteral("TfrmPR_Ordem_Producao_Processo"));
    modals.expect(QStringLiteral("TfrmPR_Ordem_Producao_Processo"), [](QWidget &p) {
        // The process window receives the order and the process of the selected row, and so can
        // open on that process.
        EXPECT_EQ(Propriedades_Recebidas(p, {"ID_Ordem_Producao", "ID_Ordem_Producao_Proc_Selecionado"}),
                  QStringList({"ID_Ordem_Producao=123", "ID_Ordem_Producao_Proc_Selecionado=1"}));
    });
    // Outside editing the same handler does open the window, in contrast to the insert test.
    w->DBGrid_ProcessosDblClick();
    modals.verify();
    // 123 is the last order, so a return to the start of the list after the process window closes
    // would show here as 120.
    EXPECT_EQ(w->cdsPR_Ordem_Producao.fieldByName(QStringLiteral("ID_Ordem_Producao"))->asInteger(), 123);
}
