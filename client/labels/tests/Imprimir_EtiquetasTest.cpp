// The label service: the request each key group writes, the reading of the reply, the label
// printer and report-form paths with their messages, and the opening by name through the
// window registry.

#include "client/labels/Imprimir_Etiquetas.h"

#include "client/shell/UfrmMain.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace vx::test;

namespace {

const QString kPedirConfirmacao = QStringLiteral("Tem Certeza que você deseja imprimir a(s) Etiqueta(s)?\rA impressora está posicionada ?");

const char *kServicoFixture = R"(
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF) VALUES
  (7, 1, 'Com Lote', 'Cliente Com Lote', '11222333000181'), (8, 1, 'Sem Lote', 'Cliente Sem Lote', '44555666000100');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro) VALUES (42, 1, 7), (43, 1, 8);
INSERT INTO VD_Ficha_Tecnica_Cliente (ID_Empresa, ID_Terceiro, Numero_Lote_Fornecedor_EtiqFinal) VALUES
  (1, 7, 'S'), (1, 8, 'N');
)";

QString processo(const QString &serie, const QString &lote, const QString &peso)
{
    return QStringLiteral("<etiqueta><tipo_etiqueta>teProcesso</tipo_etiqueta><serie_lote>%1</serie_lote><id_lote>%2</id_lote>"
                          "<numero_de_fardos>1</numero_de_fardos><peso_liquido>%3</peso_liquido><codigo_unidade>KG</codigo_unidade>"
                          "<descricao_material>CHAPA FRIA</descricao_material></etiqueta>")
        .arg(serie, lote, peso);
}

QString cliente(int pedido)
{
    return QStringLiteral(
               "<etiqueta><tipo_etiqueta>teCliente</tipo_etiqueta><nome_cliente>Metalurgica</nome_cliente>"
               "<cod_material_cliente>M1</cod_material_cliente><pedido_compra_cliente>PC1</pedido_compra_cliente>"
               "<codigo_embalagem>E1</codigo_embalagem><descricao_material>CHAPA</descricao_material>"
               "<id_pedido_venda>%1</id_pedido_venda><id_pedido_venda_item>1</id_pedido_venda_item>"
               "<data_entrega_item_pv>10/03/2016</data_entrega_item_pv><serie_lote>A</serie_lote><id_lote>123</id_lote>"
               "<peso_liquido>1,5</peso_liquido><peso_bruto>1,6</peso_bruto><codigo_unidade>TON</codigo_unidade>"
               "<numero_de_fardos>1</numero_de_fardos><numero_de_pecas>10</numero_de_pecas>"
               "<descricao_entidade_responsavel>Ana</descricao_entidade_responsavel>"
               "<codigo_da_peca_do_cliente>P9</codigo_da_peca_do_cliente><volume_da_usina_mat_terceiros></volume_da_usina_mat_terceiros>"
               "<cod_materia_prima_cliente>MP1</cod_materia_prima_cliente><numero_lote_fornecedor>FORN-77</numero_lote_fornecedor>"
               "</etiqueta>")
        .arg(pedido);
}

QString ordemProducao(const QString &copias)
{
    return QStringLiteral("<etiqueta><tipo_etiqueta>teOrdem_de_Producao</tipo_etiqueta><numero_de_etiquetas>%1</numero_de_etiquetas>"
                          "<id_ordem_producao>50</id_ordem_producao><id_ordem_producao_processo>2</id_ordem_producao_processo>"
                          "<serie_lote_filho>A</serie_lote_filho><id_lote_filho>123</id_lote_filho>"
                          "<descricao_lote_filho>CHAPA</descricao_lote_filho><serie_lote_pai>R</serie_lote_pai>"
                          "<id_lote_pai>1</id_lote_pai><descricao_lote_pai>BOBINA</descricao_lote_pai>"
                          "<descricao_destino>Estoque (Matriz)</descricao_destino><nome_fantasia>Matriz</nome_fantasia>"
                          "<proprietario_lote>Dono</proprietario_lote></etiqueta>")
        .arg(copias);
}

