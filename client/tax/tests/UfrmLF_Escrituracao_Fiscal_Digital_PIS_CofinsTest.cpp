// The EFD Contribuições file: the window's checks in their order, the company list, the layout
// version and code width, the closing blocks and block 9, a failure that leaves an earlier file
// as it was, and the selects of the blocks on both databases.

#include "client/shell/UfrmShow_Message.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/tax/Arquivo_SPED.h"
#include "client/tax/UfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins.h"
#include "client/tax/tests/Linhas_Select.h"

#include "server/core/ServerCore.h"
#include "tests/support/SchemaDatabases.h"
#include "tests/support/SpedChecker.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

using namespace vx::test;

namespace Testes_Contribuicoes {

using Janela = TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins;

QByteArray lerArquivo(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Companies 1, 3 and 5 of group 10 (5 not available), 7 of another group; company 1 in SP
// with its own third party and town. November 2015: invoice 1234 of series 3 to a customer
// booked at two rates, a cancelled exit, a complementary ICMS invoice, an entry invoice the
// company issued itself and receipt 5601 of a supplier; the PIS and COFINS accounts.
const QString kContribuicoes = QStringLiteral(R"(
INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (55, 'Brasil');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado) VALUES (55, 35, 'SP');
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio, Codigo_Municipio_IBGE) VALUES
  (55, 35, 3548708, 'São Bernardo do Campo', '3548708');
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (10, 'Vandrelux'), (20, 'Outro');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, Empresa_Disponivel, CNPJ_Empresa, ID_Pais, Codigo_Estado,
  ID_Municipio, Inscricao_Estadual_Empresa, ID_Empresa_Grupo) VALUES
  (1, 'Vandrelux Aços Planos Ltda', 'Matriz', 'S', '12345678000195', 55, 35, 3548708, '110042490114', 10),
  (3, 'Vandrelux Filial Ltda', 'Filial', 'S', '12345678000276', 55, 35, 3548708, NULL, 10),
  (5, 'Vandrelux Antiga Ltda', 'Antiga', 'N', '12345678000357', 55, 35, 3548708, NULL, 10),
  (7, 'Outra Ltda', 'Outra', 'S', '99888777000166', 55, 35, 3548708, NULL, 20);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, CNPJ_CPF, ID_Pais, Codigo_Estado, ID_Municipio, Nr_Inscricao_SUFRAMA) VALUES
  (3001, 1, 'Vandrelux Aços Planos Ltda', 'Vandrelux', '12345678000195', 55, 35, 3548708, '123456789'),
  (3301, 3, 'Vandrelux Filial Ltda', 'Filial', '12345678000276', 55, 35, 3548708, NULL),
  (3002, 1, 'Metalúrgica Alfa Ltda', 'Alfa', '11222333000181', 55, 35, 3548708, NULL),
  (3502, 1, 'Aços Zavov Ltda', 'Zavov', '33444555000172', 55, 35, 3548708, NULL);
INSERT INTO CT_Parametro (ID_Empresa, Percentual_PIS, Percentual_COFINS, ID_CContabil_PIS_a_Recuperar, ID_CContabil_PIS_a_Recolher,
  ID_CContabil_COFINS_a_Recuperar, ID_CContabil_COFINS_a_Recolher) VALUES
  (1, 1.65, 7.60, '1.1.5.01', '2.1.3.01', '1.1.5.02', '2.1.3.02');
