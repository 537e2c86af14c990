// The certificate register: the limit check, the confirm's refusals and what a save sends,
// the values a lot brings from its origin's standard certificate, a sales-order item and a
// registered heat, the release and the deletion with their commands, the composition box by
// product group, the customer's name for representatives and the print permission.

#include "client/quality/UfrmCQ_Certificado.h"
#include "client/shell/Certificado_Lote.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DataControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Lot A123 (product group 1, quality 5) has standard certificate 20; A124 was cut from it;
// A200 is aluminium (group 12); A300 of group 9; A400 has certificate 15 of order 527 item 3
// awaiting release and, with A401, standard certificates of heat H1 of one composition; heat
// H2 was certified with two compositions.
const QString kCertificadoFixture = QStringLiteral(R"(
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
                             Descricao_Resu_Tipo_Produto) VALUES
  (10, 1, 1, 1, 'Chapa Fina', 'CHAPA'), (12, 1, 12, 1, 'Chapa de Alumínio', 'CHAPA AL'), (13, 1, 9, 1, 'Retalho', 'RETALHO');
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material, Perc_Carbono_Min,
                                   Perc_Carbono_Max, Dureza_Min, Dureza_Max) VALUES
  (5, 1, 'SAE 1008', 0.05, 0.10, 0, 80), (6, 1, 'AL 1100', NULL, NULL, NULL, NULL);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto, ID_Qualidade_Material, Material_Decapado) VALUES
  (77, 1, 10, 'CHAPA 2,00', 5, 'N'), (78, 1, 10, 'CHAPA DECAPADA', 5, 'S'), (90, 1, 12, 'CHAPA AL', 6, 'N'),
  (91, 1, 13, 'RETALHO', 5, 'N');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Qualid_Material, ID_Qualid_Mat_Inicial,
                     Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote) VALUES
  (1, 'A', 123, 77, 'BOBINA MAE', 5, 5, 'A', 123), (1, 'A', 124, 77, 'CHAPA FILHA', 5, 5, 'A', 123),
  (1, 'A', 200, 90, 'CHAPA ALUMINIO', 6, 6, 'A', 200), (1, 'A', 300, 91, 'RETALHO', 5, 5, 'A', 300),
  (1, 'A', 400, 77, 'OUTRA BOBINA', 5, 5, 'A', 400), (1, 'A', 401, 77, 'MAIS UMA', 5, 5, 'A', 401);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia) VALUES (500, 1, 'ACME LTDA', 'ACME');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, Pedido_Compra_Cliente) VALUES (527, 1, 500, 'PC-9');
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Produto, ID_Qualidade_Material_PV, Codigo_Material_no_Cliente,
                            Espessura_PV, Largura_PV, Observacao_Certificado) VALUES (527, 3, 78, 5, 'X1', 2, 1200, ' ITEM');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro) VALUES (1, 123, 1, 500);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Pedido_Venda, ID_Pedido_Venda_Item, Serie_Lote_Item_Fat,
                                 ID_Lote_Item_Fat, Quantidade_Item_Fat) VALUES (1, 123, 1, 527, 3, 'A', 400, 12.5), (1, 123, 2, 527, 3, 'A', 401, 3);
INSERT INTO CQ_Status_Certificado (ID_Status_Certificado, Descricao_Status_Certificado) VALUES (1, 'Aguardando Liberação'), (2, 'Liberado');
INSERT INTO CQ_Certificado (ID_Certificado, ID_Empresa, Serie_Lote, ID_Lote, ID_Pedido_Venda, ID_Pedido_Venda_Item, Numero_Corrida_Certif,
                            Perc_Carbono_Certif, Perc_Manganes_Certif, Dureza_Certificado, Observacao_Certificado, Numero_NF_Saida,
                            ID_Status_Certificado, ID_Responsavel_Inclusao, ID_Responsavel_Liberacao) VALUES
  (20, 1, 'A', 123, 0, 0, 'C123', 0.07, NULL, 60, 'PADRAO', NULL, 2, 1, 1),
  (15, 1, 'A', 400, 527, 3, 'C400', 0.06, 0.3, 60, NULL, 123, 1, 1, NULL),
  (30, 1, 'A', 400, NULL, NULL, 'H1', 0.06, 0.3, 70, NULL, NULL, 2, 1, 1),
  (31, 1, 'A', 401, NULL, NULL, 'H1', 0.06, 0.3, 75, NULL, NULL, 2, 1, 1),
  (32, 1, 'A', 300, NULL, NULL, 'H2', 0.05, 0.3, 70, NULL, NULL, 2, 1, 1),
  (33, 1, 'A', 200, NULL, NULL, 'H2', 0.07, 0.3, 70, NULL, NULL, 2, 1, 1);
)");

