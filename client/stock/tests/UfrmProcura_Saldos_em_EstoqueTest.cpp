// The balance filter dialog and the balance request built from it: what the dialog requires
// before it confirms, the lot it looks up, the numeric edits, what it offers, and the request
// text the stock module receives from a confirmed dialog.

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/Saldos_em_Estoque.h"
#include "client/stock/UfrmProcura_Saldos_em_Estoque.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/ListBoxes.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Tables and columns of other registers the dialog reads, as far as these tests need them.
const QString kFiltroSaldosFixture = QStringLiteral(R"(
CREATE TABLE IF NOT EXISTS PG_Almoxarifado (ID_Almoxarifado INTEGER PRIMARY KEY, Nome_Almoxarifado VARCHAR(30));
ALTER TABLE CE_Tipo_Produto ADD COLUMNS (ID_Empresa INTEGER, Descricao_Tipo_Produto VARCHAR(50));
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, '111', 10), (2, '222', 20);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF) VALUES
  (10, 1, 'Vandrelux', 'Vandrelux Matriz', '111'), (20, 2, 'Filial', 'Filial Sul', '222');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria-Prima'), (3, 'Estoque'),
  (7, 'Improdutivos');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Aços Planos'), (6, 'Sucata'),
  (7, 'Improdutivos');
INSERT INTO CE_SubGrupo_Produto (ID_SubGrupo_Produto, ID_Grupo_Produto, Descricao_SubGrupo_Produto) VALUES
  (1, 1, 'Chapas'), (2, 1, 'Bobinas'), (8, 1, 'Retalhos');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto, ID_Empresa, Descricao_Tipo_Produto) VALUES
  (10, 1, 1, 1, 'Chapa Fina'), (11, 1, 2, 1, 'Bobina Quente'), (12, 7, 1, 1, 'Parafusos'), (13, 7, 1, 2, 'Outra Empresa');
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto, Descricao_Produto, Codigo_Unidade) VALUES
  (100, 11, 'BOBINA 2,00', 'TON'), (120, 12, 'PARAFUSO O''BRIEN', 'PC'), (121, 12, 'PORCA', 'PC');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote) VALUES
  (1, 'A', 123, 100, 'A000123 BOBINA 2,00'), (2, 'A', 124, 100, 'A000124 BOBINA'),
  (1, 'I', 1, 120, 'I000001 PARAFUSO'), (1, 'I', 2, 121, 'I000002 PORCA');
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'I', 1, 7, 10, 40), (1, 'I', 2, 7, 10, 15);
)");

// Opens the dialog directly, without the window that normally owns it. No reply is prepared here:
// the test that sends its request gets an answer drawn from the fixture's own products and
// balances.
class FiltroSaldos : public ::testing::Test {
protected:
    // Company 1 and entity 5 reappear in the requests as id_empresa and id_entidade.
    FiltroSaldos() : session(kFiltroSaldosFixture, 1, 5) { session.server.grant({"Saldos_em_Estoque"}); }

    // The dialog as the tree window opens it, shown (its first activation has run).
    std::unique_ptr<TfrmProcura_Saldos_em_Estoque> abrir(bool improdutivos, bool todasEmpresas = false)
    {
        auto w = std::make_unique<TfrmProcura_Saldos_em_Estoque>(&session.main());
        // All flags are set before showWindow, because the first activation already depends on
        // them: the warehouses offered, for one, differ between the two modes.
        w->Procura_Com_Saldo = true;
        w->Somente_Materiais_Improdutivos = improdutivos;
        // Always the opposite of the flag above, so the dialog is in exactly one of the two modes.
        w->Somente_Materiais_Produtivos = !improdutivos;
        w->Filtrar_Todas_Empresas = todasEmpresas;
        showWindow(w.get());
        return w;
    }

