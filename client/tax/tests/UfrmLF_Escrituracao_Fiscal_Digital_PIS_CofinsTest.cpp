// The EFD Contribuições file: the window's checks in their order, the company list, the layout
// version and code width, the closing blocks and block 9, a failure that leaves an earlier file
// as it was, and the selects of the blocks on both databases.

#include "client/shell/UfrmShow_Message.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/tax/Arquivo_SPED.h"
#include "client/tax/UfrmLF_Escrituracao_Fiscal_Digital.h"
#include "client/tax/UfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins.h"
#include "client/tax/tests/Linhas_Select.h"

#include "server/core/ServerCore.h"
#include "tests/support/SchemaDatabases.h"
#include "tests/support/SpedChecker.h"

#include "platform/files/TextFileOutput.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

using namespace vx::test;

namespace Testes_Contribuicoes {

using Janela = TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins;

// Returns an empty array when the path cannot be opened, so a missing file and an empty one look
// the same here. Tests that care about the difference ask QFile::exists or list the directory. The
// bytes come back undecoded, because the checker also judges byte-order marks and line ends, which
// a text read could hide.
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
INSERT INTO PG_Pais (ID_Pais, Nome_Pais, Codigo_Pais_BACEN) VALUES (55, 'Brasil', 1058), (54, 'Argentina', 639);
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
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, CNPJ_CPF, ID_Pais, Codigo_Estado, ID_Municipio, Nr_Inscricao_SUFRAMA,
  Tipo_de_Pessoa, Inscricao_Estadual, Endereco, Numero, Bairro) VALUES
  (3001, 1, 'Vandrelux Aços Planos Ltda', 'Vandrelux', '12345678000195', 55, 35, 3548708, '123456789', 'J', '110042490114', 'Av. A', 1, 'Centro'),
  (3301, 3, 'Vandrelux Filial Ltda', 'Filial', '12345678000276', 55, 35, 3548708, NULL, 'J', NULL, 'Av. B', 2, 'Centro'),
  (3002, 1, 'Metalúrgica Alfa Ltda', 'Alfa', '11222333000181', 55, 35, 3548708, NULL, 'J', ' isento ', 'Rua C', 3, 'Vila'),
  (3502, 1, 'Aços Zavov Ltda', 'Zavov', '33444555000181', 55, 35, 3548708, NULL, 'J', '123.456', 'Rua D', 4, 'Centro');
UPDATE PG_Empresa SET ID_Terceiro_Empresa_Atual = 3001 WHERE ID_Empresa = 1;
INSERT INTO CT_Parametro (ID_Empresa, Percentual_PIS, Percentual_COFINS, ID_CContabil_PIS_a_Recuperar, ID_CContabil_PIS_a_Recolher,
  ID_CContabil_COFINS_a_Recuperar, ID_CContabil_COFINS_a_Recolher) VALUES
  (1, 1.65, 7.60, '1.1.5.01', '2.1.3.01', '1.1.5.02', '2.1.3.02');
INSERT INTO PG_Especie (ID_Especie, Descricao_Resu_Especie, Descricao_Especie, Codigo_do_Modelo) VALUES
  (1, 'NF', 'Nota Fiscal', '01'), (2, 'NFe', 'Nota Fiscal Eletrônica', '55');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Data_Emissao_NF_Fat, Nota_Fiscal_de_Entrada,
  NF_Complementar_de_ICMS, Valor_Total_Mercadoria_Fat, ID_Condicao_Pagamento) VALUES
  (3, 1234, 1, 3002, 3, '2015-11-05 10:00:00', 'N', 'N', 1500.00, 4),
  (3, 1235, 1, 3002, 3, '2015-11-06 10:00:00', 'N', 'S', 0, NULL),
  (3, 1236, 1, 3502, 3, '2015-11-07 10:00:00', 'S', 'N', 300.00, NULL);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, PIS_Valor_Item_Fat, COFINS_Valor_Item_Fat) VALUES
  (3, 1234, 1, 1, 20.00, 90.00), (3, 1234, 2, 1, 4.75, 24.00);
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
UPDATE CT_Parametro SET Contabilista_Nome = 'Márcia Contábil', Contabilista_CPF = '987.654.321-00', Contabilista_CRC = 'SP-123456/O-7',
  Contabilista_Endereco = 'Rua da Contabilidade', Contabilista_Numero = 77, Contabilista_Bairro = 'Centro' WHERE ID_Empresa = 1;
INSERT INTO PG_Unidade (ID_Empresa, Codigo_Unidade, Descricao_Unidade) VALUES (1, 'TON', 'Tonelada'), (1, 'PCS', 'Peças');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Tipo_Entrada_Saida, Identificador_CFOP, Descricao_Entrada_Saida) VALUES
  (1, 1, 'S', '101', 'Venda de produção'), (1, 4, 'E', '101', 'Compra para industrialização'), (1, 9, 'E', '000', 'Serviço tomado');
UPDATE LF_Mercadoria SET ID_Entrada_Saida = 1 WHERE Tipo_de_Documento = 'S';
UPDATE LF_Mercadoria SET ID_Entrada_Saida = 4 WHERE Tipo_de_Documento = 'E';
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES (3, 1, 'Série 3', '2015-01-01', '3');
INSERT INTO FA_Nota_Fiscal_Texto (ID_Serie, ID_Nota_Fiscal, Texto_NF_Faturamento) VALUES (3, 1234, 'Pedido 77 do cliente|urgente');
INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Lancamento_ou_Totalizadora, ID_Plano_Conta_Grupo) VALUES
  (1, '1', 'ATIVO', 'T', 1), (1, '11403', 'PIS A RECUPERAR', 'L', 1), (1, '31101', 'RECEITA DE VENDAS', 'L', 7), (3, '99', 'SÓ DA FILIAL', ' ', 2);
INSERT INTO PG_Centro_Custo (ID_Empresa, ID_Centro_Custo, Descricao_CC) VALUES (1, 12, 'Produção');
)");

// The click on btnProcessar asks this before it looks at any field, so it is the first message
// scripted for each click, ahead of both the error texts and the success text. The wording must
// match the window's, including the blank before the question mark.
const QString kConfirma = QStringLiteral("Confirma o processamento com os parâmetros informados ?");

// Fixture for the tests that drive the real window against the seeded server. The base class
// receives the seed script, so each test starts from the same rows and can add to or damage them
// through session.server without touching the next test. Tests of pure functions and of the
// selects on both databases use plain TEST and do without it.
class Contribuicoes : public RegistroTeste {
protected:
    // The permission granted is the window's registered class name without its "Tfrm" prefix; the
    // demo test that opens the window through the registry makes the same grant by hand. The path
    // is assigned in the body and names a file that does not exist yet, which lets a test claim
    // that a refused run created nothing.
    Contribuicoes() : RegistroTeste(kContribuicoes)
    {
        session.server.grant({QStringLiteral("LF_Escrituracao_Fiscal_Digital_PIS_Cofins")});
        caminho = dir.filePath(QStringLiteral("EFD_Contribuicoes.txt"));
    }

    // The default period is the month the seed's documents fall in. The window is shown before its
    // path and dates are filled, so that whatever showing it sets up cannot overwrite them. The
    // remaining controls keep the values the window opens with, and the tests rely on these: the
    // group's companies ticked, and combos filled well enough for a run to pass the checks.
    std::unique_ptr<Janela> abrir(QDate inicial = QDate(2015, 11, 1), QDate final_ = QDate(2015, 11, 30))
    {
        auto w = vx::WindowRegistry::instance().create<Janela>(QStringLiteral("TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins"), &session.main());
        showWindow(w.get());
        w->fneArquivo_a_Ser_Gerado->setText(caminho);
        w->edtPeriodo_Inicial->setDate(inicial);
        w->edtPeriodo_Final->setDate(final_);
        return w;
    }

    // Removes its directory and the output with it when the fixture is destroyed. The failure test
    // lists this directory to prove that a broken run leaves no extra file behind, so nothing else
    // should be written here.
    QTemporaryDir dir;
    QString caminho;
};

