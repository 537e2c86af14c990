// Every window of the registry opened on the demo database (on a demo row where it shows its
// openers' row), as a user at a 1280x800 screen would see it: it fits the screen with its frame
// on it, its title is whole, every toolbar button shows an icon or its caption (and no two
// captionless buttons of one toolbar look alike), every bound edit is as wide as its field's
// value, and nothing is cut, covered or scrolled sideways (tests/support/WindowLook.h).
// VX_SCREENSHOTS=<folder> also saves each window as a PNG there (scripts/screenshots). Each
// window (and each runner) is given every property its openers in the client's sources set,
// and must take them all.

#include "client/shell/Menu_Principal.h"
#include "client/shell/UfrmCadastroPadrao.h"
#include "client/shell/UfrmFiltrar.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/Abridores_de_Janelas.h"
#include "client/shell/tests/Demo_Sem_Perguntas.h"

#include "platform/connection/Wire.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/widgets/Application.h"
#include "platform/dataset/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowFit.h"
#include "platform/widgets/WindowRegistry.h"
#include "server/demo/Demo.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"
#include "tests/support/WindowLook.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

using namespace vx::test;

namespace {

// The screen the check opens windows on, less a desktop panel and the title bar.
constexpr int kTelaLargura = 1280;
constexpr int kTelaAltura = 800 - vx::kDesktopPanel - vx::kTitleBarHeight;

// Windows that open only with what their caller gives them, and why.
const QHash<QString, QString> &janelasPuladas()
{
    static const QHash<QString, QString> puladas{
        {QStringLiteral("TfrmMain"), QStringLiteral("the main window itself, checked by its own tests")},
        {QStringLiteral("TfrmLogin"), QStringLiteral("the login, opened by the start-up before any session")},
    };
    return puladas;
}

// The demo row a window opened by its openers' inputs shows: a select of the demo database whose
// first row's columns, named as the window's properties, are given to it, so that its controls
// show real values (registers that open on their whole table need none).
const QHash<QString, QString> &linhasDemo()
{
    static const QHash<QString, QString> linhas{
        // The overdue title whose interest is partly paid: every part of the form filled.
        {QStringLiteral("TfrmFI_Titulo"), QStringLiteral("Select ID_Titulo From FI_Titulo Where ID_Titulo = 90002")},
        {QStringLiteral("TfrmCO_Recebimento_Item"),
         QStringLiteral("Select ID_Recebimento, ID_Empresa As ID_Empresa_Recebimento, ID_Terceiro, Nota_Fiscal_Receb As NF_Recebto,"
                        " ID_Status_Recebimento As Status_Recebimento From CO_Recebimento Where ID_Empresa = 1 and ID_Status_Recebimento = 1"
                        " Order By ID_Recebimento")},
        {QStringLiteral("TfrmCO_Recebimento_Item_Compr"),
         QStringLiteral("Select ID_Recebimento, ID_Recebimento_Item From CO_Recebimento_Item_Compr Order By ID_Recebimento")},
        {QStringLiteral("TfrmCO_Recebimento_Item_NF_Simbolica"),
         QStringLiteral("Select ID_Recebimento, ID_Recebimento_Item From CO_Recebimento_Item_NF_Simbolica Where ID_Recebimento = 87620")},
        {QStringLiteral("TfrmCO_Recebimento_Vinculo_Frete_Grid"), QStringLiteral("Select ID_Recebimento From CO_Recebimento Where ID_Recebimento = 8793")},
        {QStringLiteral("TfrmCO_Recebimento_Vinculo_Frete"),
         QStringLiteral("Select ID_Recebimento, ID_Recebimento_Vinculo_Frete From CO_Recebimento_Vinculo_Frete Where ID_Recebimento_Vinculo_Frete = 8794")},
        {QStringLiteral("TfrmCO_Recebimento_Vinculo_Frete_Grid_Procura_NF_Fat"),
         QStringLiteral("Select ID_Nota_Fiscal As ID_Nota_Fiscal_Informada From FA_Nota_Fiscal Where ID_Serie = 1 and ID_Nota_Fiscal = 123")},
        {QStringLiteral("TfrmCO_Recebimento_Divergencia"), QStringLiteral("Select ID_Recebimento From CO_Recebimento_Divergencia Where ID_Recebimento = 8791")},
        {QStringLiteral("TfrmProcura_CO_Recebimento_Item_Cobranca_Beneficiamento_Grid"),
         QStringLiteral("Select ID_Empresa As ID_Empresa_Selecionada, ID_Produto As ID_Produto_Selecionado, 3003 As ID_Terceiro_Selecionado"
                        " From CO_Recebimento_Item Where ID_Recebimento = 87630")},
        {QStringLiteral("TfrmProcura_CO_Pedido_Recebimento"),
         QStringLiteral("Select ID_Terceiro As Terceiro From CO_Pedido Where ID_Pedido_Compra = 87510")},
        {QStringLiteral("TfrmCQ_Certificado"),
         QStringLiteral("Select Serie_Lote, ID_Lote From CQ_Certificado Where ID_Empresa = 1 Order By ID_Certificado")},
        {QStringLiteral("TfrmPG_Transportadora_Valor_Frete"),
         QStringLiteral("Select ID_Transportadora From PG_Transportadora_Valor_Frete Order By ID_Transportadora")},
        {QStringLiteral("TfrmPR_Ordem_Producao_Processo"),
         QStringLiteral("Select ID_Ordem_Producao From PR_Ordem_Producao_Processo Where ID_Empresa = 1 Order By ID_Ordem_Producao")},
        {QStringLiteral("TfrmPR_Ordem_Producao_Proc_Item_Destino"),
         QStringLiteral("Select D.ID_Ordem_Producao As Destino_ID_OP, D.ID_Ordem_Producao_Processo As Destino_ID_OP_Proc,"
                        " D.ID_Ordem_Producao_Proc_Item As Destino_ID_OP_Proc_Item, P.ID_Tipo_Processo As Destino_ID_Tipo_Processo"
                        " From PR_Ordem_Producao_Proc_Item_Destino D, PR_Ordem_Producao_Processo P Where D.ID_Empresa = 1"
                        " and P.ID_Empresa = D.ID_Empresa and P.ID_Ordem_Producao = D.ID_Ordem_Producao"
                        " and P.ID_Ordem_Producao_Proc = D.ID_Ordem_Producao_Processo Order By D.ID_Ordem_Producao")},
        {QStringLiteral("TfrmPR_Ordem_Producao_RecItem_Compr"),
         QStringLiteral("Select ID_Ordem_Producao_Receb, ID_Ordem_Producao_Receb_Item From PR_Ordem_Producao_RecItem_Compr"
                        " Order By ID_Ordem_Producao_Receb")},
        {QStringLiteral("TfrmPR_Ordem_Separacao_Item"),
         QStringLiteral("Select ID_Ordem_Separacao As FID_Ordem_Separacao, ID_Ordem_Separacao_Item As FID_Ordem_Separacao_Item"
                        " From PR_Ordem_Separacao_Item Where ID_Empresa = 1 Order By ID_Ordem_Separacao")},
        {QStringLiteral("TfrmCE_Lote_Cadastro"),
         QStringLiteral("Select 'Select * From CE_Lote Where ID_Empresa = 1 and Serie_Lote = ''' || Serie_Lote || ''' and ID_Lote = ' || ID_Lote"
                        " As Sentenca_SQL_Informada From CE_Lote Where ID_Empresa = 1 Order By ID_Lote")},
        {QStringLiteral("TfrmCE_Lote_Comprimento"),
         QStringLiteral("Select Serie_Lote As Serie_Lote_Atual, ID_Lote As ID_Lote_Atual From CE_Lote_Comprimento Order By ID_Lote")},
        {QStringLiteral("TfrmCE_Produto"), QStringLiteral("Select ID_Produto From CE_Produto Where ID_Empresa = 1 Order By ID_Produto")},
        {QStringLiteral("TfrmCE_Rastreamento_Qualidade"),
         QStringLiteral("Select A.Serie_Lote, A.ID_Lote From SnapShot_CE_Lote A, CE_Lote L Where A.ID_Empresa = 1 and L.ID_Empresa = 1"
                        " and L.Serie_Lote = A.Serie_Lote and L.ID_Lote = A.ID_Lote and L.ID_Qualid_Material <> A.ID_Qualid_Material"
                        " Order By A.ID_Lote")},
        {QStringLiteral("TfrmCO_Cotacao_Item_Terceiro"),
         QStringLiteral("Select ID_Cotacao, ID_Terceiro From CO_Cotacao_Item_Terceiro Order By ID_Cotacao")},
        {QStringLiteral("TfrmPG_Condicao_Pagamento_Item"),
         QStringLiteral("Select ID_Condicao_Pagamento From PG_Condicao_Pagamento_Item Order By ID_Condicao_Pagamento")},
        {QStringLiteral("TfrmPG_Terceiro"),
         QStringLiteral("Select 'Select * From PG_Terceiro Where ID_Empresa = 1 and ID_Terceiro = ' || ID_Terceiro As Sentenca_SQL_Atual"
                        " From PG_Terceiro Where ID_Empresa = 1 Order By ID_Terceiro")},
        {QStringLiteral("TfrmPG_Terceiro_Analise_Credito"),
         QStringLiteral("Select T.ID_Terceiro From PG_Terceiro T, PG_Terceiro_Credito C"
                        " Where C.Raiz_do_CNPJ = Substring(T.CNPJ_CPF, 1, 8) Order By T.ID_Terceiro")},
        {QStringLiteral("TfrmPG_Terceiro_Credito_InfComercial"),
         QStringLiteral("Select ID_Terceiro_Credito From PG_Terceiro_Credito_InfComercial Order By ID_Terceiro_Credito")},
        {QStringLiteral("TfrmPG_Terceiro_Historico_Financeiro"),
         QStringLiteral("Select ID_Terceiro_Historico_Financ As ID_Terceiro_Historico_Financeiro From PG_Terceiro_Historico_Financeiro"
                        " Order By ID_Terceiro_Historico_Financ")},
        {QStringLiteral("TfrmPG_Terceiro_Representante_Comissao"),
         QStringLiteral("Select ID_Terceiro, ID_Representante From PG_Terceiro_Representante Order By ID_Terceiro")},
        {QStringLiteral("TfrmPR_Pedidos_por_Lote_Reservado"),
         QStringLiteral("Select Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro From VD_Pedido_Item_Entrega_Reserva Where ID_Empresa = 1"
                        " Order By ID_Lote")},
        {QStringLiteral("TfrmPT_Entrada_Saida_Item"),
         QStringLiteral("Select ID_PT_Entrada_Saida, Tipo_Entrada_Saida From PT_Entrada_Saida_Item Order By ID_PT_Entrada_Saida")},
        {QStringLiteral("TfrmVD_Cotacao_Sem_Lucratividade"),
         QStringLiteral("Select ID_Cotacao_Venda As ID_Cotacao_Atual From VD_Cotacao Order By ID_Cotacao_Venda")},
        {QStringLiteral("TfrmVD_Ficha_Tecnica_Cliente"),
         QStringLiteral("Select ID_Terceiro From VD_Ficha_Tecnica_Cliente Where ID_Empresa = 1 Order By ID_Terceiro")},
        {QStringLiteral("TfrmVD_Pedido_Venda_Item"),
         QStringLiteral("Select ID_Pedido_Venda, ID_Pedido_Venda_Item From VD_Pedido_Item Order By ID_Pedido_Venda, ID_Pedido_Venda_Item")},
        {QStringLiteral("TfrmVD_Pedido_Venda_Item_Reserva"),
         QStringLiteral("Select ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV From VD_Pedido_Item_Entrega_Reserva"
                        " Where ID_Empresa = 1 Order By ID_Pedido_Venda Desc")},
        {QStringLiteral("TfrmFA_Carregamento_Item"),
         QStringLiteral("Select ID_Carregamento As FID_Carregamento, ID_Carregamento_Item As FID_Carregamento_Item From FA_Carregamento_Item"
                        " Order By ID_Carregamento")},
        {QStringLiteral("TfrmCT_Plano_Conta_Saldo"),
         QStringLiteral("Select ID_Empresa, ID_Conta_Contabil From CT_Ano_Mes_Saldo Where ID_Empresa = 1 and Ano = 2026"
                        " Order By ID_Conta_Contabil")},
        {QStringLiteral("TfrmCT_Ano_Mes_Saldo"), QStringLiteral("Select Ano, Mes From CT_Ano_Mes_Saldo Where ID_Empresa = 1 Order By Ano, Mes")},
    };
    return linhas;
}

// The properties of a window's demo row (none when it has no entry or the demo has no such row).
QList<std::pair<QByteArray, QVariant>> Propriedades_da_Linha_Demo(vx::test::ClientSession &session, const QString &janela)
{
    QList<std::pair<QByteArray, QVariant>> propriedades;
    const QString sql = linhasDemo().value(janela);
    if (sql.isEmpty())
        return propriedades;
    const vx::OpenResult linhas = session.server.query(sql);
    if (linhas.rows.empty())
        return propriedades;
    for (std::size_t c = 0; c < linhas.fields.size(); ++c) {
        const QString texto = linhas.rows.front()[c].toString();
        const vx::FieldType tipo = linhas.fields[c].type;
        // A date travels as the date itself, as the openers give it.
        const bool data = tipo == vx::FieldType::Date || tipo == vx::FieldType::DateTime;
        propriedades.append({linhas.fields[c].name.toUtf8(),
                             data ? QVariant(QDateTime::fromString(texto.left(10), Qt::ISODate)) : QVariant(texto)});
    }
    return propriedades;
}

// The openers of the client's sources, read once.
const Abridores &abridoresLidos()
{
    // The test registration gives the source folder; a compiler cache may make __FILE__ relative.
    static const Abridores lidos = [] {
        QString raiz = qEnvironmentVariable("VX_SOURCE_DIR");
        if (raiz.isEmpty())
            raiz = QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("../../.."));
        return Ler_Abridores(QDir(raiz).absolutePath());
    }();
    return lidos;
}

