// The inspections of an order process: the items asked of the server from a shop-floor
// workstation only, the length or the inner diameter shown by the first destination, a new
// item one above the last (the server's next free one when another took it), and the changes
// saved at each column exit.

#include "client/production/UfrmPR_Ordem_Producao_Processo_Inspecao.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/Comandos_Enviados.h"

#include "platform/widgets/DBGrid.h"

#include <QLabel>
#include <QLineEdit>

using namespace vx::test;

namespace {

// Process 123/2 (coil A000045, 10 t) plans two pallets in its destinations, the first one cut
// to 3000 mm; process 123/3 (coils) has items 1, 2 and 5 already.
const QString kInspecaoFixture = QStringLiteral(R"(
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote) VALUES (1, 'A', 45, 'BOBINA SAE 1008');
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Serie_Lote_Pai, ID_Lote_Pai,
  Qtde_Processo_Prod_Lote_Pai, Qtde_Puxadas_Processo, Diametro_Interno_Processo, Altura_Processo)
  VALUES (123, 2, 1, 'A', 45, 10, 3, 508, 1200), (123, 3, 1, 'A', 45, 6, 1, 610, 900);
INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_Ordem_Producao, ID_Ordem_Producao_Processo, ID_Ordem_Producao_Proc_Item,
  Compr_Lote_Filho, Qtde_Estrados_Necessarios) VALUES (123, 2, 1, 3000, 1), (123, 2, 2, 0, 1), (123, 3, 1, NULL, 1);
INSERT INTO PR_Ordem_Producao_Processo_Inspecao (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Estrado_ou_Peca) VALUES
  (123, 3, 1), (123, 3, 2), (123, 3, 5);
)");

class Inspecao : public RegistroTeste {
protected:
    Inspecao() : RegistroTeste(kInspecaoFixture) { session.server.grant({"Processo_Fabricacao"}); }

    std::unique_ptr<TfrmPR_Ordem_Producao_Processo_Inspecao> janela(int processo, int recurso)
    {
        session.main().Recurso_Atual = recurso;
        auto w = std::make_unique<TfrmPR_Ordem_Producao_Processo_Inspecao>(&session.main());
        w->setProperty("ID_Ordem_Producao_Atual", 123);
        w->setProperty("ID_Ordem_Producao_Processo_Atual", processo);
        showWindow(w.get());
        return w;
    }

    static bool visivel(vx::DBGrid *grade, const QString &campo) { return grade->columnOf(campo) >= 0; }

    QStringList enviados() const { return comandosEnviados(session.server, "inserir_pr_ordem_producao_processo_inspecao"); }
};

} // namespace

TEST_F(Inspecao, SemLinhas_EstacaoSemRecurso_GradesDesabilitadas_NadaPedido)
{
    auto w = janela(2, 0);
    EXPECT_EQ(w->windowTitle(), "Cadastro de Inspeções de Processo de Ordem de Produção");
    EXPECT_TRUE(enviados().isEmpty());
    for (vx::DBGrid *g : {w->dbgDestino_Inspecao_01, w->dbgDestino_Inspecao_02, w->dbgDestino_Inspecao_03})
        EXPECT_FALSE(g->isEnabled());
    EXPECT_TRUE(w->cdsPR_Ordem_Producao_Processo_Inspecao.isEmpty());
}

