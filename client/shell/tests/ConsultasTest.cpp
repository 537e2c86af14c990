// The one-value lookups against the in-process server: their selects, conversions and what
// a missing row or an id without meaning gives.

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"

#include "tests/support/ClientSession.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Company 1 is filled in, while company 2 exists with null state, own third party and parameters
// and has no CT_Parametro row, so tests can tell a null column from a missing row. Third party 100
// is company 1's own, in SP (55/35); 101 shares its state, 102 is in MG (55/31) and 103 in country
// 249. The stray blanks around some names and texts feed the trimming checks.
const char *kConsultasFixture = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, ID_Entidade_Pai) VALUES
  (1, '  Maria Souza', 'maria', 7), (2, NULL, 'sem_nome', NULL);
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa, ID_Pais, Codigo_Estado, ID_Terceiro_Empresa_Atual) VALUES
  (1, '11222333000181', 55, 35, 100), (2, '99888777000100', 55, NULL, NULL);
INSERT INTO PG_Parametro (ID_Empresa, ID_Empresa_51, ID_RespSist_Diretoria, ID_Produto_ICMS_Devido_Ret_Benef) VALUES
  (1, 2, 15, 900), (2, NULL, NULL, NULL);
INSERT INTO CT_Parametro (ID_Empresa, ID_Centro_Custo_Geral) VALUES (1, 40);
INSERT INTO PG_Centro_Custo_Grupo (ID_Centro_Custo_Grupo, Descr_Centro_Custo_Grupo) VALUES
  (3, 'Administração e Finanças Corporativas');
INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Centro_Custo_Grupo, Descricao_CC) VALUES (40, 3, 'Contabilidade');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado) VALUES (55, 35, 'SP'), (55, 31, 'MG');
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio, Codigo_Municipio_IBGE) VALUES
  (55, 35, 1, ' São Paulo', '3550308'), (55, 31, 2, 'Belo Horizonte', '3106200');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Inscricao_Estadual,
  Inscricao_Municipal, Nr_Inscricao_SUFRAMA, EMail_NFE, Endereco, Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio) VALUES
  (100, 1, 'Vandrelux', 'Vandrelux Aços Ltda', '11222333000181', '110.042.490.114', '  isento ', NULL,
   ' nfe@vandrelux.com.br ', ' Rua das Indústrias', 10, 'Centro', '01001000', 55, 35, 1),
  (101, 1, ' Cliente SP ', 'Cliente Paulista S.A.', NULL, NULL, ' 4.567.890 ', ' 200123 ', NULL,
   'Av. Brasil', 200, NULL, '01002000', 55, 35, 1),
  (102, 1, 'Cliente MG', 'Cliente Mineiro Ltda', '33444555000199', NULL, NULL, NULL, NULL,
   'Rua Minas', 5, 'Savassi', '30140000', 55, 31, 2),
  (103, 1, 'Usina FR', 'Usine Française', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 249, 0, 0),
  (104, 2, 'Filial', 'Filial Dois', '99888777000100', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 55, 31, 2);
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES
  (1, 1, 'Primeira', '2015-01-01 00:00:00', '1'), (2, 1, 'Segunda', '2016-01-01 00:00:00', '2'),
  (3, 2, 'Outra empresa', '2015-06-01 00:00:00', '1');
INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida) VALUES
  (7, 1, '924', 'E'), (8, 1, '5101', 'S');
INSERT INTO PG_Tipo_Tributacao (ID_Tipo_Tributacao, Descricao_Tipo_Tributacao) VALUES (1, 'Tributado');
INSERT INTO PG_ICMS_CST (ID_Tipo_Tributacao, Codigo_ICMS_CST, Descricao_ICMS_CST) VALUES (1, '00', 'Tributada integralmente');
INSERT INTO PG_PIS_COFINS_CST_Grupo (ID_PIS_COFINS_CST_Grupo, Descr_PIS_COFINS_CST_Grupo) VALUES (4, 'Operação tributável');
INSERT INTO PG_IPI_CST_Grupo (ID_Tipo_Tributacao, ID_IPI_CST_Grupo, Descricao_IPI_CST_Grupo) VALUES (1, 2, 'Saída tributada');
INSERT INTO PG_ICMS_Est_Orig_Est_Dest (ID_Pais_Origem, Codigo_Estado_Origem, ID_Pais_Destino, Codigo_Estado_Destino, Aliquota_ICMS)
  VALUES (55, 31, 55, 35, 12), (55, 35, 55, 35, 18);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor) VALUES (50, 1, 102), (51, 1, 103);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote) VALUES
  (50, 1, 'A', 200);
