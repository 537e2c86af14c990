// The invoice window's print menu: the DANFE and its first dispatch (the PDF mailed to the
// customer and to the finance users of a special payment condition, checked by an independent
// PDF reader), the contingency and refusal paths, the pre-printed invoice handed to its print
// object, and the two packing lists with their layouts.

#include "client/invoicing/UfrmFA_Nota_Fiscal.h"
#include "client/invoicing/UrptFA_Romaneio_de_Retorno_de_Mercadoria.h"
#include "client/invoicing/UrptRomaneio_de_Nota_Fiscal.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/report/PageModel.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAction>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <stdexcept>

using namespace vx::test;

namespace {

// Company 1 issues NF-e; its own third party 900 is "Vandrelux". Invoice 101 (status 2, access
// key) of ACME (NF-e address) under condition 9, which the finance department hears of; users 3
// and 4 hold behaviour 174 in company 1 (user 5 only in company 2). 102: contingency FS-DA in
// status 6. 103: status 2 without key. 104: status 2 of a customer without NF-e address. 105:
// an industrialisation return (operation 124) of lots from two receipts; 106: a sale (101) with
// two items cut to lengths and one without.
const QString kImpFixture = QStringLiteral(R"(
INSERT INTO PG_Parametro (ID_Empresa, Nota_Fiscal_Eletronica) VALUES (1, 'S');
INSERT INTO CA_Parametro (ID_Parametro, Prefixo_Grupo_Nome_Fantasia) VALUES (1, 'Grupo Vx');
INSERT INTO CQ_Parametro (ID_Empresa, Endereco_Rede_Impr_Certif) VALUES (1, 'impressora-cq');
INSERT INTO FA_Parametro (ID_Empresa, Qtde_Max_de_Linhas_por_NF) VALUES (1, 65);
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES (1, 1, 'Série 1', '2016-01-01', '1');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado, Nome_Estado) VALUES (55, 35, 'SP', 'São Paulo');
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES (55, 35, 3548708, 'São Bernardo do Campo');
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa, ID_Pais, Codigo_Estado, ID_Municipio, ID_Terceiro_Empresa_Atual, Razao_Social_Empresa,
                        Nome_Fantasia_Empresa, Empresa_Disponivel) VALUES
  (1, '12345678000195', 55, 35, 3548708, 900, 'Vandrelux Aços Planos Ltda', 'Vandrelux', 'S');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, CNPJ_CPF, EMail_NFE, Endereco, Numero, Complemento, Bairro,
                         CEP, ID_Pais, Codigo_Estado, ID_Municipio) VALUES
  (900, 1, 'Vandrelux Aços Planos Ltda', 'Vandrelux', '12345678000195', NULL, NULL, NULL, NULL, NULL, NULL, 55, 35, 3548708),
  (500, 1, 'ACME LTDA', 'ACME', '11222333000181', 'nfe@acme.example', 'Rua das Flores', 45, '', 'Centro', '09710000', 55, 35, 3548708),
  (501, 1, 'BETA LTDA', 'BETA', '11444777000161', '  ', 'Rua B', 1, 'Sala 2', 'Vila', '09720000', 55, 35, 3548708);
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto, Informar_Depto_Financeiro) VALUES
  (9, 1, '28 DIAS', ' S ');
INSERT INTO PG_Responsavel_Frete (ID_Responsavel_Frete, Descricao_Responsavel_Frete) VALUES (1, 'Emitente');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida) VALUES
  (1, 1, '101', 'S', 'Venda'), (1, 2, '124', 'S', 'Industrialização efetuada'), (1, 20, '901', 'E', 'Entrada para industrialização');
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, Endereco_EMail_Externo) VALUES
  (3, 'Clara', 'clara', 'S', 'a@x.com'), (4, 'Bruno', 'bruno', 'S', 'b@y.com'), (5, 'Dora', 'dora', 'S', 'c@z.com');
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES
  (1, 1, 52, 'S'), (1, 1, 110, 'S'), (1, 3, 174, 'S'), (1, 4, 174, 'S'), (2, 5, 174, 'S');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Representante, ID_Resp_Emissao_NF,
                            ID_Status_Faturamento, Chave_Acesso_NFE, NFE_Tipo_de_Emissao, Data_Emissao_NF_Fat, Nota_Fiscal_de_Entrada,
                            ID_Responsavel_Frete, Valor_Total_NF_Fat) VALUES
  (1, 101, 1, 500, 9, 0, 1, 2, '35261212345678000195550010000001011000001017', 1, '2026-12-10', 'N', 1, 2625),
  (1, 102, 1, 500, 9, 0, 1, 6, '35261212345678000195550010000001025000001023', 5, '2026-12-10', 'N', 1, 100),
  (1, 103, 1, 500, 9, 0, 1, 2, NULL, 1, '2026-12-10', 'N', 1, 100),
  (1, 104, 1, 501, NULL, 0, 1, 2, '35261212345678000195550010000001041000001041', 1, '2026-12-10', 'N', 1, 100),
  (1, 105, 1, 501, 9, 0, 1, 2, NULL, 1, '2026-12-11', 'N', 1, 1800),
  (1, 106, 1, 500, NULL, 0, 1, 2, NULL, 1, '2026-12-12', 'N', 1, 3000);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, Serie_Lote_Item_Fat,
                                 ID_Lote_Item_Fat, Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Preco_Unitario_Item_Fat,
                                 Valor_Item_Fat, ID_Pedido_Venda, ID_Pedido_Venda_Item) VALUES
  (1, 101, 1, 1, 1, 'A', 123, 'BOBINA', 'TON', 2.5, 1000, 2500, NULL, NULL),
  (1, 102, 1, 1, 1, 'A', 123, 'BOBINA', 'TON', 1, 100, 100, NULL, NULL),
  (1, 103, 1, 1, 1, 'A', 123, 'BOBINA', 'TON', 1, 100, 100, NULL, NULL),
  (1, 104, 1, 1, 1, NULL, NULL, 'SERVIÇO', 'TON', 1, 100, 100, NULL, NULL),
  (1, 105, 1, 1, 2, 'C', 88, 'TIRA', 'TON', 4, 150, 600, NULL, NULL),
  (1, 105, 2, 1, 2, 'C', 89, 'TIRA', 'TON', 8, 100, 800, NULL, NULL),
  (1, 105, 3, 1, 2, 'C', 90, 'CHAPA', 'TON', 4, 100, 400, NULL, NULL),
  (1, 106, 1, 1, 1, 'A', 123, 'CHAPA 2000', 'TON', 1.5, 1000, 1500, 123, 1),
  (1, 106, 2, 1, 1, 'A', 124, 'CHAPA 1500', 'TON', 1, 1000, 1000, NULL, NULL),
  (1, 106, 3, 1, 1, NULL, NULL, 'SERVIÇO DE CORTE', 'TON', 0.5, 1000, 500, NULL, NULL);
