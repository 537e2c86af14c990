// The customer product technical sheet: the pending-approval list, insert and edit with their
// defaults and guards, the tolerance and packing checks of the save in their order, the change
// reason and its exact command, the undoing of an approval after a change, and deletion.

#include "client/sales/UfrmVD_Ficha_Tec_Cliente_Motivo_Alteracao.h"
#include "client/sales/UfrmVD_Ficha_Tec_Cliente_Produto.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Procura_Produto.h"
#include "client/registers/UfrmPG_Envio_EMail.h"
#include "client/registers/UfrmProcura_Terceiro_Grid.h"
#include "client/registers/UfrmProcura_Responsavel_Aprovacao.h"
#include "client/sales/UfrmVD_Ficha_Tec_Cliente_Custo_MP.h"
#include "client/sales/UfrmVD_Status_Ficha_Tec_Cliente_Produto.h"

#include "platform/system/Clock.h"
#include <QCheckBox>
#include <QPushButton>
#include <QTextEdit>

#include "platform/connection/AppServerConnection.h"
#include "platform/dataset/Field.h"
#include "platform/format/Decimal.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"

#include <QLineEdit>
#include <QTabWidget>

using namespace vx::test;

namespace {

// Customer 40 (ACME) is a programming customer, 41 (Beta) is not. Product types: 10 strips of
// subgroup 3, 11 sheets of subgroup 1, 12 coils of subgroup 2, 20 zinc coated (group 4), 30
// rolls (subgroup 4). Packings: 1 of subgroup 3, 2 of subgroup 2, 4 of subgroup 4, 9 of
// subgroup 9 (fits none of the products).
const QString kFichaFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais) VALUES (1, 55);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (2, 'Gerente G', 'g'), (3, 'Diretor D', 'd');
INSERT INTO VD_Parametro (ID_Empresa, ID_Responsavel_Gerencia, ID_Responsavel_Diretoria) VALUES (1, 2, 3);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, Cliente_de_Programacao) VALUES
  (40, 1, 'ACME LTDA', 'ACME', 'S'), (41, 1, 'BETA LTDA', 'BETA', 'N');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
  Descricao_Resu_Tipo_Produto) VALUES (10, 1, 1, 3, 'Tira', 'TIRA'), (11, 1, 1, 1, 'Chapa', 'CHAPA'), (12, 1, 1, 2, 'Bobina', 'BOBINA'),
  (20, 1, 4, 1, 'Chapa Zincada', 'CHAPA ZINCADA'), (30, 1, 1, 4, 'Rolo', 'ROLO');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto, Espessura, Largura, Comprimento, Material_Decapado) VALUES
  (100, 1, 10, 'TIRA 1,50 X 1200', 1.50, 1200, 0, 'N'), (101, 1, 10, 'TIRA 1,50 X 510', 1.50, 510, 0, 'N'),
  (102, 1, 11, 'CHAPA 1,50 X 510', 1.50, 510, 0, 'N'), (103, 1, 20, 'CHAPA ZINCADA 1,50 X 1200', 1.50, 1200, 0, 'N'),
  (104, 1, 30, 'ROLO 1,50 X 1200', 1.50, 1200, 0, 'N'), (105, 1, 12, 'BOBINA 1,50 X 1200', 1.50, 1200, 0, 'N');
INSERT INTO PG_Embalagem (ID_Embalagem, ID_Empresa, Descricao_Embalagem, ID_SubGrupo_Produto, Embalagem_Disponivel) VALUES
  (1, 1, 'Palete tiras', 3, 'S'), (2, 1, 'Bobina cintada', 2, 'S'), (4, 1, 'Rolo cintado', 4, 'S'), (9, 1, 'Fardo', 9, 'S');
INSERT INTO VD_Status_Ficha_Tec_Cliente_Produto (ID_Status_FT_ClienteProduto, Descr_Status_FT_ClienteProduto) VALUES
  (1, 'Em Elaboração'), (2, 'Aguardando Gerência'), (3, 'Aguardando Diretoria'), (4, 'Aprovada');
INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, Espessura_FT, Largura_FT,
  Comprimento_FT, ID_Embalagem, Valor_Unitario_FT, ID_Status_FT_ClienteProduto, ID_Resp_Inclusao_FT, ID_Resp_Aprovacao_Gerencia_FT,
  ID_Resp_Aprovacao_Diretoria_FT, PPAP_Pendente) VALUES
  (1, 40, 105, 'X1   ', 1.50, 1200, NULL, 2, 5.12345, 4, 3, 2, 3, 'N'),
  (1, 40, 100, 'A2', 1.50, 1200, NULL, 1, 4.5, 2, 3, 1, 3, 'N'),
  (1, 40, 101, 'A3', 1.50, 510, NULL, 1, 4.5, 3, 3, 2, 1, 'N'),
  (1, 41, 100, 'T100', 1.50, 1200, NULL, 9, 3, 4, 1, 2, 3, 'N'),
  (1, 41, 101, 'T101', 1.50, 510, NULL, 9, 3, 4, 1, 2, 3, 'N'),
  (1, 41, 102, 'T102', 1.50, 510, NULL, 9, 3, 4, 1, 2, 3, 'N'),
  (1, 41, 103, 'T103', 1.50, 1200, NULL, NULL, 3, 4, 1, 2, 3, 'N'),
  (1, 41, 104, 'T104', 1.50, 1200, NULL, 4, 3, 4, 1, 2, 3, 'N'),
  (1, 41, 105, 'T105', 1.50, 1200, NULL, 2, 5.12345, 4, 1, 2, 3, 'N'),
  (1, 40, 104, 'B1', 1.50, 1200, NULL, 4, 3, 1, 3, 2, 3, 'N'),
  (1, 40, 103, 'B2', 1.50, 1200, NULL, 1, 3, 2, 3, 2, 3, 'N'),
  (1, 40, 102, 'B4', 1.50, 510, NULL, 9, 3, 4, 3, 2, 1, 'N');
UPDATE VD_Ficha_Tec_Cliente_Produto SET Descricao_Material_FT = 'TIRA 1,50 X 1200' WHERE Codigo_Material_Cliente = 'A2';
)");

// Message of the packing subgroup check, which ends a save before the change reason dialog is
// asked for. A test that provokes it therefore queues no reason.
const QString kFichaSemMotivo = QStringLiteral("A Embalagem Não Confere com o Produto!");

// Shared setup for the sheet tests. GoogleTest builds a new object for each TEST_F, so the seed is
// handed to RegistroTeste again every time and a test cannot rely on rows changed by another one.
class FichaTecnica : public RegistroTeste {
protected:
    // Grants the right for the sheet screen alone. Tests that open the status register or the
    // raw-material costs grant those rights themselves.
    FichaTecnica() : RegistroTeste(kFichaFixture) { session.server.grant({"VD_Ficha_Tecnica_Cliente"}); }

