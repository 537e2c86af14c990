// The EPL2 label writer: each layout byte for byte against its fixture file, the texts that
// depend on the fields, the refusals, the pauses and a port that cannot be opened.

#include "client/labels/UrptEtiqueta.h"

#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vx::test;

namespace {

const char *kEtiquetaFixture = R"(
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF) VALUES
  (7, 1, 'Normal', 'Cliente Normal', '11222333000181'),
  (8, 1, 'Especial', 'Cliente Especial', '22541783000155'),
  (9, 1, 'Acomax', 'Acomax Ltda', '33444555000199');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro) VALUES (42, 1, 7), (43, 1, 8);
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Resu_Tipo_Produto)
  VALUES (10, 1, 1, 'Chapa fria');
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (41, 10);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Proprietario_Lote, Espessura_Lote, Largura_Lote,
  Comprimento_Lote) VALUES (1, 'A', 123, 41, 9, 3, 1200, 3000), (1, 'B', 45, 41, 9, 3, 1200, 3000),
  (1, 'A', 1234567, 41, NULL, 2, 1000, 2000);
INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote) VALUES
  (1, 'A', 123, '2016-02-10 10:00:00'), (1, 'A', 123, '2016-01-20 08:00:00'), (2, 'A', 123, '2015-01-01 08:00:00'),
  (1, 'B', 45, '2016-03-01 09:00:00');
)";

QByteArray golden(const QString &name)
{
    QFile f(QDir(qEnvironmentVariable("VX_SOURCE_DIR")).filePath(QStringLiteral("client/labels/tests/golden/") + name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &l : lines)
        l.chop(1); // the CR
    return lines;
}

// A session, a printer port in a temporary folder, and pauses recorded instead of waited.
struct EtiquetaTeste {
    ClientSession session{QString::fromUtf8(kEtiquetaFixture)};
    QTemporaryDir dir;
    RecordedPauses pauses;
    QString porta = dir.filePath(QStringLiteral("impressora.prn"));
    TrptEtiqueta etiqueta;

    EtiquetaTeste()
    {
        session.server.grant({"Etiquetas_Intermediarias_de_Processo_OP"});
        etiqueta.Impressora_Etiqueta_Cliente_Gerar_Etiquetas = porta;
        etiqueta.Impressora_Etiqueta_Processo_Gerar_Etiquetas = porta;
    }
    QByteArray escrito() const { return contents(porta); }
};

void preencherCliente(TCampos_Cliente &c, int pedido)
{
    c.Nome_Cliente = QStringLiteral("AÇO Âncora Ltda");
    c.Cod_Material_Cliente = QStringLiteral("MAT-77");
    c.Pedido_Compra_Cliente = QStringLiteral("PC-2016-0001-XYZ");
    c.Codigo_Embalagem = QStringLiteral("EMB1");
    c.Descricao_Material = QStringLiteral("CHAPA FRIA 3,00 X 1200 X 3000 SAE 1008");
    c.ID_Pedido_Venda = pedido;
    c.ID_Pedido_Venda_Item = 1;
    c.Data_Entrega_Item_PV = QDateTime(QDate(2016, 1, 5), QTime(0, 0));
    c.Serie_Lote = QStringLiteral("A");
    c.ID_Lote = 123;
    c.Peso_Liquido = 1.2346;
    c.Peso_Bruto = 1234.5;
    c.Codigo_Unidade = QStringLiteral("KG");
    c.Numero_de_Fardos = 2;
    c.Numero_de_Pecas = 15;
    c.Descricao_Entidade_Responsavel = QStringLiteral("José Conceição");
    c.Codigo_Peca_Cliente = QStringLiteral("P-9");
    c.Codigo_MP_Cliente = QStringLiteral("MPÁ1");
    c.Numero_Lote_Fornecedor = QStringLiteral("LF-55");
}

void preencherProcesso(TCampos_Processo &p)
{
    p.Serie_Lote = QStringLiteral("A");
    p.ID_Lote = 123;
    p.Numero_de_Fardos = 3;
    p.Peso_Liquido = 1.2346;
    p.Codigo_Unidade = QStringLiteral("KG");
    p.Descricao_Material = QStringLiteral("CHAPA LAMINADA A FRIO 1,50 X 1200 X 3000 SAE 1008 DECAPADA OLEADA-XYZW");
    p.Descricao_Proximo_Processo = QStringLiteral("CORTE LONGITUDINAL");
    for (int i = 1; i <= 120; ++i)
        p.Observacao_Lote += QString::number(i % 10);
    p.Descricao_Entidade_Responsavel = QStringLiteral("Fábio");
    p.Numero_Lote_Fornecedor = QStringLiteral("LF-Único");
    p.Proprietario_Lote = QStringLiteral("Açomax");
}

void preencherEnderecamento(TCampos_Enderecamento &e)
{
    e.Razao_Social = QStringLiteral("  Comércio de Aços São Paulo Indústria e Transpo ");
    e.Endereco = QStringLiteral("Rua das Acácias");
    e.Numero = 0;
    e.Complemento = QStringLiteral("Galpão 2");
    e.Bairro = QStringLiteral("Jardim Paulistão");
    e.Cep = QStringLiteral("01234-567");
    e.UF = QStringLiteral(" SP ");
    e.Nome_Municipio = QStringLiteral("São Paulo ");
    e.Departamento = QStringLiteral("Expedição");
}

} // namespace

