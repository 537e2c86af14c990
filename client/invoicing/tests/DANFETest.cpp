// The DANFE: its preparation (header only with an access key, the item texts, the returned goods
// apportioned from their receipt lines and the five totals, the refusal of a row with nothing to
// apportion) and its form, checked on the laid-out pages and, for the access key, by decoding the
// rendered page with an independent barcode reader (zbarimg) and by the key's own check digit.

#include "client/invoicing/Dados_DANFE.h"
#include "client/invoicing/UrptFA_Impressao_DANFE.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/report/Output.h"
#include "server/access/Sessions.h"
#include "server/commands/Commands.h"
#include "server/core/Database.h"
#include "server/core/InProcessConnection.h"
#include "server/core/ServerCore.h"
#include "server/demo/Demo.h"
#include "tests/support/PgCluster.h"
#include "tests/support/SchemaDatabases.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace vx::test;
using vx::report::Page;

namespace {

// The key stored with invoice 101 in the fixture below; both must change together. Its 44 digits
// are state 43, year and month 2612, the issuer's CNPJ, model 55, series 001, number 000000101,
// emission type 1, the code 12345678 and the check digit 6. The printed mask and the decoded
// barcode are compared with it.
const QString kDanfeChave101 = QStringLiteral("43261212345678000195550010000001011123456786");

// Company 1 (RS) with its own third party 900; customer 500 in the same state; carrier 7 with
// truck ABC1D23 through gate record 4. Invoice 101: three items (lot A/123 of purchase origin 3
// under operation 124, 3 pieces of lot B/77 of origin 5 at 12,12345, an item without lot) and two
// returned-goods rows of receipt 45 (lines 1 and 2: goods 3.600,00 + IPI 400,00, 10 t, return
// value 1.000,00), seven titles and a text of two lines, freight paid by the issuer. Invoice 102: one
// item under 125 and one returned row. 103: a returned row with nothing to apportion. 104: 80
// items. 105: contingency (type 5), freight by the recipient, no exit date. 106: no key yet.
const QString kDanfeFixture = QStringLiteral(R"(
INSERT INTO CA_Parametro (ID_Parametro, Prefixo_Grupo_Nome_Fantasia, Endereco_Portal_Consulta_NFe) VALUES (1, 'Grupo Vx', 'www.nfe.fazenda.gov.br/portal');
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES (1, 1, 'Série 1', '2016-01-01', '1');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado, Nome_Estado) VALUES (55, 43, 'RS', 'Rio Grande do Sul'), (55, 35, 'SP', 'São Paulo');
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES (55, 43, 1, 'Porto Alegre'), (55, 43, 2, 'Canoas');
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa, ID_Pais, Codigo_Estado, ID_Municipio, ID_Terceiro_Empresa_Atual, Razao_Social_Empresa,
                        Nome_Fantasia_Empresa, Empresa_Disponivel, Inscricao_Estadual_Empresa, Endereco_Empresa, Numero_Empresa,
                        Complemento_Empresa, Bairro_Empresa, CEP_Empresa) VALUES
  (1, '12345678000195', 55, 43, 1, 900, 'Vandrelux Aços Planos Ltda', 'Vandrelux - Sul', 'S', '0960012345', 'Av. das Indústrias', 1500,
   'Galpão 2 ', 'Distrito Industrial', '90200000'),
  (2, '12345678000276', 55, 43, 1, 901, 'Vandrelux Serviços Ltda', 'Vandrelux - Serviços', 'S', '0960054321', 'Av. das Indústrias', 1600,
   '', 'Distrito Industrial', '90200000');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, ID_Pais, Codigo_Estado, ID_Municipio, DDD_Comercial, Telefone_Comercial,
                         DDD_Fax, Telefone_Fax, Endereco, Numero, Complemento, Bairro, CEP, Inscricao_Estadual) VALUES
  (900, 1, 'Vandrelux Aços Planos Ltda', '12345678000195', 55, 43, 1, '51', '33334444', '51', '33335555', NULL, NULL, NULL, NULL, NULL, NULL),
  (500, 1, 'ACME INDÚSTRIA LTDA', '11222333000181', 55, 43, 2, '51', '40041234', NULL, NULL, 'Rua das Flores', 45, 'Sala 3', 'Centro',
   '92010000', '0240012345');
INSERT INTO PG_Responsavel_Frete (ID_Responsavel_Frete, Descricao_Responsavel_Frete) VALUES (1, 'Emitente'), (2, 'Destinatário');
INSERT INTO PG_Transportadora (ID_Transportadora, ID_Empresa, Tipo_de_Pessoa, Nome_Razao_Transportadora, CNPJ_CPF_Transportadora,
                               Inscr_Est_Transportadora, Endereco_Transportadora, Numero_Transportadora, Complemento_Transportadora,
                               Bairro_Transportadora, ID_Municipio, Codigo_Estado, ID_Pais, CEP_Transportadora, Transportadora_Disponivel) VALUES
  (7, 1, 'J', 'TRANSPORTES RÁPIDOS LTDA', '98765432000110', '1234567890', 'Rua do Porto', 100, 'Box 5', 'Navegantes', 1, 43, 55, '90240000', 'S');
INSERT INTO PG_Caminhao (ID_Caminhao, ID_Empresa, Placa, ID_Pais_Placa, Codigo_Estado_Placa) VALUES (3, 1, 'ABC1D23', 55, 43);
INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao, ID_Empresa) VALUES (4, 3, 1);
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida, NF_de_Servicos) VALUES
  (1, 1, '101', 'S', 'Venda de produção', 'N'), (1, 2, '124', 'S', 'Industrialização efetuada', 'N'),
  (1, 3, '125', 'S', 'Industrialização por encomenda', 'N'), (1, 4, NULL, 'S', 'Outras saídas', 'N'), (1, 9, '949', 'S', 'Outras', 'N');
INSERT INTO PG_Classificacao_Fiscal (Codigo_Classificacao_Fiscal, ID_Empresa, Classificacao_Fiscal, Reduzir_Base_ICMS, Interest_Reduzir_Base_ICMS)
  VALUES (20, 1, '7208.51.00', 'N', 'S');