    // Opens the sheet window the way its callers do, by properties set before it is shown.
    // Customer 0 gives the list of sheets pending for the user; a product and code together name
    // the sheet to stand on. The window has the main form as its Qt parent but is owned by the
    // returned pointer, which must go first; destroying it then also detaches it from the parent.
    std::unique_ptr<TfrmVD_Ficha_Tec_Cliente_Produto> abrirFicha(int terceiro, int produto = 0, const QString &codigo = {})
    {
        auto w = std::make_unique<TfrmVD_Ficha_Tec_Cliente_Produto>(&session.main());
        // setProperty takes the name as text, so a misspelt one still compiles and merely creates
        // a dynamic property that the window would not read.
        w->setProperty("ID_Terceiro", terceiro);
        w->setProperty("ID_Produto", produto);
        w->setProperty("Codigo_do_Material_do_Cliente", codigo);
        showWindow(w.get());
        return w;
    }

    // Reads the field in the window's own dataset, so the answer belongs to the row the dataset
    // currently stands on. Tests that move between sheets must call locate first.
    static vx::Field *campoFicha(TfrmVD_Ficha_Tec_Cliente_Produto &w, const char *nome)
    {
        return w.cdsVD_Ficha_Tec_Cliente_Produto.fieldByName(QString::fromLatin1(nome));
    }

    // Takes the value as text rather than as a double, so limits such as 1195.01 are not blurred
    // by binary rounding before they reach the decimal. It writes to the field directly, past the
    // edit control, and the tests put the sheet in edit or insert first.
    static void decimalFicha(TfrmVD_Ficha_Tec_Cliente_Produto &w, const char *nome, const char *valor)
    {
        campoFicha(w, nome)->setAsDecimal(vx::Decimal::fromString(QString::fromLatin1(valor)));
    }

    // Picks from the server's command log the commands with the given root element, in log order.
    // The name is compared with both angle brackets, so a longer root that merely begins with the
    // same letters does not match.
    QStringList comandosFicha(const char *raiz)
    {
        QStringList comandos;
        for (const QString &c : session.server.commandTexts())
            if (c.startsWith(QLatin1Char('<') + QString::fromLatin1(raiz) + QLatin1Char('>')))
                comandos << c;
        return comandos;
    }

    // Queues the answer to the change reason dialog: type the text, then save. It must run before
    // the click that opens the dialog, because that click does not return until the dialog is
    // closed. The text is captured by copy, as the handler runs after this method has returned.
    void motivoFicha(const QString &texto)
    {
        modals.expect<TfrmVD_Ficha_Tec_Cliente_Motivo_Alteracao>("TfrmVD_Ficha_Tec_Cliente_Motivo_Alteracao",
                                                                [texto](TfrmVD_Ficha_Tec_Cliente_Motivo_Alteracao &d) {
                                                                    typeText(d.edtMotivo_Alteracao, texto);
                                                                    click(&d, "btnGravar");
                                                                });
    }

    // Holds the queued answers for the dialogs a test opens. Being a member, it is shared by
    // motivoFicha and the test body, so both add to the same queue.
    Modals modals;
};

// One trial of a save: the sheet to stand on, the single field to change, its new value as decimal
// text, and the message that must stop the save.
struct CasoToleranciaFicha {
    const char *codigo;
    const char *campo;
    const char *valor;
    const char *mensagem; // the tolerance message, or the packing's (the dimensions passed)
};

} // namespace

// Customer 41's sheets T100, T101 and T102 carry packing 9, which fits no product. A save with
// acceptable dimensions therefore stops at the packing message, and one with bad dimensions stops
// earlier, so the message alone tells whether the tolerance passed and nothing is ever stored.
TEST_F(FichaTecnica, Tolerancias_EspessuraLarguraComprimento_PorProdutoESubgrupo)
{
    // Product 100 is 1.50 x 1200. Thickness passes at 0.03 either way and fails at 0.05. Width
    // fails at 1195 but passes at 1195.01, and passes at 1205 but fails at 1205.01, so the lower
    // limit is excluded and the upper one included. Length passes up to 50 against a product
    // length of 0. Products 101 and 102 are both 510 wide, yet the strip refuses 505 while the
    // sheet accepts 501: the lower width limit depends on the subgroup.
    const CasoToleranciaFicha casos[] = {
        {"T100", "Espessura_FT", "1.47", "A Embalagem Não Confere com o Produto!"},
        {"T100", "Espessura_FT", "1.53", "A Embalagem Não Confere com o Produto!"},
        {"T100", "Espessura_FT", "1.45", "Espessura não Permitida"},
        {"T100", "Espessura_FT", "1.55", "Espessura não Permitida"},
        {"T100", "Largura_FT", "1195", "Largura não permitida"},
        {"T100", "Largura_FT", "1195.01", "A Embalagem Não Confere com o Produto!"},
        {"T100", "Largura_FT", "1205", "A Embalagem Não Confere com o Produto!"},
        {"T100", "Largura_FT", "1205.01", "Largura não permitida"},
        {"T100", "Comprimento_FT", "50", "A Embalagem Não Confere com o Produto!"},
        {"T100", "Comprimento_FT", "50.01", "Comprimento não Permitido"},
        {"T102", "Largura_FT", "501", "A Embalagem Não Confere com o Produto!"},
        {"T101", "Largura_FT", "505", "Largura não permitida"},
        {"T101", "Largura_FT", "515", "A Embalagem Não Confere com o Produto!"},
    };
    auto w = abrirFicha(41);
    for (const CasoToleranciaFicha &c : casos) {
        // Adds the sheet, field and value to any failure inside the loop, since the cases share
        // the same assertion lines.
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.codigo), QLatin1String(c.campo), QLatin1String(c.valor)).toStdString());
        // The edit applies to the current row, so a failed locate has to end the test; otherwise
        // the value would be tried against another product's dimensions.
        ASSERT_TRUE(w->cdsVD_Ficha_Tec_Cliente_Produto.locate(QStringLiteral("Codigo_Material_Cliente"), vx::Value(QString::fromLatin1(c.codigo))));
        click(w.get(), "btnAlterar");
        decimalFicha(*w, c.campo, c.valor);
        // The expectation is registered before the click because the message appears, and has to
        // be answered, while the click is still running.
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnconfirmar");
        messages.verify();
        // Drops the refused value and leaves edit mode, so the next case starts from the stored
        // dimensions with one changed field.
        click(w.get(), "btnCancelar");
    }
    // The reason command belongs to a save that passed the checks, so an empty list confirms that
    // every case was stopped before it.
    EXPECT_TRUE(comandosFicha("gravar_alteracao_ficha_tec_cliente_produto").isEmpty());
}

