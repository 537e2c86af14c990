// The stock lists of the balance tree: the common refusals in their order, the print requests
// (copies of the kept requests with the print marker), the printed lot and product lists and
// the stock list spreadsheet read back from its file.

#include "client/shell/UfrmEMail_Gerenciador.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/Saldos_em_Estoque.h"
#include "client/stock/UfrmSaldos_em_Estoque.h"
#include "client/stock/UrptLista_de_Estoque.h"
#include "client/stock/UrptLista_de_Estoque_Improdutivos.h"

#include "platform/files/XlsxWorkbook.h"
#include "platform/report/ReportPreview.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"
#include "tests/support/XlsxReader.h"

#include <QAction>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTreeWidget>
#include <QUrl>
#include <gtest/gtest.h>

using namespace vx::test;
using vx::report::ReportPreview;

namespace Listas_Estoque_Teste {

// Third party 10 has the same CNPJ as company 1 and is the owner that the tree below names, so its
// lots count as own material.
const QString kEmpresas = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa) VALUES (1, '111');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF) VALUES (10, 1, 'Vandrelux Matriz', '111');
)");
// Grants behaviour 104 to entity 5 in company 1, the same 1 and 5 that the fixture passes to its
// session. Without this row the print and export commands are refused.
const QString kComportamento104 = QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, "
                                                 "Acesso_Permitido) VALUES (1, 5, 104, 'S');");

// Builds one lot node of the tree reply. The series and the number travel apart while the
// description begins with the joined form, so series A with id 12 goes with "A000012 BOBINA";
// marcar() finds lots by that beginning. Each lot has a balance of 1, and the four lots add up to
// the 4 written at the product, third party and warehouse levels.
QString loteArvore(const QString &serie, const QString &id, const QString &descricao)
{
    return QStringLiteral("<lote><serie_lote>%1</serie_lote><id_lote>%2</id_lote><saldo_lote>1</saldo_lote>"
                          "<qtde_reservada_lote>0</qtde_reservada_lote><id_qualid_material>1</id_qualid_material>"
                          "<dias_no_estoque>3</dias_no_estoque><descricao_lote>%3</descricao_lote>"
                          "<material_de_terceiro>N</material_de_terceiro><fornecedor>USI</fornecedor></lote>")
        .arg(serie, id, descricao);
}

// The tree: warehouse 1, own material, product 45 with lots A000012, B000345, A001000, C000007.
const QString kArvore = QStringLiteral(
                            "<retornar_saldos_em_estoque><almoxarifado><id_almoxarifado>1</id_almoxarifado>"
                            "<nome_almoxarifado>Matéria-Prima</nome_almoxarifado><unidade_almoxarifado>TON</unidade_almoxarifado>"
                            "<saldo_almoxarifado>4</saldo_almoxarifado><qtde_reservada_almoxarifado>0</qtde_reservada_almoxarifado>"
                            "<terceiro><id_terceiro>10</id_terceiro><razao_social_terceiro>Vandrelux Matriz</razao_social_terceiro>"
                            "<saldo_terceiro>4</saldo_terceiro><qtde_reservada_terceiro>0</qtde_reservada_terceiro>"
                            "<produto><id_produto>45</id_produto><descricao_produto>BOBINA</descricao_produto>"
                            "<unidade_produto>TON</unidade_produto><saldo_produto>4</saldo_produto>"
                            "<qtde_reservada_produto>0</qtde_reservada_produto>")
                        + loteArvore("A", "12", "A000012 BOBINA") + loteArvore("B", "345", "B000345 BOBINA")
                        + loteArvore("A", "1000", "A001000 BOBINA") + loteArvore("C", "7", "C000007 BOBINA")
                        + QStringLiteral("</produto></terceiro></almoxarifado></retornar_saldos_em_estoque>");

