// The pre-printed invoice form on a printer port. The stream the printer receives is read
// back by an interpreter of the printer's own positioning (carriage return, line feeds,
// blanks, backspace overstrike, escape sequences) into a grid of form lines and columns, and
// the two-item invoice is compared byte for byte with a stream written by hand.

#include "client/invoicing/URptImpressao_de_Nota_Fiscal.h"
#include "client/shell/Conexao_Cliente.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/files/IniFile.h"
#include "tests/support/Papel_Impressora.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>

using namespace vx::test;

// Declared at global scope on purpose: inside the unnamed namespace below it would name a
// different function with internal linkage, and the call in the fixture's constructor would find
// no definition.
void registerWindows_URptImpressao_de_Nota_Fiscal();

namespace {

// Company 1 (fiscal post SBC-01, four header texts) and its customer ACME of São Bernardo do
// Campo. Invoice 101 (exit, condition 9, representative 7, a text of one line) holds a coil
// of sales order 123 (customer order 4471, material CLI-77) at 12,50 and three screws at
// 0,12345, classified 007 and 008; two duplicates.
const QString kNffFixture = QStringLiteral(R"(
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado, Nome_Estado) VALUES (55, 35, 'SP', 'São Paulo');
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES (55, 35, 3548708, 'São Bernardo do Campo');
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa, ID_Pais, Codigo_Estado, ID_Municipio, Razao_Social_Empresa, Nome_Fantasia_Empresa,
                        Empresa_Disponivel, Posto_Fiscal_da_Comarca) VALUES
  (1, '12345678000195', 55, 35, 3548708, 'Vandrelux Aços Planos Ltda', 'Vandrelux', 'S', 'SBC-01');
INSERT INTO FA_Linha_Cabecalho_Filial (ID_Empresa, Linha, Coluna, Texto_Linha, Condensado) VALUES
  (1, 6, 66, 'RUA DAS INDUSTRIAS 100', 'N'), (1, 7, 66, 'SAO BERNARDO DO CAMPO - SP', 'N'),
  (1, 10, 66, 'CNPJ 12.345.678/0001-95', 'S'), (1, 12, 99, 'IE 635.123.456.110', 'N');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, Tipo_de_Pessoa, CNPJ_CPF, Inscricao_Estadual, Endereco, Numero,
                         Complemento, Bairro, CEP, Telefone_Comercial, Telefone_Fax, ID_Pais, Codigo_Estado, ID_Municipio) VALUES
  (500, 1, 'ACME INDUSTRIA LTDA', 'ACME', 'J', '11222333000181', '123456789', 'Rua das Flores', 45, '', 'Centro', '09710000',
   '43211234', '43215678', 55, 35, 3548708);
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante) VALUES (7, 1, 'CARLOS MENDES');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida, Descricao_Nat_Oper_NF)
  VALUES (1, 1, '101', 'S', 'Venda', 'VENDA DE PRODUCAO');
INSERT INTO PG_Classificacao_Fiscal (Codigo_Classificacao_Fiscal, ID_Empresa, Classificacao_Fiscal) VALUES (7, 1, '7208.39.00'), (8, 1, '7318.15.00');
INSERT INTO CE_Produto (ID_Produto, Codigo_Classif_Fiscal) VALUES (10, 7), (11, 8);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, Pedido_Compra_Cliente) VALUES (123, 1, 500, '4471');
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Produto, Codigo_Material_no_Cliente) VALUES (123, 1, 10, 'CLI-77');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Representante, ID_Status_Faturamento,
                            Data_Emissao_NF_Fat, Nota_Fiscal_de_Entrada, CFOPS_NF_Fat, ID_Responsavel_Frete, ICMS_Base_Fat, ICMS_Valor_Total_Fat,
                            Valor_Total_Mercadoria_Fat, Valor_Total_NF_Fat, Qtde_Vol_Transportados, Especie_Vol_Transportados,
                            Marca_Vol_Transportados, Peso_Total_Bruto_NF_Fat, Peso_Total_Liquido_NF_Fat) VALUES
  (1, 101, 1, 500, 9, 7, 2, '2026-12-10', 'N', '5.101', 1, 2500, 450, 2500.37, 2500.37, 2, 'BOBINA', 'VX', 2.6, 2.5);
