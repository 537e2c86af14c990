// The receipt item window: the goods lines of a receipt, the number and companies of a new
// line, the discount edits, the checks of the confirmation that need the server's rows, the
// company command after a saved line and nothing after a refused one, the responsible user
// and the lengths that keep a line from being deleted.

#include "client/purchasing/UfrmCO_Recebimento.h"
#include "client/purchasing/UfrmCO_Recebimento_Item.h"
#include "client/purchasing/UfrmCO_Recebimento_Item_NF_Simbolica.h"
#include "client/purchasing/UfrmProcura_CO_Recebimento_Item_Cobranca_Beneficiamento_Grid.h"
#include "client/invoicing/UfrmFA_Procura_Nota_Fiscal.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"

using namespace vx::test;

namespace {

// User 7 of company 1 (partner 51; company 60 keeps the stock of company 1's receipts), supplier
// 3003 in Brazil. Entry types E-101 (11), E-102 (12) and the service E-352 (16). Products: coil
// 2702 (lot-controlled), 2710 (no lot). Receipt 12 of user 7 has goods lines 1-2 on E-101 and
// service line 3; 14 is empty; 15 is user 8's.
const QString kRI_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (7, 'Rita Lopes', 'rita'), (8, 'Caio Prado', 'caio');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 'Matriz', 55, 43), (51, 'Parceira', 55, 43),
  (60, 'Estoque', 55, 43);
INSERT INTO PG_Parametro (ID_Empresa, ID_Empresa_51) VALUES (1, 51), (60, 1);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado) VALUES (3003, 1, 'Usinas Siderúrgicas', 55, 43);
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
  Entrada_Saida_Disponivel, NF_de_Servicos) VALUES (1, 11, '101', 'E', 'Compra para Industrialização', 'S', 'N'),
  (1, 12, '102', 'E', 'Compra para Comercialização', 'S', 'N'), (1, 16, '352', 'E', 'Serviço de Transporte', 'S', 'S');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, Controle_por_Lote) VALUES (11, 'S'), (12, 'N');
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto, Descricao_Produto) VALUES (2702, 11, 'BOBINA SAE 1008'), (2710, 12, 'CHAPA SAE 1020');
INSERT INTO CO_Parametro (ID_Empresa, Dif_Max_Alteracao_Vlr_Merc_NF, Dif_Alt_Vlr_Merc_NF_Ret_Benef) VALUES (1, 1.00, 0.50);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_Status_Recebimento, ID_Resp_Modificacao_Receb) VALUES
  (12, 1, 3003, 1, 7), (14, 1, 3003, 1, 7), (15, 1, 3003, 1, 8);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto, Quantidade_Recebida,
  Quantidade_Bruta_Recebida, Preco_Unitario_Recebido, Ignorar_Pendencia_Ret_Mercadoria) VALUES (12, 1, 1, 11, 2710, 10, 10, 100, 'N'),
  (12, 2, 1, 11, 2710, 5, 5, 100, 'N'), (12, 3, 1, 16, NULL, 1, 1, 50, 'N'), (15, 1, 1, 11, 2710, 1, 1, 10, 'N');
)");

// The exact command text a saved line of receipt 12 must produce. The tests compare it as a whole
// string inside a whole list, so another element order, an added blank or a second copy of the
// command makes them fail.
const QString kRI_Empresa_12 =
    QStringLiteral("<atualizar_empresa_recebimento><id_empresa>1</id_empresa><id_recebimento>12</id_recebimento></atualizar_empresa_recebimento>");

// Base of the fixtures in this file. The derived ones add their own SQL in their constructors,
// which C++ runs after this one, so their rows can refer to the companies, third parties, products
// and receipts inserted here. Changing a row of the base script therefore reaches each of those
// fixtures as well.
class Recebimento_Item : public RegistroTeste {
protected:
    // The base class gets one script, the fixture rows followed by those that give behaviour 66 to
    // user 7, and then company 1 and user 7 as the session's own. Receipts 12 and 14 name user 7
    // as responsible and 15 names user 8, which is what the responsibility test relies on.
    Recebimento_Item() : RegistroTeste(kRI_Fixture + Comportamentos_Usuario({66}, 7), 1, 7)
    {
        session.server.grant({"CO_Recebimento"});
        // Three companies have to be open to the session: 1 owns the receipts, 60 appears as the
        // stock company of a new line, and 51 is the company a line gets from an order of type 3.
        session.server.allowCompanies({1, 51, 60});
    }

    // Opens the item window on a receipt of company 1 and supplier 3003. The receipt's data goes
    // into the window's fields before it is shown, so that the lines loaded on showing belong to
    // that receipt. The caller owns the window and must let it go before the session. Tests that
    // also need the invoice number or date build the window themselves.
    std::unique_ptr<TfrmCO_Recebimento_Item> abrirItens(int recebimento, int status = 1)
    {
        auto w = std::make_unique<TfrmCO_Recebimento_Item>(&session.main());
        w->ID_Recebimento = recebimento;
        w->ID_Empresa_Recebimento = 1;
        w->ID_Terceiro = 3003;
        // This is only what the window is told; the receipt's row on the server keeps its own
        // status. A test can therefore pass 2 for receipt 12, whose row says 1, to exercise the
        // window's own check, or change the row afterwards to exercise the server's.
        w->Status_Recebimento = status;
        showWindow(w.get());
        return w;
    }

    // A new line of product 2710 on the entry type, its quantities and price, the rest as the window sets it.
    void novaLinha(TfrmCO_Recebimento_Item &w, int entrada, const char *quantidade, const char *bruta, const char *preco)
    {
        // The line stays in insertion when the helper returns, so a test can still overwrite
        // fields before it confirms. The helper does not check that the insertion was allowed.
        click(&w, "btnIncluir");
        // The entry type is written into the dataset field and not chosen in the combo. Tests that
        // depend on what the window does on a change of type or of line call
        // dblkpTipo_EntradaChange or cdsCO_Recebimento_ItemAfterScroll themselves afterwards, or
        // use the combo.
        w.cdsCO_Recebimento_Item.fieldByName("ID_Entrada_Saida")->setAsInteger(entrada);
        // Product 2710 is not controlled by lot, so an ordinary line can be confirmed without one.
        // A test for another product must write ID_Produto after this helper, or it is overwritten
        // here.
        w.cdsCO_Recebimento_Item.fieldByName("ID_Produto")->setAsInteger(2710);
        // The strings use a point as decimal mark: "10.000" is ten with three decimals, not ten
        // thousand. Text typed into an edit uses the comma instead, as in "100,01".
        w.cdsCO_Recebimento_Item.fieldByName("Quantidade_Recebida")->setAsDecimal(vx::Decimal::fromString(QString::fromLatin1(quantidade)));
        w.cdsCO_Recebimento_Item.fieldByName("Quantidade_Bruta_Recebida")->setAsDecimal(vx::Decimal::fromString(QString::fromLatin1(bruta)));
        w.cdsCO_Recebimento_Item.fieldByName("Preco_Unitario_Recebido")->setAsDecimal(vx::Decimal::fromString(QString::fromLatin1(preco)));
    }

    // Reads a field of the current line as text. The expectations tell an emptied link, "", from
    // one set to zero, "0", and both occur in this window: a change of entry type empties links, a
    // refused invoice line zeroes them.
    QString campo(TfrmCO_Recebimento_Item &w, const char *nome) { return w.cdsCO_Recebimento_Item.fieldByName(nome)->asString(); }
};

} // namespace

TEST_F(Recebimento_Item, ShowsTheGoodsLines_ANewLineIsNumberedAfterEveryLineWithTheStockCompany)
{
    auto w = abrirItens(12);
    EXPECT_EQ(w->windowTitle(), "Cadastro de Itens de Recebimento");
    EXPECT_EQ(coluna(w->cdsCO_Recebimento_Item, "ID_Recebimento_Item"), QStringList({"1", "2"}));
    click(w.get(), "btnIncluir");
    EXPECT_EQ(campo(*w, "ID_Recebimento_Item"), "4");
    EXPECT_EQ(campo(*w, "ID_Recebimento"), "12");
    EXPECT_EQ(campo(*w, "ID_Empresa"), "1");
    // The stock company is found backwards: the PG_Parametro row of company 60 names company 1 in
    // ID_Empresa_51, so 60 is the one that keeps the stock. Company 1's own row, which names 51,
    // does not decide it.
    EXPECT_EQ(campo(*w, "ID_Empresa_do_Estoque"), "60");
    EXPECT_EQ(campo(*w, "Ignorar_Pendencia_Ret_Mercadoria"), "N");
    click(w.get(), "btnCancelar");

    // Without a company keeping its stock, the receipt's own.
    session.server.exec("UPDATE PG_Parametro SET ID_Empresa_51 = NULL WHERE ID_Empresa = 60;");
    // Receipt 14 has no line, so numbering starts at 1. The link of company 60 was removed before
    // this window opened, which leaves no company pointing at 1, and the stock company falls back
    // to the receipt's own.
    auto vazio = abrirItens(14);
    EXPECT_TRUE(vazio->cdsCO_Recebimento_Item.isEmpty());
    click(vazio.get(), "btnIncluir");
    EXPECT_EQ(campo(*vazio, "ID_Recebimento_Item"), "1");
    EXPECT_EQ(campo(*vazio, "ID_Empresa_do_Estoque"), "1");
}

// One edit of a discount: the widget's name, the text typed with a decimal comma, the message
// expected (empty for none) and the percent and value the line must hold afterwards, both written
// with a decimal point for Decimal::fromString.
struct CasoDescontoJanela {
    const char *edit, *texto, *mensagem, *percentual, *valor;
};

// Adds only the case parameter to the base fixture, so each discount case starts from freshly
// inserted rows and its own window.
class Recebimento_Item_Desconto : public Recebimento_Item, public ::testing::WithParamInterface<CasoDescontoJanela> {};

// Quantity 10,000 at 100,00: the discount value up to 10% gives its percent, a percent its value.
TEST_P(Recebimento_Item_Desconto, LeavingTheDiscountEdits_KeepsBothFormsWithinTenPercent)
{
    const CasoDescontoJanela &c = GetParam();
    auto w = abrirItens(12);
    // Ten units at 100.00 make 1,000.00, so the limit of ten percent lies at exactly 100.00 and
    // percent and value convert by a factor of ten.
    novaLinha(*w, 11, "10.000", "10.000", "100.00");
    // The expectation has to be registered before the edit is left, because the message appears
    // during that call. A case with an empty text registers none.
    if (*c.mensagem)
        messages.expect(Information, QString::fromUtf8(c.mensagem));
    replaceText(find<QWidget>(w.get(), c.edit), QString::fromUtf8(c.texto));
    // The conversion and the limit check happen on leaving the edit, not while the text is being
    // replaced. Without this call the other form of the discount would not be worked out.
    leave(find<QWidget>(w.get(), c.edit));
    messages.verify();
    // After a refusal the two fields no longer agree: the percent is 0 while the value keeps what
    // was typed, for instance 100.01. After an accepted edit they describe the same discount.
    EXPECT_EQ(w->cdsCO_Recebimento_Item.fieldByName("Desconto_Aliqu_Receb_Item")->asDecimal(), vx::Decimal::fromString(QString::fromLatin1(c.percentual)));
    EXPECT_EQ(w->cdsCO_Recebimento_Item.fieldByName("Desconto_VlrTotal_Receb_Item")->asDecimal(), vx::Decimal::fromString(QString::fromLatin1(c.valor)));
}

// The cases sit on the edges: 100,00 of 1,000.00 is exactly 10% and passes, one cent more is
// refused, and one cent below zero is refused with another text. The last case goes the other way,
// 5% of 1,000.00 giving 50.
INSTANTIATE_TEST_SUITE_P(Casos, Recebimento_Item_Desconto,
                         ::testing::Values(CasoDescontoJanela{"edtValor_Desconto", "100,00", "", "10", "100"},
                                           CasoDescontoJanela{"edtValor_Desconto", "100,01", "O Valor do Desconto não pode ser maior que 10%!", "0", "100.01"},
                                           CasoDescontoJanela{"edtValor_Desconto", "-0,01", "O Valor do Desconto não pode ser menor que 0", "0", "-0.01"},
                                           CasoDescontoJanela{"edtPerc_Desconto", "5", "", "5", "50"}));

// The percent edit has its own refusal. It shows the same text as the value edit but as an Error,
// and it leaves the percent null, whereas the value edit leaves 0 in it. Code that treats the two
// edits alike would change one of these results.
TEST_F(Recebimento_Item, ThePercentEdit_TakesNoDiscountAboveTen)
{
    auto w = abrirItens(12);
    novaLinha(*w, 11, "10.000", "10.000", "100.00");
    messages.expect(Error, "O Valor do Desconto não pode ser maior que 10%!");
    replaceText(w->edtPerc_Desconto, "10,5");
    leave(w->edtPerc_Desconto);
    messages.verify();
    // Checked with isNull because a stored 0 would not be the same outcome: the refused 10,5 must
    // leave no percent on the line at all.
    EXPECT_TRUE(w->cdsCO_Recebimento_Item.fieldByName("Desconto_Aliqu_Receb_Item")->isNull());
}

TEST_F(Recebimento_Item, ASavedLine_SendsTheReceiptsCompany_AndReportsTheChange)
{
    auto w = abrirItens(12);
    novaLinha(*w, 11, "2.000", "2.000", "50.00");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Recebimento_Item WHERE ID_Recebimento = 12 AND ID_Recebimento_Item = 4 AND ID_Produto = 2710"), "1");
    EXPECT_EQ(session.server.commandTexts("atualizar_empresa_recebimento"), QStringList({kRI_Empresa_12}));
    // The change is reported twice. The member is set by the save itself, while the property of
    // the same name is read after done(), the way a caller that holds the window only as a widget
    // can ask for it.
    EXPECT_TRUE(w->Alteracao_Efetuada);
    w->done(QDialog::Accepted);
    EXPECT_TRUE(w->property("Alteracao_Efetuada").toBool());
}