    // Goes by line number, not by type id; use it where it does not matter which type is ticked.
    static void marcarTipo(TfrmProcura_Saldos_em_Estoque &w, int linha) { w.RxChkLBCE_Tipo_Produto->setChecked(linha, true); }

    // Members are destroyed in reverse order, so messages goes first and the session last.
    ClientSession session;
    Messages messages;
};

} // namespace

TEST_F(FiltroSaldos, NaoProdutivo_FiltrarSemNada_SoOsElementosFixosNaOrdem)
{
    auto w = abrir(true);
    // In this mode nothing has to be chosen: no type, lot or warehouse is demanded, unlike in the
    // productive mode.
    click(w.get(), "btnFiltrar");
    ASSERT_TRUE(w->Filtro_Solicitado);
    // Shows the smallest request. Group and warehouse are both 7 without any choice by the user,
    // and criteria left empty, such as dimensions, lot or description, add no element at all.
    EXPECT_EQ(Texto_Comando_XML(Montar_Pedido_Filtro_Saldos(*w, {})),
              "<retornar_saldos_em_estoque><id_empresa>1</id_empresa><filtrar_todas_empresas>0</filtrar_todas_empresas>"
              "<id_entidade>5</id_entidade><id_grupo_produto_filtrado>7</id_grupo_produto_filtrado>"
              "<saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>999999,999</saldo_atual_menor_que>"
              "<tipo_de_processo>0</tipo_de_processo><id_lista_almoxarifados>7</id_lista_almoxarifados>"
              "<id_grupo_produto>7</id_grupo_produto><somente_materiais_sem_reserva>0</somente_materiais_sem_reserva>"
              "</retornar_saldos_em_estoque>");
    EXPECT_EQ(w->RxChkLBPG_Almoxarifado->texts(), QStringList({"Improdutivos"}));
}

TEST_F(FiltroSaldos, NaoProdutivo_DescricaoComAspaETipo_SelecaoCitadaEServidorListaSoOProduto)
{
    auto w = abrir(true);
    // The quote must be doubled inside the select, giving '%O''Brien%'; a single one would end the
    // text early and break the statement. The product is stored as O'BRIEN and is still found, so
    // the search ignores case.
    typeText(w.get(), "edtDescricao_Produto", "O'Brien");
    w->dblkpTipo_Produto->setKeyValue(vx::Value(12));
    click(w.get(), "btnFiltrar");
    ASSERT_TRUE(w->Filtro_Solicitado);
    const QDomDocument pedido = Montar_Pedido_Filtro_Saldos(*w, {});
    const QDomNodeList filhos = pedido.documentElement().childNodes();
    // Guards the access to index 7 below.
    ASSERT_GE(filhos.size(), 8);
    // Index 7 comes right after the seven fixed elements, id_empresa to tipo_de_processo. In the
    // request without a description this place is held by the warehouse list.
    EXPECT_EQ(filhos.at(7).nodeName(), "sentencao_sql_produtos_filtrados");
    EXPECT_EQ(filhos.at(7).toElement().text(),
              "Select CE_Produto.ID_Produto  From CE_Produto, CE_Tipo_Produto  Where CE_Tipo_Produto.ID_Tipo_Produto = "
              "CE_Produto.ID_Tipo_Produto  and CE_Tipo_Produto.ID_Grupo_Produto = 7 and CE_Produto.Descricao_Produto like "
              "'%O''Brien%' and CE_Produto.ID_Tipo_Produto = 12");

    // The fixture has two lots with a balance in warehouse 7 for owner 10, one of product 120 and
    // one of product 121, so a single product in the tree proves that the select took effect. Each
    // size is asserted before the next level is indexed.
    const auto arvore = Ler_Arvore_Saldos(Enviar_Pedido_Saldos(pedido));
    ASSERT_EQ(arvore.size(), 1u);
    ASSERT_EQ(arvore[0].Terceiros.size(), 1u);
    ASSERT_EQ(arvore[0].Terceiros[0].Produtos.size(), 1u);
    EXPECT_EQ(arvore[0].Terceiros[0].Produtos[0].ID_Produto, "120");
    EXPECT_EQ(arvore[0].Terceiros[0].Produtos[0].Lotes.at(0).Saldo_Lote, vx::Decimal::fromString(u"40"));

    // A statement that is not one select is refused and changes nothing.
    QDomDocument hostil;
    // Built by hand, because the aim is to test the server's own check and not what the dialog
    // writes.
    Criar_Raiz_XML(hostil, "retornar_saldos_em_estoque");
    Adicionar_Elemento_XML(hostil, "id_empresa", "1");
    Adicionar_Elemento_XML(hostil, "sentencao_sql_produtos_filtrados", "Select 1; Delete From CE_Produto");
    QDomDocument resposta;
    // The refusal comes back as well-formed XML carrying a message, so it is loaded first and then
    // asked for its text.
    ASSERT_TRUE(Carregar_XML(resposta, Enviar_Pedido_Saldos(hostil)));
    EXPECT_FALSE(Mensagem_Rejeicao(resposta).isEmpty());
    // Products 100, 120 and 121 are all still there, so the second statement did not run.
    EXPECT_EQ(session.server.value("SELECT COUNT(*) FROM CE_Produto"), "3");
}