// A property an opener sets on a window by name, and the first opener found setting it.
struct Propriedade_Dada {
    QByteArray Nome;
    QString Origem;
};

// Per window name, every property its openers set: the open calls of the sources and the main
// menu's items, which open their windows from the menu table with its fixed fields.
const QHash<QString, QList<Propriedade_Dada>> &propriedadesDadas()
{
    static const QHash<QString, QList<Propriedade_Dada>> dadas = [] {
        QHash<QString, QList<Propriedade_Dada>> porJanela;
        const auto juntar = [&](const QString &janela, const QString &nome, const QString &origem) {
            QList<Propriedade_Dada> &lista = porJanela[janela];
            const QByteArray n = nome.toUtf8();
            if (std::none_of(lista.cbegin(), lista.cend(), [&](const Propriedade_Dada &p) { return p.Nome == n; }))
                lista.append({n, origem});
        };
        for (const Abertura &a : abridoresLidos().Aberturas)
            for (const QString &p : a.Propriedades)
                juntar(a.Janela, p, a.Origem);
        for (const Item_Menu_Principal &item : Itens_Menu_Principal())
            for (const QString &par : QString::fromUtf8(item.Campos).split(QLatin1Char(';'), Qt::SkipEmptyParts))
                juntar(QString::fromUtf8(item.Janela), par.section(QLatin1Char('='), 0, 0),
                       QStringLiteral("the menu item ") + QString::fromUtf8(item.Nome));
        return porJanela;
    }();
    return dadas;
}