// Walks a save through its checks by repairing one cause at a time: no packing, then no coating on
// a zinc coated product, then, on a roll, the inner diameter and a packing of another subgroup.
TEST_F(FichaTecnica, Gravar_OrdemDasVerificacoes_EmbalagemRevestimentoDiametroSubgrupo)
{
    // T103 has neither packing nor coating and its product is zinc coated, so two checks could
    // refuse it. The packing message coming first shows their order.
    auto w = abrirFicha(41, 103, QStringLiteral("T103"));
    ASSERT_EQ(campoFicha(*w, "Codigo_Material_Cliente")->asString(), QStringLiteral("T103"));
    click(w.get(), "btnAlterar");
    messages.expect(Information, "O Tipo da Embalagem deve ser Informado!");
    // After the message the window opens the packing list by itself. The flag proves that this
    // happened, and rejecting the list leaves the packing empty.
    bool listaAberta = false;
    modals.expect("TfrmProcura_Generica", [&](QWidget &lista) {
        listaAberta = true;
        reject(lista);
    });
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(listaAberta);
    // The refused save also turns to the page tbsContinuacao, so the user lands on it without
    // searching for the field.
    EXPECT_EQ(w->pcPadrao->currentWidget(), w->tbsContinuacao);

    // Packing 1 is for subgroup 3 and product 103 is of subgroup 1, so this packing does not fit
    // either. The coating message still comes first, which places the coating check ahead of the
    // subgroup check.
    campoFicha(*w, "ID_Embalagem")->setAsInteger(1);
    // The visible name is filled in along with the ID because the list that would normally supply
    // it was rejected.
    w->edtEmbalagem->setText(QStringLiteral("Palete tiras"));
    messages.expect(Information, "O Tipo da Revestimento deve ser Informado para Produtos Zincados!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(w->pcPadrao->currentWidget(), w->tbsContinuacao);
    click(w.get(), "btnCancelar");

    ASSERT_TRUE(w->cdsVD_Ficha_Tec_Cliente_Produto.locate(QStringLiteral("Codigo_Material_Cliente"), vx::Value(QStringLiteral("T104"))));
    click(w.get(), "btnAlterar");
    // With the maximum at 600 both times, a minimum of 0.5 is refused as not informed, while 0.6
    // further down lets the save go on to the packing check. A filled maximum does not make up for
    // a minimum that is too small.
    decimalFicha(*w, "Diametro_Interno_Min_FT", "0.5");
    decimalFicha(*w, "Diametro_Interno_Max_FT", "600");
    messages.expect(Information, "O Diâmetro Interno deve ser Informado para Rolos!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    decimalFicha(*w, "Diametro_Interno_Min_FT", "0.6");
    // T104 starts with packing 4, which fits rolls. Changing it to the strip packing, subgroup 3
    // against 4, is what brings up the mismatch message.
    campoFicha(*w, "ID_Embalagem")->setAsInteger(1);
    messages.expect(Information, kFichaSemMotivo);
    click(w.get(), "btnconfirmar");
    messages.verify();
    click(w.get(), "btnCancelar");
}

// Covers the defaults of a new sheet for a programming customer, the two duplicate checks, and the
// refusal to insert when the window was opened without a customer.
TEST_F(FichaTecnica, NovaFicha_CodigoRepetidoNaSaidaENoGravar_ESemClienteRecusaIncluir)
{
    auto w = abrirFicha(40);
    // Inserting opens the product search at once. Rejecting it leaves the new record in place with
    // its defaults, and the test fills in the product later.
    modals.expect("TfrmCE_Procura_Produto", [](QWidget &procura) { reject(procura); });
    click(w.get(), "btnIncluir");
    // A programming customer's sheet starts in status 1 with its approvers already set: 2 for
    // management and 3 for the board, as given by VD_Parametro for the company.
    EXPECT_EQ(campoFicha(*w, "ID_Status_FT_ClienteProduto")->asInteger(), 1);
    EXPECT_EQ(campoFicha(*w, "ID_Resp_Aprovacao_Gerencia_FT")->asInteger(), 2);
    EXPECT_EQ(campoFicha(*w, "ID_Resp_Aprovacao_Diretoria_FT")->asInteger(), 3);
    EXPECT_EQ(campoFicha(*w, "PPAP_Pendente")->asString(), QStringLiteral("N"));
    // The stored code is X1 followed by three blanks and the typed one has a leading blank. Both
    // count as the same code, so blanks on either side do not get a duplicate past the check.
    typeText(w->dbedtCodigo_Material_Cliente, QStringLiteral(" X1"));
    messages.expect(Information, "Código de Material de Cliente já Cadastrado!");
    // This check runs on leaving the edit, before any save, and has a different message from the
    // one given at save.
    leave(w->dbedtCodigo_Material_Cliente);
    messages.verify();

    // The same product and code at save, the dimensions and packing of that product.
    campoFicha(*w, "ID_Produto")->setAsInteger(105);
    campoFicha(*w, "Codigo_Material_Cliente")->setAsString(QStringLiteral("X1"));
    // Packing 2 is for coils, the subgroup of product 105, so the packing check has nothing to
    // refuse and the duplicate sheet is what stops the save.
    campoFicha(*w, "ID_Embalagem")->setAsInteger(2);
    w->edtEmbalagem->setText(QStringLiteral("Bobina cintada"));
    messages.expect(Information, "Ficha Técnica para este Material já Cadastrada!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    click(w.get(), "btnCancelar");
    // The seed has six sheets for customer 40: X1, A2, A3, B1, B2 and B4. The same count means the
    // duplicate was not inserted.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VD_Ficha_Tec_Cliente_Produto WHERE ID_Terceiro = 40"), "6");

    // The pending list has no single customer to give a new sheet. The insert is refused and the
    // dataset stays in Browse, so no half-started record is left behind.
    auto pendentes = abrirFicha(0);
    messages.expect(Information, "Impossível realizar esta operação!");
    click(pendentes.get(), "btnIncluir");
    EXPECT_EQ(pendentes->cdsVD_Ficha_Tec_Cliente_Produto.state(), vx::DataSetState::Browse);
}

// For a customer that is not a programming one there is no approval to go through: the sheet
// starts in status 4 and the management approver stays null, in contrast to customer 40.
TEST_F(FichaTecnica, NovaFicha_ClienteComumNasceAprovada)
{
    auto w = abrirFicha(41);
    modals.expect("TfrmCE_Procura_Produto", [](QWidget &procura) { reject(procura); });
    click(w.get(), "btnIncluir");
    EXPECT_EQ(campoFicha(*w, "ID_Status_FT_ClienteProduto")->asInteger(), 4);
    EXPECT_TRUE(campoFicha(*w, "ID_Resp_Aprovacao_Gerencia_FT")->isNull());
    EXPECT_EQ(campoFicha(*w, "ID_Terceiro")->asInteger(), 41);
    click(w.get(), "btnCancelar");
}

// The status and the approver for that status must both match. B2 is in status 2 but names user 2,
// and B4 names user 1 for the board but is already in 4, so neither is listed. Being the author,
// as on customer 41's sheets, does not count.
TEST_F(FichaTecnica, Pendentes_SomenteAsQueAguardamOUsuario)
{
    auto w = abrirFicha(0);
    // The demo user (1) is the management approver of A2 in 2 and the board approver of A3 in 3.
    EXPECT_EQ(coluna(w->cdsVD_Ficha_Tec_Cliente_Produto, QStringLiteral("Codigo_Material_Cliente")),
              QStringList({QStringLiteral("A2"), QStringLiteral("A3")}));
}

// A new price on an approved sheet of a programming customer has two effects on the server: the
// reason is recorded, and the approval is undone so that the sheet returns to status 1.
TEST_F(FichaTecnica, PrecoAlterado_RegistraOMotivoEDesfazAAprovacao)
{
    auto w = abrirFicha(40, 105, QStringLiteral("X1"));
    // The code is stored with trailing blanks, hence the trim here; the window was still able to
    // find the sheet by the plain X1.
    ASSERT_EQ(campoFicha(*w, "Codigo_Material_Cliente")->asString().trimmed(), QStringLiteral("X1"));
    EXPECT_EQ(w->edtCliente->text(), QStringLiteral("ACME LTDA"));
    click(w.get(), "btnAlterar");
    decimalFicha(*w, "Valor_Unitario_FT", "5.5");
    motivoFicha(QStringLiteral("Reajuste"));
    messages.expect(Information, "Esta Ficha Técnica Deverá ser Novamente Finalizada !");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // The window puts the price change in front of the typed reason, with decimal commas and no
    // padding zeros: 5.12345 and 5.5 become "5,12345" and "5,5". The code is sent without its
    // trailing blanks. The text is compared whole, so the element order is fixed as well.
    EXPECT_EQ(comandosFicha("gravar_alteracao_ficha_tec_cliente_produto"),
              QStringList({QStringLiteral("<gravar_alteracao_ficha_tec_cliente_produto><id_terceiro>40</id_terceiro><id_produto>105</id_produto>"
                                          "<codigo_material_cliente>X1</codigo_material_cliente><motivo_alteracao_ft>Preço alterado de R$ "
                                          "5,12345 para R$ 5,5 - Reajuste</motivo_alteracao_ft></gravar_alteracao_ficha_tec_cliente_produto>")}));
    // Undoing is asked for with desfazer_aprovacao set to -1 in place of a status; returning a
    // sheet sends the same form.
    EXPECT_EQ(comandosFicha("update_vd_ft_cliente_produto"),
              QStringList({QStringLiteral("<update_vd_ft_cliente_produto><id_terceiro>40</id_terceiro><id_produto>105</id_produto>"
                                          "<codigo_material_cliente>X1</codigo_material_cliente><desfazer_aprovacao>-1</desfazer_aprovacao>"
                                          "</update_vd_ft_cliente_produto>")}));
    // Read from the window's dataset without reopening it, so the window has taken over the status
    // changed by the server.
    EXPECT_EQ(campoFicha(*w, "ID_Status_FT_ClienteProduto")->asInteger(), 1);
    // The sheet was seeded with status 4 and author 3. Besides the status and reason, the author
    // is now user 1, who made the change.
    EXPECT_EQ(servidor("SELECT ID_Status_FT_ClienteProduto || '|' || Motivo_Alteracao_FT || '|' || ID_Resp_Inclusao_FT FROM "
                       "VD_Ficha_Tec_Cliente_Produto WHERE ID_Produto = 105 AND ID_Terceiro = 40"),
              QStringLiteral("1|Preço alterado de R$ 5,12345 para R$ 5,5 - Reajuste|1"));
    EXPECT_FALSE(w->Editando());
}

// Without a price change there is no price text, but the separating blank remains, so the stored
// reason is " Reajuste". The approval is left alone and no message about finalising again is
// expected.
TEST_F(FichaTecnica, AlteracaoSemMudancaDePreco_MotivoComecaComBrancoESemNovaFinalizacao)
{
    // A null price saves the sheet with the price untouched. The second case changes 5.12345 to
    // 5.123451, a difference in the sixth decimal, which does not count as a price change.
    struct Caso {
        const char *preco;
    } casos[] = {{nullptr}, {"5.123451"}};
    auto w = abrirFicha(41, 105, QStringLiteral("T105"));
    for (const Caso &c : casos) {
        click(w.get(), "btnAlterar");
        if (c.preco)
            decimalFicha(*w, "Valor_Unitario_FT", c.preco);
        // Queued inside the loop because every save asks for its own reason.
        motivoFicha(QStringLiteral("Reajuste"));
        click(w.get(), "btnconfirmar");
        messages.verify();
        // The log still holds the first pass's command in the second pass, so the last one is the
        // one to look at.
        EXPECT_TRUE(comandosFicha("gravar_alteracao_ficha_tec_cliente_produto")
                        .last()
                        .contains(QStringLiteral("<motivo_alteracao_ft> Reajuste</motivo_alteracao_ft>")));
        EXPECT_EQ(servidor("SELECT '[' || Motivo_Alteracao_FT || ']' FROM VD_Ficha_Tec_Cliente_Produto WHERE ID_Produto = 105 AND ID_Terceiro = 41"),
                  QStringLiteral("[ Reajuste]"));
    }
    EXPECT_TRUE(comandosFicha("update_vd_ft_cliente_produto").isEmpty());
}

// Which field changed decides whether an approved sheet loses its approval: a certificate note
// does not cost it, a width tolerance does. The price is untouched in both saves.
TEST_F(FichaTecnica, FichaAprovadaDeClienteDeProgramacao_ToleranciaExigeNovaFinalizacao_ObservacaoDoCertificadoNao)
{
    auto w = abrirFicha(40, 105, QStringLiteral("X1"));
    click(w.get(), "btnAlterar");
    campoFicha(*w, "Observacao_Certificado_FT")->setAsString(QStringLiteral("Imprimir lote do fornecedor"));
    motivoFicha(QStringLiteral("Certificado"));
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(comandosFicha("update_vd_ft_cliente_produto").isEmpty());
    // The sheet must still be in status 4 at this point, or the second half would not show an
    // approval being lost.
    EXPECT_EQ(campoFicha(*w, "ID_Status_FT_ClienteProduto")->asInteger(), 4);

    click(w.get(), "btnAlterar");
    // Changes the tolerance stored on the sheet, not the width itself, so the save passes the
    // dimension checks and the effect comes from this field.
    decimalFicha(*w, "Largura_Minimo_FT", "0.5");
    motivoFicha(QStringLiteral("Tolerancia"));
    messages.expect(Information, "Esta Ficha Técnica Deverá ser Novamente Finalizada !");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(comandosFicha("update_vd_ft_cliente_produto").size(), 1);
    EXPECT_EQ(campoFicha(*w, "ID_Status_FT_ClienteProduto")->asInteger(), 1);
}

// A2 is in status 2, waiting for management. Editing is refused on the button itself, before the
// record enters edit mode.
TEST_F(FichaTecnica, AguardandoAprovacao_NemAlteraNemExclui)
{
    auto w = abrirFicha(40, 100, QStringLiteral("A2"));
    ASSERT_EQ(campoFicha(*w, "Codigo_Material_Cliente")->asString(), QStringLiteral("A2"));
    messages.expect(Information, "Ficha Técnica em Status que Impede sua Alteração!");
    click(w.get(), "btnAlterar");
    messages.verify();
    EXPECT_FALSE(w->Editando());
    // The question comes before the status check, so the user answers Yes and is refused
    // afterwards. The messages have to be queued in that order.
    messages.expect(Confirmation, "Confirma a Exclusão desta Ficha Técnica?", Answer::Yes)
        .expect(Information, "Ficha Técnica em Status que Impede sua Exclusão");
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VD_Ficha_Tec_Cliente_Produto WHERE Codigo_Material_Cliente = 'A2'"), "1");
}

// The status is written straight into the field, as no control offers it. The window lets it
// through and even asks for the reason; the refusal comes from the server when the change is
// applied.
TEST_F(FichaTecnica, Servidor_RecusaStatusDataEMotivoPeloApply)
{
    auto w = abrirFicha(41, 105, QStringLiteral("T105"));
    click(w.get(), "btnAlterar");
    campoFicha(*w, "ID_Status_FT_ClienteProduto")->setAsInteger(1);
    motivoFicha(QStringLiteral("Forcar"));
    // Two messages follow one refusal: the server's own text first, then the window's general one.
    messages.expect(Information, "O status da Ficha Técnica só é alterado pela sua tramitação.")
        .expect(Information, "Impossível efetuar alterações");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // After a failed apply the window stays in edit mode, so the user can correct or cancel the
    // change instead of losing it.
    EXPECT_TRUE(w->Editando());
    click(w.get(), "btnCancelar");
    EXPECT_EQ(servidor("SELECT ID_Status_FT_ClienteProduto FROM VD_Ficha_Tec_Cliente_Produto WHERE Codigo_Material_Cliente = 'T105'"), "4");
}

// The dialog is tested by itself, without the main form or a session, so this is a plain TEST with
// its own Messages object.
TEST(FichaTecnicaMotivo, SemMotivo_PedeEFicaAberto)
{
    Messages messages;
    messages.expect(Information, "Necessário informar o motivo da alteração");
    TfrmVD_Ficha_Tec_Cliente_Motivo_Alteracao d(nullptr);
    showWindow(&d);
    // A reason made of blanks counts as none: the message appears and the dialog stays open.
    typeText(d.edtMotivo_Alteracao, QStringLiteral("   "));
    click(&d, "btnGravar");
    EXPECT_TRUE(d.isVisible());
    // A QDialog normally closes on Escape. This one must not, and it has no close button either,
    // because leaving it without a reason would let a change go unexplained.
    pressKey(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    typeText(d.edtMotivo_Alteracao, QStringLiteral("Reajuste"));
    click(&d, "btnGravar");
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// ---- The approval workflow ----

namespace {

// A sheet's code and the workflow buttons expected on it, listed in the order of kBotoesFicha
// because the lists are compared position by position.
struct CasoBotoesFicha {
    const char *codigo;
    QStringList visiveis;
};

// The workflow buttons in the order botoesVisiveis reports them. Changing this order means
// changing the expected lists too; note that management has Reprovar before Renegociar and the
// board has them the other way round.
const char *const kBotoesFicha[] = {"btnFinalizar", "btnAprovGerencia", "btnReprovar_Gerencia", "btnRenegociar_Gerencia",
                                    "btnAprovDiretoria", "btnRenegociar_Diretoria", "btnReprovar_Diretoria"};

// Uses isVisibleTo rather than isVisible, so the answer depends on the button and the parents
// between it and the window, not on whether the window itself is on screen.
QStringList botoesVisiveis(TfrmVD_Ficha_Tec_Cliente_Produto &w)
{
    QStringList visiveis;
    for (const char *b : kBotoesFicha)
        if (find<QPushButton>(&w, b)->isVisibleTo(&w))
            visiveis << QString::fromLatin1(b);
    return visiveis;
}

} // namespace

// Status and approver decide the buttons together. B4 and X1 are both in status 4, but B4 names
// user 1 for the board and so still offers the board's rejection, while X1 names user 3 and offers
// nothing. B1 can be finalised by user 1 although its author is 3.
TEST_F(FichaTecnica, Botoes_PorStatusEAprovadorDaFicha)
{
    // The demo user (1): management approver of A2 (2), board approver of A3 (3) and B4 (4);
    // B2 (2) waits for another user, B1 is new.
    const CasoBotoesFicha casos[] = {
        {"A2", {"btnAprovGerencia", "btnReprovar_Gerencia", "btnRenegociar_Gerencia"}},
        {"B2", {}},
        {"A3", {"btnAprovDiretoria", "btnRenegociar_Diretoria", "btnReprovar_Diretoria"}},
        {"B4", {"btnReprovar_Diretoria"}},
        {"B1", {"btnFinalizar"}},
        {"X1   ", {}},
    };
    // One window serves every case, so the buttons must follow the current row as locate moves
    // through the sheets.
    auto w = abrirFicha(40);
    for (const CasoBotoesFicha &c : casos) {
        SCOPED_TRACE(c.codigo);
        ASSERT_TRUE(w->cdsVD_Ficha_Tec_Cliente_Produto.locate(QStringLiteral("Codigo_Material_Cliente"), vx::Value(QString::fromLatin1(c.codigo))));
        EXPECT_EQ(botoesVisiveis(*w), c.visiveis);
    }
    // Customer 99 has no sheets. With no current record no workflow button may be offered.
    auto vazia = abrirFicha(99);
    EXPECT_EQ(botoesVisiveis(*vazia), QStringList());
}

// Finalising sends the status the sheet is in, 1, and the server moves it on to 2. The window does
// not choose the next status.
TEST_F(FichaTecnica, Finalizar_EnviaStatus1_EEditandoNaoFazNada)
{
    auto w = abrirFicha(40, 104, QStringLiteral("B1"));
    click(w.get(), "btnAlterar");
    // The handler is called directly instead of through its button, so its own check for edit mode
    // is what gets tested. It returns without a question or a command.
    w->btnFinalizarClick();
    EXPECT_TRUE(comandosFicha("update_vd_ft_cliente_produto").isEmpty());
    click(w.get(), "btnCancelar");
    messages.expect(Confirmation, "Confirma Finalização da Ficha Técnica?", Answer::Yes);
    click(w.get(), "btnFinalizar");
    messages.verify();
    EXPECT_EQ(comandosFicha("update_vd_ft_cliente_produto"),
              QStringList({QStringLiteral("<update_vd_ft_cliente_produto><id_terceiro>40</id_terceiro><id_produto>104</id_produto>"
                                          "<codigo_material_cliente>B1</codigo_material_cliente><id_status_ft_clienteproduto>1"
                                          "</id_status_ft_clienteproduto></update_vd_ft_cliente_produto>")}));
    EXPECT_EQ(campoFicha(*w, "ID_Status_FT_ClienteProduto")->asInteger(), 2);
    // Finalising writes no e-mail; approving and returning do.
    EXPECT_TRUE(comandosFicha("email_sender").isEmpty());
}

// The command carries the current status 2 and the server advances the sheet to 3. The notice to
// the author follows as a separate command.
TEST_F(FichaTecnica, Aprovar_EnviaOStatusDaFichaEDepoisAvisaOAutor)
{
    auto w = abrirFicha(40, 100, QStringLiteral("A2"));
    messages.expect(Confirmation, "Confirma Aprovação da Ficha Técnica?", Answer::Yes);
    click(w.get(), "btnAprovGerencia");
    messages.verify();
    EXPECT_EQ(comandosFicha("update_vd_ft_cliente_produto"),
              QStringList({QStringLiteral("<update_vd_ft_cliente_produto><id_terceiro>40</id_terceiro><id_produto>100</id_produto>"
                                          "<codigo_material_cliente>A2</codigo_material_cliente><id_status_ft_clienteproduto>2"
                                          "</id_status_ft_clienteproduto></update_vd_ft_cliente_produto>")}));
    const QStringList mails = comandosFicha("email_sender");
    ASSERT_EQ(mails.size(), 1);
    QDomDocument mail;
    // Parsed as XML rather than compared as text, so escaping and the mail's other elements do not
    // matter to the test.
    ASSERT_TRUE(mail.setContent(mails[0]));
    const QDomElement raiz = mail.documentElement();
    // The address is the login of the sheet's author, entity 3. The user who approved it is named
    // in the body instead.
    EXPECT_EQ(raiz.firstChildElement(QStringLiteral("toadress_list")).text(), QStringLiteral("d"));
    EXPECT_EQ(raiz.firstChildElement(QStringLiteral("subject")).text(), QStringLiteral("Aprovação Ficha Técnica de ACME LTDA"));
    EXPECT_EQ(raiz.firstChildElement(QStringLiteral("body_text")).text(),
              QStringLiteral("Ficha Técnica Aprovada por ") + session.main().Nome_Entidade_Atual
                  + QStringLiteral(", referente ao material abaixo descrito: \r\r -> A2  -  TIRA 1,50 X 1200"));
    EXPECT_EQ(servidor("SELECT ID_Status_FT_ClienteProduto FROM VD_Ficha_Tec_Cliente_Produto WHERE Codigo_Material_Cliente = 'A2'"), "3");
}

// The notice must depend on the server's answer: a refused approval may not tell the author that
// the sheet was approved.
TEST_F(FichaTecnica, Aprovar_RecusadoPeloServidor_MostraOTextoENaoEscreveEMail)
{
    auto w = abrirFicha(40, 100, QStringLiteral("A2"));
    // Moves the sheet to status 3 behind the open window, which still shows 2 and offers the
    // management approval, as when another user acts in the meantime.
    session.server.exec(QStringLiteral("UPDATE VD_Ficha_Tec_Cliente_Produto SET ID_Status_FT_ClienteProduto = 3 WHERE Codigo_Material_Cliente = 'A2';"));
    messages.expect(Confirmation, "Confirma Aprovação da Ficha Técnica?", Answer::Yes)
        .expect(Information, "Ficha Técnica no status 3: operação não permitida para este usuário.");
    click(w.get(), "btnAprovGerencia");
    messages.verify();
    EXPECT_TRUE(comandosFicha("email_sender").isEmpty());
}

// Returning a sheet goes through the e-mail dialog first. Cancelling there leaves the sheet as it
// was, and sending both undoes the approval and delivers the message.
TEST_F(FichaTecnica, Devolver_CanceladoNadaEnvia_EnviadoAvisaAutorEDestinatariosEVoltaA1)
{
    auto w = abrirFicha(40, 100, QStringLiteral("A2"));
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        EXPECT_FALSE(d.editAssunto_EMail->isEnabled());
        EXPECT_EQ(d.editAssunto_EMail->text(), QStringLiteral("Devolução Ficha Técnica de ACME LTDA"));
        click(&d, "btnCancelar");
    });
    click(w.get(), "btnRenegociar_Gerencia");
    // Neither command may go out before the dialog is accepted, otherwise a cancelled return would
    // already have changed the status or written to someone.
    EXPECT_TRUE(comandosFicha("update_vd_ft_cliente_produto").isEmpty());
    EXPECT_TRUE(comandosFicha("email_sender").isEmpty());
    EXPECT_EQ(campoFicha(*w, "ID_Status_FT_ClienteProduto")->asInteger(), 2);

    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        EXPECT_EQ(d.richEMail_Para->toPlainText(), QStringLiteral("d"));
        EXPECT_FALSE(d.richEMail_Para->isEnabled());
        EXPECT_TRUE(d.richObservacao_Finalizado->toPlainText().startsWith(QStringLiteral("Ficha Técnica Devolvida por ")));
        // The proposed text is replaced to show that the mails carry what the user left in the
        // box.
        d.richObservacao_Finalizado->setPlainText(QStringLiteral("Rever a tolerancia"));
        // The extra recipient is given by entity ID; 2 is turned into its login "g" in the mails
        // below.
        d.Vetor_E_Mail_Para = {QStringLiteral("2")};
        click(&d, "btnEnviar");
    });
    click(w.get(), "btnRenegociar_Gerencia");
    EXPECT_EQ(comandosFicha("update_vd_ft_cliente_produto"),
              QStringList({QStringLiteral("<update_vd_ft_cliente_produto><id_terceiro>40</id_terceiro><id_produto>100</id_produto>"
                                          "<codigo_material_cliente>A2</codigo_material_cliente><desfazer_aprovacao>-1"
                                          "</desfazer_aprovacao></update_vd_ft_cliente_produto>")}));
    QStringList para;
    // One mail goes out per recipient with the same body: the author first, then the one added in
    // the dialog.
    for (const QString &m : comandosFicha("email_sender")) {
        QDomDocument d;
        d.setContent(m);
        para << d.documentElement().firstChildElement(QStringLiteral("toadress_list")).text();
        EXPECT_EQ(d.documentElement().firstChildElement(QStringLiteral("body_text")).text(), QStringLiteral("Rever a tolerancia"));
    }
    EXPECT_EQ(para, QStringList({QStringLiteral("d"), QStringLiteral("g")}));
    EXPECT_EQ(servidor("SELECT ID_Status_FT_ClienteProduto FROM VD_Ficha_Tec_Cliente_Produto WHERE Codigo_Material_Cliente = 'A2'"), "1");
}

// Rejection differs from finalising and approving in that the command carries the new status, 6,
// and not the sheet's current 3. No question is asked beforehand and no e-mail is written.
TEST_F(FichaTecnica, ReprovarDiretoria_EnviaStatus6_EAvisaDepoisDoServidor)
{
    auto w = abrirFicha(40, 101, QStringLiteral("A3"));
    messages.expect(Information, "Reprovação efetuada com sucesso!!!");
    click(w.get(), "btnReprovar_Diretoria");
    messages.verify();
    EXPECT_EQ(comandosFicha("update_vd_ft_cliente_produto"),
              QStringList({QStringLiteral("<update_vd_ft_cliente_produto><id_terceiro>40</id_terceiro><id_produto>101</id_produto>"
                                          "<codigo_material_cliente>A3</codigo_material_cliente><id_status_ft_clienteproduto>6"
                                          "</id_status_ft_clienteproduto></update_vd_ft_cliente_produto>")}));
    EXPECT_EQ(servidor("SELECT ID_Status_FT_ClienteProduto FROM VD_Ficha_Tec_Cliente_Produto WHERE Codigo_Material_Cliente = 'A3'"), "6");
    EXPECT_TRUE(comandosFicha("email_sender").isEmpty());
}

// The approver search buttons work while the sheet is being edited. The chosen ID goes to the
// field and the name to the edit beside it, so both have to be checked.
TEST_F(FichaTecnica, Aprovadores_BotoesSoEditandoGravamIdENome)
{
    auto w = abrirFicha(40, 104, QStringLiteral("B1"));
    EXPECT_FALSE(w->btnBuscar_Resp_Gerencia->isEnabled());
    click(w.get(), "btnAlterar");
    EXPECT_TRUE(w->btnBuscar_Resp_Diretoria->isEnabled());
    modals.expect<TfrmProcura_Responsavel_Aprovacao>("TfrmProcura_Responsavel_Aprovacao", [](TfrmProcura_Responsavel_Aprovacao &busca) {
        // The board button limits the search to group 3.
        EXPECT_EQ(busca.ID_Grupo_Entidade, 3);
        // Stands in for the user's choice by filling the dialog's result members before accepting;
        // the window reads them after the dialog closes.
        busca.Responsavel_Selecionado = 2;
        busca.Nome_Responsavel = QStringLiteral("Gerente G");
        accept(busca, QDialog::Accepted);
    });
    click(w.get(), "btnBuscar_Resp_Diretoria");
    EXPECT_EQ(campoFicha(*w, "ID_Resp_Aprovacao_Diretoria_FT")->asInteger(), 2);
    EXPECT_EQ(w->edtAprovacao_Diretoria->text(), QStringLiteral("Gerente G"));
    click(w.get(), "btnCancelar");
    EXPECT_FALSE(w->btnBuscar_Resp_Diretoria->isEnabled());
}

// ---- The status register and the raw-material costs ----

TEST_F(FichaTecnica, StatusRegister_CodigoSoNaInclusao)
{
    // The status register is a screen with its own right. Its code is typed by the user and
    // identifies the row, so it is open for an insert, locked for an edit, and open again once the
    // edit is cancelled.
    session.server.grant({"VD_Status_Ficha_Tec_Cliente_Produto"});
    auto w = abrir<TfrmVD_Status_Ficha_Tec_Cliente_Produto>();
    click(w.get(), "btnIncluir");
    QWidget *codigo = w->Controle(QStringLiteral("ID_Status_FT_ClienteProduto"));
    ASSERT_NE(codigo, nullptr);
    EXPECT_TRUE(codigo->isEnabled());
    // The seed uses codes 1 to 4, so 7 is free.
    typeText(codigo, QStringLiteral("7"));
    typeText(w->Controle(QStringLiteral("Descr_Status_FT_ClienteProduto")), QStringLiteral("Suspensa"));
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT Descr_Status_FT_ClienteProduto FROM VD_Status_Ficha_Tec_Cliente_Produto WHERE ID_Status_FT_ClienteProduto = 7"),
              "Suspensa");
    click(w.get(), "btnAlterar");
    EXPECT_FALSE(codigo->isEnabled());
    click(w.get(), "btnCancelar");
    EXPECT_TRUE(codigo->isEnabled());
}