const QString kEnderecamento = QStringLiteral(
    "<etiqueta><tipo_etiqueta>teEnderecamento</tipo_etiqueta><razao_social>Metalurgica Ltda</razao_social>"
    "<endereco>Rua A</endereco><numero>12</numero><complemento>Sala 2</complemento><bairro>Centro</bairro>"
    "<cep>01000000</cep><uf>SP</uf><nome_municipio>Sao Paulo</nome_municipio><departamento></departamento></etiqueta>");

QString resposta(const QString &etiquetas)
{
    return QStringLiteral("<gerar_etiquetas>") + etiquetas + QStringLiteral("</gerar_etiquetas>");
}

// A client whose settings file names two label printers (files of a temporary folder), or
// only the customer one; the label replies are canned; pauses are recorded.
struct ServicoTeste {
    QTemporaryDir dir;
    QString cliente = dir.filePath(QStringLiteral("cliente.prn"));
    QString processo = dir.filePath(QStringLiteral("processo.prn"));
    std::unique_ptr<ClientSession> session;
    RecordedPauses pauses;

    explicit ServicoTeste(bool ambasImpressoras = true)
    {
        const QString ini = QStringLiteral("[SERVIDOR_DATASNAP]\r\nServidor_DataSnap_HostName=em-processo\r\n"
                                           "[ETIQUETA]\r\nImpressora_Etiqueta_Cliente=%1\r\nImpressora_Etiqueta_Processo=%2\r\n")
                                .arg(cliente, ambasImpressoras ? processo : QString());
        session = std::make_unique<ClientSession>(QString::fromUtf8(kServicoFixture), 1, 1, ini);
        session->server.grant({"Etiquetas_Intermediarias_de_Processo_OP"});
    }

    void responder(const QString &texto) { session->server.reply(QStringLiteral("SPR"), QStringLiteral("gerar_etiquetas"), texto); }

    // The label printer writes: one two-second pause before each close.
    int escritas() const { return int(pauses.milliseconds().count(2000)); }