// "Filtrar" in the productive mode: each case sets the dialog up and gives the message shown
// (empty: the dialog confirms).
struct CasoFiltrar {
    const char *nome;
    // Only passed to abrir as Filtrar_Todas_Empresas; a case that wants the option switched on
    // also has to click the check box itself.
    bool todasEmpresas;
    // Runs on the dialog once it is shown, so its lists are filled and can be ticked.
    std::function<void(TfrmProcura_Saldos_em_Estoque &)> preparar;
    const char *mensagem;
};

TEST_F(FiltroSaldos, Produtivo_FiltrarRecusaOuConfirma)
{
    // Each refused case lacks or spoils one thing. "a12x" has no valid number, while "a124" is
    // well formed but belongs to company 2 and the session is in company 1, hence the different
    // message.
    const CasoFiltrar casos[] = {
        {"sem almoxarifado", false,
         [](TfrmProcura_Saldos_em_Estoque &w) {
             // A type is ticked so that the missing warehouse is the only reason left to refuse.
             // The warehouses start out ticked, which is why each one has to be cleared.
             marcarTipo(w, 0);
             for (int i = 0; i < w.RxChkLBPG_Almoxarifado->lineCount(); ++i)
                 w.RxChkLBPG_Almoxarifado->setChecked(i, false);
         },
         "Obrigatório selecionar pelo menos um almoxarifado!"},
        {"sem tipo e sem lote", false, [](TfrmProcura_Saldos_em_Estoque &) {}, "É obrigatória a seleção de pelo menos um Tipo de Produto!"},
        {"todas as empresas sem subgrupo", true,
         [](TfrmProcura_Saldos_em_Estoque &w) { w.chkFiltrar_Todas_Empresas->click(); },
         "É obrigatória a seleção de pelo menos um Subgrupo de Produto!"},
        {"lote inválido", false, [](TfrmProcura_Saldos_em_Estoque &w) { typeText(&w, "edtLote", "a12x"); }, "Lote Inválido!"},
        {"lote de outra empresa", false, [](TfrmProcura_Saldos_em_Estoque &w) { typeText(&w, "edtLote", "a124"); }, "Lote Inexistente"},
        {"com tipo", false, [](TfrmProcura_Saldos_em_Estoque &w) { marcarTipo(w, 1); }, ""},
    };
    for (const CasoFiltrar &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new dialog for each case, so that ticks and typed text do not carry over to the next.
        auto w = abrir(false, caso.todasEmpresas);
        caso.preparar(*w);
        Messages avisos;
        // Tests the first character: an empty text means that no message is expected and the
        // dialog must confirm.
        if (*caso.mensagem)
            avisos.expect(Information, QString::fromUtf8(caso.mensagem));
        click(w.get(), "btnFiltrar");
        avisos.verify();
        EXPECT_EQ(w->Filtro_Solicitado, !*caso.mensagem);
        // After a refusal the dialog stays open for correction; after confirming it closes.
        EXPECT_EQ(w->isVisible(), bool(*caso.mensagem));
    }
}

