// The certificate issue: the printer-address gate, the lot box, an invoice's certificates,
// the print from the register (without invoice data), the printed layout (sections by
// product group, "---" for elements never entered, English labels, two to a page) and the
// PDF e-mailed to the customer.

#include "client/quality/UfrmCQ_Certificado.h"
#include "client/quality/UfrmCQ_Emissao_Certificado.h"
#include "client/quality/UrptCQ_Certificado_Qualidade.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/report/PageModel.h"

#include <QCheckBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace vx::test;

namespace {

// Invoice 123 of series 1 delivered lots A501, A502 (carbon steel) and A503 (aluminium) of
// order 527 item 3 to ACME, each with its certificate (41, 42, 43); invoice 124 delivered lot
// A504, which has none. Certificate 44 of lot A501 has no invoice (the register's print).
const QString kEmissaoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, ID_Terceiro_Empresa_Atual) VALUES
  (1, '11222333000181', 'Vandrelux Aços Planos Ltda', 'Vandrelux', 900);
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado, Nome_Estado) VALUES (55, 35, 'SP', 'São Paulo');
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES (55, 35, 3548708, 'São Bernardo do Campo');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, CNPJ_CPF, Tipo_de_Pessoa, Endereco, Numero, Bairro, CEP,
                         ID_Pais, Codigo_Estado, ID_Municipio, DDD_Comercial, Telefone_Comercial) VALUES
  (900, 1, 'Vandrelux Aços Planos Ltda', 'Vandrelux', '11222333000181', 'J', 'Rua do Aço', 10, 'Centro', '09700000', 55, 35, 3548708,
   '11', '40041234'),
  (500, 1, 'ACME LTDA', 'ACME', '12345678000195', 'J', NULL, NULL, NULL, NULL, 55, 35, 3548708, NULL, NULL);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Endereco_EMail_Externo) VALUES
  (1, 'Marta', 'marta', NULL), (7, 'Rui Qualidade', 'rui', 'qualidade@vandrelux.example');
INSERT INTO CQ_Parametro (ID_Empresa, Endereco_Rede_Impr_Certif, ID_Resp_Certif_Qualidade) VALUES (1, '\\\\srv\\certificados', 7);
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto) VALUES
  (10, 1, 1, 1, 'Chapa Fina'), (12, 1, 12, 1, 'Chapa de Alumínio');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto) VALUES (77, 1, 10, 'CHAPA'), (90, 1, 12, 'CHAPA AL');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote) VALUES
  (1, 'A', 501, 77, 'CHAPA UM'), (1, 'A', 502, 77, 'CHAPA DOIS'), (1, 'A', 503, 90, 'CHAPA AL'), (1, 'A', 504, 77, 'SEM CERTIFICADO');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, Pedido_Compra_Cliente) VALUES (527, 1, 500, 'PC-9');
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Produto, Codigo_Material_no_Cliente, Codigo_Unidade_PV) VALUES
  (527, 3, 77, 'X1', 'TON');
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES (1, 1, 'Série 1', '2010-01-01', '1');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, Data_Emissao_NF_Fat) VALUES
  (1, 123, 1, 500, '2016-01-10'), (1, 124, 1, 500, '2016-01-11');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                                 Serie_Lote_Item_Fat, ID_Lote_Item_Fat, Quantidade_Item_Fat) VALUES
  (1, 123, 1, 1, 527, 3, 'A', 501, 12.5), (1, 123, 2, 1, 527, 3, 'A', 502, 10), (1, 123, 3, 1, 527, 3, 'A', 503, 3),
  (1, 124, 1, 1, 527, 3, 'A', 504, 5);