// Each test starts on the rows of kCertificadoFixture with the right to the window alone.
// Behaviours such as 28 (include, delete) or 10 (release) are granted by the test that needs them,
// so a test that grants none exercises a refusal.
class CadastroCertificado : public RegistroTeste {
protected:
    CadastroCertificado() : RegistroTeste(kCertificadoFixture) { session.server.grant({"CQ_Certificado"}); }

    // The lot is handed over before showWindow, because the certificates the tests read straight
    // afterwards follow from it. An empty series with lot 0 is the opening from the menu. The
    // caller owns the window, so two can be open at once.
    std::unique_ptr<TfrmCQ_Certificado> abrir(const QString &serie, qint64 lote)
    {
        auto w = std::make_unique<TfrmCQ_Certificado>(&session.main());
        w->Serie_Lote = serie;
        w->ID_Lote = lote;
        showWindow(w.get());
        return w;
    }

    // Moves the window to one certificate of those already loaded for its lot. The ASSERT leaves
    // this helper and not the test, so after a failed locate the test runs on, on whatever record
    // was current.
    static void posicionar(TfrmCQ_Certificado &w, int certificado)
    {
        ASSERT_TRUE(w.cdsCQ_Certificado.locate(QStringLiteral("ID_Certificado"), vx::Value(qint64(certificado))));
        // The locate is made on the dataset, so the boxes and labels that depend on the current
        // certificate are refreshed by hand here.
        w.Atualizar_Tela();
    }

    // Writes to the dataset field directly, without passing through the edit box, so nothing tied
    // to leaving that box runs. The window must already be including or altering. The number is
    // written with a point, "0.0494", and becomes an exact decimal, which the rounding cases
    // depend on.
    static void valor(TfrmCQ_Certificado &w, const char *campo, const char *decimal)
    {
        w.cdsCQ_Certificado.fieldByName(QString::fromLatin1(campo))->setAsDecimal(vx::Decimal::fromString(QString::fromLatin1(decimal)));
    }

    // Gives the field as the window's dataset formats it, with a decimal comma: 0.07 reads "0,07".
    // The same value fetched with servidor() reads with a point, so expected texts differ between
    // the two.
    static QString campo(TfrmCQ_Certificado &w, const char *nome)
    {
        return w.cdsCQ_Certificado.fieldByName(QString::fromLatin1(nome))->asString();
    }

    // Picks the recorded commands whose input opens with exactly this tag, in the order they were
    // recorded. The closing '>' is part of the comparison, so a name that merely begins like a
    // longer one doesn't match it.
    QStringList enviados(const QString &nome) const
    {
        QStringList lista;
        for (const RecordedCommand &c : session.server.commands())
            if (c.input.startsWith(QLatin1Char('<') + nome + QLatin1Char('>')))
                lista << c.input;
        return lista;
    }

    // Includes a certificate of lot, as the user types it.
    void incluir(TfrmCQ_Certificado &w, const char *lote)
    {
        click(&w, "btnIncluir");
        typeText(&w, "edtLote", QString::fromLatin1(lote));
        // Leaving the box is what makes the window look the lot up: "a124" turns into "A000124"
        // and the values of the standard certificate arrive. Typing alone isn't enough. The test
        // must have granted behaviour 28 first, or the include is refused.
        leave(find<QLineEdit>(&w, "edtLote"));
    }
};