// The receipt was finalised meanwhile: the server refuses the line, and nothing follows it.
TEST_F(Recebimento_Item, ARefusedApply_SendsNoCommandAndKeepsTheLineBeingEdited)
{
    auto w = abrirItens(12);
    novaLinha(*w, 11, "2.000", "2.000", "50.00");
    // The status changes after the window was opened with status 1 and after the line was begun.
    // The window's own checks therefore let the line through, and the refusal has to come from the
    // server at the apply.
    session.server.exec("UPDATE CO_Recebimento SET ID_Status_Recebimento = 2 WHERE ID_Recebimento = 12;");
    // Two messages are expected for one refusal, the server's reason first and the window's
    // general one after it.
    messages.expect(Information, "Recebimento em status que impede a alteração de seus itens!")
        .expect(Information, "Impossível efetuar alterações");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // The line stays in editing with what was typed, so the user can cancel or try again. The
    // company command and the change flag depend on a successful apply and must both stay out. The
    // count of 3 is the receipt's original lines, the service line included.
    EXPECT_TRUE(w->Editando());
    EXPECT_TRUE(session.server.commandTexts("atualizar_empresa_recebimento").isEmpty());
    EXPECT_FALSE(w->Alteracao_Efetuada);
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Recebimento_Item WHERE ID_Recebimento = 12"), "3");
}

// One refused confirmation: the entry type of the new line, its net and gross quantity, and the
// message expected.
struct CasoConfirmacao {
    int entrada;
    const char *quantidade, *bruta, *mensagem;
};

class Recebimento_Item_Recusa : public Recebimento_Item, public ::testing::WithParamInterface<CasoConfirmacao> {};

// These refusals come from the window before any apply, which is why the list of applies must be
// empty. That sets them apart from ARefusedApply_SendsNoCommandAndKeepsTheLineBeingEdited, where
// the apply is sent and the server turns it down.
TEST_P(Recebimento_Item_Recusa, TheConfirmationRefuses_AndNothingIsSent)
{
    const CasoConfirmacao &c = GetParam();
    auto w = abrirItens(12);
    novaLinha(*w, c.entrada, c.quantidade, c.bruta, "10.00");
    messages.expect(Information, QString::fromUtf8(c.mensagem));
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    EXPECT_TRUE(session.server.applies().empty());
    EXPECT_TRUE(session.server.commandTexts("atualizar_empresa_recebimento").isEmpty());
}

// In the first case the goods lines of receipt 12 are on E-101, so a line on E-102 brings a second
// CFOP. The service line on E-352 does not count, since new E-101 lines are saved on the same
// receipt. In the second case the net 40 exceeds the gross 39, while the entry type is the one
// already in use.
INSTANTIATE_TEST_SUITE_P(Casos, Recebimento_Item_Recusa,
                         ::testing::Values(CasoConfirmacao{12, "1.000", "1.000", "Não é permitido selecionar 2 CFOP´s diferentes para o mesmo Recebimento!!!"},
                                           CasoConfirmacao{11, "40.000", "39.000", "Qtde. Recebida Maior que a Qtde. Bruta Recebida!"}));

// Receipt 15 is in status 1, the same as the editable ones, and differs in naming user 8 as
// responsible. The refusal therefore rests on the user alone, and the window must not enter
// editing.
TEST_F(Recebimento_Item, AlteringAnotherUsersReceipt_IsRefused)
{
    auto w = abrirItens(15);
    messages.expect(Information, "Usuário atual não é o responsável por este recebimento. Altere a capa do Aviso de Recebimento!!!");
    click(w.get(), "btnAlterar");
    messages.verify();
    EXPECT_FALSE(w->Editando());
}

// The lengths are looked at before the status, and closing reminds of them.
TEST_F(Recebimento_Item, ALineWithLengths_IsNotDeleted_EvenOfAFinalisedReceipt)
{
    session.server.exec("INSERT INTO CO_Recebimento_Item_Compr (ID_Recebimento, ID_Recebimento_Item, Comprimento_Item_Receb,"
                        " Qtde_Receb_Item_Comprimento) VALUES (12, 1, 3000, 2);");
    auto w = abrirItens(12, 2);
    messages.expect(Information, "Exclusão não permitida, Existem Comprimentos Vinculados ao Item do Recebimento");
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Recebimento_Item WHERE ID_Recebimento = 12"), "3");
    // The reminder comes from closing the window and does not need a change to have been made. It
    // is expected before reject() because it is shown inside that call.
    messages.expect(Information, "É interessante lembrar que existem Comprimentos Diversos lançados para os itens deste recebimento!");
    w->reject();
    messages.verify();
}

TEST_F(Recebimento_Item, IncludingInAFinalisedReceipt_IsRefused)
{
    // Only the window is told status 2; the row of receipt 12 still says 1. The refusal therefore
    // follows the Status_Recebimento handed over by the opener, and an opener that passes an
    // outdated status gets an outdated answer.
    auto w = abrirItens(12, 2);
    messages.expect(Information, "Recebimento em status que impede a inclusão de novos itens!");
    click(w.get(), "btnIncluir");
    messages.verify();
    EXPECT_FALSE(w->Editando());
}

// The receipt window's product grid opens the window on its receipt; a saved line has it
// write the receipt's CFOPs and totals again.
TEST_F(Recebimento_Item, TheReceiptsGrid_OpensTheLines_ASavedLineRefreshesCfopsAndTotals)
{
    session.server.exec("INSERT INTO CO_Status_Recebimento (ID_Status_Recebimento, Descricao_Status_Recebimento) VALUES (1, 'Em Digitação');");
    auto recebimento = std::make_unique<TfrmCO_Recebimento>(&session.main());
    showWindow(recebimento.get());
    // The product grid shows the lines of the current receipt, so receipt 12 has to be made
    // current before the double click. With an assertion the test stops here and does not go on to
    // open another receipt's lines.
    ASSERT_TRUE(recebimento->cdsCO_Recebimento.locate("ID_Recebimento", vx::Value(qint64(12))));
    Modals modals;
    // The handler is registered first and runs while the double click below is still in progress,
    // because that call does not return before the modal window closes. It checks what the receipt
    // window handed over, then saves a line and closes.
    modals.expect<TfrmCO_Recebimento_Item>("TfrmCO_Recebimento_Item", [&](TfrmCO_Recebimento_Item &w) {
        EXPECT_EQ(w.ID_Recebimento, 12);
        EXPECT_EQ(w.ID_Empresa_Recebimento, 1);
        EXPECT_EQ(w.Status_Recebimento, 1);
        EXPECT_EQ(coluna(w.cdsCO_Recebimento_Item, "ID_Recebimento_Item"), QStringList({"1", "2"}));
        novaLinha(w, 11, "2.000", "2.000", "50.00");
        click(&w, "btnconfirmar");
        // The window is closed by rejecting it after the line was saved. The receipt must still
        // refresh itself, so the opener cannot rely on an accepted result and has to look at
        // whether something changed.
        reject(w);
    });
    doubleClickCurrent(recebimento->gridProdutos);
    modals.verify();
    // Each command is expected exactly once: the company command from the item window's save, the
    // CFOPs and totals from the receipt window after the other has closed.
    EXPECT_EQ(session.server.commandTexts("atualizar_empresa_recebimento"), QStringList({kRI_Empresa_12}));
    EXPECT_EQ(session.server.commandTexts("atualizar_cfops_co_recebimento").size(), 1);
    EXPECT_EQ(session.server.commandTexts("atualizar_totais_co_recebimento").size(), 1);
    EXPECT_EQ(coluna(recebimento->cdsCO_Recebimento_Item, "ID_Recebimento_Item"), QStringList({"1", "2", "4"}));
}

// Order 700 item 1 serves destination 1 of production order 900, which serves sales order 800
// item 1 of customer 4004, billed by pieces; the customer's sheet for product 2710 and material
// "ABC-1" weighs 500 kg a piece.
const QString kRI_Ficha = QStringLiteral(R"(
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (4004, 1, 'Cliente Peças');
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_Terceiro) VALUES (700, 1, 3003);
INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Produto, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
  ID_Ordem_Producao_Proc_Item, ID_OP_Proc_Item_Destino) VALUES (700, 1, 2710, 900, 1, 1, 1);
INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
  ID_Ordem_Producao_Proc_Item, ID_Pedido_Venda, ID_Pedido_Venda_Item) VALUES (1, 1, 900, 1, 1, 800, 1);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro) VALUES (800, 1, 4004);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Codigo_Material_no_Cliente, Faturamento_por_Pecas)
  VALUES (800, 1, 1, 2710, ' ABC-1 ', 'S');
INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, Peso_por_Peca)
  VALUES (1, 4004, 2710, 'ABC-1', 500);
)");

// Adds the chain from a purchase order line to the customer's technical sheet, which the weight
// check needs. The two 135 classes of tests build on it, so a change to the order or the sheet
// reaches them too.
class Recebimento_Item_Peso : public Recebimento_Item {
protected:
    Recebimento_Item_Peso() { session.server.exec(kRI_Ficha); }

    // A new line of the empty receipt 14 for order 700 item 1, ten pieces of the net quantity.
    std::unique_ptr<TfrmCO_Recebimento_Item> linhaDoPedido(const char *quantidade)
    {
        // Receipt 14 has no lines, so the new one is number 1, which the messages show as "Item:
        // 001". There is also no earlier line whose entry type could get in the way.
        auto w = abrirItens(14);
        novaLinha(*w, 11, quantidade, quantidade, "10.00");
        w->cdsCO_Recebimento_Item.fieldByName("ID_Pedido_Compra")->setAsInteger(700);
        w->cdsCO_Recebimento_Item.fieldByName("ID_Pedido_Compra_Item")->setAsInteger(1);
        // Ten pieces at the sheet's 500 kg should weigh 5,000 kg, which is 5.000 in the line's
        // unit. The tests choose the quantity around that figure.
        w->cdsCO_Recebimento_Item.fieldByName("Quantidade_Pecas_Recebida")->setAsInteger(10);
        return w;
    }
};

TEST_F(Recebimento_Item_Peso, TheSheetsWeightPerPiece_IsReachedThroughTheOrderLine)
{
    auto w = linhaDoPedido("5.000");
    // The path goes from order 700 item 1 to destination 1 of production order 900, to sales order
    // 800 item 1, to customer 4004 and to the sheet for product 2710. The sales line holds the
    // material code as ' ABC-1 ' and the sheet as 'ABC-1', so the blanks must be trimmed for the
    // sheet to be found.
    EXPECT_EQ(w->Retornar_Peso_por_Peca_Ficha_Tecnica(), vx::Decimal(500));
    // A sales line not billed by pieces has no weight to hold the line to.
    session.server.exec("UPDATE VD_Pedido_Item SET Faturamento_por_Pecas = 'N';");
    // The same open window gives the new answer, so the weight is looked up on each call and not
    // kept from the first one. Zero stands for no weight to compare with, not for a piece without
    // weight.
    EXPECT_EQ(w->Retornar_Peso_por_Peca_Ficha_Tecnica(), vx::Decimal(0));
}

// The quantity 4.985 is 0.015 below the expected 5.000, or 498.5 kg a piece against 500. It must
// pass silently; the next test takes 4.984, one thousandth less, and is refused. Together they pin
// the lower edge of the tolerance.
TEST_F(Recebimento_Item_Peso, WithinTheTolerance_TheLineIsSavedWithoutAQuestion)
{
    auto w = linhaDoPedido("4.985");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Recebimento_Item WHERE ID_Recebimento = 14"), "1");
}

TEST_F(Recebimento_Item_Peso, OutsideTheTolerance_WithoutBehaviour135_TheLineIsRefused)
{
    auto w = linhaDoPedido("4.984");
    // The message puts the whole line's weight, 4,984, next to the weight of one piece, 500,000,
    // each with three decimals and a comma. The two sentences are separated by a carriage return
    // alone, and the text is compared exactly.
    messages.expect(Information, "Item: 001 - Peso informado 4,984 difere do peso por peça da Ficha Técnica 500,000\r"
                                 "Apenas usuários autorizados podem efetuar o Recebimento com o peso por peça diferente do permitido na FT");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    // The line must not have reached the server; since receipt 14 began empty, the count stays at
    // 0.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Recebimento_Item WHERE ID_Recebimento = 14"), "0");
}

// The same order and sheet, with behaviour 135 given to user 7 besides the 66 of the base. It is
// inserted before a window is opened, so each window of these tests starts with the right in
// place.
class Recebimento_Item_Peso_135 : public Recebimento_Item_Peso {
protected:
    Recebimento_Item_Peso_135() { session.server.exec(Comportamentos_Usuario({135}, 7)); }
};

TEST_F(Recebimento_Item_Peso_135, OutsideTheTolerance_TheAuthorisedUserIsAsked)
{
    const QString pergunta = QStringLiteral("Item: 001 - Peso informado 4,984 difere do peso por peça da Ficha Técnica 500,000\r"
                                            "Confirma mesmo assim o Recebimento deste item?");
    auto w = linhaDoPedido("4.984");
    // Answering No is not a cancellation: the line stays in editing. The second confirmation must
    // ask again, so the first answer is not remembered, and only the Yes saves the line.
    messages.expect(Confirmation, pergunta, Answer::No);
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    messages.expect(Confirmation, pergunta, Answer::Yes);
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Recebimento_Item WHERE ID_Recebimento = 14"), "1");
}