INSERT INTO CQ_Certificado (ID_Certificado, ID_Empresa, Serie_Lote, ID_Lote, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Certificado,
                            Serie_NF_Saida, Numero_NF_Saida, Peso_NF_Saida, Numero_Corrida_Certif, Perc_Carbono_Certif,
                            Perc_Manganes_Certif, Perc_Ferro_Certif, Limite_Escoamento_Certif, Dureza_Certificado,
                            ID_Responsavel_Inclusao, ID_Status_Certificado) VALUES
  (41, 1, 'A', 501, 527, 3, '2016-01-09 10:00:00', 1, 123, 12.5, 'H1', 0.08, 0, NULL, 0, 60, 1, 2),
  (42, 1, 'A', 502, 527, 3, '2016-01-09 10:00:00', 1, 123, 10, 'H1', 0.08, 0.3, NULL, 210, 60, 1, 2),
  (43, 1, 'A', 503, 527, 3, '2016-01-09 10:00:00', 1, 123, 3, 'AL9', NULL, 0.03, 0.4, 95, NULL, 1, 2),
  (44, 1, 'A', 501, 0, 0, '2016-01-08 09:00:00', NULL, NULL, NULL, 'H1', 0.08, 0.3, NULL, 210, 60, 1, 2);
INSERT INTO VD_Ficha_Tecnica_Cliente (ID_Empresa, ID_Terceiro, EMail_Destino_Certif_Qualidade) VALUES
  (1, 500, 'qualidade@acme.example');
)");

// Each test starts on the rows of kEmissaoFixture with the right to the issue window. The fixture
// includes the printer address, without which the window would open with its controls disabled.
// Tests that need other data change the rows before they create the window.
class EmissaoCertificado : public RegistroTeste {
protected:
    EmissaoCertificado() : RegistroTeste(kEmissaoFixture) { session.server.grant({"CQ_Emissao_Certificados"}); }

    // Fills the window as a caller holding an invoice would, with the lot left empty, and loads
    // the certificates explicitly. The window isn't shown, so a test that clicks in it has to call
    // showWindow first.
    std::unique_ptr<TfrmCQ_Emissao_Certificado> notaFiscal(qint64 numero)
    {
        auto w = std::make_unique<TfrmCQ_Emissao_Certificado>(&session.main());
        w->Serie_Lote_Selecionado.clear();
        w->NF_Serie_Selecionado = QStringLiteral("1");
        w->NF_Numero_Selecionado = numero;
        w->Razao_Social_Selecionado = QStringLiteral("ACME LTDA");
        w->CNPJ_CPF_Selecionado = QStringLiteral("12.345.678/0001-95");
        w->Carregar_Dados_Certificados();
        return w;
    }

    // Picks the recorded commands whose input opens with exactly this tag, in recorded order. The
    // size of the list is how the tests tell one e-mail from none or two.
    QStringList enviados(const QString &nome) const
    {
        QStringList lista;
        for (const RecordedCommand &c : session.server.commands())
            if (c.input.startsWith(QLatin1Char('<') + nome + QLatin1Char('>')))
                lista << c.input;
        return lista;
    }

    // Prints and closes the preview.
    void imprimir(TfrmCQ_Emissao_Certificado &w, Modals &modals)
    {
        // The preview opens inside the click, so the answer that closes it must be registered
        // beforehand.
        modals.expect("ReportPreview", [](QWidget &p) { reject(p); });
        click(&w, "btnImprimir_Certificado");
    }
};