// Builds one lot of a print reply, which has other elements than a lot of the tree. Without a
// third party the nome_terceiro element is left out altogether, not sent empty. The supplier and
// the location end in a blank on purpose: the expected values are "USI" and "Galpão 1", so the
// tests also cover the trimming.
QString lotePrint(const QString &descricao, const QString &tipo, const QString &quantidade, const QString &reservada,
                  const QString &observacao, const QString &terceiro = {})
{
    // The placeholders follow the order of the call to arg, not that of the parameters: the
    // product type is %4, and %5 takes a whole element or nothing. The reserve mark depends on
    // comparing text, so only exactly "0" leaves it empty; "0,000" would yield an R.
    return QStringLiteral("<lote><descricao_lote>%1</descricao_lote><data_entrada_lote>06/05/2024</data_entrada_lote>"
                          "<dias_no_estoque>42</dias_no_estoque><quantidade_lote>%2</quantidade_lote>"
                          "<quantidade_reservada>%3</quantidade_reservada><descricao_tipo_produto>%4</descricao_tipo_produto>%5"
                          "<nome_almoxarifado>Matéria-Prima</nome_almoxarifado><fornecedor>USI </fornecedor>"
                          "<lote_reserva>%6</lote_reserva><descricao_localizacao>Galpão 1 </descricao_localizacao>"
                          "<observacao_lote>%7</observacao_lote><numero_lote_fornecedor>US-1</numero_lote_fornecedor></lote>")
        .arg(descricao, quantidade, reservada, tipo,
             terceiro.isEmpty() ? QString() : QStringLiteral("<nome_terceiro>%1</nome_terceiro>").arg(terceiro),
             reservada == QLatin1String("0") ? QString() : QStringLiteral("R"), observacao);
}

// The name has 25 characters, five more than the lists show. Cut to 20 it reads "Distribuidora
// Ferros", so a missing cut makes the comparisons fail.
const QString kTerceiro25 = QStringLiteral("Distribuidora Ferros Ltda");

// Lots of two product types; the second coil has a reserve of 1,5, the sheet a third party.
const QString kImpressao =
    QStringLiteral("<retornar_saldos_em_estoque>")
    + lotePrint("A000012 BOBINA", "Bobina Laminada a Frio", "8,75", "0", "Oxidação leve")
    + lotePrint("B000345 BOBINA", "Bobina Laminada a Frio", "4", "1,5", "")
    + lotePrint("A001000 CHAPA", "Chapa Laminada a Frio", "3,2", "0", "Material de terceiro", kTerceiro25)
    + QStringLiteral("</retornar_saldos_em_estoque>");

// The reply in the unproductive materials mode holds products directly, with no lots. The balances
// 120 and 30,5 give the total of 150,5 and the reserves 0 and 2,5 give 2,5. Only the second
// product names a third party.
const QString kImpressaoProdutos = QStringLiteral(
    "<retornar_saldos_em_estoque>"
    "<produto><descricao_produto>DISCO DE CORTE</descricao_produto><saldo_atual_produto>120</saldo_atual_produto>"
    "<quantidade_reservada>0</quantidade_reservada><nome_almoxarifado>Improdutivos</nome_almoxarifado></produto>"
    "<produto><descricao_produto>LUVA DE RASPA</descricao_produto><saldo_atual_produto>30,5</saldo_atual_produto>"
    "<quantidade_reservada>2,5</quantidade_reservada><nome_almoxarifado>Improdutivos</nome_almoxarifado>"
    "<nome_terceiro>Distribuidora Ferros Ltda</nome_terceiro></produto>"
    "</retornar_saldos_em_estoque>");

// The print marker. Expected requests are built by cutting the closing tag off the kept request,
// adding this element and closing again, so its place as the last addition before the end tag is
// part of what is checked.
const QString kMarcador = QStringLiteral("<retorno_para_impressao>S</retorno_para_impressao>");
// Its length is what the tests cut from a request, so it must match the closing tag exactly.
const QString kFim = QStringLiteral("</retornar_saldos_em_estoque>");

// Shared ground of the tests: a session with scripted server replies, the queues of expected
// messages and modal windows, and a replaced desktop opener. A test opens the tree with abrir(),
// ticks lots with marcar(), runs a command, and then reads the sent requests through pedidos().
class ListaEstoque : public ::testing::Test {
protected:
    ListaEstoque() : session(kEmpresas, 1, 5)
    {
        session.server.grant({"Saldos_em_Estoque"});
        // The replacement only notes the local path and reports success, so an exported file is
        // not really opened. The previous opener is kept for the destructor.
        anterior = Definir_Abridor_Desktop([this](const QUrl &url) {
            abertos << url.toLocalFile();
            return true;
        });
    }
    // The opener is global and the lambda holds this fixture's address, so it must be put back
    // before the fixture goes away; otherwise a later test would write into a dead list.
    ~ListaEstoque() override { Definir_Abridor_Desktop(anterior); }