TEST_F(FiltroSaldos, Produtivo_LoteSemTipo_ConfirmaComOLoteNormalizadoEGrupoETipoDoLote)
{
    auto w = abrir(false);
    // Warehouse 7, the only one offered in the other mode, is missing here.
    EXPECT_EQ(w->RxChkLBPG_Almoxarifado->texts(), QStringList({"Matéria-Prima", "Estoque"}));
    typeText(w.get(), "edtLote", "a123");
    click(w.get(), "btnFiltrar");
    ASSERT_TRUE(w->Filtro_Solicitado);
    // The typed "a123" is rewritten with a capital series and an id of six digits, and also split
    // into the series A and the number 123.
    EXPECT_EQ(w->edtLote->text(), "A000123");
    EXPECT_EQ(w->Serie_Lote_Informado, "A");
    EXPECT_EQ(w->ID_Lote_Informado, 123);
    EXPECT_EQ(w->edtDescricao_Lote->text(), "A000123 BOBINA 2,00");
    // Group and type come from the lot, not from the user: lot A 123 is of product 100, which has
    // type 11, which lies in group 1. This is why no type needs to be ticked.
    EXPECT_EQ(w->Grupo_Selecionado(), 1);
    EXPECT_EQ(w->dblkpTipo_Produto->keyValue().toInt(), 11);
    // Nobody ticked a warehouse, so this also shows that all those offered start out selected. The
    // ids are joined with a comma and a blank, unlike the subgroup ids.
    EXPECT_EQ(w->ID_Lista_Almoxarifados, "1, 3");

    // The lot is handed over beside the dialog and not read from it, so a caller that leaves it
    // out gets a request without series and id.
    const QString pedido = Texto_Comando_XML(Montar_Pedido_Filtro_Saldos(*w, {0, w->Serie_Lote_Informado, w->ID_Lote_Informado}));
    EXPECT_TRUE(pedido.contains("<id_lista_almoxarifados>1, 3</id_lista_almoxarifados><serie_lote>A</serie_lote><id_lote>123</id_lote>"
                                "<id_grupo_produto>1</id_grupo_produto><descricao_lote>A000123 BOBINA 2,00</descricao_lote>"))
        << pedido.toStdString();
}

TEST_F(FiltroSaldos, TodasAsEmpresas_SubgrupoOitoNuncaOferecido_SubgruposMarcadosVaoNoPedido)
{
    auto w = abrir(false, true);
    w->chkFiltrar_Todas_Empresas->click();
    // Sorted by description, so Bobinas (2) stands before Chapas (1). Subgroup 8, Retalhos, is in
    // group 1 as well and is still left out.
    EXPECT_EQ(w->RxChkLBCE_Subgrupo_Produto->texts(), QStringList({"Bobinas", "Chapas"}));
    EXPECT_EQ(w->RxChkLBCE_Subgrupo_Produto->hiddenList(), QStringList({"2", "1"}));
    // A single lot cannot be asked for while all companies are searched.
    EXPECT_FALSE(w->edtLote->isEnabled());
    w->RxChkLBCE_Subgrupo_Produto->setChecked(0, true);
    w->RxChkLBCE_Subgrupo_Produto->setChecked(1, true);
    click(w.get(), "btnFiltrar");
    ASSERT_TRUE(w->Filtro_Solicitado);
    const QString pedido = Texto_Comando_XML(Montar_Pedido_Filtro_Saldos(*w, {}));
    // The ticked option is sent as -1; unticked it is 0.
    EXPECT_TRUE(pedido.contains("<filtrar_todas_empresas>-1</filtrar_todas_empresas>"));
    EXPECT_TRUE(pedido.contains("<id_subgrupo_produto>2,1</id_subgrupo_produto>"));
    EXPECT_FALSE(pedido.contains("<id_tipo_produto>"));
}

