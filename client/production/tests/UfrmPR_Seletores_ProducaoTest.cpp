// The small production dialogs: the next-process lot picker (node layout, the hidden record,
// the outputs of wide numbers), the scrap picker (list and type modes), the by-product
// picker (the chosen products left out, the button without a selection) and the
// programmed-quantity notice.

#include "client/production/UfrmAviso_Qtde_Programada_Separada_e_Pronta.h"
#include "client/production/UfrmPR_Seleciona_Sucata.h"
#include "client/production/UfrmPR_Sucatas.h"
#include "client/production/UfrmProcura_Lote_Proximo_Processo_OP.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"

#include <QListWidget>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// Products of company 1: scrap types 71 (group 6, subgroup 7) and 72 (6/8), a third parties'
// scrap type 79 (6/9) and a coil type 4; product 43 is no longer available. Process 1 of
// order 23 already makes product 40 in a plan.
const QString kSeletoresFixture = QStringLiteral(R"(
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto) VALUES
  (71, 1, 6, 7, 'Sucata Aço'), (72, 1, 6, 8, 'Sucata Zinco'), (79, 1, 6, 9, 'Retalho'), (4, 1, 1, 1, 'Bobina');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Descricao_Produto, Produto_Disponivel) VALUES
  (3, 1, 71, 'KG', 'SUCATA C', 'S'), (5, 1, 72, 'KG', 'SUCATA E', 'S'), (40, 1, 71, 'KG', 'SUCATA A', 'S'),
  (41, 1, 72, 'KG', 'SUCATA B', 'S'), (42, 1, 79, 'KG', 'RETALHO', 'S'), (43, 1, 71, 'KG', 'SUCATA ANTIGA', 'N'),
  (4, 1, 4, 'TON', 'BOBINA', 'S'), (44, 2, 71, 'KG', 'SUCATA OUTRA EMPRESA', 'S');
INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa,
  ID_Produto_Filho, Descricao_Plano_Corte, Quantidade_Proc_Item, Codigo_Unidade) VALUES (23, 1, 1, 1, 40, 'SUCATA A', 0, 'KG');
)");

// GoogleTest builds a new Seletores for every test, so the fixture rows are handed to
// RegistroTeste and the grant is given again before each body runs.
class Seletores : public RegistroTeste {
protected:
    Seletores() : RegistroTeste(kSeletoresFixture) { session.server.grant({"PR_Ordem_Producao"}); }
    // Expected windows are queued here before the call that opens them and checked with verify()
    // afterwards.
    Modals modals;
};

// The parameter order is not the element order: processo comes first but fills %5, the fifth
// element. All parameters are plain strings, so two swapped arguments still compile and only show
// up as wrong expectations. Nothing is escaped for XML, so the values must not contain characters
// such as & or <.
QString loteXml(const char *processo, const char *serie, const char *lote, const char *almox, const char *terceiro,
                const char *quantidade, const char *unidade, const char *descrProcesso, const char *descrLote)
{
    // All nine values go into one arg() call, which replaces the markers in a single pass; with
    // chained calls a value that itself contained something like %2 would be replaced again.
    return QStringLiteral("<lote><serie_lote>%1</serie_lote><id_lote>%2</id_lote><id_almoxarifado>%3</id_almoxarifado>"
                          "<id_terceiro>%4</id_terceiro><id_proximo_processo>%5</id_proximo_processo>"
                          "<quantidade_prevista>%6</quantidade_prevista><unidade_lote>%7</unidade_lote>"
                          "<descr_proximo_processo>%8</descr_proximo_processo><descricao_lote>%9</descricao_lote></lote>")
        .arg(QString::fromUtf8(serie), QString::fromUtf8(lote), QString::fromUtf8(almox), QString::fromUtf8(terceiro),
             QString::fromUtf8(processo), QString::fromUtf8(quantidade), QString::fromUtf8(unidade), QString::fromUtf8(descrProcesso),
             QString::fromUtf8(descrLote));
}

} // namespace