    // The tree from the direct request; with behaviour 104 unless told otherwise.
    std::unique_ptr<TfrmSaldos_em_Estoque> abrir(bool com104 = true, bool improdutivos = false)
    {
        // The row is inserted on each call, so a test that opens the window repeatedly has to
        // clear the table in between.
        if (com104)
            session.server.exec(kComportamento104);
        // The reply has to be in place before the window is shown, because opening already sends
        // the first request.
        session.server.reply("SCE", "retornar_saldos_em_estoque", kArvore);
        auto w = std::make_unique<TfrmSaldos_em_Estoque>(&session.main());
        // Set before showing, since it decides how the window makes its opening request.
        w->Consulta_Sem_Filtro_de_Produto = true;
        showWindow(w.get());
        // Set only after the tree has loaded, so both modes start from the same tree and the flag
        // affects just the commands that follow.
        w->Consulta_de_Materiais_Improdutivos = improdutivos;
        return w;
    }

    // Returns the stock requests in the order they were sent, picked by method name and by the
    // opening tag of the input. The request from opening the window is included, so it sits at
    // index 0 and tests count from there.
    QStringList pedidos() const
    {
        QStringList lista;
        for (const RecordedCommand &c : session.server.commands())
            if (c.method == QLatin1String("Executar_SCE_COM") && c.input.startsWith(QLatin1String("<retornar_saldos_em_estoque>")))
                lista << c.input;
        return lista;
    }

    // Ticks the nodes whose text begins with one of the given descriptions. Ticks already set
    // stay, and a text that matches nothing is passed over silently.
    static void marcar(TfrmSaldos_em_Estoque &w, const QStringList &descricoes)
    {
        for (int i = 0; i < w.nodeCount(); ++i)
            for (const QString &d : descricoes)
                if (w.nodeAt(i)->text(0).startsWith(d))
                    w.nodeAt(i)->setCheckState(0, Qt::Checked);
    }

    // The name is fixed, so each export within a test goes to the same path and a second one meets
    // the file of the first.
    QString arquivo() const { return QDir(session.systemFolder()).filePath(QStringLiteral("Lista de Estoque.xlsx")); }

    // Runs one successful export from click to opened file. The caller must queue the server reply
    // first, as this helper only prepares the message.
    void exportar(TfrmSaldos_em_Estoque &w)
    {
        messages.expect(Information, "Arquivo gerado com sucesso!");
        click(&w, "btnExportar_Lista_Estoque_Excel");
        messages.verify();
        // Compares the whole list, so the file must have been opened exactly once.
        EXPECT_EQ(abertos, QStringList{arquivo()});
        // A null pointer also passes, for the case where no wait window exists.
        EXPECT_TRUE(!frmShow_Message || !frmShow_Message->isVisible()) << "the wait window is hidden";
        // Emptied so that the next export in the same test can again expect a single entry.
        abertos.clear();
    }

    // Declared first, so it is built before the other members and destroyed after them.
    ClientSession session;
    Messages messages;
    Modals modals;
    Abridor_Desktop anterior;
    QStringList abertos;
};

// A command of the window and the refusal it shows.
struct CasoRecusa {
    // Goes into the trace, so a failure names its case.
    const char *nome;
    // com104 decides whether abrir() grants the permission; todasEmpresas is copied to the
    // window's flag for a search over all companies.
    bool com104, todasEmpresas;
    int comando; // 0 full print, 1 selected print, 2 export
    const char *mensagem;
};

} // namespace Listas_Estoque_Teste

using namespace Listas_Estoque_Teste;