TEST(UrptEtiqueta, GoldenFiles_EachLayoutByteForByte)
{
    const struct {
        TTipo_Etiqueta tipo;
        int pedido;
        const char *arquivo;
        QList<int> pausas;
    } casos[] = {
        {teCliente, 42, "cliente_normal.epl", {600, 2000}},
        {teCliente, 43, "cliente_especial.epl", {600, 2000}},
        {teProcesso, 0, "processo.epl", {2000}},
        {teOrdem_de_Producao, 0, "ordem_producao.epl", {2000}},
        {teEnderecamento, 0, "enderecamento.epl", {600, 2000}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.arquivo);
        EtiquetaTeste t;
        t.etiqueta.Tipo_Etiqueta = caso.tipo;
        preencherCliente(t.etiqueta.Campos_Cliente, caso.pedido);
        preencherProcesso(t.etiqueta.Campos_Processo);
        preencherEnderecamento(t.etiqueta.Campos_Enderecamento);
        TCampos_Ordem_Producao &o = t.etiqueta.Campos_Ordem_Producao;
        o.ID_Ordem_Producao = 42;
        o.ID_Ordem_Producao_Processo = 3;
        o.Serie_Lote_Filho = QStringLiteral("B");
        o.ID_Lote_Filho = 45;
        o.Nome_Fantasia = QStringLiteral("Metalúrgica São José");
        o.Descricao_Destino = QStringLiteral("Pedido 42 (Cliente Aço)");
        o.Proprietario_Lote = QStringLiteral("Vandrelux");
        EXPECT_TRUE(t.etiqueta.Execute());
        EXPECT_EQ(t.escrito(), golden(QString::fromLatin1(caso.arquivo)));
        EXPECT_EQ(t.pauses.milliseconds(), caso.pausas);
    }
}

TEST(UrptEtiqueta, CustomerLabel_AccentsBarcodesAndLongLot)
{
    EtiquetaTeste t;
    t.etiqueta.Tipo_Etiqueta = teCliente;
    preencherCliente(t.etiqueta.Campos_Cliente, 42);
    ASSERT_TRUE(t.etiqueta.Execute());
    const QList<QByteArray> linhas = linesOf(t.escrito());
    EXPECT_TRUE(linhas.contains(QByteArray("A15,83,0,4,2,2,N,\"A\x80O \xC2ncora Ltda\"")));
    EXPECT_TRUE(linhas.contains(QByteArray("B330,376,0,1,2,6,63,N,\"A000123000123500004200120160105\"")));
    // The first 61 characters of a 70-character description.
    t.etiqueta.Campos_Cliente.Descricao_Material = QString(70, QLatin1Char('D'));
    t.etiqueta.Campos_Cliente.Peso_Liquido = 0.0016;
    t.etiqueta.Campos_Cliente.ID_Lote = 1234567;
    ASSERT_TRUE(t.etiqueta.Execute());
    const QList<QByteArray> longo = linesOf(t.escrito());
    EXPECT_TRUE(longo.contains("A15,229,0,3,1,1,N,\"" + QByteArray(61, 'D') + '"'));
    EXPECT_TRUE(longo.contains(QByteArray("A15,411,0,4,2,2,N,\"A1234567\"")));
    EXPECT_TRUE(longo.contains(QByteArray("B330,376,0,1,2,6,63,N,\"A1234567000000200004200120160105\"")));
    // A lot without movements prints no week.
    EXPECT_FALSE(longo.contains(QByteArray("A540,554,0,3,1,1,N,\"3/2016\"")));
}