TEST_F(EmissaoCertificado, InvoiceWithThreeCertificates_FillsTheBoxes_TwoPages)
{
    auto w = notaFiscal(123);
    EXPECT_TRUE(w->Existem_Certificados_para_a_NF_Emitida);
    EXPECT_EQ(w->edtSerie->text(), "1");
    EXPECT_EQ(w->edtNumero->text(), "123");
    EXPECT_EQ(w->edtCliente->text(), "ACME LTDA");
    // Certificates 41, 42 and 43 carry invoice 123. Certificate 44 is for lot A501 too, but has no
    // invoice number and isn't counted.
    EXPECT_EQ(w->cdsCQ_Certificado_Nota_Fiscal.recordCount(), 3);

    auto impressao = w->Preparar_Impressao();
    const vx::report::PageModel modelo = impressao->Relatorio().layout();
    // Two certificates go on a page, so three need two pages: 41 and 42 on the first and 43 alone
    // on the second.
    EXPECT_EQ(modelo.pageCount(), 2);
    const vx::report::Page &primeira = modelo.page(0);
    EXPECT_EQ(primeira.texts(QStringLiteral("qrdbID_Certificado")), QStringList({"41", "42"}));
    // On paper the invoice number is filled with zeros to six digits. The e-mail and the name of
    // its attachment use seven, "0000123", so the two formats can't be shared.
    EXPECT_EQ(primeira.text(QStringLiteral("qrdbNumero_NF_Saida")), "000123");
    // The invoice is dated 10 January and the certificates 9 January, so this text shows which of
    // the two dates is printed.
    EXPECT_EQ(primeira.text(QStringLiteral("qrdbData_Certificado")), "10/01/2016") << "the invoice's date";
    EXPECT_EQ(primeira.text(QStringLiteral("qrdbRazao_Social")), "ACME LTDA");
    EXPECT_EQ(primeira.text(QStringLiteral("qrdbPeso_NF_Saida")), "12,500");
    // The address and the name printed as responsible both come from entity 7, which the quality
    // parameters point to, and not from the company's own record.
    EXPECT_EQ(primeira.text(QStringLiteral("qrdbEmail_Empresa")), "E-mail: qualidade@vandrelux.example");
    // The fixture gives the company one commercial number, and the header prints it both as
    // telephone and as fax.
    EXPECT_EQ(primeira.text(QStringLiteral("qrdbTelefone_Empresa")), "FONE:(11)40041234  FAX:(11)40041234");
    EXPECT_EQ(primeira.text(QStringLiteral("qrdbResponsavel_Qualidade")), "Rui Qualidade");
    EXPECT_EQ(primeira.text(QStringLiteral("qrlVisto")), "VISTO");
}

// Invoice 124 exists, but its lot A504 has no certificate. The load then drops the selection it
// was given, setting the number back to 0 and emptying the boxes, customer name and tax number
// included, so nothing is left that could be printed by mistake.
TEST_F(EmissaoCertificado, InvoiceWithoutCertificates_ClearsEverything)
{
    auto w = notaFiscal(124);
    EXPECT_FALSE(w->Existem_Certificados_para_a_NF_Emitida);
    EXPECT_EQ(w->NF_Numero_Selecionado, 0);
    for (const char *caixa : {"edtLote", "edtCertificado", "edtSerie", "edtNumero", "edtCliente", "edtCNPJ_CPF"})
        EXPECT_EQ(find<QLineEdit>(w.get(), caixa)->text(), "") << caixa;
}

TEST_F(EmissaoCertificado, Layout_SectionsByGroup_NeverEnteredAndZero_MechanicalZeroEmpty)
{
    auto w = notaFiscal(123);
    // The page model is an object of its own and is read after the expression that produced it has
    // ended. The two page references below are taken from it, so it has to be kept for as long as
    // they are used.
    const vx::report::PageModel modelo = w->Preparar_Impressao()->Relatorio().layout();
    const vx::report::Page &primeira = modelo.page(0);
    const vx::report::Page &segunda = modelo.page(1);
    // The first page holds two steel certificates, so the carbon section's field is found twice
    // and the aluminium section isn't there at all. On the second page, with certificate 43 for
    // the aluminium lot, it is the other way round.
    EXPECT_EQ(primeira.find(QStringLiteral("Carbono_qrdbPerc_Carbono_Certif")).size(), 2u);
    EXPECT_TRUE(primeira.find(QStringLiteral("Aluminio_qrdbPerc_Ferro_Certif")).empty());
    EXPECT_EQ(segunda.text(QStringLiteral("Aluminio_qrdbPerc_Ferro_Certif")), "0,4");
    EXPECT_TRUE(segunda.find(QStringLiteral("Carbono_qrdbPerc_Carbono_Certif")).empty());
    // Certificate 41: manganese entered as 0, never any nickel; yield 0 prints empty.
    EXPECT_EQ(primeira.texts(QStringLiteral("Carbono_qrdbPerc_Manganes_Certif")), QStringList({"0", "0,3"}));
    // Zero and never entered are different things for an element: certificate 41's manganese was
    // entered as 0 and prints "0", while nickel has no value and prints "---". A mechanical value
    // follows another rule, and a yield of 0 prints as empty.
    EXPECT_EQ(primeira.text(QStringLiteral("Carbono_qrdbPerc_Niquel_Certif")), "---");
    EXPECT_EQ(primeira.texts(QStringLiteral("qrdbLimite_Escoamento_Certif")), QStringList({"", "210"}));
    // Certificate 43 has no carbon value either, yet in the aluminium section it is expected as an
    // empty text and not as the dashes of the carbon section.
    EXPECT_EQ(segunda.text(QStringLiteral("Aluminio_qrdbPerc_Carbono_Certif")), "");
}