// When both reasons apply, the message about all companies must win over the missing permission,
// as the two cases marked "todas, sem 104" show. The permission text differs between print and
// export. A refused command must leave neither a new request nor a file.
TEST_F(ListaEstoque, Recusas_TodasEmpresasAntesDaPermissao_NadaEnviado)
{
    const char *todas = "Não é possível realizar a operação pois foram filtrados Lotes de todas as Empresas.!!!";
    const char *imprimir = "Usuário sem Permissão para Imprimir a Lista de Estoque";
    const CasoRecusa casos[] = {
        {"todas, com 104, lista", true, true, 0, todas},     {"todas, com 104, selecionados", true, true, 1, todas},
        {"todas, com 104, planilha", true, true, 2, todas},  {"todas, sem 104, lista", false, true, 0, todas},
        {"todas, sem 104, planilha", false, true, 2, todas}, {"sem 104, lista", false, false, 0, imprimir},
        {"sem 104, selecionados", false, false, 1, imprimir},
        {"sem 104, planilha", false, false, 2, "Usuário sem Permissão para Exportar a Lista de Estoque"},
    };
    for (const CasoRecusa &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The database lives through the whole loop. Without this the grant from the first cases
        // would remain and the cases without 104 would no longer be refused for it.
        session.server.exec("DELETE FROM CA_Entidade_Comportamento;");
        auto w = abrir(caso.com104);
        // With a lot ticked, the selected print cannot stop at its own message about an empty
        // selection, so the refusal seen is the one under test.
        marcar(*w, {"A000012"});
        w->Filtrar_Todas_Empresas_Selecionado = caso.todasEmpresas;
        // Taken after opening, because each pass of the loop adds the request of its own window.
        const qsizetype antes = pedidos().size();
        messages.expect(Information, caso.mensagem);
        if (caso.comando == 0)
            w->ImprimirListaEstoque1->trigger();
        else if (caso.comando == 1)
            w->ImprimirListaEstoqueSelecionados1->trigger();
        else
            click(w.get(), "btnExportar_Lista_Estoque_Excel");
        messages.verify();
        EXPECT_EQ(pedidos().size(), antes);
        EXPECT_FALSE(QFile::exists(arquivo()));
    }
}

// Printing must work on a copy of the kept request. Two prints in a row show whether the marker
// piles up, and a refresh afterwards shows whether it leaked into the search.
TEST_F(ListaEstoque, ListaCompletaDuasVezes_PedidoMantidoComUmMarcador_RefrescoSemEle)
{
    auto w = abrir();
    const QString mantido = Texto_Comando_XML(w->XML_Input_Atual);
    // Guards the next step, which cuts by length and would give a wrong text if the request ended
    // differently.
    ASSERT_TRUE(mantido.endsWith(kFim));
    const QString esperado = mantido.left(mantido.size() - kFim.size()) + kMarcador + kFim;
    // Given once and used by both prints.
    session.server.reply("SCE", "retornar_saldos_em_estoque", kImpressao);
    std::vector<vx::report::Page> paginas;
    bool maximizada = false;
    for (int vez = 0; vez < 2; ++vez) {
        // Queued inside the loop because each print asks again.
        messages.expect(Confirmation, "Deseja imprimir o campo de Observação dos Lotes?", Answer::No);
        modals.expect<ReportPreview>("ReportPreview", [&](ReportPreview &p) {
            // The page is copied out here, so it can still be examined once the preview is closed.
            paginas.push_back(p.model().page(0));
            maximizada = p.windowState().testFlag(Qt::WindowMaximized);
        });
        w->ImprimirListaEstoque1->trigger();
        messages.verify();
        modals.verify();
    }
    EXPECT_TRUE(maximizada);
    // mid(1) skips the opening request. Had the first print changed the kept request, the second
    // would carry the marker twice and the two texts would differ.
    EXPECT_EQ(pedidos().mid(1), QStringList({esperado, esperado}));
    EXPECT_EQ(Texto_Comando_XML(w->XML_Input_Atual), mantido) << "the kept request is not changed";
    EXPECT_EQ(w->nodeCount(), 6) << "the tree is not rebuilt";
    // The window's document now holds the print reply with its three lots, no longer the tree's
    // four, although the nodes on screen stay as they were.
    EXPECT_EQ(w->XML_Saldos_em_Estoque.documentElement().elementsByTagName("lote").count(), 3);
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_TRUE(paginas[0].texts("qrlObs").isEmpty()) << "No: no observation label";
    EXPECT_TRUE(paginas[0].texts("qrdbObservacao_Lote").isEmpty());
    EXPECT_EQ(paginas[0].texts("qrdbDescricao_Lote"), QStringList({"A000012 BOBINA", "B000345 BOBINA", "A001000 CHAPA"}));

    // The tree reply is put back, since the refresh searches again instead of using the document
    // left by the print.
    session.server.reply("SCE", "retornar_saldos_em_estoque", kArvore);
    w->Atualizar_Arvore_de_Saldos();
    EXPECT_EQ(pedidos().last(), mantido);
    EXPECT_EQ(w->nodeCount(), 6);
    // The print reply has no almoxarifado element, so finding one proves that the document came
    // from the new search.
    EXPECT_EQ(w->XML_Saldos_em_Estoque.documentElement().elementsByTagName("almoxarifado").count(), 1) << "rebuilt from the search";
}

