// The sales quotation window: the list by the user's representatives (or an order item's
// quotations), the new quotation's defaults and the distribution rule, the checks of the
// confirm in their order, the statuses that lock a quotation (also on the server), the pre-fill
// from a lot, and the pickers of customer, quality and lot.

#include "client/sales/UfrmVD_Cotacao.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmLista_de_Saldos_em_Estoque.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/connection/AppServerConnection.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace vx::test;

namespace {

// The expected values in the tests are read off these rows, so a changed or added row can break
// several tests at once. The six quotations differ in representative, status, order link and
// company; number 6 sits in company 2 and must not turn up in a list. Lots differ on purpose from
// their products (1.52 against 1.5 thick, 1248 against 1250 wide), which shows which of the two a
// value was taken from.
const QString kCotacaoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais) VALUES (1, 55);
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado) VALUES (55, 31, 'MG');
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES (55, 31, 3118601, 'Contagem');
INSERT INTO PG_Segmento_Mercado (ID_Segmento_Mercado, ID_Empresa, Descr_Segmento_Mercado) VALUES (4, 1, 'Autopeças');
INSERT INTO PG_ICMS_Est_Orig_Est_Dest (ID_Pais_Origem, Codigo_Estado_Origem, ID_Pais_Destino, Codigo_Estado_Destino, Aliquota_ICMS) VALUES
  (55, 31, 55, 31, 18), (55, 31, 55, 35, 12), (55, 31, 55, 29, 7), (55, 31, 55, 41, 12), (99, 1, 99, 1, 5);
INSERT INTO PG_Tipo_Distribuicao (ID_Tipo_Distribuicao, Descricao_Tipo_Distribuicao) VALUES (1, 'Entrega Direta'), (2, 'Entrega Fracionada');
INSERT INTO VD_Cotacao_Tipo_Frete (ID_Cotacao_Venda_Tipo_Frete, ID_Empresa, Descr_Cotacao_Venda_Tipo_Frete, Custo_Cotacao_Venda_Tipo_Frete)
  VALUES (1, 1, 'CIF Grande BH', 35);
INSERT INTO CQ_Tipo_Revestimento (ID_Empresa, Cod_Tipo_Revestimento) VALUES (1, 'Z275');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto) VALUES
  (10, 1, 1, 1, 'Chapa Laminada a Frio'), (11, 1, 1, 2, 'Bobina Laminada a Frio'), (12, 1, 4, 1, 'Chapa Galvanizada'),
  (13, 1, 1, 3, 'Tira Laminada a Frio'), (30, 1, 6, 9, 'Sucata');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto, Espessura, Largura, Material_Decapado) VALUES
  (45, 1, 11, 'BOBINA 1,50 X 1250', 1.5, 1250, 'S'), (46, 1, 13, 'TIRA 0,80 X 150', 0.8, 150, 'N'), (47, 1, 10, 'CHAPA 3,00', 3, 1000, ' ');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Espessura_Lote, Largura_Lote) VALUES
  (1, 'A', 123, 45, '  BOBINA 1,50 X 1250 LOTE A  ', 1.52, 1248), (1, 'B', 7, 46, 'TIRA', 0.8, 150), (1, 'C', 9, 47, 'CHAPA', 3, 1000);
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material) VALUES (1, 1, 'SAE 1008');
INSERT INTO PG_Embalagem (ID_Embalagem, ID_Empresa, Descricao_Embalagem, ID_SubGrupo_Produto, Embalagem_Disponivel) VALUES
  (1, 1, 'Palete', NULL, 'S'), (2, 1, 'Berço de bobina', 2, 'S');
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante) VALUES (1, 1, 'Carlos Menezes'), (7, 1, 'Sul Repr.');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, ID_Pais, Codigo_Estado, ID_Municipio, DDD_Comercial,
  Telefone_Comercial, Nome_Contato1, ID_Segmento_Mercado) VALUES
  (12, 1, 'Forjaria Alfa', 'Forjaria Alfa Ltda', 55, 31, 3118601, ' 31 ', '33334444 ', 'Rogério', 4);