INSERT INTO CE_Produto (ID_Produto, Descricao_Produto, Codigo_Unidade, Codigo_Classif_Fiscal) VALUES (10, 'Bobina de aço', 'TON', 20);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Origem_Compra, Descricao_Lote, Numero_Lote_Fornecedor, Volume_da_Usina_Mat_Terceiros) VALUES
  (1, 'A', 123, 3, 'BOBINA 2,00 X 1200', NULL, NULL), (1, 'B', 77, 5, 'CHAPA 3,00', NULL, NULL), (1, 'R', 501, 1, 'BOBINA DO CLIENTE', 'F-889', 'V12');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, Nota_Fiscal_Receb, Data_Emissao_NF_Receb) VALUES (45, 1, 8812, '2026-11-03'), (46, 1, 8813, '2026-11-04');
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote, ID_Produto, Codigo_Unidade,
                                 Quantidade_Recebida, Valor_Mercadoria_Receb_Item, IPI_Valor_Total_Receb_Item, IPI_Aliquota_Receb_Item, ICMS_Aliquota_Receb_Item,
                                 ICMS_Base_Receb_Item, ICMS_Valor_Receb_Item) VALUES
  (45, 1, 'R', 501, 10, 'TON', 10, 3600, 400, 11.11, 18, 3600, 648), (45, 2, 'R', 501, 10, 'TON', 10, 3600, 400, 11.11, 18, 3600, 648),
  (46, 1, 'R', 501, 10, 'TON', 10, 0, 0, 0, 0, 0, 0);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Chave_Acesso_NFE, NFE_Numero_Protocolo_Autoriz,
                            NFE_Data_Protocolo_Autoriz, NFE_Tipo_de_Emissao, Data_Emissao_NF_Fat, Data_Saida_NF_Fat, Nota_Fiscal_de_Entrada,
                            ID_Responsavel_Frete, ID_Transportadora, ID_PT_Entrada_Saida, ICMS_Base_Fat, ICMS_Valor_Total_Fat,
                            Valor_Total_Mercadoria_Fat, IPI_Valor_Total_Fat, Valor_Total_NF_Fat, Valor_Total_Frete_NF_Fat, Qtde_Vol_Transportados,
                            Especie_Vol_Transportados, Marca_Vol_Transportados, Peso_Total_Bruto_NF_Fat, Peso_Total_Liquido_NF_Fat) VALUES
  (1, 101, 1, 500, 2, '43261212345678000195550010000001011123456786', '143260000012345', '2026-12-10 14:30:05', 1, '2026-12-10',
   '2026-12-10 15:45:00', 'N', 1, 7, 4, 5000, 900, 5000, 250, 5250, 0, 3, 'BOBINA', 'VX', 5.1, 5.0),
  (1, 102, 1, 500, 2, '43261212345678000195550010000001021123456783', '143260000012346', '2026-12-10 14:31:00', 1, '2026-12-10',
   '2026-12-10 15:45:00', 'N', 1, 7, 4, 0, 0, 0, 0, 0, 0, 1, 'BOBINA', 'VX', 1, 1),
  (1, 103, 1, 500, 2, '43261212345678000195550010000001031123456780', '143260000012347', '2026-12-10 14:32:00', 1, '2026-12-10',
   NULL, 'N', 1, 7, 4, 0, 0, 0, 0, 0, 0, 1, 'BOBINA', 'VX', 1, 1),
  (1, 104, 1, 500, 2, '43261212345678000195550010000001041123456788', '143260000012348', '2026-12-10 14:33:00', 1, '2026-12-10',
   NULL, 'N', 1, 7, 4, 0, 0, 0, 0, 0, 0, 1, 'BOBINA', 'VX', 1, 1),
  (1, 105, 1, 500, 6, '43261212345678000195550010000001055123456788', NULL, NULL, 5, '2026-12-10 09:15:00',
   NULL, 'N', 2, 7, 4, 100, 18, 100, 0, 100, 0, 1, 'BOBINA', 'VX', 1, 1),
  (1, 106, 1, 500, 1, NULL, NULL, NULL, 1, '2026-12-10', NULL, 'N', 1, 7, 4, 0, 0, 0, 0, 0, 0, 1, 'BOBINA', 'VX', 1, 1);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, Serie_Lote_Item_Fat, ID_Lote_Item_Fat,
                                 ID_Produto_Item_Fat, Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Qtde_Pecas_Item_Fat,
                                 Preco_Unitario_Item_Fat, Valor_Item_Fat, ICMS_Aliquota_Item_Fat, IPI_Aliquota_Item_Fat, IPI_Valor_Item_Fat,
                                 Codigo_ICMS_CST) VALUES
  (1, 101, 1, 1, 2, 'A', 123, 10, ' BOBINA LAMINADA 2,00 ', 'TON', 2.5, NULL, 1000, 2500, 18, 5, 125, '00'),
  (1, 101, 2, 1, 1, 'B', 77, 10, 'CHAPA CORTADA', 'TON', 1.234, 3, 12.12345, 36.37, 12, 0, 0, '00'),
  (1, 101, 3, 1, 4, NULL, NULL, 10, 'SERVIÇO DE CORTE', 'TON', 1, NULL, 10, 10, 18, 0, 0, '41'),
  (1, 102, 1, 1, 3, 'A', 123, 10, 'BOBINA', 'TON', 1, NULL, 100, 100, 18, 0, 0, '00'),
  (1, 103, 1, 1, 2, 'A', 123, 10, 'BOBINA', 'TON', 1, NULL, 100, 100, 18, 0, 0, '00'),
  (1, 105, 1, 1, 1, 'A', 123, 10, 'BOBINA', 'TON', 1, NULL, 100, 100, 18, 0, 0, '00');
INSERT INTO FA_Nota_Fiscal_Retorno (ID_Nota_Fiscal_Retorno, ID_Serie, ID_Nota_Fiscal, ID_Recebimento, ID_Recebimento_Item, Valor_Mercadoria_Retorno) VALUES
  (1, 1, 101, 45, 2, 1000), (2, 1, 101, 45, 1, 1000), (3, 1, 102, 45, 1, 1000), (4, 1, 103, 46, 1, 500);
INSERT INTO FA_Nota_Fiscal_Texto (ID_Serie, ID_Nota_Fiscal, Texto_NF_Faturamento) VALUES
  (1, 101, ' Pedido de compra 4471.
Material conforme certificado. '), (1, 105, 'Entrega imediata.');
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Terceiro_Cobranca, ID_Especie_Titulo, Numero_Documento, FI_Numero_Titulo,
                       FI_Parcela_Titulo, Data_Emissao, Data_Vencimento, Titulo_Valor) VALUES
  (1, 1, 500, 500, 1, 101, '00000101', '7', '2026-12-10 00:00:00', '2027-06-08', 700),
  (2, 1, 500, 500, 1, 101, '00000101', '1', '2026-12-10 00:00:00', '2027-01-09', 100),
  (3, 1, 500, 500, 1, 101, '101', '3', '2026-12-10 00:00:00', '2027-03-10', 300),
  (4, 1, 500, 500, 1, 101, '00000101', '2', '2026-12-10 00:00:00', '2027-02-08', 200),
  (5, 1, 500, 500, 1, 101, '00000101', '5', '2026-12-10 00:00:00', '2027-05-09', 500),
  (6, 1, 500, 500, 1, 101, '00000101', '4', '2026-12-10 00:00:00', '2027-04-09', 400),
  (7, 1, 500, 500, 1, 101, '00000101', '6', '2026-12-10 00:00:00', '2027-06-01', 1600.5),
  (8, 1, 500, 500, 2, 101, '00000101', '1', '2026-12-10 00:00:00', '2027-01-01', 9),
  (9, 1, 500, 500, 2, 101, 'AB-77', '1', '2026-12-10 00:00:00', '2027-01-02', 9);
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida, NF_de_Servicos) VALUES
  (1, 5, '902', 'S', 'Retorno de mercadoria', 'N');