INSERT INTO FA_Nota_Fiscal_Item_Comprimento (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, Comprimento_Nota_Fiscal_Item,
                                             Qtde_Compr_Nota_Fiscal_Item, Codigo_Unidade, Cod_Mat_Cliente_Compr_NF_Item) VALUES
  (1, 1, 106, 1, 2000, 0.6, 'TON', 'AC-2000'), (1, 1, 106, 1, 3000, 0.9, 'TON', 'AC-3000'), (1, 1, 106, 2, 1500, 1, 'TON', NULL);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb, Data_Emissao_NF_Receb) VALUES
  (45, 1, 501, '1', 8812, '2026-11-03'), (46, 1, 501, '1', 8813, '2026-11-04');
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote, ID_Entrada_Saida) VALUES
  (45, 1, 'R', 501, 20), (46, 1, 'R', 502, 20);
INSERT INTO CO_Recebimento_Item_NF_Simbolica (ID_Recebimento, ID_Recebimento_Item, Nota_Fiscal_Simbolica_Numero, Nota_Fiscal_Serie,
                                              Data_de_Emissao) VALUES (45, 1, 77, '1', '2026-11-05 00:00:00');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote, Proprietario_Lote, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote)
  VALUES (1, 'R', 501, 'BOBINA DO CLIENTE', 501, NULL, NULL), (1, 'R', 502, 'BOBINA 2', 501, NULL, NULL),
         (1, 'C', 88, 'TIRA 300', 501, 'R', 501), (1, 'C', 89, 'TIRA 600', 501, 'R', 501), (1, 'C', 90, 'CHAPA 2000', 501, 'R', 502);
INSERT INTO FA_Nota_Fiscal_Retorno (ID_Nota_Fiscal_Retorno, ID_Serie, ID_Nota_Fiscal, ID_Recebimento, ID_Recebimento_Item, Valor_Mercadoria_Retorno)
  VALUES (1, 1, 105, 45, 1, 1200), (2, 1, 105, 46, 1, 300);
)");

// The fixture holds no certificate rows, so the certificates step that follows a print ends in
// this notice. Tests that let a print go through must expect it as well as the preview or the
// confirmation.
const QString kImpSemCertificados = QStringLiteral("Não há certificados a serem impressos, por favor verificar !!!");
// Serves two purposes: the exact text the window has to send after printing invoice 101, and the
// request that StatusCommand_RefusedToAUserWhoMayNotPrint sends by itself without a window. A
// change of tag order or spacing in the window's command breaks the comparison even if the server
// would still accept it.
const QString kImpStatus101 = QStringLiteral(
    "<alterar_status_fa_nota_fiscal><id_empresa>1</id_empresa><id_serie>1</id_serie><id_nota_fiscal>101</id_nota_fiscal>"
    "<id_status_faturamento>3</id_status_faturamento></alterar_status_fa_nota_fiscal>");

// googletest builds a new object of this class for each test, and the constructor hands the rows
// above to the base class. A test can therefore delete permissions or rewrite parameters without
// putting them back. The helpers share the session's record of sent commands, which grows through
// the whole test, so counts taken after a second print include the first.
class Impressao : public RegistroTeste {
protected:
    Impressao() : RegistroTeste(kImpFixture) { session.server.grant({QStringLiteral("FA_Nota_Fiscal")}); }

    // Opens the window and moves its dataset to the wanted invoice, because the menu items act on
    // the current row. A failed locate is reported by EXPECT but does not stop the test; later
    // failures in the same test may then come from the wrong row.
    std::unique_ptr<TfrmFA_Nota_Fiscal> janela(int numero)
    {
        auto w = abrir<TfrmFA_Nota_Fiscal>();
        EXPECT_TRUE(w->cdsFA_Nota_Fiscal.locate(QStringLiteral("ID_Nota_Fiscal"), vx::Value(qint64(numero))));
        return w;
    }

    // Runs the menu item synchronously: the preview and message boxes open inside trigger().
    // Expectations for them have to be registered before this call, since no test code runs
    // between the start of the print and its end.
    static void acionar(TfrmFA_Nota_Fiscal &w, const char *item) { find<QAction>(&w, QString::fromLatin1(item))->trigger(); }

    // The DANFE through the menu: its preview closed, then the certificates' absence.
    void danfe(TfrmFA_Nota_Fiscal &w, Modals &modals)
    {
        // Rejecting the preview only closes it and does not cancel the print. The first-print test
        // goes through this same handler and still finds status 3 afterwards.
        modals.expect("ReportPreview", [](QWidget &p) { reject(p); });
        messages.expect(Information, kImpSemCertificados, Answer::Ok, QStringLiteral("Impressão de Certificados"));
        acionar(w, "mniImprimir_DANFE");
        messages.verify();
    }

    // Texts of the mail commands in the order they were sent. With a special payment condition the
    // customer's mail is at index 0 and the finance mail at index 1.
    QStringList emails() const { return session.server.commandTexts(QStringLiteral("email_sender_externo")); }
    QStringList status() const { return session.server.commandTexts(QStringLiteral("alterar_status_fa_nota_fiscal")); }

    // Text that does not parse fails the EXPECT and gives a null element. Its children then read
    // as empty strings, so the callers' comparisons fail instead of crashing.
    static QDomElement raiz(const QString &texto)
    {
        QDomDocument d;
        EXPECT_TRUE(d.setContent(texto));
        return d.documentElement();
    }
};