INSERT INTO VD_Status_Cotacao (ID_Status_Cotacao_Venda, Descr_Status_Cotacao_Venda) VALUES (1, 'Aberta'), (2, 'Cancelada'), (3, 'Pedido Gerado');
INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, Razao_Social_do_Cliente, Descricao_Material_Cotacao, ID_Representante,
  ID_Status_Cotacao_Venda, Espessura_CT, Largura_CT, ID_Qualidade_Material_CT, ID_Tipo_Produto, ID_Pedido_Venda, ID_Pedido_Venda_Item,
  Serie_Lote_MP, ID_Lote_MP, ID_Tipo_Distribuicao) VALUES
  (1, 1, 'Cliente Um', 'Chapa', 7, 1, 2, 1200, 1, 10, NULL, NULL, NULL, NULL, 1),
  (2, 1, 'Cliente Dois', 'Chapa', 7, 2, 2, 1200, 1, 10, 527, 3, 'A', 123, 1),
  (3, 1, 'Cliente Tres', 'Chapa', 12, 1, 2, 1200, 1, 10, 527, 3, NULL, NULL, 1),
  (4, 1, 'Cliente Quatro', 'Chapa', 0, 1, 2, 1200, 1, 10, NULL, NULL, NULL, NULL, 1),
  (5, 1, 'Cliente Cinco', 'Chapa', 12, 3, 2, 1200, 1, 10, 527, 4, NULL, NULL, 1),
  (6, 2, 'Outra Empresa', 'Chapa', 7, 1, 2, 1200, 1, 10, NULL, NULL, NULL, NULL, 1);
)");

// Shared setup for the tests below. The base class receives the SQL text, and the helpers split
// opening the window into creating and showing it, so that a test can set properties in between.
class Cotacao : public RegistroTeste {
protected:
    Cotacao() : RegistroTeste(kCotacaoFixture)
    {
        // The tests click the include, alter and delete buttons and save, so the right on this
        // table is granted before a window exists.
        session.server.grant({"VD_Cotacao"});
        // The pricing is tested on its own; here the calculation answers nothing.
        session.server.reply(QStringLiteral("SVD"), QStringLiteral("retornar_calculo_item_vd_cotacao"), QString());
    }

    // The window as its openers leave it before showing it.
    std::unique_ptr<TfrmVD_Cotacao> criar(int representante, const char *vinculados, int pedido = 0, int item = 0)
    {
        // The representative and the linked list live on the main window, not on the quotation
        // window, so they are set there before the window is built and shown.
        session.main().ID_Representante_Atual = representante;
        session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = QString::fromLatin1(vinculados);
        auto w = std::make_unique<TfrmVD_Cotacao>(&session.main());
        // Zero for both means the window was not opened from an order item, and the list then goes
        // by representative.
        w->ID_Pedido_Venda = pedido;
        w->ID_Pedido_Venda_Item = item;
        return w;
    }

    // Shortcut for tests that need no order item and no lot. A test that has to set something
    // before the window is shown calls criar and showWindow itself.
    std::unique_ptr<TfrmVD_Cotacao> abrirComo(int representante, const char *vinculados = "")
    {
        auto w = criar(representante, vinculados);
        showWindow(w.get());
        return w;
    }

    // Reads or writes the current row, so a locate beforehand decides which quotation is meant.
    // The pointer comes from the window's own dataset and should not be kept beyond the window.
    vx::Field *campo(TfrmVD_Cotacao &w, const char *nome) { return w.cdsVD_Cotacao.fieldByName(QString::fromLatin1(nome)); }

    Modals modals;
};

// One row of the list test: who is asking, from which order item, and the quotation ids that must
// appear. The ids are written in ascending text order, because the test sorts what it finds before
// comparing.
struct CasoLista {
    int representante;
    const char *vinculados;
    bool comportamento12;
    int pedido, item;
    QStringList cotacoes;
};

} // namespace