INSERT INTO FA_Solicitacao_NF_Item (ID_Solicitacao_NF, ID_Solicitacao_NF_Item, ID_Recebimento, ID_Recebimento_Item) VALUES (9, 1, 45, 1);
INSERT INTO CO_Recebimento_Item_NF_Simbolica (ID_Recebimento, ID_Recebimento_Item, Nota_Fiscal_Simbolica_Numero) VALUES (45, 1, 77);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote) VALUES
  (1, 'C', 88, 'BOBINA CORTADA', 'R', 501);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, Pedido_Compra_Cliente) VALUES (700, 1, 'PC-555');
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, Codigo_Material_no_Cliente) VALUES (700, 1, 1, 'CLI-77');
INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, Qtde_Pecas_Liberada) VALUES (31, 1, 12);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Chave_Acesso_NFE, Data_Emissao_NF_Fat,
                            Nota_Fiscal_de_Entrada, ID_Responsavel_Frete) VALUES
  (1, 107, 1, 500, 2, '43261212345678000195550010000001071123456780', '2026-12-10', 'N', 2);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, Serie_Lote_Item_Fat, ID_Lote_Item_Fat,
                                 ID_Produto_Item_Fat, Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, ID_Solicitacao_NF,
                                 ID_Solicitacao_NF_Item, ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Expedicao_Criada) VALUES
  (1, 107, 1, 1, 5, 'R', 501, 10, 'RETORNO', 'TON', 2.5, 9, 1, NULL, NULL, NULL),
  (1, 107, 2, 1, 1, 'C', 88, 10, 'BOBINA ', 'TON', 1, NULL, NULL, 700, 1, 31),
  (1, 107, 3, 1, 5, 'A', 123, 10, 'SEM RECEBIMENTO', 'TON', 1, NULL, NULL, NULL, NULL, NULL);
)");

// 80 items of invoice 104: three pages.
QString danfeItensLongos()
{
    // The rows have no lot, pieces or returned goods, so the length of the item list alone decides
    // how many pages invoice 104 takes.
    QString sql = QStringLiteral("INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, "
                                 "Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Preco_Unitario_Item_Fat, Valor_Item_Fat, Codigo_ICMS_CST) VALUES ");
    // %1 is the separator, empty for the first row, and %2 occurs twice, so one arg fills both the
    // item number and its description: row 2 gives ", (1, 104, 2, 1, 1, 'ITEM 2', ...".
    for (int i = 1; i <= 80; ++i)
        sql += QStringLiteral("%1(1, 104, %2, 1, 1, 'ITEM %2', 'TON', 1, 10, 10, '00')").arg(i > 1 ? QStringLiteral(", ") : QString()).arg(i);
    return sql + QStringLiteral(";\n");
}