INSERT INTO CO_Contrato (ID_Contrato, ID_Status_Contrato) VALUES (5, 2), (6, NULL);
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (10, 2, 1);
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto, ID_Qualidade_Material) VALUES (20, 10, 30);
INSERT INTO CE_Tipo_Protetivo (ID_Tipo_Protetivo, Sigla_Tipo_Protetivo) VALUES (3, 'OL');
INSERT INTO CQ_Qualidade_Material_SubGrupo (ID_Qualidade_Material_SubGrupo, ID_Qualidade_Material_Grupo) VALUES (8, 81), (5, 51);
INSERT INTO CQ_Qualidade_Material_SubGrupo_Material (ID_Qualidade_Material_SubGrupo, ID_Qualidade_Material) VALUES (8, 30), (5, 30);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Proprietario_Lote, Numero_Lote_Fornecedor, Volume_da_Usina_Mat_Terceiros,
  Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote) VALUES
  (1, 'A', 100, 100, 'FORN-100', 'VOL-100', NULL, NULL),
  (1, 'A', 101, 102, 'FORN-101', 'VOL-101', NULL, NULL),
  (1, 'A', 200, 102, NULL, NULL, 'A', 100),
  (1, 'A', 201, 102, NULL, NULL, 'A', 101),
  (1, 'B', 300, 100, NULL, NULL, NULL, NULL);
INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote) VALUES
  (1, 'A', 200, '2016-03-01 08:00:00'), (1, 'A', 200, '2016-01-08 10:30:00'), (2, 'A', 200, '2015-01-01 00:00:00');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Tipo_Pedido_Venda) VALUES (70, 1, 102, 1);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV) VALUES
  (70, 1, '2016-02-10 00:00:00', 1500.5), (70, 2, '2016-02-10 00:00:00', 0);
INSERT INTO PR_Recurso (ID_Recurso, Perc_Maximo_Geracao_SubProduto) VALUES (1, 4.5);
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Recurso, Qtde_Processo_Prod_Lote_Pai,
  Perc_Maximo_Geracao_SubProduto) VALUES (60, 1, 1, 2500.25, 0), (60, 2, 1, NULL, 7.25);
INSERT INTO PG_Caminhao (ID_Caminhao, ID_Transportadora) VALUES (9, 44);
INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao) VALUES (1, 9), (2, NULL);
)";

struct Cfop {
    int terceiro;
    const char *tipo;
    int digito;
};

} // namespace

TEST(Consultas, PrimeiroDigitoCfop_ByStateCountryAndDirection)
{
    ClientSession session(QString::fromUtf8(kConsultasFixture));
    session.server.grant({"VD_Pedido_Venda"});
    // Company 1's own third party is in SP, so 101 is in-state (5 out, 1 in), 102 out of state (6
    // and 2) and 103 abroad (7 and 3). The zeros cover an id of 0, an empty and an unknown
    // direction, and an id with no row.
    const Cfop casos[] = {
        {102, "S", 6}, {103, "E", 3}, {101, "S", 5}, {101, "E", 1}, {102, "E", 2}, {103, "S", 7},
        {0, "S", 0},   {101, "", 0},  {101, "X", 0}, {999, "S", 0},
    };
    for (const Cfop &c : casos)
        EXPECT_EQ(Retornar_Primeiro_Digito_CFOP(c.terceiro, QString::fromLatin1(c.tipo)), c.digito)
            << c.terceiro << " " << c.tipo;
}

TEST(Consultas, PrimeiroDigitoCfop_CompanyWithoutOwnThirdPartyGivesZero)
{
    // The second argument makes company 2 the current one. Its ID_Terceiro_Empresa_Atual is null,
    // so there is no home state to compare with and the digit is 0 although third party 102 has
    // its state filled in.
    ClientSession session(QString::fromUtf8(kConsultasFixture), 2);
    session.server.grant({"VD_Pedido_Venda"});
    EXPECT_EQ(Retornar_Primeiro_Digito_CFOP(102, QStringLiteral("S")), 0);
    EXPECT_EQ(Retornar_Terceiro_Empresa_Atual(), 0);
}