// A raw-material code is accepted when a suitable sheet of the customer carries it. MP5 is on a
// sheet in status 5 alone and is refused; MP1 is on one in status 1 and is saved with user and
// time.
TEST_F(FichaTecnica, CustoMateriaPrima_CodigoSoEmFichasReprovadasRecusado_EmFicha1GravaComCarimbo)
{
    session.server.grant({"VD_Ficha_Tec_Cliente_Custo_MP"});
    session.server.exec(QStringLiteral("UPDATE VD_Ficha_Tec_Cliente_Produto SET Cod_Materia_Prima_Cliente = 'MP5', ID_Status_FT_ClienteProduto = 5"
                                       " WHERE Codigo_Material_Cliente = 'B2';"
                                       "UPDATE VD_Ficha_Tec_Cliente_Produto SET Cod_Materia_Prima_Cliente = 'MP1  ' WHERE Codigo_Material_Cliente = 'B1';"));
    // The clock is fixed so that the stamp can be compared exactly. The 750 milliseconds are there
    // to show that they are dropped on saving.
    FixedClock relogio(QDateTime(QDate(2024, 7, 5), QTime(10, 15, 30, 750)));
    auto w = abrir<TfrmVD_Ficha_Tec_Cliente_Custo_MP>();
    EXPECT_TRUE(w->btnImprimir->isVisible());
    EXPECT_FALSE(w->dbcalcCusto_Unitario_Reposicao_MP->isEnabled());
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(w->dbcalcCusto_Unitario_Reposicao_MP->isEnabled());
    modals.expect<TfrmProcura_Terceiro_Grid>("TfrmProcura_Terceiro_Grid", [](TfrmProcura_Terceiro_Grid &p) {
        EXPECT_EQ(p.Vetor_ID_Tipo_Terceiro, QList<int>({1}));
        p.ID_Terceiro_Selecionado = 40;
        p.Nome_Fantasia_Terceiro_Selecionado = QStringLiteral("ACME");
        accept(p, QDialog::Accepted);
    });
    click(w.get(), "btnBuscar_Cliente");
    EXPECT_EQ(w->edtCliente->text(), QStringLiteral("ACME"));
    // Product 100 is not the product of either sheet with a raw-material code, 103 and 104. MP1 is
    // accepted all the same, so the sheet is not looked up by the cost's product.
    w->cdsVD_Ficha_Tec_Cliente_Custo_MP.fieldByName(QStringLiteral("ID_Produto"))->setAsInteger(100);
    w->cdsVD_Ficha_Tec_Cliente_Custo_MP.fieldByName(QStringLiteral("Custo_Unitario_Reposicao_MP"))->setAsDecimal(vx::Decimal::fromString(u"4.35"));
    w->cdsVD_Ficha_Tec_Cliente_Custo_MP.fieldByName(QStringLiteral("Cod_Materia_Prima_Cliente"))->setAsString(QStringLiteral("MP5"));
    messages.expect(Information, "Código da Matéria-Prima do Cliente não localizado nas Fichas Técnicas! Verifique!!!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // A widget has focus only in an active window, which a test run cannot count on. When the
    // window is active, the refused code must have the focus back.
    EXPECT_TRUE(w->dbedtCod_Materia_Prima_Cliente->hasFocus() || !w->isActiveWindow());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VD_Ficha_Tec_Cliente_Custo_MP"), "0");
    // The refused record is still being inserted, so correcting the code and saving again is
    // enough. The sheet holds MP1 with trailing blanks, which do not prevent the match.
    w->cdsVD_Ficha_Tec_Cliente_Custo_MP.fieldByName(QStringLiteral("Cod_Materia_Prima_Cliente"))->setAsString(QStringLiteral("MP1"));
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT ID_Terceiro || '|' || Cod_Materia_Prima_Cliente || '|' || ID_Resp_Incl_Alteracao || '|' || Data_Incl_Alteracao"
                       " FROM VD_Ficha_Tec_Cliente_Custo_MP"),
              QStringLiteral("40|MP1|1|2024-07-05 10:15:30"));
    // The search gave the trade name, ACME; after the save the edit shows the company name
    // instead.
    EXPECT_EQ(w->edtCliente->text(), QStringLiteral("ACME LTDA"));
    EXPECT_FALSE(w->dbcalcCusto_Unitario_Reposicao_MP->isEnabled());
}