// One row of the limit table: a single property with its two limits, the measured value and the
// message expected. A limit of "0" means there is none on that side, and an empty message means
// the value is accepted.
struct CasoLimite {
    const char *descricao;
    // It also finds the places in the lists: property n has its value at n, its minimum at 2n and
    // its maximum at 2n + 1. Hardness, 14, therefore uses limits 28 and 29.
    int propriedade; // position in checking order
    const char *minimo;
    const char *maximo;
    const char *valor; // nullptr: never entered
    const char *mensagem;
};

TEST(LimitesQualidade, ValuesAtThreeDecimalsAgainstMinimumAndMaximum)
{
    // Values are rounded to three decimals before they are compared. Against a minimum of 0.050,
    // 0.0496 becomes 0.050 and passes, while 0.0494 becomes 0.049 and fails. 0.0495 is a tie after
    // an odd 9, so it goes up to 0.050 and passes too.
    const CasoLimite casos[] = {
        {"rounds up to the minimum", 0, "0.0500", "0", "0.0496", ""},
        {"rounds below the minimum", 0, "0.0500", "0", "0.0494", "Carbono (C) fora do limite mínimo estabelecido"},
        {"half to even stays below", 0, "0.0500", "0", "0.0495", ""},
        {"hardness at its maximum", 14, "0", "80", "80", ""},
        {"hardness above its maximum", 14, "0", "80", "81", "Dureza fora do limite máximo estabelecido"},
        {"empty element against a minimum", 15, "0.1", "0", nullptr, "Ferro (Fe) fora do limite mínimo estabelecido"},
        {"no maximum never fails", 22, "0", "0", "99", ""},
        {"aluminium names", 20, "0", "0.2", "0.3", "Chumbo (Pb) fora do limite máximo estabelecido"},
        {"tin is the last", 29, "0", "0.01", "0.02", "Estanho (Sn) fora do limite máximo estabelecido"},
    };
    for (const CasoLimite &c : casos) {
        // Both lists are new for each case, so no limit or value of an earlier row can cause a
        // message in a later one. The sizes are fixed at thirty properties with two limits each.
        QList<vx::Decimal> limites(60), valores(30);
        limites[2 * c.propriedade] = vx::Decimal::fromString(QString::fromLatin1(c.minimo));
        limites[2 * c.propriedade + 1] = vx::Decimal::fromString(QString::fromLatin1(c.maximo));
        // A row without a value leaves the element as the list created it. The iron case shows
        // that this still counts as below a minimum of 0.1, so an element left empty doesn't
        // escape its limit.
        if (c.valor)
            valores[c.propriedade] = vx::Decimal::fromString(QString::fromLatin1(c.valor));
        EXPECT_EQ(Verificar_Limites_Qualidade(limites, valores), QString::fromUtf8(c.mensagem)) << c.descricao;
    }
    // 0,0495 rounds half to even to 0,050 only when the digit before is odd: 0,0505 -> 0,050.
    QList<vx::Decimal> limites(60), valores(30);
    limites[1] = vx::Decimal::fromString(QStringLiteral("0.050"));
    valores[0] = vx::Decimal::fromString(QStringLiteral("0.0505"));
    // This is the case that tells the rounding modes apart. 0.0505 is a tie after an even 0, so it
    // goes down to 0.050 and meets the maximum of 0.050. Rounding halves up would give 0.051 and a
    // refusal.
    EXPECT_EQ(Verificar_Limites_Qualidade(limites, valores), QString());
}

// With no lot there is no product group to choose a composition box by. The aluminium box is then
// the one on view, but disabled, and the standard certificate label stays hidden.
TEST_F(CadastroCertificado, FromTheMenu_ShowsNothing_AluminiumBoxDisabled)
{
    auto w = abrir(QString(), 0);
    EXPECT_TRUE(w->cdsCQ_Certificado.isEmpty());
    EXPECT_TRUE(w->grpboxComposicao_Aluminio->isVisibleTo(w.get()));
    EXPECT_FALSE(w->grpboxComposicao_Aluminio->isEnabled());
    EXPECT_FALSE(w->grpboxComposicao_Carbono->isVisibleTo(w.get()));
    EXPECT_FALSE(w->lblCertificado_Padrao->isVisibleTo(w.get()));
}