// Walks the validation chain of btnProcessar. Each failed check must show one message, end the run
// before any file exists and leave the window open for correction. The order of the checks is part
// of the contract: where two fields are empty, the user must hear about the earlier one.
TEST_F(Contribuicoes, TheChecksInTheirOrder_NoFileOnAnyOfThem)
{
    // The message is kept as a UTF-8 literal and decoded with fromUtf8 when the expectation is
    // scripted, because it carries accents. The function receives a freshly opened, complete
    // window and spoils just what the case is about.
    struct Caso {
        const char *mensagem;
        std::function<void(Janela *)> preparar;
    };
    // The cases stand in the order of the checks. Blank text counts as missing: two spaces in the
    // path and one space in the bookkeeping type are refused like an empty string. The invalid
    // period ends one day before its start, 31 October against 1 November, so it passes the check
    // for missing dates and fails the next one.
    const Caso casos[] = {
        {"Obrigatório informar o arquivo a ser gerado!", [](Janela *w) { w->fneArquivo_a_Ser_Gerado->setText(QStringLiteral("  ")); }},
        {"Obrigatório informar o período de geração do arquivo", [](Janela *w) { w->edtPeriodo_Final->setDate(QDate()); }},
        {"Período selecionado inválido", [](Janela *w) { w->edtPeriodo_Final->setDate(QDate(2015, 10, 31)); }},
        {"Obrigatório informar Indicador do Método de Apropriação de Crédito (Regime não-cumulativo",
         [](Janela *w) {
             // This case and the one after it each empty a second field that is checked later. The
             // message expected is still the one of the earlier field, so swapping two checks in
             // the window would fail here; with one empty field per case the swap would go unseen.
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
    // A new window per case keeps a field emptied by one case from tripping an earlier check in
    // the next. The trace carries the message, since the failing line number alone would be the
    // same for the whole table.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        auto w = abrir();
        c.preparar(w.get());
        // Two messages and no third: the question, then the refusal. The run has to stop at the
        // first failed check, as a second complaint or a success text would be a message nobody
        // scripted.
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
    // A rectifying file needs the number of the receipt it replaces, asked for in an input box.
    // The incidence combo is emptied as well, so the run stops straight after the input and its
    // position between the checks can be seen without producing a file.
    escolher(w->cboxTipo_de_Escrituracao, QStringLiteral("1 - Retificadora"));
    w->cboxCodigo_Indicador_Incidencia_Tributaria_Periodo->setEditText(QString());
    messages.expect(Confirmation, kConfirma, Answer::Yes)
        .expectInput(QStringLiteral("Informe o número do Recibo da Escrituração anterior"), QStringLiteral(" 123 "))
        .expect(Information, "Obrigatório informar Código Indicador da Incidência Tributária no período");
    click(w->btnProcessar);
    messages.verify();
    // The number is stored exactly as typed, blanks included. Trimming happens later, when the
    // first line is written: the rectifying test types the same " 123 " and finds "123" in
    // register 0000.
    EXPECT_EQ(w->Numero_Recibo_Anterior, QStringLiteral(" 123 "));
    EXPECT_FALSE(QFile::exists(caminho));
}

// The list of companies is built before the first check, which lets this test read it from a run
// refused for its empty path. With the box ticked it holds the companies of the session company's
// group, otherwise that company alone.
TEST_F(Contribuicoes, TheCompanyList_TheGroupWhenTicked_ElseTheCurrentCompany)
{
    auto w = abrir();
    w->fneArquivo_a_Ser_Gerado->setText(QString());
    messages.expect(Confirmation, kConfirma, Answer::Yes).expect(Information, "Obrigatório informar o arquivo a ser gerado!");
    click(w->btnProcessar);
    messages.verify();
    // Company 5 is in the list although it is not available, because this list is drawn from group
    // membership; the select of the companies drops it later. Company 7 belongs to the other group
    // and stays out. The text goes as it is into the selects, hence the comma-separated form.
    EXPECT_EQ(w->Empresas_a_Serem_Filtradas, QStringLiteral("1, 3, 5"));
    w->cbTodas_Filiais->setChecked(false);
    messages.expect(Confirmation, kConfirma, Answer::Yes).expect(Information, "Obrigatório informar o arquivo a ser gerado!");
    click(w->btnProcessar);
    messages.verify();
    EXPECT_EQ(w->Empresas_a_Serem_Filtradas, QStringLiteral("1"));
}

// Pins the dates at which the layout changes, tested on both sides of each limit. The functions
// depend on the start date alone, so no window and no server are needed.
TEST(Contribuicoes_Leiaute, VersionAndProductCodeWidth_FollowTheStartDate)
{
    EXPECT_EQ(Janela::Versao_do_Layout(QDate(2012, 6, 30)), QStringLiteral("002"));
    EXPECT_EQ(Janela::Versao_do_Layout(QDate(2012, 7, 1)), QStringLiteral("003"));
    EXPECT_EQ(Janela::Versao_do_Layout(QDate(2016, 3, 1)), QStringLiteral("003"));
    // The padding is one zero short of the full width, so a one-digit code fills it exactly; that
    // is why 1 is added before comparing with 60, 20 and 18. For the code 345 in the 18-wide
    // layout the result is fifteen zeros and the three digits: the total width holds, however long
    // the code is.
    EXPECT_EQ(Arquivo_SPED::Zeros_a_Esquerda_Produto(QDate(2012, 3, 1)).size() + 1, 60);
    EXPECT_EQ(Arquivo_SPED::Zeros_a_Esquerda_Produto(QDate(2012, 4, 1)).size() + 1, 20);
    EXPECT_EQ(Arquivo_SPED::Zeros_a_Esquerda_Produto(QDate(2012, 5, 1)).size() + 1, 18);
    EXPECT_EQ(Arquivo_SPED::Codigo_Produto(345, QDate(2012, 5, 1)), QStringLiteral("000000000000000345"));
    // Several totals below rest on this 94. Block 9 writes one 9900 line for each of these
    // registers and three more for 9900, 9990 and 9999, which gives 97; its opening and its two
    // closing lines make the block 100 lines long. Adding a register to the layout moves all these
    // numbers.
    EXPECT_EQ(Janela::Registros_Bloco_9().size(), 94);
}

// The file's lines of the registers, in their order.
QStringList registros(const QStringList &linhas, const char *padrao)
{
    // The pattern is wrapped in a group between two escaped bars, so alternatives such as
    // C500|C501 apply to the whole register name and a 9900 line that merely mentions C500 is not
    // taken. The filter keeps the lines in file order, which the callers compare.
    return linhas.filter(QRegularExpression(QStringLiteral("^\\|(%1)\\|").arg(QString::fromLatin1(padrao))));
}

// Runs to the end; the file's lines (without their CR LF).
QStringList gerar(Janela *w, Messages &messages, const QString &caminho, const QString &recibo = {})
{
    // Common path of the tests that expect a finished file. The dialogs are scripted before the
    // click, since the click runs the whole generation and returns when it is over; the receipt's
    // number, if given, is asked for between the question and the success text.
    messages.expect(Confirmation, kConfirma, Answer::Yes);
    if (!recibo.isEmpty())
        messages.expectInput(QStringLiteral("Informe o número do Recibo da Escrituração anterior"), recibo);
    messages.expect(Information, QStringLiteral("Arquivo ") + caminho + QStringLiteral(" gerado com sucesso"));
    click(w->btnProcessar);
    messages.verify();
    // EXPECT and not ASSERT is used from here on, because a fatal assertion cannot return from a
    // function that has a value. A caller can thus receive the lines of a file that already
    // failed, and should guard its own indexes with ASSERT.
    EXPECT_EQ(w->result(), QDialog::Accepted);
    const QByteArray arquivo = lerArquivo(caminho);
    // Each file produced through this helper also goes through the independent checker, so a test
    // about a single register still fails if a count, a parent or a participant elsewhere in the
    // file is wrong.
    const SpedVerificacao v = verificarEfdContribuicoes(arquivo);
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // The file is one byte per character in Latin-1, so decoding it as UTF-8 would spoil the
    // accents. Splitting on CR LF leaves one empty piece after the last line end, and that piece
    // is what removeLast drops; without it every count taken from the list's size would be one too
    // high.
    QStringList linhas = QString::fromLatin1(arquivo).split(QStringLiteral("\r\n"));
    linhas.removeLast();
    return linhas;
}

// Checks the frame of the file with nothing booked: which blocks appear, in which order, and how
// they count themselves. Blocks without data still write an opening with indicator 1 and a
// closing.
TEST_F(Contribuicoes, TheRun_BlockZeroThenFM1And9_ThenReportsAndCloses)
{
    auto w = abrir();
    const QStringList linhas = gerar(w.get(), messages, caminho);
    // F001 serves as the fixed point, as its position depends on how many lines the blocks before
    // it have. Being zero-based, f is also the number of lines ahead of it, and the arithmetic
    // below uses it in both senses.
    const qsizetype f = linhas.indexOf(QStringLiteral("|F001|1|"));
    ASSERT_GT(f, 8);
    // Nothing booked in the period: block C lists the establishment only; no bill of models 08
    // and 21: block D has no D010.
    EXPECT_EQ(linhas[f - 8], QStringLiteral("|0990|%1|").arg(f - 7, 9, 10, QLatin1Char('0')));
    // These are the seven lines between 0990 and F001. The closings differ in form on purpose:
    // A990 and C990 write a plain count, the others nine digits with leading zeros. Block C's 3
    // counts its opening, the establishment and the closing itself.
    EXPECT_EQ(linhas.mid(f - 7, 7),
              Textos({"|A001|1|", "|A990|2|", "|C001|0|", "|C010|12345678000195|2|", "|C990|3|", "|D001|1|", "|D990|000000002|"}));
    EXPECT_EQ(linhas.mid(f, 7), Textos({"|F001|1|", "|F990|000000002|", "|M001|1|", "|M990|000000002|", "|1001|1|", "|1990|000000002|", "|9001|0|"}));
    EXPECT_EQ(linhas[f + 7], QStringLiteral("|9900|0000|1|"));
    EXPECT_TRUE(linhas.contains(QStringLiteral("|9900|A100|0|")));
    // The f lines before F001, then the six lines that open and close blocks F, M and 1, then the
    // 100 lines of block 9. The last line must state this same total, itself included.
    EXPECT_EQ(linhas.size(), f + 106);
    EXPECT_EQ(linhas.last(), QStringLiteral("|9999|%1|").arg(f + 106));
    // Registers that were not written are still listed, with 0, so block 9 has the same length
    // whatever the file holds. 97 is the 94 listed registers plus the lines for 9900, 9990 and
    // 9999; 100 adds 9001, 9990 and 9999 themselves.
    EXPECT_TRUE(linhas.contains(QStringLiteral("|9900|9900|97|")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("|9990|100|")));
}

TEST_F(Contribuicoes, BlockZero_OpeningAccountantEstablishmentsParticipantsUnitsNaturesTextsAccountsCentres)
{
    // A foreign supplier and a person among the book's third parties; a service receipt of the
    // supplier already listed.
    session.server.exec(QStringLiteral(
        "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, ID_Pais, Tipo_de_Pessoa, Inscricao_Estadual, Endereco, Numero,"
        " Bairro) VALUES (16400, 1, 'Acerías del Sur S.A.', '30-1234', 54, 'J', 'X-77', 'Calle 9', 300, 'Rosario');"
        "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, ID_Pais, Codigo_Estado, ID_Municipio, Tipo_de_Pessoa,"
        " Inscricao_Estadual, Endereco, Numero, Bairro) VALUES (3004, 1, 'Ana Souza', '12345678909', 55, 35, 3548708, 'F', '123', 'Rua E', 5, 'Centro');"
        "INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Numero_Documento, Tipo_de_Documento, NF_Numero, ID_Especie,"
        " Data_de_Emissao, Data_de_Entrada_ou_Saida, CFOP_NF, ID_Entrada_Saida, ID_Status_Mercadoria) VALUES"
        " (7, 1, 16400, 7702, 'E', 7702, 1, '2015-11-03 00:00:00', '2015-11-12 08:00:00', '3.101', 4, 1),"
        " (8, 1, 3004, 1240, 'S', 1240, 1, '2015-11-13 00:00:00', '2015-11-13 08:00:00', '5.101', 1, 1);"
        "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Data_Entrada_NF_Receb, ID_Status_Recebimento) VALUES"
        " (5602, 1, 3502, '2015-11-25 10:00:00', 2);"
        "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Entrada_Saida, Descricao_Compl_Item) VALUES"
        " (5602, 1, 9, 'Manutenção da prensa');"));
    // The rows above are added before the window opens and fall in the same month. The branch box
    // stays ticked, so the run covers the group while the session belongs to company 1; several
    // expectations below show which rows that combination lets through.
    auto w = abrir();
    const QStringList linhas = gerar(w.get(), messages, caminho);
    // Collects the lines of one register in file order. The name is matched with both of its bars
    // from the start of the line, so lines of 9900 naming the same register are left out.
    const auto de = [&](const char *reg) {
        QStringList l;
        for (const QString &linha : linhas)
            if (linha.startsWith(QStringLiteral("|%1|").arg(QString::fromLatin1(reg))))
                l << linha;
        return l;
    };
    // Accents are dropped from the company's name. The registration between the town's code and
    // the profile comes from the company's own third party, linked to it by the seed's update, and
    // not from the company row. The empty field after the two zeros is the earlier receipt's
    // number, filled for a rectifying file.
    EXPECT_EQ(linhas.value(0), QStringLiteral("|0000|003|0|0||01112015|30112015|Vandrelux Acos Planos Ltda|12345678000195|SP|3548708|123456789|00|0|"));
    EXPECT_EQ(linhas.value(1), QStringLiteral("|0001|0|"));
    // The tax number loses its dots and dash, while the professional registration keeps its own.
    // The town's code is filled although the seed gives the accountant none; it equals the
    // company's.
    EXPECT_EQ(de("0100"), Textos({"|0100|Marcia Contabil|98765432100|SP-123456/O-7|||Rua da Contabilidade|77||Centro||||3548708|"}));
    // With the default method of appropriation the last field stays empty and the revenue register
    // 0111 is not written. The rectifying test chooses proportional apportionment and consolidated
    // bookkeeping, and there both appear.
    EXPECT_EQ(de("0110"), Textos({"|0110|1|1|1||"}));
    EXPECT_TRUE(de("0111").isEmpty());
    // The branch's own third party belongs to its company: the server keeps it from this session.
    EXPECT_EQ(de("0140"), Textos({"|0140|Matriz|Vandrelux Acos Planos Ltda|12345678000195|SP|110042490114|3548708||123456789|"}));
    // By name; the registration " isento " left out; the entry invoice's issuer only by its receipt.
    EXPECT_EQ(de("0150"), Textos({"|0150|30-1234|Acerias del Sur S.A.|639||||9999999||Calle 9|300||Rosario|",
                                  "|0150|33444555000181|Acos Zavov Ltda|1058|33444555000181||123456|3548708||Rua D|4||Centro|",
                                  "|0150|12345678909|Ana Souza|1058||12345678909||3548708||Rua E|5||Centro|",
                                  "|0150|11222333000181|Metalurgica Alfa Ltda|1058|11222333000181|||3548708||Rua C|3||Vila|"}));
    // Both TON and PCS stand in the unit table, yet one comes out, so this register is not a copy
    // of the table. The description is written without its cedilla.
    EXPECT_EQ(de("0190"), Textos({"|0190|PCS|Pecas|"}));
    // One line per CFOP found in the book, written without its dot and sorted. The code comes from
    // the book's row and the description from the nature attached to it: 1.201 and 3.101 both
    // carry nature 4, so they share the description of the purchase. Nature 9, used by the service
    // receipt alone, gives no line.
    EXPECT_EQ(de("0400"), Textos({"|0400|1101|Compra para industrializacao|", "|0400|1201|Compra para industrializacao|",
                                  "|0400|3101|Compra para industrializacao|", "|0400|5101|Venda de producao|"}));
    // The text's code is the invoice number in six digits, and C110 repeats it in block C. The bar
    // inside the stored text turns into a blank: left as it is, it would end the field early and
    // shift the field count of the line.
    EXPECT_EQ(de("0450"), Textos({"|0450|001234|Pedido 77 do cliente urgente|"}));
    // A totalling account is written S, a posting account A, and one with neither mark leaves the
    // field empty. Group 1 gives nature 01, while groups 7 and 2 give none. Account 99 belongs to
    // company 3 and is listed too, since the run covers the group. Its name keeps the accent here,
    // unlike the names in the registers above.
    EXPECT_EQ(de("0500"), Textos({"|0500|01112015|01|S|1|1|ATIVO|||", "|0500|01112015|01|A|1|11403|PIS A RECUPERAR|||",
                                  "|0500|01112015||A|1|31101|RECEITA DE VENDAS|||", "|0500|01112015|||1|99|SÓ DA FILIAL|||"}));
    // The centre's number is padded to six digits, 12 becoming 000012, and its description loses
    // the accents like most texts of this block.
    EXPECT_EQ(de("0600"), Textos({"|0600|01112015|000012|Producao|"}));
}

// Follows three items into register 0200: two with a product and one that is pure text. An item
// without product needs a code of its own, and one that the item lines of block C can repeat, so
// it is composed from the document's series, number and item.
TEST_F(Contribuicoes, BlockZero_Items_RateFromTheGeneralModule_TypeNcmAndTheCodeWithoutProduct)
{
    // Receipt 5601's item of product 345 (subgroup 7, classification "99"); invoice 1234's item
    // without product at the book row's 12%; product 346 of subgroup 10 with its NCM on the other.
    session.server.exec(QStringLiteral(
        "INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_SubGrupo_Produto) VALUES (70, 7), (100, 10);"
        "INSERT INTO PG_Classificacao_Fiscal (Codigo_Classificacao_Fiscal, ID_Empresa, Classificacao_Fiscal) VALUES (1, 1, '99'), (2, 1, '7208.39.10');"
        "INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Codigo_Unidade, Descricao_Produto, ID_Tipo_Produto, Codigo_Classif_Fiscal) VALUES"
        " (345, 1, 'TON', 'Sucata de aço', 70, 1), (346, 1, 'TON', 'Chapa grossa', 100, 2);"
        "DELETE FROM FA_Nota_Fiscal_Item;"
        "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ICMS_Aliquota_Item_Fat,"
        " ID_Produto_Item_Fat, Valor_Item_Fat, Descricao_Item_Fat) VALUES (3, 1234, 5, 1, 1, 12, NULL, 1000.00, 'Serviço de corte'),"
        " (3, 1234, 6, 1, 1, 18, 346, 500.00, NULL);"
        "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Entrada_Saida, ID_Produto, ICMS_Aliquota_Receb_Item) VALUES"
        " (5601, 1, 4, 345, 18);"));
    // The rate of an item is asked from the server's general module, and this scripted reply
    // answers it with 18. Both products end with 18,00; the item without product asks nothing and
    // is written with 0,00, although its own invoice line holds 12.
    session.server.reply(QStringLiteral("Geral"), QStringLiteral("retornar_aliquotas"),
                         QStringLiteral("<retornar_aliquotas><aliquota_icms>18</aliquota_icms></retornar_aliquotas>"));
    auto w = abrir();
    w->cbTodas_Filiais->setChecked(false);
    const QStringList linhas = gerar(w.get(), messages, caminho);
    // Product 345 of subgroup 7 gets type 05 and an empty classification, as its "99" is not
    // written; 346 of subgroup 10 gets type 02 and its eight digits without dots. The text item's
    // code ends in 03, 001234 and 05: series 3, invoice 1234, item 5. It stays at twelve digits,
    // whereas product codes are padded to eighteen.
    EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^\\|0200\\|"))),
              Textos({"|0200|000000000000000345|Sucata de aco|||TON|05||0|72||18,00|",
                      "|0200|000000000000000346|Chapa grossa|||TON|02|72083910|0|72||18,00|",
                      "|0200|010300123405|Servico de corte|||TON|09||0|72||0,00|"}));
    // One command per product, from the establishment's own third party to itself.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("retornar_aliquotas")),
              (QStringList{TfrmLF_Escrituracao_Fiscal_Digital::Comando_Aliquotas(1, 345, 3001),
                           TfrmLF_Escrituracao_Fiscal_Digital::Comando_Aliquotas(1, 346, 3001)}));
}

// Combines three choices that change the opening block: a rectifying file carries the earlier
// receipt, proportional apportionment adds the revenue register, and consolidated bookkeeping
// removes the lists that serve document lines.
TEST_F(Contribuicoes, BlockZero_RectifyingApportionedAndConsolidated)
{
    auto w = abrir(QDate(2015, 11, 1), QDate(2015, 11, 30));
    w->cbTodas_Filiais->setChecked(false);
    escolher(w->cboxTipo_de_Escrituracao, QStringLiteral("1 - Retificadora"));
    escolher(w->cbox_Regime_Apuracao_Contribuicao_Social_e_Apropriacao_Credito, QStringLiteral("2 - Método de Rateio Proporcional (Receita Bruta)"));
    escolher(w->cboxgbIndicador_Criterio_Escrituracao, QStringLiteral("2 - Regime de Competência - Escrituração Consolidada"));
    const QStringList linhas = gerar(w.get(), messages, caminho, QStringLiteral(" 123 "));
    EXPECT_TRUE(linhas.value(0).startsWith(QStringLiteral("|0000|003|1|0|123|01112015|")));
    // Compared with the default 0110, the second field turned into 2 for the method and the last
    // one, empty before, now holds the 2 of the consolidated criterion.
    EXPECT_TRUE(linhas.contains(QStringLiteral("|0110|1|2|1|2|")));
    // Exits less IPI: 5.101 with PIS (invoice 1234: 1500,00), without (1235: 50,00); none exported.
    EXPECT_TRUE(linhas.contains(QStringLiteral("|0111|0,00|1550,00|0,00|0,00|1550,00|")));
    // Participants and items are listed with 0 because a consolidated file has no document lines
    // to refer to them. The establishment and the natures remain; the 3 below are the seed's CFOPs
    // 1.101, 1.201 and 5.101.
    EXPECT_TRUE(linhas.contains(QStringLiteral("|9900|0150|0|")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("|9900|0200|0|")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("|9900|0140|1|")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("|9900|0400|3|")));
}

// The contract of a run that breaks halfway: the server's text reaches the user, the wait window
// disappears, the dialog stays open, and the target path holds what it held before the click.
TEST_F(Contribuicoes, AServerErrorMidRun_ShowsItsText_AndAnEarlierFileStaysAsItWas)
{
    {
        // The earlier file is written inside its own scope so that it is flushed and closed before
        // the run touches the path. Its content is deliberately no valid file, which makes it
        // impossible to confuse with output of the run.
        QFile anterior(caminho);
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
        anterior.write("|0000|anterior|\r\n");
    }
    auto w = abrir();
    // A block whose select the server refuses.
    w->Blocos.insert(w->Blocos.begin() + 5, {u'F', [](Janela &j, Arquivo_SPED &) { j.Selecionar_Documentos_Fiscais(QStringLiteral("'01'"), 1); }});
    // Renaming the column makes any select that names D.Codigo_do_Modelo fail in the database
    // itself. The schema is changed after the window is open, so the failure comes from the run
    // and not from opening it. The expected text is SQLite's own, passed on unchanged as a
    // warning.
    session.server.core().database().execute(QStringLiteral("ALTER TABLE PG_Especie RENAME COLUMN Codigo_do_Modelo TO Modelo_Antigo"));
    messages.expect(Confirmation, kConfirma, Answer::Yes).expect(Warning, "no such column: D.Codigo_do_Modelo");
    click(w->btnProcessar);
    messages.verify();
    EXPECT_FALSE(frmShow_Message && frmShow_Message->isVisible()) << "the wait window is hidden";
    // Compared byte for byte: the run must not have truncated or partly replaced the file, so its
    // lines may reach this path only once the whole run has succeeded. The directory listing after
    // it shows that no working file was left beside it either.
    EXPECT_EQ(lerArquivo(caminho), QByteArray("|0000|anterior|\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("EFD_Contribuicoes.txt")});
    EXPECT_TRUE(w->isVisible());
    // With nothing there before, nothing is left there.
    QFile::remove(caminho);
    // The same window runs again after the failure, which also shows that a broken run leaves it
    // usable. This time the directory must end up empty, so the output may not appear even as an
    // empty file.
    messages.expect(Confirmation, kConfirma, Answer::Yes).expect(Warning, "no such column: D.Codigo_do_Modelo");
    click(w->btnProcessar);
    messages.verify();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// ---- The independent checker

// A small file of November 2015 as the Guia Prático describes it: block 0 with one establishment,
// participant and text, block C with one document and its text, the other blocks without data.
QByteArray arquivoContribuicoes(const QStringList &trocas = {})
{
    // Written by hand, not by the generator, so the checker is measured against something
    // independent of the code it will judge. The counts are consistent: 6 lines in block 0, 2 in
    // A, 8 in C, 9 in D and 6 in the three blocks without data make 31 before block 9. No register
    // occurs twice among them, which the loop below relies on.
    QStringList linhas = {
        "|0000|003|0|0||01112015|30112015|VANDRELUX ACOS PLANOS LTDA|12345678000195|SP|3548708||00|0|",
        "|0001|0|",
        "|0140||Vandrelux|12345678000195|SP|110042490114|3548708|||",
        "|0150|11222333000181|Metalurgica Alfa|1058|11222333000181||123|3548708||Rua A|1||Centro|",
        "|0450|001234|Pedido 77|",
        "|0990|000000006|",
        "|A001|1|",
        "|A990|2|",
        "|C001|0|",
        "|C010|12345678000195|2|",
        "|C100|1|0|11222333000181|01|00|3|1234||05112015|05112015|1500,00|1|0,00|0,00|1500,00|9|0,00|0,00|0,00|1500,00|210,00|0,00|0,00|"
        "0,00|24,75|114,00|0,00|0,00|",
        "|C110|001234|complemento|",
        "|C500|11222333000181|06|00|1||5604|05112015|06112015|800,00|144,00||13,20|60,80|",
        "|C501|50|800,00|01|800,00|1,65|13,20||",
        "|C505|50|800,00|01|800,00|7,60|60,80||",
        "|C990|8|",
        "|D001|0|",
        "|D010|12345678000195|",
        "|D100|0|1|11222333000181|08|00|1||8841||23112015|24112015|||450,00|0,00|1|450,00|450,00|54,00|0,00|||",
        "|D101|0|450,00|50|14|450,00|1,65|7,43||",
        "|D105|0|450,00|50|14|450,00|7,60|34,20||",
        "|D500|0|1|11222333000181|21|00|1||552210|20112015|24112015|380,00|0,00|380,00|0,00|0,00|0,00|380,00|95,00||6,27|28,88|",
        "|D501|01|380,00||380,00|1,65|6,27||",
        "|D505|01|380,00||380,00|7,60|28,88||",
        "|D990|000000009|", "|F001|1|", "|F990|000000002|", "|M001|1|", "|M990|000000002|", "|1001|1|", "|1990|000000002|",
        "|9001|0|",
    };
    // Block 9 lists the layout's 94 registers, 0 for those not written.
    for (const QString &r : Janela::Registros_Bloco_9()) {
        // Both bars belong to the prefix, so a name is matched whole. Presence is enough to decide
        // between 1 and 0 because the sample holds one line at most of each register; adding a
        // second participant, for instance, would need a real count here.
        const bool escrito = std::any_of(linhas.cbegin(), linhas.cend(), [&](const QString &l) { return l.startsWith(QLatin1Char('|') + r + QLatin1Char('|')); });
        linhas << QStringLiteral("|9900|%1|%2|").arg(r).arg(escrito ? 1 : 0);
    }
    // Fixed totals: 94 listed registers and 3 make 97 lines of 9900, with the opening and closings
    // the block has 100, and with the 31 lines before it the file has 131. A line added to the
    // sample must be added to the last total and to its block's closing.
    linhas << "|9900|9900|97|" << "|9900|9990|1|" << "|9900|9999|1|" << "|9990|100|" << "|9999|131|";
    // The texts come in pairs, old then new, and a leftover last one is ignored. The exchange runs
    // after block 9 has been built, so the counts keep describing the unbroken file. It applies to
    // every line, including the 9900 lines: renaming |C110| renames its entry there as well. A new
    // text containing CR LF adds a whole line.
    for (int i = 0; i + 1 < trocas.size(); i += 2)
        for (QString &l : linhas)
            l.replace(trocas[i], trocas[i + 1]);
    // The joined text needs one more CR LF, since join puts it between the lines and not after the
    // last. Latin-1 matches what the generator writes.
    return (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// Tests the checker itself, as the window tests above lean on it through gerar. A checker that
// accepted everything would let them pass for no reason, so each rule is broken once and must be
// reported.
TEST(SpedCheckerContribuicoes, TheLayoutsFilePasses_EachBrokenRuleIsFound)
{
    // The unbroken sample comes first: if it already failed, finding a message in the cases below
    // would prove nothing about the exchange made there.
    const SpedVerificacao ok = verificarEfdContribuicoes(arquivoContribuicoes());
    EXPECT_TRUE(ok.ok()) << ok.texto().toStdString();
    EXPECT_EQ(ok.contar(QStringLiteral("9900")), 97);
    // Each case names the rule, the exchange that breaks it and a fragment of the report. The
    // values sit just beyond the limit where there is one: 60,81 of COFINS in C505 against the
    // 60,80 of its C500. The six data lines claimed for C001 are C010, C100, C110, C500, C501 and
    // C505; with the opening and closing they make the 8 of C990.
    const struct {
        const char *nome;
        QStringList trocas;
        const char *erro;
    } casos[] = {
        {"COD_VER of the period", {"|0000|003|", "|0000|002|"}, "COD_VER do período"},
        {"field count", {"|3548708|||", "|3548708||"}, "0140 com 7 campos"},
        {"0000 CNPJ", {"|VANDRELUX ACOS PLANOS LTDA|12345678000195|", "|VANDRELUX ACOS PLANOS LTDA|12345678000194|"}, "CNPJ inválido 12345678000194"},
        {"0140 CNPJ", {"|0140||Vandrelux|12345678000195|", "|0140||Vandrelux|12345678000100|"}, "0140: CNPJ inválido"},
        {"0150 CPF", {"|1058|11222333000181||", "|1058||12345678900|"}, "0150: CPF inválido"},
        {"C010 CNPJ", {"|C010|12345678000195|", "|C010|11111111111111|"}, "C010: CNPJ inválido"},
        {"participant without 0150", {"|C100|1|0|11222333000181|", "|C100|1|0|99|"}, "COD_PART 99 sem 0150"},
        {"text without 0450", {"|C110|001234|", "|C110|009999|"}, "COD_INF 009999 sem 0450"},
        {"opening against content", {"|C001|0|", "|C001|1|"}, "C001: IND_MOV 1 com 6 registros de dados"},
        {"closing against lines", {"|C990|8|", "|C990|7|"}, "C990: 7 linhas, o bloco tem 8"},
        {"C990 plainly", {"|C990|8|", "|C990|0008|"}, "C990: contagem sem zeros à esquerda"},
        {"D990 in nine digits", {"|D990|000000009|", "|D990|9|"}, "D990: contagem com nove dígitos"},
        {"a negative C501", {"|1,65|13,20||", "|1,65|-1,00||"}, "C501: campo 6 negativo"},
        {"C505 above the C500", {"|7,60|60,80||", "|7,60|60,81||"}, "C501 e C505 somam mais PIS ou COFINS que o C500"},
        {"D010 CNPJ", {"|D010|12345678000195|", "|D010|12345678000100|"}, "D010: CNPJ inválido"},
        {"D100 participant", {"|D100|0|1|11222333000181|", "|D100|0|1|88|"}, "COD_PART 88 sem 0150"},
        {"D500 participant", {"|D500|0|1|11222333000181|", "|D500|0|1|77|"}, "COD_PART 77 sem 0150"},
        {"D101 field count", {"|1,65|7,43||", "|1,65|7,43|"}, "D101 com 7 campos, o leiaute pede 8"},
        {"a listed register without its 9900", {"|9900|F010|0|", "|9900|X010|0|"}, "sem 9900 de F010"},
        {"9900 of 9900", {"|9900|9900|97|", "|9900|9900|96|"}, "9900 de 9900: 96, a lista pede 97"},
        {"9990", {"|9990|100|", "|9990|99|"}, "9990: 99, a lista pede 100"},
        {"9900 against the count", {"|9900|C100|1|", "|9900|C100|2|"}, "9900 de C100: 2, o arquivo tem 1"},
        {"9999 against the lines", {"|9999|131|", "|9999|130|"}, "9999 não confere"},
        {"amount form", {"|05112015|1500,00|", "|05112015|1500.00|"}, "campo 11 valor com vírgula decimal"},
        {"date form", {"|05112015|05112015|", "|2015-11-05|05112015|"}, "campo 9 data DDMMAAAA"},
        {"child without parent", {"|C010|12345678000195|2|", "|C990|0|"}, "C100 sem o registro pai C010"},
        {"unknown register", {"|C110|", "|C111|"}, "registro desconhecido C111"},
        {"items above the document", {"|C110|001234|complemento|", "|C110|001234|complemento|\r\n|C170|001|000000000000000345|Chapa|1,000|TON|1500,00||1|000|5101|5101|1500,00|18,00|270,00||||0|50||0,00|0,00|0,00|01|1500,00|1,65|||30,00|01|1500,00|7,60|||114,00||"}, "C170 somam mais PIS ou COFINS que o C100"},
        {"a negative item", {"|C110|001234|complemento|", "|C110|001234|complemento|\r\n|C170|001|000000000000000345|Chapa|1,000|TON|1500,00||1|000|5101|5101|1500,00|18,00|270,00||||0|50||0,00|0,00|0,00|01|1500,00|1,65|||24,75|01|1500,00|7,60|||-1,00||"}, "C170: campo 35 negativo"},
    };
    // The report is searched for the fragment and not compared whole, because one exchange often
    // breaks several rules. Adding a C170 line to raise the items above the document, for example,
    // also upsets the counts of the block, of block 9 and of the file.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const SpedVerificacao v = verificarEfdContribuicoes(arquivoContribuicoes(c.trocas));
        EXPECT_TRUE(v.texto().contains(QString::fromUtf8(c.erro))) << v.texto().toStdString();
    }
    // The bytes: a byte-order mark, a line without CR, blocks out of order.
    EXPECT_FALSE(verificarEfdContribuicoes("\xEF\xBB\xBF" + arquivoContribuicoes()).ok());
    // One line of the file ends in a bare LF while the rest keep CR LF, so the checker has to look
    // at each line end and not just at the first or the last.
    EXPECT_TRUE(verificarEfdContribuicoes(arquivoContribuicoes().replace("|0001|0|\r\n", "|0001|0|\n")).texto().contains(QStringLiteral("linha sem CR LF")));
    // Block A is cut out and put back between blocks C and D. No line is lost or added, so all
    // counts and totals still agree, and the order is what remains to be complained about.
    QByteArray fora = arquivoContribuicoes();
    fora.replace("|A001|1|\r\n|A990|2|\r\n", "");
    fora.replace("|D001|0|\r\n", "|A001|1|\r\n|A990|2|\r\n|D001|0|\r\n");
    EXPECT_TRUE(verificarEfdContribuicoes(fora).texto().contains(QStringLiteral("A001 fora da ordem do leiaute")));
}

// ---- The selects of the blocks

TEST(Contribuicoes_Selects, CompaniesAndDocuments_OnBothDatabases)
{
    const QDate i(2015, 11, 1), f(2015, 11, 30);
    // Runs the body once for each database, starting from a core without the seed rows; the script
    // therefore belongs inside the lambda. The selects are plain static functions of the window,
    // so they can be tried on both dialects without opening it.
    onEachBackend([&](vx::server::ServerCore &core) {
        core.database().script(kContribuicoes);
        // In the server's order, which the file keeps.
        QStringList grupo = Linhas_do_Select(core, Janela::Sentenca_Empresas_do_Grupo(1), Textos({"ID_Empresa"}));
        // The select's order is left to the server, and the two databases may differ in it.
        // Sorting makes the comparison about membership: company 5 belongs to the group though it
        // is not available, and the next select is the one that removes it.
        grupo.sort();
        EXPECT_EQ(grupo, Textos({"1", "3", "5"}));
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
        // Restricting the models to 55 leaves the supplier's receipt, as the seed books the exits
        // under model 01. An empty company list still finds it. The participant's code is the
        // supplier's tax number in digits, the same code its 0150 line carries.
        EXPECT_EQ(Linhas_do_Select(core, Janela::Sentenca_Documentos_Fiscais(QStringLiteral("'55'"), 1, QString(), i, f), Textos({"Numero_Documento", "COD_PART"})),
                  Textos({"5601|33444555000181"}));
    });
}

// Item 5 of invoice 1234 without product, order or lot; the receipt's item with exempt ICMS from
// a lot of purchase origin 3 and a stored situation "00".
const QString kItens = QStringLiteral(R"(
UPDATE FA_Nota_Fiscal SET CFOPS_NF_Fat = '5.101' WHERE ID_Nota_Fiscal = 1234;
UPDATE CO_Recebimento SET CFOPS_NF_Receb = '1.101' WHERE ID_Recebimento = 5601;
DELETE FROM FA_Nota_Fiscal_Item;
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, Valor_Item_Fat, Quantidade_Item_Fat,
  ICMS_Valor_Item_Fat, PIS_Valor_Item_Fat) VALUES (3, 1234, 5, 1, 1, 1500.00, 2.5, 180.00, 24.75);
INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote) VALUES (1, 'A');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Origem_Compra) VALUES (1, 'A', 77, 3);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Entrada_Saida, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote,
  Valor_Mercadoria_Receb_Item, Quantidade_Recebida, ICMS_Isentos_Receb_Item, Codigo_ICMS_CST) VALUES (5601, 1, 4, 'A', 77, 2000.00, 10, 2000.00, '00');
)");

// Checks the item select for an exit and an entry, above all how the ICMS situation is put
// together. It is three digits: the first is the origin of the goods, the other two the taxation,
// and the source of those two changes with the year of emission.
TEST(Contribuicoes_Selects, Items_CodesUnitsMovementAndSituationsByEmissionYear)
{
    const QStringList colunas = Textos({"NUM_ITEM", "Cod_Item", "UNID_INV", "IND_MOV", "CST_ICMS", "CFOP", "CST_IPI", "PIS_Valor"});
    // The document is described the way the window reads it from the book: direction, company,
    // third party, number, series and emission. This one is not changed by the test, so it can
    // live outside the lambda.
    Janela::Documento saida{QStringLiteral("S"), 1, 3002, 1234, 3, QDateTime(QDate(2015, 11, 5), QTime(10, 0))};
    const QString zeros(17, QLatin1Char('0'));
    onEachBackend([&](vx::server::ServerCore &core) {
        // The item rows refer to documents of the seed, and the updates in the second script
        // change rows of the first, so the two are run as one script in this order.
        core.database().script(kContribuicoes + kItens);
        // Declared inside the lambda because its emission is moved to 2016 further down. Shared
        // between the runs, it would start the second database with the wrong year and yield 200
        // where 240 is expected.
        Janela::Documento entrada{QStringLiteral("E"), 1, 3502, 5601, 0, QDateTime(QDate(2015, 11, 20), QTime(0, 0))};
        EXPECT_EQ(Linhas_do_Select(core, Janela::Sentenca_Itens_Documento(saida, QStringLiteral("1, 3"), zeros, 0, 0), colunas),
                  Textos({"5|010300123405|TON|1|000|5101|55|24.75"}));
        // The natures of CFOP 922 and 206 are not taxed.
        EXPECT_EQ(Linhas_do_Select(core, Janela::Sentenca_Itens_Documento(saida, QStringLiteral("1"), zeros, 1, 0), Textos({"CST_ICMS"})),
                  Textos({"041"}));
        // 240 is derived, not stored: the lot's purchase origin 3 gives the leading 2, and the
        // exempt ICMS value gives 40, although the row holds a situation of "00". The item has no
        // product, so its code is composed from receipt and item number, 005601 and 01 at the end,
        // and its unit falls back to PCS where the exit's falls back to TON.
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

// Works on the window's datasets without a full run, so the state that processing would prepare
// has to be set by hand: the company list before the documents are selected, and the zero padding
// before the items are.
TEST_F(Contribuicoes, TheDefaultSituations_01ForIssued_50ForReceived)
{
    auto w = abrir();
    w->Empresas_a_Serem_Filtradas = QStringLiteral("1");
    w->Selecionar_Documentos_Fiscais(QStringLiteral("'01', '55'"), 1);
    // The four are invoices 1234, 1235 and 1237 and receipt 5601; the company's own entry invoice
    // 1236 is left out. ASSERT is used because the first and last rows stand for an issued and a
    // received document below.
    ASSERT_EQ(w->cdsLF_Mercadoria.recordCount(), 4);
    w->cdsLF_Mercadoria.first();
    EXPECT_EQ(w->Retornar_CST_PIS_Padrao(), QStringLiteral("01"));
    EXPECT_EQ(w->Retornar_CST_COFINS_Padrao(), QStringLiteral("01"));
    // Entries are sorted after exits, so the last row is the receipt. The cursor stays on it for
    // the rest of the test, and both the default situations and the item select read the document
    // from the current row.
    w->cdsLF_Mercadoria.last();
    EXPECT_EQ(w->Retornar_CST_PIS_Padrao(), QStringLiteral("50"));
    EXPECT_EQ(w->Retornar_CST_COFINS_Padrao(), QStringLiteral("50"));
    // The received document's items, through the window.
    session.server.exec(kItens);
    // Seventeen zeros, the padding of the eighteen-wide codes valid for this period. The item rows
    // were inserted just above, after the documents were selected, which is enough because items
    // are fetched per document.
    w->Zeros_a_Esquerda_Produto = QString(17, QLatin1Char('0'));
    w->Selecionar_Itens_Documento();
    ASSERT_EQ(w->cdsFA_Nota_Fiscal_Item.recordCount(), 1);
    EXPECT_EQ(w->cdsFA_Nota_Fiscal_Item.fieldByName(QStringLiteral("CST_ICMS"))->asString(), QStringLiteral("240"));
    // The booked PIS of the receipt: a credit on the account to recover.
    session.server.exec(QStringLiteral("INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, ID_Terceiro, Identificador_Lancto,"
                                       " ID_Conta_Contabil, Valor_Debito, Valor_Credito) VALUES (1, 1, 2015, 11, 1, 3502, 5601, '1.1.5.01', 0, 33.00)"));
    // A credit is accepted although tax to recover is normally debited: with no debit on the
    // account, the credit is taken. The date passed is the day of entry, and it finds the booking
    // by its year and month, 2015 and 11. Series 0 places no condition on the entry, which has
    // none.
    EXPECT_EQ(w->Retornar_Valor_PIS_Contabilizado(1, 3502, QDate(2015, 11, 21), 0, 5601, QStringLiteral("E")), vx::Decimal::fromString(u"33"));
    // The single booking is on the PIS account, so COFINS finds no row and the result is zero and
    // not an error.
    EXPECT_EQ(w->Retornar_Valor_COFINS_Contabilizado(1, 3502, QDate(2015, 11, 21), 0, 5601, QStringLiteral("E")), vx::Decimal());
}

// The rule for a booked amount: the entries of the month, direction, third party and document are
// summed, the debit is taken if there is one and the credit otherwise. Sum and choice are tested
// through the database, the rounding directly on the function.
TEST(Contribuicoes_Selects, BookedAmount_DebitElseCredit_ToTheCentHalfToEven)
{
    const auto d = [](const char *t) { return vx::Decimal::fromString(QString::fromLatin1(t)); };
    const QStringList contas = {QStringLiteral("2.1.3.01"), QStringLiteral("1.1.5.01")};
    // The entries are given as SQL value lists in the column order of the insert below. Read with
    // that order, the cases differ from the first one in a single respect: the month 10 in "no
    // entry", the batch 1 where an exit wants 2, or series 2 against a search for series 1.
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
            // The table is emptied for each case, as the identifiers repeat and entries left from
            // the case before would be added to the sum.
            core.database().execute(QStringLiteral("DELETE FROM CT_Lancamento"));
            core.database().execute(QStringLiteral("INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, ID_Terceiro,"
                                                   " Documento_Serie, Identificador_Lancto, ID_Conta_Contabil, Valor_Debito, Valor_Credito) VALUES ")
                                    + QString::fromLatin1(c.lancamentos));
            const auto r = core.select(Janela::Sentenca_Valor_Contabilizado(1, 3002, QDate(2015, 11, 5), c.serie, 1234, QStringLiteral("S"), contas));
            // Stays at zero when the select gives no row, which is what the cases without a
            // matching entry expect. Where there is a row, its two sums go through the same
            // function that the window's own results are compared with.
            vx::Decimal valor;
            if (!r.rows.empty())
                valor = Janela::Valor_Contabilizado(vx::Decimal::fromString(coluna(r, 0, "Valor_Debito")),
                                                    vx::Decimal::fromString(coluna(r, 0, "Valor_Credito")));
            EXPECT_EQ(valor, d(c.esperado));
        }
    });
    // Exact halves go to the even cent; nothing positive is 0.
    EXPECT_EQ(Janela::Valor_Contabilizado(d("0"), d("0.125")), d("0.12"));
    // The debit of 0.135 wins although the credit of 9 is larger, and its exact half goes up to
    // 0.14 since 4 is the even digit; 0.125 above goes down to 0.12 for the same reason. A
    // negative debit does not count as an amount, and with no credit behind it the result is 0.
    EXPECT_EQ(Janela::Valor_Contabilizado(d("0.135"), d("9")), d("0.14"));
    EXPECT_EQ(Janela::Valor_Contabilizado(d("-3"), d("0")), d("0"));
}

} // namespace Testes_Contribuicoes

