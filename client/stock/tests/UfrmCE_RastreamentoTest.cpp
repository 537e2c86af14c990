// The lot genealogy (the request, the depth-first build with the lot asked for selected, the
// rebuild at each activation and the node actions, which read the lot from the node's values)
// and the quality history of a lot.

#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Movimento.h"
#include "client/stock/tests/JanelaSubstituta.h"
#include "client/stock/UfrmCE_Rastreamento.h"
#include "client/stock/UfrmCE_Rastreamento_Qualidade.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"

#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// Family: A100 cut into A102 and B101, B101 cut again into B1234567. Lot A100 had quality 5
// (recorded twice), then 6, its current one; 7 was recorded on the same day as 6.
const QString kRastreamentoFixture = QStringLiteral(R"(
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote, ID_Qualid_Material) VALUES
  (1, 'A', 100, 'BOBINA', NULL, NULL, 6), (1, 'B', 101, 'TIRA 1', 'A', 100, 6), (1, 'A', 102, 'TIRA 2', 'A', 100, 6),
  (1, 'B', 1234567, 'CHAPA', 'B', 101, 6), (1, 'A', 7, 'AVULSO', NULL, NULL, 5);
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material) VALUES
  (5, 1, 'SAE 1008'), (6, 1, 'SAE 1020'), (7, 1, 'ABNT 1010');
INSERT INTO SnapShot_CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Qualid_Material, Incl_SS_CE_Lote) VALUES
  (1, 'A', 100, 5, '2024-05-03 11:00:00'), (1, 'A', 100, 5, '2024-05-02 08:00:00'), (1, 'A', 100, 6, '2024-05-20 10:00:00'),
  (1, 'A', 100, 7, '2024-05-20 10:00:00'), (1, 'A', 7, 6, '2024-01-01 00:00:00');
)");

// The same text is expected from the three buttons and from the double click on a tree without
// nodes.
const QString kSemLote = QStringLiteral("Selecione um lote!");

// Tests open the genealogy through janela(), then compare the tree with textos() and the number of
// requests with pedidos(). The quality history uses the same lots and snapshots.
class Rastreamento : public RegistroTeste {
protected:
    Rastreamento() : RegistroTeste(kRastreamentoFixture) { session.server.grant({"CE"}); }

    // The series and the lot are set before the window is shown, and activate() then triggers the
    // build, since the tree is requested at activation. After this call exactly one request has
    // been sent.
    std::unique_ptr<TfrmCE_Rastreamento> janela(const QString &serie, qint64 lote)
    {
        auto w = std::make_unique<TfrmCE_Rastreamento>(&session.main());
        w->Serie_Lote = serie;
        w->Lote = lote;
        showWindow(w.get());
        activate(w.get());
        return w;
    }

    // Counts the requests since the session began, by the opening tag that occurs once in each
    // command. Tests that reopen or reactivate a window compare this total.
    int pedidos() const { return int(session.server.commandTexts().filter("<retornar_rastreamento>").size()); }

    // Lists the nodes in the depth-first order of the iterator, with one '>' for each ancestor.
    // B1234567 lies under B101, which lies under A100, so it comes out as ">>B1234567 - CHAPA".
    // Order and nesting can thus be compared in one list.
    static QStringList textos(QTreeWidget *arvore)
    {
        QStringList t;
        for (QTreeWidgetItemIterator it(arvore); *it; ++it) {
            int nivel = 0;
            for (QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent())
                ++nivel;
            t << QString(nivel, QLatin1Char('>')) + (*it)->text(0);
        }
        return t;
    }
};

} // namespace

// ---- The genealogy ----