// Sends changes straight to the server without a window, to show that these rules hold for any
// caller and do not depend on the screen's own checks.
TEST_F(FichaTecnica, Servidor_RegrasDoApplyParaQuemQuerQueGrave)
{
    session.server.grant({"VD_Ficha_Tec_Cliente_Custo_MP"});
    // Builds the four-part key that identifies a sheet: company, customer, product and the
    // customer's code.
    const auto chave = [](int terceiro, int produto, const char *codigo) {
        return vx::NamedValues{{QStringLiteral("ID_Empresa"), vx::Value(1)},
                               {QStringLiteral("ID_Terceiro"), vx::Value(terceiro)},
                               {QStringLiteral("ID_Produto"), vx::Value(produto)},
                               {QStringLiteral("Codigo_Material_Cliente"), vx::Value(QString::fromLatin1(codigo))}};
    };
    // A single change and its expected refusal: original holds the key of the row to change or
    // delete and is empty for an insert, while valores holds the new values. A2 is refused for its
    // status. T105 is approved and may be edited, so its refusals come from the field being
    // written.
    struct Caso {
        const char *provider;
        vx::DeltaAction acao;
        vx::NamedValues original;
        vx::NamedValues valores;
        const char *recusa;
    } casos[] = {
        {"dspVD_Ficha_Tec_Cliente_Produto", vx::DeltaAction::Delete, chave(40, 100, "A2"), {}, "Ficha Técnica em Status que Impede sua Exclusão"},
        {"dspVD_Ficha_Tec_Cliente_Produto", vx::DeltaAction::Update, chave(40, 100, "A2"),
         {{QStringLiteral("Observacao_FT"), vx::Value(QStringLiteral("x"))}}, "Ficha Técnica em Status que Impede sua Alteração!"},
        {"dspVD_Ficha_Tec_Cliente_Produto", vx::DeltaAction::Update, chave(41, 105, "T105"),
         {{QStringLiteral("Data_Aprovacao_Gerencia_FT"), vx::Value(QStringLiteral("2024-01-01 00:00:00"))}},
         "O campo Data_Aprovacao_Gerencia_FT da Ficha Técnica é gravado somente pelo servidor."},
        {"dspVD_Ficha_Tec_Cliente_Produto", vx::DeltaAction::Update, chave(41, 105, "T105"),
         {{QStringLiteral("Motivo_Alteracao_FT"), vx::Value(QStringLiteral("x"))}},
         "O campo Motivo_Alteracao_FT da Ficha Técnica é gravado somente pelo servidor."},
        {"dspVD_Ficha_Tec_Cliente_Produto", vx::DeltaAction::Update, chave(41, 105, "T105"),
         {{QStringLiteral("PPAP_Data_da_Submissao"), vx::Value(QStringLiteral("2024-01-01 00:00:00"))}},
         "Você não tem Habilitação para alterar a submissão do PPAP."},
        {"dspVD_Ficha_Tec_Cliente_Produto", vx::DeltaAction::Insert, {},
         [&] {
             // A new code for customer 40 that asks for status 4. A programming customer's sheet
             // must start in 1, so the server refuses it instead of correcting the value.
             vx::NamedValues v = chave(40, 100, "N1");
             v.push_back({QStringLiteral("ID_Status_FT_ClienteProduto"), vx::Value(4)});
             return v;
         }(),
         "Uma nova Ficha Técnica deste cliente é incluída com o status 1."},
        {"dspVD_Ficha_Tec_Cliente_Custo_MP", vx::DeltaAction::Insert, {},
         {{QStringLiteral("ID_Terceiro"), vx::Value(40)},
          {QStringLiteral("Cod_Materia_Prima_Cliente"), vx::Value(QStringLiteral("MP9"))},
          {QStringLiteral("ID_Produto"), vx::Value(100)},
          {QStringLiteral("Custo_Unitario_Reposicao_MP"), vx::Value(QStringLiteral("1.00"))},
          {QStringLiteral("ID_Resp_Incl_Alteracao"), vx::Value(1)}},
         "Código da Matéria-Prima do Cliente não localizado nas Fichas Técnicas! Verifique!!!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.recusa);
        vx::ApplyRequest r{QStringLiteral("SVD"), QString::fromLatin1(c.provider), 0, {{c.acao, c.original, c.valores}}};
        const vx::ApplyResult resposta = session.server.connection().apply(r);
        // Must be an ASSERT: with an empty error list, reading the first entry on the next line
        // would be undefined behaviour.
        ASSERT_EQ(resposta.errors.size(), 1u);
        EXPECT_EQ(resposta.errors[0].message, QString::fromUtf8(c.recusa));
    }
    // The seed has 12 sheets, 6 for each customer, so the refused delete and the refused insert
    // left no trace.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VD_Ficha_Tec_Cliente_Produto"), "12");
}