namespace Testes_Contribuicoes {

// Checks the demonstration data through the window's own select, so a change to that data that
// would empty the file's PIS fields shows up here. The window is built directly and not shown,
// which is why no permission is granted.
TEST(Contribuicoes_Demo, TheNovemberDocumentsCarryTheirPisAndCofins_TheAccountsAreSet)
{
    ClientSession session;
    session.loadDemo();
    Messages messages;
    Janela w(&session.main());
    // Set by hand because no run is started here; processing would fill it. The period is then
    // read from the two date fields.
    w.Empresas_a_Serem_Filtradas = QStringLiteral("1");
    w.edtPeriodo_Inicial->setDate(QDate(2026, 11, 1));
    w.edtPeriodo_Final->setDate(QDate(2026, 11, 30));
    w.Selecionar_Documentos_Fiscais(QStringLiteral("'01', '55'"), 0);
    ASSERT_GT(w.cdsLF_Mercadoria.recordCount(), 0);
    // Keyed by document number, which suffices as long as a number occurs once in the result; a
    // second row with the same number would replace the first. The amounts are kept as text with
    // two decimals, so the comparison is exact.
    QMap<qint64, QString> pis;
    for (w.cdsLF_Mercadoria.first(); !w.cdsLF_Mercadoria.eof(); w.cdsLF_Mercadoria.next())
        pis[w.cdsLF_Mercadoria.fieldByName(QStringLiteral("Numero_Documento"))->asInteger()] =
            w.cdsLF_Mercadoria.fieldByName(QStringLiteral("VL_PIS"))->asDecimal().toString(2);
    EXPECT_EQ(pis.value(16961), QStringLiteral("148.50"));
    EXPECT_EQ(pis.value(5601), QStringLiteral("231.00")); // the receipt's two rows, 165,00 and 66,00
    EXPECT_EQ(pis.value(14810), QStringLiteral("383.25")); // the PIS on import
    // The cancelled 16920 is selected, but its cancelled invoice gives it nothing.
    ASSERT_TRUE(pis.contains(16920));
    // Zero, and not an absent value: the assertion before it makes sure that the document is
    // really in the map, since value() on an unknown key would give an empty string and point to
    // the wrong cause.
    EXPECT_EQ(pis.value(16920), QStringLiteral("0.00"));
    w.Selecionar_Empresas();
    EXPECT_EQ(w.cdsPG_Empresa.recordCount(), 1);
    EXPECT_EQ(session.server.value(QStringLiteral("Select ID_CContabil_COFINS_a_Recuperar From CT_Parametro Where ID_Empresa = 2")),
              QStringLiteral("11404"));
}

} // namespace Testes_Contribuicoes