TEST_F(Seletores, LoteProximoProcesso_TextoDoNo_RegistroOculto_SaidasDeNumerosLargos)
{
    // The window is built directly and not through the registry, so its public fields can still be
    // read after it has closed.
    TfrmProcura_Lote_Proximo_Processo_OP w(&session.main());
    EXPECT_EQ(w.windowTitle(), "Procura de Lotes para O.P.");
    // The text has 62 characters, more than the 50 of its column, so the node shows it only up to
    // "COM DES".
    const QString descricao = QStringLiteral("TIRA SAE 1008 1,50 X 300,00 PARA O CLIENTE COM DESCRIÇÃO LONGA");
    // The XML has to be in place before showWindow(), since the nodes are counted right after it.
    // The temporary behind descricao.toUtf8().constData() lives until the end of this whole
    // expression, long enough for loteXml to copy it.
    w.XML_de_Input = QStringLiteral("<retornar_lotes_proximo_processo_op>")
                     + loteXml("12", "A", "1234567", "1", "12345678", "1234,5", "TON", "CORTE", descricao.toUtf8().constData())
                     + loteXml("7", "B", "501", "2", "3001", "12345678,25", "KG", "DECAPAGEM EXTERNA DE BOBINAS", "TIRA")
                     + QStringLiteral("</retornar_lotes_proximo_processo_op>");
    showWindow(&w);
    ASSERT_EQ(w.nodeCount(), 2);
    // The columns are 20 characters for the process, 50 for the description and 12 for the
    // quantity, then a blank and the unit. 1234,5 is shown with three decimals as 1.234,500 and
    // padded on the left to 12. In the second node 12.345.678,250 has 14 characters, so its last
    // two digits are lost on screen.
    EXPECT_EQ(w.nodeAt(0)->text(0),
              QStringLiteral("CORTE").leftJustified(20) + descricao.left(50) + QStringLiteral("   1.234,500") + QStringLiteral(" TON"));
    // A quantity wider than its column is cut to the column; the names to theirs.
    EXPECT_EQ(w.nodeAt(1)->text(0), QStringLiteral("DECAPAGEM EXTERNA DE") + QStringLiteral("TIRA").leftJustified(50)
                                        + QStringLiteral("12.345.678,2") + QStringLiteral(" KG"));
    EXPECT_TRUE(w.lbLotes->isHidden());
    ASSERT_EQ(w.lbLotes->count(), 2);
    // The record is process, series, lot, warehouse, third party, unit and quantity without
    // separators. Numbers are filled with zeros to at least 5, 6, 3 and 7 digits, but longer ones
    // are kept whole: lot 1234567 takes 7 places and third party 12345678 takes 8, which moves
    // everything behind them.
    EXPECT_EQ(w.lbLotes->item(0)->text(), "00012A123456700112345678TON1234,5");
    // Here the numbers fit their widths: 00007, B, 000501, 002, 0003001. The unit is not padded,
    // so KG takes two places where TON takes three.
    EXPECT_EQ(w.lbLotes->item(1)->text(), "00007B0005010020003001KG12345678,25");
    // The heading must line up with the node columns: "Próximo Processo" is filled to the 20
    // characters of the first column before the next title starts.
    EXPECT_EQ(w.lblCabecalho->text().left(36), QStringLiteral("Próximo Processo    Lote Gerado     "));

    // The double click acts on the current item, so the node is made current first.
    w.TreeLotes->setCurrentItem(w.nodeAt(0));
    doubleClickCurrent(w.TreeLotes);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.ID_Proximo_Processo_Selecionado, 12);
    EXPECT_EQ(w.Serie_Lote_Selecionado, "A");
    // Cutting the hidden record at the minimum widths would give lot 123456, warehouse 700 and
    // third party 1123456. The expected values demand the full numbers.
    EXPECT_EQ(w.ID_Lote_Selecionado, 1234567);
    EXPECT_EQ(w.ID_Almoxarifado_Selecionado, 1);
    EXPECT_EQ(w.ID_Terceiro_Selecionado, 12345678);
    EXPECT_EQ(w.Codigo_Unidade_Selecionada, "TON");
    // The quantity arrives as text with a decimal comma and must come out as the number 1234.5,
    // not as the shortened text of the node.
    EXPECT_DOUBLE_EQ(w.Quantidade_Prevista_Selecionada, 1234.5);
    EXPECT_EQ(w.TreeLotes->topLevelItemCount(), 0); // cleared at closing
}