// A declared Qt property (windowTitle) is the window's own, not an input it takes.
bool propriedadeDeclarada(const QObject &janela, const QByteArray &nome)
{
    return janela.metaObject()->indexOfProperty(nome.constData()) >= 0;
}

// Gives the object every property its openers set, each a neutral value (an empty text: a
// number 0, false, an empty date or record to the window that reads it).
void Dar_Propriedades(QObject &janela, const QList<Propriedade_Dada> &dadas)
{
    for (const Propriedade_Dada &p : dadas)
        if (!propriedadeDeclarada(janela, p.Nome))
            janela.setProperty(p.Nome.constData(), QString());
}

QString naoTomada(const QString &janela, const Propriedade_Dada &p)
{
    return QStringLiteral("%1: the opener at %2 sets %3, which it does not take").arg(janela, p.Origem, QString::fromUtf8(p.Nome));
}

QString nomeDe(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

bool botaoDaJanela(const QToolButton *b)
{
    // The buttons Qt puts inside edits and tab bars are not the window's.
    return !b->objectName().isEmpty() && !qobject_cast<QLineEdit *>(b->parentWidget())
           && !qobject_cast<QTabBar *>(b->parentWidget());
}

} // namespace

// What is wrong with an open window, one line each; empty when it reads well.
QStringList Problemas_da_Janela(QWidget &w)
{
    QStringList problemas;
    const QSize minimo = w.minimumSize().expandedTo(w.layout() ? w.layout()->minimumSize() : QSize());
    const QSize aberta = w.isMaximized() ? QSize() : w.size();
    for (const QSize &s : {minimo, aberta})
        if (s.width() > kTelaLargura || s.height() > kTelaAltura) {
            problemas << QStringLiteral("does not fit the screen: %1x%2").arg(s.width()).arg(s.height());
            break;
        }
    const int titulo = vx::titleWidth(&w);
    if (!w.isMaximized() && w.width() < titulo && titulo <= kTelaLargura)
        problemas << QStringLiteral("title cut at %1 px: \"%2\"").arg(w.width()).arg(w.windowTitle());

    QHash<const QWidget *, QHash<qint64, QString>> imagens; // per toolbar: image -> button
    for (const QToolButton *b : w.findChildren<QToolButton *>()) {
        if (!botaoDaJanela(b) || !b->isVisibleTo(&w))
            continue;
        const bool comImagem = !b->icon().isNull() && b->toolButtonStyle() != Qt::ToolButtonTextOnly;
        // A button without an image shows its text whatever its style.
        const bool comTexto = !b->text().isEmpty() && (b->toolButtonStyle() != Qt::ToolButtonIconOnly || b->icon().isNull());
        if (!comImagem && !comTexto) {
            problemas << QStringLiteral("button %1 shows neither an icon nor a text").arg(b->objectName());
            continue;
        }
        if (comTexto || !b->parentWidget()->property("vxToolBar").toBool())
            continue;
        const QImage imagem = b->icon().pixmap(22, 22).toImage();
        const qint64 chave = qHash(QByteArray(reinterpret_cast<const char *>(imagem.constBits()), imagem.sizeInBytes()));
        auto &daBarra = imagens[b->parentWidget()];
        if (daBarra.contains(chave))
            problemas << QStringLiteral("buttons %1 and %2 show the same icon and no text").arg(daBarra.value(chave), b->objectName());
        else
            daBarra.insert(chave, b->objectName());
    }

    for (QWidget *c : w.findChildren<QWidget *>()) {
        if (!dynamic_cast<vx::DataLineEdit *>(c) && !dynamic_cast<vx::DBLookupComboBox *>(c))
            continue;
        if (!c->isVisibleTo(&w))
            continue;
        const int precisa = vx::valueWidthHint(c);
        if (precisa > 0 && c->width() < precisa)
            problemas << QStringLiteral("%1 is %2 px wide, its value needs %3").arg(nomeDe(c)).arg(c->width()).arg(precisa);
    }
    // The grid declares no meta-object of its own: find the table views and ask each.
    for (QTableView *vista : w.findChildren<QTableView *>()) {
        auto *g = dynamic_cast<vx::DBGrid *>(vista);
        if (!g || !g->isVisibleTo(&w))
            continue;
        const QFontMetrics metricas(g->font());
        for (int c = 0; c < g->model()->columnCount(); ++c) {
            const vx::Field *f = g->fieldAt(c);
            if (!f || g->horizontalHeader()->isSectionHidden(c))
                continue;
            const int precisa = metricas.horizontalAdvance(vx::widestText(*f, {}, 40));
            if (g->horizontalHeader()->sectionSize(c) < precisa)
                problemas << QStringLiteral("column %1 of %2 is %3 px wide, its value needs %4")
                                 .arg(f->fieldName(), nomeDe(g))
                                 .arg(g->horizontalHeader()->sectionSize(c))
                                 .arg(precisa);
        }
    }
    problemas << vx::test::lookProblems(w);
    return problemas;
}