// ---- DANFE ----

TEST_F(Impressao, Danfe_FirstPrintMailsThePdfSetsStatus3AndDeletesTheFile)
{
    // Condition 9 is flagged in the fixture, which would add a finance mail. Clearing the flag
    // before the window opens leaves the customer's mail alone, so the count of one below is
    // exact.
    session.server.exec(QStringLiteral("UPDATE PG_Condicao_Pagamento SET Informar_Depto_Financeiro = 'N';"));
    auto w = janela(101);
    Modals modals;
    danfe(*w, modals);

    const QStringList mails = emails();
    // ASSERT rather than EXPECT: with an empty list the at(0) below would be out of range.
    ASSERT_EQ(mails.size(), 1);
    const QDomElement m = raiz(mails.at(0));
    // Collects the child tags in document order, so the comparison below catches a missing, extra
    // or moved tag, which reading each tag by name would not.
    QStringList filhos;
    for (QDomElement e = m.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        filhos << e.tagName();
    EXPECT_EQ(filhos, QStringList({"assunto", "body_text", "to_adress", "formato_html", "id_empresa", "id_entidade", "anexo_encriptado",
                                   "nome_anexo_encriptado"}));
    // The invoice number is padded to seven digits, 101 becoming 0000101, in the subject, the body
    // and the attachment's name alike.
    EXPECT_EQ(m.firstChildElement("assunto").text(), "NF 0000101 - Vandrelux");
    EXPECT_EQ(m.firstChildElement("body_text").text(), "Segue arquivo PDF da NF 0000101 - Vandrelux");
    EXPECT_EQ(m.firstChildElement("to_adress").text(), "nfe@acme.example");
    EXPECT_EQ(m.firstChildElement("formato_html").text(), "N");
    EXPECT_EQ(m.firstChildElement("id_empresa").text(), "1");
    EXPECT_EQ(m.firstChildElement("id_entidade").text(), "1");
    EXPECT_EQ(m.firstChildElement("nome_anexo_encriptado").text(), "NF_0000101_Vandrelux.pdf");
    const QString base64 = m.firstChildElement("anexo_encriptado").text();
    // The attachment is Base64 wrapped with CRLF at 76 characters, which is 57 bytes of PDF a
    // line. The last line may be shorter, hence the upper bound for all of them.
    for (const QString &linha : base64.split(QStringLiteral("\r\n")))
        EXPECT_LE(linha.size(), 76);
    // The bound alone would also pass for lines cut too early. A full first line fixes the width
    // at exactly 76.
    EXPECT_EQ(base64.split(QStringLiteral("\r\n")).first().size(), 76);

    // Comparing the whole list checks two things at once: the command's text and that it was sent
    // once.
    EXPECT_EQ(status(), QStringList{kImpStatus101});
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Faturamento FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = 101")), "3");
    // The folder has to exist for the next check to mean anything; in a folder that was not
    // created, the file would be missing anyway.
    const QDir pasta(QDir(session.systemFolder()).filePath(QStringLiteral("Temporários")));
    EXPECT_TRUE(pasta.exists());
    // The PDF is written to disk only to be mailed. Its absence here, together with the attachment
    // read above, shows that it was removed after its content had been taken.
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("NF_0000101_Vandrelux.pdf"))));

    // The attachment read back by an independent PDF reader.
    const QByteArray pdf = QByteArray::fromBase64(base64.toLatin1());
    // QByteArray::fromBase64 skips characters outside the alphabet by default, so the CRLF breaks
    // need no removal before decoding.
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // A machine without the tool fails the test instead of skipping it, so the attachment cannot
    // go unchecked unnoticed.
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils, scripts/install-deps) is missing";
    {
        // The block limits the life of the temporary folder, which is deleted with its content
        // when dir goes out of scope. The reader has finished by then, because waitForFinished is
        // asserted inside the block.
        QTemporaryDir dir;
        QFile arquivo(dir.filePath(QStringLiteral("danfe.pdf")));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(pdf);
        // Closing flushes the buffered bytes. Without it the other process could open a file that
        // is still incomplete.
        arquivo.close();
        QProcess leitor;
        // The "-" as output name sends the extracted text to standard output, where it is read
        // below without a second file.
        leitor.start(pdftotext, {arquivo.fileName(), QStringLiteral("-")});
        ASSERT_TRUE(leitor.waitForFinished(60000));
        EXPECT_EQ(leitor.exitCode(), 0);
        const QString texto = QString::fromUtf8(leitor.readAllStandardOutput());
        // On failure the first 400 characters of the extracted text are shown, enough to tell an
        // empty page from a wrong one.
        EXPECT_TRUE(texto.contains(QStringLiteral("DANFE"))) << texto.left(400).toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("ACME LTDA")));
    }

    // A reprint (status 3) mails nothing; the status stays 3.
    danfe(*w, modals);
    // The list still holds the mail of the first print, so one in total means that the second
    // print added none.
    EXPECT_EQ(emails().size(), 1);
    // The status command, unlike the mail, is sent on each print: two prints, two commands,
    // although the second finds status 3 already set.
    EXPECT_EQ(status().size(), 2);
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Faturamento FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = 101")), "3");
}

// Uses the fixture's flag as it stands, ' S ' with blanks around it, so the flag has to be
// recognised after trimming. The customer's mail is not replaced: the finance mail comes second.
TEST_F(Impressao, Danfe_SpecialConditionMailsTheFinanceUsersOfTheCompany)
{
    auto w = janela(101);
    Modals modals;
    danfe(*w, modals);
    const QStringList mails = emails();
    ASSERT_EQ(mails.size(), 2);
    const QDomElement m = raiz(mails.at(1));
    // Users 3 and 4 hold behaviour 174 in company 1 and their addresses are joined with "; ". User
    // 5 holds it in company 2 alone and must not appear.
    EXPECT_EQ(m.firstChildElement("to_adress").text(), "a@x.com; b@y.com");
    EXPECT_EQ(m.firstChildElement("assunto").text(), "Nota Fiscal Emitida com Condição de Pagamento Especial - NF 0000101 - Vandrelux");
    // The expected text is taken from the window's own payment condition field, so the test
    // follows whatever form the window gives the description.
    EXPECT_EQ(m.firstChildElement("body_text").text(), "Nota Fiscal Emitida com a Condição de Pagamento: " + w->edtCondicao_Pagamento->text());
    EXPECT_EQ(m.firstChildElement("nome_anexo_encriptado").text(), "NF_0000101_Vandrelux.pdf");
    // Both mails carry the same PDF, compared as Base64 text. Two separately generated files could
    // differ, for instance in an embedded creation time, and would fail here.
    EXPECT_EQ(m.firstChildElement("anexo_encriptado").text(), raiz(mails.at(0)).firstChildElement("anexo_encriptado").text());
}