TEST_F(CadastroCertificado, CompositionBox_ByTheLotsProductGroup_StandardLabel)
{
    // The group is reached through the lot's product and its type: A200 has product 90, of type
    // 12, which belongs to group 12, the aluminium one. Its certificate 33 has no order, which
    // makes it a standard certificate and brings the label up.
    auto w = abrir(QStringLiteral("A"), 200);
    EXPECT_TRUE(w->grpboxComposicao_Aluminio->isVisibleTo(w.get()));
    EXPECT_FALSE(w->grpboxComposicao_Carbono->isVisibleTo(w.get()));
    EXPECT_TRUE(w->lblCertificado_Padrao->isVisibleTo(w.get()));
    // The lot is shown as its series followed by the number filled with zeros to six digits, so A
    // and 200 give "A000200".
    EXPECT_EQ(w->edtLote->text(), "A000200");
    EXPECT_EQ(w->edtDescricao_Lote->text(), "CHAPA ALUMINIO");

    auto outro = abrir(QStringLiteral("A"), 123);
    EXPECT_FALSE(outro->grpboxComposicao_Aluminio->isVisibleTo(outro.get()));
    EXPECT_TRUE(outro->grpboxComposicao_Carbono->isVisibleTo(outro.get()));
    // A123 is its own first parent lot in the fixture, so the parent's initial quality is its own
    // quality 5, "SAE 1008".
    EXPECT_EQ(campo(*outro, "Qualidade_Inicial_Lote_Pai"), "SAE 1008");
}

TEST_F(CadastroCertificado, Confirm_WithoutLot_AsksForIt)
{
    session.server.grant({QStringLiteral("CQ_Certificado")}, {28});
    auto w = abrir(QString(), 0);
    click(w.get(), "btnIncluir");
    // The expected dialog is registered before the click that raises it, since the click returns
    // after the dialog has been answered. The \r is part of the text and separates its two lines.
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Lote antes de prosseguir");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Editando());
    // Six is the number of certificates in the fixture, so the refused confirm has stored nothing.
    // The window also stays in editing, which lets the user fill in the lot and go on.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CQ_Certificado"), "6");
}

TEST_F(CadastroCertificado, Include_WithoutBehaviour28_IsRefused)
{
    auto w = abrir(QString(), 0);
    messages.expect(Information, "Usuário sem Permissão para Incluir novos Certificados!!!");
    click(w.get(), "btnIncluir");
    EXPECT_FALSE(w->Editando());
}

// A124 has no certificate of its own, but its first parent lot is A123, whose certificate 20 has
// order 0 and item 0 and so is the standard one. The test follows those values through a refused
// confirm, an accepted one, and the command sent after the save.
TEST_F(CadastroCertificado, ChildLot_TakesItsOriginsStandardCertificate_SavesWithinLimits_AndReportsThePendingUpdate)
{
    session.server.grant({QStringLiteral("CQ_Certificado")}, {28});
    auto w = abrir(QString(), 0);
    incluir(*w, "a124");
    EXPECT_EQ(w->edtLote->text(), "A000124");
    EXPECT_EQ(campo(*w, "Numero_Corrida_Certif"), "C123");
    EXPECT_EQ(campo(*w, "Perc_Carbono_Certif"), "0,07");
    EXPECT_EQ(campo(*w, "Perc_Manganes_Certif"), "0") << "empty on the standard certificate, 0 here";
    EXPECT_EQ(campo(*w, "Dureza_Certificado"), "60");
    EXPECT_EQ(campo(*w, "Observacao_Certificado"), "PADRAO");

    // Quality 5 allows carbon from 0.05 to 0.10. 0.0494 rounds to 0.049 and is refused, with the
    // window still in editing so that the value can be corrected. 0.0496 rounds to 0.050 and is
    // accepted.
    valor(*w, "Perc_Carbono_Certif", "0.0494");
    messages.expect(Information, "Carbono (C) fora do limite mínimo estabelecido");
    click(w.get(), "btnconfirmar");
    ASSERT_TRUE(w->Editando());
    valor(*w, "Perc_Carbono_Certif", "0.0496");
    click(w.get(), "btnconfirmar");
    ASSERT_FALSE(w->Editando());

    // The save reports the lot with order 0 and item 0, because the new certificate is a standard
    // one. Comparing the whole list also proves that the refused confirm before it sent nothing.
    EXPECT_EQ(enviados(QStringLiteral("atualizar_certificados_pendentes")),
              QStringList({"<atualizar_certificados_pendentes><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>124</id_lote>"
                           "<id_pedido_venda>0</id_pedido_venda><id_pedido_venda_item>0</id_pedido_venda_item></atualizar_certificados_pendentes>"}));
    // The stored value is the one entered, 0.0496. The rounding to 0.050 serves the comparison
    // with the limit and doesn't change the data.
    EXPECT_EQ(servidor("SELECT Perc_Carbono_Certif FROM CQ_Certificado WHERE ID_Lote = 124"), "0.0496");
    // The window was opened without a lot, yet after the save it lists the certificates of the lot
    // just entered. The new one reads status 2, released, without the test having released it.
    EXPECT_EQ(coluna(w->cdsCQ_Certificado, QStringLiteral("ID_Lote")), QStringList({"124"}));
    EXPECT_EQ(campo(*w, "ID_Status_Certificado"), "2");
    EXPECT_TRUE(w->lblCertificado_Padrao->isVisibleTo(w.get()));
}