TEST_F(Inspecao, SemLinhas_ChaoDeFabrica_PedeAsLinhas_ComprimentoPeloPrimeiroDestino)
{
    auto w = janela(2, 3);
    EXPECT_EQ(enviados(), QStringList({"<inserir_pr_ordem_producao_processo_inspecao><id_ordem_producao>123</id_ordem_producao>"
                                       "<id_ordem_producao_processo>2</id_ordem_producao_processo>"
                                       "</inserir_pr_ordem_producao_processo_inspecao>"}));
    EXPECT_EQ(coluna(w->cdsPR_Ordem_Producao_Processo_Inspecao, "ID_Estrado_ou_Peca"), QStringList({"1", "2"}));
    EXPECT_EQ(w->lblOrdem_Producao->text(), "Ordem de Produção:  123/2");
    EXPECT_EQ(w->edtLote->text(), "A000045");
    EXPECT_EQ(w->edtDescricao_Lote_Filho->text(), "BOBINA SAE 1008");
    EXPECT_EQ(w->edtDiametro_Interno_Processo->text(), "508");
    // Cut to length: the length shown, the inner diameter hidden, in the three grids.
    for (vx::DBGrid *g : {w->dbgDestino_Inspecao_01, w->dbgDestino_Inspecao_02, w->dbgDestino_Inspecao_03})
        EXPECT_TRUE(g->isEnabled());
    EXPECT_TRUE(visivel(w->dbgDestino_Inspecao_02, "Inspecao02_Comprimento"));
    EXPECT_FALSE(visivel(w->dbgDestino_Inspecao_02, "Inspecao02_Diametro_Interno"));
    EXPECT_FALSE(visivel(w->dbgDestino_Inspecao_01, "Quantidade_Estrado_ou_Peca"));
}

TEST_F(Inspecao, Bobinas_NovoItemAcimaDoUltimo_SalvoACadaSaidaDeColuna)
{
    auto w = janela(3, 3);
    EXPECT_TRUE(enviados().isEmpty()); // it has items
    EXPECT_TRUE(visivel(w->dbgDestino_Inspecao_01, "Inspecao01_Diametro_Interno"));
    EXPECT_FALSE(visivel(w->dbgDestino_Inspecao_01, "Inspecao01_Comprimento"));

    auto &ds = w->cdsPR_Ordem_Producao_Processo_Inspecao;
    vx::DBGrid *g = w->dbgDestino_Inspecao_01;
    g->setCurrentIndex(g->model()->index(0, g->columnOf("Inspecao01_Laudo")));
    ds.edit(); // typing in the cell
    ds.fieldByName("Inspecao01_Laudo")->setAsString("A/C");
    g->setCurrentIndex(g->model()->index(0, g->columnOf("Inspecao01_Observacao"))); // the user leaves the column
    EXPECT_EQ(servidor("SELECT Inspecao01_Laudo FROM PR_Ordem_Producao_Processo_Inspecao WHERE ID_Estrado_ou_Peca = 1"), "A/C");

    ds.append();
    EXPECT_EQ(ds.fieldByName("ID_Estrado_ou_Peca")->asInteger(), 6);
    ds.fieldByName("Inspecao01_Laudo")->setAsString("R");
    w->dbgDestino_InspecaoColExit();
    EXPECT_EQ(servidor("SELECT Inspecao01_Laudo FROM PR_Ordem_Producao_Processo_Inspecao WHERE ID_Estrado_ou_Peca = 6"), "R");

    // Another workstation took 7 meanwhile: the server stores the next free number.
    session.server.exec("INSERT INTO PR_Ordem_Producao_Processo_Inspecao (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Estrado_ou_Peca)"
                        " VALUES (123, 3, 7)");
    ds.append();
    EXPECT_EQ(ds.fieldByName("ID_Estrado_ou_Peca")->asInteger(), 7);
    ds.fieldByName("Inspecao02_Laudo")->setAsString("A");
    w->reject(); // closing saves what is left
    EXPECT_EQ(servidor("SELECT ID_Estrado_ou_Peca FROM PR_Ordem_Producao_Processo_Inspecao WHERE Inspecao02_Laudo = 'A'"), "8");
}

TEST_F(Inspecao, ExclusaoAplicadaNaHora)
{
    auto w = janela(3, 3);
    auto &ds = w->cdsPR_Ordem_Producao_Processo_Inspecao;
    ds.last();
    ds.deleteRecord();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Producao_Processo_Inspecao WHERE ID_Ordem_Producao_Proc = 3"), "2");
}