// Line 1 computed at 1.000,00: the informed value may differ by the company's 1,00.
TEST_F(Recebimento_Item, AnInformedValueBeyondTheTolerance_IsRefused_WithinItTheLineIsSaved)
{
    session.server.exec("UPDATE CO_Recebimento_Item SET Valor_Mercadoria_Receb_Item = 1000, Valor_Total_Recebido = 1000"
                        " WHERE ID_Recebimento = 12 AND ID_Recebimento_Item = 1;");
    auto w = abrirItens(12);
    click(w.get(), "btnAlterar");
    // The edit must be open once the line is being altered. If it were disabled, the text replaced
    // below would prove nothing about the tolerance.
    ASSERT_TRUE(w->editValor_Merc_Informado->isEnabled());
    // The difference is 1.50 against the 1.00 of Dif_Max_Alteracao_Vlr_Merc_NF, so the
    // confirmation refuses. The edit is not left explicitly; the value is judged when the line is
    // confirmed.
    replaceText(w->editValor_Merc_Informado, "1001,50");
    messages.expect(Information, "Diferença entre o valor de mercadoria informado e o calculado acima do permitido!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    // The second value differs by 0.80 and passes from the same editing session, so the refusal
    // must leave nothing behind that blocks a corrected value. The server's text for 1000.80 comes
    // back without the trailing zero.
    replaceText(w->editValor_Merc_Informado, "1000,80");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT Valor_Mercadoria_Informado FROM CO_Recebimento_Item WHERE ID_Recebimento = 12 AND ID_Recebimento_Item = 1"), "1000.8");
}

// Altering a line with an informed value clears it first, on the server, and the totals follow.
TEST_F(Recebimento_Item, AlteringALineWithAnInformedValue_ClearsItAfterTheQuestion)
{
    session.server.exec("UPDATE CO_Recebimento_Item SET Valor_Mercadoria_Informado = 999.5 WHERE ID_Recebimento = 12 AND ID_Recebimento_Item = 2;");
    auto w = abrirItens(12);
    ASSERT_TRUE(w->cdsCO_Recebimento_Item.locate("ID_Recebimento_Item", vx::Value(qint64(2))));
    const QString pergunta = QStringLiteral("Para atualizar um registro com mercadoria informado, é necessário ZERAR o VALOR.\rConfirma a operação? ");
    // Refusing the question leaves the window browsing. The single totals command checked at the
    // end also shows that the No sent nothing.
    messages.expect(Confirmation, pergunta, Answer::No);
    click(w.get(), "btnAlterar");
    messages.verify();
    EXPECT_FALSE(w->Editando());
    messages.expect(Confirmation, pergunta, Answer::Yes);
    click(w.get(), "btnAlterar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    EXPECT_EQ(campo(*w, "ID_Recebimento_Item"), "2");
    // The value is already 0 on the server while the line is still being edited. A user who
    // cancels now does not get the old 999.5 back, which is what the question warns about.
    EXPECT_EQ(servidor("SELECT Valor_Mercadoria_Informado FROM CO_Recebimento_Item WHERE ID_Recebimento = 12 AND ID_Recebimento_Item = 2"), "0");
    EXPECT_EQ(session.server.commandTexts("atualizar_totais_co_recebimento"),
              QStringList({"<atualizar_totais_co_recebimento><id_recebimento>12</id_recebimento></atualizar_totais_co_recebimento>"}));
}

// ---- Entry types, exit invoice and taxes ----

// Entry types E-201 (21), E-203 (23), E-949 (49), E-124 (24), E-151 (31), E-551 (51) and exit
// types S-101 (101), S-116 (116), S-109 (109), S-124 (124), S-901 (901) of company 1, whose own third party
// is 3001. Exit invoice 5001 of series 1 to customer 3003: line 1 of S-116, 100 pieces,
// 5,000 at 10,00 a piece with ICMS 12%; line 2 of S-109; line 3 of S-116, 10,000, of which
// receipts 16 (finalised) and 17 (cancelled) took 4,000 and 3,000; line 4 of S-124. Product type 13 is a fixed
// asset (2711).
const QString kRI_Saida = QStringLiteral(R"(
UPDATE PG_Empresa SET ID_Terceiro_Empresa_Atual = 3001 WHERE ID_Empresa = 1;
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (3001, 1, 'Vandrelux');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
  Entrada_Saida_Disponivel, NF_de_Servicos) VALUES (1, 21, '201', 'E', 'Devolução de Venda', 'S', 'N'),
  (1, 23, '203', 'E', 'Devolução Zona Franca', 'S', 'N'), (1, 49, '949', 'E', 'Outras Entradas', 'S', 'N'),
  (1, 24, '124', 'E', 'Industrialização Efetuada', 'S', 'N'), (1, 31, '151', 'E', 'Transferência', 'S', 'N'),
  (1, 51, '551', 'E', 'Compra de Ativo', 'S', 'N'), (1, 116, '116', 'S', 'Venda Futura', 'S', 'N'),
  (1, 109, '109', 'S', 'Venda Zona Franca', 'S', 'N'), (1, 124, '124', 'S', 'Industrialização', 'S', 'N'),
  (1, 901, '901', 'S', 'Remessa para Industrialização', 'S', 'N'), (1, 101, '101', 'S', 'Venda de Produção', 'S', 'N');
INSERT INTO PG_Serie (ID_Empresa, ID_Serie, Identificador_Serie, Descricao_Serie, Data_Inicio_Serie) VALUES (1, 1, '1', 'Série 1', '2020-01-01 00:00:00');
INSERT INTO FA_Parametro (ID_Empresa) VALUES (1);
INSERT INTO FA_Nota_Fiscal (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Terceiro) VALUES (1, 1, 5001, 3003);
INSERT INTO FA_Nota_Fiscal_Item (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Entrada_Saida, ID_Produto_Item_Fat,
  Codigo_Unidade, Quantidade_Item_Fat, Qtde_Pecas_Item_Fat, Preco_Unitario_Item_Fat, ICMS_Aliquota_Item_Fat, IPI_Aliquota_Item_Fat)
  VALUES (1, 1, 5001, 1, 116, 2710, NULL, 5, 100, 10, 12, 0), (1, 1, 5001, 2, 109, 2710, NULL, 5, 0, 10, 0, 0),
  (1, 1, 5001, 3, 116, 2710, NULL, 10, 0, 10, 0, 0), (1, 1, 5001, 4, 124, 2710, NULL, 2, 0, 10, 0, 0);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_Status_Recebimento, ID_Resp_Modificacao_Receb) VALUES
  (16, 1, 3003, 2, 7), (17, 1, 3003, 3, 7);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto, Quantidade_Recebida,
  ID_Serie_NF_Saida, ID_Nota_Fiscal_Saida, ID_Nota_Fiscal_Item_Saida, Ignorar_Pendencia_Ret_Mercadoria) VALUES
  (16, 1, 1, 21, 2710, 4, 1, 5001, 3, 'N'), (17, 1, 1, 21, 2710, 3, 1, 5001, 3, 'N');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, Controle_por_Lote, Ativo_Imobilizado) VALUES (13, 'N', 'S');
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto, Descricao_Produto) VALUES (2711, 13, 'TORNO CNC');
)");

// Adds exit invoice 5001 and the entry and exit types it can be paired with. The invoice search is
// answered by escolherNaNota, which must be called before the click that opens the search.
class Recebimento_Item_Saida : public Recebimento_Item {
protected:
    // This script also sets ID_Terceiro_Empresa_Atual of company 1 to 3001. The rates request uses
    // that as its destination, and the lot tests compare a lot's owner with it.
    Recebimento_Item_Saida() { session.server.exec(kRI_Saida); }

    // The invoice search answers with line `item` of invoice 5001 (0: nothing chosen) and keeps
    // the accepted exit types it was given.
    void escolherNaNota(int item, QString *aceitos = nullptr)
    {
        // The lambda copies its captures, so item is safe to use later, but aceitos is copied as a
        // pointer: the string it points to must still exist when the search opens.
        modals.expect<TfrmFA_Procura_Nota_Fiscal>("TfrmFA_Procura_Nota_Fiscal", [=](TfrmFA_Procura_Nota_Fiscal &j) {
            // These hold for the ordinary search: the supplier is fixed, the button to choose
            // another customer is hidden and entry invoices are kept out. The transfer of a fixed
            // asset goes another way and has its own handler.
            EXPECT_EQ(j.Terceiro, 3003);
            EXPECT_TRUE(j.Procura_Com_TreeView);
            EXPECT_TRUE(j.Nao_Permitir_Filtro_de_NF_de_Entrada);
            EXPECT_FALSE(j.btnProcura_Cliente->isVisible());
            if (aceitos)
                *aceitos = j.ID_Entrada_Saida_Selecionados;
            j.Item_Selecionado = item > 0;
            j.ID_Serie_Selecionada = 1;
            j.ID_Nota_Fiscal_Selecionada = 5001;
            j.ID_Nota_Fiscal_Item_Selecionado = item;
            j.ID_Empresa_Selecionada = 1;
            accept(j);
        });
    }

    vx::Decimal valor(TfrmCO_Recebimento_Item &w, const char *nome) { return w.cdsCO_Recebimento_Item.fieldByName(nome)->asDecimal(); }

    // A member, so that the helper of this fixture and the tests share one list of expected
    // windows. verify() has to follow the click that opens them.
    Modals modals;
};

TEST_F(Recebimento_Item_Saida, E201_AcceptsALineOfS116_RefusesOneOfS109)
{
    auto w = abrirItens(14);
    novaLinha(*w, 21, "1.000", "1.000", "10.00");
    // Called by hand because novaLinha wrote the entry type straight into the field. After it the
    // group of the exit invoice becomes visible for E-201, and the search button in it can be
    // used.
    w->cdsCO_Recebimento_ItemAfterScroll();
    ASSERT_TRUE(w->gbNota_Fiscal_de_Saida->isVisible());
    // The search lists the current company's exit types the entry type accepts (S-101 and S-116 of those).
    QString aceitos;
    messages.expect(Confirmation, "Devolução de material?", Answer::Yes)
        .expect(Information, "Operação de NF de Saída não Compatível com esta Operação de Recebimento");
    escolherNaNota(2, &aceitos);
    click(w.get(), "btnProcura_NF_Venda");
    modals.verify();
    messages.verify();
    // Exit types 101, 109, 116, 124 and 901 exist in company 1, and E-201 accepts two of them. The
    // list goes to the search as ids joined by a comma and a blank, so the separator is part of
    // what is compared.
    EXPECT_EQ(aceitos, "101, 116");
    // A line of a type that does not fit can still come back from the search, so the window checks
    // the choice again. It then writes 0 into all three keys, and the product can still be chosen
    // by hand.
    EXPECT_EQ(campo(*w, "ID_Serie_NF_Saida"), "0");
    EXPECT_EQ(campo(*w, "ID_Nota_Fiscal_Saida"), "0");
    EXPECT_EQ(campo(*w, "ID_Nota_Fiscal_Item_Saida"), "0");
    EXPECT_TRUE(w->btnBuscar_Produto->isEnabled());

    messages.expect(Confirmation, "Devolução de material?", Answer::Yes);
    escolherNaNota(1);
    click(w.get(), "btnProcura_NF_Venda");
    modals.verify();
    EXPECT_EQ(campo(*w, "ID_Nota_Fiscal_Saida"), "5001");
    EXPECT_EQ(campo(*w, "ID_Serie_NF_Saida"), "1");
    EXPECT_EQ(campo(*w, "ID_Nota_Fiscal_Item_Saida"), "1");
    EXPECT_EQ(w->edtIdentificador_Serie->text(), "1");
    // Once linked, the product is given by the invoice line and its button is disabled. The
    // refused choice above had left it enabled.
    EXPECT_FALSE(w->btnBuscar_Produto->isEnabled());
    // 100 pieces of 10,00 in 5,000: 200,00 a unit, less the ICMS of 12%.
    EXPECT_EQ(valor(*w, "Preco_Unitario_Recebido"), vx::Decimal(176));
    // The quantity comes from the invoice line and replaces the 1.000 typed before. For the price,
    // 100 pieces at 10.00 make 1,000.00, divided by 5 gives 200.00, and less 12% gives 176.00.
    EXPECT_EQ(valor(*w, "Quantidade_Recebida"), vx::Decimal(5));
    EXPECT_EQ(campo(*w, "ID_Produto"), "2710");
}

// One pairing of an entry type with a line of invoice 5001. The list of accepted types is checked
// even where the choice is refused, since it is handed over before anything is chosen.
struct CasoPareamento {
    const char *caso;
    int entrada, item; // the line's entry type and the chosen line of invoice 5001
    bool aceita;
    const char *aceitos; // the exit types handed to the search
};

class Recebimento_Item_Pareamento : public Recebimento_Item_Saida, public ::testing::WithParamInterface<CasoPareamento> {};

// The supplier holds a SUFRAMA registration, so E-203 stays on the line. (An entry type outside
// the pairing table, E-101, shows no exit-invoice group at all.)
TEST_P(Recebimento_Item_Pareamento, TheChosenInvoiceLineMustPairWithTheEntryType)
{
    const CasoPareamento &c = GetParam();
    // Written before the window opens. Without the registration E-203 would be cleared from the
    // line, as another test shows, and the pairing with S-109 could not be reached.
    session.server.exec("UPDATE PG_Terceiro SET Nr_Inscricao_SUFRAMA = '200123456' WHERE ID_Terceiro = 3003;");
    auto w = abrirItens(14);
    novaLinha(*w, c.entrada, "1.000", "1.000", "10.00");
    w->cdsCO_Recebimento_ItemAfterScroll();
    // The question about the return comes first in each case, and only then the refusal. An
    // incompatible line therefore shows two messages and a compatible one.
    messages.expect(Confirmation, "Devolução de material?", Answer::Yes);
    if (!c.aceita)
        messages.expect(Information, "Operação de NF de Saída não Compatível com esta Operação de Recebimento");
    QString aceitos;
    escolherNaNota(c.item, &aceitos);
    click(w.get(), "btnProcura_NF_Venda");
    modals.verify();
    messages.verify();
    EXPECT_EQ(aceitos, c.aceitos) << c.caso;
    // A refused invoice line must not touch the entry type: only the link is reset. The key of the
    // item is compared with the chosen line, so linking to another line of the same invoice would
    // be noticed.
    EXPECT_EQ(campo(*w, "ID_Entrada_Saida"), QString::number(c.entrada)) << c.caso;
    EXPECT_EQ(campo(*w, "ID_Serie_NF_Saida"), c.aceita ? "1" : "0") << c.caso;
    EXPECT_EQ(campo(*w, "ID_Nota_Fiscal_Saida"), c.aceita ? "5001" : "0") << c.caso;
    EXPECT_EQ(campo(*w, "ID_Nota_Fiscal_Item_Saida"), c.aceita ? QString::number(c.item) : "0") << c.caso;
    EXPECT_EQ(w->btnBuscar_Produto->isEnabled(), !c.aceita) << c.caso;
}

