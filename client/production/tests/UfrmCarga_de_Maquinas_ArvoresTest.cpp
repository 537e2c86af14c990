// The machine load trees: the items-and-destinations lines cut and padded to their columns,
// the customer shown for sales-order destinations only (and to a representative only for
// his customers), and the pending-process chain nested to any depth.

#include "client/production/UfrmCarga_de_Maquinas_Arvores.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// Order 500 (company 1): process 1 on lot A000010 with plan 1 (two destinations: a sales
// delivery for customer 300 and the next process, lot B000020), a cancelled plan 2 and plan 3
// without destinations; process 2 runs lot B000020 and sends lot C000030 to process 3, which
// goes to the external processor 301. Process 4 of order 501 belongs to company 2.
const QString kArvoresFixture = QStringLiteral(R"(
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES (300, 1, 'CLIENTE UM ', 'Cliente Um Ltda'), (301, 1, 'BENEFICIA', 'Beneficia Ltda');
INSERT INTO PG_Terceiro_Representante (ID_Terceiro, ID_Representante) VALUES (300, 9);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro) VALUES (77, 1, 300);
INSERT INTO PR_Tipo_Processo (ID_Tipo_Processo, ID_Empresa, Descricao_Resumida_Processo, Descricao_Processo) VALUES (5, 1, 'SLT', ' Corte Longitudinal ');
INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Recurso, Descricao_Resu_Recurso) VALUES (7, 1, 'Slitter Um', 'SLITTER 1');
INSERT INTO PR_Status_Processo (ID_Status_Processo, Descricao_Status_Processo) VALUES (1, 'Pendente'), (2, 'Aguardando Execução');
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, ID_Tipo_Processo, ID_Recurso,
  ID_Status_Processo, Serie_Lote_Pai, ID_Lote_Pai, Data_Previsao_Processo, ID_Terceiro_Processo) VALUES
  (500, 1, 1, 5, 7, 2, 'A', 10, '2026-03-02 08:30:00', NULL), (500, 2, 1, 5, 7, 1, 'B', 20, NULL, NULL),
  (500, 3, 1, 5, 7, 1, 'C', 30, NULL, 301), (501, 4, 2, 5, 7, 1, 'A', 10, NULL, NULL);
INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa,
  Descricao_Plano_Corte, Quantidade_Proc_Item, ID_Resp_Cancelamento) VALUES
  (500, 1, 1, 1, 'CHAPA 2,00 X 1200', 12500.5, NULL), (500, 1, 2, 1, 'CANCELADO', 1, 4),
  (500, 1, 3, 1, 'BOBINA FINA COM UMA DESCRICAO MUITO LONGA QUE PASSA DOS CINQUENTA', NULL, NULL),
  (500, 2, 1, 1, 'TIRA', 7.25, NULL);
INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
  ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, Serie_Lote_Filho, ID_Lote_Filho, ID_Pedido_Venda, Data_Entrega_Item_PV,
  Descricao_Destino, Qtde_OP_Proc_Item_Destino, ID_Resp_Cancelamento) VALUES
  (1, 1, 500, 1, 1, 1, 'B', 21, 77, '2026-01-15', 'Pedido 77 de um cliente com um nome de destino bem comprido mesmo', 5.25, NULL),
  (2, 1, 500, 1, 1, 2, 'B', 20, 77, NULL, 'Proximo processo', 7.25, NULL),
  (3, 1, 500, 1, 1, 3, 'B', 22, NULL, NULL, 'Estoque', 1, 4),
  (4, 1, 500, 2, 1, 2, 'C', 30, NULL, NULL, 'Proximo processo', 7, NULL);
)");

// Seeds each test with order 500 and its chain of lots A000010, B000020 and C000030. The tests set
// a window's key fields, call refill to fetch and build the tree, and compare the node texts.
// Since refill queries again each time, a test can change the database and refill the same window.
class CargaArvores : public RegistroTeste {
protected:
    CargaArvores() : RegistroTeste(kArvoresFixture) {}
};

// Node indexes run through the tree depth first, each parent just before its children, so the flat
// list also fixes the order of the branches. Nesting is not visible in it and is checked through
// parent().
QStringList cargaTextos(vx::TreePicker &w)
{
    QStringList out;
    for (int i = 0; i < w.nodeCount(); ++i)
        out << w.nodeAt(i)->text(0);
    return out;
}

// Builds an expected line: text on the left, quantity flush right. leftJustified pads but does not
// cut, so a caller with a longer text has to shorten it first.
QString cargaPad(const QString &esquerda, int larguraEsquerda, const QString &direita, int larguraDireita)
{
    return esquerda.leftJustified(larguraEsquerda, QLatin1Char(' ')) + direita.rightJustified(larguraDireita, QLatin1Char(' '));
}

} // namespace