TEST(Consultas, ThirdPartyTexts_TrimmedAndCleaned)
{
    ClientSession session(QString::fromUtf8(kConsultasFixture));
    session.server.grant({"VD_Pedido_Venda"});
    // The stored text is "  isento ", the word for exempt, which counts as having no registration;
    // a real number is trimmed and keeps its dots.
    EXPECT_EQ(Retornar_Inscricao_Municipal_Terceiro(100), QString());
    EXPECT_EQ(Retornar_Inscricao_Municipal_Terceiro(101), QStringLiteral("4.567.890"));
    EXPECT_EQ(Retornar_Inscricao_Estadual_Terceiro(100), QStringLiteral("110042490114"));
    EXPECT_EQ(Retornar_Inscricao_Estadual_Terceiro(101), QString());
    EXPECT_EQ(Retornar_Inscricao_SUFRAMA_Terceiro(101), QStringLiteral("200123"));
    EXPECT_EQ(Retornar_Nome_Fantasia_Terceiro(101), QStringLiteral("Cliente SP"));
    EXPECT_EQ(Retornar_Razao_Social_Terceiro(102), QStringLiteral("Cliente Mineiro Ltda"));
    EXPECT_EQ(Retornar_EMail_NFe_Terceiro(100), QStringLiteral("nfe@vandrelux.com.br"));
    EXPECT_EQ(Retornar_CNPJ_CPF_Terceiro(102), QStringLiteral("33444555000199"));
    // A null CNPJ/CPF comes back as "0", not as empty text, so callers cannot test this lookup
    // with isEmpty.
    EXPECT_EQ(Retornar_CNPJ_CPF_Terceiro(101), QStringLiteral("0"));
    EXPECT_EQ(Retornar_Codigo_Municipio_IBGE_Terceiro(102), QStringLiteral("3106200"));
    EXPECT_EQ(Retornar_Razao_Social_Terceiro(999), QString());
}

TEST(Consultas, RazaoSocialEmpresa_TrimmedAndEmptyWhenNone)
{
    ClientSession session(QString::fromUtf8(kConsultasFixture), 2);
    session.server.grant({"VD_Pedido_Venda"});
    // The fixture leaves Razao_Social_Empresa unset for both companies; filling it for company 2
    // alone leaves company 1 as the case of an existing row with no name.
    session.server.exec(QStringLiteral("UPDATE PG_Empresa SET Razao_Social_Empresa = '  Filial Dois Aços Ltda' WHERE ID_Empresa = 2;"));
    EXPECT_EQ(Retornar_Razao_Social_Empresa(2), QStringLiteral("Filial Dois Aços Ltda"));
    EXPECT_EQ(Retornar_Razao_Social_Empresa_Atual(), QStringLiteral("Filial Dois Aços Ltda"));
    EXPECT_EQ(Retornar_Razao_Social_Empresa(1), QString()) << "no legal name";
    EXPECT_EQ(Retornar_Razao_Social_Empresa(9), QString()) << "no company";
}

TEST(Consultas, EnderecoCompleto_BuiltByServerAndEmptyWhenAPartIsMissing)
{
    ClientSession session(QString::fromUtf8(kConsultasFixture));
    session.server.grant({"VD_Pedido_Venda"});
    // The leading blanks stored in the street and in the city name do not reach the joined text.
    EXPECT_EQ(Retornar_Endereco_Completo_Terceiro(100),
              QStringLiteral("Rua das Indústrias, 10 - Centro - São Paulo - CEP: 01001000"));
    // 101 has a street, number, CEP and city, so the null Bairro by itself empties the whole
    // address; no partial address is returned.
    EXPECT_EQ(Retornar_Endereco_Completo_Terceiro(101), QString()); // no Bairro
    EXPECT_EQ(Retornar_Endereco_Completo_Terceiro(999), QString());
}