INSTANTIATE_TEST_SUITE_P(Casos, Recebimento_Item_Pareamento,
                         ::testing::Values(CasoPareamento{"E-201 takes S-116", 21, 1, true, "101, 116"},
                                           CasoPareamento{"E-201 refuses S-109", 21, 2, false, "101, 116"},
                                           CasoPareamento{"E-203 takes S-109", 23, 2, true, "109"},
                                           CasoPareamento{"E-949 takes S-124", 49, 4, true, "124"},
                                           CasoPareamento{"E-949 refuses S-116", 49, 1, false, "124"}));

TEST_F(Recebimento_Item_Saida, E203ForASupplierWithSuframa_IsKept)
{
    session.server.exec("UPDATE PG_Terceiro SET Nr_Inscricao_SUFRAMA = '200123456' WHERE ID_Terceiro = 3003;");
    auto w = abrirItens(14);
    click(w.get(), "btnIncluir");
    // Choosing in the combo runs the window's handling of a changed entry type, which writing the
    // field does not. No message is registered here, and E-203 must remain on the line.
    chooseInCombo(w->dblkpTipo_Entrada, "Devolução Zona Franca");
    messages.verify();
    EXPECT_EQ(campo(*w, "ID_Entrada_Saida"), "23");
}

TEST_F(Recebimento_Item_Saida, E203ForASupplierWithoutSuframa_IsCleared_AChangeClearsTheLinksButTheSeries)
{
    auto w = abrirItens(14);
    click(w.get(), "btnIncluir");
    // The links are written first so that the change of entry type has something to clear. The
    // order and contract numbers need no rows of their own here, since the line is not confirmed.
    w->cdsCO_Recebimento_Item.fieldByName("ID_Serie_NF_Saida")->setAsInteger(1);
    w->cdsCO_Recebimento_Item.fieldByName("ID_Nota_Fiscal_Saida")->setAsInteger(5001);
    w->cdsCO_Recebimento_Item.fieldByName("ID_Pedido_Compra")->setAsInteger(700);
    w->cdsCO_Recebimento_Item.fieldByName("ID_Contrato_Item_Receb")->setAsInteger(9);
    messages.expect(Information, "Fornecedor não possui inscrição para este tipo de operação!");
    chooseInCombo(w->dblkpTipo_Entrada, "Devolução Zona Franca");
    messages.verify();
    EXPECT_EQ(campo(*w, "ID_Entrada_Saida"), "");
    EXPECT_EQ(campo(*w, "ID_Pedido_Compra"), "");
    EXPECT_EQ(campo(*w, "ID_Contrato_Item_Receb"), "");
    EXPECT_EQ(campo(*w, "ID_Nota_Fiscal_Saida"), "");
    // The series is the one link that survives the change, while the invoice number, the order and
    // the contract item are emptied. Whoever reads the link must therefore look at the invoice
    // number and not at the series to know whether there is one.
    EXPECT_EQ(campo(*w, "ID_Serie_NF_Saida"), "1");
    // A refused type leaves the combo usable: the next choice, E-201, is taken without another
    // message, because the SUFRAMA check does not concern it.
    chooseInCombo(w->dblkpTipo_Entrada, "Devolução de Venda");
    EXPECT_EQ(campo(*w, "ID_Entrada_Saida"), "21");
}

struct CasoImpostos {
    int entrada;
    bool nfS116, icms, ipi, reducao;
};

class Recebimento_Item_Impostos : public Recebimento_Item_Saida, public ::testing::WithParamInterface<CasoImpostos> {};

TEST_P(Recebimento_Item_Impostos, TheEntryTypeDecidesWhichRatesAreEdited)
{
    const CasoImpostos &c = GetParam();
    auto w = abrirItens(14);
    novaLinha(*w, c.entrada, "1.000", "1.000", "10.00");
    if (c.nfS116) {
        w->cdsCO_Recebimento_Item.fieldByName("ID_Serie_NF_Saida")->setAsInteger(1);
        w->cdsCO_Recebimento_Item.fieldByName("ID_Nota_Fiscal_Saida")->setAsInteger(5001);
        w->cdsCO_Recebimento_Item.fieldByName("ID_Nota_Fiscal_Item_Saida")->setAsInteger(1);
    }
    // The edits are opened or closed from the current line's contents, so this has to come after
    // the entry type and the invoice keys are written. Earlier, the linked case would be judged
    // without its link.
    w->cdsCO_Recebimento_ItemAfterScroll();
    EXPECT_EQ(w->edtAliquota_ICMS->isEnabled(), c.icms);
    EXPECT_EQ(w->edtAliquota_IPI->isEnabled(), c.ipi);
    EXPECT_EQ(w->edtReducao_ICMS->isEnabled(), c.reducao);
}

// E-151 opens all three edits and E-201 opens ICMS and IPI but not the reduction. E-101 opens none
// by itself and all three once it is linked to the S-116 line, so the entry type alone does not
// decide.
INSTANTIATE_TEST_SUITE_P(Casos, Recebimento_Item_Impostos,
                         ::testing::Values(CasoImpostos{31, false, true, true, true}, CasoImpostos{21, false, true, true, false},
                                           CasoImpostos{11, false, false, false, false}, CasoImpostos{11, true, true, true, true}));

// An entry type with a product that does not match it, and the message for that direction of the
// mismatch.
struct CasoAtivo {
    int entrada, produto;
    const char *mensagem;
};

class Recebimento_Item_Ativo : public Recebimento_Item_Saida, public ::testing::WithParamInterface<CasoAtivo> {};

TEST_P(Recebimento_Item_Ativo, TheProductsFixedAssetFlagAndTheEntryTypeMustAgree)
{
    const CasoAtivo &c = GetParam();
    auto w = abrirItens(14);
    novaLinha(*w, c.entrada, "1.000", "1.000", "10.00");
    // Replaces the 2710 that novaLinha wrote. The product is checked at the confirmation, so
    // changing it at this point is enough.
    w->cdsCO_Recebimento_Item.fieldByName("ID_Produto")->setAsInteger(c.produto);
    messages.expect(Information, QString::fromUtf8(c.mensagem));
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
}

// The rule works in both directions: E-551 with product 2710, whose type is not marked as a fixed
// asset, and E-101 with 2711, whose type 13 has Ativo_Imobilizado 'S'. Each direction has its own
// text.
INSTANTIATE_TEST_SUITE_P(
    Casos, Recebimento_Item_Ativo,
    ::testing::Values(CasoAtivo{51, 2710, "Não é possível receber CFOPs relativos a Ativo Imobilizado com Produtos não setados para Ativo Imobilizado!!!"},
                      CasoAtivo{11, 2711, "Não é possível receber Produtos setados como Ativo Imobilizado com CFOPs não relativos a Ativo Imobilizado!!!"}));

// Line 3 of the invoice: 10,000 less the 4,000 of a finalised receipt; the cancelled one's 3,000 count not.
TEST_F(Recebimento_Item_Saida, AboveTheInvoiceLinesBalance_E101IsRefused_E124IsAsked)
{
    // Builds the same line twice, differing only in entry type. The quantity 6.001 exceeds the
    // balance of 6 by one thousandth, the smallest excess at three decimals, so a check that
    // rounded would let it pass.
    const auto linha = [this](int entrada) {
        auto w = abrirItens(14);
        novaLinha(*w, entrada, "6.001", "6.001", "10.00");
        w->cdsCO_Recebimento_Item.fieldByName("ID_Serie_NF_Saida")->setAsInteger(1);
        w->cdsCO_Recebimento_Item.fieldByName("ID_Nota_Fiscal_Saida")->setAsInteger(5001);
        w->cdsCO_Recebimento_Item.fieldByName("ID_Nota_Fiscal_Item_Saida")->setAsInteger(3);
        return w;
    };
    {
        // The block ends the first window before the second opens. Its line was refused and not
        // saved, so it takes nothing from the invoice line's balance and receipt 14 is empty again
        // for E-124.
        auto w = linha(11);
        messages.expect(Information, "Não é possível receber esta quantidade! Saldo do Item da Nota Fiscal selecionada: 6");
        click(w.get(), "btnconfirmar");
        messages.verify();
        EXPECT_TRUE(w->Editando());
    }
    auto w = linha(24);
    // The same excess is a question for E-124 and a refusal for E-101. The exception is tied to
    // the CFOP suffix, as the message itself says.
    messages.expect(Confirmation,
                    "O Saldo do Item da Nota Fiscal selecionada é inferior a quantidade que esta sendo recebida. Saldo do Item da Nota Fiscal "
                    "selecionada: 6\rO Sistema só permite tal variação para o processo de Industrialização Efetuada por Outra Empresa (CFOPs "
                    "de sufixo 124 e 125). \rDeseja dar continuidade a operação? ",
                    Answer::Yes);
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_FALSE(w->Editando());
    // Scaled to thousandths so the result is compared as a whole number. It proves that the
    // quantity above the balance was saved as typed and not cut down to 6.
    EXPECT_EQ(servidor("SELECT CAST(Quantidade_Recebida * 1000 AS INTEGER) FROM CO_Recebimento_Item WHERE ID_Recebimento = 14"), "6001");
}

TEST_F(Recebimento_Item_Saida, TheRates_AskedForTheLine_AZeroKeepsTheLinesRate)
{
    // The reply gives ICMS 12 and leaves IPI at 0, while the line starts with IPI 5. That
    // separates the two rules: a rate above zero is written to the line, a zero leaves what is
    // there.
    session.server.reply("Geral", "retornar_aliquotas",
                         "<retornar_aliquotas><aliquota_icms>12</aliquota_icms><perc_reducao_icms>0</perc_reducao_icms>"
                         "<aliquota_ipi>0</aliquota_ipi></retornar_aliquotas>");
    auto w = abrirItens(14);
    novaLinha(*w, 11, "1.000", "1.000", "10.00");
    w->cdsCO_Recebimento_Item.fieldByName("IPI_Aliquota_Receb_Item")->setAsDecimal(vx::Decimal(5));
    w->Buscar_Aliquotas_do_Produto();
    // The origin is the supplier 3003 and the destination 3001, the third party that stands for
    // company 1. The origin of purchase goes as 0 on a line that has none set.
    EXPECT_EQ(session.server.commandTexts("retornar_aliquotas"),
              QStringList({"<retornar_aliquotas><id_empresa>1</id_empresa><id_produto>2710</id_produto><terceiro_origem>3003</terceiro_origem>"
                           "<terceiro_destino>3001</terceiro_destino><id_entrada_saida>11</id_entrada_saida><id_origem_compra>0</id_origem_compra>"
                           "</retornar_aliquotas>"}));
    EXPECT_EQ(valor(*w, "ICMS_Aliquota_Receb_Item"), vx::Decimal(12));
    EXPECT_EQ(valor(*w, "IPI_Aliquota_Receb_Item"), vx::Decimal(5));

    // A receipt of another company gets no rates from here.
    w->ID_Empresa_Recebimento = 51;
    // The count stays at 1, so the window decides not to ask when the receipt belongs to company
    // 51 while the session works in company 1. The line's rates stay as they were.
    w->Buscar_Aliquotas_do_Produto();
    EXPECT_EQ(session.server.commandTexts("retornar_aliquotas").size(), 1);
}

// Invoice 5001 was issued for a re-entry (request 77); its line 5 of S-124 has 100 pieces in
// 5,000 at 10,00 with ICMS 12%, and the customer pays no ICMS on processing.
TEST_F(Recebimento_Item_Saida, AReEntryWhoseCustomerPaysNoIcmsOnProcessing_KeepsThePriceWithoutIcms)
{
    session.server.exec("INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, NF_Reentrada_ID_Serie, NF_Reentrada_ID_Nota_Fiscal)"
                        " VALUES (77, 1, 1, 4999);"
                        "UPDATE FA_Nota_Fiscal SET ID_Solicitacao_NF = 77 WHERE ID_Nota_Fiscal = 5001;"
                        "UPDATE PG_Terceiro SET Suspensao_ICMS_Serv_Benef = 'N' WHERE ID_Terceiro = 3003;"
                        "INSERT INTO FA_Nota_Fiscal_Item (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Entrada_Saida,"
                        " ID_Produto_Item_Fat, Quantidade_Item_Fat, Qtde_Pecas_Item_Fat, Preco_Unitario_Item_Fat, ICMS_Aliquota_Item_Fat)"
                        " VALUES (1, 1, 5001, 5, 124, 2710, 5, 100, 10, 12);");
    // Built without abrirItens because the number of the received invoice has to be in NF_Recebto
    // before the window is shown.
    auto w = std::make_unique<TfrmCO_Recebimento_Item>(&session.main());
    w->ID_Recebimento = 14;
    w->ID_Empresa_Recebimento = 1;
    w->ID_Terceiro = 3003;
    w->NF_Recebto = 5001;
    w->Status_Recebimento = 1;
    showWindow(w.get());
    novaLinha(*w, 49, "1.000", "1.000", "10.00");
    w->cdsCO_Recebimento_ItemAfterScroll();
    messages.expect(Confirmation, "Devolução de material?", Answer::Yes);
    escolherNaNota(5);
    click(w.get(), "btnProcura_NF_Venda");
    modals.verify();
    EXPECT_EQ(valor(*w, "Preco_Unitario_Recebido"), vx::Decimal(200));
}