// The access key's check digit: modulo 11 with weights 2 to 9 from the right (0 for rests 0 and 1).
QChar danfeDigitoChave(const QString &chave43)
{
    // For the key of invoice 101 the weighted sum is 632; 632 modulo 11 is 5, and 11 - 5 gives its
    // last digit, 6.
    int soma = 0, peso = 2;
    // The index is signed, so the loop can end by passing below zero. Starting at the last digit
    // gives that digit weight 2 whatever the length.
    for (qsizetype i = chave43.size() - 1; i >= 0; --i) {
        soma += chave43.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Rests 0 and 1 would give 11 and 10, which do not fit in one digit, hence the 0.
    return QChar(u'0' + (resto < 2 ? 0 : 11 - resto));
}

// The common ground of the DANFE tests: a server filled with the fixture above and a session that
// may use the invoice window. Tests of the preparation use TDados_DANFE alone; tests of the form
// go through danfe() and read the laid-out pages by item name.
class DANFE : public RegistroTeste {
protected:
    // The 80 items follow the fixture in the script because they belong to invoice 104, which the
    // fixture inserts. The grant gives the session the right to the invoice window's menu item.
    DANFE() : RegistroTeste(kDanfeFixture + danfeItensLongos()) { session.server.grant({"FA_Nota_Fiscal"}); }

    // The form with the prepared rows, counted and filled as the invoice window does.
    std::unique_ptr<TrptFA_Impressao_DANFE> danfe(TDados_DANFE &dados, int numero)
    {
        // EXPECT and not ASSERT, because a GoogleTest ASSERT can only be used in a function that
        // returns void. A refused preparation is reported and the form is still built.
        EXPECT_TRUE(dados.Preparar(1, 1, numero, 0));
        auto form = std::make_unique<TrptFA_Impressao_DANFE>();
        form->Carregar(dados);
        // The page total has to be known before the final layout, because the sheet text prints it
        // on each page, as in 01/03.
        form->Contar_Paginas();
        form->Preencher_Vencimentos_e_Valores_Duplicatas();
        form->Preencher_Dados_Adicionais_NFe();
        form->Preencher_Canhoto_Nota_Fiscal_Eletronica();
        return form;
    }

    // Gives the texts of the items with this name on one page, one for each printed row. It hides
    // the function of the same name in vx::test, which reads a data set column and must be called
    // with its full name inside these tests.
    static QStringList coluna(const Page &p, const char *nome) { return p.texts(QString::fromLatin1(nome)); }
};

// ---- Preparation ----

TEST_F(DANFE, Preparation_NumbersTheReturnedGoodsAfterTheItemsAndApportionsThem)
{
    // Invoice 101 has three items and two returned rows, so five rows are expected, with the
    // returned goods numbered 4 and 5 after the items.
    TDados_DANFE dados;
    ASSERT_TRUE(dados.Preparar(1, 1, 101, 0));
    vx::ClientDataSet &itens = dados.cdsFA_Impressao_DANFE_Item;
    ASSERT_EQ(itens.recordCount(), 5);
    QStringList numeros, csts, cfops, qtds, precos, ipis;
    // The columns are collected as lists so that one comparison checks the values and the row
    // order together.
    for (itens.first(); !itens.eof(); itens.next()) {
        numeros << itens.fieldByName(QStringLiteral("ID_Nota_Fiscal_Item"))->asString();
        csts << itens.fieldByName(QStringLiteral("Codigo_ICMS_CST"))->asString().trimmed();
        cfops << itens.fieldByName(QStringLiteral("CFOP_Item"))->asString().trimmed();
        qtds << itens.fieldByName(QStringLiteral("Qtd_Item_Fat"))->asDecimal().toString(3);
        precos << itens.fieldByName(QStringLiteral("Preco_Unitario_Item_Fat"))->asDecimal().toString(2);
        ipis << itens.fieldByName(QStringLiteral("IPI_Valor_Item_Fat"))->asDecimal().toString(2);
    }
    EXPECT_EQ(numeros, (QStringList{"1", "2", "3", "4", "5"}));
    // The items keep their own codes, while the returned rows both get 50.
    EXPECT_EQ(csts, (QStringList{"00", "00", "41", "50", "50"}));
    // Invoice 101 has an item under operation 124 and its returned goods go out as 902; the first
    // digit 5 is that of an operation inside the state, as issuer and customer are both in RS.
    EXPECT_EQ(cfops.mid(3), (QStringList{"5.902", "5.902"}));
    // Item 2 weighs 1,234 t but has 3 pieces, so it shows 3.000. Each returned row is 1.000,00 out
    // of a receipt line of 3.600,00 + 400,00, a quarter, and so a quarter of the 10 t: 2.500.
    EXPECT_EQ(qtds, (QStringList{"2.500", "3.000", "1.000", "2.500", "2.500"})); // pieces when there are any
    // The price agrees with the quantity: 2,5 t at 400,00 make the 1.000,00 returned.
    EXPECT_EQ(precos.mid(3), (QStringList{"400.00", "400.00"}));
    // A quarter of the receipt line's IPI of 400,00.
    EXPECT_EQ(ipis.mid(3), (QStringList{"100.00", "100.00"}));
    // Receipt line 1 comes first (ordered by receipt and line), described by its receipt.
    itens.setRecNo(4);
    EXPECT_EQ(itens.fieldByName(QStringLiteral("Descricao_Produto_Servico"))->asString(),
              QStringLiteral("NF: 0000008812 - 03/11/2026 Nº Lote Fornec: F-889 - BOBINA DO CLIENTE NF Simb.: 77 - Vol.Usina: V12"));
    EXPECT_EQ(itens.fieldByName(QStringLiteral("Numero_Lote"))->asString(), QStringLiteral("R000501"));
    // The bare code is kept beside the printable CFOP_Item, which has the state digit and the dot.
    EXPECT_EQ(itens.fieldByName(QStringLiteral("Identificador_CFOP"))->asString(), QStringLiteral("902"));
    // The class comes through product 10, registered as 7208.51.00, and loses its dots.
    EXPECT_EQ(itens.fieldByName(QStringLiteral("Classificacao_Fiscal"))->asString(), QStringLiteral("72085100"));
    // The header's totals plus the apportioned values: ICMS base 3.600 x 1/4, ICMS 648 x 1/4.
    EXPECT_EQ(dados.DANFE_Valor_Total_Produtos.toString(2), QStringLiteral("7000.00"));
    // 5.250,00 + 2 x 1.000,00. The returned value already includes its IPI, so the IPI is not
    // added a second time.
    EXPECT_EQ(dados.DANFE_Valor_Total_Nota_Fiscal.toString(2), QStringLiteral("7250.00"));
    // 5.000,00 from the header + 2 x 900,00.
    EXPECT_EQ(dados.DANFE_Valor_Base_Calculo_ICMS.toString(2), QStringLiteral("6800.00"));
    // 900,00 from the header + 2 x 162,00.
    EXPECT_EQ(dados.DANFE_Valor_ICMS.toString(2), QStringLiteral("1224.00"));
    // 250,00 from the header + 2 x 100,00.
    EXPECT_EQ(dados.DANFE_Valor_IPI.toString(2), QStringLiteral("450.00"));
    // Local rows only: nothing waits to be applied.
    EXPECT_EQ(itens.changeCount(), 0);
}

TEST_F(DANFE, Preparation_ItemTexts)
{
    // The first three rows of invoice 101 cover the three cases: a lot sold by weight, a lot sold
    // in pieces and an item without a lot.
    TDados_DANFE dados;
    ASSERT_TRUE(dados.Preparar(1, 1, 101, 0));
    vx::ClientDataSet &itens = dados.cdsFA_Impressao_DANFE_Item;
    itens.first();
    // The item's own description is used, without the blanks the fixture puts around it, and not
    // the description of lot A/123.
    EXPECT_EQ(itens.fieldByName(QStringLiteral("Descricao_Produto_Servico"))->asString(), QStringLiteral("BOBINA LAMINADA 2,00"));
    EXPECT_EQ(itens.fieldByName(QStringLiteral("Numero_Lote"))->asString(), QStringLiteral("A000123"));
    EXPECT_EQ(itens.fieldByName(QStringLiteral("Codigo_Unidade"))->asString(), QStringLiteral("TON"));
    // The fiscal class has N for the plain reduction and S for the interstate one, so an N shows
    // that the rule for sales inside the state was taken.
    EXPECT_EQ(itens.fieldByName(QStringLiteral("Reduzir_a_Base_do_ICMS"))->asString(), QStringLiteral("N")); // same state
    itens.next();
    // The unit follows the quantity: once the pieces replace the 1,234 t, TON would be false for
    // the 3 that is printed.
    EXPECT_EQ(itens.fieldByName(QStringLiteral("Codigo_Unidade"))->asString(), QStringLiteral("PCS"));
    itens.next();
    // An absent lot must give an empty text and not a padded 000000.
    EXPECT_EQ(itens.fieldByName(QStringLiteral("Numero_Lote"))->asString(), QString()); // no lot, no code
}

TEST_F(DANFE, Preparation_ItemDescriptions)
{
    // Invoice 107 has one item for each way a description is put together.
    TDados_DANFE dados;
    ASSERT_TRUE(dados.Preparar(1, 1, 107, 0));
    EXPECT_EQ(vx::test::coluna(dados.cdsFA_Impressao_DANFE_Item, QStringLiteral("Descricao_Produto_Servico")),
              (QStringList{"NF: 0000008812 - 03/11/2026 Nº Lote Fornec: F-889 - BOBINA DO CLIENTE NF Simb.: 77 - Vol.Usina: V12",
                           "BOBINA- Cód:CLI-77 - P.Compra:PC-555 - PÇ:12 - Vol.Usina:V12",
                           "BOBINA 2,00 X 1200"}));
}

TEST_F(DANFE, Preparation_A125InvoiceGivesThe925Code)
{
    // The item of invoice 102 is under 125, which turns the code of the returned goods into 925
    // where invoice 101, under 124, has 902.
    TDados_DANFE dados;
    ASSERT_TRUE(dados.Preparar(1, 1, 102, 0));
    dados.cdsFA_Impressao_DANFE_Item.last();
    // The last row is the returned one, as these rows are appended after the items; with a single
    // item it is number 2.
    EXPECT_EQ(dados.cdsFA_Impressao_DANFE_Item.fieldByName(QStringLiteral("CFOP_Item"))->asString(), QStringLiteral("5.925"));
    EXPECT_EQ(dados.cdsFA_Impressao_DANFE_Item.fieldByName(QStringLiteral("ID_Nota_Fiscal_Item"))->asInteger(), 2);
}

TEST_F(DANFE, Preparation_ARowWithNothingToApportionRefusesTheDANFE)
{
    messages.expect(Warning, QStringLiteral("Não é possível imprimir o DANFE: o Retorno de Mercadoria do AR 000046/01 não possui valor para rateio!"));
    TDados_DANFE dados;
    EXPECT_FALSE(dados.Preparar(1, 1, 103, 0));
    // The refusal leaves the invoice's single item as it was read.
    EXPECT_EQ(dados.cdsFA_Impressao_DANFE_Item.recordCount(), 1); // nothing appended
    // Fails the test if the announced warning did not appear; the false result alone would not
    // show why the DANFE was refused.
    messages.verify();
}

TEST_F(DANFE, Preparation_NoHeaderWithoutKeyOrFromAnotherCompany)
{
    TDados_DANFE dados;
    // Invoice 106 exists, but its access key is null.
    EXPECT_FALSE(dados.Preparar(1, 1, 106, 0));
    // Invoice 101 has a key but belongs to company 1, so the same series and number asked for
    // company 2 find nothing.
    EXPECT_FALSE(dados.Preparar(2, 1, 101, 0));
}

TEST_F(DANFE, Providers_ReadOnly)
{
    // The data set is bound directly to the provider, without TDados_DANFE, so that the test meets
    // the server's own refusal to write.
    vx::ClientDataSet cds;
    cds.bind(&session.server.connection(), QStringLiteral("SFA"), QStringLiteral("dspDANFE_FA_Nota_Fiscal"));
    cds.setCommandText(TDados_DANFE::Sentenca_DANFE_Nota_Fiscal(1, 1, 101));
    cds.open();
    ASSERT_EQ(cds.recordCount(), 1);
    // The client's read-only mark is lifted on purpose; otherwise the change might be stopped
    // before it reached the server.
    cds.fieldByName(QStringLiteral("Especie_Vol_Transportados"))->setReadOnly(false);
    cds.edit();
    cds.fieldByName(QStringLiteral("Especie_Vol_Transportados"))->setAsString(QStringLiteral("CAIXA"));
    cds.post();
    // The server may refuse by counting an error or by throwing, and both are accepted. What
    // decides the test is the stored value read afterwards.
    try {
        EXPECT_GT(cds.applyUpdates(0), 0);
    } catch (const std::exception &) {
    }
    EXPECT_EQ(servidor(QStringLiteral("SELECT Especie_Vol_Transportados FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = 101")), QStringLiteral("BOBINA"));
}

// ---- The form ----

TEST_F(DANFE, Report_FirstPageHeaderKeyStubAndTaxes)
{
    // The data is declared before the form and so is destroyed after it. The following tests keep
    // the same order.
    TDados_DANFE dados;
    auto form = danfe(dados, 101);
    const vx::report::PageModel model = form->qrpDANFE.layout();
    ASSERT_EQ(model.pageCount(), 1);
    const Page &p = model.page(0);
    EXPECT_EQ(p.text("qrlNumero_NF"), QStringLiteral("Nº: 000000101"));
    // The 01 after the bar is the total that Contar_Paginas found, and it agrees with the single
    // page laid out.
    EXPECT_EQ(p.text("qrlFolha"), QStringLiteral("FOLHA: 01/01"));
    // The fixture marks the invoice as not being an entry, and an outgoing invoice prints 1.
    EXPECT_EQ(p.text("qrlEntrada_Saida"), QStringLiteral("1"));
    EXPECT_EQ(p.text("qrlRazao_Social_Empresa"), QStringLiteral("Vandrelux Aços Planos Ltda"));
    // The complement is stored with a trailing blank, which is not printed.
    EXPECT_EQ(p.text("qrlEndereco_Empresa"), QStringLiteral("Av. das Indústrias, 1500 - Galpão 2"));
    EXPECT_EQ(p.text("qrlMunicipio_Empresa"), QStringLiteral("Porto Alegre / RS"));
    // The telephones are those of third party 900, which the company's row names as its own; the
    // company's row has no telephones in the fixture.
    EXPECT_EQ(p.text("qrlTelefones_Empresa"), QStringLiteral("Tel: (51)33334444 Fax: (51)33335555"));
    EXPECT_EQ(p.text("qrdbCNPJ_Empresa"), QStringLiteral("12.345.678/0001-95"));
    // The address of the portal comes from the parameter row and is not fixed in the form.
    EXPECT_EQ(p.text("qrlChave_Acesso"), QStringLiteral("CHAVE DE ACESSO DA NF-e  CONSULTA NO SITE www.nfe.fazenda.gov.br/portal"));
    EXPECT_EQ(p.text("qrdbProtocolo"), QStringLiteral("143260000012345 10/12/2026 14:30:05"));
    // The three items have different operations; the text printed is that of the first item's
    // operation, 124.
    EXPECT_EQ(p.text("qrdbNatureza_Operacao"), QStringLiteral("Industrialização efetuada"));

    // The printed key: the mask's groups, whose digits are the key with a right check digit.
    const QString impressa = p.text("qrdbChave_Acesso_NFE");
    // The group 112.345.678 joins two parts of the key, the emission type 1 and the eight-digit
    // code 12345678.
    EXPECT_EQ(impressa, QStringLiteral("43-26/12-12.345.678/0001-95-55-001-000.000.101-112.345.678-6"));
    QString digitos = impressa;
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    // ASSERT, because the lines below read fixed positions up to index 43.
    ASSERT_EQ(digitos.size(), 44);
    EXPECT_EQ(digitos, kDanfeChave101);
    // The digit is computed from the first 43 printed digits, so this check does not depend on the
    // constant above.
    EXPECT_EQ(danfeDigitoChave(digitos.left(43)), digitos.at(43));
    // The state, the year and month and the CNPJ take 2 + 4 + 14 digits, so the model starts at
    // index 20.
    EXPECT_EQ(digitos.mid(20, 2), QStringLiteral("55"));        // model
    // After the model come three digits of series: 20 + 2 + 3 = 25.
    EXPECT_EQ(digitos.mid(25, 9), QStringLiteral("000000101")); // number

    // The bars: 1/96-inch modules from the barcode box's left edge (181.5 mm into the bands, which
    // start 26 mm from the paper's edge), from 4.2 mm below the box's top (4.2 mm into the header,
    // 4 mm from the paper's top) to its lower edge.
    const auto barras = p.find(QStringLiteral("imgCodigo_Barras"));
    // An empty list must stop the test, since the loop would then check nothing.
    ASSERT_FALSE(barras.empty());
    // Both start far above any position on the paper, so the first bar replaces them.
    double esquerda = 1e9, estreita = 1e9;
    for (const vx::report::PageItem *barra : barras) {
        esquerda = std::min(esquerda, barra->rect.left());
        estreita = std::min(estreita, barra->rect.width());
        // 16 units of 1/96 inch are 4.23 mm, so the bars start 12.43 mm from the paper's top.
        EXPECT_NEAR(barra->rect.top(), 4.0 + 4.2 + 16 * 25.4 / 96, 0.01); // 16 units, "4.2 mm"
        // The lower edge is 4 + 4.2 + 23.3 = 31.5 mm from the paper's top, the same for all the
        // bars.
        EXPECT_NEAR(barra->rect.bottom(), 4.0 + 4.2 + 23.3, 0.01);
    }
    // The leftmost bar starts exactly at the box's edge, at 207.5 mm, with no blank space added
    // inside the box.
    EXPECT_NEAR(esquerda, 26.0 + 181.5, 0.01);
    // The narrowest bar is one module wide, 0.265 mm.
    EXPECT_NEAR(estreita, 25.4 / 96, 0.001);

    // The stub, on page 1.
    EXPECT_EQ(p.text("qrlCanhoto_Linha1"), QStringLiteral("RECEBEMOS DE VANDRELUX ACOS PLANOS LTDA  OS PRODUTOS CONSTANTES DA NOTA FISCAL 000000101"));
    // The stub runs along the side of the landscape page, so its texts are turned.
    EXPECT_EQ(p.item(QStringLiteral("qrlCanhoto_Linha1"))->rotation, 270);
    EXPECT_EQ(p.text("qrlCanhoto_Numero"), QStringLiteral("000000101"));
    EXPECT_EQ(p.text("qrlCanhoto_Serie"), QStringLiteral("SÉRIE 1"));
    // Only the part of the trade name after the separator goes on the stub.
    EXPECT_EQ(p.text("qrlCanhoto_Nome_Fantasia"), QStringLiteral("Sul"));
    const vx::report::PageItem *pontilhada = p.item(QStringLiteral("linPontilhada"));
    ASSERT_NE(pontilhada, nullptr);
    EXPECT_NEAR(pontilhada->rect.height(), 194.5, 0.01);
    EXPECT_EQ(pontilhada->style->penStyle, Qt::DotLine);
    ASSERT_NE(p.item(QStringLiteral("linCanhoto_Esquerda")), nullptr);
    // The stub's left line lies to the left of the dotted line, which separates the stub from the
    // rest of the page.
    EXPECT_LT(p.item(QStringLiteral("linCanhoto_Esquerda"))->rect.left(), pontilhada->rect.left());

    // Recipient and dates.
    EXPECT_EQ(p.text("qrdbRazao_Social"), QStringLiteral("ACME INDÚSTRIA LTDA"));
    EXPECT_EQ(p.text("qrdbCNPJ_CPF_Terceiro"), QStringLiteral("11.222.333/0001-81"));
    // The customer's number 45 is padded to five digits; the company's number 1500 above is
    // printed as it is.
    EXPECT_EQ(p.text("qrdbEndereco_Terceiro"), QStringLiteral("Rua das Flores, 00045 - Sala 3"));
    // The customer has no fax in the fixture, so the telephone stands alone without a separator.
    EXPECT_EQ(p.text("qrdbFone_Fax_Terceiro"), QStringLiteral("(51)40041234"));
    // The issue date is stored without a time, so no time is printed; invoice 105 below covers the
    // other case.
    EXPECT_EQ(p.text("qrdbData_Emissao"), QStringLiteral("10/12/2026"));
    // One stored moment, 15:45 on 10/12/2026, fills two boxes, the date here and the time in the
    // next.
    EXPECT_EQ(p.text("qrdbData_Saida"), QStringLiteral("10/12/2026"));
    EXPECT_EQ(p.text("qrdbHora_Saida"), QStringLiteral("15:45:00"));

    // Returned goods: the tax boxes print the prepared totals.
    EXPECT_EQ(p.text("qrdbBase_ICMS"), QStringLiteral("6.800,00"));
    EXPECT_EQ(p.text("qrdbValor_ICMS"), QStringLiteral("1.224,00"));
    EXPECT_EQ(p.text("qrdbValor_IPI"), QStringLiteral("450,00"));
    EXPECT_EQ(p.text("qrdbValor_Total_Produtos"), QStringLiteral("7.000,00"));
    EXPECT_EQ(p.text("qrdbValor_Total_Nota"), QStringLiteral("7.250,00"));

    // Carrier paid by the issuer: every detail.
    EXPECT_EQ(p.text("qrdbNome_Razao_Transportadora"), QStringLiteral("TRANSPORTES RÁPIDOS LTDA"));
    EXPECT_EQ(p.text("qrdbCNPJ_Transportadora"), QStringLiteral("98.765.432/0001-10"));
    EXPECT_EQ(p.text("qrdbEndereco_Transportadora"), QStringLiteral("Rua do Porto, 100 - Box 5 - Navegantes - 90240000"));
    EXPECT_EQ(p.text("qrdbMunicipio_Transportadora"), QStringLiteral("Porto Alegre"));
    EXPECT_EQ(p.text("qrdbUF_Transportadora"), QStringLiteral("RS"));
    EXPECT_EQ(p.text("qrdbInscricao_Transportadora"), QStringLiteral("1234567890"));
    // The plate is found through the invoice's gate record 4, which points to truck 3.
    EXPECT_EQ(p.text("qrdbPlaca"), QStringLiteral("ABC1D23"));
    EXPECT_EQ(p.text("qrdbPeso_Bruto"), QStringLiteral("5,100 TON"));

    // Memo: the invoice texts, trimmed, one a line.
    EXPECT_EQ(p.text("qrmDados_Adicionais"), QStringLiteral("Pedido de compra 4471.\nMaterial conforme certificado."));
}

TEST_F(DANFE, Report_InstalmentsTheSixEarliestOfSevenTitles)
{
    // The titles are inserted out of order of due date, and two titles of another kind share the
    // document number.
    TDados_DANFE dados;
    auto form = danfe(dados, 101);
    const Page p = form->qrpDANFE.layout().page(0);
    QStringList vencimentos, valores;
    for (int i = 0; i < 6; ++i) {
        // The slots are named with two digits, from 00 to 05.
        vencimentos << p.text(QStringLiteral("qrlVencimento_Fatura_%1").arg(i, 2, 10, QLatin1Char('0')));
        valores << p.text(QStringLiteral("qrlValor_Fatura_%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    // The seventh title, due on 08/06/2027, is left out. The one of 10/03/2027 has its number
    // stored as 101 without zeros and must still be found, and the two titles of kind 2, due on
    // the first days of January, must not take the first slots.
    EXPECT_EQ(vencimentos, (QStringList{"09/01/2027", "08/02/2027", "10/03/2027", "09/04/2027", "09/05/2027", "01/06/2027"}));
    EXPECT_EQ(valores, (QStringList{"100,00", "200,00", "300,00", "400,00", "500,00", "1.600,50"}));
}

TEST_F(DANFE, Report_ItemGridCells)
{
    TDados_DANFE dados;
    // The form is filled by hand and not with danfe(), because a row has to be changed between the
    // preparation and the loading.
    ASSERT_TRUE(dados.Preparar(1, 1, 101, 0));
    // The third item reaches the form without its code: the form takes its operation's.
    vx::ClientDataSet &itens = dados.cdsFA_Impressao_DANFE_Item;
    // Row 3 loses its code and moves to operation 9, whose code is 949. The 5.949 expected below
    // can then only come from the form's own lookup.
    itens.setRecNo(3);
    itens.edit();
    itens.fieldByName(QStringLiteral("Identificador_CFOP"))->setAsString(QString());
    itens.fieldByName(QStringLiteral("ID_Entrada_Saida"))->setAsInteger(9);
    itens.post();
    TrptFA_Impressao_DANFE form;
    form.Carregar(dados);
    // The instalments, the memo and the stub are not filled, as this test reads only the item
    // grid.
    form.Contar_Paginas();
    const Page p = form.qrpDANFE.layout().page(0);
    // The first digit comes from the purchase origin of the lot: 2 for lot A/123 with origin 3, 1
    // for lot B/77 with origin 5, and 0 for the item without a lot and the returned goods. The two
    // digits after it are the prepared code.
    EXPECT_EQ(coluna(p, "qrdbCST"), (QStringList{"200", "100", "041", "050", "050"}));
    EXPECT_EQ(coluna(p, "qrdbCFOP"), (QStringList{"5.124", "5.101", "5.949", "5.902", "5.902"}));
    EXPECT_EQ(coluna(p, "qrdbCodigo_Unidade"), (QStringList{"TON", "PCS", "TON", "TON", "TON"}));
    EXPECT_EQ(coluna(p, "qrdbQtd_Item_Fat"), (QStringList{"2,500", "3,000", "1,000", "2,500", "2,500"}));
    // A price shows two decimals unless it needs more: 1000 prints as 1.000,00 and 12.12345 keeps
    // its five.
    EXPECT_EQ(coluna(p, "qrdbPreco_Unitario_Item_Fat"), (QStringList{"1.000,00", "12,12345", "10,00", "400,00", "400,00"}));
    EXPECT_EQ(coluna(p, "qrdbIPI_Valor_Item_Fat"), (QStringList{"125,00", "0,00", "0,00", "100,00", "100,00"}));
    EXPECT_EQ(coluna(p, "qrdbICMS_Aliquota_Item_Fat").first(), QStringLiteral("18,00"));
    EXPECT_EQ(coluna(p, "qrdbClassificacao_Fiscal").first(), QStringLiteral("72085100"));
    // Five rows on page 1: the rules of each row run 10 x 3.97 mm.
    const auto regras = p.find(QStringLiteral("linColuna_00"));
    // One piece of the first column rule for each of the five rows.
    ASSERT_EQ(regras.size(), 5u);
    // A row's step is 15 units of 1/96 inch, or 3.97 mm, so the last row's rule is 39.69 mm long.
    EXPECT_NEAR(regras.back()->rect.height(), 10 * 15 * 25.4 / 96, 0.01);
    EXPECT_EQ(p.find(QStringLiteral("linColuna_12")).back()->rect.left(), p.find(QStringLiteral("linColuna_00")).back()->rect.left() + 264.6);
}

TEST_F(DANFE, Report_ContingencyRecipientPaysNoExitDate)
{
    // Invoice 105 has a key but no protocol, and is still prepared and printed.
    TDados_DANFE dados;
    auto form = danfe(dados, 105);
    const Page p = form->qrpDANFE.layout().page(0);
    // Emission type 5 puts the contingency line before the invoice's own text, not in its place.
    EXPECT_TRUE(p.text("qrmDados_Adicionais").startsWith(QStringLiteral("DANFE em Contingência - impresso em decorrência de problemas técnicos\nEntrega imediata.")));
    EXPECT_EQ(p.text("qrdbNome_Razao_Transportadora"), QStringLiteral("TRANSPORTES RÁPIDOS LTDA"));
    EXPECT_EQ(p.text("qrdbResponsavel_Frete"), QStringLiteral("Destinatário"));
    EXPECT_EQ(p.text("qrdbPlaca"), QStringLiteral("ABC1D23"));
    // When the recipient pays the freight, the carrier keeps only its name and the truck's plate,
    // and the other boxes stay blank. The two exit boxes are blank because the invoice has no exit
    // date.
    for (const char *vazio : {"qrdbCNPJ_Transportadora", "qrdbEndereco_Transportadora", "qrdbMunicipio_Transportadora", "qrdbUF_Transportadora",
                              "qrdbInscricao_Transportadora", "qrdbData_Saida", "qrdbHora_Saida"})
        EXPECT_EQ(p.text(QString::fromLatin1(vazio)), QString()) << vazio;
    // This issue date is stored with 09:15, so the time is printed after it.
    EXPECT_EQ(p.text("qrdbData_Emissao"), QStringLiteral("10/12/2026 09:15:00"));
    // Without returned goods the header's totals print; no titles leave six empty slots.
    EXPECT_EQ(p.text("qrdbValor_Total_Nota"), QStringLiteral("100,00"));
    EXPECT_EQ(p.text("qrlVencimento_Fatura_00"), QString());
    // The captions of the slots are printed even though there are no titles to fill them.
    EXPECT_EQ(p.text("qrlCaption_Vencimento_05"), QStringLiteral("VENCIMENTO"));
}

TEST_F(DANFE, Report_PhoneLinesOnlyWithAreaCodeAndNumber)
{
    // The company's party loses its area code but keeps its number, and the customer gains a
    // complete fax. The update has to come before the preparation, which reads these rows.
    session.server.exec(QStringLiteral("UPDATE PG_Terceiro SET DDD_Comercial = NULL WHERE ID_Terceiro = 900;\n"
                                       "UPDATE PG_Terceiro SET DDD_Fax = '51', Telefone_Fax = '40049999' WHERE ID_Terceiro = 500;"));
    TDados_DANFE dados;
    auto form = danfe(dados, 101);
    const Page p = form->qrpDANFE.layout().page(0);
    // A number without an area code is dropped together with its label, and the fax remains.
    EXPECT_EQ(p.text("qrlTelefones_Empresa"), QStringLiteral("Fax: (51)33335555"));
    EXPECT_EQ(p.text("qrdbFone_Fax_Terceiro"), QStringLiteral("(51)40041234 / (51)40049999"));
}

TEST_F(DANFE, Report_LaterPagesCarryOnlyHeaderItemsAndAdditionalData)
{
    // Invoice 104 has 80 items, enough to need a first, a middle and a last page.
    TDados_DANFE dados;
    auto form = danfe(dados, 104);
    // The total counted beforehand must agree with the pages of the real layout below, or the
    // sheet texts would announce another number.
    ASSERT_EQ(form->Total_Paginas, QStringLiteral("03"));
    const vx::report::PageModel model = form->qrpDANFE.layout();
    ASSERT_EQ(model.pageCount(), 3);
    const Page &p2 = model.page(1);
    EXPECT_EQ(p2.text("qrlFolha"), QStringLiteral("FOLHA: 02/03"));
    EXPECT_EQ(p2.text("qrlNumero_NF"), QStringLiteral("Nº: 000000104"));
    EXPECT_FALSE(p2.find(QStringLiteral("qrdbDescricao_Produto_Servico")).empty());
    // The last row's rules (n = 5 rows' length) end under the opaque footer box, painted after them.
    const auto regras = p2.find(QStringLiteral("linColuna_05"));
    ASSERT_FALSE(regras.empty());
    const vx::report::PageItem *rodape = p2.item(QStringLiteral("shpDados_Adicionais"));
    ASSERT_NE(rodape, nullptr);
    EXPECT_EQ(rodape->style->fill, QColor(Qt::white));
    // The rules do run past the top of the footer box; the white fill and the painting order
    // checked here are what hide their ends.
    EXPECT_GT(regras.back()->rect.bottom(), rodape->rect.top());
    // The two addresses are compared, which says something about the order only while the page
    // keeps its items one after another in a single list in painting order.
    EXPECT_GT(rodape, regras.back()); // later in the page's painting order
    EXPECT_NE(p2.item(QStringLiteral("qrmDados_Adicionais")), nullptr);
    // These items must be absent from the page, not just blank.
    for (const char *ausente : {"qrdbRazao_Social", "qrlVencimento_Fatura_00", "qrdbBase_ICMS", "qrdbNome_Razao_Transportadora",
                                "qrlTitulo_Numero_Lote", "qrlTitulo_Produtos", "linCanhoto_Esquerda", "linPontilhada", "qrlCanhoto_Nome_Fantasia"})
        EXPECT_EQ(p2.item(QString::fromLatin1(ausente)), nullptr) << ausente;
    // For these three only the text is checked, not whether an item was laid out.
    for (const char *vazio : {"qrlCanhoto_Linha1", "qrlCanhoto_Numero", "qrlCanhoto_Serie"})
        EXPECT_EQ(p2.text(QString::fromLatin1(vazio)), QString()) << vazio;
    // Page 1 still has its stub and headings; the last page its footer.
    EXPECT_NE(model.page(0).item(QStringLiteral("qrlTitulo_Numero_Lote")), nullptr);
    EXPECT_FALSE(model.page(0).text("qrlCanhoto_Linha1").isEmpty());
    EXPECT_NE(model.page(2).item(QStringLiteral("qrmDados_Adicionais")), nullptr);
    EXPECT_EQ(model.page(2).text("qrlFolha"), QStringLiteral("FOLHA: 03/03"));
}

TEST_F(DANFE, Report_KeyBarcodeDecodesWithAnIndependentReader)
{
    // The reader is an external program, so a machine without it skips the test and does not fail
    // it.
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty())
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    TDados_DANFE dados;
    auto form = danfe(dados, 101);
    const QImage pagina = vx::report::renderPage(form->qrpDANFE.layout().page(0), 300);
    // The folder and the picture in it are deleted when the test ends.
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("danfe.png"));
    ASSERT_TRUE(pagina.save(arquivo));
    QProcess zbar;
    // The reader prints the bare data without the name of the code or its statistics. It turns
    // every symbology off and then Code 128 on, so no other pattern on the page can be taken for a
    // barcode.
    zbar.start(zbarimg, {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sdisable"), QStringLiteral("-Scode128.enable"), arquivo});
    ASSERT_TRUE(zbar.waitForFinished(60000));
    // The reader ends its output with a line break, which is trimmed before the comparison.
    EXPECT_EQ(QString::fromLatin1(zbar.readAllStandardOutput()).trimmed(), kDanfeChave101);
}

TEST_F(DANFE, TradeNameOnTheStub)
{
    // The first and third calls give no group prefix: the first name is still shortened, the third
    // stays whole. In the second call the name starts with the given prefix, which goes together
    // with the separator and the trailing blank.
    EXPECT_EQ(TrptFA_Impressao_DANFE::Nome_Fantasia_Canhoto(QStringLiteral("Vandrelux - Sul"), QString()), QStringLiteral("Sul"));
    EXPECT_EQ(TrptFA_Impressao_DANFE::Nome_Fantasia_Canhoto(QStringLiteral("Grupo Vx - Norte "), QStringLiteral("Grupo Vx")), QStringLiteral("Norte"));
    EXPECT_EQ(TrptFA_Impressao_DANFE::Nome_Fantasia_Canhoto(QStringLiteral("Grupo Vx - Norte"), QString()), QStringLiteral("Grupo Vx - Norte"));
}

// The demo's DANFEs: the authorised invoice with its returned goods and titles, the contingency
// invoice and the one of three pages.
TEST(DANFE_Demo, TheDemoInvoicesPrintTheirDANFE)
{
    // This test stands outside the fixture class: its session starts without the rows above, and
    // the demo supplies the data.
    ClientSession session(QString(), 1, 1);
    vx::server::createDemo(session.server.core(), QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0"));
    // Repeats the steps of DANFE::danfe, which a plain TEST cannot reach. The number is added to
    // the message because the same function prepares three invoices.
    const auto preparar = [](TDados_DANFE &dados, int numero) {
        EXPECT_TRUE(dados.Preparar(1, 1, numero, 0)) << numero;
        auto form = std::make_unique<TrptFA_Impressao_DANFE>();
        form->Carregar(dados);
        form->Contar_Paginas();
        form->Preencher_Vencimentos_e_Valores_Duplicatas();
        form->Preencher_Dados_Adicionais_NFe();
        form->Preencher_Canhoto_Nota_Fiscal_Eletronica();
        return form;
    };
    TDados_DANFE autorizada;
    auto danfe = preparar(autorizada, 15201);
    const vx::report::PageModel modelo = danfe->qrpDANFE.layout();
    ASSERT_EQ(modelo.pageCount(), 1);
    const Page &p = modelo.page(0);
    // Three items and two returned rows, with the same rules for the codes as in invoice 101
    // above.
    EXPECT_EQ(p.texts(QStringLiteral("qrdbCFOP")), (QStringList{"5.124", "5.101", "5.101", "5.902", "5.902"}));
    EXPECT_EQ(p.texts(QStringLiteral("qrdbCST")), (QStringList{"200", "100", "000", "050", "050"}));
    EXPECT_EQ(p.texts(QStringLiteral("qrdbCodigo_Unidade")).at(1), QStringLiteral("PCS"));
    // Slot 05 is the last of the six, so a date in it shows that all the slots are taken.
    EXPECT_EQ(p.text("qrlVencimento_Fatura_05"), QStringLiteral("09/06/2027"));
    EXPECT_EQ(p.text("qrdbValor_Total_Nota"), QStringLiteral("4.671,37"));
    // A trade name without a separator goes on the stub whole.
    EXPECT_EQ(p.text("qrlCanhoto_Nome_Fantasia"), QStringLiteral("Vandrelux Matriz"));
    QString chave = p.text("qrdbChave_Acesso_NFE");
    chave.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    ASSERT_EQ(chave.size(), 44);
    // The demo's key is not compared with a constant; it only has to be consistent with its own
    // check digit.
    EXPECT_EQ(danfeDigitoChave(chave.left(43)), chave.at(43));

    TDados_DANFE contingencia;
    // The form returned by preparar is a temporary that lives until the end of this statement,
    // long enough for its layout to be read.
    EXPECT_TRUE(preparar(contingencia, 15202)->qrpDANFE.layout().page(0).text("qrmDados_Adicionais").startsWith(QStringLiteral("DANFE em Contingência")));
    TDados_DANFE longa;
    auto tres = preparar(longa, 15203);
    EXPECT_EQ(tres->Total_Paginas, QStringLiteral("03"));
}

// The three selects give the same rows on PostgreSQL.
TEST_F(DANFE, Selects_SameRowsOnPostgreSQL)
{
    // Static, so one cluster serves the whole run of the program and is started only once.
    static vx::test::PgCluster cluster;
    if (!cluster.isRunning() && !cluster.start()) {
        // Where PostgreSQL is required its absence is a failure; elsewhere the test is skipped.
        if (vx::test::PgCluster::required())
            FAIL() << "PostgreSQL indisponível: " << cluster.error().toStdString();
        GTEST_SKIP() << "PostgreSQL indisponível";
    }
    vx::server::ServerCore core(vx::test::openSchemaPostgres(cluster));
    vx::server::registerAllCommands(core);
    // The 80 rows of invoice 104 are not loaded: the selects compared below ask only for invoice
    // 101.
    core.applyDdl(kDanfeFixture);
    // The user holds the invoice window's menu item there too.
    core.applyDdl(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                 "SELECT 1, 1, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'FA_Nota_Fiscal';"));
    vx::server::InProcessConnection conexao(core);
    // The second server gets a session of its own, opened on its own database and dated by that
    // database's clock.
    conexao.setSessionCredential(vx::server::sessions::open(core.database(), 1, 1, vx::Value(), vx::server::databaseNow(core.database())));
    // Runs one select through a provider as the client would and gives each row as one text. The
    // values are trimmed, so blanks that pad a column in one database only do not count as a
    // difference.
    const auto linhas = [](vx::AppServerConnection *c, const char *provider, const QString &sql) {
        vx::ClientDataSet cds;
        // The titles' provider belongs to the server module SFI, the other three to SFA.
        cds.bind(c, QString::fromLatin1(provider) == QLatin1String("dspFI_Titulo") ? QStringLiteral("SFI") : QStringLiteral("SFA"),
                 QString::fromLatin1(provider));
        cds.setCommandText(sql);
        cds.open();
        QStringList rows;
        for (cds.first(); !cds.eof(); cds.next()) {
            QStringList row;
            for (int i = 0; i < cds.fieldCount(); ++i)
                row << cds.field(i)->asString().trimmed();
            rows << row.join(QLatin1Char('|'));
        }
        return rows;
    };
    // The titles' select of the form is compared along with the three selects of the preparation.
    const struct {
        const char *provider;
        QString sql;
    } selects[] = {{"dspDANFE_FA_Nota_Fiscal", TDados_DANFE::Sentenca_DANFE_Nota_Fiscal(1, 1, 101)},
                   {"dspDANFE_FA_Nota_Fiscal_Item", TDados_DANFE::Sentenca_DANFE_Itens(1, 1, 101)},
                   {"dspDANFE_FA_Nota_Fiscal_Retorno", TDados_DANFE::Sentenca_DANFE_Retorno(1, 101)},
                   {"dspFI_Titulo", TrptFA_Impressao_DANFE::Sentenca_Vencimentos(1, 500, 101, QDate(2026, 12, 10))}};
    for (const auto &s : selects) {
        const QStringList sqlite = linhas(&session.server.connection(), s.provider, s.sql);
        // Without this check two empty results would pass as equal.
        EXPECT_FALSE(sqlite.isEmpty()) << s.provider;
        // The lists are compared in order, so a different sort on PostgreSQL would fail as well as
        // a different value.
        EXPECT_EQ(linhas(&conexao, s.provider, s.sql), sqlite) << s.provider;
    }
}

} // namespace