TEST_F(CargaArvores, ItensEDestinos_CadaLinhaNaSuaColuna_PedidoMostraOCliente_TipoDoisNunca)
{
    TfrmItens_e_Destinos_de_Carga_de_Maquina w(&session.main());
    // The window takes its keys from these fields, and refill needs them set. The lot texts are
    // only shown: the fixture has no CE_Lote rows, so the labels repeat what the caller gave.
    w.ID_Ordem_Producao = 500;
    w.ID_Ordem_Producao_Processo = 1;
    w.Lote = QStringLiteral("A000010");
    w.Descricao_Lote = QStringLiteral("BOBINA 2,00");
    showWindow(&w);
    w.refill();
    EXPECT_EQ(w.windowTitle(), "Itens e Destinos de Carga de Máquina");
    EXPECT_EQ(w.lbOP_Processo->text(), "000500/01");
    EXPECT_EQ(w.lblDescricao_Lote->text(), "BOBINA 2,00");
    // The whole request is compared, including the empty representative list and the 0, which mean
    // no restriction to a representative's customers here.
    EXPECT_TRUE(session.server.commandTexts().contains(
        "<retornar_itens_destinos_processo_em_carga_maquina><id_ordem_producao>500</id_ordem_producao>"
        "<id_ordem_producao_processo>1</id_ordem_producao_processo><id_empresa>1</id_empresa><id_entidade>1</id_entidade>"
        "<id_dos_representantes_vinculados_a_entidade_atual/><id_representante_atual>0</id_representante_atual>"
        "</retornar_itens_destinos_processo_em_carga_maquina>"));
    // The text is cut to 89 and padded to 90, so at least one space separates it from the
    // quantity. The full text has 114 characters and the cut falls right after " - Entr.", which
    // drops the date and the customer.
    const QString destino1 = QStringLiteral("Lote: B000021 - Pedido 77 de um cliente com um nome de destino bem comprido "
                                            "mesmo - Entr.: 15/01/2026 - CLIENTE UM")
                                 .left(89);
    EXPECT_EQ(cargaTextos(w),
              QStringList({cargaPad("Plano de Corte: CHAPA 2,00 X 1200", 50, "12.500,500", 55),
                           cargaPad(destino1, 90, "5,250", 12),
                           cargaPad("Lote: B000020 - Proximo processo", 90, "7,250", 12),
                           cargaPad(QStringLiteral("Plano de Corte: BOBINA FINA COM UMA DESCRICAO MUITO LONGA").left(50), 50, "0,000", 55)}));
    EXPECT_EQ(w.nodeAt(1)->parent(), w.nodeAt(0));
    EXPECT_EQ(w.nodeAt(3)->childCount(), 0);
    // 90 for the text plus 12 for the quantity, even though the source text was longer.
    EXPECT_EQ(w.nodeAt(1)->text(0).size(), 102);

    // Filled anew on each activation, never twice over.
    w.refill();
    EXPECT_EQ(w.nodeCount(), 4);
}

TEST_F(CargaArvores, ItensEDestinos_RepresentanteSoVeOsSeusClientes)
{
    TfrmItens_e_Destinos_de_Carga_de_Maquina w(&session.main());
    w.ID_Ordem_Producao = 500;
    w.ID_Ordem_Producao_Processo = 1;
    showWindow(&w);
    // Entity 1 becomes tied to representative 9, who has customer 300. The description is
    // shortened as well, because with the long one the cut at 89 would remove the customer and the
    // test could not see it.
    session.server.exec(QStringLiteral("INSERT INTO CA_Entidade_Empresa_Representante (ID_Empresa, ID_Entidade, ID_Representante) VALUES (1, 1, 9);"
                                       "UPDATE PR_Ordem_Producao_Proc_Item_Destino SET Descricao_Destino = 'Pedido 77' WHERE ID_OP_Proc_Item_Destino = 1;"));
    w.refill();
    // The trailing spaces matter: they show that the padding begins right after the name. In the
    // second check they prove that nothing follows the date.
    EXPECT_TRUE(w.nodeAt(1)->text(0).startsWith("Lote: B000021 - Pedido 77 - Entr.: 15/01/2026 - CLIENTE UM   "));
    // Customer 300 now belongs to representative 8 only, so the same destination keeps its line
    // and date but loses the customer.
    session.server.exec(QStringLiteral("DELETE FROM PG_Terceiro_Representante; INSERT INTO PG_Terceiro_Representante "
                                       "(ID_Terceiro, ID_Representante) VALUES (300, 8);"));
    w.refill();
    EXPECT_TRUE(w.nodeAt(1)->text(0).startsWith("Lote: B000021 - Pedido 77 - Entr.: 15/01/2026   "));
}