// A fixed asset of company 51, whose register names company 1 as its third party 5101: its
// invoice 7001 line 1 of S-552 comes to this receipt once. The transfer's entry type has the
// same id in both companies.
TEST_F(Recebimento_Item_Saida, AFixedAssetTransfer_SearchesTheOtherCompanysInvoice_ASecondLineForItIsRefused)
{
    // The other company is found through tax numbers. Supplier 3003 has the CNPJ of company 51, so
    // the goods come from 51, and third party 5101 in the register of 51 has the CNPJ of company
    // 1, so the invoice was issued to 5101. If either pair stops matching, the search has nothing
    // to look in.
    session.server.exec("UPDATE PG_Empresa SET CNPJ_Empresa = '11111111000111' WHERE ID_Empresa = 51;"
                        "UPDATE PG_Empresa SET CNPJ_Empresa = '22222222000122' WHERE ID_Empresa = 1;"
                        "UPDATE PG_Terceiro SET CNPJ_CPF = '11111111000111' WHERE ID_Terceiro = 3003;"
                        "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF) VALUES (5101, 51, 'Matriz', '22222222000122');"
                        "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,"
                        " Entrada_Saida_Disponivel, NF_de_Servicos) VALUES (1, 52, '552', 'E', 'Transferência de Ativo', 'S', 'N'),"
                        " (51, 52, '552', 'E', 'Transferência de Ativo', 'S', 'N'), (51, 552, '552', 'S', 'Transferência de Ativo', 'S', 'N');"
                        "INSERT INTO FA_Parametro (ID_Empresa) VALUES (51);"
                        "INSERT INTO FA_Nota_Fiscal (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Terceiro) VALUES (51, 1, 7001, 5101);"
                        "INSERT INTO FA_Nota_Fiscal_Item (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Entrada_Saida,"
                        " ID_Produto_Item_Fat, Quantidade_Item_Fat, Preco_Unitario_Item_Fat) VALUES (51, 1, 7001, 1, 552, 2711, 1, 85000);");
    auto w = std::make_unique<TfrmCO_Recebimento_Item>(&session.main());
    w->ID_Recebimento = 14;
    w->ID_Empresa_Recebimento = 1;
    w->ID_Terceiro = 3003;
    // Number and date of the received invoice are given before the window is shown. The search
    // below must take them over as its filter.
    w->NF_Recebto = 7001;
    w->Data_Emissao_NF_Recebto = QDateTime(QDate(2024, 4, 2), QTime(0, 0));
    w->Status_Recebimento = 1;
    showWindow(w.get());
    novaLinha(*w, 52, "1.000", "1.000", "10.00");
    w->cdsCO_Recebimento_ItemAfterScroll();
    const auto escolher = [this] {
        modals.expect<TfrmFA_Procura_Nota_Fiscal>("TfrmFA_Procura_Nota_Fiscal", [](TfrmFA_Procura_Nota_Fiscal &j) {
            // Unlike the ordinary search, this one looks in company 51 for invoices to 5101 and
            // does not shut out entry invoices. Number and date come from the receipt, and the
            // number and the entry type are locked, so the user cannot drift to another invoice.
            EXPECT_EQ(j.ID_Empresa_NF_Transferencia_Ativo, 51);
            EXPECT_EQ(j.ID_Terceiro_NF_Transferencia_Ativo, 5101);
            EXPECT_FALSE(j.Nao_Permitir_Filtro_de_NF_de_Entrada);
            EXPECT_EQ(j.edtNumero_NF->text(), "7001");
            EXPECT_EQ(j.dtpData_Inicial->date(), QDate(2024, 4, 2));
            EXPECT_FALSE(j.edtNumero_NF->isEnabled());
            EXPECT_FALSE(j.dblkpEntrada_Saida->isEnabled());
            EXPECT_TRUE(j.chkNF_Entrada->isEnabled());
            j.Item_Selecionado = true;
            j.ID_Serie_Selecionada = 1;
            j.ID_Nota_Fiscal_Selecionada = 7001;
            j.ID_Nota_Fiscal_Item_Selecionado = 1;
            j.ID_Empresa_Selecionada = 51;
            accept(j);
        });
    };
    escolher();
    click(w.get(), "btnProcura_NF_Venda");
    modals.verify();
    EXPECT_EQ(campo(*w, "Descricao_Compl_Item"), "TORNO CNC");
    // The chosen line belongs to company 51, but the receipt line stays in company 1. Taking over
    // ID_Empresa_Selecionada here would book the asset in the company that sent it.
    EXPECT_EQ(campo(*w, "ID_Empresa"), "1");
    EXPECT_EQ(valor(*w, "Preco_Unitario_Recebido"), vx::Decimal(85000));
    EXPECT_EQ(valor(*w, "Quantidade_Recebida"), vx::Decimal(1));

    // The line is added on the server while the window is open and does not appear in what the
    // window has loaded. The next choice must still find it, so the check for a repeated asset has
    // to ask the server.
    session.server.exec("INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto,"
                        " ID_Serie_NF_Saida, ID_Nota_Fiscal_Saida, ID_Nota_Fiscal_Item_Saida, Ignorar_Pendencia_Ret_Mercadoria)"
                        " VALUES (14, 9, 1, 52, 2711, 1, 7001, 1, 'N');");
    escolher();
    messages.expect(Information, "Item do Ativo Imobilizado já cadastrado neste Recebimento!!!");
    click(w.get(), "btnProcura_NF_Venda");
    modals.verify();
    messages.verify();
}

// Supplier 3003 has no CNPJ that leads to a company here, so there is no invoice to search in. The
// click ends with the message, no search window is registered as expected, and the invoice number
// remains 0.
TEST_F(Recebimento_Item_Saida, AFixedAssetTransferFromASupplierOfNoCompany_OpensNoSearch)
{
    session.server.exec("INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida,"
                        " Descricao_Entrada_Saida, Entrada_Saida_Disponivel, NF_de_Servicos) VALUES (1, 52, '552', 'E', 'Transferência de Ativo', 'S', 'N');");
    auto w = abrirItens(14);
    novaLinha(*w, 52, "1.000", "1.000", "10.00");
    w->cdsCO_Recebimento_ItemAfterScroll();
    messages.expect(Information, "Houveram problemas de carregamento nas informações de transferência, favor verificar!!!");
    click(w.get(), "btnProcura_NF_Venda");
    messages.verify();
    EXPECT_EQ(campo(*w, "ID_Nota_Fiscal_Saida"), "0");
}

// Invoice 5001 carries a processing return (line 4, S-124): its E-949 return needs a lot.
TEST_F(Recebimento_Item_Saida, AnE949ReturnOfAProcessingInvoice_IsRefusedWithoutALot)
{
    auto w = abrirItens(14);
    novaLinha(*w, 49, "1.000", "1.000", "10.00");
    w->cdsCO_Recebimento_Item.fieldByName("ID_Serie_NF_Saida")->setAsInteger(1);
    w->cdsCO_Recebimento_Item.fieldByName("ID_Nota_Fiscal_Saida")->setAsInteger(5001);
    w->cdsCO_Recebimento_Item.fieldByName("ID_Nota_Fiscal_Item_Saida")->setAsInteger(4);
    w->cdsCO_Recebimento_ItemAfterScroll();
    messages.expect(Information, "A NF de Saída selecionada é uma Reentrada de Industrialização, portanto, não é permitido o recebimento da "
                                 "mesma sem número de Lote!!!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
}

// A returned sale comes back as the lot the invoice line shipped; a lot the company does not own
// goes to warehouse 10.
TEST_F(Recebimento_Item_Saida, AReturnedSale_TakesTheLotOfTheInvoiceLine)
{
    session.server.exec("INSERT INTO FA_Nota_Fiscal_Item (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Entrada_Saida,"
                        " ID_Produto_Item_Fat, Serie_Lote_Item_Fat, ID_Lote_Item_Fat, ID_Terceiro_Item_Fat, Quantidade_Item_Fat,"
                        " Preco_Unitario_Item_Fat) VALUES (1, 1, 5001, 6, 116, 2710, 'A', 4001, 3003, 2, 10);");
    auto w = abrirItens(14);
    novaLinha(*w, 21, "1.000", "1.000", "10.00");
    w->cdsCO_Recebimento_ItemAfterScroll();
    messages.expect(Confirmation, "Devolução de material?", Answer::Yes);
    escolherNaNota(6);
    click(w.get(), "btnProcura_NF_Venda");
    modals.verify();
    EXPECT_EQ(campo(*w, "Controle_Lote_Serie_Lote"), "A");
    EXPECT_EQ(campo(*w, "Controle_Lote_ID_Lote"), "4001");
    EXPECT_EQ(campo(*w, "Controle_Lote_ID_Terceiro"), "3003");
    // The owner 3003 is not 3001, the third party that stands for company 1, which is why the lot
    // goes to warehouse 10.
    EXPECT_EQ(campo(*w, "Controle_Lote_ID_Almox"), "10");
    EXPECT_EQ(valor(*w, "Quantidade_Recebida"), vx::Decimal(2));
    // The quantity may still be lowered, for a return of part of the lot, while the price is fixed
    // by the invoice line.
    EXPECT_TRUE(w->edtQuantidade_Recebida->isEnabled());
    EXPECT_FALSE(w->edtPreco_Unitario->isEnabled());
}

// ---- Lot, lengths and product of a line

// Line 4 of receipt 12 names lot A000123 of product 2720 (a type whose description is edited,
// group 1); line 5 names lot A000124 of product 2730 (group 7). Coating Z275, protective 2 "OL".
const QString kRI_Lote = QStringLiteral(R"(
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, Controle_por_Lote, Descr_Editavel_CadProduto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES
  (13, 'S', 'S', 1, 11), (14, 'S', 'S', 7, 11);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto) VALUES (2720, 1, 13, 'PERFIL U'), (2730, 1, 14, 'FITA');
INSERT INTO CQ_Tipo_Revestimento (ID_Empresa, Cod_Tipo_Revestimento) VALUES (1, 'Z275');
INSERT INTO CE_Tipo_Protetivo (ID_Tipo_Protetivo, Sigla_Tipo_Protetivo, Descricao_Tipo_Protetivo) VALUES (2, 'OL', 'Oleado');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Espessura_Lote, Largura_Lote, Comprimento_Lote,
  Descr_Compl_Lote, Observacao_Lote) VALUES (1, 'A', 123, 2720, 'PERFIL U 2,00', 2, 100, 6000, 'REF', 'OBS'),
  (1, 'A', 124, 2730, 'FITA', 1, 50, 0, NULL, NULL);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto, Quantidade_Recebida,
  Quantidade_Bruta_Recebida, Preco_Unitario_Recebido, Ignorar_Pendencia_Ret_Mercadoria, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote,
  Controle_Lote_ID_Almox, Controle_Lote_ID_Terceiro) VALUES (12, 4, 1, 11, 2720, 1, 1, 10, 'N', 'A', 123, 1, 3003),
  (12, 5, 1, 11, 2730, 1, 1, 10, 'N', 'A', 124, 1, 3003);
)");

class Recebimento_Item_Lote : public Recebimento_Item {
protected:
    Recebimento_Item_Lote() { session.server.exec(kRI_Lote); }

    // Moves to a line and runs the code that fills the lot group. An ASSERT inside a helper ends
    // only the helper, not the test, so a line that is not found shows as a failure while the test
    // goes on with the old line.
    void irPara(TfrmCO_Recebimento_Item &w, int item)
    {
        ASSERT_TRUE(w.cdsCO_Recebimento_Item.locate("ID_Recebimento_Item", vx::Value(qint64(item))));
        w.cdsCO_Recebimento_ItemAfterScroll();
    }
};

TEST_F(Recebimento_Item_Lote, TheLotIsShownPadded_ALineWithoutALotInStockLeavesTheGroupEmpty)
{
    auto w = abrirItens(12);
    irPara(*w, 4);
    EXPECT_EQ(w->edtLote->text(), "A000123");
    EXPECT_EQ(w->edtDescr_Lote->text(), "PERFIL U 2,00");
    EXPECT_EQ(w->edtEspessura->value(), vx::Decimal(2));
    EXPECT_EQ(w->edtComprimento->value(), vx::Decimal(6000));
    EXPECT_EQ(w->edtDescr_Compl_Lote->text(), "REF");
    EXPECT_EQ(w->edtObservacao_Lote->text(), "OBS");
    // A number above six digits is shown whole, not cut to another lot's.
    session.server.exec("UPDATE CE_Lote SET ID_Lote = 1000123 WHERE ID_Lote = 123;"
                        "UPDATE CO_Recebimento_Item SET Controle_Lote_ID_Lote = 1000123 WHERE ID_Recebimento_Item = 4;");
    // A second window is needed because the first one loaded its lines before the update and still
    // holds lot 123. Padding to six digits must only lengthen: 123 becomes A000123, and 1000123
    // keeps its seven digits.
    auto longo = abrirItens(12);
    irPara(*longo, 4);
    EXPECT_EQ(longo->edtLote->text(), "A1000123");
    session.server.exec("DELETE FROM CE_Lote WHERE ID_Lote = 1000123;");
    irPara(*w, 5);
    irPara(*w, 4);
    EXPECT_EQ(w->edtLote->text(), "");
    EXPECT_EQ(w->edtDescr_Lote->text(), "");
    EXPECT_EQ(w->edtEspessura->value(), vx::Decimal());
    EXPECT_EQ(w->edtDescr_Compl_Lote->text(), "");
}