TEST(UrptEtiqueta, BarcodeWeight_RoundsToGramsTieToEven)
{
    const struct {
        double peso;
        const char *texto;
    } casos[] = {{1.2346, "0001235"}, {0.0016, "0000002"}, {1234.5, "1234500"}, {0.0005, "0000000"},
                 {0.0015, "0000002"}, {12345.678, "12345678"}};
    for (const auto &c : casos)
        EXPECT_EQ(Formatar_Peso_Codigo_de_Barras(c.peso), QString::fromLatin1(c.texto)) << c.peso;
    EXPECT_EQ(Codigo_de_Barras_Processo(QStringLiteral("A"), 1234567, 1.2346), QStringLiteral("A12345670001235"));
    EXPECT_EQ(Converter_Acentos_CP850(QStringLiteral("ÁáÃãÉéÍíÓóÕõÚúÇçÂêô")),
              QByteArray("\xB5\xA0\xC7\xC6\x90\x82\xD6\xA1\xE0\xA2\xE5\xE4\xE9\xA3\x80\x87\xC2\xEA\xF4"));
}

TEST(UrptEtiqueta, ProcessLabel_ObservationLinesAndDescription)
{
    const struct {
        int tamanho;
        QList<int> larguras; // of the lines written at y 420, 450, ...
    } casos[] = {{120, {50, 50, 20}}, {310, {50, 50, 50, 50, 50, 50}}, {50, {50}}, {0, {}}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.tamanho);
        EtiquetaTeste t;
        t.etiqueta.Tipo_Etiqueta = teProcesso;
        preencherProcesso(t.etiqueta.Campos_Processo);
        t.etiqueta.Campos_Processo.Observacao_Lote = QString(caso.tamanho, QLatin1Char('x'));
        ASSERT_TRUE(t.etiqueta.Execute());
        const QList<QByteArray> linhas = linesOf(t.escrito());
        QList<int> larguras;
        for (int i = 0; i < 8; ++i) {
            const QByteArray prefixo = "A35," + QByteArray::number(420 + 30 * i) + ",0,3,1,1,N,\"";
            for (const QByteArray &l : linhas)
                if (l.startsWith(prefixo))
                    larguras << int(l.size() - prefixo.size() - 1);
        }
        EXPECT_EQ(larguras, caso.larguras);
        EXPECT_EQ(linhas.contains(QByteArray("LO22,360,738,4")), caso.tamanho > 0);
    }
}

TEST(UrptEtiqueta, Refusals_MessageNoFileNoPause)
{
    const struct {
        TTipo_Etiqueta tipo;
        std::function<void(TrptEtiqueta &)> mudar;
        const char *mensagem;
    } casos[] = {
        {teCliente, [](TrptEtiqueta &e) { e.Campos_Cliente.ID_Pedido_Venda_Item = 0; },
         "Para imprimir a etiqueta é obrigatório informar o Item do Pedido de Venda."},
        {teCliente, [](TrptEtiqueta &e) { e.Campos_Cliente.Serie_Lote = QStringLiteral(" "); },
         "Para imprimir a etiqueta é obrigatório informar o Lote."},
        {teCliente, [](TrptEtiqueta &e) { e.Campos_Cliente.Data_Entrega_Item_PV = QDateTime(); },
         "Para imprimir a etiqueta é obrigatório informar a Data de Entrega do Pedido de Venda."},
        {teCliente, [](TrptEtiqueta &e) { e.Campos_Cliente.Nome_Cliente.clear(); },
         "Para imprimir a etiqueta é obrigatório informar o Nome do Cliente."},
        {teProcesso, [](TrptEtiqueta &e) { e.Campos_Processo.Codigo_Unidade = QStringLiteral("  "); },
         "Para imprimir a etiqueta é obrigatório informar o Código da Unidade de Peso."},
        {teProcesso, [](TrptEtiqueta &e) { e.Campos_Processo.Peso_Liquido = 0; },
         "Para imprimir a etiqueta é obrigatório informar o Peso Líquido."},
        {teOrdem_de_Producao, [](TrptEtiqueta &) {}, "Para imprimir a etiqueta é obrigatório informar o Lote."},
        {teNao_Informado, [](TrptEtiqueta &) {}, "É necessário escolher o tipo de etiqueta para imprimir."},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.mensagem);
        EtiquetaTeste t;
        t.etiqueta.Tipo_Etiqueta = caso.tipo;
        preencherCliente(t.etiqueta.Campos_Cliente, 42);
        preencherProcesso(t.etiqueta.Campos_Processo);
        caso.mudar(t.etiqueta);
        Messages messages;
        messages.expect(Information, QString::fromUtf8(caso.mensagem));
        EXPECT_FALSE(t.etiqueta.Execute());
        EXPECT_FALSE(QFile::exists(t.porta));
        EXPECT_TRUE(t.pauses.milliseconds().isEmpty());
    }
}