TEST_F(Rastreamento, Pedido_FilhosEmOrdemSerieAparada)
{
    // The series has blanks on both sides; the request checked below must carry it trimmed, as
    // "B".
    auto w = janela(" B ", 1234567);
    EXPECT_EQ(w->windowTitle(), "Rastreamento de Lotes");
    EXPECT_TRUE(session.server.commandTexts().contains(
        "<retornar_rastreamento><id_empresa>1</id_empresa><serie_lote>B</serie_lote><id_lote>1234567</id_lote></retornar_rastreamento>"));
    // Depth first from the top, the asked lot selected with the tree open down to it.
    EXPECT_EQ(textos(w->TreeRastreamento),
              QStringList({"A000100 - BOBINA", ">A000102 - TIRA 2", ">B000101 - TIRA 1", ">>B1234567 - CHAPA"}));
    // One entry per node, in tree order. Lot numbers are padded to six digits, so 100 gives
    // A000100, while 1234567 keeps its seven digits. Nothing may cut the number out of this text
    // at a fixed width.
    EXPECT_EQ(w->lbRastreamento(), QStringList({"A000100", "A000102", "B000101", "B1234567"}));
    EXPECT_EQ(w->Contador_Arvore, 4);
    // A zero-based position in that same order: B1234567 is the last of the four nodes, hence 3.
    EXPECT_EQ(w->Item_Selecionado_Arvore, 3);
    ASSERT_NE(w->selectedNode(), nullptr);
    EXPECT_EQ(w->selectedNode()->text(0), "B1234567 - CHAPA");
    EXPECT_TRUE(w->selectedNode()->parent()->isExpanded());
    EXPECT_TRUE(w->selectedNode()->parent()->parent()->isExpanded());
}

TEST_F(Rastreamento, LoteNoTopo_SelecionadoNaRaiz)
{
    auto w = janela("A", 100);
    EXPECT_EQ(w->Item_Selecionado_Arvore, 0);
    EXPECT_EQ(w->TreeRastreamento->topLevelItemCount(), 1);
    EXPECT_EQ(w->selectedNode(), w->TreeRastreamento->topLevelItem(0));
    EXPECT_TRUE(w->selectedNode()->isExpanded());
}

TEST_F(Rastreamento, RespostaSemOLote_SelecionaOTopo)
{
    // Replaces the server's answer with a tree of two lots, neither of them the lot 9 asked for. A
    // child is a lote element nested inside its parent's, next to the parent's own fields.
    session.server.reply("SCE", "retornar_rastreamento",
                         "<retornar_rastreamento><lote><descricao_lote>A000001 - PAI</descricao_lote><serie_lote>A</serie_lote>"
                         "<id_lote>1</id_lote><lote><descricao_lote>A000002 - FILHO</descricao_lote><serie_lote>A</serie_lote>"
                         "<id_lote>2</id_lote></lote></lote></retornar_rastreamento>");
    auto w = janela("A", 9);
    EXPECT_EQ(w->Contador_Arvore, 2);
    // With no match the position stays at 0, so the top node is selected and the node actions
    // still have a lot to work on.
    EXPECT_EQ(w->Item_Selecionado_Arvore, 0);
    EXPECT_EQ(w->selectedNode()->text(0), "A000001 - PAI");
}

TEST_F(Rastreamento, RespostaVazia_ArvoreVaziaEBotoesPedemUmLote)
{
    // No text at all, a root without lots and a text that is not XML. All three must give an empty
    // tree and a zero counter, without an error message.
    for (const char *resposta : {"", "<retornar_rastreamento/>", "não é xml"}) {
        SCOPED_TRACE(resposta);
        session.server.reply("SCE", "retornar_rastreamento", QString::fromUtf8(resposta));
        auto w = janela("A", 100);
        EXPECT_EQ(w->TreeRastreamento->topLevelItemCount(), 0);
        EXPECT_EQ(w->Contador_Arvore, 0);
        for (const char *botao : {"btnRastreamento_Qualidade", "btnCertificado_Qualidade", "btnCadastro_de_Lotes"}) {
            messages.expect(Information, kSemLote);
            click(w.get(), botao);
            messages.verify();
        }
        messages.expect(Information, kSemLote);
        // An invalid index stands for a double click on the empty area, the only place to click
        // when there are no nodes.
        doubleClick(w->TreeRastreamento, QModelIndex());
        messages.verify();
    }
}

