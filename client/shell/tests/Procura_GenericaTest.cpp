// The generic pick list refuses a reply whose items lack the columns it reads (a failure in the
// tests, a message in use), and every caller of it in the client, run once on the demo
// database, lists lines that have text and gets the picked code back. A guard keeps the table
// of callers in step with the call sites in the sources.

#include "client/dispatch/UfrmConsulta_Agrupamento_de_Producao.h"
#include "client/dispatch/UfrmProcura_Agrupamento_de_Producao.h"
#include "client/sales/UfrmInformacoes_Complementares_Geracao_PV.h"
#include "client/sales/UfrmVD_Cotacao.h"
#include "client/sales/UfrmVD_Ficha_Tec_Cliente_Produto.h"
#include "client/sales/UfrmVD_Pedido_Venda.h"
#include "client/sales/UfrmVD_Pedido_Venda_Item.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmProcura_Generica.h"

#include "platform/widgets/CallerFault.h"
#include "server/demo/Demo.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"
#include "tests/support/tests/FailureSpy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTreeWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vx::test;
using ::testing::HasSubstr;

namespace {

const char *kEmbalagensFixture = R"(
INSERT INTO PG_Embalagem (ID_Embalagem, ID_Empresa, Descricao_Embalagem, Embalagem_Disponivel) VALUES
  (1, 1, 'Palete', 'S'), (2, 1, 'Caixa', 'S');
)";

// The caller faults as the program reports them (log and message box) while it is alive.
class FalhasComoEmUso {
public:
    FalhasComoEmUso() : anterior_(vx::setCallerFaultHook({})) {}
    ~FalhasComoEmUso() { vx::setCallerFaultHook(std::move(anterior_)); }

private:
    vx::CallerFaultHook anterior_;
};

} // namespace

TEST(ProcuraGenerica, SelectWithoutTheColumnsItReads_FailsNamingTheTitleAndTheColumnsAndOpensNothing)
{
    ClientSession session(QString::fromUtf8(kEmbalagensFixture));
    QString codigo = QStringLiteral("x"), descricao = QStringLiteral("y");
    std::vector<std::string> falhas;
    {
        FailureSpy spy;
        Abrir_Procura_Generica_Geral(QStringLiteral("Select ID_Embalagem, Descricao_Embalagem From PG_Embalagem"),
                                     QStringLiteral("Procura de Embalagens"), codigo, descricao);
        falhas = spy.messages();
    }
    ASSERT_EQ(falhas.size(), 1u);
    EXPECT_THAT(falhas[0], HasSubstr("Pick list \"Procura de Embalagens\": the reply's items lack codigo and descricao "));
    EXPECT_THAT(falhas[0], HasSubstr("the first item's columns: id_embalagem, descricao_embalagem"));
    EXPECT_TRUE(codigo.isEmpty());
    EXPECT_TRUE(descricao.isEmpty());

    // One column missing is named alone; without a title the window's own caption names the list.
    FailureSpy spy;
    Abrir_Procura_Generica(QStringLiteral("<r><item><codigo>1</codigo><nome>Um</nome></item></r>"), QString(), codigo, descricao);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_THAT(spy.messages()[0], HasSubstr("Pick list \"Procura Genérica\": the reply's items lack descricao ("));
}

TEST(ProcuraGenerica, InUse_TheUserIsToldInPlainWordsAndNoWindowOpens)
{
    ClientSession session(QString::fromUtf8(kEmbalagensFixture));
    FalhasComoEmUso emUso;
    Messages messages;
    messages.expect(Error, "A lista \"Tipo de Pedido\" não pôde ser mostrada: a consulta não retornou o código e a descrição dos "
                           "itens. Contate os administradores do Sistema.");
    QString codigo = QStringLiteral("x"), descricao = QStringLiteral("y");
    Abrir_Procura_Generica_SVD(QStringLiteral("Select ID_Embalagem as Codigo, Descricao_Embalagem From PG_Embalagem"),
                               QStringLiteral("Tipo de Pedido"), codigo, descricao);
    messages.verify();
    EXPECT_TRUE(codigo.isEmpty());
    EXPECT_TRUE(descricao.isEmpty());
}