// With nothing ticked the command stops at a message. Otherwise the base is the filter copy if
// there is one, else the current request, and the marker and the lot list are added to a copy of
// that base.
TEST_F(ListaEstoque, Selecionados_NenhumMarcado_ECopiaDoFiltroComALista)
{
    auto w = abrir();
    messages.expect(Information, "Não existem Lote(s) selecionado(s)");
    w->ImprimirListaEstoqueSelecionados1->trigger();
    messages.verify();
    // The one request is that of opening the window, so the refusal sent nothing.
    EXPECT_EQ(pedidos().size(), 1);

    // The direct request kept no filter copy: the current request is the base.
    marcar(*w, {"A000012", "B000345", "A001000"});
    const QString atual = Texto_Comando_XML(w->XML_Input_Atual);
    // The marker comes first and the list second. The lots are joined by commas without blanks, in
    // the order of the tree, each as series plus six-digit number.
    const QString lista = kMarcador + "<lista_de_lotes_selecionados>A000012,B000345,A001000</lista_de_lotes_selecionados>";
    session.server.reply("SCE", "retornar_saldos_em_estoque", kImpressao);
    messages.expect(Confirmation, "Deseja imprimir o campo de Observação dos Lotes?", Answer::Yes);
    modals.expect<ReportPreview>("ReportPreview", [](ReportPreview &) {});
    w->ImprimirListaEstoqueSelecionados1->trigger();
    messages.verify();
    modals.verify();
    EXPECT_EQ(pedidos().last(), atual.left(atual.size() - kFim.size()) + lista + kFim);

    // After a filter, its copy.
    QDomDocument filtro;
    // This text differs from the current request by its serie_lote element, so the request sent
    // shows which of the two served as base.
    Carregar_XML(filtro, "<retornar_saldos_em_estoque><id_empresa>1</id_empresa><serie_lote>A</serie_lote></retornar_saldos_em_estoque>");
    w->XML_Filtro_Temporario = filtro;
    messages.expect(Confirmation, "Deseja imprimir o campo de Observação dos Lotes?", Answer::No);
    modals.expect<ReportPreview>("ReportPreview", [](ReportPreview &) {});
    w->ImprimirListaEstoqueSelecionados1->trigger();
    modals.verify();
    EXPECT_EQ(pedidos().last(), "<retornar_saldos_em_estoque><id_empresa>1</id_empresa><serie_lote>A</serie_lote>" + lista + kFim);
    // The filter copy must stay as it was, or a further print would start from a request that
    // already has the marker and a list.
    EXPECT_EQ(Texto_Comando_XML(w->XML_Filtro_Temporario),
              "<retornar_saldos_em_estoque><id_empresa>1</id_empresa><serie_lote>A</serie_lote></retornar_saldos_em_estoque>");
}