// Customer 501 has two blanks as its NF-e address, which count as no address. The invoice has no
// payment condition either, so no finance mail is due and the list has to be empty. The missing
// address stops the mail but not the print: the preview opens and the status goes from 2 to 3.
TEST_F(Impressao, Danfe_CustomerWithoutNfeAddress_WarnsMailsNothingStatusGoesOn)
{
    auto w = janela(104);
    Modals modals;
    // Queued ahead of the certificates notice because it appears first, before the print goes on.
    messages.expect(Information, QStringLiteral("O Cliente não possui e-mail de NF-e cadastrado. O DANFE não foi enviado por e-mail!"));
    modals.expect("ReportPreview", [](QWidget &p) { reject(p); });
    messages.expect(Information, kImpSemCertificados);
    acionar(*w, "mniImprimir_DANFE");
    messages.verify();
    EXPECT_TRUE(emails().isEmpty());
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Faturamento FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = 104")), "3");
}

// Invoice 102 has a customer with an address and the flagged condition 9, so both mails would be
// due on a normal first print. That none is sent comes from the contingency path and not from
// missing data.
TEST_F(Impressao, Danfe_ContingencyFsDa_WarnsPreviewsNoMailStatusStays6)
{
    auto w = janela(102);
    Modals modals;
    // This warning is registered before danfe() adds its own expectation, which keeps the order in
    // which the two messages appear: the form reminder first, the certificates notice last.
    messages.expect(Information, QStringLiteral("O processo de Emissão de NF-e em Contingência esta ativo. Favor verificar se o Formulário de "
                                                "Segurança esta corretamente inserido na impressora!!!"));
    danfe(*w, modals);
    EXPECT_TRUE(emails().isEmpty());
    EXPECT_TRUE(status().isEmpty());
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Faturamento FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = 102")), "6");
}

// One refusal: the label for the trace, the invoice to open, the SQL that brings the refusal about
// and the message expected. The texts are UTF-8 and have to be converted with fromUtf8, as the
// messages contain accented letters.
struct ImpRecusa_Caso {
    const char *nome;
    int nota;
    const char *preparo;
    const char *mensagem;
};

// Shows the order of the checks as well as their messages. The last case runs with the line limit
// at 0, NF-e switched off and behaviour 110 deleted, yet the status message is the one shown, so
// the status is checked before those three. A case added here has to take its place in that order,
// or an earlier check will answer for it.
TEST_F(Impressao, Danfe_Refusals_PrintNothingChangeNothing)
{
    const ImpRecusa_Caso casos[] = {
        // In the order the checks run backwards, so that each case keeps the changes before it.
        {"no access key yet", 103, "", "Aguarde a geração da Chave de Acesso da NF-e para imprimir o DANFE"},
        {"items and returns above the limit", 101, "UPDATE FA_Parametro SET Qtde_Max_de_Linhas_por_NF = 0;",
         "Impossível a impressão, quantidade de itens superior a 65 itens!!!"},
        {"company without NF-e", 101, "UPDATE PG_Parametro SET Nota_Fiscal_Eletronica = 'N';",
         "A empresa atual não está autorizada para a emissão de Notas Fiscais Eletrônicas!"},
        {"without behaviours 2 and 110", 101, "DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 110;",
         "O usuário atual não tem permissão para Imprimir Notas Fiscais."},
        {"status 5", 101, "UPDATE FA_Nota_Fiscal SET ID_Status_Faturamento = 5 WHERE ID_Nota_Fiscal = 101;",
         "Status atual da Nota Fiscal não permite a impressão!"},
    };
    for (const ImpRecusa_Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The window opens before the case's SQL runs. In the last case it loads invoice 101 with
        // status 2 and the row changes to 5 afterwards, so the refusal depends on the print
        // rereading the data when the item is triggered.
        auto w = janela(c.nota);
        session.server.exec(QString::fromUtf8(c.preparo));
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        acionar(*w, "mniImprimir_DANFE");
        messages.verify();
    }
    // Checked once after the loop, because the record covers all five attempts: none of them may
    // have sent a mail or a status command.
    EXPECT_TRUE(emails().isEmpty());
    EXPECT_TRUE(status().isEmpty());
}

// The server asks the session's user again: without 2 and 110 the status stays.
TEST_F(Impressao, StatusCommand_RefusedToAUserWhoMayNotPrint)
{
    session.server.exec(QStringLiteral("DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 110;"));
    // Sent straight to the server, past the checks that the window makes before printing. The
    // refusal arrives inside the reply, in mensagem_rejeicao, with the same wording as the
    // window's message.
    const QString resposta = Enviar_Comando_SFA(kImpStatus101);
    EXPECT_TRUE(resposta.contains(QStringLiteral("<mensagem_rejeicao>O usuário atual não tem permissão para Imprimir Notas Fiscais.</mensagem_rejeicao>")))
        << resposta.toStdString();
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Faturamento FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = 101")), "2");
    // Behaviour 110 stays deleted, so the success of the same command below rests on behaviour 2
    // alone. Either of the two is enough.
    session.server.exec(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                                       " VALUES (1, 1, 2, 'S');"));
    Enviar_Comando_SFA(kImpStatus101);
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Faturamento FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = 101")), "3") << "behaviour 2 will do";
}

// ---- Pre-printed invoice ----