INSERT INTO PG_Especie (ID_Especie, Descricao_Resu_Especie, Descricao_Especie, Codigo_do_Modelo) VALUES
  (1, 'NF', 'Nota Fiscal', '01'), (2, 'NFe', 'Nota Fiscal Eletrônica', '55');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Data_Emissao_NF_Fat, Nota_Fiscal_de_Entrada,
  NF_Complementar_de_ICMS, Valor_Total_Mercadoria_Fat, ID_Condicao_Pagamento, PIS_Valor_Total_Fat, COFINS_Valor_Total_Fat) VALUES
  (3, 1234, 1, 3002, 3, '2015-11-05 10:00:00', 'N', 'N', 1500.00, 4, 24.75, 114.00),
  (3, 1235, 1, 3002, 3, '2015-11-06 10:00:00', 'N', 'S', 0, NULL, 0, 0),
  (3, 1236, 1, 3502, 3, '2015-11-07 10:00:00', 'S', 'N', 300.00, NULL, 0, 0);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Nota_Fiscal_Receb, Data_Emissao_NF_Receb, ID_Status_Recebimento,
  Valor_Mercadoria_Receb, Valor_Absoluto_Zona_Franca, ID_Condicao_Pagamento, PIS_Valor_Total_Receb, COFINS_Valor_Total_Receb) VALUES
  (5601, 1, 3502, 45601, '2015-11-20 00:00:00', 2, 2000.00, NULL, 7, 33.00, 152.00);
INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Serie_Documento, Numero_Documento, Tipo_de_Documento, NF_Serie, NF_Numero,
  ID_Especie, Data_de_Emissao, Data_de_Entrada_ou_Saida, CFOP_NF, Aliquota_ICMS, Valor_Total_NF, ICMS_Base, ICMS_Valor, IPI_Valor,
  ID_Status_Mercadoria) VALUES
  (1, 1, 3002, '3', 1234, 'S', '3', 1234, 1, '2015-11-05 10:00:00', '2015-11-05 10:00:00', '5.101', 12, 1000.00, 1000.00, 120.00, 0, 1),
  (2, 1, 3002, '3', 1234, 'S', '3', 1234, 1, '2015-11-05 10:00:00', '2015-11-05 10:00:00', '5.101', 18, 500.00, 500.00, 90.00, 0, 1),
  (3, 1, 3002, '3', 1235, 'S', '3', 1235, 1, '2015-11-06 10:00:00', '2015-11-06 10:00:00', '5.101', 18, 50.00, 0, 9.00, 0, 1),
  (4, 1, 3502, '3', 1236, 'E', '3', 1236, 1, '2015-11-07 10:00:00', '2015-11-07 10:00:00', '1.201', 18, 300.00, 300.00, 54.00, 0, 1),
  (5, 1, 3002, '3', 1237, 'S', '3', 1237, 1, '2015-11-08 10:00:00', '2015-11-08 10:00:00', '5.101', 18, 80.00, 80.00, 14.40, 0, 3),
  (6, 1, 3502, NULL, 5601, 'E', '1', 45601, 2, '2015-11-20 00:00:00', '2015-11-21 09:00:00', '1.101', 18, 2000.00, 2000.00, 360.00, 0, 1);
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2015, 'S');
)");

const QString kConfirma = QStringLiteral("Confirma o processamento com os parâmetros informados ?");

class Contribuicoes : public RegistroTeste {
protected:
    Contribuicoes() : RegistroTeste(kContribuicoes)
    {
        session.server.grant({QStringLiteral("LF_Escrituracao_Fiscal_Digital_PIS_Cofins")});
        caminho = dir.filePath(QStringLiteral("EFD_Contribuicoes.txt"));
    }

    std::unique_ptr<Janela> abrir(QDate inicial = QDate(2015, 11, 1), QDate final_ = QDate(2015, 11, 30))
    {
        auto w = vx::WindowRegistry::instance().create<Janela>(QStringLiteral("TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins"), &session.main());
        showWindow(w.get());
        w->fneArquivo_a_Ser_Gerado->setText(caminho);
        w->edtPeriodo_Inicial->setDate(inicial);
        w->edtPeriodo_Final->setDate(final_);
        return w;
    }

    QTemporaryDir dir;
    QString caminho;
};