// The description follows the edits; the changed lot goes to the stock module after the save
// only, without the thickness cleared and without location, coating or protective type.
TEST_F(Recebimento_Item_Lote, AChangedLine_RebuildsTheDescription_AndSendsTheLotAfterTheSave)
{
    auto w = abrirItens(12);
    irPara(*w, 4);
    click(w.get(), "btnAlterar");
    ASSERT_TRUE(w->Editando());
    w->dblkpCQ_Tipo_Revestimento->setKeyValue(vx::Value(QStringLiteral("Z275")));
    w->dblkpCQ_Tipo_Protetivo->setKeyValue(vx::Value(qint64(2)));
    w->edtDescr_Compl_Lote->setText("ESP");
    // The text is built from the product's description, the coating, the short name of the
    // protective type and the complement, joined by blanks. It starts from 'PERFIL U' of the
    // product and not from the lot's earlier 'PERFIL U 2,00'. No confirmation is needed for it to
    // change.
    EXPECT_EQ(w->edtDescr_Lote->text(), "PERFIL U Z275 OL ESP");
    w->edtEspessura->setValue(vx::Decimal());
    w->edtLargura->setValue(vx::Decimal::fromString(u"1.5"));
    // The edits of the lot wait for the line. If the lot were sent now and the line refused later,
    // the stock would keep a change that has no saved line behind it.
    EXPECT_TRUE(session.server.commandTexts("alterar_lote").isEmpty());
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // The width goes with a decimal comma, 1,5. The cleared thickness is missing from the command,
    // and so are the coating and the protective type, although both show up inside the
    // description.
    EXPECT_EQ(session.server.commandTexts("alterar_lote"),
              QStringList({"<alterar_lote><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>123</id_lote>"
                           "<descricao_lote>PERFIL U Z275 OL ESP</descricao_lote><descr_compl_lote>ESP</descr_compl_lote>"
                           "<observacao_lote>OBS</observacao_lote><largura_lote>1,5</largura_lote>"
                           "<comprimento_lote>6000</comprimento_lote></alterar_lote>"}));
    // Although the command does not mention the thickness, the lot's row ends with 0 in it. The
    // product must stay 2720, so a change of the lot's data must not move it to another product.
    EXPECT_EQ(servidor("SELECT Descricao_Lote || '|' || CASE WHEN Espessura_Lote = 0 AND Largura_Lote = 1.5 THEN 'S' ELSE 'N' END"
                       " || '|' || ID_Produto FROM CE_Lote WHERE ID_Lote = 123"),
              "PERFIL U Z275 OL ESP|S|2720");

    // A lot of a product of group 7 is not sent.
    irPara(*w, 5);
    click(w.get(), "btnAlterar");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(session.server.commandTexts("alterar_lote").size(), 1);
}

// A saved new line sends the receipt's company and then its lengths command.
TEST_F(Recebimento_Item, ASavedNewLine_SendsTheCompanyThenItsLengths)
{
    auto w = abrirItens(12);
    novaLinha(*w, 11, "2.000", "2.000", "50.00");
    click(w.get(), "btnconfirmar");
    ASSERT_FALSE(w->Editando());
    // All commands are read in the order they were sent, and the two of interest are kept.
    // Comparing this one list checks their order, which two separate lists by command name could
    // not show; other commands in between are ignored.
    QStringList enviados;
    for (const QString &t : session.server.commandTexts())
        if (t.startsWith("<atualizar_empresa_recebimento>") || t.startsWith("<inserir_co_recebimento_item_compr>"))
            enviados << t;
    // The lengths command needs the number the line was saved under, here 4. A line without a
    // purchase order sends 0 for order and item, not an empty element.
    EXPECT_EQ(enviados, QStringList({kRI_Empresa_12, "<inserir_co_recebimento_item_compr><id_recebimento>12</id_recebimento>"
                                                     "<id_recebimento_item>4</id_recebimento_item><id_pedido_compra>0</id_pedido_compra>"
                                                     "<id_pedido_compra_item>0</id_pedido_compra_item></inserir_co_recebimento_item_compr>"}));
}

TEST_F(Recebimento_Item, TheProductSearch_NeedsAnEntryType_AndAClosedSearchClearsTheProduct)
{
    auto w = abrirItens(12);
    click(w.get(), "btnIncluir");
    messages.expect(Information, "Deve ser selecionado um Tipo de Entrada antes de selecionar um produto!");
    click(w.get(), "btnBuscar_Produto");
    messages.verify();
    // Entry type, product and displayed name are filled in so that the closed search has something
    // to clear. It does not keep the earlier product: the id becomes 0 and the name is emptied.
    w->cdsCO_Recebimento_Item.fieldByName("ID_Entrada_Saida")->setAsInteger(11);
    w->cdsCO_Recebimento_Item.fieldByName("ID_Produto")->setAsInteger(2710);
    w->edtProduto->setText("CHAPA SAE 1020");
    Modals modals;
    modals.expect("TfrmCE_Procura_Produto", [](QWidget &procura) {
        EXPECT_TRUE(procura.property("Procura_Com_Grid").toBool());
        reject(procura);
    });
    click(w.get(), "btnBuscar_Produto");
    modals.verify();
    EXPECT_EQ(campo(*w, "ID_Produto"), "0");
    EXPECT_EQ(w->edtProduto->text(), "");
}

namespace {

// ---- Purchase-order and contract link, processing billing, symbolic invoices

// Company 1's own third party is 3001. E-903 (19), E-124 (24) and E-924 (26) of company 1. Order
// 701 (type 11) serves process 1 of production order 910, whose parent lot A000045 (product 2702)
// went out on invoice 6001 (issued, status 3) and, earlier, on 6000 to the supplier at 70,00;
// the lot has a balance in warehouses 2 and 5. Order 706 item 1 serves a cancelled destination.
// Receipt 18 (finalised) has line 1 of product 2710 on E-124 and line 2 of lot A000045 (owned by
// 4004) on E-924; receipt 19, still being entered, a line on E-124; receipt 20 (finalised) one of
// another product.
const QString kRI_Vinculo = QStringLiteral(R"(
UPDATE PG_Empresa SET ID_Terceiro_Empresa_Atual = 3001 WHERE ID_Empresa = 1;
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (3001, 1, 'Vandrelux'), (4004, 1, 'Cliente Dono');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
  Entrada_Saida_Disponivel, NF_de_Servicos) VALUES (1, 19, '903', 'E', 'Retorno de Industrialização', 'S', 'N'),
  (1, 24, '124', 'E', 'Industrialização Efetuada', 'S', 'N'), (1, 26, '924', 'E', 'Entrada por Conta e Ordem', 'S', 'N'),
  (1, 92, '902', 'E', 'Retorno de Industrialização Cobrada', 'S', 'N');
UPDATE PG_Entrada_Saida SET Exige_Pedido_de_Compra = 'S' WHERE ID_Entrada_Saida IN (11, 19);
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Serie_Lote_Pai, ID_Lote_Pai,
  ID_Pedido_Compra, Qtde_Processo_Prod_Lote_Pai) VALUES (910, 1, 1, 'A', 45, 701, 20);
INSERT INTO FA_Nota_Fiscal (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Terceiro, ID_Status_Faturamento) VALUES (1, 1, 6000, 3003, 2),
  (1, 1, 6001, 3003, 3), (1, 1, 6002, 3003, 1);
INSERT INTO FA_Nota_Fiscal_Item (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Ordem_Producao, ID_Ordem_Producao_Proc,
  Serie_Lote_Item_Fat, ID_Lote_Item_Fat, Preco_Unitario_Item_Fat) VALUES (1, 1, 6000, 1, NULL, NULL, 'A', 45, 70),
  (1, 1, 6001, 1, 910, 1, 'A', 45, 80), (1, 1, 6002, 1, NULL, NULL, 'A', 45, 99);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Proprietario_Lote) VALUES (1, 'A', 45, 2702, 4004);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 45, 2, 3001, 5), (1, 'A', 45, 5, 3001, 3), (1, 'A', 45, 4, 3001, 0);
INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Produto, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
  ID_Ordem_Producao_Proc_Item, ID_OP_Proc_Item_Destino) VALUES (706, 1, 2710, 920, 1, 1, 1);
INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
  ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, ID_Resp_Cancelamento) VALUES (1, 1, 920, 1, 1, 1, 7);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_Status_Recebimento, ID_Resp_Modificacao_Receb,
  Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb, Valor_Total_NF_Receb) VALUES (18, 1, 3003, 2, 7, '1', 7001, 500),
  (19, 1, 3003, 1, 7, '1', 7002, 300), (20, 1, 3003, 2, 7, '1', 7003, 100);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto, Quantidade_Recebida,
  Ignorar_Pendencia_Ret_Mercadoria, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote) VALUES (18, 1, 1, 24, 2710, 1, 'N', NULL, NULL),
  (18, 2, 1, 26, 2702, 2, 'N', 'A', 45), (19, 1, 1, 24, 2710, 1, 'N', NULL, NULL), (20, 1, 1, 24, 2702, 1, 'N', NULL, NULL);
)");

// A row of the pending-order picker as it leaves it: order, item, type and the rest as given.
QVariantMap riLinhaPedido(int pedido, int tipo, QVariantMap resto = {})
{
    // The row is passed by value and these entries are put in last, so they win over the same keys
    // given by the caller. The item is always 1; a test that needs another item cannot get it
    // through this helper.
    resto.insert(QStringLiteral("ID_Pedido_Compra"), pedido);
    resto.insert(QStringLiteral("ID_Pedido_Compra_Item"), 1);
    resto.insert(QStringLiteral("ID_CO_Tipo_Pedido"), tipo);
    resto.insert(QStringLiteral("Item_Selecionado"), true);
    return resto;
}

// Adds orders, processes, invoices and receipts around lot A000045 for the link tests. A test
// usually calls linha, writes the links that should be cleared, then escolherPedido, and clicks
// last.
class Recebimento_Item_Vinculo : public Recebimento_Item {
protected:
    Recebimento_Item_Vinculo() { session.server.exec(kRI_Vinculo); }

    // The next picker answers with the row (and keeps what it was given).
    void escolherPedido(const QVariantMap &linha, QStringList *recebidas = nullptr)
    {
        // The lambda holds its own copy of the row, so a row built in the call itself may be gone
        // by the time the picker opens. The list for the received values is held by pointer and
        // must still exist then.
        modals.expect("TfrmProcura_CO_Pedido_Recebimento", [=](QWidget &j) {
            // What the window passed in is read before the answer is written, because ID_Produto
            // is used in both directions: first the product of the line, then the product of the
            // chosen order line.
            if (recebidas)
                *recebidas = Propriedades_Recebidas(j, {"Terceiro", "Procura_de_Servico", "Procura_de_Pedidos_Materiais_Improdutivos",
                                                        "ID_Produto", "ID_Entrada_Saida"});
            for (auto it = linha.cbegin(); it != linha.cend(); ++it)
                j.setProperty(it.key().toLatin1().constData(), it.value());
            accept(j);
        });
    }

    // A new line of product 2710 on the entry type, its name shown.
    void linha(TfrmCO_Recebimento_Item &w, int entrada)
    {
        novaLinha(w, entrada, "1.000", "1.000", "1.00");
        // Runs the window's handling of a new entry type, which novaLinha passes by. That handling
        // empties the links of the line, so links a test wants to see cleared later must be
        // written after this helper.
        w.dblkpTipo_EntradaChange();
        w.edtProduto->setText("CHAPA SAE 1020");
    }

    vx::Decimal valor(TfrmCO_Recebimento_Item &w, const char *nome) { return w.cdsCO_Recebimento_Item.fieldByName(nome)->asDecimal(); }
    // Needed beside campo and valor because the links must be truly empty after a change, and a
    // zero would also be a value.
    bool nulo(TfrmCO_Recebimento_Item &w, const char *nome) { return w.cdsCO_Recebimento_Item.fieldByName(nome)->isNull(); }

    JanelaSubstituta picker{QStringLiteral("TfrmProcura_CO_Pedido_Recebimento")};
    Modals modals;
};

} // namespace

// Order 705 has no rows in the fixture, so what the line receives must come from the picker's row.
// The contract and billing links are written beforehand, since a line may hang on only one of
// these origins at a time.
TEST_F(Recebimento_Item_Vinculo, TheOrderLine_GivesRatesPricesAndQuantities_AndClearsTheOtherLinks)
{
    auto w = abrirItens(12);
    linha(*w, 11);
    w->cdsCO_Recebimento_Item.fieldByName("ID_Contrato_Item_Receb")->setAsInteger(9);
    w->cdsCO_Recebimento_Item.fieldByName("ID_Recebimento_Cobr_Benef")->setAsInteger(18);
    w->cdsCO_Recebimento_Item.fieldByName("ID_Recebimento_Item_Cobr_Benef")->setAsInteger(1);
    QStringList recebidas;
    escolherPedido(riLinhaPedido(705, 1,
                                 {{"Aliquota_ICMS_CO_Pedido", "12.00"}, {"Reducao_ICMS_CO_Pedido", "0.00"}, {"Aliquota_IPI_CO_Pedido", "5.00"},
                                  {"Perc_Desconto_Pedido", "2.000"}, {"Vlr_Desconto_Pedido", "20.00"}, {"Preco_Pedido", "100.00"},
                                  {"Quantidade_Pendente", "3.500"}, {"Codigo_Unidade", "TON"}, {"ID_Produto", 2710}}),
                   &recebidas);
    click(w.get(), "btnProcura_Pedido_Compra");
    modals.verify();
    // The picker is limited to the supplier, the product and the entry type of the line. Both
    // flags for services and for unproductive materials must be off for goods on E-101.
    EXPECT_EQ(recebidas, QStringList({"Terceiro=3003", "Procura_de_Servico=false", "Procura_de_Pedidos_Materiais_Improdutivos=false",
                                      "ID_Produto=2710", "ID_Entrada_Saida=11"}));
    const std::pair<const char *, const char *> esperados[] = {
        {"ICMS_Aliquota_Receb_Item", "12"},  {"ICMS_Reducao_Receb_Item", "0"},       {"IPI_Aliquota_Receb_Item", "5"},
        {"Desconto_Aliqu_Receb_Item", "2"},  {"Desconto_VlrTotal_Receb_Item", "20"}, {"Preco_Unitario_Recebido", "100"},
        {"Quantidade_Recebida", "3.5"},      {"Quantidade_Bruta_Recebida", "3.5"}};
    // One pending quantity of 3.5 fills both the net and the gross quantity, so the line passes
    // the check that the net does not exceed the gross. The discount is taken in both forms as the
    // order has it.
    for (const auto &[coluna, esperado] : esperados)
        EXPECT_EQ(valor(*w, coluna), vx::Decimal::fromString(QString::fromLatin1(esperado))) << coluna;
    EXPECT_EQ(campo(*w, "ID_Pedido_Compra"), "705");
    EXPECT_EQ(campo(*w, "ID_Pedido_Compra_Item"), "1");
    EXPECT_EQ(campo(*w, "Codigo_Unidade"), "TON");
    EXPECT_EQ(campo(*w, "ID_Empresa"), "1");
    for (const char *c : {"ID_Contrato_Item_Receb", "ID_Recebimento_Cobr_Benef", "ID_Recebimento_Item_Cobr_Benef"})
        EXPECT_TRUE(nulo(*w, c)) << c;

    // An order of type 3 is received into the company-51 one, which the receipt's lines of
    // company 1 refuse at the confirmation.
    escolherPedido(riLinhaPedido(705, 3, {{"Quantidade_Pendente", "3.500"}}));
    click(w.get(), "btnProcura_Pedido_Compra");
    EXPECT_EQ(campo(*w, "ID_Empresa"), "51");
    messages.expect(Information, "Não é possível ter um Item de uma Empresa 51 com outra Empresa Diferente");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    EXPECT_TRUE(session.server.applies().empty());
}