TEST_F(Rastreamento, VoltaDoMovimento_ReconstroiUmaVez)
{
    auto w = janela("B", 101);
    ASSERT_EQ(pedidos(), 1);
    // Moves the selection away from B101, the lot asked for. After the return the selection must
    // be on B101 again, which shows that the rebuild goes by the request and not by the last node
    // clicked.
    selectText(w->TreeRastreamento, "B1234567 - CHAPA");
    Modals modals;
    modals.expect<TfrmCE_Movimento>("TfrmCE_Movimento", [](TfrmCE_Movimento &m) {
        EXPECT_EQ(m.ID_Empresa, 1);
        EXPECT_EQ(m.Serie_Lote, "B");
        EXPECT_EQ(m.ID_Lote, 1234567) << "seven digits, read from the node's values";
        EXPECT_TRUE(m.Rastreamento_Solicitado);
    });
    doubleClickCurrent(w->TreeRastreamento);
    modals.verify();
    activate(w.get()); // back from the movement window
    EXPECT_EQ(pedidos(), 2) << "one request per activation";
    EXPECT_EQ(w->lbRastreamento().size(), 4) << "rebuilt from scratch, not appended";
    // Together with the list size above, this shows that the old nodes are cleared first;
    // otherwise a second A100 would stand at the top.
    EXPECT_EQ(w->TreeRastreamento->topLevelItemCount(), 1);
    EXPECT_EQ(w->selectedNode()->text(0), "B000101 - TIRA 1");

    // The node actions still open the right lots.
    selectText(w->TreeRastreamento, "B1234567 - CHAPA");
    // Answers under the name of the lot register, so that the test can read the property it was
    // opened with. It has to be alive when the button is clicked.
    JanelaSubstituta cadastro("TfrmCE_Lote_Cadastro");
    modals.expect("TfrmCE_Lote_Cadastro", [](QWidget &j) {
        // The register receives a complete select instead of separate keys. Series and lot must
        // come from the rebuilt node, so B1234567 gives 'B' and 1234567.
        EXPECT_EQ(j.property("Sentenca_SQL_Informada").toString(),
                  "Select *  From CE_Lote  Where ID_Empresa = 1 and Serie_Lote = 'B' and ID_Lote = 1234567");
    });
    click(w.get(), "btnCadastro_de_Lotes");
    modals.verify();
}

TEST_F(Rastreamento, Botoes_AbremAsJanelasDoLoteSelecionado)
{
    auto w = janela("A", 100);
    selectText(w->TreeRastreamento, "A000102 - TIRA 2");
    Modals modals;
    {
        JanelaSubstituta certificado("TfrmCQ_Certificado");
        modals.expect("TfrmCQ_Certificado", [](QWidget &j) {
            EXPECT_EQ(j.property("Serie_Lote").toString(), "A");
            EXPECT_EQ(j.property("ID_Lote").toLongLong(), 102);
        });
        click(w.get(), "btnCertificado_Qualidade");
        modals.verify();
    }
    {
        // Makes the same window name unavailable. The button must then show the registry's message
        // and leave the genealogy open, as the next click on it proves.
        JanelaIndisponivel ausente("TfrmCQ_Certificado");
        messages.expect(Information, vx::WindowRegistry::notAvailableText());
        click(w.get(), "btnCertificado_Qualidade");
        messages.verify();
    }

    modals.expect<TfrmCE_Rastreamento_Qualidade>("TfrmCE_Rastreamento_Qualidade", [](TfrmCE_Rastreamento_Qualidade &q) {
        EXPECT_EQ(q.Serie_Lote, "A");
        EXPECT_EQ(q.ID_Lote, 102);
        // The genealogy passes no current quality. With 0 the history leaves nothing out, unlike
        // when the lot register opens it.
        EXPECT_EQ(q.ID_Qualid_Material, 0);
    });
    click(w.get(), "btnRastreamento_Qualidade");
    modals.verify();
}

TEST_F(Rastreamento, AbertaPeloRegistro_LeAsPropriedades)
{
    Modals modals;
    modals.expect<TfrmCE_Rastreamento>("TfrmCE_Rastreamento", [](TfrmCE_Rastreamento &r) {
        // The tree does not exist before the activation, so it is triggered here before the
        // selected node is read.
        activate(&r);
        EXPECT_EQ(r.Serie_Lote, "A");
        EXPECT_EQ(r.Lote, 102);
        EXPECT_EQ(r.selectedNode()->text(0), "A000102 - TIRA 2");
    });
    // Opens the window by name, as other windows do, with its input given as properties. The
    // function passed in sets them before the window is shown; the lot is a qint64, like the
    // member it fills.
    vx::WindowRegistry::instance().open("TfrmCE_Rastreamento", &session.main(), [](QWidget &w) {
        w.setProperty("Serie_Lote", "A");
        w.setProperty("Lote", qint64(102));
    });
}

