// The title rows of a remittance batch as the server's select gives them: the payer is the
// collection third party or, without one, the title's own; a billing address wins over the
// payer's own; the NF-e key is the invoice's of the title's company, third party, number and
// issue date; an apostrophe in a name reads fine; a batch neither awaiting nor remitted gives no
// row; a loose-instruction batch reads its titles the same way, a title without collection third
// party with its own; the bank passes split the titles by the typeable line's bank, a null line with the others.

#include "client/finance/Conteudo_Layout.h"
#include "client/shell/tests/RegistroTeste.h"

using namespace vx::test;

namespace {

// Title 20 has collection third party 11 and title 21 has none; titles 22 to 24 are of species 5,
// with a typeable line beginning with 341, a null one and one beginning with 237. Three invoices
// carry number 500 so that each part of the key counts: series 3 differs from title 21 by third
// party and series 2 by one day, which leaves series 1. Batches 1, 2 and 3 have statuses 1, 2 and
// 3, and title 20 is in both 1 and 3. Loose batch 7 lists title 21 before 20, so ascending title
// numbers cannot explain its row order.
const QString kBordero = QStringLiteral(R"(
INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (55, 'Brasil');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado, Nome_Estado) VALUES (55, 35, 'SP', 'São Paulo'), (55, 41, 'PR', 'Paraná');
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES (55, 35, 3550308, 'São Paulo'), (55, 41, 4106902, 'Curitiba');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Endereco, Numero, Bairro, CEP,
  ID_Pais, Codigo_Estado, ID_Municipio) VALUES
  (10, 1, 'Forjaria', 'Forjaria D''Ávila Ltda', '11222333000181', 'J', 'Rua das Forjas  ', 10, 'Centro', '01001000', 55, 35, 3550308),
  (11, 1, 'Ana', 'Ana Souza', '12345678909', 'F', 'Rua Própria', NULL, 'Vila', '02002000', 55, 35, 3550308);
INSERT INTO PG_Terceiro_Cobranca (ID_Terceiro, Endereco_Cobranca, Numero_Cobranca, Bairro_Cobranca, CEP_Cobranca, ID_Municipio_Cobranca,
  Codigo_Estado_Cobranca, ID_Pais_Cobranca, DDD_Comercial_Cobranca, Telefone_Comercial_Cobranca, Nome_Contato_Cobranca, Telefone_Contato_Cobranca)
  VALUES (11, 'Avenida Paulista', 1000, 'Bela Vista', '01310100', 4106902, 41, 55, '11', '31450000', 'Renata', '11987654321');
INSERT INTO FI_Tipo_Instrucao_Bancaria (ID_Tipo_Instrucao_Bancaria, Descr_Tipo_Instrucao_Bancaria) VALUES (1, 'Remessa');
INSERT INTO FI_Instrucao_Bancaria (ID_Instrucao_Bancaria, ID_Tipo_Instrucao_Bancaria, Descr_Instrucao_Bancaria) VALUES (1, 1, 'Entrada de Títulos');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (4, 'Cobrança');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo, Numero_Registro_Banco, Agencia, Conta_Corrente, Conta_Corrente_Dig)
  VALUES (1, 51, 'Itaú Cobrança', 4, 341, 1520, '44557', '5');
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
  Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, Codigo_de_Barras_CPagar) VALUES
  (20, 1, 1, 10, 11, '00000123', '01', 123, '2024-03-05 00:00:00', '2024-04-05 00:00:00', 1, 1000, 900, NULL),
  (21, 1, 1, 10, NULL, '00000500', '01', 500, '2024-03-05 00:00:00', '2024-04-05 00:00:00', 1, 500, 500, NULL),
  (22, 1, 5, 10, 10, '00000600', '01', 600, '2024-03-05 00:00:00', '2024-04-05 00:00:00', 1, 300, 300,
   '34191090080000000000000000000000199990000030000'),
  (23, 1, 5, 10, 10, '00000601', '01', 601, '2024-03-05 00:00:00', '2024-04-05 00:00:00', 1, 300, 300, NULL),
  (24, 1, 5, 10, 10, '00000602', '01', 602, '2024-03-05 00:00:00', '2024-04-05 00:00:00', 1, 300, 300,
   '23790000090000000000000000000000199990000030000');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, Data_Emissao_NF_Fat, Chave_Acesso_NFE) VALUES
  (1, 500, 1, 10, '2024-03-05 00:00:00', '35240311222333000181550010000005001000005009'),
  (3, 500, 1, 11, '2024-03-05 00:00:00', '35240300000000000000550010000005001000000000'),
  (2, 500, 1, 10, '2024-03-06 00:00:00', '35240399999999999999550010000005001000000000');
INSERT INTO FI_Bordero (ID_Bordero, ID_Empresa, ID_Conta, ID_Status_Bordero, ID_Especie_Titulo, Bordero_Mensagem_01) VALUES
  (1, 1, 51, 1, 1, 'NÃO RECEBER APÓS O VENCIMENTO'), (2, 1, 51, 2, 5, NULL), (3, 1, 51, 3, 1, NULL);