INSERT INTO FA_Nota_Fiscal_Texto (ID_Serie, ID_Nota_Fiscal, Texto_NF_Faturamento) VALUES (1, 101, ' Pedido de compra 4471 ');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, Serie_Lote_Item_Fat,
                                 ID_Lote_Item_Fat, ID_Produto_Item_Fat, Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat,
                                 Qtde_Pecas_Item_Fat, Preco_Unitario_Item_Fat, Valor_Item_Fat, ICMS_Aliquota_Item_Fat, IPI_Aliquota_Item_Fat,
                                 IPI_Valor_Item_Fat, ID_Pedido_Venda, ID_Pedido_Venda_Item) VALUES
  (1, 101, 1, 1, 1, 'A', 123, 99, 'BOBINA LAMINADA', 'TON', 200, 0, 12.5, 2500, 18, 0, 0, 123, 1),
  (1, 101, 2, 1, 1, NULL, NULL, 11, 'PARAFUSO', 'KG', 0.5, 3, 0.12345, 0.37, 18, 0, 0, NULL, NULL);
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Especie_Titulo, Numero_Documento, FI_Numero_Titulo, FI_Parcela_Titulo,
                       Data_Vencimento, Titulo_Valor) VALUES
  (1, 1, 500, 1, 101, '00000101', '02', '2027-02-08', 1250.37), (2, 1, 500, 1, 101, '00000101', '01', '2027-01-09', 1250);
)");

// The \r is part of the expected text. The window asks this question first, so the tests queue it
// ahead of any error or notice.
const QString kNffPergunta = QStringLiteral("Tem Certeza que você deseja imprimir essa nota Fiscal???\rA impressora está posicionada ???");
// Only the fixed beginning of the error text. It ends in \r because the cause follows on a new
// line, and each test that expects the error appends its own cause.
const QString kNffErro = QStringLiteral("Erro na Impressão da Nota Fiscal!!!\rCaso a mesma tenha sido impressa, cancele a Nota no sistema!!!\r");
const QString kNffNaoCabe = QStringLiteral("A Nota Fiscal não cabe no formulário pré-impresso (itens até a linha 52, parcelas até a linha 30, "
                                           "até 18 classificações fiscais). Impressão não efetuada!");
// The length counts the escape byte, the exclamation mark and the value byte, without the
// terminator. The tests search the stream for these same arrays, so a condensed field is
// recognised by kNffPI15 before it and kNffNormal after it.
const QByteArray kNffNormal("\x1b!\x01", 3);
const QByteArray kNffPI15("\x1b!\x04", 3);

using NffPapel = vx::test::Papel_Impressora;

// Gives each test its own database, settings entry and output path, so the tests may change or
// delete them freely. A test adjusts the data first, then opens the print, then reads what reached
// the port.
class NffFormulario : public RegistroTeste {
protected:
    NffFormulario() : RegistroTeste(kNffFixture)
    {
        session.server.grant({QStringLiteral("FA_Nota_Fiscal")});
        // The invoice window's tests stand their own runner in for this one and then remove it.
        registerWindows_URptImpressao_de_Nota_Fiscal();
        // An ordinary file path stands for the printer port. Nothing creates the file here, so its
        // absence after a run proves that the print never opened the port.
        porta = pasta.filePath(QStringLiteral("lpt1.prn"));
        // The window takes its port from this settings entry. It is written again for every test,
        // which undoes the tests that delete the settings file or blank the entry.
        vx::IniFile::write(TConexao_Cliente::Caminho_Arquivo(), QStringLiteral("IMPRESSORA_NF"), QStringLiteral("IMPR_DE_REDE_IMPRESSAO_NF"), porta);
    }

    // Opens the print as the invoice window does, for the dot-matrix printer or in PCL mode.
    void imprimir(bool pcl = false, vx::Answer resposta = vx::Answer::Yes)
    {
        // The answer has to be queued before the window opens, because the question comes up
        // during the opening.
        messages.expect(Confirmation, kNffPergunta, resposta);
        abrir(pcl);
    }
    // Separate from imprimir for the tests that expect a second message after the question and so
    // queue the whole sequence themselves.
    void abrir(bool pcl = false)
    {
        const QByteArray codigoPcl("\x1b(s20H\x1b(s4102T");
        // The parameters travel as Qt properties looked up by name. A misspelt name compiles and
        // merely creates a dynamic property that the window does not read, so the names must match
        // the window's exactly.
        vx::WindowRegistry::instance().open(QStringLiteral("TRptImpressao_de_Nota_Fiscal"), &session.main(), [&](QWidget &w) {
            w.setProperty("Constante_Impressao", pcl ? codigoPcl : kNffNormal);
            w.setProperty("PI15", pcl ? codigoPcl : kNffPI15);
            w.setProperty("PI20E", pcl ? codigoPcl : QByteArray("\x1b!%"));
            // Goes together with the PCL codes above: this flag selects the mode, while the three
            // code properties all carry the same sequence.
            w.setProperty("Impressao_51", pcl);
            w.setProperty("ID_Nota_Fiscal", 101);
            w.setProperty("ID_Serie", 1);
            w.setProperty("ID_Entrada_Saida", 1);
        });
    }