// A lot may have one standard certificate, and A123 already has number 20. The second half shows
// that the same check doesn't count the certificate being altered as a duplicate of itself.
TEST_F(CadastroCertificado, SecondStandardCertificate_IsRefused_AlteringTheFirstSaves)
{
    session.server.grant({QStringLiteral("CQ_Certificado")}, {28});
    auto w = abrir(QStringLiteral("A"), 123);
    incluir(*w, "A123");
    messages.expect(Information, "Já existe um Certificado Padrão para este Lote.");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Editando());
    // The refused confirm leaves the window in editing, so the include has to be cancelled before
    // moving to certificate 20 and altering it.
    click(w.get(), "btnCancelar");

    posicionar(*w, 20);
    click(w.get(), "btnAlterar");
    // The lot box is closed while altering, so an existing certificate can't be moved to another
    // lot. The new carbon, 0.08, lies within the 0.05 to 0.10 of quality 5.
    EXPECT_FALSE(w->edtLote->isEnabled());
    valor(*w, "Perc_Carbono_Certif", "0.08");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT Perc_Carbono_Certif FROM CQ_Certificado WHERE ID_Certificado = 20"), "0.08");
}

TEST_F(CadastroCertificado, LotOfGroup9_SavesAnyValue)
{
    session.server.grant({QStringLiteral("CQ_Certificado")}, {28});
    // Certificate 32 has no order and is therefore the standard certificate of A300. Unless it
    // goes first, the confirm below would stop on the duplicate and not reach the question of
    // limits.
    session.server.exec(QStringLiteral("DELETE FROM CQ_Certificado WHERE ID_Certificado = 32;"));
    auto w = abrir(QString(), 0);
    incluir(*w, "A300");
    w->cdsCQ_Certificado.fieldByName(QStringLiteral("Numero_Corrida_Certif"))->setAsString(QStringLiteral("X"));
    // 0.9 is far above the 0.10 that quality 5 allows, and A300 has that quality. The save goes
    // through because the lot's product is of group 9, for which the limits aren't applied.
    valor(*w, "Perc_Carbono_Certif", "0.9");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT Perc_Carbono_Certif FROM CQ_Certificado WHERE ID_Lote = 300"), "0.9");
}