// ---- Blocks A and C

namespace Testes_Contribuicoes {

// The PIS of a document's items as block C writes them: shared by their bases up to 2015, as
// stored from 2016, each at most what the document leaves after the earlier items.
QStringList cotas(bool contabilizado, const char *documento, const char *liquido, std::initializer_list<const char *> itens)
{
    // Repeats the sequence block C follows for one document: work out the item's amount, limit it
    // to what is left, add it to the running total. The three steps depend on the total carried
    // from item to item, so the functions are tried in a chain and not one by one.
    const auto d = [](const char *t) { return vx::Decimal::fromString(QString::fromLatin1(t)); };
    QStringList l;
    vx::Decimal escrito;
    // Marks the first item for documents without a net value. There is then nothing to divide by,
    // and the first item takes the whole amount while the others get nothing.
    bool primeiro = true;
    for (const char *i : itens) {
        vx::Decimal v = contabilizado ? Janela::Cota_Item(d(i), d(documento), d(liquido), primeiro) : d(i);
        // The limit compares with what earlier items were actually given, so the total must be
        // raised by the limited value and after this call. Adding the value before the limit would
        // count an excess twice and starve the items that follow.
        v = Janela::Limitar_Item(v, d(documento), escrito);
        escrito += v;
        primeiro = false;
        l << Arquivo_SPED::Valor(v);
    }
    return l;
}

TEST(Contribuicoes_BlocoC, ItemShares_ToTheCent_CappedByWhatTheDocumentLeaves)
{
    // For booked documents the items are goods values and the share is amount times item over net.
    // 0.02 over three items of 1 gives 0.0067 each, rounded to 0,01 twice, and nothing is left for
    // the third. 1.00 over three thirds gives 0,33 each, and the missing cent is not handed out.
    const struct {
        const char *nome;
        bool contabilizado;
        const char *documento, *liquido;
        std::initializer_list<const char *> itens;
        QStringList esperado;
    } casos[] = {
        {"shares that add up", true, "1.65", "100", {"33.33", "33.33", "33.34"}, Textos({"0,55", "0,55", "0,55"})},
        {"the shortfall stays", true, "1.00", "100", {"33.33", "33.33", "33.34"}, Textos({"0,33", "0,33", "0,33"})},
        {"the last item loses the cent", true, "0.02", "3", {"1", "1", "1"}, Textos({"0,01", "0,01", "0,00"})},
        {"half a cent to the even cent", true, "0.25", "10", {"5", "5"}, Textos({"0,12", "0,12"})},
        {"no net value: the first item takes it all", true, "2.00", "0", {"33.33", "33.33", "33.34"}, Textos({"2,00", "0,00", "0,00"})},
        {"stored values, one excess lowers one item", false, "10.00", "0", {"6.00", "5.00", "1.00"}, Textos({"6,00", "4,00", "0,00"})},
        {"stored values within the document", false, "10.00", "0", {"2.50", "3.50"}, Textos({"2,50", "3,50"})},
        {"never below zero", false, "10.00", "0", {"-1.00", "4.00"}, Textos({"0,00", "4,00"})},
    };
    // The stored cases skip the sharing and go straight to the limit: of 6.00, 5.00 and 1.00
    // against a document of 10.00, the second is cut to 4,00 and the third to 0,00. A negative
    // item is written as 0,00 and does not enlarge what remains for the others.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(cotas(c.contabilizado, c.documento, c.liquido, c.itens), c.esperado);
    }
    // The switch between the two ways of finding an amount lies at the turn of 2015 to 2016. The
    // last month on the old side and the first day on the new one are tested; the two block C
    // tests each cover one side in full.
    EXPECT_TRUE(Janela::Contabilizado_pelos_Lancamentos(QDate(2015, 12, 1)));
    EXPECT_FALSE(Janela::Contabilizado_pelos_Lancamentos(QDate(2016, 1, 1)));
}