TEST_F(Contribuicoes, TheChecksInTheirOrder_NoFileOnAnyOfThem)
{
    struct Caso {
        const char *mensagem;
        std::function<void(Janela *)> preparar;
    };
    const Caso casos[] = {
        {"Obrigatório informar o arquivo a ser gerado!", [](Janela *w) { w->fneArquivo_a_Ser_Gerado->setText(QStringLiteral("  ")); }},
        {"Obrigatório informar o período de geração do arquivo", [](Janela *w) { w->edtPeriodo_Final->setDate(QDate()); }},
        {"Período selecionado inválido", [](Janela *w) { w->edtPeriodo_Final->setDate(QDate(2015, 10, 31)); }},
        {"Obrigatório informar Indicador do Método de Apropriação de Crédito (Regime não-cumulativo",
         [](Janela *w) {
             w->cbox_Regime_Apuracao_Contribuicao_Social_e_Apropriacao_Credito->setEditText(QString());
             w->cboxIndicador_Tipo_Contribuicao_Apurada_Periodo->setEditText(QString());
         }},
        {"Obrigatório informar Indicador do Tipo de Contribuição Apurada no Período",
         [](Janela *w) {
             w->cboxIndicador_Tipo_Contribuicao_Apurada_Periodo->setEditText(QString());
             w->cboxTipo_de_Escrituracao->setEditText(QString());
         }},
        {"Obrigatório informar o Tipo de Escrituração", [](Janela *w) { w->cboxTipo_de_Escrituracao->setEditText(QStringLiteral(" ")); }},
        {"Obrigatório informar o Indicador da Situação Especial", [](Janela *w) { w->cboxIndicador_Situacao_Especial->setEditText(QString()); }},
        {"Obrigatório informar a Natureza da Pessoa Jurídica", [](Janela *w) { w->cboxIndicador_Natureza_Pessoa_Juridica->setEditText(QString()); }},
        {"Obrigatório informar o Indicador de Atividade", [](Janela *w) { w->cboxIndicador_Atividade->setEditText(QString()); }},
        {"Obrigatório informar Código Indicador da Incidência Tributária no período",
         [](Janela *w) { w->cboxCodigo_Indicador_Incidencia_Tributaria_Periodo->setEditText(QString()); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        auto w = abrir();
        c.preparar(w.get());
        messages.expect(Confirmation, kConfirma, Answer::Yes).expect(Information, QString::fromUtf8(c.mensagem));
        click(w->btnProcessar);
        messages.verify();
        EXPECT_FALSE(QFile::exists(caminho));
        EXPECT_TRUE(w->isVisible());
    }
    // "No" creates nothing; a rectifying file asks for the receipt before the incidence check.
    auto w = abrir();
    messages.expect(Confirmation, kConfirma, Answer::No);
    click(w->btnProcessar);
    messages.verify();
    EXPECT_FALSE(QFile::exists(caminho));
    escolher(w->cboxTipo_de_Escrituracao, QStringLiteral("1 - Retificadora"));
    w->cboxCodigo_Indicador_Incidencia_Tributaria_Periodo->setEditText(QString());
    messages.expect(Confirmation, kConfirma, Answer::Yes)
        .expectInput(QStringLiteral("Informe o número do Recibo da Escrituração anterior"), QStringLiteral(" 123 "))
        .expect(Information, "Obrigatório informar Código Indicador da Incidência Tributária no período");
    click(w->btnProcessar);
    messages.verify();
    EXPECT_EQ(w->Numero_Recibo_Anterior, QStringLiteral(" 123 "));
    EXPECT_FALSE(QFile::exists(caminho));
}

TEST_F(Contribuicoes, TheCompanyList_TheGroupWhenTicked_ElseTheCurrentCompany)
{
    auto w = abrir();
    w->fneArquivo_a_Ser_Gerado->setText(QString());
    messages.expect(Confirmation, kConfirma, Answer::Yes).expect(Information, "Obrigatório informar o arquivo a ser gerado!");
    click(w->btnProcessar);
    messages.verify();
    EXPECT_EQ(w->Empresas_a_Serem_Filtradas, QStringLiteral("1, 3, 5"));
    w->cbTodas_Filiais->setChecked(false);
    messages.expect(Confirmation, kConfirma, Answer::Yes).expect(Information, "Obrigatório informar o arquivo a ser gerado!");
    click(w->btnProcessar);
    messages.verify();
    EXPECT_EQ(w->Empresas_a_Serem_Filtradas, QStringLiteral("1"));
}

TEST(Contribuicoes_Leiaute, VersionAndProductCodeWidth_FollowTheStartDate)
{
    EXPECT_EQ(Janela::Versao_do_Layout(QDate(2012, 6, 30)), QStringLiteral("002"));
    EXPECT_EQ(Janela::Versao_do_Layout(QDate(2012, 7, 1)), QStringLiteral("003"));
    EXPECT_EQ(Janela::Versao_do_Layout(QDate(2016, 3, 1)), QStringLiteral("003"));
    EXPECT_EQ(Arquivo_SPED::Zeros_a_Esquerda_Produto(QDate(2012, 3, 1)).size() + 1, 60);
    EXPECT_EQ(Arquivo_SPED::Zeros_a_Esquerda_Produto(QDate(2012, 4, 1)).size() + 1, 20);
    EXPECT_EQ(Arquivo_SPED::Zeros_a_Esquerda_Produto(QDate(2012, 5, 1)).size() + 1, 18);
    EXPECT_EQ(Arquivo_SPED::Codigo_Produto(345, QDate(2012, 5, 1)), QStringLiteral("000000000000000345"));
    EXPECT_EQ(Janela::Registros_Bloco_9().size(), 94);
}

TEST_F(Contribuicoes, TheRun_ClosesWithBlocksFM1And9_ThenReportsAndCloses)
{
    auto w = abrir();
    messages.expect(Confirmation, kConfirma, Answer::Yes)
        .expect(Information, QStringLiteral("Arquivo ") + caminho + QStringLiteral(" gerado com sucesso"));
    click(w->btnProcessar);
    messages.verify();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    const QByteArray arquivo = lerArquivo(caminho);
    const QList<QByteArray> linhas = arquivo.split('\n');
    ASSERT_EQ(linhas.size(), 6 + 1 + 97 + 2 + 1);
    EXPECT_EQ(linhas.mid(0, 7), (QList<QByteArray>{"|F001|1|\r", "|F990|000000002|\r", "|M001|1|\r", "|M990|000000002|\r", "|1001|1|\r",
                                                   "|1990|000000002|\r", "|9001|0|\r"}));
    EXPECT_EQ(linhas[7], "|9900|0000|0|\r");
    EXPECT_TRUE(linhas.contains("|9900|F001|1|\r"));
    EXPECT_TRUE(linhas.contains("|9900|A100|0|\r"));
    EXPECT_EQ(linhas[101], "|9900|9900|97|\r");
    EXPECT_EQ(linhas[104], "|9990|100|\r");
    EXPECT_EQ(linhas[105], "|9999|106|\r"); // no block 0 yet: 6 lines of F, M and 1 and the 100 of block 9
    EXPECT_TRUE(arquivo.endsWith("\r\n"));
}

TEST_F(Contribuicoes, AServerErrorMidRun_ShowsItsText_AndAnEarlierFileStaysAsItWas)
{
    {
        QFile anterior(caminho);
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
        anterior.write("|0000|anterior|\r\n");
    }
    auto w = abrir();
    // A block whose select the server refuses.
    w->Blocos.insert(w->Blocos.begin() + 5, {u'F', [](Janela &j, Arquivo_SPED &) { j.Selecionar_Documentos_Fiscais(QStringLiteral("'01'"), 1); }});
    session.server.core().database().execute(QStringLiteral("ALTER TABLE PG_Especie RENAME COLUMN Codigo_do_Modelo TO Modelo_Antigo"));
    messages.expect(Confirmation, kConfirma, Answer::Yes).expect(Warning, "no such column: D.Codigo_do_Modelo");
    click(w->btnProcessar);
    messages.verify();
    EXPECT_FALSE(frmShow_Message && frmShow_Message->isVisible()) << "the wait window is hidden";
    EXPECT_EQ(lerArquivo(caminho), QByteArray("|0000|anterior|\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("EFD_Contribuicoes.txt")});
    EXPECT_TRUE(w->isVisible());
    // With nothing there before, nothing is left there.
    QFile::remove(caminho);
    messages.expect(Confirmation, kConfirma, Answer::Yes).expect(Warning, "no such column: D.Codigo_do_Modelo");
    click(w->btnProcessar);
    messages.verify();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// ---- The selects of the blocks

TEST(Contribuicoes_Selects, CompaniesAndDocuments_OnBothDatabases)
{
    const QDate i(2015, 11, 1), f(2015, 11, 30);
    onEachBackend([&](vx::server::ServerCore &core) {
        core.database().script(kContribuicoes);
        EXPECT_EQ(Linhas_do_Select(core, Janela::Sentenca_Empresas_do_Grupo(1), Textos({"ID_Empresa"})), Textos({"1", "3", "5"}));
        // Company 5 is not available; 1 and 3 with their state, town and own third party.
        EXPECT_EQ(Linhas_do_Select(core, Janela::Sentenca_Empresas(QStringLiteral("1, 3, 5")) + QStringLiteral(" Order By A.ID_Empresa"),
                         Textos({"ID_Empresa", "Sigla_Estado", "Codigo_Municipio_IBGE", "Nr_Inscricao_SUFRAMA"})),
                  Textos({"1|SP|3548708|123456789", "3|SP|3548708|~"}));
        // Invoice 1234's two rows are one document (the book's amounts summed, the invoice's
        // goods and PIS once); the cancelled one is 02, the complementary 06;
        // the company's own entry invoice is left out; entries (IND_EMIT 1) after the exits.
        EXPECT_EQ(Linhas_do_Select(core, Janela::Sentenca_Documentos_Fiscais(QStringLiteral("'01', '55'"), 0, QStringLiteral("1, 3"), i, f),
                         Textos({"Numero_Documento", "IND_OPER", "IND_EMIT", "COD_SIT", "Valor_Total_NF", "VL_BC_ICMS", "VL_MERC", "VL_PIS",
                            "Percentual_PIS", "IND_PGTO", "Serie_Documento"})),
                  Textos({"1234|1|0|00|1500|1500|1500|24.75|1.65|1|3", "1235|1|0|06|50|0|0|0|1.65|2|3", "1237|1|0|02|80|80|0|0|1.65|2|3",
                     "5601|0|1|00|2000|2000|2000|33|1.65|1|0"}));
        EXPECT_EQ(Linhas_do_Select(core, Janela::Sentenca_Documentos_Fiscais(QStringLiteral("'55'"), 1, QString(), i, f), Textos({"Numero_Documento", "COD_PART"})),
                  Textos({"5601|33444555000172"}));
    });
}

// Item 5 of invoice 1234 without product, order or lot; the receipt's item with exempt ICMS from
// a lot of purchase origin 3 and a stored situation "00".
const QString kItens = QStringLiteral(R"(
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Tipo_Entrada_Saida, Identificador_CFOP, Descricao_Entrada_Saida) VALUES
  (1, 1, 'S', '101', 'Venda de produção'), (1, 4, 'E', '101', 'Compra para industrialização');
UPDATE FA_Nota_Fiscal SET CFOPS_NF_Fat = '5.101' WHERE ID_Nota_Fiscal = 1234;
UPDATE CO_Recebimento SET CFOPS_NF_Receb = '1.101' WHERE ID_Recebimento = 5601;
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, Valor_Item_Fat, Quantidade_Item_Fat,
  ICMS_Valor_Item_Fat, PIS_Valor_Item_Fat) VALUES (3, 1234, 5, 1, 1, 1500.00, 2.5, 180.00, 24.75);
INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote) VALUES (1, 'A');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Origem_Compra) VALUES (1, 'A', 77, 3);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Entrada_Saida, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote,
  Valor_Mercadoria_Receb_Item, Quantidade_Recebida, ICMS_Isentos_Receb_Item, Codigo_ICMS_CST) VALUES (5601, 1, 4, 'A', 77, 2000.00, 10, 2000.00, '00');
)");