TEST_F(CadastroCertificado, OrderItem_FillsTheTexts_PickledEndsInDO_RemarkAppendedOnce)
{
    session.server.grant({QStringLiteral("CQ_Certificado")}, {28});
    auto w = abrir(QString(), 0);
    incluir(*w, "A124");
    // Order 527 item 3 is of product 78, which is marked as pickled, while the lot itself is of
    // product 77. The quality text ends in " DO" for that reason, and ID_Produto becomes 78, the
    // product of the order item.
    ASSERT_TRUE(w->Carregar_Dados_Pedido_Venda_Item(527, 3));
    EXPECT_TRUE(campo(*w, "Qualidade_Certif").endsWith(" DO")) << campo(*w, "Qualidade_Certif").toStdString();
    EXPECT_TRUE(campo(*w, "Qualidade_Certif").startsWith("SAE 1008"));
    EXPECT_EQ(campo(*w, "Produto_Certif"), "CHAPA");
    EXPECT_EQ(campo(*w, "ID_Produto"), "78");
    EXPECT_EQ(w->edtRazao_Social->text(), "ACME LTDA");
    EXPECT_EQ(w->edtPedido_Compra_Cliente->text(), "PC-9");
    EXPECT_EQ(w->edtCodigo_Material_no_Cliente->text(), "X1");
    // The item's remark is ' ITEM' in the fixture, and it is joined to "PADRAO" without its
    // leading space. Loading the same item again must leave the text as it is, since a user can
    // choose an item more than once on one certificate.
    EXPECT_EQ(campo(*w, "Observacao_Certificado"), "PADRAOITEM");
    ASSERT_TRUE(w->Carregar_Dados_Pedido_Venda_Item(527, 3));
    EXPECT_EQ(campo(*w, "Observacao_Certificado"), "PADRAOITEM");
}

TEST_F(CadastroCertificado, OrderAlreadyCertifiedForTheLot_RestoresThePreviousOrder)
{
    session.server.grant({QStringLiteral("CQ_Certificado")}, {28});
    auto w = abrir(QString(), 0);
    incluir(*w, "A400");
    w->cdsCQ_Certificado.fieldByName(QStringLiteral("ID_Pedido_Venda"))->setAsInteger(527);
    w->cdsCQ_Certificado.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"))->setAsInteger(3);
    // Certificate 15 already covers lot A400 for order 527 item 3. The two numbers are put into
    // the fields directly, so the check runs where the test calls it. On refusal it returns false
    // and the box with the certificate's data is left disabled.
    messages.expect(Information, "Já existe um Certificado deste Lote cadastrado para este Pedido/Item!");
    EXPECT_FALSE(w->Validar_Pedido_Venda_Item());
    EXPECT_FALSE(w->grpboxDados_Certificado->isEnabled());
}

TEST_F(CadastroCertificado, InvoiceItem_OfAnotherLotIsRefused_ItsOwnGivesTheWeight)
{
    session.server.grant({QStringLiteral("CQ_Certificado")}, {28});
    // Takes the place of the invoice search under its class name, so the test plays the user's
    // choice by setting the properties the certificate window reads back. It is created before
    // that window and stays until the test ends.
    JanelaSubstituta notas(QStringLiteral("TfrmFA_Procura_Nota_Fiscal"));
    auto w = abrir(QStringLiteral("A"), 400);
    posicionar(*w, 15);
    click(w.get(), "btnAlterar");
    Modals modals;
    // The numbers come from the search's number properties; the text key is left blank so that
    // a caller cutting it would find nothing.
    const auto escolher = [&](int item) {
        // The answer is registered before the click that opens the search. The item number is
        // captured by value, because the handler runs later, inside that click.
        modals.expect("TfrmFA_Procura_Nota_Fiscal", [item](QWidget &n) {
            EXPECT_TRUE(n.property("Procura_Com_TreeView").toBool());
            n.setProperty("Item_Selecionado", true);
            n.setProperty("Identificador", QString());
            n.setProperty("ID_Serie_Selecionada", 1);
            n.setProperty("ID_Nota_Fiscal_Selecionada", 123);
            n.setProperty("ID_Nota_Fiscal_Item_Selecionado", item);
            accept(n);
        });
        click(w.get(), "btnProcura_Nota_Fiscal");
    };
    messages.expect(Information, "O Item da Nota Fiscal não pertence ao Lote e ao Pedido/Item deste Certificado!");
    // Item 2 of invoice 123 delivered lot A401, while certificate 15 is for A400. The choice is
    // refused and the weight stays empty, so no part of a rejected item is taken over.
    escolher(2);
    EXPECT_EQ(campo(*w, "Peso_NF_Saida"), "");
    // Item 1 delivered A400 for the same order item, so its quantity of 12.5 becomes the weight,
    // and the invoice's number and series come with it.
    escolher(1);
    EXPECT_EQ(campo(*w, "Peso_NF_Saida"), "12,5");
    EXPECT_EQ(campo(*w, "Numero_NF_Saida"), "123");
    EXPECT_EQ(campo(*w, "Serie_NF_Saida"), "1");
}