namespace {

// Opens every n-th registered window (from the first-th) on the demo database and gathers
// what is wrong with each.
void Verificar_Janelas(int primeira, int passo)
{
    Demo_Sem_Perguntas demo;
    ClientSession &session = demo.session;
    const QString pasta = qEnvironmentVariable("VX_SCREENSHOTS");

    const QStringList nomes = vx::WindowRegistry::instance().windowNames();
    ASSERT_GT(nomes.size(), 100);
    QStringList falhas;
    for (int i = primeira; i < nomes.size(); i += passo) {
        const QString &nome = nomes[i];
        const QList<Propriedade_Dada> dadas = propriedadesDadas().value(nome);
        if (janelasPuladas().contains(nome)) {
            // Not opened here: its openers' properties would go unchecked.
            for (const Propriedade_Dada &p : dadas)
                falhas << nome + QStringLiteral(": skipped, but the opener at %1 sets %2").arg(p.Origem, QString::fromUtf8(p.Nome));
            continue;
        }
        std::unique_ptr<QWidget> janela;
        try {
            janela.reset(vx::WindowRegistry::instance().create(nome, &session.main()));
        } catch (const std::exception &e) {
            falhas << nome + QStringLiteral(": does not open: ") + QString::fromUtf8(e.what());
            continue;
        }
        if (!janela)
            continue;
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        Dar_Propriedades(*janela, dadas);
        const auto linhaDemo = Propriedades_da_Linha_Demo(session, nome);
        if (linhasDemo().contains(nome) && linhaDemo.isEmpty())
            falhas << nome + QStringLiteral(": the demo has no row for it: ") + linhasDemo().value(nome);
        for (const auto &[propriedade, valor] : linhaDemo)
            janela->setProperty(propriedade.constData(), valor);
        QSet<QWidget *> abertas;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->isVisible())
                abertas.insert(t);
        vx::guarded([&] { janela->show(); });
        // Layouts settle in steps: each level asks its parent again.
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
        if (!pasta.isEmpty())
            janela->grab().save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
        for (const QString &p : Problemas_da_Janela(*janela))
            falhas << nome + QStringLiteral(": ") + p;
        if (auto *cadastro = dynamic_cast<TfrmPadraoCadastro *>(janela.get()); cadastro && !linhaDemo.isEmpty())
            if (const vx::ClientDataSet *ds = cadastro->Ds_padrao.dataSet(); !ds || ds->recordCount() == 0)
                falhas << nome + QStringLiteral(": shows no record on its demo row");
        // Inputs are taken when the window is shown.
        for (const Propriedade_Dada &p : dadas)
            if (!propriedadeDeclarada(*janela, p.Nome) && !vx::propertyTaken(janela.get(), p.Nome))
                falhas << naoTomada(nome, p);
        // Nothing else appears on the screen with it (a strip, an empty frame).
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->isVisible() && t != janela.get() && !abertas.contains(t) && !t->inherits("QMenu"))
                falhas << nome + QStringLiteral(": a stray window shows with it: %1 %2 %3x%4")
                                     .arg(QString::fromLatin1(t->metaObject()->className()), t->objectName())
                                     .arg(t->width())
                                     .arg(t->height());
        janela->hide();
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
}

} // namespace