TEST_F(FiltroSaldos, EdicoesNumericas_PontoDigitaVirgula_LimiteInferiorCopiaParaSuperiorZerado)
{
    auto w = abrir(false);
    replaceText(w->edtEspessura_Inicial, "1.5");
    EXPECT_EQ(w->edtEspessura_Inicial->text(), "1,5");
    // The copy to the upper bound happens on leaving the field, not while typing, and only if that
    // bound is still zero.
    leave(w->edtEspessura_Inicial);
    EXPECT_EQ(w->edtEspessura_Final->value(), vx::Decimal::fromString(u"1.5"));
    // The upper bound is filled in first, so that leaving the lower one at 100 finds 900 there and
    // must not overwrite it.
    replaceText(w->edtLargura_Final, "900");
    leave(w->edtLargura_Final);
    replaceText(w->edtLargura_Inicial, "100");
    leave(w->edtLargura_Inicial);
    EXPECT_EQ(w->edtLargura_Final->value(), vx::Decimal::fromString(u"900")) << "an upper bound already given stays";

    // Needed only to let the dialog confirm, as the productive mode demands a type or a lot.
    marcarTipo(*w, 0);
    click(w.get(), "btnFiltrar");
    const QString pedido = Texto_Comando_XML(Montar_Pedido_Filtro_Saldos(*w, {}));
    EXPECT_TRUE(pedido.contains("<espessura_inicial>1,5</espessura_inicial><espessura_final>1,5</espessura_final>"
                                "<largura_inicial>100</largura_inicial><largura_final>900</largura_final><id_grupo_produto>"))
        << pedido.toStdString();
}

TEST_F(FiltroSaldos, Representante_NaoVeObservacaoDoLote)
{
    {
        // The inner block destroys this first dialog before the representative is changed, so each
        // dialog sees one state only.
        auto w = abrir(false);
        EXPECT_TRUE(w->edtObservacao_Lote->isVisible());
    }
    // Set before the dialog is opened, since the visibility is checked right after its first
    // activation.
    frmMain->ID_Representante_Atual = 4;
    auto w = abrir(false);
    EXPECT_FALSE(w->edtObservacao_Lote->isVisible());
    EXPECT_FALSE(find<QLabel>(w.get(), "lblObservacao_Lote")->isVisible());
    // frmMain is global, so the value is put back and does not outlive this test.
    frmMain->ID_Representante_Atual = 0;
}

TEST_F(FiltroSaldos, QualidadeArvoreFechadaSemEscolha_LimpaAQualidade)
{
    // Stands in for the quality tree and must exist before the button looks that window up by
    // name.
    JanelaSubstituta arvore(QStringLiteral("TfrmArvore_de_Qualidades"));
    auto w = abrir(false);
    // Starts from a chosen quality; with 0 the test could not tell clearing from leaving things
    // alone.
    w->ID_Qualidade_Selecionada = 4;
    Modals modals;
    modals.expect("TfrmArvore_de_Qualidades", [](QWidget &a) {
        EXPECT_TRUE(a.property("Permitir_Selecao_de_SubGrupo").toBool());
        reject(a);
    });
    click(w.get(), "btnBuscarQualidade");
    modals.verify();
    // Closing the tree without a choice means "no quality": the earlier 4 is dropped and not kept,
    // and the description is emptied with it.
    EXPECT_EQ(w->ID_Qualidade_Selecionada, 0);
    EXPECT_TRUE(w->editDescricao_Qualidade->text().isEmpty());
}