TEST_F(Impressao, PrePrinted_InAnNfeCompanyIsRefused)
{
    // Invoice 101 prints as a DANFE in the tests above; what refuses it here is company 1's
    // Nota_Fiscal_Eletronica 'S'. The tests of the form print itself therefore need another
    // company.
    auto w = janela(101);
    messages.expect(Information, QStringLiteral("A empresa atual somente faz a emissão de Notas Fiscais Eletrônicas!"));
    acionar(*w, "mniImprimir_NF");
}

// Company 2 prints on forms; it sees company 1's invoices as the partner company (behaviour 76).
class ImpressaoFormulario : public RegistroTeste {
protected:
    // Adds company 2 to the common rows, with NF-e off and ID_Empresa_51 pointing to company 1,
    // and passes 2 as the session's company. Behaviours are held per company, so 110 and 52 have
    // to be granted again here; the grants for company 1 do not carry over.
    ImpressaoFormulario()
        : RegistroTeste(kImpFixture + QStringLiteral("INSERT INTO PG_Parametro (ID_Empresa, Nota_Fiscal_Eletronica, ID_Empresa_51) VALUES (2, 'N', 1);"
                                                     "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento,"
                                                     " Acesso_Permitido) VALUES (2, 1, 76, 'S'), (2, 1, 110, 'S'), (2, 1, 52, 'S');"),
                        2)
    {
        session.server.grant({QStringLiteral("FA_Nota_Fiscal")});
        // Stands in for the print object, registered under its class name, so that no printer is
        // needed. It runs while the menu item is being handled and stores what the window passed
        // on.
        vx::WindowRegistry::instance().addRunner(QStringLiteral("TRptImpressao_de_Nota_Fiscal"), [this](QWidget &w) {
            // The properties are copied before the simulated failure, so recebido is filled even
            // when the print throws.
            for (const char *nome : {"Constante_Impressao", "PI15", "PI20E", "Impressao_51", "ID_Nota_Fiscal", "ID_Serie", "ID_Entrada_Saida"})
                recebido[QString::fromLatin1(nome)] = vx::takeProperty(&w, nome);
            // Read when the print runs and not when the runner is registered, so a test can still
            // set falhar after the fixture is built.
            if (falhar)
                throw std::runtime_error("LPT1 ocupada");
            return 1;
        });
    }
    // The registry is a single instance that outlives the fixture, and the runner holds this. Left
    // registered, it would write into a destroyed object the next time the class name is run.
    ~ImpressaoFormulario() override { vx::WindowRegistry::instance().remove(QStringLiteral("TRptImpressao_de_Nota_Fiscal")); }

    std::unique_ptr<TfrmFA_Nota_Fiscal> janela(int numero)
    {
        auto w = abrir<TfrmFA_Nota_Fiscal>();
        EXPECT_TRUE(w->cdsFA_Nota_Fiscal.locate(QStringLiteral("ID_Nota_Fiscal"), vx::Value(qint64(numero))));
        return w;
    }
    // Property name to the value the window handed to the print object; empty until a print has
    // run.
    QVariantMap recebido;
    bool falhar = false;
};

// The exception's text is added as the last line of the message. No confirmation is expected, so
// after a failure the user is not asked whether the invoice came out well, and the status command
// is not sent.
TEST_F(ImpressaoFormulario, PrinterPortError_IsShownAndTheStatusStays)
{
    falhar = true;
    auto w = janela(101);
    messages.expect(Information, QStringLiteral("Erro de comunicação com a porta da impressora!!!\rVerifique se a nota fiscal foi impressa "
                                                "corretamente!!!\rLPT1 ocupada"));
    find<QAction>(w.get(), QStringLiteral("mniImprimir_NF"))->trigger();
    messages.verify();
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("alterar_status_fa_nota_fiscal")).isEmpty());
}

TEST_F(ImpressaoFormulario, PartnerCompanysInvoice_GetsThePclCodes_NoKeepsTheStatus)
{
    auto w = janela(101);
    messages.expect(Confirmation, QStringLiteral("ATENÇÃO!!! \rA Nota Fiscal foi impressa corretamente???"), Answer::No);
    find<QAction>(w.get(), QStringLiteral("mniImprimir_NF"))->trigger();
    messages.verify();
    // All three font fields get this one sequence when the invoice belongs to the partner company,
    // whereas the own invoice below gets a different code in each.
    const QByteArray pcl("\x1b(s20H\x1b(s4102T");
    EXPECT_EQ(recebido.value("Constante_Impressao").toByteArray(), pcl);
    EXPECT_EQ(recebido.value("PI15").toByteArray(), pcl);
    EXPECT_EQ(recebido.value("PI20E").toByteArray(), pcl);
    // Set because invoice 101 belongs to company 1, the one named in company 2's ID_Empresa_51.
    EXPECT_TRUE(recebido.value("Impressao_51").toBool());
    EXPECT_EQ(recebido.value("ID_Nota_Fiscal").toLongLong(), 101);
    EXPECT_EQ(recebido.value("ID_Serie").toLongLong(), 1);
    // Taken from the invoice's item, which is booked under operation 1. The next test covers an
    // invoice without items.
    EXPECT_EQ(recebido.value("ID_Entrada_Saida").toLongLong(), 1);
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("alterar_status_fa_nota_fiscal")).isEmpty());
}