TEST_F(Recebimento_Item_Vinculo, AContractItem_ClearsTheOrder_AndIsRefusedBesideALineOfTheCompany51)
{
    JanelaSubstituta contratos("TfrmCO_Procura_Contrato_Recebimento");
    auto w = abrirItens(12);
    linha(*w, 11);
    // The order is filled in by hand so that choosing a contract can be seen to empty it. It comes
    // after linha, which would otherwise clear it.
    w->cdsCO_Recebimento_Item.fieldByName("ID_Pedido_Compra")->setAsInteger(705);
    w->cdsCO_Recebimento_Item.fieldByName("ID_Pedido_Compra_Item")->setAsInteger(1);
    modals.expect("TfrmCO_Procura_Contrato_Recebimento", [](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"Terceiro", "Procura_de_Servico"}), QStringList({"Terceiro=3003", "Procura_de_Servico=false"}));
        const std::pair<const char *, QVariant> linha[] = {{"Contrato_Selecionado", true},        {"ID_Contrato_Item_Recebimento", 9},
                                                           {"ID_Produto", 2710},                  {"Qtde_Contrato_ItemRec", "2.000"},
                                                           {"Preco_Unitario_Contrato_Item", "50.00"}, {"Aliquota_ICMS_Contrato_Item", "12.00"},
                                                           {"Reducao_ICMS_Contrato_Item", "0.00"}, {"Aliquota_IPI_Contrato_Item", "0.00"}};
        for (const auto &[nome, v] : linha)
            j.setProperty(nome, v);
        accept(j);
    });
    click(w.get(), "btnProcura_Contrato");
    modals.verify();
    EXPECT_EQ(campo(*w, "ID_Contrato_Item_Receb"), "9");
    EXPECT_EQ(valor(*w, "Quantidade_Recebida"), vx::Decimal(2));
    EXPECT_EQ(valor(*w, "Preco_Unitario_Recebido"), vx::Decimal(50));
    EXPECT_EQ(valor(*w, "ICMS_Aliquota_Receb_Item"), vx::Decimal(12));
    EXPECT_TRUE(nulo(*w, "ID_Pedido_Compra"));
    EXPECT_TRUE(nulo(*w, "ID_Pedido_Compra_Item"));
    EXPECT_EQ(campo(*w, "Codigo_Unidade"), "PCS"); // product 2710 has no unit
    // Besides the field of the line, the window keeps the chosen contract item in a member of its
    // own, and both must hold the same number.
    EXPECT_EQ(w->ID_Contrato, 9);

    // The line of company 51 is put on the server while the window is open. The second click must
    // find it there and refuse before the contract search opens; no second search is registered.
    session.server.exec("INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto,"
                        " Quantidade_Recebida, Ignorar_Pendencia_Ret_Mercadoria) VALUES (12, 6, 51, 11, 2710, 1, 'N');");
    messages.expect(Information, "Não é possível selecionar um contrato quando já existe algum item referente a Empresa 51");
    click(w.get(), "btnProcura_Contrato");
    messages.verify();
}

// E-903 takes the orders of types 11 and 15 only; type 11 also the invoice that shipped the
// parent lot, and a returned child lot without its parent's warehouse the parent lot itself.
TEST_F(Recebimento_Item_Vinculo, AProcessingReturn_TakesOrdersOf11And15_WithTheParentLotAndItsExitInvoice)
{
    auto w = abrirItens(14);
    linha(*w, 19);
    // Order 702 is of type 4, which E-903 does not take. The refusal comes after the choice and
    // must leave neither order nor item on the line.
    escolherPedido(riLinhaPedido(702, 4));
    messages.expect(Information, "Para este Tipo de Operação é necessário informar um Pedido de Compra de Beneficiamento Externo!!!");
    click(w.get(), "btnProcura_Pedido_Compra");
    messages.verify();
    EXPECT_TRUE(nulo(*w, "ID_Pedido_Compra"));
    EXPECT_TRUE(nulo(*w, "ID_Pedido_Compra_Item"));

    escolherPedido(riLinhaPedido(703, 15));
    click(w.get(), "btnProcura_Pedido_Compra");
    EXPECT_EQ(campo(*w, "ID_Pedido_Compra"), "703");
    // Type 15 is accepted like 11 but brings no exit invoice, so the invoice link must remain
    // empty and not become 0.
    EXPECT_TRUE(nulo(*w, "ID_Nota_Fiscal_Saida"));

    // The row names child lot B 46 with warehouse 7 but no warehouse for the parent. The line must
    // then take the parent A 45, and warehouse, owner and product follow that lot: 2702 replaces
    // the 2710 of the picker.
    escolherPedido(riLinhaPedido(701, 11,
                                 {{"Preco_Pedido", "10.00"}, {"Quantidade_Pendente", "2.000"}, {"Serie_Lote_Filho", "B"}, {"ID_Lote_Filho", 46},
                                  {"Almoxarifado", 7}, {"ID_Terceiro_Filho", 3003}, {"Serie_Lote_Pai", "A"}, {"ID_Lote_Pai", 45},
                                  {"ID_Almoxarifado_Pai", QVariant()}, {"ID_Produto", 2710}}));
    click(w.get(), "btnProcura_Pedido_Compra");
    EXPECT_EQ(campo(*w, "ID_Pedido_Compra"), "701");
    EXPECT_EQ(campo(*w, "Controle_Lote_Serie_Lote") + campo(*w, "Controle_Lote_ID_Lote"), "A45");
    // Lot 45 has balances of 5 in warehouse 2, 3 in warehouse 5 and 0 in warehouse 4. The larger
    // balance does not win, since 2 is left out, and 4 has nothing, which leaves 5.
    EXPECT_EQ(campo(*w, "Controle_Lote_ID_Almox"), "5"); // never warehouse 2, nor one without balance
    EXPECT_EQ(campo(*w, "Controle_Lote_ID_Terceiro"), "3001");
    EXPECT_EQ(campo(*w, "ID_Produto"), "2702");
    // Three invoices shipped the lot: 6000 at 70, 6001 at 80 and 6002 at 99. The last is in status
    // 1 and is passed over, so 80 is taken and replaces the picker's 10.00.
    EXPECT_EQ(valor(*w, "Preco_Unitario_Recebido"), vx::Decimal(80)); // the latest invoice not in status 1, 5 or 8
    EXPECT_EQ(campo(*w, "ID_Serie_NF_Saida") + "/" + campo(*w, "ID_Nota_Fiscal_Saida") + "/" + campo(*w, "ID_Nota_Fiscal_Item_Saida"), "1/6001/1");
}

// Order 706 item 1 leads to a destination with ID_Resp_Cancelamento filled in, and its type 4 does
// not fit E-903 either. The first problem does not stop the second check, so both messages come,
// the cancelled destination first.
TEST_F(Recebimento_Item_Vinculo, ACancelledDestination_IsNotLinked_AndTheOrderTypeIsRefusedToo)
{
    auto w = abrirItens(14);
    linha(*w, 19);
    escolherPedido(riLinhaPedido(706, 4));
    messages
        .expect(Information, "Destino da O.P. (PV/Item/Entrega) após o retorno de beneficiamento foi cancelado! Verificar a respectiva Ordem de Produção!")
        .expect(Information, "Para este Tipo de Operação é necessário informar um Pedido de Compra de Beneficiamento Externo!!!");
    click(w.get(), "btnProcura_Pedido_Compra");
    messages.verify();
    EXPECT_TRUE(nulo(*w, "ID_Pedido_Compra"));
    // The line had product 2710 before the choice. It is emptied together with the order, so the
    // user has to start again from the product.
    EXPECT_TRUE(nulo(*w, "ID_Produto"));
}

TEST_F(Recebimento_Item_Vinculo, TheBillingPicker_OffersFinalisedLinesOfTheProductOn124_AndTheChoiceClearsTheOtherLinks)
{
    auto w = abrirItens(14);
    click(w.get(), "btnIncluir");
    w->cdsCO_Recebimento_Item.fieldByName("ID_Entrada_Saida")->setAsInteger(92);
    w->dblkpTipo_EntradaChange();
    // The line has its entry type but no product, and the offered lines are filtered by product.
    // The picker must therefore not open before a product is given.
    messages.expect(Information, "Informe o Produto e o Tipo de Entrada!");
    click(w.get(), "btnProcura_Cobranca_Beneficiamento");
    messages.verify();
    w->cdsCO_Recebimento_Item.fieldByName("ID_Produto")->setAsInteger(2710);
    w->cdsCO_Recebimento_Item.fieldByName("ID_Pedido_Compra")->setAsInteger(705);
    w->cdsCO_Recebimento_Item.fieldByName("ID_Nota_Fiscal_Saida")->setAsInteger(6001);
    w->cdsCO_Recebimento_Item.fieldByName("ID_Contrato_Item_Receb")->setAsInteger(9);
    modals.expect<TfrmProcura_CO_Recebimento_Item_Cobranca_Beneficiamento_Grid>(
        "TfrmProcura_CO_Recebimento_Item_Cobranca_Beneficiamento_Grid", [](TfrmProcura_CO_Recebimento_Item_Cobranca_Beneficiamento_Grid &j) {
            EXPECT_EQ(j.windowTitle(), "Procura de Itens de Recebimento de Cobrança de Beneficiamento");
            EXPECT_EQ(coluna(j.cdsCO_Recebimento, "ID_Recebimento") + coluna(j.cdsCO_Recebimento, "ID_Recebimento_Item"), QStringList({"18", "1"}));
            // The double click chooses the row and also closes the picker, so no accept follows.
            doubleClickCurrent(j.dbgItens_de_Recebimento);
        });
    click(w.get(), "btnProcura_Cobranca_Beneficiamento");
    modals.verify();
    EXPECT_EQ(campo(*w, "ID_Recebimento_Cobr_Benef") + "/" + campo(*w, "ID_Recebimento_Item_Cobr_Benef"), "18/1");
    for (const char *c : {"ID_Nota_Fiscal_Saida", "ID_Pedido_Compra", "ID_Contrato_Item_Receb"})
        EXPECT_TRUE(nulo(*w, c)) << c;
}

// The symbolic invoices open only for a line on E-924 of a finalised receipt.
TEST_F(Recebimento_Item_Vinculo, TheSymbolicInvoices_OpenForALineOn924OfAFinalisedReceipt)
{
    JanelaSubstituta simbolicas("TfrmCO_Recebimento_Item_NF_Simbolica");
    auto w = abrirItens(18, 2);
    ASSERT_TRUE(w->cdsCO_Recebimento_Item.locate("ID_Recebimento_Item", vx::Value(qint64(1))));
    click(w.get(), "btn_Nota_Fiscal_Simbolica"); // E-124: nothing
    ASSERT_TRUE(w->cdsCO_Recebimento_Item.locate("ID_Recebimento_Item", vx::Value(qint64(2))));
    modals.expect("TfrmCO_Recebimento_Item_NF_Simbolica", [](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Recebimento", "ID_Recebimento_Item"}), QStringList({"ID_Recebimento=18", "ID_Recebimento_Item=2"}));
        reject(j);
    });
    click(w.get(), "btn_Nota_Fiscal_Simbolica");
    modals.verify();
    EXPECT_EQ(modals.shown().size(), 1);
    // The same line of a receipt being entered: nothing.
    session.server.exec("UPDATE CO_Recebimento SET ID_Status_Recebimento = 1 WHERE ID_Recebimento = 18;");
    click(w.get(), "btn_Nota_Fiscal_Simbolica");
    EXPECT_EQ(modals.shown().size(), 1);
}