// Runs the same opening under eight combinations of representative, linked list, behaviour 12 and
// order item, and compares the ids listed.
TEST_F(Cotacao, Lista_PorRepresentante_VinculadosComportamento12OuNenhum_ItemDoPedidoEmQualquerStatus)
{
    // Without an order, open quotations count: representative 7 gets 1 but not the cancelled 2,
    // and "7, 12" gets 1 and 3 but not 5, which has status 3. Behaviour 12 adds 4, whose
    // representative is 0; with no representative at all, 4 is the whole list. Order 527 item 3
    // brings 2 and 3 whatever their status, still narrowed to 2 for representative 7. An order
    // with item 0 gives all five of company 1. Linked text that is not a list of numbers yields
    // nothing.
    const CasoLista casos[] = {
        {7, "", false, 0, 0, {"1"}},
        {0, "7, 12", false, 0, 0, {"1", "3"}},
        {0, "", true, 0, 0, {"1", "3", "4"}},
        {0, "", false, 0, 0, {"4"}},
        {0, "", true, 527, 3, {"2", "3"}},
        {7, "", false, 527, 3, {"2"}},
        {0, "", true, 527, 0, {"1", "2", "3", "4", "5"}},
        {0, "x; DROP", false, 0, 0, {}},
    };
    for (const CasoLista &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3/%4").arg(c.representante).arg(QString::fromLatin1(c.vinculados)).arg(c.comportamento12).arg(c.pedido).toStdString());
        // The cases share one database, so the behaviour row of an earlier case would otherwise
        // widen the list of the next one, for example turn the fourth case's single 4 into 1, 3
        // and 4.
        session.server.exec(QStringLiteral("DELETE FROM CA_Entidade_Comportamento"));
        if (c.comportamento12)
            session.server.exec(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, "
                                               "Acesso_Permitido) VALUES (1, 1, 12, 'S')"));
        auto w = criar(c.representante, c.vinculados, c.pedido, c.item);
        showWindow(w.get());
        QStringList ids = coluna(w->cdsVD_Cotacao, "ID_Cotacao_Venda");
        // The comparison is about which quotations appear, not their order. Sorting as text is
        // enough while the ids have a single digit.
        ids.sort();
        EXPECT_EQ(ids, c.cotacoes);
    }
}

// Follows one new quotation from its defaults through a switch to fractional delivery and back,
// then saves it. The steps build on each other: the save at the end succeeds because going back
// lifts the freight type requirement.
TEST_F(Cotacao, Nova_Padroes_DistribuicaoFracionadaExigeTipoFrete_VoltarLimpaFrete)
{
    auto w = abrirComo(7);
    click(w.get(), "btnIncluir");
    EXPECT_EQ(campo(*w, "ID_Status_Cotacao_Venda")->asInteger(), 1);
    // The 18 is the fixture's rate from state 31 to state 31; no customer has been chosen at this
    // point.
    EXPECT_EQ(campo(*w, "Aliquota_ICMS_Item_CT")->asDecimal(), vx::Decimal(18));
    EXPECT_EQ(campo(*w, "ID_Tipo_Distribuicao")->asInteger(), 1);
    // The party responsible for freight follows the distribution type: 2 with direct delivery, 1
    // with fractional delivery, and 2 again after going back.
    EXPECT_EQ(campo(*w, "ID_Responsavel_Frete")->asInteger(), 2);
    EXPECT_EQ(campo(*w, "Custo_Embalagem")->asDecimal(), vx::Decimal(0));
    EXPECT_EQ(campo(*w, "ID_Representante")->asInteger(), 7);
    EXPECT_EQ(campo(*w, "ID_Resp_Emissao_CT")->asInteger(), 1);
    EXPECT_TRUE(w->rdbtnDecapado_Nao->isChecked());
    EXPECT_FALSE(w->dblkpCotacao_Tipo_Frete->isEnabled());
    // The required mark on the field moves together with the enabled state of the lookup, so a
    // user is never stopped for a field that cannot be filled in.
    EXPECT_FALSE(campo(*w, "ID_Cotacao_Venda_Tipo_Frete")->required());

    // Choosing through the lookup, as a user would, is what sets off the rule; the three checks
    // that follow are its effects.
    escolher(w->dblkpID_Tipo_Distribuicao, "Entrega Fracionada");
    EXPECT_TRUE(w->dblkpCotacao_Tipo_Frete->isEnabled());
    EXPECT_TRUE(campo(*w, "ID_Cotacao_Venda_Tipo_Frete")->required());
    EXPECT_EQ(campo(*w, "ID_Responsavel_Frete")->asInteger(), 1);
    // The other data the confirm needs is filled in first, which leaves the freight type as the
    // missing field that the message must name.
    typeText(w.get(), "dbedtRazao_Social_do_Cliente", "Prospect");
    typeText(w.get(), "dbedtDescricao_Material_Cotacao", "Chapa fina");
    escolher(w->dblkpTipo_Produto, "Chapa Laminada a Frio");
    typeText(w.get(), "dbcalcEspessura_CT", "2");
    typeText(w.get(), "dbcalcLargura_CT", "1200");
    campo(*w, "ID_Qualidade_Material_CT")->setAsInteger(1);
    // The expected message is registered before the click, since the click itself brings it up.
    // The \r is part of the text compared.
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Tipo Frete antes de prosseguir");
    click(w.get(), "btnconfirmar");
    messages.verify();
    escolher(w->dblkpCotacao_Tipo_Frete, "CIF Grande BH");
    // The cost is copied into the quotation from the chosen freight type, whose row in the fixture
    // carries 35.
    EXPECT_EQ(campo(*w, "Custo_Cotacao_Venda_Tipo_Frete")->asDecimal(), vx::Decimal(35));

    // Going back has to empty both the freight type and its cost; otherwise the direct delivery
    // would be saved with the 35 of a freight it no longer uses.
    escolher(w->dblkpID_Tipo_Distribuicao, "Entrega Direta");
    EXPECT_TRUE(campo(*w, "ID_Cotacao_Venda_Tipo_Frete")->isNull());
    EXPECT_TRUE(campo(*w, "Custo_Cotacao_Venda_Tipo_Frete")->isNull());
    EXPECT_EQ(campo(*w, "ID_Responsavel_Frete")->asInteger(), 2);
    EXPECT_FALSE(w->dblkpCotacao_Tipo_Frete->isEnabled());
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // A saved new quotation: the list on its last row, which is the new one.
    const QString nova = servidor("SELECT MAX(ID_Cotacao_Venda) FROM VD_Cotacao");
    EXPECT_EQ(campo(*w, "ID_Cotacao_Venda")->asString(), nova);
    EXPECT_EQ(w->cdsVD_Cotacao.recNo(), w->cdsVD_Cotacao.recordCount());
    // The columns are joined into one text so that a single comparison covers the saved row. In
    // SQL a null in a || chain makes the whole result null, so a column left empty fails the check
    // too. The expected text reads: company 1, status 1, representative 7, freight responsible 2,
    // rate 18, not pickled.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Empresa || '|' || ID_Status_Cotacao_Venda || '|' || ID_Representante || '|' || "
                                      "ID_Responsavel_Frete || '|' || Aliquota_ICMS_Item_CT || '|' || Material_Decapado FROM VD_Cotacao "
                                      "WHERE ID_Cotacao_Venda = ")
                       + nova),
              "1|1|7|2|18|N");
}