// Invoice 201 belongs to the session's own company, so Impressao_51 is false and the ESC codes
// apply. The answer Yes is what sends the status command, and the certificates step follows it.
TEST_F(ImpressaoFormulario, OwnInvoice_GetsTheEscCodes_YesSetsStatus3)
{
    // Inserted before the window opens, so that its dataset contains the invoice. No item is added
    // on purpose: the operation then has to come from request 9, whose value 7 differs from the
    // operations of the fixture and cannot be mistaken for them.
    session.server.exec(QStringLiteral("INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Representante,"
                                       " ID_Resp_Emissao_NF, ID_Status_Faturamento, ID_Solicitacao_NF) VALUES (2, 201, 2, 500, 0, 1, 2, 9);"
                                       "INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, ID_Entrada_Saida) VALUES (9, 2, 7);"
                                       "INSERT INTO CQ_Parametro (ID_Empresa, Endereco_Rede_Impr_Certif) VALUES (2, 'impressora-cq');"));
    auto w = janela(201);
    messages.expect(Confirmation, QStringLiteral("ATENÇÃO!!! \rA Nota Fiscal foi impressa corretamente???"), Answer::Yes)
        .expect(Information, kImpSemCertificados);
    find<QAction>(w.get(), QStringLiteral("mniImprimir_NF"))->trigger();
    messages.verify();
    EXPECT_EQ(recebido.value("Constante_Impressao").toByteArray(), QByteArray("\x1b!\x01", 3));
    EXPECT_EQ(recebido.value("PI15").toByteArray(), QByteArray("\x1b!\x04", 3));
    EXPECT_EQ(recebido.value("PI20E").toByteArray(), QByteArray("\x1b!%"));
    EXPECT_FALSE(recebido.value("Impressao_51").toBool());
    EXPECT_EQ(recebido.value("ID_Entrada_Saida").toLongLong(), 7) << "the request's operation when the invoice has no items";
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("alterar_status_fa_nota_fiscal")),
              QStringList{"<alterar_status_fa_nota_fiscal><id_empresa>2</id_empresa><id_serie>2</id_serie><id_nota_fiscal>201</id_nota_fiscal>"
                          "<id_status_faturamento>3</id_status_faturamento></alterar_status_fa_nota_fiscal>"});
}

// ---- Returned-goods packing list ----

TEST_F(Impressao, ReturnList_OnlyForOperationsOnOthersMaterial)
{
    // The item of invoice 101 is booked under the operation with identifier '101', a sale; that
    // invoice and identifier share their digits is chance. The refusal comes before the server is
    // asked, as the empty command list below shows.
    auto w = janela(101);
    messages.expect(Information, QStringLiteral("A impressão de Romaneios de Retorno de Mercadoria somente é permitido para operações relativas à "
                                                "materiais de terceiros!"));
    acionar(*w, "mniImprimir_Romaneio_Retorno");
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("retornar_romaneiro_de_retorno_de_mercadoria")).isEmpty());
}

// Works in two stages. The menu item proves that the right command is sent and that a preview
// opens; the server's reply is then loaded into a second report object, whose laid-out page can be
// read field by field.
TEST_F(Impressao, ReturnList_FromTheServersReply_TwoGroupsWithTheirSums)
{
    auto w = janela(105);
    Modals modals;
    modals.expect("ReportPreview", [](QWidget &p) { reject(p); });
    acionar(*w, "mniImprimir_Romaneio_Retorno");
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("retornar_romaneiro_de_retorno_de_mercadoria")),
              QStringList{"<retornar_romaneiro_de_retorno_de_mercadoria><id_serie>1</id_serie><id_nota_fiscal>105</id_nota_fiscal>"
                          "</retornar_romaneiro_de_retorno_de_mercadoria>"});

    TrptFA_Romaneio_de_Retorno_de_Mercadoria romaneio;
    // Takes the reply of the last command sent, so nothing may be sent between the menu item and
    // this line. The XML has to be in place before Carregar(), and Carregar() has to run before
    // layout().
    romaneio.XML_Romaneio_de_Retorno_de_Mercadoria.setContent(session.server.commands().back().reply);
    romaneio.Carregar();
    const vx::report::PageModel modelo = romaneio.qrpRomaneio_de_Retorno_de_Mercadoria.layout();
    ASSERT_EQ(modelo.pageCount(), 1);
    const vx::report::Page &p = modelo.page(0);
    EXPECT_EQ(p.text(QStringLiteral("qrdbRazao_Social_do_Cliente")), "BETA LTDA");
    // The invoice's total, 600 + 800 + 400 over its three items, in Brazilian format. It is not
    // the sum of the returned values, which is 1.500,00.
    EXPECT_EQ(p.text(QStringLiteral("qrdbValor_Total_da_NF")), "1.800,00");
    // A lot number is its series followed by six digits, so R and 501 give R000501. Lots 88 and 89
    // come from R501 and lot 90 from R502, which makes the two groups.
    EXPECT_EQ(p.texts(QStringLiteral("qrdbNumero_do_Lote_Pai")), QStringList({"R000501", "R000502"}));
    EXPECT_EQ(p.texts(QStringLiteral("qrdbNumero_do_Lote_Filho")), QStringList({"C000088", "C000089", "C000090"}));
    // 1.200,00 shared 4 : 8 between the two tiras of R501; R502's 300,00 to its only lot.
    EXPECT_EQ(p.texts(QStringLiteral("qrdbValor_de_Mercadoria_Retornado")), QStringList({"400,00", "800,00", "300,00"}));
    EXPECT_EQ(p.texts(QStringLiteral("qrlTotal_NF")), QStringList({"Total NF 8812 : ", "Total NF 8813 : "}));
    // Added up per group: 4 + 8 = 12 for the first parent lot and 4 for the second, with three
    // decimals.
    EXPECT_EQ(p.texts(QStringLiteral("qrlTotal_Quantidade")), QStringList({"12,000", "4,000"}));
    EXPECT_EQ(p.texts(QStringLiteral("qrlTotal_Valor_Retornado")), QStringList({"1.200,00", "300,00"}));
    EXPECT_EQ(p.texts(QStringLiteral("qrdbNumero_Nota_Fiscal_Simbolica")), QStringList({"77"})) << "the second receipt has none";
    EXPECT_EQ(p.texts(QStringLiteral("qrlNF_Simbolica")), QStringList({"NF Simbólica"}));
    // Receipt padded to six digits and its item to two: receipt 45, item 1 gives 000045/01.
    EXPECT_EQ(p.texts(QStringLiteral("qrdbAR_Item")), QStringList({"000045/01", "000046/01"}));
}

TEST_F(Impressao, ReturnList_EmptyReply_NothingToPrint)
{
    // The invoice keeps operation 124, so the check on others' material passes and the refusal
    // comes from the empty result. No preview is registered, as none may open.
    session.server.exec(QStringLiteral("DELETE FROM CO_Recebimento_Item;"));
    auto w = janela(105);
    messages.expect(Information, QStringLiteral("Não existem informações a serem impressas"));
    acionar(*w, "mniImprimir_Romaneio_Retorno");
}

