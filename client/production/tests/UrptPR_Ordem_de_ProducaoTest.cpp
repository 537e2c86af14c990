// The production order print (process blocks with the bar code, boxes by kind of process,
// destinations with their texts and lengths, inspection grids) and the external processing
// order (rows per plan and dimension set with their own lengths, coil columns), opened from the
// order and process windows by name.

#include "client/production/UfrmPR_Ordem_Producao_Processo.h"
#include "client/production/UrptPR_Ordem_de_Beneficiamento_Externo.h"
#include "client/production/UrptPR_Ordem_de_Producao.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/report/Output.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAction>
#include <QFile>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace vx::test;
using vx::report::PageModel;

namespace {

// Order 123: process 1 internal on lot A000500 (its first length-bearing destination to stock,
// one to sales order 9/1 with the final product's tolerances, one to the next process on lot
// B000601, a scrap destination and a cancelled one); process 2 external at Alfa under purchase
// order 45 on the same lot (two destinations of one plan and dimension set, one of another
// width, one without bale weight, one cancelled); process 3 cancelled; process 4 without
// destinations on A000501. Order 124: a profile process, a rotary-shear process on B000601 and
// an external coil process.
const QString kOrdemImpressaFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário Teste', 'teste');
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual, Razao_Social_Empresa) VALUES (1, 3001, 'Vandrelux Aços Planos Ltda');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (3001, 1, 'Vandrelux', 'Vandrelux Aços Planos Ltda'), (3002, 1, 'Alfa', 'Metalúrgica Alfa Ltda'), (3003, 1, 'Usina Sul', 'Usina Sul S.A.');
INSERT INTO CE_Localizacao (ID_Localizacao, ID_Empresa, Descricao_Localizacao) VALUES (7, 1, 'Rua 3 - Box 12');
INSERT INTO PG_Embalagem (ID_Embalagem, ID_Empresa, Codigo_Embalagem, Descricao_Embalagem, Embalagem_Disponivel) VALUES (1, 1, 'EST', 'Estrado de Madeira', 'S');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto) VALUES
  (10, 1, 1, 1, 'Chapa'), (11, 1, 1, 4, 'Bobina'), (12, 1, 1, 5, 'Perfil'), (13, 1, 6, 6, 'Sucata');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Descricao_Produto) VALUES
  (100, 1, 10, 'TON', 'CHAPA SAE 1008'), (101, 1, 11, 'TON', 'BOBINA SAE 1008'), (102, 1, 12, 'TON', 'PERFIL U'), (103, 1, 13, 'KG', 'SUCATA');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, ID_Fornecedor, Observacao_Lote,
  Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote, Numero_Lote_Fornecedor) VALUES
  (1, 'A', 500, 101, 'BOBINA 2,00 X 1200', 3001, 3003, 'Lote oleado', 'A', 500, 'VOL-77'),
  (1, 'A', 501, 101, 'BOBINA 1,50 X 1000', 3001, 3003, NULL, 'A', 501, 'VOL-78'),
  (1, 'B', 600, 100, 'CHAPA 2,00 X 1200 X 3000', 3001, NULL, NULL, NULL, NULL, NULL),
  (1, 'B', 601, 101, 'TIRA 2,00 X 1200', 3001, NULL, NULL, NULL, NULL, NULL);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote) VALUES
  (1, 'A', 500, 1, 3001, 7, 8.5);
INSERT INTO PR_Status_Processo (ID_Status_Processo, Descricao_Status_Processo) VALUES
  (1, 'Pendente'), (2, 'Aguardando Execução'), (3, 'Concluído'), (4, 'Cancelado');
INSERT INTO PR_Tipo_Processo (ID_Tipo_Processo, ID_Empresa, Descricao_Resumida_Processo, Descricao_Processo) VALUES
  (5, 1, 'Corte', 'Corte transversal'), (6, 1, 'Slitter', 'Corte longitudinal');
INSERT INTO PR_Tipo_Destino (ID_Tipo_Destino, Descricao_Tipo_Destino) VALUES (1, 'Pedido de Venda'), (2, 'Próximo Processo'), (3, 'Estoque');
INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Resu_Recurso, Recurso_Disponivel) VALUES (7, 1, 'Tesoura 1', 'S'), (8, 1, 'CORTE EXTERNO', 'S');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro) VALUES (9, 1, 3002);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Descricao_Material_PV, Empeno_Lateral_PV, Rebarba_PV, Superficie_Item_PV,
  Diametro_Interno_Min_PV, Diametro_Interno_Max_PV, Observacao_PV, Aplicacao_Final_PV, Codigo_Material_no_Cliente) VALUES
  (9, 1, 'CHAPA DO PEDIDO 2,00 X 1200', 1.5, NULL, 'Oleada', 508, 610, 'Embalar bem', 'Estamparia', 'CX-9');
INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, Serie_Lote_Inicial, ID_Lote_Inicial, ID_Almoxarifado_Inicial,
  ID_Terceiro_Inicial, Qtde_Produto_Lote_Inicial, Codigo_Unidade, Data_Ordem_Producao, ID_Resp_Ordem_Producao, ID_Status_Ordem_Producao) VALUES
  (123, 1, 'A', 500, 1, 3001, 8.5, 'TON', '2024-06-01 08:00:00', 1, 2), (124, 1, 'A', 501, 1, 3001, 4, 'TON', '2024-06-02 08:00:00', 1, 2);
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno, ID_Terceiro_Processo,
  ID_Tipo_Processo, Observacao_Processo, Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Codigo_Unidade,
  Qtde_Processo_Prod_Lote_Pai, ID_Recurso, ID_Status_Processo, ID_Pedido_Compra, Data_Previsao_Processo, Qtde_Puxadas_Processo,
  Diametro_Interno_Processo) VALUES
  (123, 1, 1, 'S', NULL, 5, 'Cortar com cuidado', 'A', 500, 1, 3001, 'TON', 5, 7, 2, NULL, NULL, 3, 508),
  (123, 2, 1, 'N', 3002, 5, 'Devolver em estrados', 'A', 500, 1, 3001, 'TON', 3.5, 8, 2, 45, '2024-06-20 00:00:00', NULL, NULL),
  (123, 3, 1, 'S', NULL, 5, NULL, 'A', 500, 1, 3001, 'TON', 1, 7, 4, NULL, NULL, NULL, NULL),
  (123, 4, 1, 'S', NULL, 5, NULL, 'A', 501, 1, 3001, 'TON', 1, 7, 1, NULL, NULL, NULL, NULL),
  (124, 1, 1, 'S', NULL, 5, NULL, 'A', 501, 1, 3001, 'TON', 1, 7, 2, NULL, NULL, NULL, NULL),
  (124, 2, 1, 'S', NULL, 6, NULL, 'B', 601, 1, 3001, 'TON', 1, 7, 1, NULL, NULL, NULL, NULL),
  (124, 3, 1, 'N', 3002, 6, NULL, 'A', 501, 1, 3001, 'TON', 2, 8, 2, 46, NULL, NULL, NULL);
INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa,
  ID_Produto_Filho, Descricao_Plano_Corte, Quantidade_Proc_Item, Codigo_Unidade, Observacao_Proc_Item, Cuidados_Proc_Item) VALUES
  (123, 1, 1, 1, 100, 'CHAPAS 2,00 X 1200 X 3000', 4.5, 'TON', 'Conferir esquadro', NULL),
  (123, 1, 2, 1, 103, 'SUCATA', 0.1, 'KG', NULL, NULL),
  (123, 2, 1, 1, 100, 'CHAPAS BENEFICIADAS', 3.5, 'TON', 'Sem riscos', 'Não empilhar'),
  (124, 1, 1, 1, 102, 'PERFIL U 50', 1, 'TON', NULL, NULL),
  (124, 2, 1, 1, 101, 'TIRAS', 1, 'TON', NULL, NULL),
  (124, 3, 1, 1, 101, 'BOBINAS', 2, 'TON', NULL, NULL);
INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
  ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, Serie_Lote_Filho, ID_Lote_Filho, ID_Pedido_Venda, ID_Pedido_Venda_Item,
  Qtde_OP_Proc_Item_Destino, Qtde_Pecas_OP_ProcItem_Destino, Peso_Max_OP_Proc_Item_Destino, Qtde_Estrados_Necessarios, ID_Embalagem,
  Espessura_Lote_Filho, Largura_Lote_Filho, Compr_Lote_Filho, Tolerancia_para_Produto_Final, Tolerancia_Espessura_Min,
  Tolerancia_Espessura_Max, Tolerancia_Largura_Min, Tolerancia_Largura_Max, Tolerancia_Comprimento_Min, Tolerancia_Comprimento_Max,
  ID_Tipo_Processo, Descricao_Destino, ID_Resp_Cancelamento, Tolerancia_Aplainamento) VALUES
  (101, 1, 123, 1, 1, 3, 'B', 600, NULL, NULL, 2, 10, 1, 2, NULL, 2, 1200, 3000, 'N', 0.05, 0.10, 1, 2, 5, 10, NULL, 'Estoque', NULL, 2),
  (102, 1, 123, 1, 1, 1, 'B', 602, 9, 1, 1.5, 8, 1.5, 1, 1, 2, 1200, 3000, 'S', 0.05, 0.10, 1, 2, 5, 10, NULL, 'Pedido 9/1 - Alfa', NULL, NULL),
  (103, 1, 123, 1, 1, 2, 'B', 601, NULL, NULL, 1, 0, 0, 0, NULL, 2, 1200, 0, 'N', 0.05, 0.10, 1, 2, 0, 0, 6, 'Próximo', NULL, NULL),
  (104, 1, 123, 1, 2, 3, 'B', 603, NULL, NULL, 0.1, 0, 0, 0, NULL, 2, 1200, 0, 'N', 0.05, 0.10, 1, 2, 0, 0, NULL, 'Estoque', NULL, NULL),
  (105, 1, 123, 1, 1, 3, 'B', 604, NULL, NULL, 1, 1, 1, 1, NULL, 2, 1200, 3000, 'N', 0, 0, 0, 0, 0, 0, NULL, 'Cancelado', 1, NULL),
  (121, 1, 123, 2, 1, 3, 'C', 1, NULL, NULL, 1, 5, 1.5, 1, 1, 2, 1200, 3000, 'N', 0.05, 0.10, 1, 2, 5, 10, NULL, 'Estoque', NULL, NULL),
  (122, 1, 123, 2, 1, 3, 'C', 2, NULL, NULL, 0.5, 3, 1, 1, 1, 2, 1200, 3000, 'N', 0.05, 0.10, 1, 2, 5, 10, NULL, 'Estoque', NULL, NULL),
  (123, 1, 123, 2, 1, 3, 'C', 3, NULL, NULL, 2, 0, 2, 2, 1, 2, 1000, 0, 'N', 0.05, 0.10, 1, 2, 0, 0, NULL, 'Estoque', NULL, NULL),
  (124, 1, 123, 2, 1, 3, 'C', 4, NULL, NULL, 0.3, 0, 0, 0, 1, 2, 800, 0, 'N', 0, 0, 0, 0, 0, 0, NULL, 'Estoque', NULL, NULL),
  (125, 1, 123, 2, 1, 3, 'C', 5, NULL, NULL, 0.3, 0, 1, 1, 1, 2, 1200, 3000, 'N', 0.05, 0.10, 1, 2, 5, 10, NULL, 'Estoque', 1, NULL),
  (141, 1, 124, 1, 1, 3, 'D', 1, NULL, NULL, 1, 0, 1, 1, NULL, 2, 50, 6000, 'N', 0, 0, 0, 0, 0, 0, NULL, 'Estoque', NULL, NULL),
  (142, 1, 124, 2, 1, 3, 'D', 2, NULL, NULL, 1, 0, 1, 1, NULL, 2, 300, 0, 'N', 0, 0, 0, 0, 0, 0, NULL, 'Estoque', NULL, NULL),
  (143, 1, 124, 3, 1, 3, 'D', 3, NULL, NULL, 2, 0, 2, 1, NULL, 1.5, 500, 0, 'N', 0.05, 0.05, 0.5, 0.5, 0, 0, NULL, 'Estoque', NULL, NULL);
INSERT INTO PR_Ordem_Producao_Proc_Item_Destino_Compr (ID_Ordem_Producao, ID_Ordem_Producao_Processo, ID_Ordem_Producao_Proc_Item,
  ID_OP_Proc_Item_Destino, Ordem_Prod_Proc_Item_Compr, ID_Empresa, Qtde_Proc_Item_Compr, Codigo_Unidade, Codigo_Material_Cliente) VALUES
  (123, 1, 1, 101, 2500, 1, 0.8, 'TON', 'CLI-25'), (123, 1, 1, 101, 3000, 1, 1.2, 'TON', 'CLI-30'),
  (123, 2, 1, 121, 3000, 1, 1, 'TON', NULL), (123, 2, 1, 122, 2000, 1, 0.5, 'TON', NULL), (123, 2, 1, 123, 1000, 1, 2, 'TON', NULL);
)");

// Printer output goes to a file in a temporary folder, so a test can tell from that file whether
// something was printed and what.
class OrdemImpressa : public RegistroTeste {
protected:
    OrdemImpressa() : RegistroTeste(kOrdemImpressaFixture)
    {
        session.server.grant({"PR_Ordem_Producao"});
        // The name set on the main window is the one expected on the first line of every title.
        session.main().Nome_Empresa_Atual = QStringLiteral("Vandrelux Aços Planos Ltda");
        // The members are initialised before the constructor body runs, so the path is ready here
        // although it is declared further down.
        vx::report::setPrinterOutputFile(impressora);
    }
    // The output file is set by a free function and outlives this object. It is reset here, or
    // later tests in the same program would print to a path inside a folder that has been removed.
    ~OrdemImpressa() override { vx::report::setPrinterOutputFile(QString()); }

    // Without a process number the report takes the whole order; with one it takes only that
    // process. Both keys have to be set before Carregar_Processos_OP() reads the data.
    std::unique_ptr<TrptPR_Ordem_de_Producao> ordem(int op, int processo = 0)
    {
        auto r = std::make_unique<TrptPR_Ordem_de_Producao>(&session.main());
        r->ID_Ordem_Producao = op;
        r->ID_Ordem_Producao_Processo = processo;
        r->Carregar_Processos_OP();
        return r;
    }