// Drives the report without the window: the lots and the observation choice are set, the table is
// filled, and the pages are laid out. Both choices must give the same groups and totals and differ
// only in the observation lines.
TEST_F(ListaEstoque, PaginaDaLista_GruposTotaisObservacaoETextosCortados)
{
    session.main().Nome_Empresa_Atual = QStringLiteral("Vandrelux Aços Planos Ltda");
    for (bool observacao : {true, false}) {
        SCOPED_TRACE(observacao);
        TrptLista_de_Estoque rpt;
        // The lots and the flag are assigned before the table is filled and the report prepared.
        rpt.Lista_dos_Lotes = Ler_Lotes_Impressao(kImpressao);
        rpt.Imprimir_Observacao_Lote = observacao;
        rpt.Preencher_TBL_Estoque();
        const vx::report::PageModel modelo = rpt.Preparar();
        ASSERT_EQ(modelo.pageCount(), 1);
        const vx::report::Page &p = modelo.page(0);
        EXPECT_EQ(p.text("qrlNome_Empresa"), "Vandrelux Aços Planos Ltda");
        EXPECT_EQ(p.texts("qrdbDescricao_Tipo_Produto"), QStringList({"Bobina Laminada a Frio", "Chapa Laminada a Frio"}));
        EXPECT_EQ(p.texts("qrlTotais").size(), 2);
        // One total per product type: 8,75 + 4 gives 12,750 for the coils, and the single sheet
        // gives 3,200. Together they make the 15,950 of the grand total.
        EXPECT_EQ(p.texts("qrexTotal_Quantidade"), QStringList({"12,750", "3,200"}));
        EXPECT_EQ(p.texts("qrexTotal_Reservada"), QStringList({"1,500", "0,000"}));
        EXPECT_EQ(p.texts("qrlTotal_Geral"), QStringList({"Total Geral"}));
        EXPECT_EQ(p.text("qrexTotal_Geral_Quantidade"), "15,950");
        EXPECT_EQ(p.text("qrexTotal_Geral_Reservada"), "1,5") << "no format mask";
        EXPECT_EQ(p.texts("qrdbQuantidade_Reservada"), QStringList({"0,000", "1,500", "0,000"}));
        // filter keeps the texts that contain an R, so exactly one lot, the one with a reserve of
        // 1,5, may carry the mark.
        EXPECT_EQ(p.texts("qrdbLote_Reserva").filter("R").size(), 1);
        // Lots without a third party still yield an empty text, which keeps the positions in line
        // with the lots; the long name is cut to 20 characters.
        EXPECT_EQ(p.texts("qrdbNome_Terceiro"), QStringList({"", "", kTerceiro25.left(20)}));
        EXPECT_EQ(p.texts("qrdbData_Entrada_Lote").value(0), "06/05/2024");
        EXPECT_EQ(p.texts("qrdbFornecedor").value(0), "USI");
        EXPECT_TRUE(p.text("qrlResponsavel_Impressao").startsWith("Responsável Impressão: "));
        EXPECT_EQ(p.text("qrlPagina"), "Página: 1");
        if (observacao) {
            EXPECT_EQ(p.texts("qrlObs").size(), 2) << "only the lots with an observation";
            EXPECT_EQ(p.texts("qrdbObservacao_Lote"), QStringList({"Oxidação leve", "Material de terceiro"}));
        } else {
            EXPECT_TRUE(p.texts("qrlObs").isEmpty());
            EXPECT_TRUE(p.texts("qrdbObservacao_Lote").isEmpty());
        }
    }
}

// In this mode the same print command yields a product list: no question about observations comes
// first, and the preview is not maximized.
TEST_F(ListaEstoque, ListaImprodutivos_UmaLinhaPorProdutoSemPergunta)
{
    auto w = abrir(true, true);
    session.server.reply("SCE", "retornar_saldos_em_estoque", kImpressaoProdutos);
    vx::report::Page pagina;
    // Starts as true so that the later check for false can only pass if the preview really
    // appeared.
    bool maximizada = true;
    modals.expect<ReportPreview>("ReportPreview", [&](ReportPreview &p) {
        pagina = p.model().page(0);
        maximizada = p.windowState().testFlag(Qt::WindowMaximized);
    });
    w->ImprimirListaEstoque1->trigger();
    modals.verify();
    EXPECT_FALSE(maximizada);
    EXPECT_EQ(pagina.texts("qrdbDescricao_Produto"), QStringList({"DISCO DE CORTE", "LUVA DE RASPA"}));
    EXPECT_EQ(pagina.texts("qrdbSaldo_Atual_Produto"), QStringList({"120,000", "30,500"}));
    EXPECT_EQ(pagina.texts("qrdbNome_Terceiro"), QStringList({"", kTerceiro25.left(20)}));
    EXPECT_EQ(pagina.texts("qrlTotal_Geral"), QStringList({"Total Geral"}));
    // 120 + 30,5, shown with three decimals, while the reserved total below is shown without a
    // mask.
    EXPECT_EQ(pagina.text("qrexTotal_Saldo"), "150,500");
    EXPECT_EQ(pagina.text("qrexTotal_Reservada"), "2,5");

    // The export in this mode writes nothing and says nothing.
    click(w.get(), "btnExportar_Lista_Estoque_Excel");
    EXPECT_FALSE(QFile::exists(arquivo()));
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(pedidos().last().contains(kMarcador));
}