// Through the registry the caller knows the window only by its name and its properties. A misspelt
// property name still compiles, so the input and output names used here are part of what is
// checked.
TEST_F(Seletores, LoteProximoProcesso_PeloRegistro_SemLotes_SaidasZeradas)
{
    // The handler is queued before open(), because the dialog is already running while open() has
    // control.
    modals.expect<TfrmProcura_Lote_Proximo_Processo_OP>("TfrmProcura_Lote_Proximo_Processo_OP", [](TfrmProcura_Lote_Proximo_Processo_OP &w) {
        EXPECT_EQ(w.nodeCount(), 0);
        doubleClick(w.TreeLotes, QModelIndex()); // nothing selected: stays open
        EXPECT_TRUE(w.isVisible());
        // The handler has to close the dialog itself, so that open() can go on to the function
        // that reads the outputs.
        w.reject();
    });
    // The starting values differ from the expected 0 and empty text, so the checks would fail if
    // the reading function were never called.
    int lote = -1;
    QString serie = QStringLiteral("?");
    QString quantidade;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Lote_Proximo_Processo_OP"), &session.main(),
        [](QWidget &w) { w.setProperty("XML_de_Input", QStringLiteral("<retornar_lotes_proximo_processo_op/>")); },
        [&](QWidget &w) {
            lote = w.property("ID_Lote_Selecionado").toInt();
            serie = w.property("Serie_Lote_Selecionado").toString();
            quantidade = w.property("Quantidade_Prevista_Selecionada").toString();
        });
    modals.verify();
    EXPECT_EQ(lote, 0);
    EXPECT_EQ(serie, "");
    // The quantity is read as text on purpose: an unset number gives "0", not an empty string.
    EXPECT_EQ(quantidade, "0");
}

TEST_F(Seletores, SelecionaSucata_Lista_SemProdutosDosPlanos_DuploCliqueEscolhe)
{
    int produto = 0;
    bool escolhido = false;
    modals.expect<TfrmPR_Seleciona_Sucata>("TfrmPR_Seleciona_Sucata", [](TfrmPR_Seleciona_Sucata &w) {
        EXPECT_EQ(w.windowTitle(), "Seleção de Sucatas Resultantes do Processo");
        EXPECT_FALSE(w.btnIncluir->isVisible());
        EXPECT_FALSE(w.btnFiltrar->isVisible());
        EXPECT_EQ(w.pcPadrao->currentWidget(), w.tbsTabela);
        // Of the products of types 71 and 72, SUCATA A (40) is missing because process 1 of order
        // 23 already makes it, 43 because it is not available and 44 because it belongs to company
        // 2. The rest is sorted by description.
        EXPECT_EQ(coluna(w.cdsCE_Produto, "Descricao_Produto"), QStringList({"SUCATA B", "SUCATA C", "SUCATA E"}));
        // Rows count from zero, so row 1 is SUCATA C, product 3, the value expected at the end.
        selectRow(w.DBGPadrao, 1);
        doubleClickCurrent(w.DBGPadrao);
    });
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmPR_Seleciona_Sucata"), &session.main(),
        [](QWidget &w) {
            // The types are passed as one text separated by commas; the blank after the comma must
            // be accepted.
            w.setProperty("ID_Tipos_de_Produto_Selecionados", QStringLiteral("71, 72"));
            // Order and process together name the plans whose products are left out of the list.
            w.setProperty("ID_Ordem_de_Producao_Selecionada", 23);
            w.setProperty("ID_Ordem_de_Producao_Processo_Selecionado", 1);
        },
        [&](QWidget &w) {
            escolhido = w.property("Produto_Selecionado").toBool();
            produto = w.property("ID_Produto").toInt();
        });
    modals.verify();
    EXPECT_TRUE(escolhido);
    EXPECT_EQ(produto, 3);
}

TEST_F(Seletores, SelecionaSucata_PorTipo_EscapeNadaEscolhido)
{
    TfrmPR_Seleciona_Sucata w(&session.main());
    // Only the single type is set, with no type list and no order, which selects the other mode of
    // the window.
    w.ID_Tipo_Produto = 71;
    showWindow(&w);
    // Without an order no plan product is excluded, so 40 is back. It stands before 3 because the
    // rows follow the description (SUCATA A, SUCATA C) and not the number.
    EXPECT_EQ(coluna(w.cdsCE_Produto, "ID_Produto"), QStringList({"40", "3"}));
    pressKey(&w, Qt::Key_Escape);
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_FALSE(w.Produto_Selecionado);
}

