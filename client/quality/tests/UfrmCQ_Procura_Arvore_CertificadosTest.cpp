// The certificate picker: the command it sends, the node texts with the customer's CNPJ or
// CPF, the outputs of a double click, the refusal without a node, and the timed close when the
// lot has nothing to choose; the issue window's lot "..." through it.

#include "client/quality/UfrmCQ_Emissao_Certificado.h"
#include "client/quality/UfrmCQ_Procura_Arvore_Certificados.h"
#include "client/shell/tests/RegistroTeste.h"

#include <QLineEdit>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// Lot 123 has three certificates: 15 and 16 carry an invoice, while 17 has neither order nor
// invoice. Lot 124 has none. Customer 500 is of type J and 501 of type F, so both document formats
// occur in the tree.
const QString kArvoreCertificadosFixture = QStringLiteral(R"(
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Tipo_de_Pessoa, CNPJ_CPF) VALUES
  (500, 1, 'ACME LTDA', 'J', '12345678000195'), (501, 1, 'ANA SOUZA', 'F', '12345678909');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro) VALUES (527, 1, 500), (528, 1, 501);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote) VALUES (1, 'A', 123, 'CHAPA'), (1, 'A', 124, 'SEM CERTIFICADO');
INSERT INTO CQ_Parametro (ID_Empresa, Endereco_Rede_Impr_Certif) VALUES (1, 'impressora');
INSERT INTO CQ_Certificado (ID_Certificado, ID_Empresa, Serie_Lote, ID_Lote, ID_Pedido_Venda, ID_Pedido_Venda_Item, Dimensoes_Certif,
                            Serie_NF_Saida, Numero_NF_Saida, Peso_NF_Saida) VALUES
  (15, 1, 'A', 123, 527, 3, '2,00 X 1200', 1, 123, 5), (16, 1, 'A', 123, 528, 1, '1,50 X 1000', 1, 124, 2),
  (17, 1, 'A', 123, 0, 0, NULL, NULL, NULL, NULL);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Pedido_Venda, ID_Pedido_Venda_Item, Serie_Lote_Item_Fat,
                                 ID_Lote_Item_Fat) VALUES (1, 123, 1, 527, 3, 'A', 123);
)");

// Each test gets the right CQ_Certificado and builds its own window, because the lot differs from
// test to test.
class ArvoreCertificados : public RegistroTeste {
protected:
    ArvoreCertificados() : RegistroTeste(kArvoreCertificadosFixture) { session.server.grant({"CQ_Certificado"}); }
};

TEST_F(ArvoreCertificados, SendsTheCommand_ListsTheInvoicedCertificates_DoubleClickReturnsOne)
{
    TfrmCQ_Procura_Arvore_Certificados w(&session.main());
    // The lot is set before the window is shown, since the command sent on opening carries both
    // values.
    w.ID_Lote = 123;
    w.Serie_Lote = QStringLiteral("A");
    showWindow(&w);
    EXPECT_TRUE(session.server.commandTexts().contains(
        "<retornar_arvore_certificados><id_empresa>1</id_empresa><id_lote>123</id_lote><serie_lote>A</serie_lote></retornar_arvore_certificados>"));
    // Certificate 17 is left out because it has no invoice, so two of the lot's three remain.
    ASSERT_EQ(w.nodeCount(), 2);
    // The stored digits are punctuated by type of person: 12345678000195 becomes
    // 12.345.678/0001-95 for type J, and 12345678909 becomes 123.456.789-09 for type F. The blank
    // at the end belongs to the text.
    EXPECT_EQ(w.nodeAt(0)->text(0), "Certificado: 15 - Dimensões: 2,00 X 1200 - Pedido/Item: 527/3 - NF.Serie: 1 - NF.Numero: 123 - "
                                    "ACME LTDA - CNPJ: 12.345.678/0001-95 ");
    EXPECT_TRUE(w.nodeAt(1)->text(0).endsWith("ANA SOUZA - CPF: 123.456.789-09 "));

    messages.expect(Information, "Favor selecionar um Item de Nota Fiscal !");
    // An invalid index stands for a double click outside any node, which must bring the message
    // and leave the window open.
    doubleClick(w.TreeCertificados, QModelIndex());
    // The timer is fired by hand to show that it does not close a window that has nodes.
    w.Timer.fire();
    EXPECT_TRUE(w.isVisible()) << "there is something to choose";

    // Row 1 is certificate 16, so the outputs below belong to order 528 and customer 501. The
    // invoice number and series come back as text, and the CPF with its punctuation.
    selectRow(w.TreeCertificados, 1);
    doubleClickCurrent(w.TreeCertificados);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.ID_Certificado_Retorno, 16);
    EXPECT_EQ(w.Numero_NF_Retorno, "124");
    EXPECT_EQ(w.Serie_NF_Retorno, "1");
    EXPECT_EQ(w.Razao_Social_Retorno, "ANA SOUZA");
    EXPECT_EQ(w.CNPJ_CPF_Retorno, "123.456.789-09");
}

TEST_F(ArvoreCertificados, NothingToChoose_ClosesAfterTheTimerWithNoCertificate)
{
    TfrmCQ_Procura_Arvore_Certificados w(&session.main());
    w.ID_Lote = 124;
    w.Serie_Lote = QStringLiteral("A");
    showWindow(&w);
    EXPECT_EQ(w.nodeCount(), 0);
    // The close is left to the timer, so the window is still open at this point; firing it by hand
    // brings the message and closes it without waiting.
    EXPECT_TRUE(w.Timer.isActive());
    EXPECT_EQ(w.Timer.interval(), 100);
    messages.expect(Information, "Não há Certificados para Selecionar!");
    w.Timer.fire();
    EXPECT_FALSE(w.isVisible());
    // An ID of 0 tells the caller that no certificate was chosen.
    EXPECT_EQ(w.property("ID_Certificado_Retorno").toLongLong(), 0);
}

TEST_F(ArvoreCertificados, IssueWindow_LotPicker_TakesTheCertificateAndItsInvoice)
{
    session.server.grant({}, {14});
    TfrmCQ_Emissao_Certificado w(&session.main());
    showWindow(&w);
    typeText(&w, "edtLote", QStringLiteral("a123"));
    // The field is left before the picker opens, and the picker must then receive lot number 123
    // from the typed a123.
    leave(w.edtLote);
    Modals modals;
    // Row 0 is certificate 15, and the double click both chooses it and closes the picker, so the
    // click on btnProcura_Lote can return.
    modals.expect<TfrmCQ_Procura_Arvore_Certificados>("TfrmCQ_Procura_Arvore_Certificados", [](TfrmCQ_Procura_Arvore_Certificados &p) {
        EXPECT_EQ(p.ID_Lote, 123);
        selectRow(p.TreeCertificados, 0);
        doubleClickCurrent(p.TreeCertificados);
    });
    click(&w, "btnProcura_Lote");
    EXPECT_EQ(w.edtCertificado->text(), "15");
    // This 123 is the invoice number of certificate 15, which happens to equal the lot number.
    EXPECT_EQ(w.NF_Numero_Selecionado, 123);
    EXPECT_EQ(w.edtCNPJ_CPF->text(), "12.345.678/0001-95");
    EXPECT_EQ(w.edtCliente->text(), "ACME LTDA");
}

} // namespace