// ---- The quality history ----

TEST_F(Rastreamento, Qualidade_DoCadastroDeLotesDeixaAAtualDeFora)
{
    Modals modals;
    modals.expect<TfrmCE_Rastreamento_Qualidade>("TfrmCE_Rastreamento_Qualidade", [](TfrmCE_Rastreamento_Qualidade &q) {
        EXPECT_EQ(q.windowTitle(), "Rastreamento da Qualidade");
        // Lot A100 has four snapshots. Quality 5 was recorded twice and gives one row, 6 is left
        // out because it was passed in as the current one, and 7 remains.
        EXPECT_EQ(coluna(q.cdsSnapShot_CE_Lote, "Descricao_Qualidade_Material"), QStringList({"SAE 1008", "ABNT 1010"}));
        // Of the two records of quality 5, 2 and 3 May, the earlier one counts, although the
        // fixture inserts the later one first. The time is cut off before comparing.
        EXPECT_EQ(coluna(q.cdsSnapShot_CE_Lote, "Incl_SS_CE_Lote").value(0).left(10), "02/05/2024") << "the earliest date";
        EXPECT_EQ(q.cdsSnapShot_CE_Lote.fieldByName("Incl_SS_CE_Lote")->displayLabel(), "Data Modif. Qualidade");
        EXPECT_EQ(q.cdsSnapShot_CE_Lote.fieldByName("Descricao_Qualidade_Material")->displayLabel(), "Qualidade");
        EXPECT_EQ(q.pcPadrao->currentWidget(), q.tbsTabela);
        EXPECT_FALSE(q.pcPadrao->isTabVisible(q.pcPadrao->indexOf(q.tbsFormulario)));
        // The history is for reading only: the editing and filter buttons are hidden, while moving
        // through the rows and printing stay available.
        for (QToolButton *b : {q.btnIncluir, q.btnExcluir, q.btnAlterar, q.btnconfirmar, q.btnCancelar, q.btnFiltrar})
            EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
        for (QToolButton *b : {q.btnPrimeiro, q.btnAnterior, q.btnProximo, q.btnUltimo, q.btnImprimir})
            EXPECT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        doubleClick(q.DBGPadrao, q.DBGPadrao->model()->index(0, 0));
        EXPECT_EQ(q.pcPadrao->currentWidget(), q.tbsTabela) << "a double click does nothing";
    });
    vx::WindowRegistry::instance().open("TfrmCE_Rastreamento_Qualidade", &session.main(), [](QWidget &w) {
        w.setProperty("ID_Qualid_Material", 6);
        w.setProperty("Serie_Lote", "A");
        w.setProperty("ID_Lote", qint64(100));
    });
}

TEST_F(Rastreamento, Qualidade_DaGenealogiaListaTambemAAtual)
{
    TfrmCE_Rastreamento_Qualidade q(&session.main());
    q.Serie_Lote = "A";
    // Lot 7 of the same series has a snapshot of quality 6 from January. If the query ignored the
    // lot number, SAE 1020 would move to the top of the list.
    q.ID_Lote = 100;
    showWindow(&q);
    // Same first date: by description.
    EXPECT_EQ(coluna(q.cdsSnapShot_CE_Lote, "Descricao_Qualidade_Material"), QStringList({"SAE 1008", "ABNT 1010", "SAE 1020"}));

    TfrmCE_Rastreamento_Qualidade vazio(&session.main());
    vazio.Serie_Lote = "B";
    // B101 has a current quality in CE_Lote but no snapshot. The list stays empty, because the
    // history is read from the snapshots alone.
    vazio.ID_Lote = 101;
    showWindow(&vazio);
    EXPECT_TRUE(vazio.cdsSnapShot_CE_Lote.isEmpty()) << "a lot without snapshots";
}