// The booked PIS and COFINS of invoice 1234, the cancelled 1237 and receipt 5601.
const QString kContabilizados = QStringLiteral(R"(
UPDATE CO_Recebimento_Item SET Valor_Frete_Receb_Item = 0, Valor_Seguro_Receb_Item = 0;
INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, ID_Terceiro, Documento_Serie, Identificador_Lancto, ID_Conta_Contabil,
  Valor_Debito, Valor_Credito) VALUES
  (1, 1, 2015, 11, 2, 3002, 3, 1234, '2.1.3.01', 0, 24.75), (2, 1, 2015, 11, 2, 3002, 3, 1234, '2.1.3.02', 0, 114.00),
  (3, 1, 2015, 11, 2, 3002, 3, 1237, '2.1.3.01', 0, 1.32),
  (4, 1, 2015, 11, 1, 3502, NULL, 5601, '1.1.5.01', 33.00, 0), (5, 1, 2015, 11, 1, 3502, NULL, 5601, '1.1.5.02', 152.00, 0);
)");

// Traces a whole block C of the booked period: an exit with text and item, a cancelled exit that
// was booked, and a receipt. Invoice 1235 is in the book but has no entry, so it must leave no
// trace.
TEST_F(Contribuicoes, BlockC_2015_BookedAmounts_CancelledForm_TextAndItemsByTheirBases)
{
    // The order of the two scripts matters: the second sets freight and insurance to zero on the
    // receipt item that the first inserts. Run the other way round, the update would find no row.
    session.server.exec(kItens + kContabilizados);
    // The book holds other amounts than the entries: the entries count.
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal_Item SET PIS_Valor_Item_Fat = 99.00"));
    auto w = abrir();
    const QStringList linhas = gerar(w.get(), messages, caminho);
    const qsizetype c = linhas.indexOf(QStringLiteral("|C001|0|"));
    ASSERT_GT(c, 0);
    EXPECT_EQ(linhas.mid(c - 2, 2), Textos({"|A001|1|", "|A990|2|"}));
    // The eight lines after C001. The amounts of 24,75 and 114,00 come from the entries and not
    // from the 99.00 stored on the item; with a single item, the share is the whole. The ICMS of
    // 210,00 is the sum of the book's two rates, 120,00 and 90,00. C990 counts seven data lines,
    // the opening and itself.
    EXPECT_EQ(
        linhas.mid(c + 1, 8),
        Textos({"|C010|12345678000195|2|",
                "|C100|1|0|11222333000181|01|00|3|1234||05112015|05112015|1500,00|1|||1500,00||0,00|0,00|0,00|1500,00|210,00|||0,00|24,75|114,00|||",
                "|C110|001234|Pedido 77 do cliente urgente|",
                "|C170|001|010300123405||2,500|TON|1500,00||1|000|5101|5101|0,00|0,00|180,00||||0|55||0,00|0,00|0,00|01|1500,00|1,65|||24,75|01|1500,00|"
                "7,60|||114,00||",
                // Cancelled with PIS booked: its identification only; the complementary one has nothing booked.
                "|C100|1|0||01|02|3|1237||||||||||||||||||||||",
                "|C100|0|1|33444555000181|55|00|1|45601||20112015|21112015|2000,00|1|||2000,00||0,00|0,00|0,00|2000,00|360,00|||0,00|33,00|152,00|||",
                "|C170|001|000100560101||10,000|PCS|2000,00||0|240|1101|1101|0,00|0,00|0,00||||0|05||0,00|0,00|0,00|50|2000,00|1,65|||33,00|50|2000,00|"
                "7,60|||152,00||",
                "|C990|9|"}));
}