// Each confirm fails on one check, and that fault is then removed so that the next confirm reaches
// the following check. The order of the steps therefore mirrors the order of the checks and cannot
// be shuffled.
TEST_F(Cotacao, Confirmar_EmbalagemRevestimentoEspessuraNestaOrdem_NadaGravado_AlteracaoFicaNaMesma)
{
    auto w = abrirComo(7);
    ASSERT_TRUE(w->cdsVD_Cotacao.locate(QStringLiteral("ID_Cotacao_Venda"), vx::Value(1)));
    click(w.get(), "btnAlterar");
    // Packaging 1 has no product subgroup in the fixture, so two messages come in a row: the
    // missing subgroup, then the mismatch with the product.
    campo(*w, "ID_Embalagem")->setAsInteger(1);
    messages.expect(Information, "SubGrupo do Produto da Embalagem não Cadastrado");
    messages.expect(Information, "A embalagem não confere com o produto!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // An empty packaging passes the first check, which lets the next confirm get as far as the
    // coating.
    campo(*w, "ID_Embalagem")->clear();
    // This type belongs to group 4, the galvanized one, where the coating lookup opens up and
    // becomes mandatory.
    escolher(w->dblkpTipo_Produto, "Chapa Galvanizada");
    EXPECT_TRUE(w->dblkpCod_Tipo_Revestimento->isEnabled());
    // Three blanks must count as no coating, so the check cannot settle for the field being
    // non-null.
    campo(*w, "Cod_Tipo_Revestimento")->setAsString(QStringLiteral("   "));
    messages.expect(Information, "Para o Grupo Zincado é obrigatório informar o Tipo de Revestimento!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // Back in group 1 the coating is no longer asked for, and the blanks left in the field do not
    // stop the confirm before it reaches the thickness.
    escolher(w->dblkpTipo_Produto, "Chapa Laminada a Frio");
    EXPECT_FALSE(w->dblkpCod_Tipo_Revestimento->isEnabled());
    replaceText(w.get(), "dbcalcEspessura_CT", "0");
    messages.expect(Information, "Para confirmar os dados é necessário informar: Espessura, Qualidade e Tipo do Produto!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    // After three refused confirms the server still holds the original thickness 2 and type 10,
    // although the window has had both changed.
    EXPECT_EQ(servidor("SELECT Espessura_CT || '|' || ID_Tipo_Produto FROM VD_Cotacao WHERE ID_Cotacao_Venda = 1"), "2|10");

    // The thickness is typed with a decimal comma and must reach the server as 2.25.
    replaceText(w.get(), "dbcalcEspessura_CT", "2,25");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // After an alteration the list stays on the quotation that was altered, whereas a saved new
    // one moves the list to its last row.
    EXPECT_EQ(campo(*w, "ID_Cotacao_Venda")->asInteger(), 1);
    EXPECT_EQ(servidor("SELECT Espessura_CT FROM VD_Cotacao WHERE ID_Cotacao_Venda = 1"), "2.25");
}

// Compares a cancelled quotation with an open one of the same order item, first through the
// window's buttons and then with requests sent straight to the server.
TEST_F(Cotacao, Cancelada_NaoAlteraNemExclui_SoElaMostraOCancelamento_LoteComZeros_ServidorRecusaTambem)
{
    // Opening from order 527 item 3 is what makes the cancelled quotation 2 visible, since the
    // plain list by representative leaves it out. It also brings 3 into the same list for the
    // comparison at the end.
    auto w = criar(0, "7,12", 527, 3);
    showWindow(w.get());
    ASSERT_TRUE(w->cdsVD_Cotacao.locate(QStringLiteral("ID_Cotacao_Venda"), vx::Value(2)));
    EXPECT_TRUE(w->btnMotivo_Cancelamento->isEnabled());
    // The lot is shown as its series followed by the number padded to six digits: A and 123 give
    // A000123.
    EXPECT_EQ(w->edtLote->text(), "A000123");
    EXPECT_EQ(w->edtStatus->text(), "Cancelada");
    // The display keeps the blanks around the lot's description; they are trimmed when the
    // description is copied into a new quotation.
    EXPECT_EQ(w->edtDescricao_Lote->text(), "  BOBINA 1,50 X 1250 LOTE A  ");
    EXPECT_FALSE(w->btnGerar_Pedido_Venda->isVisible());
    messages.expect(Information, "Cotação em status que impede a alteração!");
    click(w.get(), "btnAlterar");
    messages.verify();
    EXPECT_FALSE(w->Editando());
    messages.expect(Information, "Cotação em status que impede a exclusão!");
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VD_Cotacao WHERE ID_Cotacao_Venda = 2"), "1");

    // The server keeps the rule whoever writes the table.
    for (vx::DeltaAction acao : {vx::DeltaAction::Update, vx::DeltaAction::Delete}) {
        // Both requests name quotation 2 by its key. The update also carries a new thickness of 3,
        // while the delete has no values to send.
        vx::ApplyRequest r{QStringLiteral("SVD"), QStringLiteral("dspVD_Cotacao"), 0,
                           {{acao, {{QStringLiteral("ID_Cotacao_Venda"), vx::Value(2)}},
                             acao == vx::DeltaAction::Update ? vx::NamedValues{{QStringLiteral("Espessura_CT"), vx::Value(3)}}
                                                             : vx::NamedValues{}}}};
        // Applying on the connection goes past the window and its buttons, so a refusal here can
        // come from the server alone.
        const vx::ApplyResult resposta = session.server.connection().apply(r);
        // This stops the test when the error is absent, because the next check reads the first
        // entry of the list.
        ASSERT_EQ(resposta.errors.size(), 1u);
        EXPECT_EQ(resposta.errors[0].message, acao == vx::DeltaAction::Update ? "Cotação em status que impede a alteração!"
                                                                               : "Cotação em status que impede a exclusão!");
    }
    EXPECT_EQ(servidor("SELECT Espessura_CT FROM VD_Cotacao WHERE ID_Cotacao_Venda = 2"), "2");

    // Quotation 3 is open, has no lot and is linked to the order. The cancellation reason is
    // therefore disabled, the lot display is empty, and generating an order is offered.
    ASSERT_TRUE(w->cdsVD_Cotacao.locate(QStringLiteral("ID_Cotacao_Venda"), vx::Value(3)));
    EXPECT_FALSE(w->btnMotivo_Cancelamento->isEnabled());
    EXPECT_TRUE(w->btnGerar_Pedido_Venda->isVisible());
    EXPECT_FALSE(w->btnCancelar_VD_Cotacao->isVisible()) << "linked to an order";
    EXPECT_EQ(w->edtLote->text(), "");
}

// Opens the window three times with lot data: a coil, a tape, and a lot without balance. The first
// two go straight into a new quotation, the third shows the ordinary list.
TEST_F(Cotacao, PreenchidaPeloLote_QuantidadeEspessuraTipoDecapadoDescricao_LarguraSoDoSubgrupo2_SaldoZeroComoMenu)
{
    auto w = criar(7, "");
    // The opener passes the lot as properties, and they have to be in place before the window is
    // shown, because showing it is what starts the insert.
    w->setProperty("ID_Almoxarifado", 1);
    w->setProperty("ID_Terceiro", 5);
    w->setProperty("Serie_Lote", QStringLiteral("A"));
    w->setProperty("ID_Lote", 123);
    w->setProperty("Saldo_Lote", QStringLiteral("12.5"));
    w->setProperty("ID_Qualid_Material", 1);
    showWindow(w.get());
    ASSERT_EQ(w->Ds_padrao.state(), vx::DataSetState::Insert);
    // The quantity is the balance handed over by the opener, passed as text with a decimal point.
    EXPECT_EQ(campo(*w, "Quantidade_Cotacao_Item_CT")->asDecimal(), vx::Decimal::fromString(u"12.5"));
    // Thickness and width are those of the lot, 1.52 and 1248, not the nominal 1.5 and 1250 of its
    // product.
    EXPECT_EQ(campo(*w, "Espessura_CT")->asDecimal(), vx::Decimal::fromString(u"1.52"));
    EXPECT_EQ(campo(*w, "Largura_CT")->asDecimal(), vx::Decimal(1248));
    // Type and pickling flag come from the lot's product: product 45 has type 11 and the flag S.
    EXPECT_EQ(campo(*w, "ID_Tipo_Produto")->asInteger(), 11);
    EXPECT_EQ(campo(*w, "Material_Decapado")->asString(), "S");
    EXPECT_TRUE(w->rdbtnDecapado_Sim->isChecked());
    EXPECT_EQ(campo(*w, "Descricao_Material_Cotacao")->asString(), "BOBINA 1,50 X 1250 LOTE A");
    EXPECT_EQ(campo(*w, "ID_Qualidade_Material_CT")->asInteger(), 1);
    EXPECT_EQ(w->edtLote->text(), "A000123");
    // Type 11 is in group 1, which also holds types 10 and 13. The galvanized type 12 and the
    // scrap type 30 belong to other groups and drop out.
    EXPECT_EQ(w->cdsCE_Tipo_Produto.recordCount(), 3) << "the product types of the lot's group only";
    // The single row counted is the one being inserted.
    EXPECT_EQ(w->cdsVD_Cotacao.recordCount(), 1) << "no list while the pre-filled one is inserted";

    // A tape lot (subgroup 3): the width stays empty.
    auto tira = criar(7, "");
    // The list type is spelled out because C++ cannot deduce it from nested braces in a
    // range-based for.
    for (const auto &[nome, valor] : std::initializer_list<std::pair<const char *, QVariant>>{
             {"ID_Almoxarifado", 1}, {"ID_Terceiro", 5}, {"Serie_Lote", "B"}, {"ID_Lote", 7}, {"Saldo_Lote", "3"}, {"ID_Qualid_Material", 1}})
        tira->setProperty(nome, valor);
    showWindow(tira.get());
    // Lot B does have a width, 150, so an empty field shows that it was deliberately not copied
    // for this subgroup.
    EXPECT_TRUE(campo(*tira, "Largura_CT")->isNull());
    EXPECT_EQ(campo(*tira, "Material_Decapado")->asString(), "N");

    // Same lot as in the first part but with balance 0. The window then ignores the lot, stays in
    // browse and lists quotation 1, as for representative 7 opened from the menu.
    auto semSaldo = criar(7, "");
    for (const auto &[nome, valor] : std::initializer_list<std::pair<const char *, QVariant>>{
             {"ID_Almoxarifado", 1}, {"ID_Terceiro", 5}, {"Serie_Lote", "A"}, {"ID_Lote", 123}, {"Saldo_Lote", "0"}, {"ID_Qualid_Material", 1}})
        semSaldo->setProperty(nome, valor);
    showWindow(semSaldo.get());
    EXPECT_EQ(semSaldo->Ds_padrao.state(), vx::DataSetState::Browse);
    EXPECT_EQ(coluna(semSaldo->cdsVD_Cotacao, "ID_Cotacao_Venda"), QStringList({"1"}));
}

// Goes through the customer choice in the order a user meets it: no representative, representative
// 0, a customer chosen, and the choice dropped again.
TEST_F(Cotacao, Cliente_ExigeRepresentante_EscolhaPreencheEBloqueiaOsSeis_QualidadeExigeTipo)
{
    // The substitutes take the place of the search windows under these names, so the test can play
    // the user's part. They must stay alive as long as the buttons are clicked.
    JanelaSubstituta terceiros(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    JanelaSubstituta representantes(QStringLiteral("TfrmProcura_Representante"));
    session.server.exec(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                       "VALUES (1, 1, 12, 'S')"));
    // With representative 0 the window has no default to offer, which leaves the new quotation
    // without one; behaviour 12 is what allows searching for one.
    auto w = abrirComo(0);
    EXPECT_TRUE(w->btnProcurar_Representante->isEnabled()) << "behaviour 12";
    click(w.get(), "btnIncluir");
    messages.expect(Information, "Informe o Representante para selecionar o Cliente!");
    click(w->btnProcura_Cliente);
    messages.verify();
    // Closing the representative search without a choice sets 0, after which the customer asks for one.
    modals.expect("TfrmProcura_Representante", [](QWidget &j) {
        j.setProperty("Representante_Selecionado", 0);
        reject(j);
    });
    click(w->btnProcurar_Representante);
    modals.verify();
    EXPECT_EQ(campo(*w, "ID_Representante")->asString(), "0");
    // A representative of 0 counts as none, but with a different message from the first one.
    messages.expect(Information, "Antes de selecionar o Cliente é obrigatório selecionar o Representante.");
    click(w->btnProcura_Cliente);
    messages.verify();

    // Written straight to the field, since the search itself was already covered above.
    campo(*w, "ID_Representante")->setAsInteger(7);
    // The handler first checks what the quotation window asked of the search, then plays the
    // user's choice by setting the result properties before accepting.
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &j) {
        EXPECT_EQ(j.property("Vetor_ID_Tipo_Terceiro").toList(), QVariantList{1});
        EXPECT_FALSE(j.property("Obrigatorio_Filtro_Por_CNPJ").toBool());
        j.setProperty("ID_Terceiro_Selecionado", 12);
        j.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("Forjaria Alfa Ltda"));
        accept(j);
    });
    click(w->btnProcura_Cliente);
    modals.verify();
    // The two names differ: the edit shows the legal name returned by the search, while the
    // quotation's own customer field receives the trade name, Forjaria Alfa.
    EXPECT_EQ(w->edtCliente->text(), "Forjaria Alfa Ltda");
    QStringList valores;
    for (const char *c : {"Razao_Social_do_Cliente", "Municipio_do_Cliente", "Estado_do_Cliente", "Telefone_do_Cliente",
                          "Contato_no_Cliente", "Descr_Segmento_Mercado"})
        valores << campo(*w, c)->asString();
    // The phone is put together from trimmed parts: ' 31 ' and '33334444 ' become (31)33334444.
    // City, state and segment are the names behind the codes in the customer's row.
    EXPECT_EQ(valores, QStringList({"Forjaria Alfa", "Contagem", "MG", "(31)33334444", "Rogério", "Autopeças"}));
    EXPECT_FALSE(w->dbedtRazao_Social_do_Cliente->isEnabled());
    EXPECT_FALSE(w->dbedtTelefone_do_Cliente->isEnabled());

    messages.expect(Information, "Informe o tipo de produto antes da qualidade do material!");
    click(w->btnBuscarQualidade);
    messages.verify();
    // After the message the focus goes to the field the user has to fill in first.
    EXPECT_TRUE(w->dblkpTipo_Produto->hasFocus() || QApplication::focusWidget() == w->dblkpTipo_Produto);

    // No customer chosen: the six customer fields are emptied and free again.
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &j) { reject(j); });
    click(w->btnProcura_Cliente);
    modals.verify();
    // The customer's key has to go along with the texts, or the quotation would stay tied to
    // customer 12 with its name gone.
    EXPECT_TRUE(campo(*w, "ID_Terceiro")->isNull());
    EXPECT_TRUE(campo(*w, "Razao_Social_do_Cliente")->isNull());
    EXPECT_TRUE(w->dbedtRazao_Social_do_Cliente->isEnabled());
}