TEST_F(EmissaoCertificado, Layout_InEnglish)
{
    auto w = notaFiscal(123);
    // The box is ticked before the print is prepared, since the labels are settled for the layout
    // that follows. In English the approval label isn't translated but left out, so it must not be
    // found on the page.
    w->chkCertificado_em_Ingles->setChecked(true);
    const vx::report::PageModel modelo = w->Preparar_Impressao()->Relatorio().layout();
    const vx::report::Page &primeira = modelo.page(0);
    EXPECT_EQ(primeira.text(QStringLiteral("qrlLote")), "Bundle:");
    EXPECT_EQ(primeira.text(QStringLiteral("qrlCorrida")), "Heat No....................:");
    EXPECT_EQ(primeira.text(QStringLiteral("qrlTitulo1")), "QUALITY");
    EXPECT_TRUE(primeira.find(QStringLiteral("qrlVisto")).empty());
}

TEST_F(EmissaoCertificado, CertificateWhoseOrderItemIsGone_IsMissingFromTheInvoiceVariant)
{
    // Order 527 has item 3 and no item 9, so certificate 42 now points to an order item that
    // doesn't exist. It still carries invoice 123, but of the three certificates just 41 and 43
    // are prepared, and no message is given.
    session.server.exec(QStringLiteral("UPDATE CQ_Certificado SET ID_Pedido_Venda_Item = 9 WHERE ID_Certificado = 42;"));
    auto w = std::make_unique<TfrmCQ_Emissao_Certificado>(&session.main());
    w->NF_Serie_Selecionado = QStringLiteral("1");
    // The number is given through the box alone, without NF_Numero_Selecionado and without loading
    // the certificates first, so preparing the print has to work from what the box holds.
    w->edtNumero->setText(QStringLiteral("123"));
    auto impressao = w->Preparar_Impressao();
    EXPECT_EQ(impressao->Quantidade_Certificados(), 2);
}

TEST_F(EmissaoCertificado, FromTheRegister_PrintsWithoutInvoiceOrCustomer)
{
    session.server.grant({QStringLiteral("CQ_Certificado")}, {28});
    TfrmCQ_Certificado registro(&session.main());
    registro.Serie_Lote = QStringLiteral("A");
    registro.ID_Lote = 501;
    showWindow(&registro);
    // Lot A501 has certificate 41 with an invoice and 44 without one. The register must be on 44,
    // because the issue window receives the current certificate when the print button is clicked.
    ASSERT_TRUE(registro.cdsCQ_Certificado.locate(QStringLiteral("ID_Certificado"), vx::Value(qint64(44))));
    Modals modals;
    // The checks run inside the handler because the issue window exists just while the register's
    // click is waiting for it. The lot and the certificate arrive filled in, and the boxes that
    // would change the choice are closed.
    modals.expect<TfrmCQ_Emissao_Certificado>("TfrmCQ_Emissao_Certificado", [](TfrmCQ_Emissao_Certificado &w) {
        EXPECT_TRUE(w.Certificado_Avulso_Sem_Nota_Fiscal);
        EXPECT_EQ(w.edtLote->text(), "A000501");
        EXPECT_EQ(w.edtCertificado->text(), "44");
        EXPECT_FALSE(w.edtLote->isEnabled());
        EXPECT_FALSE(w.grpboxNota_Fiscal->isEnabled());
        auto impressao = w.Preparar_Impressao();
        const vx::report::PageModel modelo = impressao->Relatorio().layout();
        ASSERT_EQ(modelo.pageCount(), 1);
        EXPECT_EQ(modelo.page(0).text(QStringLiteral("qrdbID_Certificado")), "44");
        // Certificate 44 has order 0 and no invoice, so there is no customer to print. The name is
        // trimmed before the comparison because blanks in that field count as empty here.
        EXPECT_EQ(modelo.page(0).text(QStringLiteral("qrdbRazao_Social")).trimmed(), "");
        EXPECT_EQ(modelo.page(0).text(QStringLiteral("qrdbID_Pedido_Venda")), "");
        // With no invoice to take a date from, the certificate's own date is printed, 8 January.
        // For invoice 123 the date printed was that of the invoice.
        EXPECT_EQ(modelo.page(0).text(QStringLiteral("qrdbData_Certificado")), "08/01/2016");
        // Closes the issue window without printing, which lets the register's click return.
        reject(w);
    });
    click(&registro, "btnImprimir");
}