    // Uses EXPECT_TRUE because ASSERT_TRUE cannot be used in a function that returns a value. If
    // the file cannot be opened the test is marked failed and the result is empty. Without the
    // Text flag the carriage returns and line feeds arrive unchanged.
    QByteArray fluxo() const
    {
        QFile f(porta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << porta.toStdString();
        return f.readAll();
    }

    // Deletes the folder and the printed file when the fixture is destroyed, so no test sees the
    // output of another.
    QTemporaryDir pasta;
    QString porta;
};

TEST_F(NffFormulario, No_OpensNoPort)
{
    imprimir(false, vx::Answer::No);
    messages.verify();
    EXPECT_FALSE(QFile::exists(porta));
}

TEST_F(NffFormulario, MissingSettingsFile_ShowsTheErrorAndPrintsNothing)
{
    // The constructor has just written this file, so it must be removed after construction and
    // before abrir. The question is still expected, as the settings are needed only once the user
    // has said Yes.
    QFile::remove(TConexao_Cliente::Caminho_Arquivo());
    messages.expect(Confirmation, kNffPergunta, vx::Answer::Yes)
        .expect(Error, kNffErro + QStringLiteral("O arquivo \"%1\" não existe !!!").arg(TConexao_Cliente::Caminho_Arquivo()));
    abrir();
    messages.verify();
    EXPECT_FALSE(QFile::exists(porta));
}

TEST_F(NffFormulario, PortThatCannotBeOpened_ShowsTheErrorWithThePortsText)
{
    // Here the settings file exists but names no port, so the cause appended to the error comes
    // from the port and not from the settings.
    vx::IniFile::write(TConexao_Cliente::Caminho_Arquivo(), QStringLiteral("IMPRESSORA_NF"), QStringLiteral("IMPR_DE_REDE_IMPRESSAO_NF"), QString());
    messages.expect(Confirmation, kNffPergunta, vx::Answer::Yes)
        .expect(Error, kNffErro + QStringLiteral("Nenhuma porta de impressão foi informada."));
    abrir();
    messages.verify();
}

TEST_F(NffFormulario, TwoItemInvoice_MatchesTheHandWrittenStream)
{
    imprimir();
    messages.verify();
    // The path starts from VX_SOURCE_DIR, so the test does not depend on the working directory
    // when that variable is set. Any change in the stream, even another order of escape sequences
    // that prints the same page, means updating this file.
    QFile golden(QDir(qEnvironmentVariable("VX_SOURCE_DIR")).filePath(QStringLiteral("client/invoicing/tests/golden/nota_fiscal_101.prn")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
    EXPECT_EQ(fluxo(), golden.readAll());
}

TEST_F(NffFormulario, PositionsOnTheForm)
{
    imprimir();
    const QByteArray f = fluxo();
    // The literal is split because C is a hexadecimal digit: written together, \x1bC would be read
    // as one longer escape instead of the escape byte followed by the letter.
    ASSERT_TRUE(f.startsWith("\r\x1b" "CH"));
    ASSERT_TRUE(f.endsWith("\f"));
    // From here on em takes the form line, the first column and the number of columns, so the
    // expected text must be padded to exactly that width.
    const NffPapel papel(f);
    EXPECT_EQ(papel.controles.at(0).front(), QByteArray("\x1b" "CH"));
    EXPECT_EQ(papel.controles.at(1).front(), kNffNormal);
    // Header: exit mark, number, header texts, fiscal post, recipient.
    EXPECT_EQ(papel.em(5, 100, 2), QStringLiteral("XX"));
    // The invoice is stored with Nota_Fiscal_de_Entrada 'N', so the mark stands at column 100 and
    // the entry box at 111 stays blank.
    EXPECT_EQ(papel.em(5, 111, 2), QStringLiteral("  "));
    EXPECT_EQ(papel.em(5, 126, 6), QStringLiteral("000101"));
    EXPECT_EQ(papel.em(4, 1, 28), QStringLiteral("Representante: CARLOS MENDES"));
    // The stored text has a blank at each end. Finding it from column 1 shows that it is trimmed
    // before printing.
    EXPECT_EQ(papel.em(5, 1, 21), QStringLiteral("Pedido de compra 4471"));
    EXPECT_EQ(papel.em(10, 66, 23), QStringLiteral("CNPJ 12.345.678/0001-95"));
    EXPECT_EQ(papel.em(9, 76, 12), QStringLiteral("PFC - SBC-01"));
    EXPECT_EQ(papel.em(12, 48, 17), QStringLiteral("VENDA DE PRODUCAO"));
    EXPECT_EQ(papel.em(15, 101, 18), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(papel.em(15, 123, 10), QStringLiteral("10/12/2026"));
    // Only the first item has a sales order; the second has NULL there and adds nothing to the
    // list.
    EXPECT_EQ(papel.em(18, 1, 27), QStringLiteral("Nosso(s) Pedido(s) Nr.: 123"));
    // "São": the tilde struck over the a.
    EXPECT_EQ(papel.em(19, 48, 21), QStringLiteral("Sao Bernardo do Campo"));
    // Both characters share one cell: S is at column 48, so the a is at 49, and the backspace
    // returns to it for the tilde. em shows just the base letter.
    EXPECT_EQ(papel.celula(19, 49), QStringLiteral("a~"));
    EXPECT_TRUE(f.contains("Sa\b~o Bernardo"));
    // Without a billing row the recipient's address repeats on lines 21-22.
    EXPECT_EQ(papel.em(21, 58, 19), QStringLiteral("Rua das Flores Nr45"));
    EXPECT_EQ(papel.em(22, 48, 10), QStringLiteral("Centro Sao"));
    // Instalments by due date on lines 22 and 23; the legend's line 23 before the second one.
    EXPECT_EQ(papel.em(22, 99, 11), QStringLiteral("00000101/01"));
    EXPECT_EQ(papel.em(22, 111, 10), QStringLiteral("09/01/2027"));
    EXPECT_EQ(papel.em(22, 122, 12), QStringLiteral("    1.250,00"));
    EXPECT_EQ(papel.em(23, 99, 11), QStringLiteral("00000101/02"));
    EXPECT_EQ(papel.em(23, 122, 12), QStringLiteral("    1.250,37"));
    EXPECT_EQ(papel.texto(23, 1), QStringLiteral("007-7208.39.00"));
    // The second code begins at column 12 although the first has fourteen characters, which is
    // possible only in condensed print.
    EXPECT_EQ(papel.texto(23, 12), QStringLiteral("008-7318.15.00"));
    EXPECT_LT(f.indexOf(kNffPI15 + "008-7318.15.00"), f.indexOf("00000101/02"));
    // Items: the price of two decimals at 90, of five condensed at 93; pieces instead of weight.
    EXPECT_EQ(papel.em(31, 3, 7), QStringLiteral("A000123"));
    // The first item's own product, 99, has no row in CE_Produto. Code 007 is reached through its
    // order item 123/1, whose product 10 has classification 7. The second item has no order and
    // gets 008 from its own product 11.
    EXPECT_EQ(papel.em(31, 72, 3), QStringLiteral("007"));
    // Three letters of unit and nine places of quantity fill columns 80 to 91. This item has zero
    // pieces, so its unit and weight are printed.
    EXPECT_EQ(papel.em(31, 80, 12), QStringLiteral("TON  200,000"));
    // (columns 90 and 91 are the quantity's last two: the form's columns overlap there)
    EXPECT_EQ(papel.em(31, 92, 10), QStringLiteral("     12,50"));
    // Checked in the raw stream as well, because the grid gives the characters but not the pitch.
    // The return to kNffNormal matters: without it the fields that follow would stay condensed and
    // shift to the left.
    EXPECT_TRUE(f.contains(kNffPI15 + "     0,12345" + kNffNormal));
    EXPECT_EQ(papel.em(33, 93, 12), QStringLiteral("     0,12345"));
    EXPECT_EQ(papel.em(33, 80, 12), QStringLiteral("PCS        3"));
    // The order's detail line under the first item.
    EXPECT_EQ(papel.em(32, 14, 10), QStringLiteral("Cod:CLI-77"));
    EXPECT_EQ(papel.em(32, 38, 13), QStringLiteral("P.Compra:4471"));
    // Footer.
    EXPECT_EQ(papel.em(53, 69, 17), QStringLiteral("         2.500,37"));
    // Gross and net weight, twelve columns each with three decimals: 2.6 becomes 2,600 and 2.5
    // becomes 2,500.
    EXPECT_EQ(papel.em(62, 62, 24), QStringLiteral("       2,600       2,500"));
    EXPECT_EQ(papel.em(67, 120, 6), QStringLiteral("000101"));
    EXPECT_EQ(papel.em(68, 60, 43), QStringLiteral("FAVOR DEVOLVER CANHOTO ASSINADO E CARIMBADO"));
}

TEST_F(NffFormulario, EntryInvoiceWithoutInstalments_MarksColumn111_AndPrintsTheLegendAfterLine22)
{
    // Must run before imprimir, since the window reads the invoice when it opens.
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal SET Nota_Fiscal_de_Entrada = 'S'; DELETE FROM FI_Titulo;"));
    imprimir();
    const QByteArray f = fluxo();
    const NffPapel papel(f);
    EXPECT_EQ(papel.em(5, 111, 2), QStringLiteral("XX"));
    EXPECT_EQ(papel.em(5, 100, 2), QStringLiteral("  "));
    EXPECT_EQ(papel.em(22, 99, 30), QString(30, QLatin1Char(' ')));
    EXPECT_EQ(papel.texto(23, 1), QStringLiteral("007-7208.39.00"));
    EXPECT_EQ(papel.texto(23, 12), QStringLiteral("008-7318.15.00"));
    // The search text stops at "Sa" because the stream continues with a backspace and the tilde,
    // so the full word "Sao" does not occur in it.
    EXPECT_LT(f.indexOf("Centro Sa"), f.indexOf("007-7208.39.00"));
}

TEST_F(NffFormulario, SuframaCustomerInPclMode_DiscountLine_NoWeights_NoStub)
{
    // The parameter is updated and then inserted only if the table is empty, so it is set whether
    // or not the base data already has a row. 11222333 is the first eight digits of the customer's
    // CNPJ, 11222333000181.
    session.server.exec(QStringLiteral("UPDATE PG_Terceiro SET Nr_Inscricao_SUFRAMA = '200100400';"
                                       "UPDATE FA_Nota_Fiscal_Item SET Valor_ZFranca_Item_Fat = 175 WHERE ID_Nota_Fiscal_Item = 1;"
                                       "UPDATE CA_Parametro SET Raiz_CNPJ_Cliente_Sem_Peso = '11222333';"
                                       "INSERT INTO CA_Parametro (ID_Parametro, Raiz_CNPJ_Cliente_Sem_Peso) SELECT 1, '11222333'"
                                       " WHERE NOT EXISTS (SELECT 1 FROM CA_Parametro);"));
    imprimir(true);
    const QByteArray f = fluxo();
    const NffPapel papel(f);
    // The codes passed in by abrir are not what is expected here: in PCL mode the place held by
    // kNffNormal in the other mode starts with these two sequences.
    EXPECT_EQ(papel.controles.at(1).front(), QByteArray("\x1b(s4099T"));
    EXPECT_EQ(papel.controles.at(1).at(1), QByteArray("\x1b(s13H"));
    EXPECT_TRUE(papel.linhaVazia(34));
    EXPECT_EQ(papel.em(35, 15, 43), QStringLiteral("DESCONTO       7,00%       R$        175,00"));
    // The item prints its value before the discount, 2500 + 175 = 2.675,00, so that the discount
    // line brings it back to the stored 2500.
    EXPECT_EQ(papel.em(31, 102, 13), QStringLiteral("     2.675,00"));
    EXPECT_EQ(papel.em(62, 62, 24), QString(24, QLatin1Char(' ')));
    EXPECT_EQ(papel.em(62, 11, 6), QStringLiteral("BOBINA"));
    EXPECT_TRUE(papel.linhaVazia(67));
    EXPECT_TRUE(papel.linhaVazia(68));
    EXPECT_EQ(papel.linhaFormFeed, 62 + 1); // the form feed right after line 62
}

TEST_F(NffFormulario, TenInstalments_DoNotFit_AndNothingIsPrinted)
{
    QString titulos;
    for (int i = 3; i <= 10; ++i)
        titulos += QStringLiteral("INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Especie_Titulo, Numero_Documento, FI_Numero_Titulo,"
                                  " FI_Parcela_Titulo, Data_Vencimento, Titulo_Valor) VALUES (%1, 1, 500, 1, 101, '00000101', '%2', '2027-%2-08', 10);")
                       .arg(i)
                       .arg(i, 2, 10, QLatin1Char('0'));
    session.server.exec(titulos);
    messages.expect(Confirmation, kNffPergunta, vx::Answer::Yes).expect(Information, kNffNaoCabe);
    abrir();
    messages.verify();
    // The fit is checked before the port is opened, so a refused invoice leaves no partly printed
    // form.
    EXPECT_FALSE(QFile::exists(porta));
}

} // namespace