TEST_F(CargaArvores, ItensEDestinos_ProcessoDeOutraEmpresaOuSemPlanos_ArvoreVazia)
{
    // Process 501/04 exists but in company 2, and 500/09 does not exist at all; both must give an
    // empty tree.
    for (const auto &[ordem, processo] : {std::pair{501, 4}, std::pair{500, 9}}) {
        TfrmItens_e_Destinos_de_Carga_de_Maquina w(&session.main());
        w.ID_Ordem_Producao = ordem;
        w.ID_Ordem_Producao_Processo = processo;
        showWindow(&w);
        w.refill();
        EXPECT_EQ(w.nodeCount(), 0) << ordem;
    }
}

TEST_F(CargaArvores, ProcessosPendentes_PeloRegistro_TresNiveis)
{
    Modals modals;
    modals.expect<TfrmPR_Processos_Pendentes_para_Fabricacao>(
        "TfrmPR_Processos_Pendentes_para_Fabricacao", [](TfrmPR_Processos_Pendentes_para_Fabricacao &w) {
            w.refill();
            EXPECT_EQ(w.windowTitle(), "Processos Pendentes para Fabricação");
            // The root is the process that consumes lot A000010, and each child consumes a lot its
            // parent sends on. The quantity comes from the destination that delivered the lot,
            // 7.25 and 7, so the root, which no destination feeds, shows 0,000. A missing forecast
            // date leaves two spaces, and the outside processor's name is added only where there
            // is one. Process 501/04 also uses A000010 but is of another order and company.
            EXPECT_EQ(cargaTextos(w),
                      QStringList({"Lote: A000010 - Processo: 000500/01 - Qtde: 0,000 - Corte Longitudinal - Recurso : "
                                   "Slitter Um 02/03/2026 08:30:00 - Status: Aguardando Execução",
                                   "Lote: B000020 - Processo: 000500/02 - Qtde: 7,250 - Corte Longitudinal - Recurso : "
                                   "Slitter Um  - Status: Pendente",
                                   "Lote: C000030 - Processo: 000500/03 - Qtde: 7,000 - Corte Longitudinal - Recurso : "
                                   "Slitter Um  - Status: Pendente - BENEFICIA"}));
            ASSERT_EQ(w.nodeCount(), 3);
            EXPECT_EQ(w.nodeAt(2)->parent(), w.nodeAt(1));
            EXPECT_EQ(w.nodeAt(1)->parent(), w.nodeAt(0));
            w.reject();
        });
    // Opened by name, as a caller that does not know the class would do, so the keys go in as
    // properties. The callback sets them on the window before the handler above refills it.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Processos_Pendentes_para_Fabricacao"), &session.main(),
                                        [](QWidget &w) {
                                            // Series A and lot 10 name the lot whose consuming
                                            // process becomes the root.
                                            w.setProperty("ID_Ordem_Producao", 500);
                                            w.setProperty("ID_Empresa", 1);
                                            w.setProperty("Serie_Lote_Filho", QStringLiteral("A"));
                                            w.setProperty("ID_Lote_Filho", 10);
                                        });
    modals.verify();
    EXPECT_TRUE(session.server.commandTexts().contains(
        "<retornar_processos_pendentes_fabricacao><id_ordem_producao>500</id_ordem_producao><id_empresa>1</id_empresa>"
        "<serie_lote_filho>A</serie_lote_filho><id_lote_filho>10</id_lote_filho></retornar_processos_pendentes_fabricacao>"));
}

TEST_F(CargaArvores, ProcessosPendentes_DataZeroNaoApareceQtdeComMilhares)
{
    QDomDocument d;
    // Texto_Processo needs only the element, so no window or server takes part. The quantity
    // arrives with a decimal comma and gains the thousands separator, 1234,5 becoming 1.234,500.
    // The date 30/12/1899 is day zero and counts as no date. Absent elements give empty text while
    // their separators stay, and the nested processes add nothing to the line.
    d.setContent(QStringLiteral("<r><processo><numero_do_lote>A000001</numero_do_lote><op_e_processo>000001/01</op_e_processo>"
                                "<qtde_op_proc_item_destino>1234,5</qtde_op_proc_item_destino><data_previsao_processo>30/12/1899"
                                "</data_previsao_processo><descricao_status_processo>Pendente</descricao_status_processo>"
                                "<processo><processo><processo/></processo></processo></processo><processo/></r>"));
    EXPECT_EQ(TfrmPR_Processos_Pendentes_para_Fabricacao::Texto_Processo(d.documentElement().firstChildElement()),
              "Lote: A000001 - Processo: 000001/01 - Qtde: 1.234,500 -  - Recurso :   - Status: Pendente");
}