// Follows one e-mail from the print button to the command sent: the certificate is written as a
// PDF, put inside the command, and its file removed. The window is shown first because the button
// is clicked and not called.
TEST_F(EmissaoCertificado, Mail_WritesThePdf_SendsIt_DeletesIt_AndOnlyOnce)
{
    auto w = notaFiscal(123);
    w->Enviar_Email = true;
    showWindow(w.get());
    Modals modals;
    imprimir(*w, modals);
    const QStringList mensagens = enviados(QStringLiteral("email_sender_externo"));
    // The command is read from position 0 below, so the test must stop here if none was sent.
    ASSERT_EQ(mensagens.size(), 1);
    QDomDocument comando;
    ASSERT_TRUE(comando.setContent(mensagens.at(0)));
    const QDomElement raiz = comando.documentElement();
    QStringList filhos;
    for (QDomElement e = raiz.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        filhos << e.tagName();
    // The names are compared as a list, so the order of the elements counts as well as their
    // presence. A new or moved element in the command has to be changed here too.
    EXPECT_EQ(filhos, QStringList({"assunto", "body_text", "to_adress", "formato_html", "id_empresa", "id_entidade", "anexo_encriptado",
                                   "nome_anexo_encriptado"}));
    EXPECT_EQ(raiz.firstChildElement("assunto").text(), "Certificado NF 0000123 - Vandrelux");
    EXPECT_EQ(raiz.firstChildElement("body_text").text(), "Segue Certificado NF 0000123 - Vandrelux");
    // The recipient comes from the customer's technical sheet, found through customer 500 of the
    // invoice.
    EXPECT_EQ(raiz.firstChildElement("to_adress").text(), "qualidade@acme.example");
    EXPECT_EQ(raiz.firstChildElement("formato_html").text(), "N");
    EXPECT_EQ(raiz.firstChildElement("id_empresa").text(), "1");
    EXPECT_EQ(raiz.firstChildElement("id_entidade").text(), QString::number(session.main().Entidade_Atual));
    EXPECT_EQ(raiz.firstChildElement("nome_anexo_encriptado").text(), "Certif_NF_0000123_Vandrelux.pdf");

    // The attachment is the certificate as a PDF.
    const QByteArray pdf = QByteArray::fromBase64(raiz.firstChildElement("anexo_encriptado").text().toLatin1());
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    const QString pasta = QDir(session.systemFolder()).filePath(QStringLiteral("Temporários"));
    // The folder for temporary files is created and kept, while the PDF written there is gone
    // after sending, so certificates don't pile up on the user's machine.
    EXPECT_TRUE(QDir(pasta).exists());
    EXPECT_FALSE(QFile::exists(QDir(pasta).filePath(QStringLiteral("Certif_NF_0000123_Vandrelux.pdf"))));
    // The flag is switched off once the e-mail has gone out. That is what keeps the second print
    // below from mailing the customer again, so it has to be cleared after a send.
    EXPECT_FALSE(w->Enviar_Email);

    imprimir(*w, modals);
    EXPECT_EQ(enviados(QStringLiteral("email_sender_externo")).size(), 1) << "a second print mails nothing";
}

TEST_F(EmissaoCertificado, Mail_WithoutCustomerAddress_PrintsOnly)
{
    // An address made of blanks counts as no address. The print still goes through and no message
    // tells the user that nothing was mailed.
    session.server.exec(QStringLiteral("UPDATE VD_Ficha_Tecnica_Cliente SET EMail_Destino_Certif_Qualidade = '  ';"));
    auto w = notaFiscal(123);
    w->Enviar_Email = true;
    showWindow(w.get());
    Modals modals;
    imprimir(*w, modals);
    EXPECT_TRUE(enviados(QStringLiteral("email_sender_externo")).isEmpty());
    // Nothing was sent, so the flag stays on, unlike after a successful e-mail.
    EXPECT_TRUE(w->Enviar_Email);
}

// The name is built by a static function, so this test needs neither a window nor the server. The
// invoice number is filled to seven digits, 7 becoming "0000007".
TEST(EmissaoCertificadoArquivo, TradeNameCharactersAFileCannotHold)
{
    EXPECT_EQ(TfrmCQ_Emissao_Certificado::Nome_Arquivo_PDF(123, QStringLiteral("A/B")), "Certif_NF_0000123_A_B.pdf");
    // Each character that a file name can't hold becomes one underscore, and runs aren't
    // shortened: the nine after the C, from the colon to the tab, give nine underscores.
    EXPECT_EQ(TfrmCQ_Emissao_Certificado::Nome_Arquivo_PDF(7, QStringLiteral("C:\\*?\"<>|\t")), "Certif_NF_0000007_C_________.pdf");
}

TEST_F(EmissaoCertificado, Messages)
{
    auto w = std::make_unique<TfrmCQ_Emissao_Certificado>(&session.main());
    showWindow(w.get());
    messages.expect(Information, "Deve Indicar um Certificado ou uma Nota Fiscal para Impressão!");
    // Nothing has been chosen at this point, neither a certificate nor an invoice, so the click
    // ends in the message and no preview is expected.
    click(w.get(), "btnImprimir_Certificado");

    messages.expect(Information, "Lote Inválido!");
    // Two different failures are told apart: "AB" can't be read as a series and a number, while
    // A999 is well formed but has no row among the lots. Each is reported when the box is left.
    typeText(w.get(), "edtLote", QStringLiteral("AB"));
    leave(w->edtLote);
    replaceText(w->edtLote, QStringLiteral("A999"));
    messages.expect(Information, "Lote Inexistente!");
    leave(w->edtLote);
    replaceText(w->edtLote, QStringLiteral("a501"));
    // A valid lot passes without a message. The lower-case series is raised, the number is filled
    // to six digits, and the lot's number is kept in the window for the print.
    leave(w->edtLote);
    EXPECT_EQ(w->edtLote->text(), "A000501");
    EXPECT_EQ(w->ID_Lote_Selecionado, 501);

    session.server.grant({}, {14});
    // The box is emptied after A501 was accepted, so the search has no lot to start from although
    // one had been chosen before.
    w->edtLote->clear();
    messages.expect(Information, "Deve selecionar um Lote!");
    click(w.get(), "btnProcura_Lote");
}

TEST_F(EmissaoCertificado, WithoutPrinterAddress_OnlyClosing)
{
    session.server.exec(QStringLiteral("UPDATE CQ_Parametro SET Endereco_Rede_Impr_Certif = NULL;"));
    // The message is expected before the window is built, because the address is checked in the
    // constructor. The window is never shown in this test, yet its controls are already disabled.
    messages.expect(Information, "As Configurações para Impressão não foram definidas corretamente.\r"
                                 "Por favor, vá ao Cadastro de Parâmetros de Qualidade para Informá-las.");
    TfrmCQ_Emissao_Certificado w(&session.main());
    // Both searches, the invoice box and the print button are closed, so there is no way to choose
    // something that couldn't be printed.
    EXPECT_FALSE(w.grpboxProcurar_Lote->isEnabled());
    EXPECT_FALSE(w.grpboxProcurar_Nota_Fiscal->isEnabled());
    EXPECT_FALSE(w.grpboxNota_Fiscal->isEnabled());
    EXPECT_FALSE(w.btnImprimir_Certificado->isEnabled());
}

} // namespace