TEST(ProcuraGenerica, EmptyDescriptionsAndRepliesWithoutItemsAreNotRefused)
{
    // A row whose description is empty still has the column; a reply without rows (a refusal)
    // shows the empty list the user can only close.
    const QStringList respostas = {QStringLiteral("<r><item><codigo>1</codigo><descricao/></item></r>"),
                                   QStringLiteral("<r><mensagem>Recusado</mensagem></r>"), QStringLiteral("ilegível")};
    for (const QString &resposta : respostas) {
        SCOPED_TRACE(resposta.toStdString());
        Modals modals;
        modals.expect("frmProcura_Generica", [](QWidget &w) { reject(w); });
        QString codigo, descricao;
        Abrir_Procura_Generica(resposta, QString(), codigo, descricao);
        modals.verify();
    }
}

namespace {

// One caller of the pick list: where its call is, how it is opened on the demo database up to
// the button that opens the list, and the code and description it kept of the pick.
struct Chamador {
    const char *arquivo; // the call site: the source file under client/ ...
    const char *funcao;  // ... and the function that holds the call
    const char *titulo;
    std::function<std::unique_ptr<QWidget>(TfrmMain &)> abrir;
    const char *botao;
    std::function<std::pair<QString, QString>(QWidget &)> escolhido;
};

template <class W>
std::unique_ptr<W> mostrar(std::unique_ptr<W> w)
{
    showWindow(w.get());
    return w;
}

template <class W>
W &como(QWidget &w)
{
    return dynamic_cast<W &>(w);
}

QString texto(const QLineEdit *edit) { return edit->text(); }

// The quality button of a production grouping window.
template <class W>
Chamador qualidadeDoAgrupamento()
{
    return {"dispatch/UfrmProcura_Agrupamento_de_Producao.cpp", "Procurar_Qualidade_Agrupamento", "Procura de Qualidades",
            [](TfrmMain &main) { return std::unique_ptr<QWidget>(mostrar(std::make_unique<W>(&main))); }, "btnQualidade",
            [](QWidget &j) {
                auto &w = como<W>(j);
                return std::pair(QString::number(w.ID_de_Qualidade), texto(w.edtQualidade));
            }};
}

const std::vector<Chamador> &chamadores()
{
    static const std::vector<Chamador> tabela = {
        {"sales/UfrmVD_Cotacao.cpp", "btnBuscarEmbalagemClick", "Procura de Embalagens",
         [](TfrmMain &main) {
             auto w = mostrar(std::make_unique<TfrmVD_Cotacao>(&main));
             click(w.get(), "btnIncluir");
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "btnBuscarEmbalagem",
         [](QWidget &j) {
             auto &w = como<TfrmVD_Cotacao>(j);
             return std::pair(w.cdsVD_Cotacao.fieldByName(QStringLiteral("ID_Embalagem"))->asString(), texto(w.edtEmbalagem));
         }},
        {"sales/UfrmVD_Pedido_Venda_Edicao.cpp", "btnTipo_PedidoClick", "Tipo de Pedido",
         [](TfrmMain &main) {
             // A new order: the demo user changes only the release of existing ones (behaviour 13).
             auto w = mostrar(std::make_unique<TfrmVD_Pedido_Venda>(&main));
             click(w.get(), "btnIncluir");
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "btnTipo_Pedido",
         [](QWidget &j) {
             auto &w = como<TfrmVD_Pedido_Venda>(j);
             return std::pair(QString::number(w.Campo_Pedido("ID_Tipo_Pedido_Venda")), texto(w.edtTipo_Pedido));
         }},
        {"sales/UfrmVD_Pedido_Venda_Item_Produto.cpp", "btnEmbalagemClick", "Procura de Embalagens",
         [](TfrmMain &main) {
             auto w = std::make_unique<TfrmVD_Pedido_Venda_Item>(&main);
             w->ID_Pedido_Venda = 9701;
             w = mostrar(std::move(w));
             click(w.get(), "btnAlterar");
             w->pcPadrao->setCurrentWidget(w->tbsFormulario);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "btnEmbalagem",
         [](QWidget &j) {
             auto &w = como<TfrmVD_Pedido_Venda_Item>(j);
             return std::pair(w.cdsVD_Pedido_Item.fieldByName(QStringLiteral("ID_Embalagem"))->asString(), texto(w.edtEmbalagem));
         }},
        {"sales/UfrmInformacoes_Complementares_Geracao_PV.cpp", "btnTipo_PedidoClick", "Tipo de Pedido",
         [](TfrmMain &main) { return std::unique_ptr<QWidget>(mostrar(std::make_unique<TfrmInformacoes_Complementares_Geracao_PV>(&main))); },
         "btnTipo_Pedido",
         [](QWidget &j) {
             auto &w = como<TfrmInformacoes_Complementares_Geracao_PV>(j);
             return std::pair(QString::number(w.ID_Tipo_Pedido_Venda), texto(w.edtTipo_Pedido));
         }},
        {"sales/UfrmVD_Ficha_Tec_Cliente_Produto.cpp", "btnBuscarEmbalagemClick", "Procura de Embalagens",
         [](TfrmMain &main) {
             auto w = std::make_unique<TfrmVD_Ficha_Tec_Cliente_Produto>(&main);
             // Forjaria Sigma's sheet SG-100, not finalised: one that may be changed.
             w->setProperty("ID_Terceiro", 11601);
             w->setProperty("ID_Produto", 9703);
             w->setProperty("Codigo_do_Material_do_Cliente", QStringLiteral("SG-100"));
             w = mostrar(std::move(w));
             click(w.get(), "btnAlterar");
             w->pcPadrao->setCurrentWidget(w->tbsContinuacao);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "btnBuscarEmbalagem",
         [](QWidget &j) {
             auto &w = como<TfrmVD_Ficha_Tec_Cliente_Produto>(j);
             return std::pair(w.cdsVD_Ficha_Tec_Cliente_Produto.fieldByName(QStringLiteral("ID_Embalagem"))->asString(),
                              texto(w.edtEmbalagem));
         }},
        // One routine serves the quality button of both production grouping windows.
        qualidadeDoAgrupamento<TfrmProcura_Agrupamento_de_Producao>(),
        qualidadeDoAgrupamento<TfrmConsulta_Agrupamento_de_Producao>(),
    };
    return tabela;
}

// The text of an item's column in the pick list's reply.
QString coluna(const QDomDocument &resposta, int posicao, const QString &nome)
{
    QDomElement item = resposta.documentElement().firstChildElement(QStringLiteral("item"));
    for (int i = 0; i < posicao && !item.isNull(); ++i)
        item = item.nextSiblingElement(QStringLiteral("item"));
    return item.firstChildElement(nome).text();
}

} // namespace

namespace {

// Opens the caller, picks the pick list's last line (a pick is read back by its position) and
// checks what the caller kept of it.
void Escolher_na_Lista(TfrmMain &main, const Chamador &c)
{
    Messages messages;
    Modals modals;
    std::unique_ptr<QWidget> w = c.abrir(main);
    QString codigo, descricao;
    modals.expect<TfrmProcura_Generica>("frmProcura_Generica", [&](TfrmProcura_Generica &lista) {
        EXPECT_EQ(lista.windowTitle(), QString::fromUtf8(c.titulo));
        QTreeWidget *linhas = lista.TreeCond_Pagto;
        ASSERT_GT(linhas->topLevelItemCount(), 1) << "the demo offers a choice";
        for (int i = 0; i < linhas->topLevelItemCount(); ++i)
            EXPECT_FALSE(linhas->topLevelItem(i)->text(0).trimmed().isEmpty()) << "line " << i;
        const int ultima = linhas->topLevelItemCount() - 1;
        codigo = coluna(lista.XML_Retorno, ultima, QStringLiteral("codigo")).trimmed();
        descricao = coluna(lista.XML_Retorno, ultima, QStringLiteral("descricao"));
        doubleClick(linhas, linhas->model()->index(ultima, 0));
    });
    click(w.get(), c.botao);
    modals.verify();
    ASSERT_FALSE(codigo.isEmpty()) << "nothing was picked";
    const auto [codigoEscolhido, descricaoEscolhida] = c.escolhido(*w);
    EXPECT_EQ(codigoEscolhido, codigo);
    EXPECT_EQ(descricaoEscolhida.trimmed(), descricao.trimmed());
}

} // namespace

TEST(ProcuraGenerica, EveryCallerOnTheDemo_ListsLinesWithTextAndGetsThePickedCode)
{
    ClientSession session(QString(), 1, 1);
    vx::server::createDemo(session.server.core(), QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0"));
    session.server.logIn(1, 1);
    for (const Chamador &c : chamadores()) {
        SCOPED_TRACE(QStringLiteral("%1 %2 (%3)").arg(QLatin1String(c.arquivo), QLatin1String(c.funcao), QLatin1String(c.botao)).toStdString());
        try {
            Escolher_na_Lista(session.main(), c);
        } catch (const HarnessFailure &) {
            // Reported already; the next caller goes on.
        }
    }
}

namespace {

// The pick list's call sites in the client's sources, as "file function": each call of
// Abrir_Procura_Generica* and each mention of the window, with the function defined last
// above it. The pick list's own files are left out.
QSet<QString> Chamadas_nas_Fontes()
{
    const QString raiz = qEnvironmentVariable("VX_SOURCE_DIR");
    const QString cliente =
        QDir::cleanPath(raiz.isEmpty() ? QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("../../..")) : raiz)
        + QStringLiteral("/client/");
    static const QRegularExpression chamada(QStringLiteral(R"(\bAbrir_Procura_Generica\w*\s*\(|\bTfrmProcura_Generica\b)"));
    static const QRegularExpression definicao(QStringLiteral(R"(^[A-Za-z][^;]*?\b(\w+)\s*\()"));
    const QSet<QString> proprios = {QStringLiteral("shell/Select_Generico.cpp"), QStringLiteral("shell/Select_Generico.h"),
                                    QStringLiteral("shell/UfrmProcura_Generica.cpp"), QStringLiteral("shell/UfrmProcura_Generica.h")};
    QSet<QString> chamadas;
    QDirIterator it(cliente, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        const QString arquivo = caminho.mid(cliente.size());
        if (arquivo.contains(QLatin1String("/tests/")) || proprios.contains(arquivo))
            continue;
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QString funcao;
        for (const QString &linha : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            const QString codigo = linha.left(linha.indexOf(QLatin1String("//")) < 0 ? linha.size() : linha.indexOf(QLatin1String("//")));
            if (const QRegularExpressionMatch m = definicao.match(codigo); m.hasMatch() && !codigo.trimmed().endsWith(QLatin1Char(';')))
                funcao = m.captured(1);
            if (chamada.match(codigo).hasMatch())
                chamadas.insert(arquivo + QLatin1Char(' ') + funcao);
        }
    }
    return chamadas;
}

} // namespace

TEST(ProcuraGenerica, EveryCallSiteInTheSourcesHasARowInTheTable)
{
    const QSet<QString> nasFontes = Chamadas_nas_Fontes();
    ASSERT_FALSE(nasFontes.isEmpty()) << "no call found: the sources were not read";
    QSet<QString> naTabela;
    for (const Chamador &c : chamadores())
        naTabela.insert(QLatin1String(c.arquivo) + QLatin1Char(' ') + QLatin1String(c.funcao));
    for (const QString &s : nasFontes - naTabela)
        ADD_FAILURE() << "client/" << s.toStdString() << "() opens the generic pick list and has no row in the table of callers";
    for (const QString &s : naTabela - nasFontes)
        ADD_FAILURE() << "the table names client/" << s.toStdString() << "(), which opens no generic pick list";
}