// Two different kinds of emptiness: with no document of the block's models, block C is still
// opened and closed, whereas in a consolidated file neither block A nor block C appears at all.
TEST_F(Contribuicoes, BlockC_NoDocumentOfTheModels_OnlyItsOpeningAndClosing_ConsolidatedNoBlocksAC)
{
    // Model 65 is given to all species, so the book's rows stay as they are but none belongs to
    // block C. The establishment line is then left out too, unlike in the first run test, where
    // documents existed but nothing was booked.
    session.server.exec(QStringLiteral("UPDATE PG_Especie SET Codigo_do_Modelo = '65'"));
    auto w = abrir();
    QStringList linhas = gerar(w.get(), messages, caminho);
    const qsizetype c = linhas.indexOf(QStringLiteral("|C001|1|"));
    ASSERT_GT(c, 0);
    EXPECT_EQ(linhas.value(c + 1), QStringLiteral("|C990|2|"));
    EXPECT_TRUE(linhas.filter(QRegularExpression(QStringLiteral("^\\|C010\\|"))).isEmpty());

    // A second window on the same path, so this run also replaces the file of the first one. The
    // lines are read anew by the helper, and the old content must be gone for the expectation to
    // hold.
    auto w2 = abrir();
    escolher(w2->cboxgbIndicador_Criterio_Escrituracao, QStringLiteral("2 - Regime de Competência - Escrituração Consolidada"));
    linhas = gerar(w2.get(), messages, caminho);
    EXPECT_TRUE(linhas.filter(QRegularExpression(QStringLiteral("^\\|[AC]"))).isEmpty());
}

} // namespace Testes_Contribuicoes

namespace Testes_Contribuicoes {

// Tests the count on the writer alone, without a window. The closing line includes itself, so
// fourteen registers give 15 and an empty block gives 1.
TEST(Contribuicoes_Bloco0, TheClosingLine_CountsTheBlockWithItself_NineDigitsWhenAsked)
{
    const struct {
        int registros, largura;
        const char *fim;
    } casos[] = {{14, 9, "|0990|000000015|\r\n"}, {0, 9, "|0990|000000001|\r\n"}, {14, 0, "|0990|15|\r\n"}};
    for (const auto &c : casos) {
        QTemporaryDir dir;
        vx::TextFileOutput saida(dir.filePath(QStringLiteral("EFD.TXT")));
        Arquivo_SPED arquivo(saida);
        // The register names and contents do not matter to the count; they just have to belong to
        // block 0, whose digit is passed to the closing below. A width of 0 there means the number
        // is written without leading zeros.
        for (int i = 0; i < c.registros; ++i)
            arquivo.Escrever_Registro(i ? QStringLiteral("0190") : QStringLiteral("0000"), {QString::number(i)});
        arquivo.Encerrar_Bloco(u'0', c.largura);
        // The file is read by its path right after, so the output has to be committed first. The
        // final CR LF is part of the expected ending.
        saida.commit();
        EXPECT_TRUE(lerArquivo(dir.filePath(QStringLiteral("EFD.TXT"))).endsWith(c.fim)) << c.fim;
    }
}

TEST_F(Contribuicoes, BlockZero_WithoutTheAccountantsRow_EmptyTextsAndNumberZero)
{
    // Removes the parameters of all companies, and with them the percentages and accounts as well
    // as the accountant. The run must still succeed: the register is written in any case, its
    // texts empty and the address number 0, since that field is numeric.
    session.server.exec(QStringLiteral("DELETE FROM CT_Parametro"));
    auto w = abrir();
    const QStringList linhas = gerar(w.get(), messages, caminho);
    EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^\\|0100\\|"))), Textos({"|0100|||||||0|||||||"}));
}

} // namespace Testes_Contribuicoes

namespace Testes_Contribuicoes {

// March 2016: exit invoice 2001 of operation 124 carrying goods returned from receipt 5601's item
// (product 345), with a long text and an import declaration; receipt 5603 of operation 124
// returning 1000,00 of invoice 2001 with the product whose return owes ICMS (12% from SP to SP);
// electricity bill 5604 (model 06).
const QString k2016 = QStringLiteral(R"(
INSERT INTO PG_Especie (ID_Especie, Descricao_Resu_Especie, Descricao_Especie, Codigo_do_Modelo) VALUES (3, 'NFEE', 'Energia elétrica', '06');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Tipo_Entrada_Saida, Identificador_CFOP, Descricao_Entrada_Saida) VALUES
  (1, 12, 'S', '124', 'Industrialização efetuada'), (1, 13, 'E', '124', 'Industrialização recebida'), (1, 14, 'E', '253', 'Energia elétrica');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Codigo_Unidade, Descricao_Produto) VALUES (345, 1, 'TON', 'Sucata de aço'), (346, 1, 'TON', 'Chapa');
INSERT INTO PG_Parametro (ID_Empresa, ID_Produto_ICMS_Devido_Ret_Benef) VALUES (1, 345);
INSERT INTO PG_ICMS_Est_Orig_Est_Dest (ID_Pais_Origem, Codigo_Estado_Origem, ID_Pais_Destino, Codigo_Estado_Destino, Aliquota_ICMS) VALUES (55, 35, 55, 35, 12);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Entrada_Saida, ID_Produto) VALUES (5601, 1, 4, 345);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Data_Emissao_NF_Fat, Nota_Fiscal_de_Entrada,
  Valor_Total_Mercadoria_Fat, CFOPS_NF_Fat, ID_Condicao_Pagamento) VALUES (3, 2001, 1, 3002, 3, '2016-03-10 09:00:00', 'N', 500.00, '5.124', 4);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto_Item_Fat, Valor_Item_Fat,
  Quantidade_Item_Fat, ICMS_Base_Item_Fat, PIS_Base_Item_Fat, PIS_Aliquota_Item_Fat, PIS_Valor_Item_Fat, COFINS_Base_Item_Fat,
  COFINS_Aliquota_Item_Fat, COFINS_Valor_Item_Fat, Codigo_PIS_COFINS_CST, Codigo_ICMS_CST, Codigo_IPI_CST) VALUES
  (3, 2001, 1, 1, 12, 346, 500.00, 0, 5.00, 500.00, 1.65, 8.25, 500.00, 7.60, 38.00, '02', '90', '53');
INSERT INTO FA_Nota_Fiscal_Retorno (ID_Serie, ID_Nota_Fiscal, ID_Recebimento, ID_Recebimento_Item, Valor_Mercadoria_Retorno) VALUES
  (3, 2001, 5601, 1, 1000.00);
INSERT INTO FA_Nota_Fiscal_Dados_Importacao (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, DI_Numero, DI_Data_de_Registro) VALUES
  (3, 2001, 1, '16/0123456-7', '2016-03-01 00:00:00');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_Fornecedor, Nota_Fiscal_Receb, Data_Emissao_NF_Receb, ID_Status_Recebimento,
  Valor_Mercadoria_Receb, ID_Condicao_Pagamento, PIS_Valor_Total_Receb, COFINS_Valor_Total_Receb, CFOPS_NF_Receb) VALUES
  (5603, 1, 3502, 3502, 5603, '2016-03-15 00:00:00', 2, 200.00, 7, 3.30, 15.20, '1.124'),
  (5604, 1, 3502, 3502, 5604, '2016-03-05 00:00:00', 2, 800.00, 7, 13.20, 60.80, '1.253');
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Entrada_Saida, ID_Produto, Valor_Mercadoria_Receb_Item, Quantidade_Recebida,
  Valor_Frete_Receb_Item, Valor_Seguro_Receb_Item, PIS_Valor_Receb_Item, COFINS_Valor_Receb_Item, Codigo_PIS_COFINS_CST, Codigo_ICMS_CST, Codigo_IPI_CST)
  VALUES (5603, 1, 13, 345, 200.00, 2, 0, 0, 3.30, 15.20, '50', '00', '03');
INSERT INTO CO_Recebimento_Retorno (ID_Recebimento, ID_Serie, ID_Nota_Fiscal, Valor_Mercadoria_Retorno) VALUES (5603, 3, 2001, 1000.00);
INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Serie_Documento, Numero_Documento, Tipo_de_Documento, NF_Serie, NF_Numero,
  ID_Especie, Data_de_Emissao, Data_de_Entrada_ou_Saida, CFOP_NF, Aliquota_ICMS, Valor_Total_NF, ICMS_Base, ICMS_Valor, IPI_Valor,
  ID_Status_Mercadoria, ID_Entrada_Saida) VALUES
  (20, 1, 3002, '3', 2001, 'S', '3', 2001, 1, '2016-03-10 09:00:00', '2016-03-10 09:00:00', '5.124', 12, 1500.00, 5.00, 0.60, 0, 1, 12),
  (21, 1, 3502, NULL, 5603, 'E', '1', 5603, 2, '2016-03-15 00:00:00', '2016-03-16 08:00:00', '1.124', 12, 1200.00, 1234.50, 24.00, 0, 1, 13),
  (22, 1, 3502, NULL, 5604, 'E', '1', 5604, 3, '2016-03-05 00:00:00', '2016-03-06 08:00:00', '1.253', 18, 800.00, 800.00, 144.00, 0, 1, 14);
)");