    // The counterpart of ordem() for the external order. It goes without a default for the
    // process, and it loads header and rows in two calls after the keys are set.
    std::unique_ptr<TfrmPR_Ordem_Beneficiamento_Externo> externa(int op, int processo)
    {
        auto r = std::make_unique<TfrmPR_Ordem_Beneficiamento_Externo>(&session.main());
        r->ID_Ordem_Producao = op;
        r->ID_Ordem_Producao_Processo = processo;
        r->Montar_Cabecalho();
        r->Carregar_Itens_Processo();
        return r;
    }

    // Counts the recorded commands that ask for the first parent lot, which the supplier-lot
    // lookup does. A command counts once however often the field name occurs in it, and all
    // commands since the session began are included.
    int consultasVolume() const
    {
        int n = 0;
        for (const RecordedCommand &c : session.server.commands())
            n += c.input.contains(QStringLiteral("Primeiro_Lote_Pai_Serie_Lote")) ? 1 : 0;
        return n;
    }

    // The folder must stay declared before impressora, whose initial value is built from it;
    // members are initialised in the order of their declaration.
    QTemporaryDir pasta;
    QString impressora = pasta.filePath(QStringLiteral("impressora.pdf"));
    Modals modals;
};

// Every text of that name over the pages, in order.
QStringList textosOrdemImpressa(const PageModel &m, const char *nome)
{
    // An item that was left out adds nothing, while an item printed without text adds an empty
    // string. That is why the lists below can hold "" for one destination and still match the
    // others by position.
    QStringList todos;
    for (int i = 0; i < m.pageCount(); ++i)
        todos << m.page(i).texts(QString::fromLatin1(nome));
    return todos;
}

} // namespace

TEST_F(OrdemImpressa, Processo_CodigoDeBarrasTituloECaixasExternas)
{
    auto r = ordem(123, 2);
    const PageModel m = r->Paginas();
    ASSERT_EQ(m.pageCount(), 1);
    // p refers into m, so m is kept as a named variable for as long as p is used.
    const auto &p = m.page(0);
    // The bar code is read from the report definition and not from the page. It holds the order in
    // six digits and the process in two: 123 and 2 give 00012302.
    EXPECT_EQ(r->rptOrdem_Producao.group(QStringLiteral("grpProcesso")).header().barcode(QStringLiteral("Codigo_de_Barras")).fixedText(),
              "00012302");
    // The title names the kind of process: an external one is "Ordem de Beneficiamento", an
    // internal one "Ordem de Produção".
    EXPECT_EQ(p.text("lbTitulo"), "Vandrelux Aços Planos Ltda\nOrdem de Beneficiamento: 000123 / 02");
    EXPECT_EQ(p.text("lbPC_Gerado"), "P.C.Gerado: 000045");
    EXPECT_EQ(p.text("lbPrevisao"), "Previsão: 20/06/2024");
    EXPECT_EQ(p.text("lbNota_Fiscal_Saida"), "Nota Fiscal Saída");
    EXPECT_EQ(p.text("lbData_Emissao"), "Data de Emissão");
    EXPECT_EQ(p.text("lbQtde_Faturada"), "Qtde.Faturada");
    EXPECT_EQ(p.text("lbTerceiro"), "Terceiro: Metalúrgica Alfa Ltda");
    // A null item means that the box was not printed at all, which is more than an empty text. The
    // start box belongs to internal processes only.
    EXPECT_EQ(p.item(QStringLiteral("lbInicio")), nullptr);
    // This is the quantity of the process, 3.5, shown with three decimals; the next line is the
    // quantity of the lot.
    EXPECT_EQ(p.text("lbQtde_Processo"), "3,500");
    EXPECT_EQ(p.text("lbQtde_Atual"), "8,500");
    EXPECT_EQ(p.text("lbVolume_Corrida"), "Volume/Corrida: VOL-77");
    EXPECT_EQ(p.text("lbLocalizacao"), "Localização: Rua 3 - Box 12");
    EXPECT_EQ(p.text("lbResponsavel_Inclusao"), "Resp. Incl.: Usuário Teste");
    // The remark of the process comes first and that of the parent lot follows after a semicolon.
    EXPECT_EQ(p.text("lbObservacao"), "OBS.: Devolver em estrados; Lote oleado");
    // External: destinations but no inspection grid.
    EXPECT_EQ(textosOrdemImpressa(m, "lbItem"), QStringList({"1", "2", "3", "4"}));
    // Neither grid rows nor the legend may appear, since an external process is not inspected on
    // this sheet.
    EXPECT_TRUE(textosOrdemImpressa(m, "lbNumero").isEmpty());
    EXPECT_TRUE(textosOrdemImpressa(m, "lbLaudo").isEmpty());
}