TEST(Consultas, IdWithoutMeaning_SendsNoSelect)
{
    ClientSession session(QString::fromUtf8(kConsultasFixture));
    session.server.grant({"VD_Pedido_Venda"});
    // The return values alone would not prove the guard, since several lookups also give an empty
    // text or 0 for a row that does not exist; the empty command list does.
    session.server.clearRecords();
    EXPECT_EQ(Retornar_Descricao_Tipo_Tributacao(0), QString());
    EXPECT_EQ(Retornar_Descricao_Tipo_Tributacao(-3), QString());
    EXPECT_EQ(Retornar_Descricao_ICMS_CST(0, QStringLiteral("00")), QString());
    EXPECT_EQ(Retornar_Descricao_ICMS_CST(1, QStringLiteral("  ")), QString());
    EXPECT_EQ(Retornar_Descricao_PIS_COFINS_CST_Grupo(0), QString());
    EXPECT_EQ(Retornar_Descricao_IPI_CST_Grupo(0, 2), QString());
    EXPECT_EQ(Retornar_Descricao_IPI_CST_Grupo(1, 0), QString());
    // Here the guard also decides between a value and an exception: an unknown order such as 99
    // raises ConvertError, while 0 gives 0 with nothing sent.
    EXPECT_EQ(Retornar_Cliente_Pedido_Venda(0), 0);
    EXPECT_EQ(Retornar_Primeiro_Digito_CFOP(-1, QStringLiteral("E")), 0);
    EXPECT_EQ(Retornar_ID_Entrada_Saida_CFOP(QString(), QStringLiteral("E"), 1), 0);
    EXPECT_EQ(Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("924"), QString(), 1), 0);
    EXPECT_EQ(Retornar_Lote_Fornecedor_do_Lote_Pai(0, QStringLiteral("A000200")), QString());
    EXPECT_EQ(Retornar_Lote_Fornecedor_do_Lote_Pai(1, QStringLiteral("   ")), QString());
    EXPECT_TRUE(session.server.commands().empty()) << session.server.commandTexts().join(QLatin1Char('\n')).toStdString();
}

TEST(Consultas, FiscalDescriptions_ValueOfTheRow)
{
    ClientSession session(QString::fromUtf8(kConsultasFixture));
    session.server.grant({"VD_Pedido_Venda"});
    EXPECT_EQ(Retornar_Descricao_Tipo_Tributacao(1), QStringLiteral("Tributado"));
    EXPECT_EQ(Retornar_Descricao_ICMS_CST(1, QStringLiteral("00")), QStringLiteral("Tributada integralmente"));
    EXPECT_EQ(Retornar_Descricao_PIS_COFINS_CST_Grupo(4), QStringLiteral("Operação tributável"));
    EXPECT_EQ(Retornar_Descricao_IPI_CST_Grupo(1, 2), QStringLiteral("Saída tributada"));
    // CFOP 924 exists for company 1 with direction E alone, so the same code with S finds nothing:
    // the direction is part of the key.
    EXPECT_EQ(Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("924"), QStringLiteral("E"), 1), 7);
    EXPECT_EQ(Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("924"), QStringLiteral("S"), 1), 0);
    EXPECT_EQ(Retornar_ID_Serie(1, QStringLiteral("2")), 2);
    // Identifier '1' belongs to series 1 in company 1 and to series 3 in company 2, so the company
    // has to take part in the search.
    EXPECT_EQ(Retornar_ID_Serie(2, QStringLiteral("1")), 3);
    EXPECT_EQ(Retornar_ID_Serie(1, QStringLiteral("O'Brien")), 0); // quoted, not concatenated
    // Receipt 50 comes from supplier 102 in MG and the company is in SP, so the rate is that of 31
    // to 35, 12, not the 18 of 35 to 35.
    EXPECT_EQ(Retornar_Aliquota_ICMS_do_Recebimento(50), vx::Decimal(12));
    EXPECT_THROW(Retornar_Aliquota_ICMS_do_Recebimento(51), vx::ConvertError); // no rate between the states
}