TEST_F(Seletores, Sucatas_EscolhidasAntesFicamFora_BotaoSemSelecaoNadaFaz)
{
    TfrmPR_Sucatas w(&session.main());
    EXPECT_EQ(w.windowTitle(), "Subprodutos do Processo de Produção (Sucatas)");
    EXPECT_EQ(w.ToolButton5->toolTip(), "Incluir Subprodutos Selecionados");
    // The products chosen earlier must be set before the window is shown, as the select checked
    // below already excludes them.
    w.Vetor_Sucatas_Selecionadas = {{3, QStringLiteral("SUCATA C")}, {5, QStringLiteral("SUCATA E")}};
    showWindow(&w);
    // The exclusion is the last condition of the select, with the numbers in the order of the
    // vector. The whole statement is printed if the check fails.
    EXPECT_TRUE(w.Sentenca_SQL_Atual.endsWith(" and A.ID_Produto Not In (3, 5)")) << w.Sentenca_SQL_Atual.toStdString();
    EXPECT_EQ(coluna(w.cdsCE_Produto, "Descricao_Produto"), QStringList({"SUCATA A", "SUCATA B"}));

    // A current row without a selection: nothing happens.
    w.DBGPadrao->setSelectedBookmarks({});
    click(w.ToolButton5);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.Retorno_Acionado);

    doubleClickCurrent(w.DBGPadrao); // does nothing either
    EXPECT_TRUE(w.isVisible());

    // A bookmark marks the record the dataset stands on, so the cursor is moved to the first
    // record to take one and then to the last to take the other.
    w.cdsCE_Produto.first();
    const vx::Bookmark primeiro = w.cdsCE_Produto.bookmark();
    w.cdsCE_Produto.last();
    w.DBGPadrao->setSelectedBookmarks({primeiro, w.cdsCE_Produto.bookmark()});
    click(w.ToolButton5);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(w.Retorno_Acionado);
    // Callers that use the registry get the choice as a list of maps, with the keys ID_Produto and
    // Descr_Subproduto, in the order of the selected rows.
    const QVariantList escolhidas = w.property("Sucatas_Selecionadas").toList();
    ASSERT_EQ(escolhidas.size(), 2);
    EXPECT_EQ(escolhidas[0].toMap().value("ID_Produto").toInt(), 40);
    EXPECT_EQ(escolhidas[1].toMap().value("Descr_Subproduto").toString(), "SUCATA B");
}

TEST_F(Seletores, Aviso_ConfirmarSimNaoECancelar)
{
    // The trailing blank belongs to the message text. With the quantities used below, 8 + 2,5 =
    // 10,5 exceeds the 10 of the order item.
    const QString pergunta = QStringLiteral("Quantidade Programada (Separada / Pronta) + Quantidade da Ordem Atual excede Quantidade "
                                            "solicitada no PV/Item/Entrega! Confirma mesmo assim? ");
    struct Caso {
        const char *botao;
        bool pergunta;
        vx::Answer resposta;
        bool confirmado;
    };
    // The cancel button asks nothing, so the answer in the third case is only a filler for the
    // field.
    for (const Caso &c : {Caso{"btnEfetuar_Confirmacao", true, vx::Answer::Yes, true}, Caso{"btnEfetuar_Confirmacao", true, vx::Answer::No, false},
                          Caso{"btnCancelar", false, vx::Answer::Ok, false}}) {
        SCOPED_TRACE(c.botao);
        TfrmAviso_Qtde_Programada_Separada_e_Pronta w(&session.main());
        // The quantities are handed over as text with a decimal point and shown with a decimal
        // comma and three places: "2.5" becomes "2,500".
        w.setProperty("Quantidade_Solicitada", QStringLiteral("2.5"));
        w.setProperty("Qtde_Programada_Separada_Pronta", QStringLiteral("8"));
        w.setProperty("Qtde_Item_Entrega_PV", QStringLiteral("10"));
        showWindow(&w);
        EXPECT_EQ(w.windowTitle(), "Confirmação  (Programação - Separação)");
        // The title bar offers no close button.
        EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(w.edtQtde_Programada_Separada_Pronta->text(), "8,000");
        EXPECT_EQ(w.edtQtde_Solicitada_Ordem_Atual->text(), "2,500");
        EXPECT_EQ(w.edtQtde_PV_Item_Entrega->text(), "10,000");
        EXPECT_FALSE(w.edtQtde_PV_Item_Entrega->isEnabled());
        if (c.pergunta)
            messages.expect(Confirmation, pergunta, c.resposta);
        click(&w, QString::fromLatin1(c.botao));
        messages.verify();
        // The window closes in all three cases, even when the question is answered with No; only
        // Confirmacao_Efetuada tells the caller what was decided.
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.Confirmacao_Efetuada, c.confirmado);
        EXPECT_EQ(w.property("Confirmacao_Efetuada").toBool(), c.confirmado);
    }
}