// The counterpart for the years from 2016: amounts come from the items as stored and no booking is
// needed. It also covers the lines that are added for goods returned under processing, which have
// no item row of their own in the document.
TEST_F(Contribuicoes, BlockC_2016_StoredAmounts_ReturnedGoodsLines_ImportDeclarationAndElectricityBill)
{
    session.server.exec(k2016);
    // The long text is inserted apart from the script because it is built here. 150 and 148
    // characters with the two of the line break make 300; once the break is removed 298 remain,
    // and the cut at 255 leaves all of the first part and 105 characters of the second.
    session.server.exec(QStringLiteral("INSERT INTO FA_Nota_Fiscal_Texto (ID_Serie, ID_Nota_Fiscal, Texto_NF_Faturamento) VALUES (3, 2001, '")
                        + QString(150, QLatin1Char('a')) + QStringLiteral("\r\n") + QString(148, QLatin1Char('b')) + QStringLiteral("')"));
    auto w = abrir(QDate(2016, 3, 1), QDate(2016, 3, 31));
    w->cbTodas_Filiais->setChecked(false);
    const QStringList linhas = gerar(w.get(), messages, caminho);
    // The establishment line is the starting point, as the lines of the documents follow it
    // directly. Ten lines are taken from there: the rest of the block up to and including its
    // closing.
    const qsizetype c = linhas.indexOf(QStringLiteral("|C010|12345678000195|2|"));
    ASSERT_GT(c, 0);
    // The text's 300 characters without the line break, cut to 255.
    EXPECT_EQ(linhas.value(c + 2), QStringLiteral("|C110|002001|") + QString(150, QLatin1Char('a')) + QString(105, QLatin1Char('b')) + QLatin1Char('|'));
    QStringList documentos = linhas.mid(c + 1, 10);
    // Takes out the text line, compared on its own just above, so the table below need not contain
    // 255 letters. C990 still counts it: the nine other lines, this one, the opening and the
    // establishment make 12.
    documentos.removeAt(1);
    // The returned goods follow as extra items numbered after the stored ones. On the exit,
    // receipt 5601's product appears under 5902 without ICMS. On the receipt, the product is one
    // that owes ICMS on return, so the 1000,00 carry 12,00 percent and 120,00. The bill has no
    // item rows here and so no C501 or C505.
    EXPECT_EQ(
        documentos,
        Textos({"|C100|1|0|11222333000181|01|00|3|2001||10032016|10032016|1500,00|1|||5,00||0,00|0,00|0,00|05,00|0,60|||0,00|8,25|38,00|||",
                "|C120|0|16/0123456-7||||",
                "|C170|001|000000000000000346|Chapa||TON|500,00||1|090|5124|5124|5,00|0,00|0,00||||0|53||0,00|0,00|0,00|02|500,00|1,65|||8,25|02|"
                "500,00|7,60|||38,00||",
                "|C170|002|000000000000000345|Sucata de aco|1,000|TON|1000,00||1|050|5902|5902|0,00|0,00|0,00||||0|55||0,00|0,00|0,00|08|0,00|0,00|||"
                "0,00|08|0,00|0,00|||0,00||",
                "|C100|0|1|33444555000181|55|00|1|5603||15032016|16032016|1200,00|1|||1234,50||0,00|0,00|0,00|1234,50|24,00|||0,00|3,30|15,20|||",
                "|C170|001|000000000000000345|Sucata de aco|2,000|TON|200,00||1|000|1124|1124|0,00|0,00|0,00||||0|03||0,00|0,00|0,00|50|200,00|1,65|||"
                "3,30|50|200,00|7,60|||15,20||",
                // The returned product of a receipt is the first item of its return invoice.
                "|C170|002|000000000000000346|Chapa|1,000|TON|1000,00||1|000|1902|1902|1000,00|12,00|120,00||||0|05||0,00|0,00|0,00|74|0,00|"
                "0,00|||0,00|74|0,00|0,00|||0,00||",
                // No text: no code.
                "|C500|33444555000181|06|00|1||5604|05032016|06032016|800,00|144,00||13,20|60,80|", "|C990|12|"}));
}

} // namespace Testes_Contribuicoes

namespace Testes_Contribuicoes {

// The demonstration month run through the full path: registry, controls, generation and checker.
// It does not use the fixture, because that one brings its own seed, so session, messages and
// directory are set up here.
TEST(Contribuicoes_Demo, TheNovemberFile_PassesTheChecker_WithItsDocumentsTextsAndItems)
{
    ClientSession session;
    session.loadDemo();
    // This window is opened through the registry and needs its permission, unlike the directly
    // built one in the other demonstration test.
    session.server.grant({QStringLiteral("LF_Escrituracao_Fiscal_Digital_PIS_Cofins")});
    Messages messages;
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("EFD_Contribuicoes.txt"));
    auto w = vx::WindowRegistry::instance().create<Janela>(QStringLiteral("TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins"), &session.main());
    showWindow(w.get());
    w->fneArquivo_a_Ser_Gerado->setText(caminho);
    w->edtPeriodo_Inicial->setDate(QDate(2026, 11, 1));
    w->edtPeriodo_Final->setDate(QDate(2026, 11, 30));
    w->cbTodas_Filiais->setChecked(false);
    const QStringList linhas = gerar(w.get(), messages, caminho);
    EXPECT_TRUE(linhas.contains(QStringLiteral("|C001|0|")));
    // Participant is left open in the pattern, and the search fixes model, situation, series and
    // number. A regular document such as this must be there with its items, so an empty block C
    // cannot pass.
    EXPECT_FALSE(linhas.filter(QRegularExpression(QStringLiteral("^\\|C100\\|1\\|0\\|[^|]*\\|01\\|00\\|1\\|16961\\|"))).isEmpty());
    EXPECT_FALSE(linhas.filter(QRegularExpression(QStringLiteral("^\\|C170\\|"))).isEmpty());
    EXPECT_TRUE(linhas.contains(QStringLiteral("|C110|016961|Pedido do cliente 7788. Entrega na portaria 2, das 7h as 16h.|")));
    // The processing invoice 16963 (operation 124) with the goods it returns under 5.902.
    const qsizetype p = linhas.indexOf(QRegularExpression(QStringLiteral("^\\|C100\\|1\\|0\\|[^|]*\\|01\\|00\\|1\\|16963\\|.*")));
    // Lines p + 1 and p + 2 are read as this document's items, so it must have been found; indexOf
    // gives -1 otherwise, and the values compared would belong to the start of the file.
    ASSERT_GT(p, 0);
    EXPECT_TRUE(linhas.value(p + 1).startsWith(QStringLiteral("|C170|001|000000000000005601|")));
    // The second item stands for the goods being returned: quantity 1,000, no ICMS, and the
    // situation 08 with zero PIS and COFINS, so the return is shown without being taxed again. The
    // first item is the processing itself.
    EXPECT_EQ(linhas.value(p + 2), QStringLiteral("|C170|002|000000000000000001|CHAPA SAE 1008 1,50 X 1200,00 X 3000,00|1,000|TON|4500,00||1|050|5902|"
                                                  "5902|0,00|0,00|0,00||||0|55||0,00|0,00|0,00|08|0,00|0,00|||0,00|08|0,00|0,00|||0,00||"));
    // The cancelled exit 16920: its cancelled invoice's items bear PIS and COFINS, but from 2016 the
    // document's amounts are those of an active invoice, so it writes nothing at all.
    EXPECT_EQ(session.server.value(QStringLiteral("Select ID_Status_Mercadoria From LF_Mercadoria Where ID_LF_Mercadoria = 9"
                                                  " and Numero_Documento = 16920")),
              QStringLiteral("3"));
    EXPECT_EQ(session.server.value(QStringLiteral("Select ID_Status_Faturamento From FA_Nota_Fiscal Where ID_Serie = 1 and ID_Nota_Fiscal = 16920")),
              QStringLiteral("5"));
    // Confirms that the cancelled invoice's items do hold PIS, 132.0 in sum. Without this, the
    // missing line below could be due to demonstration data without amounts instead of the rule
    // being tested.
    EXPECT_EQ(session.server.value(QStringLiteral("Select Sum(PIS_Valor_Item_Fat) From FA_Nota_Fiscal_Item Where ID_Serie = 1"
                                                  " and ID_Nota_Fiscal = 16920")).toDouble(),
              132.0);
    // Six fields are skipped after C100 before the number, so the pattern fits whatever they hold.
    // That matters because a cancelled document is written with an empty participant and would
    // slip past a stricter pattern.
    EXPECT_TRUE(linhas.filter(QRegularExpression(QStringLiteral("^\\|C100\\|([^|]*\\|){6}16920\\|"))).isEmpty());
    // The import 14810 (the company's own entry invoice 7702, model 01): its declaration in C120, then its item
    // with the PIS and COFINS on import as stored.
    const qsizetype i = linhas.indexOf(QRegularExpression(QStringLiteral("^\\|C100\\|0\\|1\\|[^|]*\\|01\\|00\\|1\\|7702\\|.*")));
    ASSERT_GT(i, 0);
    // Three consecutive lines, which also fixes the order: the import declaration stands between
    // the document and its item. The line shows the invoice number 7702, while the select's test
    // knows the document as 14810. The PIS agrees with its rate: 2,10 percent of 18250,00 is
    // 383,25.
    EXPECT_EQ(linhas.mid(i, 3),
              Textos({"|C100|0|1|16400164000146|01|00|1|7702||03112026|12112026|18250,00|2|||18250,00||0,00|0,00|0,00|00,00|0,00|||"
                      "0,00|383,25|1761,13|||",
                      "|C120|0|2612345678||||",
                      "|C170|001|000000000000000004|BOBINA SAE 1008 1,50 X 1200,00|5,000|TON|18250,00||1|040|3101|3101|0,00|0,00|0,00||||0|"
                      "02||0,00|0,00|0,00|50|18250,00|2,10|||383,25|50|18250,00|9,65|||1761,13||"}));
    // The energy bill in its two items, then the freight and communication bills.
    EXPECT_EQ(registros(linhas, "C50[015]"),
              Textos({"|C500|61784152000117|06|00|1||1126|20112026|22112026|2360,00|424,80||38,94|179,36|", "|C501|50|760,00|01|760,00|1,65|12,54||",
                      "|C501|50|1600,00|01|1600,00|1,65|26,40||", "|C505|50|760,00|01|760,00|7,60|57,76||",
                      "|C505|50|1600,00|01|1600,00|7,60|121,60||"}));
    // The pattern takes the whole of block D, so an extra line would fail as well. Each bill is
    // followed by its PIS and COFINS lines, freight before communication, and the nine lines are
    // counted in the nine-digit closing.
    EXPECT_EQ(registros(linhas, "D[0-9]{3}"),
              Textos({"|D001|0|", "|D010|12345678000195|",
                      "|D100|0|1|04599754000160|08|00|1||8841||23112026|24112026|||450,00|0,00|1|450,00|450,00|54,00|0,00|||",
                      "|D101|0|450,00|50|14|450,00|1,65|7,43||", "|D105|0|450,00|50|14|450,00|7,60|34,20||",
                      "|D500|0|1|02558157000162|21|00|1||552210|20112026|24112026|380,00|0,00|380,00|0,00|0,00|0,00|380,00|95,00||6,27|28,88|",
                      "|D501|01|380,00||380,00|1,65|6,27||", "|D505|01|380,00||380,00|7,60|28,88||", "|D990|000000009|"}));
}

} // namespace Testes_Contribuicoes

// ---- Block C's bill complements and block D