// Picks lots three times into an existing quotation. Unlike the pre-fill of a new one, data
// already chosen here, such as the product type, has to survive the pick.
TEST_F(Cotacao, Lote_Subgrupo3DaLargura1200_TipoEscolhidoMantido_DecapadoVazioMantem)
{
    auto w = abrirComo(7);
    ASSERT_TRUE(w->cdsVD_Cotacao.locate(QStringLiteral("ID_Cotacao_Venda"), vx::Value(1)));
    click(w.get(), "btnAlterar");
    // The radio button writes the flag into the record, and that value is then passed on to the
    // lot search as a suggestion.
    click(w->rdbtnDecapado_Sim);
    EXPECT_EQ(campo(*w, "Material_Decapado")->asString(), "S");
    {
        // The inner block ends the substitute's life before the real window is registered again at
        // the end of the test.
        JanelaSubstituta lista(TfrmLista_de_Saldos_em_Estoque::nomeJanela());
        modals.expect(TfrmLista_de_Saldos_em_Estoque::nomeJanela(), [](QWidget &j) {
            // The suggestions come from the quotation being edited: type 10, the group 1 it
            // belongs to, and the pickling just marked.
            EXPECT_EQ(j.property("ID_Tipo_Produto_Sugerido").toInt(), 10);
            EXPECT_EQ(j.property("ID_Grupo_Produto_Sugerido").toInt(), 1);
            EXPECT_EQ(j.property("Decapado_Sugerido").toString(), "S");
            j.setProperty("Serie_Lote", QStringLiteral("B"));
            j.setProperty("ID_Lote", 7);
            j.setProperty("ID_Almoxarifado", 1);
            j.setProperty("ID_Terceiro", 5);
            j.setProperty("Saldo_Disponivel_Lote", QStringLiteral("4.25"));
            accept(j);
        });
        click(w->btnBuscar_Lote);
        modals.verify();
        // Lot B is of subgroup 3 and 150 wide, but that width must not reach the quotation; 1200
        // is expected.
        EXPECT_EQ(campo(*w, "Largura_CT")->asDecimal(), vx::Decimal(1200));
        EXPECT_EQ(campo(*w, "Espessura_CT")->asDecimal(), vx::Decimal::fromString(u"0.8"));
        EXPECT_EQ(campo(*w, "ID_Tipo_Produto")->asInteger(), 10) << "a chosen type is kept";
        // Product 46 has the flag N, which replaces the S marked before the search.
        EXPECT_EQ(campo(*w, "Material_Decapado")->asString(), "N");
        EXPECT_EQ(campo(*w, "Quantidade_Cotacao_Item_CT")->asDecimal(), vx::Decimal::fromString(u"4.25"));
        EXPECT_EQ(w->edtLote->text(), "B000007");

        // A product with a blank pickling flag leaves the mark; closing without a lot clears the lot.
        campo(*w, "Material_Decapado")->setAsString(QStringLiteral("S"));
        // Lot C belongs to product 47, whose pickling flag is a blank, so the S set just before
        // must still be there afterwards.
        modals.expect(TfrmLista_de_Saldos_em_Estoque::nomeJanela(), [](QWidget &j) {
            j.setProperty("Serie_Lote", QStringLiteral("C"));
            j.setProperty("ID_Lote", 9);
            j.setProperty("ID_Almoxarifado", 1);
            j.setProperty("ID_Terceiro", 5);
            j.setProperty("Saldo_Disponivel_Lote", QStringLiteral("1"));
            accept(j);
        });
        click(w->btnBuscar_Lote);
        modals.verify();
        EXPECT_EQ(campo(*w, "Material_Decapado")->asString(), "S");
        // Rejecting has to undo the earlier choice, not keep it: lot 9 was in the quotation until
        // this point.
        modals.expect(TfrmLista_de_Saldos_em_Estoque::nomeJanela(), [](QWidget &j) { reject(j); });
        click(w->btnBuscar_Lote);
        modals.verify();
        EXPECT_TRUE(campo(*w, "ID_Lote_MP")->isNull());
        EXPECT_EQ(w->edtLote->text(), "");
    }
    // Puts the real window back under its name, so that whatever opens the stock list later in the
    // same process gets it and not the substitute.
    vx::registerWindow<TfrmLista_de_Saldos_em_Estoque>(TfrmLista_de_Saldos_em_Estoque::nomeJanela());
}