INSERT INTO FI_Bordero_Item (ID_Bordero, ID_Bordero_Item, ID_Empresa, ID_Titulo, ID_Instrucao_Bancaria) VALUES
  (1, 1, 1, 20, 1), (1, 2, 1, 21, 1), (2, 1, 1, 22, 1), (2, 2, 1, 23, 1), (2, 3, 1, 24, 1), (3, 1, 1, 20, 1);
INSERT INTO FI_Bordero_Instrucao_Avulsa (ID_Bordero_Instrucao_Avulsa, ID_Empresa, ID_Conta, ID_Status_Bordero_Instr_Avulsa, ID_Especie_Titulo)
  VALUES (7, 1, 51, 1, 1), (8, 1, 51, 3, 1);
INSERT INTO FI_Bordero_Instrucao_Avulsa_Item (ID_Bordero_Instrucao_Avulsa, ID_Bordero_Instrucao_Avulsa_Item, ID_Empresa, ID_Titulo,
  ID_Instrucao_Bancaria) VALUES (7, 1, 1, 21, 1), (7, 2, 1, 20, 1), (8, 1, 1, 20, 1);
)");

class Dados_do_Bordero : public RegistroTeste {
protected:
    // The base is built first, with the script, so the session already exists when the body makes
    // the grant on FI_Bordero.
    Dados_do_Bordero() : RegistroTeste(kBordero) { session.server.grant({QStringLiteral("FI_Bordero")}); }
};

// Trims the value, so padding at either end does not fail a comparison, while extra spaces inside
// a composed address still do.
QString texto(const TLinha_Bordero &l, const char *coluna) { return l.texto(QString::fromLatin1(coluna)).trimmed(); }

} // namespace

TEST_F(Dados_do_Bordero, PayerBillingAddressAndNFeKey_ATitleWithoutCollectionThirdPartyReadWithItsOwn)
{
    const std::vector<TLinha_Bordero> linhas = Buscar_Dados_do_Bordero(1);
    // A wrong count ends the test here, before the rows are indexed below.
    ASSERT_EQ(linhas.size(), 2u);
    const TLinha_Bordero &cobranca = linhas[0];
    EXPECT_EQ(texto(cobranca, "ID_Titulo"), QStringLiteral("20"));
    EXPECT_EQ(texto(cobranca, "Razao_Social"), QStringLiteral("Ana Souza")) << "the collection third party pays";
    EXPECT_EQ(texto(cobranca, "Tipo_de_Pessoa"), QStringLiteral("F"));
    // Third party 11 also has a street of its own, without a number. The expected text joins the
    // two billing columns, the street and 1000, with a comma.
    EXPECT_EQ(texto(cobranca, "Endereco"), QStringLiteral("Avenida Paulista, 1000")) << "the billing street and number win";
    // City and state must follow the billing row too: third party 11's own address is in São
    // Paulo, while its billing row points to municipality 4106902 of state 41.
    EXPECT_EQ(texto(cobranca, "Municipio"), QStringLiteral("Curitiba"));
    EXPECT_EQ(texto(cobranca, "Estado"), QStringLiteral("PR"));
    EXPECT_EQ(texto(cobranca, "CEP"), QStringLiteral("01310100"));
    // The drawer stays the title's own third party 10 although 11 pays. The script doubles the
    // apostrophe for SQL; the stored name has one.
    EXPECT_EQ(texto(cobranca, "Razao_Social_Sacador"), QStringLiteral("Forjaria D'Ávila Ltda"));
    EXPECT_EQ(texto(cobranca, "Bordero_Mensagem_01"), QStringLiteral("NÃO RECEBER APÓS O VENCIMENTO"));
    EXPECT_EQ(texto(cobranca, "Agencia"), QStringLiteral("1520"));
    // Title 20 has number 123, which no invoice in the fixture has: the key comes back empty and
    // the row is still returned.
    EXPECT_EQ(texto(cobranca, "Chave_Acesso_NFE"), QString());

    const TEstado_Remessa estado;
    // 1000 less 900 is 100.00, written in cents as 10000 and filled with zeros on the left to the
    // 13 characters asked for.
    EXPECT_EQ(Conteudo_do_Item(11, Layout_Detalhe, 13, QString(), cobranca, estado).Texto, QStringLiteral("0000000010000")) << "value less balance";
    // The 25 characters are company 00001, account 00051 and title 000000000000020. The return
    // reader takes the same split of 5, 5 and 15 digits apart again to find the title.
    EXPECT_EQ(Conteudo_do_Item(30, Layout_Detalhe, 25, QString(), cobranca, estado).Texto, QStringLiteral("0000100051000000000000020"));

    const TLinha_Bordero &propria = linhas[1];
    EXPECT_EQ(texto(propria, "ID_Titulo"), QStringLiteral("21"));
    EXPECT_EQ(texto(propria, "Razao_Social"), QStringLiteral("Forjaria D'Ávila Ltda")) << "without a collection third party, its own";
    // The street is stored with two trailing spaces. They have to go before the number is joined
    // on, since the trim in texto does not reach the middle of the text.
    EXPECT_EQ(texto(propria, "Endereco"), QStringLiteral("Rua das Forjas, 10"));
    // Third party 10 has no billing row, so every part of the address falls back to its own
    // columns.
    EXPECT_EQ(texto(propria, "Municipio"), QStringLiteral("São Paulo"));
    EXPECT_EQ(texto(propria, "Chave_Acesso_NFE"), QStringLiteral("35240311222333000181550010000005001000005009"))
        << "the invoice of the title's company, third party, number and issue date";
    // Eight characters are asked for and the text comes in capitals; the eight letters of the
    // name's first word fill them exactly.
    EXPECT_EQ(Conteudo_do_Item(24, Layout_Detalhe, 8, QString(), propria, estado).Texto, QStringLiteral("FORJARIA")) << "a distinct guarantor";
}