TEST(UrptEtiqueta, PortThatCannotBeOpened_ErrorWithTheFailureText)
{
    EtiquetaTeste t;
    t.etiqueta.Tipo_Etiqueta = teCliente;
    preencherCliente(t.etiqueta.Campos_Cliente, 42);
    t.etiqueta.Impressora_Etiqueta_Cliente_Gerar_Etiquetas = t.dir.filePath(QStringLiteral("nao/existe/lpt1"));
    QString falha;
    try {
        vx::PrinterPort porta;
        porta.open(t.etiqueta.Impressora_Etiqueta_Cliente_Gerar_Etiquetas);
    } catch (const vx::PrinterPortError &e) {
        falha = e.message();
    }
    ASSERT_FALSE(falha.isEmpty());
    Messages messages;
    messages.expect(Error, QStringLiteral("Erro na Impressão da Etiqueta.\r") + falha);
    EXPECT_FALSE(t.etiqueta.Execute());
    EXPECT_EQ(t.pauses.milliseconds(), QList<int>{600});
}

TEST(UrptEtiqueta, AddressingLabel_NumberAndNameLines)
{
    const struct {
        int numero;
        int tamanhoNome;
        const char *endereco;
        QList<int> linhasNome;
    } casos[] = {{0, 45, "Rua das Ac\xA0" "cias", {45}}, {120, 46, "Rua das Ac\xA0" "cias, 120", {45, 1}}};
    for (const auto &caso : casos) {
        EtiquetaTeste t;
        t.etiqueta.Tipo_Etiqueta = teEnderecamento;
        preencherEnderecamento(t.etiqueta.Campos_Enderecamento);
        t.etiqueta.Campos_Enderecamento.Numero = caso.numero;
        t.etiqueta.Campos_Enderecamento.Razao_Social = QString(caso.tamanhoNome, QLatin1Char('R'));
        ASSERT_TRUE(t.etiqueta.Execute());
        const QList<QByteArray> linhas = linesOf(t.escrito());
        EXPECT_TRUE(linhas.contains("A50,150,0,4,1,1,N,\"" + QByteArray(caso.endereco) + '"'));
        QList<int> nome;
        for (const QByteArray &l : linhas)
            if (l.startsWith("A50,50,") || l.startsWith("A50,75,"))
                nome << int(l.count('R'));
        EXPECT_EQ(nome, caso.linhasNome);
    }
}

TEST(UrptEtiqueta, ClearCampos_EmptiesCustomerAndProcessFields)
{
    TrptEtiqueta etiqueta;
    etiqueta.Tipo_Etiqueta = teProcesso;
    preencherCliente(etiqueta.Campos_Cliente, 42);
    preencherProcesso(etiqueta.Campos_Processo);
    etiqueta.Clear_Campos();
    EXPECT_EQ(etiqueta.Tipo_Etiqueta, teNao_Informado);
    EXPECT_TRUE(etiqueta.Campos_Cliente.Nome_Cliente.isEmpty());
    EXPECT_EQ(etiqueta.Campos_Cliente.ID_Lote, 0);
    EXPECT_FALSE(etiqueta.Campos_Cliente.Data_Entrega_Item_PV.isValid());
    EXPECT_TRUE(etiqueta.Campos_Processo.Observacao_Lote.isEmpty());
    EXPECT_EQ(etiqueta.Campos_Processo.Peso_Liquido, 0);
}
