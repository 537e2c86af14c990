// The process picker: the request, the order and process nodes as the server lists them, and
// the choice of a process by double click (an order node or nothing chosen keeps it open).

#include "client/production/UfrmProcura_PR_Processos_OP.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/WindowRegistry.h"

#include <QTreeWidget>

using namespace vx::test;

namespace {

// Order 123 (finalised) with process 1 finished and process 2 waiting without finish date;
// order 124 open with process 1 waiting; order 125 of company 2.
const QString kProcessosOPFixture = QStringLiteral(R"(
INSERT INTO PR_Tipo_Processo (ID_Tipo_Processo, ID_Empresa, Descricao_Resumida_Processo, Descricao_Processo) VALUES (5, 1, 'SLITTER', 'Corte');
INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Resu_Recurso) VALUES (7, 1, 'SLITTER 1');
INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, ID_Status_Ordem_Producao) VALUES (123, 1, 2), (124, 1, 1), (125, 2, 1);
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno, ID_Tipo_Processo,
  ID_Recurso, Serie_Lote_Pai, ID_Lote_Pai, ID_Status_Processo, Data_Finalizacao_Processo) VALUES
  (123, 1, 1, 'S', 5, 7, 'A', 44, 2, '2024-03-01 10:00:00'), (123, 2, 1, 'S', 5, 7, 'A', 45, 2, NULL),
  (124, 1, 1, 'S', 5, 7, 'B', 1234567, 2, NULL), (125, 1, 2, 'S', 5, 7, 'A', 46, 2, NULL);
)");

class ProcessosOP : public RegistroTeste {
protected:
    ProcessosOP() : RegistroTeste(kProcessosOPFixture) {}
};

// nodeAt() counts order and process nodes in one sequence, each order followed by its processes,
// so one flat list checks both the texts and their order.
QStringList textos(TfrmProcura_PR_Processos_OP &w)
{
    QStringList out;
    for (int i = 0; i < w.nodeCount(); ++i)
        out << w.nodeAt(i)->text(0);
    return out;
}

} // namespace

TEST_F(ProcessosOP, SemDataDeFinalizacao_PedidoENos_DuploCliqueNoProcesso)
{
    TfrmProcura_PR_Processos_OP w(&session.main());
    EXPECT_EQ(w.windowTitle(), "Procura de Processos à Receber");
    // The option is set before the window is shown, because the request sent to the server carries
    // it.
    w.Listar_Processos_sem_Data_de_Finalizacao = true;
    showWindow(&w);
    // True travels as -1 and false as 0. The request is compared as a whole text, so the order of
    // its elements counts.
    EXPECT_TRUE(session.server.commandTexts().contains(
        "<retornar_arvore_op_processos><id_empresa>1</id_empresa><listar_processos_sem_data_de_finalizacao>-1"
        "</listar_processos_sem_data_de_finalizacao></retornar_arvore_op_processos>"));
    // Process 1 of order 123 has a finish date and is left out, while process 2 stays although the
    // order itself is finalised. Order 125 belongs to company 2. Lot numbers are filled to six
    // digits, so 45 gives A000045, and 1234567 is kept whole.
    EXPECT_EQ(textos(w), QStringList({"OP Nº: 000123", "Proc.: 02 - SLITTER - SLITTER 1 - A000045", "OP Nº: 000124",
                                      "Proc.: 01 - SLITTER - SLITTER 1 - B1234567"}));

    // Two messages are queued for the two double clicks that follow: one on no node at all and one
    // on the order node.
    messages.expect(Information, "Selecionar um Processo!").expect(Information, "Selecionar um Processo!");
    doubleClick(w.TreeRecebimento_OP, QModelIndex());
    w.TreeRecebimento_OP->setCurrentItem(w.nodeAt(0));
    doubleClickCurrent(w.TreeRecebimento_OP);
    messages.verify();
    EXPECT_TRUE(w.isVisible());
    // The refused double clicks must not leave half a choice; the number of the order node is not
    // taken over.
    EXPECT_EQ(w.ID_Ordem_Producao, 0);

    // Node 1 is process 2 of order 123, because process 1 is not listed. The result must come from
    // the node's own data and not from its position.
    w.TreeRecebimento_OP->setCurrentItem(w.nodeAt(1));
    doubleClickCurrent(w.TreeRecebimento_OP);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.ID_Ordem_Producao, 123);
    EXPECT_EQ(w.ID_Ordem_Producao_Processo, 2);
}

TEST_F(ProcessosOP, AReceberPeloRegistro_ProcessosInternosDeOrdensFinalizadas_FechadaSemEscolhaDevolveZero)
{
    Modals modals;
    modals.expect<TfrmProcura_PR_Processos_OP>("TfrmProcura_PR_Processos_OP", [](TfrmProcura_PR_Processos_OP &w) {
        // With the option off, the finish date no longer matters: both processes of the finalised
        // order 123 appear, and the open order 124 disappears.
        EXPECT_EQ(textos(w), QStringList({"OP Nº: 000123", "Proc.: 01 - SLITTER - SLITTER 1 - A000044",
                                          "Proc.: 02 - SLITTER - SLITTER 1 - A000045"}));
        w.reject();
    });
    // The values start at -1, so the expected zeros prove that the outputs were really read after
    // closing.
    int ordem = -1, processo = -1;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_PR_Processos_OP"), &session.main(),
        [](QWidget &w) { w.setProperty("Listar_Processos_sem_Data_de_Finalizacao", false); },
        [&](QWidget &w) {
            ordem = w.property("ID_Ordem_Producao").toInt();
            processo = w.property("ID_Ordem_Producao_Processo").toInt();
        });
    modals.verify();
    EXPECT_EQ(ordem, 0);
    EXPECT_EQ(processo, 0);
    EXPECT_TRUE(session.server.commandTexts().contains(
        "<retornar_arvore_op_processos><id_empresa>1</id_empresa><listar_processos_sem_data_de_finalizacao>0"
        "</listar_processos_sem_data_de_finalizacao></retornar_arvore_op_processos>"));
}