TEST_F(Dados_do_Bordero, OnlyBatchesAwaitingOrRemitted_BankPassesSplitByTheLinesBank)
{
    // Batch 3 holds title 20, which batch 1 does return, so it is status 3 that empties the
    // result.
    EXPECT_TRUE(Buscar_Dados_do_Bordero(3).empty()) << "a cancelled batch";
    // Keeps the ids in row order, so the comparisons below check the order as well as the content.
    const auto titulos = [](const std::vector<TLinha_Bordero> &linhas) {
        QStringList ids;
        for (const TLinha_Bordero &l : linhas)
            ids << texto(l, "ID_Titulo");
        return ids;
    };
    EXPECT_EQ(titulos(Buscar_Dados_do_Bordero(2)), (QStringList{"22", "23", "24"}));
    // The batch's account 51 is of bank 341, and title 22 is the one whose line begins with 341.
    EXPECT_EQ(titulos(Buscar_Dados_do_Bordero(2, TFiltro_Banco::Mesmo_Banco)), (QStringList{"22"}));
    // The two passes together must give back the three titles of the full read. In SQL a null
    // compared with 341 is neither equal nor different, so a plain "different from" would lose
    // title 23 in both passes.
    EXPECT_EQ(titulos(Buscar_Dados_do_Bordero(2, TFiltro_Banco::Outros_Bancos)), (QStringList{"23", "24"})) << "a null line goes with the other banks";
}

TEST_F(Dados_do_Bordero, LooseInstructionBatch_ATitleWithoutCollectionThirdPartyIsReadWithItsOwn)
{
    // The third argument turns the read to the loose-instruction tables; the column names checked
    // below are otherwise those of a remittance batch.
    const std::vector<TLinha_Bordero> linhas = Buscar_Dados_do_Bordero(7, TFiltro_Banco::Todos, true);
    ASSERT_EQ(linhas.size(), 2u) << "no title of the batch is left out";
    // Title 21 is item 1 of the batch and title 20 is item 2, so the rows follow the items.
    EXPECT_EQ(texto(linhas[0], "ID_Titulo"), QStringLiteral("21"));
    EXPECT_EQ(texto(linhas[0], "Razao_Social"), QStringLiteral("Forjaria D'Ávila Ltda"));
    EXPECT_EQ(texto(linhas[0], "CNPJ_CPF"), QStringLiteral("11222333000181"));
    EXPECT_EQ(texto(linhas[0], "Endereco"), QStringLiteral("Rua das Forjas, 10"));
    EXPECT_EQ(texto(linhas[0], "ID_Bordero_Instrucao_Avulsa"), QStringLiteral("7"));
    EXPECT_EQ(texto(linhas[0], "ID_Conta_Bordero"), QStringLiteral("51"));
    // The batch row holds just the account; the bank number is reached through account 51.
    EXPECT_EQ(texto(linhas[0], "Numero_Registro_Banco"), QStringLiteral("341"));
    EXPECT_EQ(texto(linhas[1], "ID_Titulo"), QStringLiteral("20"));
    EXPECT_EQ(texto(linhas[1], "Razao_Social"), QStringLiteral("Ana Souza")) << "the collection third party pays";
    EXPECT_EQ(texto(linhas[1], "Endereco"), QStringLiteral("Avenida Paulista, 1000"));
    // Payer and drawer differ in this row: 11 pays, and the drawer's document is that of the
    // title's own third party 10.
    EXPECT_EQ(texto(linhas[1], "CNPJ_CPF_Sacador"), QStringLiteral("11222333000181"));
    EXPECT_EQ(Conteudo_do_Item(54, Layout_Detalhe, 1, QString(), linhas[1], TEstado_Remessa()).Texto, QStringLiteral("2"));
    // Loose batch 8 holds title 20 as well, so again the status alone keeps the row out.
    EXPECT_TRUE(Buscar_Dados_do_Bordero(8, TFiltro_Banco::Todos, true).empty()) << "a cancelled loose batch";
    // The two kinds of batch are numbered apart, and the fixture's remittance batches go from 1 to
    // 3. The flag therefore has to travel with the number, or another batch or none is read.
    EXPECT_TRUE(Buscar_Dados_do_Bordero(7).empty()) << "the number of a loose batch is not a remittance batch's";
}