// Exports twice to the same path, first the whole search and then two ticked lots, and reads each
// file back. The title is in row 1, the headings in row 3 and the lots from row 4 on.
TEST_F(ListaEstoque, Planilha_CelulasEstilosEPagina_TodosOuOsMarcados)
{
    auto w = abrir();
    const QString atual = Texto_Comando_XML(w->XML_Input_Atual);
    session.server.reply("SCE", "retornar_saldos_em_estoque", kImpressao);
    exportar(*w);
    EXPECT_EQ(pedidos().last(), atual.left(atual.size() - kFim.size()) + kMarcador + kFim) << "no lot ticked: the whole search";
    {
        // The block ends this reader before the second export writes to the same path.
        const XlsxReader leitor(arquivo());
        ASSERT_EQ(leitor.sheetNames(), QStringList({"Lista de Estoque"}));
        const XlsxReadSheet &s = leitor.sheet(1);
        EXPECT_EQ(s.text("A1"), "Lista de Estoque");
        EXPECT_EQ(s.cell("A1").fontSize, 14);
        const QStringList titulos = {"Descrição Lote", "Lote Fornecedor", "Entrada",      "FOR",         "DP",        "Quantidade",
                                     "Reserva",        "Terceiro",        "Almoxarifado", "Localização", "Observação"};
        for (int c = 1; c <= 11; ++c) {
            // Row 3, columns 1 to 11, which are A to K.
            const XlsxReadCell cell = s.cell(vx::XlsxWorkbook::address(3, c));
            EXPECT_EQ(cell.value, titulos[c - 1]);
            EXPECT_TRUE(cell.bold && cell.border) << c;
        }
        // Three lots fill rows 4 to 6, and no total row follows them.
        EXPECT_TRUE(s.cell("A6").exists);
        EXPECT_FALSE(s.cell("A7").exists);
        EXPECT_EQ(s.text("A4"), "A000012 BOBINA");
        EXPECT_EQ(s.text("B4"), "US-1");
        EXPECT_EQ(s.cell("B4").align, "left");
        EXPECT_EQ(s.cell("C4").numberFormat.toLower(), "dd/mm/yyyy");
        // A date cell holds the count of days since 30/12/1899, so 06/05/2024 is stored as 45418.
        // This shows that the date is written as a number with a format and not as text.
        EXPECT_EQ(s.cell("C4").number(), QDate(1899, 12, 30).daysTo(QDate(2024, 5, 6)));
        EXPECT_EQ(s.text("D4"), "USI");
        EXPECT_EQ(s.text("E4"), "42");
        // The reply has "8,75" with a decimal comma; the cell must hold a real number.
        EXPECT_EQ(s.cell("F4").number(), 8.75);
        EXPECT_EQ(s.cell("G5").number(), 1.5);
        EXPECT_EQ(s.text("H6"), kTerceiro25.left(20));
        EXPECT_EQ(s.text("I4"), "Matéria-Prima");
        EXPECT_EQ(s.text("J4"), "Galpão 1");
        EXPECT_EQ(s.text("K4"), "Oxidação leve");
        EXPECT_EQ(s.text("K6"), "Material de terceiro");
        EXPECT_FALSE(s.cell("L4").exists) << "type and reserve mark are not written";
        for (int c = 1; c <= 11; ++c)
            EXPECT_TRUE(s.columnWidths.count(c)) << c;
        EXPECT_EQ(s.orientation, "landscape");
        EXPECT_EQ(s.paperSize, 9);
        // The file keeps margins in inches, and 72 points make an inch, so the expected margin is
        // 5 points.
        EXPECT_NEAR(s.marginLeft * 72, 5, 0.01);
        EXPECT_NEAR(s.marginBottom * 72, 5, 0.01);
    }

    // Two ticked lots: only those two (the server answers for them), over the older file.
    marcar(*w, {"A000012", "B000345"});
    session.server.reply("SCE", "retornar_saldos_em_estoque",
                         "<retornar_saldos_em_estoque>" + lotePrint("A000012 BOBINA", "Bobina", "8,75", "0", "")
                             + lotePrint("B000345 BOBINA", "Bobina", "4", "1,5", "") + kFim);
    exportar(*w);
    EXPECT_TRUE(pedidos().last().endsWith(
        kMarcador + "<lista_de_lotes_selecionados>A000012,B000345</lista_de_lotes_selecionados>" + kFim));
    const XlsxReader leitor(arquivo());
    // Two lots reach row 5 only; a row 6 would be left over from the first export.
    EXPECT_TRUE(leitor.sheet(1).cell("A5").exists);
    EXPECT_FALSE(leitor.sheet(1).cell("A6").exists) << "the older file is replaced";
    // The table behind the sheet must be emptied between exports, otherwise it would hold 3 + 2 =
    // 5 records.
    EXPECT_EQ(w->tblLista_Estoque_Excel.recordCount(), 2);
}