// The parent lots "b12" and "A10": two groups, A10 first whatever the case.
TEST(ImpressaoRomaneioRetorno, SortsByParentLotIgnoringCase_HidesAMissingSymbolicInvoice)
{
    // Builds one item of the reply. %4 fills both the series and the number of the symbolic
    // invoice, and %5 both quantities. All values go into a single arg() call, which replaces them
    // in one pass, so a value containing a percent sign and a digit would not be expanded again.
    // An empty simb leaves the date empty too.
    const auto item = [](const char *pai, const char *filho, const char *nf, const char *simb, const char *qtde, const char *valor) {
        return QStringLiteral("<item><razao_social_do_fornecedor>USINA</razao_social_do_fornecedor><aviso_de_recebimento>45"
                              "</aviso_de_recebimento><aviso_de_recebimento_item>1</aviso_de_recebimento_item>"
                              "<serie_nota_fiscal_de_entrada>1</serie_nota_fiscal_de_entrada><numero_nota_fiscal_de_entrada>%3"
                              "</numero_nota_fiscal_de_entrada><data_emissao_nota_fiscal_de_entrada>03/11/2026"
                              "</data_emissao_nota_fiscal_de_entrada><tipo_de_operacao_de_entrada>Entrada</tipo_de_operacao_de_entrada>"
                              "<razao_social_do_proprietario>DONO</razao_social_do_proprietario><serie_nota_fiscal_simbolica>%4"
                              "</serie_nota_fiscal_simbolica><numero_nota_fiscal_simbolica>%4</numero_nota_fiscal_simbolica>"
                              "<data_emissao_nota_fiscal_simbolica>%7</data_emissao_nota_fiscal_simbolica><numero_do_lote_pai>%1"
                              "</numero_do_lote_pai><descricao_do_lote_pai>PAI</descricao_do_lote_pai>"
                              "<quantidade_de_mercadoria_retornado>%5</quantidade_de_mercadoria_retornado>"
                              "<valor_de_mercadoria_retornado>%6</valor_de_mercadoria_retornado><numero_do_lote_filho>%2"
                              "</numero_do_lote_filho><descricao_do_lote_filho>FILHO</descricao_do_lote_filho>"
                              "<quantidade_do_item_da_nota_fiscal>%5</quantidade_do_item_da_nota_fiscal>"
                              "<valor_do_item_da_nota_fiscal>1</valor_do_item_da_nota_fiscal><pedido_de_compra_do_cliente>PC"
                              "</pedido_de_compra_do_cliente><codigo_material_do_cliente>CM</codigo_material_do_cliente></item>")
            .arg(QString::fromLatin1(pai), QString::fromLatin1(filho), QString::fromLatin1(nf), QString::fromLatin1(simb),
                 QString::fromLatin1(qtde), QString::fromLatin1(valor),
                 QString::fromLatin1(*simb ? "05/11/2026" : ""));
    };
    TrptFA_Romaneio_de_Retorno_de_Mercadoria romaneio;
    // Needs neither window nor server: the report reads just this document. The two b12 items are
    // placed around the A10 item, so they form one group only if the report sorts before it breaks
    // groups. Numbers use the decimal comma, as in the server's replies.
    ASSERT_TRUE(romaneio.XML_Romaneio_de_Retorno_de_Mercadoria.setContent(
        QStringLiteral("<r><id_serie>1</id_serie><id_nota_fiscal>124</id_nota_fiscal><razao_social_do_cliente>ACME</razao_social_do_cliente>"
                       "<condicao_de_pagamento>30 DIAS</condicao_de_pagamento><responsabilidade_do_frete>Emitente</responsabilidade_do_frete>"
                       "<valor_total_da_nf>1234567,5</valor_total_da_nf>")
        + item("b12", "C1", "900", "", "1,5", "10,25") + item("A10", "C2", "800", "77", "2", "5") + item("b12", "C3", "900", "", "0,25", "1")
        + QStringLiteral("</r>")));
    romaneio.Carregar();
    const vx::report::PageModel modelo = romaneio.qrpRomaneio_de_Retorno_de_Mercadoria.layout();
    ASSERT_EQ(modelo.pageCount(), 1);
    const vx::report::Page &p = modelo.page(0);
    // The plain 1234567,5 of the reply gets thousands points and a second decimal.
    EXPECT_EQ(p.text(QStringLiteral("qrdbValor_Total_da_NF")), "1.234.567,50");
    EXPECT_EQ(p.texts(QStringLiteral("qrdbNumero_do_Lote_Pai")), QStringList({"A10", "b12"}));
    // C1 and C3, apart in the reply, now stand together under b12 and in the order they were read.
    EXPECT_EQ(p.texts(QStringLiteral("qrdbNumero_do_Lote_Filho")), QStringList({"C2", "C1", "C3"}));
    EXPECT_EQ(p.texts(QStringLiteral("qrlTotal_NF")), QStringList({"Total NF 800 : ", "Total NF 900 : "}));
    // For b12, 1,5 + 0,25 = 1,750; A10 has its single 2.
    EXPECT_EQ(p.texts(QStringLiteral("qrlTotal_Quantidade")), QStringList({"2,000", "1,750"}));
    // For b12, 10,25 + 1 = 11,25; A10 has its single 5.
    EXPECT_EQ(p.texts(QStringLiteral("qrlTotal_Valor_Retornado")), QStringList({"5,00", "11,25"}));
    // Only A10's group has a symbolic invoice: b12's hides the three captions and values.
    for (const char *nome : {"qrlSerie_Simbolica", "qrlNF_Simbolica", "qrlEmissao_Simbolica", "qrdbSerie_Nota_Fiscal_Simbolica",
                             "qrdbNumero_Nota_Fiscal_Simbolica", "qrdbData_Emissao_NF_Simbolica"})
        EXPECT_EQ(p.find(QString::fromLatin1(nome)).size(), 1u) << nome;
    EXPECT_EQ(p.text(QStringLiteral("qrdbData_Emissao_NF_Simbolica")), "05/11/2026");
}