TEST_F(OrdemImpressa, Processo_CodigoDeBarrasLidoPorLeitorIndependente)
{
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    // The reader is an outside program, so the test is skipped and does not fail where it is
    // missing.
    if (zbarimg.isEmpty())
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    auto r = ordem(123, 2);
    // The page is turned into an image, so this checks the bars as drawn and not merely the text
    // stored in the report.
    const QImage pagina = vx::report::renderPage(r->Paginas().page(0), 300);
    const QString arquivo = pasta.filePath(QStringLiteral("ordem.png"));
    ASSERT_TRUE(pagina.save(arquivo));
    QProcess zbar;
    // All bar code types are switched off first and then only Code 128 is switched on, so the
    // order of these options matters. With --raw the output is the bare content, without the name
    // of the type in front.
    zbar.start(zbarimg, {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sdisable"), QStringLiteral("-Scode128.enable"), arquivo});
    // A program that cannot be started or does not end within a minute fails here, before its
    // output is read.
    ASSERT_TRUE(zbar.waitForFinished(60000));
    // The reader ends its output with a line break, which is removed before comparing.
    EXPECT_EQ(QString::fromLatin1(zbar.readAllStandardOutput()).trimmed(), "00012302");
}

TEST_F(OrdemImpressa, OrdemInteira_CanceladoFora_UmaConsultaDeVolumePorLotePai)
{
    // No process number is given, so all processes of the order that are not cancelled are loaded.
    auto r = ordem(123);
    const PageModel m = r->Paginas();
    // Processes 1, 2 and 4, each from a new page; the cancelled process 3 is left out. Process 1
    // runs over two pages, its head repeated on the second.
    ASSERT_EQ(m.pageCount(), 4);
    EXPECT_EQ(textosOrdemImpressa(m, "lbTitulo"), QStringList({"Vandrelux Aços Planos Ltda\nOrdem de Produção: 000123 / 01",
                                                  "Vandrelux Aços Planos Ltda\nOrdem de Produção: 000123 / 01",
                                                  "Vandrelux Aços Planos Ltda\nOrdem de Beneficiamento: 000123 / 02",
                                                  "Vandrelux Aços Planos Ltda\nOrdem de Produção: 000123 / 04"}));
    // Processes 1 and 2 stand on the same parent lot: one supplier-lot lookup for both.
    EXPECT_EQ(consultasVolume(), 2);
    // Page index 3 is process 4: process 1 fills pages 0 and 1, and process 2 fills page 2. Its
    // parent lot is A000501, hence the second lookup and the other supplier number.
    EXPECT_EQ(m.page(3).text("lbVolume_Corrida"), "Volume/Corrida: VOL-78");
    // Internal: start and end boxes, no purchase order, no processor.
    EXPECT_EQ(m.page(0).text("lbInicio"), "Início");
    EXPECT_EQ(m.page(0).text("lbFinalizacao"), "Finalização");
    EXPECT_EQ(m.page(0).item(QStringLiteral("lbNota_Fiscal_Saida")), nullptr);
    EXPECT_EQ(m.page(0).item(QStringLiteral("lbTerceiro")), nullptr);
    // An internal process has no purchase order, so the label is left out and not printed with a
    // zero number.
    EXPECT_EQ(m.page(0).item(QStringLiteral("lbPC_Gerado")), nullptr);
    EXPECT_EQ(m.page(0).text("lbPuxadas"), "Puxadas: 3");
    EXPECT_EQ(m.page(0).text("lbDiametro_Interno_Processo"), "Diâm. Interno: 508,00");
    // Process 4 has no destinations: its block without grid and without observation.
    EXPECT_TRUE(m.page(3).texts(QStringLiteral("lbItem")).isEmpty());
    EXPECT_TRUE(m.page(3).texts(QStringLiteral("lbNumero")).isEmpty());
    // Process 4 has no remark and neither has its lot A000501, so the whole line is left out.
    EXPECT_EQ(m.page(3).item(QStringLiteral("lbObservacao")), nullptr);
}

TEST_F(OrdemImpressa, Destinos_TextosPorTipoToleranciasEComprimentos)
{
    auto r = ordem(123, 1);
    const PageModel m = r->Paginas();
    // Five destinations are stored for the process, but the cancelled one is not printed and takes
    // no number. The fourth belongs to the second plan, SUCATA, so the numbering runs on from one
    // plan to the next.
    EXPECT_EQ(textosOrdemImpressa(m, "lbItem"), QStringList({"1", "2", "3", "4"}));
    // The text depends on the kind of destination. Stock has a fixed text, a sales order shows the
    // stored description, and the next process shows the short name of its process type and the
    // resource; the stored "Próximo" is not used.
    EXPECT_EQ(textosOrdemImpressa(m, "lbDescricao_Destino"),
              QStringList({"Produção para Estoque", "Pedido 9/1 - Alfa", "Slitter-Tesoura 1", "Produção para Estoque"}));
    EXPECT_EQ(textosOrdemImpressa(m, "lbQuantidade"), QStringList({"2,000", "1,500", "1,000", "0,100"}));
    // Zero pieces are printed as an empty text and not as "0".
    EXPECT_EQ(textosOrdemImpressa(m, "lbPecas"), QStringList({"10", "8", "", ""}));
    // Cut tolerances for the resource's own, final-product ones for the sales item's; none for scrap to stock.
    EXPECT_EQ(textosOrdemImpressa(m, "lbEspessura_Corte"), QStringList({"Espes.: 1,95 a 2,10", "", "Espes.: 1,95 a 2,10", ""}));
    // The limits are the nominal size minus and plus the tolerances: 2 - 0,05 = 1,95 and 2 + 0,10
    // = 2,10. Only the second destination is marked 'S' for the final product, so its limits move
    // from the cut column to this one.
    EXPECT_EQ(textosOrdemImpressa(m, "lbEspessura_Final"), QStringList({"", "Espes.: 1,95 a 2,10", "", ""}));
    // The same sum for the width: 1200 - 1 = 1199 and 1200 + 2 = 1202. The scrap destination
    // stores the same tolerances, yet prints none.
    EXPECT_EQ(textosOrdemImpressa(m, "lbLargura_Corte"), QStringList({"Larg.: 1199,00 a 1202,00", "", "Larg.: 1199,00 a 1202,00", ""}));
    // 3000 - 5 = 2995 and 3000 + 10 = 3010. The third destination has length 0, so it gets no
    // length limits although its thickness and width are printed.
    EXPECT_EQ(textosOrdemImpressa(m, "lbComprimento_Corte"), QStringList({"Compr.: 2995,00 a 3010,00", "", "", ""}));
    EXPECT_EQ(textosOrdemImpressa(m, "lbComprimento_Final"), QStringList({"", "Compr.: 2995,00 a 3010,00", "", ""}));
    // Only the first destination has a flatness tolerance stored; a missing one leaves the text
    // empty.
    EXPECT_EQ(textosOrdemImpressa(m, "lbOndulacao"), QStringList({"Ondulação: 2,00", "", "", ""}));
    // This and the next two checks read values of sales order item 9/1, so only the destination
    // bound to that item shows them.
    EXPECT_EQ(textosOrdemImpressa(m, "lbMaterial_Vendido"), QStringList({"", "Mat. Vendido: CHAPA DO PEDIDO 2,00 X 1200", "", ""}));
    EXPECT_EQ(textosOrdemImpressa(m, "lbEmpeno_Lateral"), QStringList({"", "Empeno Lateral: 1,500", "", ""}));
    EXPECT_EQ(textosOrdemImpressa(m, "lbDiametro_Interno"), QStringList({"", "Diâm. Inter.: - 508,00 + 610,00", "", ""}));
    // The line has four fixed places, and an empty one keeps its semicolon: the stock destinations
    // have only the last, the remark of the plan. When all four are empty, as for the scrap, the
    // label is dropped as well.
    EXPECT_EQ(textosOrdemImpressa(m, "lbObservacoes"),
              QStringList({"Observações: ; ; ; Conferir esquadro", "Observações: Embalar bem; ; Estamparia; Conferir esquadro",
                           "Observações: ; ; ; Conferir esquadro", ""}));
    EXPECT_EQ(textosOrdemImpressa(m, "lbEmbalagem"), QStringList({"", "Embal.: Estrado de Madeira", "", ""}));
    // This customer code comes from the sales item. The codes CLI-25 and CLI-30 below belong to
    // the single lengths of the first destination.
    EXPECT_EQ(textosOrdemImpressa(m, "lbCodigo_Material_Cliente"), QStringList({"", "Cód. Material Cliente: CX-9", "", ""}));
    // Lengths longest first.
    EXPECT_EQ(textosOrdemImpressa(m, "lbComprimentos").value(0),
              "Compr.: 3000   Qtde.: 1,200 TON   Cód. Material Cliente: CLI-30\n"
              "Compr.: 2500   Qtde.: 0,800 TON   Cód. Material Cliente: CLI-25");
    // The first destination has a length: the flat-cut grid of 10 rows and its legend.
    EXPECT_EQ(m.page(0).text("lbTitulo_Inspecao"), "Registro de Inspeção - Corte Reto e Trapézio");
    // The numbers appear once although the process takes two pages, so the grid is printed per
    // process and not per page.
    EXPECT_EQ(textosOrdemImpressa(m, "lbNumero"), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(textosOrdemImpressa(m, "lbCol_Comprimento"), QStringList({"Comprimento"}));
    EXPECT_EQ(textosOrdemImpressa(m, "lbLaudo"), QStringList({"Laudo:   A - Aprovado     R - Reprovado     A/C - Aceite Condicional"}));
}

TEST_F(OrdemImpressa, Inspecao_PerfilETesouraRotativaPeloPrimeiroDestino)
{
    {
        // The profile's destination has a length of 6000, yet it gets the profile grid and not the
        // flat-cut one: the kind of product decides before the length does.
        auto r = ordem(124, 1);
        const PageModel m = r->Paginas();
        EXPECT_EQ(textosOrdemImpressa(m, "lbTitulo_Inspecao_Perfil"), QStringList({"Registro de Inspeção - Perfil"}));
        // The profile grid has its own item names, so its ten rows are counted separately and the
        // ordinary row numbers must be missing.
        EXPECT_EQ(textosOrdemImpressa(m, "lbNumero_Perfil").size(), 10);
        EXPECT_EQ(textosOrdemImpressa(m, "lbDiario_de_Bordo"), QStringList({"Diário de Bordo"}));
        EXPECT_TRUE(textosOrdemImpressa(m, "lbNumero").isEmpty());
    }
    // The destination of this process has length 0 and its product is a coil, which leads to the
    // rotary-shear grid.
    auto r = ordem(124, 2);
    const PageModel m = r->Paginas();
    EXPECT_EQ(textosOrdemImpressa(m, "lbTitulo_Inspecao"), QStringList({"Registro de Inspeção - (Tesoura Rotativa)"}));
    // Without a length there is nothing to measure, so the length column is missing.
    EXPECT_TRUE(textosOrdemImpressa(m, "lbCol_Comprimento").isEmpty());
    // The two columns used for other measures in the flat-cut grid are relabelled here as inner
    // and outer, under the common heading "Diâmetros".
    EXPECT_EQ(textosOrdemImpressa(m, "lbCol_Esquadro"), QStringList({"Interno"}));
    EXPECT_EQ(textosOrdemImpressa(m, "lbCol_Empeno"), QStringList({"Externo"}));
    EXPECT_EQ(textosOrdemImpressa(m, "lbGrupo_Diametros"), QStringList({"Diâmetros"}));
    EXPECT_EQ(textosOrdemImpressa(m, "lbNumero").size(), 10);
}

TEST_F(OrdemImpressa, Externa_LinhasPorPlanoEDimensoes_ComprimentosDeCadaLinha)
{
    // Process 2 has five destinations, but only three of them reach the report, gathered into two
    // rows.
    auto r = externa(123, 2);
    const PageModel m = r->Paginas();
    ASSERT_EQ(m.pageCount(), 1);
    const auto &p = m.page(0);
    EXPECT_EQ(p.text("lbNome_Empresa"), "Vandrelux Aços Planos Ltda");
    EXPECT_EQ(p.text("lbNumero_OP"), "Nr.: 000123/02");
    EXPECT_EQ(p.text("qrdbRazao_Social"), "Metalúrgica Alfa Ltda");
    // The lot is written as series and six-digit number, followed by the lot's description: A and
    // 500 give A000500.
    EXPECT_EQ(p.text("qrdbLote"), "A000500-BOBINA 2,00 X 1200");
    EXPECT_EQ(p.text("qrdbID_Pedido_Compra"), "000045");
    EXPECT_EQ(p.text("qrdbData_Previsao_Processo"), "20/06/2024");
    EXPECT_EQ(p.text("lbAviso_Nota_Fiscal"), "\"Obrigatório informar o Número da Nossa Ordem de Beneficiamento em sua Nota Fiscal\"");
    // Width 1000 (one destination) and width 1200 (two summed); no bale weight and cancelled left out.
    EXPECT_EQ(textosOrdemImpressa(m, "lbLargura"), QStringList({"Larg.: 999,00 a 1002,00", "Larg.: 1199,00 a 1202,00"}));
    // The 1200 row adds up destinations 121 and 122: 1 + 0,5 = 1,5. The cancelled destination has
    // the same sizes, so it would raise the sum to 1,8 if it were not left out.
    EXPECT_EQ(textosOrdemImpressa(m, "qrdbPeso"), QStringList({"2,000", "1,500"}));
    // 5 + 3 = 8 pieces for the summed row. Here zero is printed as "0", unlike in the production
    // order.
    EXPECT_EQ(textosOrdemImpressa(m, "qrdbPecas"), QStringList({"0", "8"}));
    // The maximum weights are added up as well: 1,5 + 1 = 2,5.
    EXPECT_EQ(textosOrdemImpressa(m, "qrdbPeso_Maximo"), QStringList({"2,000", "2,500"}));
    // The limits are computed as in the production order but printed without decimals; a row with
    // length 0 stays empty.
    EXPECT_EQ(textosOrdemImpressa(m, "lbComprimento"), QStringList({"", "Compr.: 2995 a 3010"}));
    // The handling note belongs to the plan, so both rows of that plan repeat it.
    EXPECT_EQ(textosOrdemImpressa(m, "lbCuidados"), QStringList({"Cuidados: Não empilhar", "Cuidados: Não empilhar"}));
    // Each row lists the lengths of its own destinations, longest first.
    EXPECT_EQ(textosOrdemImpressa(m, "qrdbOrdem_Prod_Proc_Item_Compr"), QStringList({"1000", "3000", "2000"}));
    // A plate is not a coil: the coil labels and values are gone from the whole report.
    EXPECT_TRUE(textosOrdemImpressa(m, "lbRotulo_Peso_Max_Rolo").isEmpty());
    // The values must go together with their labels, or numbers would stand on the sheet without a
    // heading.
    EXPECT_TRUE(textosOrdemImpressa(m, "qrdbDiametro_Interno_Min_PV").isEmpty());
    EXPECT_EQ(p.text("qrdbObservacao_Processo"), "Devolver em estrados");

    // The same report for a process whose product is a coil, where the coil columns have to stay.
    auto bobina = externa(124, 3);
    const PageModel b = bobina->Paginas();
    EXPECT_EQ(textosOrdemImpressa(b, "lbRotulo_Peso_Max_Rolo"), QStringList({"Peso Max Rolo:"}));
    // This destination has no sales order, so there is no diameter to take over and the column
    // shows 0,00.
    EXPECT_EQ(textosOrdemImpressa(b, "qrdbDiametro_Interno_Min_PV"), QStringList({"0,00"}));
}

TEST_F(OrdemImpressa, JanelaDoProcesso_ImpressaoDaOrdemLevaAExternaDireto)
{
    TfrmPR_Ordem_Producao_Processo w(&session.main());
    // The window is told the order and the selected process by property name, as any other caller
    // would do it.
    w.setProperty("ID_Ordem_Producao", 123);
    w.setProperty("ID_Ordem_Producao_Proc_Selecionado", 2);
    showWindow(&w);
    // Closing the preview without printing prints no external order.
    modals.expect<vx::report::ReportPreview>(QStringLiteral("ReportPreview"), [](vx::report::ReportPreview &p) {
        // The preview must show the process selected in the window, number 2, and not start with
        // process 1 of the order.
        EXPECT_EQ(p.model().page(0).text("lbTitulo"), "Vandrelux Aços Planos Ltda\nOrdem de Beneficiamento: 000123 / 02");
        click(&p, "btnFechar");
    });
    w.menuOrdem_Producao->trigger();
    modals.verify();
    // The output file is created only by printing, so its absence shows that neither the order nor
    // the external order went to the printer.
    EXPECT_FALSE(QFile::exists(impressora));

    // Printed from the preview: the external order follows straight to the printer.
    const QString ordemImpressa = pasta.filePath(QStringLiteral("ordem.pdf"));
    // Both print jobs write to the same output file. The handler therefore moves the first PDF
    // away before it closes the preview; otherwise the external order would be written over it and
    // the two could not be told apart.
    modals.expect<vx::report::ReportPreview>(QStringLiteral("ReportPreview"), [&](vx::report::ReportPreview &p) {
        click(&p, "btnImprimir");
        EXPECT_TRUE(QFile::rename(impressora, ordemImpressa));
        click(&p, "btnFechar");
    });
    // The print dialog opens from inside the preview's handler, while btnImprimir is being
    // clicked. It is queued after the preview because it appears after it.
    modals.expect<QPrintDialog>(QStringLiteral("dlgImprimir"), [](QPrintDialog &d) { accept(d); });
    w.menuOrdem_Producao->trigger();
    modals.verify();
    EXPECT_TRUE(QFile::exists(ordemImpressa));
    // The first PDF was renamed, so a file under this name can only come from the second job, the
    // external order.
    QFile pdf(impressora);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Counts the page objects in the PDF. The part after /Page keeps /Pages, the page tree, from
    // being counted too. Latin-1 turns each byte into one character, so binary parts of the file
    // do no harm to the search.
    EXPECT_EQ(QString::fromLatin1(pdf.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))), 1);
}

TEST_F(OrdemImpressa, ExternaDireto_SemLinhasNaoImprime_MenuAbrePrevia)
{
    // Process 4 of order 123 has no destinations: no rows, nothing printed.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Ordem_Beneficiamento_Externo"), &session.main(), [](QWidget &c) {
        c.setProperty("ID_Ordem_Producao", 123);
        c.setProperty("ID_Ordem_Producao_Processo", 4);
        // This property sends the report to the printer without a preview, which is why no window
        // is queued for this call.
        c.setProperty("Imprimir_Direto", true);
    });
    // A report without rows must not even produce an empty sheet, so the output file may not
    // exist.
    EXPECT_FALSE(QFile::exists(impressora));

    modals.expect<vx::report::ReportPreview>(QStringLiteral("ReportPreview"), [](vx::report::ReportPreview &p) {
        EXPECT_EQ(p.model().page(0).text("lbNumero_OP"), "Nr.: 000123/02");
        click(&p, "btnFechar");
    });
    // The same window without Imprimir_Direto opens the preview. Process 2 has rows, and its
    // number is checked in the handler queued above.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Ordem_Beneficiamento_Externo"), &session.main(), [](QWidget &c) {
        c.setProperty("ID_Ordem_Producao", 123);
        c.setProperty("ID_Ordem_Producao_Processo", 2);
    });
    // Confirms that the preview really appeared; if it had not, the check inside the handler would
    // never have run.
    modals.verify();
}