TEST(Consultas, SerieVigente_NewSeriesWinsOnItsFirstDay)
{
    ClientSession session(QString::fromUtf8(kConsultasFixture));
    session.server.grant({"VD_Pedido_Venda"});
    // Series 1 starts on 2015-01-01 and series 2 on 2016-01-01. The series in force is the latest
    // one started on or before the date: 2015-12-31 still gives 1, the next day 2, and 2014-12-31
    // precedes both and gives 0.
    const struct {
        QDate data;
        int serie;
    } casos[] = {
        {QDate(2014, 12, 31), 0}, {QDate(2015, 1, 1), 1}, {QDate(2015, 12, 31), 1},
        {QDate(2016, 1, 1), 2},   {QDate(2016, 5, 1), 2},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Retornar_Serie_Vigente_na_Data(1, c.data), c.serie) << c.data.toString().toStdString();
    EXPECT_EQ(Retornar_Serie_Vigente_na_Data(2, QDate(2016, 1, 1)), 3);
    EXPECT_EQ(Retornar_Serie_Vigente_na_Data(5, QDate(2016, 1, 1)), 0);
}

TEST(Consultas, Entidade_DescriptionTrimmedLoadedAndParent)
{
    ClientSession session(QString::fromUtf8(kConsultasFixture));
    session.server.grant({"VD_Pedido_Venda"});
    EXPECT_EQ(Retornar_Descricao_Entidade(1), QStringLiteral("Maria Souza"));
    EXPECT_EQ(Retornar_Descricao_Entidade(2), QString());
    EXPECT_EQ(Retornar_Descricao_Entidade(99), QString());

    QLineEdit edit;
    // The old text makes it visible that an entity without a row clears the widget instead of
    // leaving the previous name standing.
    edit.setText(QStringLiteral("anterior"));
    Carregar_Descricao_Entidade(1, &edit);
    // Loading into a widget keeps the two leading blanks, whereas Retornar_Descricao_Entidade
    // above trims them.
    EXPECT_EQ(edit.text(), QStringLiteral("  Maria Souza"));
    Carregar_Descricao_Entidade(99, &edit);
    EXPECT_EQ(edit.text(), QString());

    // The loader accepts this plain struct, so these two members are all it needs of a field; the
    // test gets by without a dataset.
    struct Campo {
        QString texto;
        QString asString() const { return texto; }
        qint64 asInteger() const { return texto.toLongLong(); }
    };
    QLabel label(QStringLiteral("anterior"));
    Carregar_Descricao_Entidade_do_Campo(Campo{QStringLiteral("1")}, &label);
    EXPECT_EQ(label.text(), QStringLiteral("  Maria Souza"));
    // From here to the check of the command list nothing may be sent: an empty field clears the
    // label without asking the server for entity 0.
    session.server.clearRecords();
    Carregar_Descricao_Entidade_do_Campo(Campo{QString()}, &label);
    EXPECT_EQ(label.text(), QString());
    EXPECT_TRUE(session.server.commands().empty());

    EXPECT_EQ(Retornar_Entidade_Pai(1), 7);
}

TEST(Consultas, NoGuardLookups_MissingRowRaisesConversionError_NullOptionalColumnIsNone)
{
    ClientSession session(QString::fromUtf8(kConsultasFixture));
    session.server.grant({"VD_Pedido_Venda"});
    // A user without a superior and a product type without a subgroup have none.
    session.server.exec("INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (11, 3, NULL);"
                        "INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (21, 11);");
    // The row exists and the column is null: none, returned as 0. The same lookup for id 99, where
    // there is no row, throws instead, so callers must be ready for ConvertError on an unknown id.
    EXPECT_EQ(Retornar_Entidade_Pai(2), 0);
    EXPECT_EQ(Retornar_SubGrupo_Produto(21), 0);
    EXPECT_THROW(Retornar_Entidade_Pai(99), vx::ConvertError);
    EXPECT_THROW(Retornar_Grupo_Produto(99), vx::ConvertError);
    EXPECT_THROW(Retornar_SubGrupo_Produto(99), vx::ConvertError);
    EXPECT_THROW(Retornar_Cliente_Pedido_Venda(99), vx::ConvertError);
    EXPECT_THROW(Retornar_Status_Contrato(99), vx::ConvertError);
    // Process 60/2 does exist but its quantity is null, and that raises too: unlike the superior,
    // the subgroup or the contract status, this column gets no zero for null.
    EXPECT_THROW(Retornar_Quantidade_Processo_Lote_Pai(60, 2), vx::ConvertError);
    EXPECT_EQ(Retornar_Grupo_Produto(20), 2);
    EXPECT_EQ(Retornar_SubGrupo_Produto(20), 1);
    EXPECT_EQ(Retornar_Cliente_Pedido_Venda(70), 102);
    EXPECT_EQ(Retornar_Status_Contrato(5), 2);
    EXPECT_EQ(Retornar_Status_Contrato(6), 0);
}