// The total "dez" stops the loading with an exception instead of passing as zero. No item is
// needed for that, and the test does not fix the exception's type.
TEST(ImpressaoRomaneioRetorno, AValueThatIsNotANumberRaises)
{
    TrptFA_Romaneio_de_Retorno_de_Mercadoria romaneio;
    ASSERT_TRUE(romaneio.XML_Romaneio_de_Retorno_de_Mercadoria.setContent(
        QStringLiteral("<r><id_nota_fiscal>1</id_nota_fiscal><valor_total_da_nf>dez</valor_total_da_nf></r>")));
    EXPECT_ANY_THROW(romaneio.Carregar());
}

// ---- Lengths packing list ----

TEST_F(Impressao, LengthsList_OnlyItemsWithLengths_TitleCustomerAndOrderLines)
{
    // The report is used without the window, so the test does by hand what a caller has to do: set
    // the four keys, fetch the items, run the before-print handler and then lay out the page. The
    // keys come first because Procurar_Itens_NF() takes no arguments.
    TrptRomaneio_de_Nota_Fiscal romaneio;
    romaneio.ID_Empresa = 1;
    romaneio.ID_Serie = 1;
    romaneio.ID_Nota_Fiscal = 106;
    romaneio.ID_Terceiro = 500;
    romaneio.Procurar_Itens_NF();
    romaneio.qrpRomaneio_de_Nota_FiscalBeforePrint();
    const vx::report::PageModel modelo = romaneio.qrpRomaneio_de_Nota_Fiscal.layout();
    ASSERT_EQ(modelo.pageCount(), 1);
    const vx::report::Page &p = modelo.page(0);
    // Six digits here, against the seven in the DANFE's mail and file name.
    EXPECT_EQ(p.text(QStringLiteral("qrlTitulo")), "Romaneio da NF: 000106");
    EXPECT_EQ(p.text(QStringLiteral("qrlCliente")), "Cliente: ACME LTDA");
    // Customer 500 has an empty complement, which is left out together with its separator, so no
    // double dash appears between the number and the district.
    EXPECT_EQ(p.text(QStringLiteral("qrlEndereco")), "Endereço: Rua das Flores, 45 - Centro - CEP: 09710000 - São Bernardo do Campo - SP");
    // Item 3 has no length rows and is left out. Item fields appear once per item, two values
    // each, while the length fields further down appear once per length, three values: two for
    // item 1 and one for item 2.
    EXPECT_EQ(p.texts(QStringLiteral("qrdbID_Nota_Fiscal_Item")), QStringList({"1", "2"}));
    EXPECT_EQ(p.texts(QStringLiteral("qrdbLote")), QStringList({"A000123", "A000124"}));
    // Item 2 has no sales order. Its field is still printed, but empty, instead of showing zeros
    // such as 000000/00.
    EXPECT_EQ(p.texts(QStringLiteral("qrdbPV_Item")), QStringList({"000123/01", ""}));
    EXPECT_EQ(p.texts(QStringLiteral("qrdbQuantidade_Item_Fat")), QStringList({"1,500 TON", "1,000 TON"}));
    // Item 2's length has no customer material code; the caption stays and the value after it is
    // empty.
    EXPECT_EQ(p.texts(QStringLiteral("qrdbCod_Mat_Cliente")),
              QStringList({"Cód. Mat. Cliente: AC-2000", "Cód. Mat. Cliente: AC-3000", "Cód. Mat. Cliente: "}));
    EXPECT_EQ(p.texts(QStringLiteral("qrdbComprimento")), QStringList({"Comprimento: 2000", "Comprimento: 3000", "Comprimento: 1500"}));
    EXPECT_EQ(p.texts(QStringLiteral("qrdbQtde_Compr")), QStringList({"Qtde.0,600 TON", "Qtde.0,900 TON", "Qtde.1,000 TON"}));

    // With a complement it comes after the number; an invoice without lengths prints no page.
    romaneio.ID_Terceiro = 501;
    romaneio.ID_Nota_Fiscal = 101;
    romaneio.Procurar_Itens_NF();
    romaneio.qrpRomaneio_de_Nota_FiscalBeforePrint();
    EXPECT_EQ(romaneio.qrpRomaneio_de_Nota_Fiscal.layout().pageCount(), 0);
    // With no page to read the address from, the line is checked by calling the static function
    // directly, with customer 501's data. The complement gets its own dash between number and
    // district.
    EXPECT_EQ(TrptRomaneio_de_Nota_Fiscal::Linha_Endereco(QStringLiteral("Rua B"), QStringLiteral("1"), QStringLiteral("Sala 2"),
                                                          QStringLiteral("Vila"), QStringLiteral("09720000"), QStringLiteral("São Bernardo do Campo"),
                                                          QStringLiteral("SP")),
              "Endereço: Rua B, 1 - Sala 2 - Vila - CEP: 09720000 - São Bernardo do Campo - SP");
}

// The first print runs with behaviour 110 in place and has to open a preview. The permission is
// then removed while the window stays open, so the refusals that follow show that it is looked up
// at each print and not just when the window opens.
TEST_F(Impressao, LengthsAndLabels_FromTheMenu)
{
    auto w = janela(106);
    Modals modals;
    modals.expect("ReportPreview", [](QWidget &p) { reject(p); });
    acionar(*w, "mniImprimir_Romaneio_Comprimentos");
    modals.verify();
    session.server.exec(QStringLiteral("DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 110;"));
    // Each item has its own wording, queued in the order of the triggers below. Invoice 106 is a
    // sale, which the return list would also refuse for its operation; the permission message
    // shows that the permission is checked first.
    messages.expect(Information, QStringLiteral("O usuário atual não tem permissão para Imprimir Romaneios"))
        .expect(Information, QStringLiteral("O usuário atual não tem permissão para Imprimir Etiquetas"))
        .expect(Information, QStringLiteral("O usuário atual não tem permissão para Imprimir Romaneio de Retorno de Mercadorias"));
    acionar(*w, "mniImprimir_Romaneio_Comprimentos");
    acionar(*w, "mniImprimir_Etiquetas");
    acionar(*w, "mniImprimir_Romaneio_Retorno");
}

} // namespace