// Four parts, so that the shards of the shell's tests share the work.
TEST(Registro_Janelas, EveryWindowReadsWell_Part1) { Verificar_Janelas(0, 4); }
TEST(Registro_Janelas, EveryWindowReadsWell_Part2) { Verificar_Janelas(1, 4); }
TEST(Registro_Janelas, EveryWindowReadsWell_Part3) { Verificar_Janelas(2, 4); }
TEST(Registro_Janelas, EveryWindowReadsWell_Part4) { Verificar_Janelas(3, 4); }

// The openers read from the client's sources: all but the main menu's, whose items come from
// its table; one of each form the reading follows.
TEST(Registro_Janelas, TheOpenersAreReadFromTheSources)
{
    const Abridores &lidos = abridoresLidos();
    EXPECT_EQ(lidos.Nao_Lidos,
              QStringList({"client/shell/UfrmMain.cpp (TfrmMain::Executar_Item_Menu): window name QString::fromUtf8(Item.Janela)"}));
    EXPECT_GT(lidos.Aberturas.size(), 250u);
    const struct {
        const char *janela, *propriedade, *origem;
    } formas[] = {
        {"TfrmVD_Pedido_Venda_Item_Reserva_Grid", "ReadOnly", "client/dispatch/UfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega.cpp"},
        {"TfrmCE_Movimento", "ID_Almoxarifado", "client/stock/Acoes_Lote.cpp"},                        // name and before through helpers
        {"TfrmFA_Nota_Fiscal_Carta_Correcao", "ID_Responsavel_Aprovacao_CCe_Selecionado", "UfrmAssinatura_Eletronica.cpp"}, // a capture
        {"TfrmProcura_Pedido_Venda", "Flag_Retornar_Datas_de_Entrega_Mesmo_Liquidadas_ou_Canceladas", "Procura_Entrega_Pedido_Venda.cpp"},
        {"TfrmSaldos_em_Estoque", "Aba_Sugerido", "UfrmAgrupamento_de_Producao.cpp"},                 // an array of names
        {"TfrmLista_de_Saldos_em_Estoque", "Decapado_Sugerido", "client/sales/UfrmVD_Cotacao.cpp"},    // a name from a function
        {"TRptImpressao_de_Nota_Fiscal", "PI15", "UfrmFA_Nota_Fiscal_Impressao.cpp"},                   // a local name, a runner
        {"TfrmProcura_Terceiro_Grid", "Obrigatorio_Filtro_Por_CNPJ", "client/purchasing/UfrmCO_Pedido.cpp"},
    };
    for (const auto &f : formas)
        EXPECT_TRUE(std::any_of(lidos.Aberturas.cbegin(), lidos.Aberturas.cend(), [&](const Abertura &a) {
            return a.Janela == QLatin1String(f.janela) && a.Propriedades.contains(QLatin1String(f.propriedade))
                   && a.Origem.contains(QLatin1String(f.origem));
        })) << f.janela << " " << f.propriedade;
    // The menu's fixed fields are given too; a declared property among them is left out of the check.
    const QList<Propriedade_Dada> saldos = propriedadesDadas().value(QStringLiteral("TfrmSaldos_em_Estoque"));
    EXPECT_TRUE(std::any_of(saldos.cbegin(), saldos.cend(), [](const Propriedade_Dada &p) {
        return p.Nome == "Consulta_de_Materiais_Improdutivos" && p.Origem.startsWith(QLatin1String("the menu item "));
    }));
}