TEST(Contribuicoes_Selects, Items_CodesUnitsMovementAndSituationsByEmissionYear)
{
    const QStringList colunas = Textos({"NUM_ITEM", "Cod_Item", "UNID_INV", "IND_MOV", "CST_ICMS", "CFOP", "CST_IPI", "PIS_Valor"});
    Janela::Documento saida{QStringLiteral("S"), 1, 3002, 1234, 3, QDateTime(QDate(2015, 11, 5), QTime(10, 0))};
    const QString zeros(17, QLatin1Char('0'));
    onEachBackend([&](vx::server::ServerCore &core) {
        core.database().script(kContribuicoes + kItens);
        Janela::Documento entrada{QStringLiteral("E"), 1, 3502, 5601, 0, QDateTime(QDate(2015, 11, 20), QTime(0, 0))};
        EXPECT_EQ(Linhas_do_Select(core, Janela::Sentenca_Itens_Documento(saida, QStringLiteral("1, 3"), zeros, 0, 0), colunas),
                  Textos({"5|010300123405|TON|1|000|5101|55|24.75"}));
        // The natures of CFOP 922 and 206 are not taxed.
        EXPECT_EQ(Linhas_do_Select(core, Janela::Sentenca_Itens_Documento(saida, QStringLiteral("1"), zeros, 1, 0), Textos({"CST_ICMS"})),
                  Textos({"041"}));
        EXPECT_EQ(Linhas_do_Select(core, Janela::Sentenca_Itens_Documento(entrada, QStringLiteral("1"), zeros, 0, 0), colunas),
                  Textos({"1|000100560101|PCS|0|240|1101|05|0"}));
        // From 2016 the stored code follows the origin digit.
        core.database().execute(QStringLiteral("UPDATE CO_Recebimento SET Data_Emissao_NF_Receb = '2016-01-20 00:00:00'"));
        entrada.Emissao = QDateTime(QDate(2016, 1, 20), QTime(0, 0));
        EXPECT_EQ(Linhas_do_Select(core, Janela::Sentenca_Itens_Documento(entrada, QStringLiteral("1"), zeros, 0, 0), Textos({"CST_ICMS"})),
                  Textos({"200"}));
        // Another company's list finds nothing.
        EXPECT_TRUE(Linhas_do_Select(core, Janela::Sentenca_Itens_Documento(entrada, QStringLiteral("3"), zeros, 0, 0), colunas).isEmpty());
    });
}