TEST_F(CadastroCertificado, Heat_OneCompositionOnRootLots_OffersItsPercentagesOnly)
{
    session.server.grant({QStringLiteral("CQ_Certificado")}, {28});
    auto w = abrir(QString(), 0);
    incluir(*w, "A124");
    // Certificates 30 and 31 of heat H1 agree on carbon 0.06 and manganese 0.3 and differ in
    // hardness, 70 against 75. Hardness isn't part of the composition, so the heat still counts as
    // having one, and its values are offered.
    messages.expect(Confirmation, "Utilizar Propriedades já Cadastradas para a Corrida???", Answer::Yes);
    replaceText(w->dbedtNumero_Corrida_Certif, QStringLiteral("H1"));
    leave(w->dbedtNumero_Corrida_Certif);
    EXPECT_EQ(campo(*w, "Perc_Carbono_Certif"), "0,06");
    EXPECT_EQ(campo(*w, "Perc_Manganes_Certif"), "0,3");
    EXPECT_EQ(campo(*w, "Dureza_Certificado"), "60") << "mechanical values are not copied";

    // Heat H2 was certified with two compositions: nothing is offered.
    replaceText(w->dbedtNumero_Corrida_Certif, QStringLiteral("H2"));
    // Certificates 32 and 33 give H2 carbon 0.05 and 0.07, so there is no single composition to
    // offer. No question is expected here, and the values taken from H1 stay.
    leave(w->dbedtNumero_Corrida_Certif);
    EXPECT_EQ(campo(*w, "Perc_Carbono_Certif"), "0,06");
}

TEST_F(CadastroCertificado, Release_SendsTheCommand_ShowsTheReleasedStatus_AndNotTwice)
{
    // The release command carries the current time, so the clock is held still for its text to be
    // compared. It is written day first: 05/01/2016 is the fifth of January.
    FixedClock clock(QDateTime(QDate(2016, 1, 5), QTime(14, 30)));
    session.server.grant({QStringLiteral("CQ_Certificado")}, {10});
    // The command names entity 1 as the one releasing, and the window shows that entity's name
    // afterwards. The fixture has no such row, so it is added here.
    session.server.exec(QStringLiteral("INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Marta', 'marta');"));
    auto w = abrir(QStringLiteral("A"), 400);
    posicionar(*w, 15);
    ASSERT_TRUE(w->btnLiberar_Certificado->isEnabled());
    messages.expect(Confirmation, "Confirma a Liberação desde Registro?", Answer::Yes);
    click(w.get(), "btnLiberar_Certificado");
    EXPECT_EQ(enviados(QStringLiteral("liberacao_certificado_vandrelux")),
              QStringList({"<liberacao_certificado_vandrelux><id_certificado>15</id_certificado><id_responsavel_liberacao>1"
                           "</id_responsavel_liberacao><data_liberacao_certificado>05/01/2016 14:30:00</data_liberacao_certificado>"
                           "</liberacao_certificado_vandrelux>"}));
    // The data is read again after the release, and the window must still be on certificate 15 and
    // not on the lot's other certificate, 30.
    EXPECT_EQ(campo(*w, "ID_Certificado"), "15");
    EXPECT_EQ(campo(*w, "ID_Status_Certificado"), "2");
    EXPECT_EQ(w->edtResp_Liberacao->text(), "Marta");

    messages.expect(Information, "Este Certificado ja foi Liberado!");
    // The handler is called directly and not through a click, so its own check for a released
    // certificate is what gets tested, whatever the state of the button. The count of one command
    // shows that nothing was sent again.
    w->btnLiberar_CertificadoClick();
    EXPECT_EQ(enviados(QStringLiteral("liberacao_certificado_vandrelux")).size(), 1);
}