// A runner takes its inputs when it runs: each is run through the registry with its openers'
// properties, every question answered no and every window it shows closed unseen.
TEST(Registro_Janelas, EveryRunnerTakesWhatItsOpenersSet)
{
    Demo_Sem_Perguntas demo;
    QStringList falhas;
    QString executando;
    const auto anterior = vx::WindowRegistry::setUntakenPropertiesHook([&](const QString &nome, const QByteArrayList &naoTomadas) {
        if (nome != executando)
            return;
        for (const Propriedade_Dada &p : propriedadesDadas().value(nome))
            if (naoTomadas.contains(p.Nome))
                falhas << naoTomada(nome, p);
    });
    const QStringList executores = vx::WindowRegistry::instance().runnerNames();
    EXPECT_GE(executores.size(), 5);
    for (const QString &nome : executores) {
        executando = nome;
        vx::guarded([&] {
            vx::WindowRegistry::instance().open(nome, &demo.session.main(),
                                                [&](QWidget &carregador) { Dar_Propriedades(carregador, propriedadesDadas().value(nome)); });
        });
    }
    vx::WindowRegistry::setUntakenPropertiesHook(anterior);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
}

TEST(Registro_Janelas, AToolbarButtonWithoutIconOrText_Fails)
{
    QDialog w;
    w.setWindowTitle(QStringLiteral("Teste"));
    vx::FormBuilder form(&w);
    auto bar = form.toolBar(QStringLiteral("Too_padrao"));
    bar.button(QStringLiteral("btnIncluir"), QStringLiteral("incluir"), QStringLiteral("Incluir"));
    QToolButton *vazio = bar.button(QStringLiteral("btnVazio"), QStringLiteral("incluir"), QStringLiteral("Vazio"));
    w.resize(400, 300);
    w.show();
    EXPECT_TRUE(Problemas_da_Janela(w).contains(QStringLiteral("buttons btnIncluir and btnVazio show the same icon and no text")))
        << Problemas_da_Janela(w).join(QLatin1Char('\n')).toStdString();
    vazio->setIcon(QIcon());
    vazio->setText(QString());
    EXPECT_EQ(Problemas_da_Janela(w), QStringList({QStringLiteral("button btnVazio shows neither an icon nor a text")}));
}