TEST_F(Contribuicoes, TheDefaultSituations_01ForIssued_50ForReceived)
{
    auto w = abrir();
    w->Empresas_a_Serem_Filtradas = QStringLiteral("1");
    w->Selecionar_Documentos_Fiscais(QStringLiteral("'01', '55'"), 1);
    ASSERT_EQ(w->cdsLF_Mercadoria.recordCount(), 4);
    w->cdsLF_Mercadoria.first();
    EXPECT_EQ(w->Retornar_CST_PIS_Padrao(), QStringLiteral("01"));
    EXPECT_EQ(w->Retornar_CST_COFINS_Padrao(), QStringLiteral("01"));
    w->cdsLF_Mercadoria.last();
    EXPECT_EQ(w->Retornar_CST_PIS_Padrao(), QStringLiteral("50"));
    EXPECT_EQ(w->Retornar_CST_COFINS_Padrao(), QStringLiteral("50"));
    // The received document's items, through the window.
    session.server.exec(kItens);
    w->Zeros_a_Esquerda_Produto = QString(17, QLatin1Char('0'));
    w->Selecionar_Itens_Documento();
    ASSERT_EQ(w->cdsFA_Nota_Fiscal_Item.recordCount(), 1);
    EXPECT_EQ(w->cdsFA_Nota_Fiscal_Item.fieldByName(QStringLiteral("CST_ICMS"))->asString(), QStringLiteral("240"));
    // The booked PIS of the receipt: a credit on the account to recover.
    session.server.exec(QStringLiteral("INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, ID_Terceiro, Identificador_Lancto,"
                                       " ID_Conta_Contabil, Valor_Debito, Valor_Credito) VALUES (1, 1, 2015, 11, 1, 3502, 5601, '1.1.5.01', 0, 33.00)"));
    EXPECT_EQ(w->Retornar_Valor_PIS_Contabilizado(1, 3502, QDate(2015, 11, 21), 0, 5601, QStringLiteral("E")), vx::Decimal::fromString(u"33"));
    EXPECT_EQ(w->Retornar_Valor_COFINS_Contabilizado(1, 3502, QDate(2015, 11, 21), 0, 5601, QStringLiteral("E")), vx::Decimal());
}