// A scrap of a processing order received for order 700 item 1 (ten pieces out of the sheet's
// weight): its lot is created as a child of the parent lot at the confirmation and withdrawn
// whenever the line is not saved with it.
TEST_F(Recebimento_Item_Peso_135, AScrapLineNotSaved_WithdrawsItsChildLot_ASavedOneKeepsIt)
{
    JanelaSubstituta picker("TfrmProcura_CO_Pedido_Recebimento");
    Modals modals;
    session.server.exec("UPDATE PG_Entrada_Saida SET Exige_Pedido_de_Compra = 'S' WHERE ID_Entrada_Saida = 11;"
                        "UPDATE CO_Recebimento SET Serie_Nota_Fiscal_Receb = '1', Nota_Fiscal_Receb = 7100 WHERE ID_Recebimento = 14;");
    // The server answers each request for a child lot with series B and number 88. The number is
    // the same each time, which is why the withdrawals below carry identical texts.
    session.server.reply(QStringLiteral("SCE"), QStringLiteral("update_ce_lote_producao"),
                         QStringLiteral("<update_ce_lote_producao><serie_lote_filho>B</serie_lote_filho><id_lote_filho>88</id_lote_filho>"
                                        "</update_ce_lote_producao>"));
    session.server.reply(QStringLiteral("SCE"), QStringLiteral("delete_ce_lote_producao"), QStringLiteral("<delete_ce_lote_producao/>"));
    auto w = abrirItens(14);
    w->NF_Recebto = 7100;
    w->Serie_NF_Recebto = QStringLiteral("1");
    novaLinha(*w, 11, "1.000", "1.000", "10.00");
    w->dblkpTipo_EntradaChange();
    w->edtProduto->setText("CHAPA SAE 1020");
    modals.expect("TfrmProcura_CO_Pedido_Recebimento", [](QWidget &j) {
        // ID_SubProduto_Retornado is what makes this a scrap line: the product returned, 2710,
        // differs from the ordered 2702, and no child lot is named. The parent lot A 45 is given
        // with its warehouse.
        const std::pair<const char *, QVariant> linha[] = {
            {"Item_Selecionado", true},    {"ID_Pedido_Compra", 700},      {"ID_Pedido_Compra_Item", 1},     {"ID_CO_Tipo_Pedido", 1},
            {"Preco_Pedido", "10.00"},     {"Quantidade_Pendente", "4.984"}, {"ID_SubProduto_Retornado", 2710}, {"Serie_Lote_Pai", "A"},
            {"ID_Lote_Pai", 45},           {"ID_Almoxarifado_Pai", 10},    {"ID_Terceiro_Filho", 3003},      {"ID_Produto", 2702}};
        for (const auto &[nome, v] : linha)
            j.setProperty(nome, v);
        accept(j);
    });
    click(w.get(), "btnProcura_Pedido_Compra");
    modals.verify();
    EXPECT_EQ(campo(*w, "ID_Produto"), "2710");
    EXPECT_EQ(campo(*w, "Controle_Lote_ID_Almox"), "10");
    EXPECT_EQ(campo(*w, "Controle_Lote_ID_Terceiro"), "3003");
    // Warehouse and owner are known as soon as the order is chosen, but the lot has no number
    // until the confirmation asks for one. The description is shown already, because it goes into
    // the request.
    EXPECT_TRUE(w->cdsCO_Recebimento_Item.fieldByName("Controle_Lote_ID_Lote")->isNull());
    EXPECT_EQ(w->edtDescr_Lote->text(), "CHAPA SAE 1020");
    // Ten pieces should weigh 5.000, and the 4.984 from the picker is below the tolerance. The
    // weight question therefore comes at each confirmation, after the child lot has been created.
    w->cdsCO_Recebimento_Item.fieldByName("Quantidade_Pecas_Recebida")->setAsInteger(10);
    const QString pergunta = QStringLiteral("Item: 001 - Peso informado 4,984 difere do peso por peça da Ficha Técnica 500,000\r"
                                            "Confirma mesmo assim o Recebimento deste item?");
    const QString exclusao = QStringLiteral("<delete_ce_lote_producao><id_empresa>1</id_empresa><serie_lote_filho>B</serie_lote_filho>"
                                            "<id_lote_filho>88</id_lote_filho></delete_ce_lote_producao>");

    // The weight question answered No.
    messages.expect(Confirmation, pergunta, Answer::No);
    click(w.get(), "btnconfirmar");
    messages.verify();
    ASSERT_EQ(session.server.commandTexts("update_ce_lote_producao").size(), 1);
    const QString criacao = session.server.commandTexts("update_ce_lote_producao").first();
    // Only these stretches of the request are compared: the parent, the scrap's product and
    // supplier, and the lot type with its description. Other elements may change without breaking
    // the test.
    EXPECT_TRUE(criacao.contains("<serie_lote_pai>A</serie_lote_pai><id_lote_pai>45</id_lote_pai><id_produto_inicial>2710</id_produto_inicial>"
                                 "<id_fornecedor>3003</id_fornecedor>"))
        << criacao.toStdString();
    EXPECT_TRUE(criacao.contains("<id_tipo_lote>3</id_tipo_lote><descricao_lote>CHAPA SAE 1020</descricao_lote>")) << criacao.toStdString();
    EXPECT_EQ(session.server.commandTexts("delete_ce_lote_producao"), QStringList({exclusao}));
    EXPECT_TRUE(w->Editando());
    EXPECT_TRUE(w->cdsCO_Recebimento_Item.fieldByName("Controle_Lote_ID_Lote")->isNull());
    EXPECT_TRUE(w->cdsCO_Recebimento_Item.fieldByName("Controle_Lote_Serie_Lote")->isNull());

    // A refused apply withdraws it too.
    session.server.exec("UPDATE CO_Recebimento SET ID_Status_Recebimento = 2 WHERE ID_Recebimento = 14;");
    messages.expect(Confirmation, pergunta, Answer::Yes)
        .expect(Information, "Recebimento em status que impede a alteração de seus itens!")
        .expect(Information, "Impossível efetuar alterações");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(session.server.commandTexts("delete_ce_lote_producao"), QStringList({exclusao, exclusao}));
    EXPECT_TRUE(w->cdsCO_Recebimento_Item.fieldByName("Controle_Lote_ID_Lote")->isNull());

    // Accepted, the line keeps the lot of the reply.
    session.server.exec("UPDATE CO_Recebimento SET ID_Status_Recebimento = 1 WHERE ID_Recebimento = 14;");
    messages.expect(Confirmation, pergunta, Answer::Yes);
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT Controle_Lote_Serie_Lote || Controle_Lote_ID_Lote FROM CO_Recebimento_Item WHERE ID_Recebimento = 14"), "B88");
    // Three confirmations created three lots, and the first two were withdrawn. A third withdrawal
    // would take away the lot that the saved line now names.
    EXPECT_EQ(session.server.commandTexts("delete_ce_lote_producao").size(), 2);
    EXPECT_EQ(session.server.commandTexts("update_ce_lote_producao").size(), 3);
}

// Line 2 of receipt 18 (lot A000045, owned by 4004): behaviour 126 includes, the total follows
// the unit value, and only the lot's owner is taken.
TEST_F(Recebimento_Item_Vinculo, TheSymbolicInvoiceWindow_NeedsBehaviour126_TotalsTheLine_AndTakesOnlyTheLotsOwner)
{
    JanelaSubstituta terceiros("TfrmProcura_Terceiro_Grid");
    const auto abrir = [this] {
        auto j = std::make_unique<TfrmCO_Recebimento_Item_NF_Simbolica>(&session.main());
        // Receipt and line go in as properties, the way the item window hands them over, and
        // before the window is shown, since the owner of the line's lot depends on them.
        j->setProperty("ID_Recebimento", 18);
        j->setProperty("ID_Recebimento_Item", 2);
        showWindow(j.get());
        return j;
    };
    auto sem = abrir();
    EXPECT_EQ(sem->windowTitle(), "Nota Fiscal Simbólica");
    // Without behaviour 126 the click has no effect and no message is expected, and the unit value
    // stays closed.
    click(sem.get(), "btnIncluir");
    EXPECT_FALSE(sem->Editando());
    EXPECT_FALSE(find<QWidget>(sem.get(), "dbedtValor_Unitario")->isEnabled());
    sem.reset();

    // The window is opened again after the right is given, so the test does not depend on whether
    // an open window would notice it.
    session.server.exec(Comportamentos_Usuario({126}, 7));
    auto w = abrir();
    click(w.get(), "btnIncluir");
    ASSERT_TRUE(w->Editando());
    vx::ClientDataSet &ds = w->cdsCO_Recebimento_Item_NF_Simbolica;
    ds.fieldByName("Nota_Fiscal_Serie")->setAsString("1");
    ds.fieldByName("Nota_Fiscal_Numero")->setAsInteger(96201);
    ds.fieldByName("Nota_Fiscal_Item")->setAsInteger(1);
    ds.fieldByName("Data_de_Emissao")->setAsString("09/03/2024");
    ds.fieldByName("Quantidade")->setAsDecimal(vx::Decimal::fromString(u"2.5"));
    QWidget *unitario = find<QWidget>(w.get(), "dbedtValor_Unitario");
    replaceText(unitario, "10,00");
    // The total is worked out on leaving the unit value: 2.5 times 10.00 makes 25. The quantity
    // must be in the dataset by then.
    leave(unitario);
    EXPECT_EQ(ds.fieldByName("Valot_Total_NF_Item")->asDecimal(), vx::Decimal(25));

    const auto escolher = [this](int terceiro, const char *nome) {
        modals.expect("TfrmProcura_Terceiro_Grid", [=](QWidget &j) {
            // The search is given the types of third party in exactly this order and must require
            // the CNPJ filter. Both are set by the window before the search is shown.
            EXPECT_EQ(j.property("Vetor_ID_Tipo_Terceiro").toList(), QVariantList({2, 3, 4, 1}));
            EXPECT_TRUE(j.property("Obrigatorio_Filtro_Por_CNPJ").toBool());
            j.setProperty("ID_Terceiro_Selecionado", terceiro);
            j.setProperty("Razao_Social_Terceiro_Selecionado", QString::fromUtf8(nome));
            accept(j);
        });
    };
    escolher(3003, "Usinas Siderúrgicas");
    messages.expect(Information, "Terceiro selecionado não é o Proprietário do Lote");
    click(w.get(), "btnProcura_Proprietario_Lote");
    messages.verify();
    // Lot A000045 belongs to 4004, so 3003 is refused and neither id nor name may remain. The
    // second choice has a blank after the name, which must be trimmed before it is shown.
    EXPECT_EQ(ds.fieldByName("ID_Terceiro")->asInteger(), 0);
    EXPECT_EQ(w->edtProprietario_Lote->text(), "");
    escolher(4004, "Cliente Dono ");
    click(w.get(), "btnProcura_Proprietario_Lote");
    modals.verify();
    EXPECT_EQ(ds.fieldByName("ID_Terceiro")->asInteger(), 4004);
    EXPECT_EQ(w->edtProprietario_Lote->text(), "Cliente Dono");

    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // A successful save closes the edits again, so a further change needs its own start of
    // editing.
    EXPECT_FALSE(unitario->isEnabled());
    EXPECT_EQ(servidor("SELECT Nota_Fiscal_Simbolica_Numero || '|' || ID_Terceiro FROM CO_Recebimento_Item_NF_Simbolica WHERE ID_Recebimento = 18"),
              "96201|4004");
}

// A returned lot on an order of type 15: the process the order serves holds 20,000 of the parent
// lot, of which a receipt being entered already took 6,000 (a cancelled one does not count).
TEST_F(Recebimento_Item_Vinculo, AProcessingReturnAboveTheProcessBalance_IsRefused)
{
    // Process 911 holds 20 of the parent lot for order 703. Receipt 19, still in status 1, took 6
    // and counts; receipt 21, in status 3, took 9 and does not. That leaves 14, whereas counting
    // the cancelled one would leave 5.
    session.server.exec("INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Serie_Lote_Pai,"
                        " ID_Lote_Pai, ID_Pedido_Compra, Qtde_Processo_Prod_Lote_Pai) VALUES (911, 1, 1, 'A', 45, 703, 20);"
                        "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_Status_Recebimento) VALUES (21, 1, 3003, 3);"
                        "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto,"
                        " Quantidade_Recebida, Ignorar_Pendencia_Ret_Mercadoria, ID_Pedido_Compra) VALUES (19, 2, 1, 19, 2702, 6, 'N', 703),"
                        " (21, 1, 1, 19, 2702, 9, 'N', 703);"
                        "UPDATE CE_Tipo_Produto SET ID_Grupo_Produto = 1, ID_SubGrupo_Produto = 2 WHERE ID_Tipo_Produto = 11;"
                        "UPDATE CE_Lote SET Espessura_Lote = 1.5, Largura_Lote = 1200 WHERE ID_Lote = 45;");
    auto w = abrirItens(14);
    linha(*w, 19);
    // The pending quantity of 14.001 is one thousandth above the balance. The picker offers it, so
    // the window cannot trust the pending quantity and has to work out the balance itself.
    escolherPedido(riLinhaPedido(703, 15,
                                 {{"Preco_Pedido", "10.00"}, {"Quantidade_Pendente", "14.001"}, {"Serie_Lote_Filho", "B"}, {"ID_Lote_Filho", 46},
                                  {"ID_Terceiro_Filho", 3003}, {"Serie_Lote_Pai", "A"}, {"ID_Lote_Pai", 45}, {"ID_Almoxarifado_Pai", 5}}));
    click(w.get(), "btnProcura_Pedido_Compra");
    // The check concerns lines that return the parent lot. If the line had not taken lot 45, the
    // refusal below could not be read as the balance of the process.
    ASSERT_EQ(campo(*w, "Controle_Lote_ID_Lote"), "45");
    EXPECT_EQ(w->Editando(), true);
    messages.expect(Information, "Não é possível receber esta quantidade! Saldo do Item da Ordem de Beneficiamento: 14");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    EXPECT_TRUE(session.server.applies().empty());
}

TEST_F(Recebimento_Item_Vinculo, TheSymbolicInvoiceOfALineWithoutLot_TakesAnyOwner)
{
    JanelaSubstituta terceiros("TfrmProcura_Terceiro_Grid");
    session.server.exec(Comportamentos_Usuario({126}, 7));
    auto w = std::make_unique<TfrmCO_Recebimento_Item_NF_Simbolica>(&session.main());
    w->setProperty("ID_Recebimento", 18);
    w->setProperty("ID_Recebimento_Item", 1);
    showWindow(w.get());
    click(w.get(), "btnIncluir");
    ASSERT_TRUE(w->Editando());
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &j) {
        j.setProperty("ID_Terceiro_Selecionado", 3003);
        j.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("Usinas Siderúrgicas"));
        accept(j);
    });
    click(w.get(), "btnProcura_Proprietario_Lote");
    modals.verify();
    EXPECT_EQ(w->cdsCO_Recebimento_Item_NF_Simbolica.fieldByName("ID_Terceiro")->asInteger(), 3003);
    EXPECT_EQ(w->edtProprietario_Lote->text(), "Usinas Siderúrgicas");
}