TEST(Consultas, CompanyAndParameters)
{
    ClientSession session(QString::fromUtf8(kConsultasFixture));
    session.server.grant({"VD_Pedido_Venda"});
    // A company's own record in another company: the user may enter both.
    session.server.allowCompanies({1, 2});
    EXPECT_EQ(Retornar_Terceiro_Empresa_Atual(), 100);
    // Goes from the company's CNPJ to the third party with the same one: 11222333000181 gives 100
    // and 99888777000100 gives 104. For company 2 this works although its
    // ID_Terceiro_Empresa_Atual is null.
    EXPECT_EQ(Retornar_Terceiro_por_CNPJ_Empresa(1), 100);
    EXPECT_EQ(Retornar_Terceiro_por_CNPJ_Empresa(2), 104);
    EXPECT_EQ(Retornar_Terceiro_por_CNPJ_Empresa(9), 0);
    EXPECT_EQ(Retornar_Codigo_Estado_Empresa(1), QStringLiteral("35"));
    // A null state code is given as "0", while the state abbreviation of the same company, checked
    // in the next test, is empty.
    EXPECT_EQ(Retornar_Codigo_Estado_Empresa(2), QStringLiteral("0"));
    EXPECT_EQ(Retornar_CNPJ_Empresa(2), QStringLiteral("99888777000100"));
    EXPECT_EQ(Retornar_Sigla_Estado_Empresa_Atual(), QStringLiteral("SP"));
    EXPECT_EQ(Retornar_Centro_Custo_Geral(), 40);
    EXPECT_EQ(Retornar_ID_Empresa_51(1), 2);
    // A null column in company 2 and a missing row for company 9 both give 0 here;
    // Retornar_Responsavel_Diretoria below tells them apart, with 0 for the null and ConvertError
    // for the missing row.
    EXPECT_EQ(Retornar_ID_Empresa_51(2), 0);
    EXPECT_EQ(Retornar_ID_Empresa_51(9), 0);
    EXPECT_EQ(Retornar_Responsavel_Diretoria(1), 15);
    EXPECT_EQ(Retornar_Responsavel_Diretoria(2), 0);
    EXPECT_THROW(Retornar_Responsavel_Diretoria(9), vx::ConvertError);
    EXPECT_EQ(Retornar_Produto_ICMS_Devido_Retorno_Beneficiamento(), 900);
    // Each description is cut to 30 characters by the server.
    EXPECT_EQ(Retornar_Descricao_Centro_Custo(40), QStringLiteral("Administração e Finanças Corpo - Contabilidade"));
    EXPECT_EQ(Retornar_Descricao_Centro_Custo(41), QString());
}

TEST(Consultas, ParameterLookupsOfACompanyWithoutRows)
{
    ClientSession session(QString::fromUtf8(kConsultasFixture), 2);
    session.server.grant({"VD_Pedido_Venda"});
    // Company 2 has a PG_Parametro row with a null product, hence 0, but no CT_Parametro row at
    // all, hence the exception on the next line.
    EXPECT_EQ(Retornar_Produto_ICMS_Devido_Retorno_Beneficiamento(), 0);
    EXPECT_THROW(Retornar_Centro_Custo_Geral(), vx::ConvertError);
    EXPECT_EQ(Retornar_Sigla_Estado_Empresa_Atual(), QString());
}