TEST(Contribuicoes_Selects, BookedAmount_DebitElseCredit_ToTheCentHalfToEven)
{
    const auto d = [](const char *t) { return vx::Decimal::fromString(QString::fromLatin1(t)); };
    const QStringList contas = {QStringLiteral("2.1.3.01"), QStringLiteral("1.1.5.01")};
    const struct {
        const char *nome;
        int serie;
        const char *lancamentos, *esperado;
    } casos[] = {
        {"credit only", 0, "(1, 1, 2015, 11, 2, 3002, 1, 1234, '2.1.3.01', 0, 12.34)", "12.34"},
        {"no entry", 0, "(1, 1, 2015, 10, 2, 3002, 1, 1234, '2.1.3.01', 0, 12.34)", "0"},
        {"debit first", 0, "(1, 1, 2015, 11, 2, 3002, 1, 1234, '2.1.3.01', 5.12, 12.34)", "5.12"},
        {"summed by account", 0, "(1, 1, 2015, 11, 2, 3002, 1, 1234, '2.1.3.01', 0.10, 0), (2, 1, 2015, 11, 2, 3002, 1, 1234, '2.1.3.01', 0.20, 0)",
         "0.3"},
        {"another account", 0, "(1, 1, 2015, 11, 2, 3002, 1, 1234, '3.1.1.01', 7, 0)", "0"},
        {"series 1 restricts", 1, "(1, 1, 2015, 11, 2, 3002, 2, 1234, '2.1.3.01', 7, 0)", "0"},
        {"series 0 does not", 0, "(1, 1, 2015, 11, 2, 3002, 2, 1234, '2.1.3.01', 7, 0)", "7"},
        {"entries are batch 1", 0, "(1, 1, 2015, 11, 1, 3002, 1, 1234, '2.1.3.01', 7, 0)", "0"},
    };
    onEachBackend([&](vx::server::ServerCore &core) {
        for (const auto &c : casos) {
            SCOPED_TRACE(c.nome);
            core.database().execute(QStringLiteral("DELETE FROM CT_Lancamento"));
            core.database().execute(QStringLiteral("INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, ID_Terceiro,"
                                                   " Documento_Serie, Identificador_Lancto, ID_Conta_Contabil, Valor_Debito, Valor_Credito) VALUES ")
                                    + QString::fromLatin1(c.lancamentos));
            const auto r = core.select(Janela::Sentenca_Valor_Contabilizado(1, 3002, QDate(2015, 11, 5), c.serie, 1234, QStringLiteral("S"), contas));
            vx::Decimal valor;
            if (!r.rows.empty())
                valor = Janela::Valor_Contabilizado(vx::Decimal::fromString(coluna(r, 0, "Valor_Debito")),
                                                    vx::Decimal::fromString(coluna(r, 0, "Valor_Credito")));
            EXPECT_EQ(valor, d(c.esperado));
        }
    });
    // Exact halves go to the even cent; nothing positive is 0.
    EXPECT_EQ(Janela::Valor_Contabilizado(d("0"), d("0.125")), d("0.12"));
    EXPECT_EQ(Janela::Valor_Contabilizado(d("0.135"), d("9")), d("0.14"));
    EXPECT_EQ(Janela::Valor_Contabilizado(d("-3"), d("0")), d("0"));
}

} // namespace Testes_Contribuicoes