namespace Testes_Contribuicoes {

// March 2016, besides k2016: bill 5604's three items (PIS 6,00, 5,00 and 1,00 against the bill's
// 10,00); Aços Zavov's freight bills 5605 (model 08) and 5606 (nothing due) and its
// communication bill 5607 (model 21).
const QString kComplementos_2016 = QStringLiteral(R"(
UPDATE CO_Recebimento SET PIS_Valor_Total_Receb = 10.00 WHERE ID_Recebimento = 5604;
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Entrada_Saida, Valor_Mercadoria_Receb_Item, PIS_Base_Receb_Item,
  PIS_Aliquota_Receb_Item, PIS_Valor_Receb_Item, COFINS_Base_Receb_Item, COFINS_Aliquota_Receb_Item, COFINS_Valor_Receb_Item, Codigo_PIS_COFINS_CST)
  VALUES (5604, 1, 14, 100.00, 100.00, 1.65, 6.00, 100.00, 7.60, 20.00, '50'), (5604, 2, 14, 200.00, 200.00, 1.65, 5.00, 200.00, 7.60, 20.00, '50'),
  (5604, 3, 14, 500.00, 500.00, 1.65, 1.00, 500.00, 7.60, 20.80, '53');
INSERT INTO PG_Especie (ID_Especie, Descricao_Resu_Especie, Descricao_Especie, Codigo_do_Modelo) VALUES
  (7, 'CTRC', 'Conhec. Transp. Rodov. Cargas', '08'), (8, 'NFSC', 'NF de Serviço de Comunicação', '21');
INSERT INTO PG_Responsavel_Frete (ID_Responsavel_Frete, Descricao_Responsavel_Frete) VALUES (1, 'Destinatário');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_Fornecedor, Nota_Fiscal_Receb, Data_Emissao_NF_Receb, ID_Status_Recebimento,
  Valor_Mercadoria_Receb, ID_Responsavel_Frete, PIS_Valor_Total_Receb, COFINS_Valor_Total_Receb) VALUES
  (5605, 1, 3502, 3502, 8841, '2016-03-23 00:00:00', 2, 450.00, 1, 7.43, 34.20),
  (5606, 1, 3502, 3502, 8842, '2016-03-24 00:00:00', 2, 90.00, 1, 0, 0),
  (5607, 1, 3502, 3502, 552210, '2016-03-20 00:00:00', 2, 380.00, NULL, 6.27, 28.88);
INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Serie_Documento, Numero_Documento, Tipo_de_Documento, NF_Serie, NF_Numero,
  ID_Especie, Data_de_Emissao, Data_de_Entrada_ou_Saida, CFOP_NF, Aliquota_ICMS, Valor_Total_NF, ICMS_Base, ICMS_Valor, ICMS_Outros, IPI_Valor,
  ID_Status_Mercadoria, ID_Entrada_Saida) VALUES
  (23, 1, 3502, NULL, 5605, 'E', '1', 8841, 7, '2016-03-23 00:00:00', '2016-03-24 09:40:00', '1.352', 12, 450.00, 450.00, 54.00, 0, 0, 1, 14),
  (24, 1, 3502, NULL, 5606, 'E', '1', 8842, 7, '2016-03-24 00:00:00', '2016-03-24 10:00:00', '1.352', 12, 90.00, 90.00, 10.80, 0, 0, 1, 14),
  (25, 1, 3502, NULL, 5607, 'E', '1', 552210, 8, '2016-03-20 00:00:00', '2016-03-24 09:50:00', '1.303', 25, 380.00, 380.00, 95.00, 12.50, 0, 1, 14);
)");

// Looks at bills whose tax is written in separate lines per item and not inside an item line. The
// stored values are subject to the same limit as block C's items, with PIS and COFINS counted
// apart.
TEST_F(Contribuicoes, Complements_2016_TheItemsStoredValues_CappedByWhatTheBillLeaves_ThenBlockD)
{
    // The second script changes receipt 5604, which the first one creates, so they are joined in
    // this order.
    session.server.exec(k2016 + kComplementos_2016);
    auto w = abrir(QDate(2016, 3, 1), QDate(2016, 3, 31));
    w->cbTodas_Filiais->setChecked(false);
    // The bill's 10,00 of PIS is used up in turn: 6,00 is taken whole, 5,00 is cut to 4,00, and
    // the last item is still written, with 0,00. COFINS of 20,00, 20,00 and 20,80 adds up to
    // exactly 60,80 and is not cut. No text is stored for invoice 2001 here, so C990 is 17 and not
    // 18.
    const QStringList linhas = gerar(w.get(), messages, caminho);
    // 1,00 of the bill is left for the third item of 1,00 after 6,00 and 4,00.
    EXPECT_EQ(registros(linhas, "C500|C501|C505|C990"),
              Textos({"|C500|33444555000181|06|00|1||5604|05032016|06032016|800,00|144,00||10,00|60,80|",
                      "|C501|50|100,00|01|100,00|1,65|6,00||", "|C501|50|200,00|01|200,00|1,65|4,00||", "|C501|53|500,00|01|500,00|1,65|0,00||",
                      "|C505|50|100,00|01|100,00|7,60|20,00||", "|C505|50|200,00|01|200,00|7,60|20,00||",
                      "|C505|53|500,00|01|500,00|7,60|20,80||", "|C990|17|"}));
    // The freight bill with nothing due writes nothing.
    const qsizetype d = linhas.indexOf(QStringLiteral("|D001|0|"));
    ASSERT_GT(d, 0);
    // The tenth line is the opening of block F, which shows that nothing follows the closing of
    // block D. The 12,50 in D500 comes from the book's other ICMS value.
    EXPECT_EQ(linhas.mid(d, 10),
              Textos({"|D001|0|", "|D010|12345678000195|",
                      "|D100|0|1|33444555000181|08|00|1||8841||23032016|24032016|||450,00|0,00|1|450,00|450,00|54,00|0,00|||",
                      "|D101|0|450,00|50|14|450,00|1,65|7,43||", "|D105|0|450,00|50|14|450,00|7,60|34,20||",
                      "|D500|0|1|33444555000181|21|00|1||552210|20032016|24032016|380,00|0,00|380,00|12,50|0,00|0,00|380,00|95,00||6,27|28,88|",
                      "|D501|01|380,00||380,00|1,65|6,27||", "|D505|01|380,00||380,00|7,60|28,88||", "|D990|000000009|", "|F001|1|"}));
    // One and not two, although two freight bills are in the book: the bill without PIS and COFINS
    // due is left out before it is counted. Block 9 counts the lines written, not the documents
    // selected.
    EXPECT_TRUE(linhas.contains(QStringLiteral("|9900|D100|1|")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("|9900|C501|3|")));
    EXPECT_EQ(linhas.last(), QStringLiteral("|9999|%1|").arg(linhas.size()));
}

// November 2015: energy bill 5608 of three equal items booked with 10,00 of PIS and 3,00 of
// COFINS; freight bill 5609 (model 08) with nothing booked.
const QString kComplementos_2015 = QStringLiteral(R"(
INSERT INTO PG_Especie (ID_Especie, Descricao_Resu_Especie, Descricao_Especie, Codigo_do_Modelo) VALUES
  (3, 'NFEE', 'Energia elétrica', '06'), (7, 'CTRC', 'Conhec. Transp. Rodov. Cargas', '08');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Nota_Fiscal_Receb, Data_Emissao_NF_Receb, ID_Status_Recebimento,
  Valor_Mercadoria_Receb, PIS_Valor_Total_Receb, COFINS_Valor_Total_Receb) VALUES
  (5608, 1, 3502, 5608, '2015-11-10 00:00:00', 2, 300.00, 99.00, 99.00), (5609, 1, 3502, 5609, '2015-11-11 00:00:00', 2, 90.00, 1.00, 1.00);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Entrada_Saida, Valor_Mercadoria_Receb_Item, Valor_Frete_Receb_Item,
  Valor_Seguro_Receb_Item, PIS_Valor_Receb_Item, COFINS_Valor_Receb_Item) VALUES
  (5608, 1, 4, 100.00, 0, 0, 9.00, 9.00), (5608, 2, 4, 100.00, 0, 0, 9.00, 9.00), (5608, 3, 4, 100.00, 0, 0, 9.00, 9.00);
INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Numero_Documento, Tipo_de_Documento, NF_Serie, NF_Numero, ID_Especie,
  Data_de_Emissao, Data_de_Entrada_ou_Saida, CFOP_NF, Valor_Total_NF, ICMS_Base, ICMS_Valor, IPI_Valor, ID_Status_Mercadoria, ID_Entrada_Saida) VALUES
  (26, 1, 3502, 5608, 'E', '1', 5608, 3, '2015-11-10 00:00:00', '2015-11-12 08:00:00', '1.253', 300.00, 300.00, 54.00, 0, 1, 4),
  (27, 1, 3502, 5609, 'E', '1', 5609, 7, '2015-11-11 00:00:00', '2015-11-12 09:00:00', '1.352', 90.00, 90.00, 10.80, 0, 1, 4);
INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, ID_Terceiro, Identificador_Lancto, ID_Conta_Contabil, Valor_Debito,
  Valor_Credito) VALUES (11, 1, 2015, 11, 1, 3502, 5608, '1.1.5.01', 10.00, 0), (12, 1, 2015, 11, 1, 3502, 5608, '1.1.5.02', 3.00, 0);
)");

// The same bills in the booked period. The receipt's 99,00 and the items' 9,00 are there to be
// ignored; what counts is the entries' 10,00 and 3,00. A third of 10,00 is 3,33 and the three
// lines give 9,99, while COFINS divides evenly into 1,00.
TEST_F(Contribuicoes, Complements_2015_TheBookedAmountSharedByTheItemsValues_Situation50_AndBlockDWithoutItsUnbookedBill)
{
    session.server.exec(kComplementos_2015);
    auto w = abrir();
    w->cbTodas_Filiais->setChecked(false);
    const QStringList linhas = gerar(w.get(), messages, caminho);
    // A third of 10,00 each: the shortfall stays.
    EXPECT_EQ(registros(linhas, "C500|C501|C505"),
              Textos({"|C500|33444555000181|06|00|1||5608|10112015|12112015|300,00|54,00||10,00|3,00|",
                      "|C501|50|100,00|01|100,00|1,65|3,33||", "|C501|50|100,00|01|100,00|1,65|3,33||", "|C501|50|100,00|01|100,00|1,65|3,33||",
                      "|C505|50|100,00|01|100,00|7,60|1,00||", "|C505|50|100,00|01|100,00|7,60|1,00||", "|C505|50|100,00|01|100,00|7,60|1,00||"}));
    // The model 08 bill opens the block, but nothing is booked for it.
    EXPECT_EQ(registros(linhas, "D[0-9]{3}"), Textos({"|D001|0|", "|D010|12345678000195|", "|D990|000000003|"}));
}

// Shows that the consolidated criterion drops the document blocks even when there are documents
// for them, and that block 9 still lists their registers.
TEST_F(Contribuicoes, Consolidated_NoBlocksACD_EveryOfTheirRegistersListedWith0_AndTheFileIsBlockZeroPlus106)
{
    // Adds an energy bill and a freight bill, so that blocks C and D would have something to
    // write. Without them, the missing blocks could be put down to missing data.
    session.server.exec(kComplementos_2015);
    auto w = abrir();
    escolher(w->cboxgbIndicador_Criterio_Escrituracao, QStringLiteral("2 - Regime de Competência - Escrituração Consolidada"));
    const QStringList linhas = gerar(w.get(), messages, caminho);
    EXPECT_TRUE(registros(linhas, "[ACD][0-9]{3}").isEmpty());
    // With blocks A, C and D gone, the opening of block F follows block 0 directly. The f lines
    // before it are then exactly block 0, which is why 0990 must show f. The total adds the six
    // lines of F, M and 1 and the hundred of block 9, as in the full file.
    const qsizetype f = linhas.indexOf(QStringLiteral("|F001|1|"));
    ASSERT_GT(f, 0);
    EXPECT_EQ(linhas[f - 1], QStringLiteral("|0990|%1|").arg(f, 9, 10, QLatin1Char('0')));
    EXPECT_EQ(linhas.last(), QStringLiteral("|9999|%1|").arg(f + 106));
    // Runs through the layout's own list, so a register added to these blocks later is covered
    // without a change here. The first letter tells the block; the name is streamed on failure,
    // because the loop alone would not say which register was missing.
    for (const QString &r : Janela::Registros_Bloco_9()) {
        if (r[0] == u'A' || r[0] == u'C' || r[0] == u'D') {
            EXPECT_TRUE(linhas.contains(QStringLiteral("|9900|%1|0|").arg(r))) << r.toStdString();
        }
    }
}

} // namespace Testes_Contribuicoes