    QByteArray escrito(const QString &porta) const
    {
        QFile f(porta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QStringList comandos() const
    {
        QStringList enviados;
        for (const RecordedCommand &c : session->server.commands())
            if (c.input.startsWith(QStringLiteral("<gerar_etiquetas>")))
                enviados << c.input;
        return enviados;
    }

    void executar(const std::function<void(TImprimir_Etiquetas &)> &chaves)
    {
        TImprimir_Etiquetas servico(&session->main());
        servico.ID_Empresa_Gerar_Etiquetas = 1;
        chaves(servico);
        servico.Execute();
    }
};

struct CasoRequisicao {
    const char *nome;
    std::function<void(TImprimir_Etiquetas &)> chaves;
    const char *requisicao;
};

} // namespace

TEST(Imprimir_Etiquetas, OnlyTheCompany_AsksForAKeyAndSendsNothing)
{
    ServicoTeste t;
    Messages messages;
    messages.expect(Information,
                    QStringLiteral("Para imprimir etiquetas é obrigatório fornecer um número de \rTerceiro, Nota Fiscal, "
                                   "Recebimento, Ordem de Separação, Recebimento de Ordem de Produção, \rExpedição, Reserva "
                                   "de Pedido de Vendas ou Lote selecionado na Consulta de Saldos em Estoque."));
    t.executar([](TImprimir_Etiquetas &) {});
    EXPECT_TRUE(t.comandos().isEmpty());
}

TEST(Imprimir_Etiquetas, Request_ChildrenOfTheFirstGroupThatApplies)
{
    const CasoRequisicao casos[] = {
        {"receipt wins over a lot",
         [](TImprimir_Etiquetas &s) {
             s.ID_Recebimento = 5;
             s.Serie_Lote = QStringLiteral("A");
             s.ID_Lote = 1;
             s.ID_Almoxarifado = 3;
             s.ID_Terceiro = 4;
             s.Saldo_Lote = 2;
         },
         "<gerar_etiquetas><id_empresa>1</id_empresa><id_recebimento>5</id_recebimento></gerar_etiquetas>"},
        {"lot without balance",
         [](TImprimir_Etiquetas &s) {
             s.Serie_Lote = QStringLiteral("A");
             s.ID_Lote = 1;
             s.ID_Almoxarifado = 3;
             s.ID_Terceiro = 4;
         },
         "<gerar_etiquetas><id_empresa>1</id_empresa></gerar_etiquetas>"},
        {"lot balance",
         [](TImprimir_Etiquetas &s) {
             s.Serie_Lote = QStringLiteral("A ");
             s.ID_Lote = 1;
             s.ID_Almoxarifado = 3;
             s.ID_Terceiro = 4;
             s.Saldo_Lote = 12.5;
         },
         "<gerar_etiquetas><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>1</id_lote><id_almoxarifado>3</id_almoxarifado>"
         "<id_terceiro>4</id_terceiro><saldo_lote>12,5</saldo_lote></gerar_etiquetas>"},
        {"process with a lot and no quantity",
         [](TImprimir_Etiquetas &s) {
             s.ID_Ordem_Producao = 123;
             s.ID_Ordem_Producao_Processo = 2;
             s.Serie_Lote = QStringLiteral("B");
             s.ID_Lote = 12;
         },
         "<gerar_etiquetas><id_empresa>1</id_empresa><id_ordem_producao>123</id_ordem_producao>"
         "<id_ordem_producao_processo>2</id_ordem_producao_processo><serie_lote>B</serie_lote><id_lote>12</id_lote>"
         "</gerar_etiquetas>"},
        {"process with a quantity",
         [](TImprimir_Etiquetas &s) {
             s.ID_Ordem_Producao = 123;
             s.ID_Ordem_Producao_Processo = 2;
             s.Qtde_de_Etiquetas_Necessarias = 4;
         },
         "<gerar_etiquetas><id_empresa>1</id_empresa><id_ordem_producao>123</id_ordem_producao>"
         "<id_ordem_producao_processo>2</id_ordem_producao_processo><qtde_de_etiquetas_necessarias>4</qtde_de_etiquetas_necessarias>"
         "</gerar_etiquetas>"},
        {"invoice received with its supplier",
         [](TImprimir_Etiquetas &s) {
             s.Recebimento_NF.Data_Emissao_NF_Recebimento = QDateTime(QDate(2016, 1, 5), QTime(0, 0));
             s.Recebimento_NF.Serie_NF_Recebimento = QStringLiteral(" 1 ");
             s.Recebimento_NF.Nota_Fiscal_Recebimento = 4512;
             s.ID_Terceiro = 7;
         },
         "<gerar_etiquetas><id_empresa>1</id_empresa><data_emissao_nf_recebimento>05/01/2016</data_emissao_nf_recebimento>"
         "<serie_nf_recebimento>1</serie_nf_recebimento><nota_fiscal_recebimento>4512</nota_fiscal_recebimento>"
         "<id_terceiro>7</id_terceiro></gerar_etiquetas>"},
        {"reservation of a delivery",
         [](TImprimir_Etiquetas &s) {
             s.ID_Pedido_Venda = 42;
             s.ID_Pedido_Venda_Item = 1;
             s.Data_Entrega_Item_PV = QDateTime(QDate(2016, 3, 10), QTime(0, 0));
             s.Serie_Lote = QStringLiteral("A");
             s.ID_Lote = 123;
             s.ID_Almoxarifado = 3;
             s.ID_Terceiro = 7;
         },
         "<gerar_etiquetas><id_empresa>1</id_empresa><id_pedido_venda>42</id_pedido_venda><id_pedido_venda_item>1</id_pedido_venda_item>"
         "<data_entrega_item_pv>10/03/2016</data_entrega_item_pv><serie_lote>A</serie_lote><id_lote>123</id_lote>"
         "<id_almoxarifado>3</id_almoxarifado><id_terceiro>7</id_terceiro></gerar_etiquetas>"},
        {"address",
         [](TImprimir_Etiquetas &s) { s.ID_Terceiro_Enderecamento = 5; },
         "<gerar_etiquetas><id_empresa>1</id_empresa><id_terceiro_enderecamento>5</id_terceiro_enderecamento></gerar_etiquetas>"},
    };
    for (const CasoRequisicao &caso : casos) {
        SCOPED_TRACE(caso.nome);
        ServicoTeste t;
        t.responder(QString());
        Messages messages;
        messages.expect(Confirmation, kPedirConfirmacao, Answer::Yes);
        t.executar(caso.chaves);
        EXPECT_EQ(t.comandos(), QStringList{QString::fromUtf8(caso.requisicao)});
    }
}

TEST(Imprimir_Etiquetas, ConfirmationRefused_SendsNothing)
{
    ServicoTeste t;
    Messages messages;
    messages.expect(Confirmation, kPedirConfirmacao, Answer::No);
    t.executar([](TImprimir_Etiquetas &s) { s.ID_Terceiro_Enderecamento = 5; });
    EXPECT_TRUE(t.comandos().isEmpty());
}

TEST(Imprimir_Etiquetas, ReplyCases_MessagesAndWrites)
{
    const struct {
        const char *nome;
        QString resposta;
        QStringList mensagens; // after the confirmation
        int escritas;
    } casos[] = {
        {"second label without its type ends the run",
         resposta(processo("A", "1", "2,5") + QStringLiteral("<etiqueta><serie_lote>B</serie_lote></etiqueta>")
                  + processo("C", "3", "1")),
         {QStringLiteral("Etiqueta nr. 1 impressa!"),
          QStringLiteral("Informe o Erro à T.I...!!! Não existe o nó de Tipo de Etiqueta.")},
         1},
        {"not XML", QStringLiteral("abc"), {QStringLiteral("Informe o Erro à T.I...!!! Falha no modelo do XML de Retorno.")}, 0},
        {"empty reply", QStringLiteral("  "), {}, 0},
        {"no labels", resposta(QString()), {}, 0},
        {"refusal of the server",
         QStringLiteral("<gerar_etiquetas><mensagem_rejeicao>Lote Z000002 não encontrado.</mensagem_rejeicao></gerar_etiquetas>"),
         {QStringLiteral("Lote Z000002 não encontrado.")},
         0},
        {"unknown type skipped",
         resposta(QStringLiteral("<etiqueta><tipo_etiqueta>teOutra</tipo_etiqueta></etiqueta>") + processo("A", "1", "2")),
         {QStringLiteral("Etiqueta nr. 2 impressa!")},
         1},
        {"writer refusal: its message and no announcement",
         resposta(processo("A", "1", "")),
         {QStringLiteral("Para imprimir a etiqueta é obrigatório informar o Peso Líquido.")},
         0},
        {"number that is no number ends the run",
         resposta(processo("A", "x1", "2") + processo("B", "2", "2")),
         {QStringLiteral("Informe o Erro à T.I...!!!\r'x1' não é um número inteiro válido")},
         0},
        {"missing child ends the run",
         resposta(QStringLiteral("<etiqueta><tipo_etiqueta>teProcesso</tipo_etiqueta><serie_lote>A</serie_lote></etiqueta>")),
         {QStringLiteral("Informe o Erro à T.I...!!!\rNão existe o nó codigo_unidade.")},
         0},
        {"production order in three copies",
         resposta(ordemProducao(QStringLiteral("3"))),
         {QStringLiteral("Etiqueta nº 1 do Lote: A000123"), QStringLiteral("Etiqueta nº 2 do Lote: A000123"),
          QStringLiteral("Etiqueta nº 3 do Lote: A000123"), QStringLiteral("Etiqueta nr. 1 impressa!")},
         3},
        {"production order of zero copies prints one",
         resposta(ordemProducao(QStringLiteral("0"))),
         {QStringLiteral("Etiqueta nº 1 do Lote: A000123"), QStringLiteral("Etiqueta nr. 1 impressa!")},
         1},
        {"address label", resposta(kEnderecamento), {QStringLiteral("Etiqueta nr. 1 impressa!")}, 1},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        ServicoTeste t;
        t.responder(caso.resposta);
        Messages messages;
        messages.expect(Confirmation, kPedirConfirmacao, Answer::Yes);
        for (const QString &texto : caso.mensagens)
            messages.expect(texto.startsWith(QStringLiteral("Informe")) ? Error : Information, texto);
        t.executar([](TImprimir_Etiquetas &s) { s.ID_Terceiro_Enderecamento = 5; });
        messages.verify();
        EXPECT_EQ(t.escritas(), caso.escritas);
    }
}

TEST(Imprimir_Etiquetas, CustomerLabel_SupplierLotOnlyWhenTheTechnicalSheetSaysSo)
{
    for (const int pedido : {42, 43}) {
        SCOPED_TRACE(pedido);
        ServicoTeste t;
        t.responder(resposta(cliente(pedido)));
        Messages messages;
        messages.expect(Confirmation, kPedirConfirmacao, Answer::Yes).expect(Information, QStringLiteral("Etiqueta nr. 1 impressa!"));
        t.executar([](TImprimir_Etiquetas &s) { s.ID_Terceiro_Enderecamento = 5; });
        const QByteArray escrito = t.escrito(t.cliente);
        EXPECT_TRUE(escrito.contains("Metalurgica"));
        EXPECT_EQ(escrito.contains("N Lote Fornec: FORN-77"), pedido == 42);
    }
}

TEST(Imprimir_Etiquetas, ProcessLabel_GoesToTheProcessPrinterWithTheDescriptionCut)
{
    ServicoTeste t;
    const QString longa = QStringLiteral("CHAPA FRIA 1,50 X 1200,00 X 3000,00 SAE 1008 DECAPADA");
    ASSERT_GT(longa.size(), 50);
    t.responder(resposta(processo("A", "1", "2,5").replace(QStringLiteral("CHAPA FRIA"), longa)));
    Messages messages;
    messages.expect(Confirmation, kPedirConfirmacao, Answer::Yes).expect(Information, QStringLiteral("Etiqueta nr. 1 impressa!"));
    t.executar([](TImprimir_Etiquetas &s) { s.ID_Terceiro_Enderecamento = 5; });
    const QByteArray escrito = t.escrito(t.processo);
    EXPECT_TRUE(escrito.contains("\"" + longa.left(49).toLatin1() + "\""));
    EXPECT_FALSE(escrito.contains(longa.left(50).toLatin1()));
}

TEST(Imprimir_Etiquetas, OnePrinterMissing_PrinterChosenOnceAndCancelled)
{
    ServicoTeste t(false);
    t.responder(resposta(processo("A", "1", "2,5") + ordemProducao(QStringLiteral("2")) + cliente(42) + kEnderecamento));
    Messages messages;
    messages.expect(Confirmation, kPedirConfirmacao, Answer::Yes)
        .expect(Error, QStringLiteral("Informe o Erro à T.I...!!! Não existe impressora de etiqueta selecionada."));
    Modals modals;
    modals.expect(QStringLiteral("dlgConfigurar_Impressora"), [](QWidget &w) { reject(w); })
        .expect(QStringLiteral("ReportPreview"), [](QWidget &w) { reject(w); });
    t.executar([](TImprimir_Etiquetas &s) { s.ID_Terceiro_Enderecamento = 5; });
    modals.verify();
    EXPECT_EQ(modals.shown().size(), 2);
    EXPECT_EQ(t.escritas(), 0);
    EXPECT_TRUE(t.escrito(t.cliente).isEmpty());
}

TEST(Imprimir_Etiquetas, OpenedByNameThroughTheRegistry_SetsItsFieldsAndRuns)
{
    ServicoTeste t;
    t.responder(QString());
    Messages messages;
    messages.expect(Confirmation, kPedirConfirmacao, Answer::Yes);
    ASSERT_TRUE(vx::WindowRegistry::instance().has(QStringLiteral("TImprimir_Etiquetas")));
    vx::WindowRegistry::instance().open(QStringLiteral("TImprimir_Etiquetas"), &t.session->main(), [](QWidget &w) {
        w.setProperty("ID_Empresa_Gerar_Etiquetas", 1);
        w.setProperty("ID_Terceiro_Enderecamento", 5);
    });
    EXPECT_EQ(t.comandos(), QStringList{QStringLiteral("<gerar_etiquetas><id_empresa>1</id_empresa>"
                                                       "<id_terceiro_enderecamento>5</id_terceiro_enderecamento></gerar_etiquetas>")});
}