TEST(Consultas, Lots_OwnerSupplierLotAndFirstMovementWeek)
{
    ClientSession session(QString::fromUtf8(kConsultasFixture));
    session.server.grant({"VD_Pedido_Venda"});
    // The earliest movement of company 1 counts, 2016-01-08, neither the later March row that was
    // inserted first nor company 2's row of 2015. Week 2 is not the ISO 8601 week: by that rule 8
    // January 2016 falls in week 1, so QDate::weekNumber would give a different text.
    EXPECT_EQ(Retornar_Semana_Ano_Primeiro_Movimento_Lote(QStringLiteral("A"), 200), QStringLiteral("2/2016"));
    EXPECT_EQ(Retornar_Semana_Ano_Primeiro_Movimento_Lote(QStringLiteral("B"), 300), QString()); // no movement
    EXPECT_EQ(Retornar_Semana_Ano_Primeiro_Movimento_Lote(QStringLiteral("'"), 300), QString());

    // The parent of A000200 is the company's own lot: its supplier lot number.
    EXPECT_EQ(Retornar_Lote_Fornecedor_do_Lote_Pai(1, QStringLiteral("A000200")), QStringLiteral("FORN-100"));
    // The parent of A000201 belongs to a third party: the mill volume.
    EXPECT_EQ(Retornar_Lote_Fornecedor_do_Lote_Pai(1, QStringLiteral("A000201")), QStringLiteral("VOL-101"));
    EXPECT_EQ(Retornar_Lote_Fornecedor_do_Lote_Pai(1, QStringLiteral("B000300")), QString()); // no parent
    // The text holds no valid lot number and contains a quote; the answer is empty, not an error.
    EXPECT_EQ(Retornar_Lote_Fornecedor_do_Lote_Pai(1, QStringLiteral("A0X'200")), QString());

    EXPECT_EQ(Retornar_Nome_Fantasia_Proprietario_Lote(1, QStringLiteral("A"), 200), QStringLiteral("Cliente MG"));
    EXPECT_EQ(Retornar_Nome_Fantasia_Proprietario_Lote(1, QStringLiteral("Z"), 200), QString());
    // Receipt 50, item 1 names lot A200, whose owner is 102. Item 2 has no row, which raises
    // ConvertError.
    EXPECT_EQ(Retornar_Proprietario_Lote_Recebimento(50, 1), 102);
    EXPECT_THROW(Retornar_Proprietario_Lote_Recebimento(50, 2), vx::ConvertError);
}

TEST(Consultas, ProductsOrdersProductionAndGate)
{
    ClientSession session(QString::fromUtf8(kConsultasFixture));
    session.server.grant({"VD_Pedido_Venda"});
    EXPECT_EQ(Retornar_Sigla_Tipo_Protetivo(3), QStringLiteral("OL"));
    // Material 30 is in subgroups 8 and 5, with 8 inserted first; taking the lowest id gives
    // subgroup 5 and so group 51, where insertion order would give 81.
    EXPECT_EQ(Retornar_Grupo_Qualidade_Material(30), 51); // the first subgroup by id
    EXPECT_EQ(Retornar_Grupo_Qualidade_Material(31), 0);

    EXPECT_EQ(Retornar_Quantidade_Pedida_Item_PV(70, 1, QDate(2016, 2, 10)), vx::Decimal::fromString(u"1500.5"));
    // A stored quantity of 0 is an ordinary answer. A delivery date with no row, one day later
    // below, throws, so 0 does not stand for a missing delivery.
    EXPECT_EQ(Retornar_Quantidade_Pedida_Item_PV(70, 2, QDate(2016, 2, 10)), vx::Decimal(0));
    EXPECT_THROW(Retornar_Quantidade_Pedida_Item_PV(70, 1, QDate(2016, 2, 11)), vx::ConvertError);

    EXPECT_EQ(Retornar_Quantidade_Processo_Lote_Pai(60, 1), vx::Decimal::fromString(u"2500.25"));
    // Process 1 stores 0, which counts as not set and falls back to the 4.5 of resource 1; process
    // 2 has its own 7.25, which wins over the same resource.
    EXPECT_EQ(Retornar_Perc_Maximo_Geracao_SubProduto(60, 1), vx::Decimal::fromString(u"4.5"));  // the resource's
    EXPECT_EQ(Retornar_Perc_Maximo_Geracao_SubProduto(60, 2), vx::Decimal::fromString(u"7.25")); // the process's

    // Entry 1 leads to truck 9 and from there to its carrier 44; entry 2 has no truck, so the
    // answer is 0.
    EXPECT_EQ(Retornar_Transportadora_Entrada_Saida(1), 44);
    EXPECT_EQ(Retornar_Transportadora_Entrada_Saida(2), 0);
}