TEST_F(CadastroCertificado, Delete_StandardRefused_WithoutBehaviourRefused_ElseTheCommand)
{
    auto w = abrir(QStringLiteral("A"), 400);
    posicionar(*w, 30);
    // The order of the checks shows here: the user lacks behaviour 28 as well, but a standard
    // certificate is refused for being standard before the permission is looked at. Certificate 15
    // belongs to an order and so gets as far as the permission.
    messages.expect(Information, "Certificado Padrão não pode ser excluído");
    click(w.get(), "btnExcluir");
    posicionar(*w, 15);
    messages.expect(Information, "Usuário sem Permissão para Excluir Certificados!!!");
    click(w.get(), "btnExcluir");
    EXPECT_TRUE(enviados(QStringLiteral("excluir_certificados_pendentes")).isEmpty());

    // Granted while the window is open, and the next click already obeys it, so the permission is
    // looked up when the button is pressed and not when the window is created.
    session.server.grant({QStringLiteral("CQ_Certificado")}, {28});
    messages.expect(Confirmation, "Tem certeza que deseja excluir este Registro?", Answer::Yes);
    click(w.get(), "btnExcluir");
    // Besides the certificate's number the command carries its lot, its order item and who deletes
    // it. The list is loaded again afterwards, and certificate 30 of the same lot must still be
    // there.
    EXPECT_EQ(enviados(QStringLiteral("excluir_certificados_pendentes")),
              QStringList({"<excluir_certificados_pendentes><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>400</id_lote>"
                           "<id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3</id_pedido_venda_item>"
                           "<id_certificado>15</id_certificado><id_resp_exclusao>1</id_resp_exclusao></excluir_certificados_pendentes>"}));
    EXPECT_EQ(coluna(w->cdsCQ_Certificado, QStringLiteral("ID_Certificado")), QStringList({"30"}));
}

TEST_F(CadastroCertificado, Representative_NeverSeesAnUnlinkedCustomersName)
{
    session.server.grant({}, {12});
    session.main().ID_Representante_Atual = 9;
    // Customer 500 isn't linked to representative 9 at first. The customer's own order number is
    // still shown, but the name is left empty and no message appears.
    auto w = abrir(QStringLiteral("A"), 400);
    posicionar(*w, 15);
    EXPECT_EQ(w->edtPedido_Compra_Cliente->text(), "PC-9");
    EXPECT_EQ(w->edtRazao_Social->text(), "");

    session.server.exec(QStringLiteral("INSERT INTO PG_Terceiro_Representante (ID_Terceiro, ID_Representante) VALUES (500, 9);"));
    // The link is looked up again at each refresh, so the name appears without reopening the
    // window once the row exists.
    w->Atualizar_Tela();
    EXPECT_EQ(w->edtRazao_Social->text(), "ACME LTDA");
    session.main().ID_Representante_Atual = 0;
}

TEST_F(CadastroCertificado, Print_With119Only_RefusesACertificateWithOrderAndInvoice)
{
    session.server.grant({}, {119});
    auto w = abrir(QStringLiteral("A"), 400);
    posicionar(*w, 15);
    // Certificate 15 has both an order and an outgoing invoice number, and behaviour 119 isn't
    // enough for that. Certificate 30 has neither, and the permission is asked for directly there,
    // so no print window opens.
    messages.expect(Information, "Usuário sem Permissão para Imprimir Certificados!!!");
    click(w.get(), "btnImprimir");

    posicionar(*w, 30);
    EXPECT_TRUE(w->Permitir_Impressao_Certificado()) << "a certificate without order prints with 119";
}

} // namespace

namespace {

// Checks the window's size as built and also the size its layout asks for, so contents that need
// more room than 1280 by 800 are noticed even if the window itself is held smaller.
TEST_F(CadastroCertificado, FitsTheScreen)
{
    auto w = abrir(QStringLiteral("A"), 123);
    EXPECT_LE(w->width(), 1280);
    EXPECT_LE(w->height(), 800);
    EXPECT_LE(w->sizeHint().width(), 1280);
    EXPECT_LE(w->sizeHint().height(), 800);
}

} // namespace