TEST(Registro_Janelas, ToolbarButtonsShowTheirIconOrCaption)
{
    QDialog w;
    vx::FormBuilder form(&w);
    auto bar = form.toolBar(QStringLiteral("Too_padrao"));
    QToolButton *incluir = bar.button(QStringLiteral("btnIncluir"), QStringLiteral("incluir"), QStringLiteral("Incluir|Inclui Registro"));
    QToolButton *credito = bar.button(QStringLiteral("btnCredito"), QStringLiteral("credito"), QStringLiteral("Crédito"));
    QToolButton *novo = bar.button(QStringLiteral("btnNovo"), QStringLiteral("acao_sem_icone"), QStringLiteral("Nova Ação"));
    EXPECT_FALSE(incluir->icon().isNull());
    EXPECT_EQ(incluir->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(incluir->toolTip(), QStringLiteral("Incluir"));
    EXPECT_FALSE(credito->icon().isNull());
    EXPECT_EQ(credito->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(credito->text(), QStringLiteral("Crédito"));
    EXPECT_TRUE(novo->icon().isNull());
    EXPECT_EQ(novo->toolButtonStyle(), Qt::ToolButtonTextOnly);
    // Every action of the table has a bundled image.
    for (const QString &acao : vx::iconNames())
        EXPECT_FALSE(vx::icon(acao).isNull()) << acao.toStdString();
}

// The filter dialog is opened by every register rather than by name: checked over one.
TEST(Registro_Janelas, TheFilterDialogOverARegisterReadsWell)
{
    ClientSession session(QString(), 1, 1);
    vx::server::createDemo(session.server.core(), QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0"));
    session.server.logIn(1, 1);
    auto cadastro = vx::WindowRegistry::instance().create<TfrmPadraoCadastro>(QStringLiteral("TfrmPG_Almoxarifado"), &session.main());
    ASSERT_TRUE(cadastro);
    TfrmFiltrar filtro(cadastro.get());
    filtro.dsFiltrar.setDataSet(cadastro->Ds_padrao.dataSet());
    QSet<QWidget *> abertas;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->isVisible())
            abertas.insert(t);
    filtro.show();
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
    EXPECT_EQ(Problemas_da_Janela(filtro), QStringList());
    for (QWidget *t : QApplication::topLevelWidgets())
        EXPECT_FALSE(t->isVisible() && t != &filtro && !abertas.contains(t))
            << "a stray window shows with it: " << t->metaObject()->className() << " " << t->width() << "x" << t->height();
    if (const QString pasta = qEnvironmentVariable("VX_SCREENSHOTS"); !pasta.isEmpty())
        filtro.grab().save(QDir(pasta).filePath(QStringLiteral("TfrmFiltrar.png")));
}

// The third party register's sub-windows: each button shows an image and its caption, and
// hovering it shows the caption.
TEST(Registro_Janelas, TheThirdPartyRegistersSubWindowButtonsShowIconAndCaption)
{
    ClientSession session(QString(), 1, 1);
    vx::server::createDemo(session.server.core(), QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0"));
    session.server.logIn(1, 1);
    std::unique_ptr<QWidget> w(vx::WindowRegistry::instance().create(QStringLiteral("TfrmPG_Terceiro"), &session.main()));
    ASSERT_TRUE(w);
    const QStringList botoes = {"btnCredito", "btnFiscal", "btnEnderecoCobranca", "btnModif_Acresc_Peso", "btnModif_Ficha_Tecnica",
                                "btnTerceiro_Tipo", "btnEndereco_Entrega", "btnRepresentante",
                                "btnInformacoes_Financeiras_Contas_a_Receber", "btnImprimir_Etiqueta_Enderecamento",
                                "btnPG_Terceiro_Banco_Bordero", "btnAtribuir_Destino_Venda", "btnAtribuir_Origem_Compra"};
    for (const QString &nome : botoes) {
        auto *b = find<QToolButton>(w.get(), nome);
        EXPECT_FALSE(b->icon().isNull()) << nome.toStdString();
        EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonTextBesideIcon) << nome.toStdString();
        EXPECT_FALSE(b->text().isEmpty()) << nome.toStdString();
        EXPECT_EQ(b->toolTip(), b->text()) << nome.toStdString();
    }
    EXPECT_EQ(find<QToolButton>(w.get(), "btnCredito")->text(), QStringLiteral("Crédito"));
}

// The stock balance filter has more fields than a column of the screen holds: they stand in two
// columns, whole and unscrolled, with "Filtrar" at the bottom of a window whose frame is on
// the screen.
TEST(Registro_Janelas, TheBalanceFilterFitsTheScreenWithFiltrarInView)
{
    ClientSession session(QString(), 1, 1);
    vx::server::createDemo(session.server.core(), QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0"));
    session.server.logIn(1, 1);
    std::unique_ptr<QWidget> w(vx::WindowRegistry::instance().create(QStringLiteral("TfrmProcura_Saldos_em_Estoque"), &session.main()));
    ASSERT_TRUE(w);
    w->show();
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
    EXPECT_LE(w->height(), kTelaAltura);
    EXPECT_LE(w->width(), kTelaLargura);
    auto *filtrar = find<QPushButton>(w.get(), "btnFiltrar");
    EXPECT_TRUE(filtrar->isVisible());
    const QRect onde(filtrar->mapTo(w.get(), QPoint(0, 0)), filtrar->size());
    EXPECT_TRUE(w->rect().contains(onde)) << "Filtrar at " << onde.y() << " in a window " << w->height() << " tall";
    EXPECT_EQ(vx::test::lookProblems(*w), QStringList());
    for (const QScrollArea *area : w->findChildren<QScrollArea *>())
        EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << "the fields show without scrolling";
}
