/*
 * Prints one financial movement as up to five sections: its lines, the titles included, the titles
 * settled, the funding requests and the sundry expenses. Each section has its own query and
 * dataset; Preparar copies their rows into one table, rows_, and marks each row with its Secao.
 * The layout, built once in the constructor, holds a caption band and a line band per section, and
 * each band prints when the row's Secao is its own. ID_Movimento_Selecionado must be set before
 * the queries run, and Preparar must run before the layout is made, which Visualizar sees to.
 */
#include "client/finance/UrptFI_Movimento.h"

#include "client/shell/Abrir_Tabela.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Listing.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDialog>
#include <QHash>

using namespace vx::report;

namespace Relatorio_Movimento {

// The report's rows: the lines, then the rows of each section, told apart by Secao.
enum Secao { Linhas = 0, Incluidos = 1, Baixados = 2, Solicitacoes = 3, Detalhes = 4 };

// Both formats must stay above the column tables: those are built at program start by calling
// dinheiro() and data(), which read these strings, and globals of one source file are initialized
// in the order they are written.
const QString kDinheiro = QStringLiteral("###,###,##0.00");
const QString kData = QStringLiteral("dd/mm/yyyy");

// The field name is plain ASCII, but the caption has accents, hence the UTF-8 conversion for that
// one.
ListingColumn texto(const char *campo, const char *titulo, double largura)
{
    return {QString::fromLatin1(campo), QString::fromUtf8(titulo), largura};
}

ListingColumn dinheiro(const char *campo, const char *titulo, double largura)
{
    return {QString::fromLatin1(campo), QString::fromUtf8(titulo), largura, Qt::AlignRight, kDinheiro};
}

ListingColumn data(const char *campo, const char *titulo, double largura)
{
    return {QString::fromLatin1(campo), QString::fromUtf8(titulo), largura, Qt::AlignLeft, kData};
}

// The order matters: kColuna_Debito and kColuna_Credito index this table, and the total band takes
// its positions from the widths of the columns before them.
const std::vector<ListingColumn> kColunas_Linhas = {
    texto("Nome_Fantasia_Empresa", "Empresa", 45),   texto("Descr_Conta_Grupo", "Grupo Conta", 40),
    texto("Descr_Conta", "Conta Corrente", 50),      texto("Descr_Resu_Tipo_Movimento_Item", "Tipo", 25),
    texto("Descr_Tipo_Movimento_Item", "Historico", 60), dinheiro("Valor_Debito", "Débito", 26),
    dinheiro("Valor_Credito", "Crédito", 26),
};
// Counted from zero in kColunas_Linhas: five text columns (0 to 4), then debit and credit. A
// column inserted before them must move both numbers, or the totals print under the wrong columns.
constexpr std::size_t kColuna_Debito = 5, kColuna_Credito = 6;

// A remitted title (kind 7) shows what was remitted of it where the others show their balance.
constexpr int kKind_Remessa = 7;

// A function and not a table like the others, because the balance column needs its own expression
// added before it goes into the list.
std::vector<ListingColumn> colunasIncluidos()
{
    ListingColumn saldo = dinheiro("Titulo_Saldo", "Saldo", 22);
    // Takes the place of the plain field value. With a balance of 100.00 and 40.00 paid on the
    // line, kind 7 prints 40.00 and another kind prints 100.00. The caption is switched by the
    // same test at the end of the constructor, so change both together.
    saldo.expression = [](const ReportContext &ctx) {
        return QVariant::fromValue(ctx.value(QStringLiteral("ID_Tipo_Movimento_Item")).toInt() == kKind_Remessa
                                       ? ctx.decimal(QStringLiteral("Titulo_Valor_Pago"))
                                       : ctx.decimal(QStringLiteral("Titulo_Saldo")));
    };
    return {texto("Nome_Fantasia_Empresa", "Empresa", 28),  texto("Nome_Fantasia_Terceiro", "Terceiro", 30),
            texto("Nome_Fantasia_Terceiro_Cobranca", "Terceiro Cobrança", 30), texto("Numero_Titulo", "Título", 20),
            data("Data_Emissao", "Emissão", 17),            data("Data_Vencimento", "Vencimento", 17),
            dinheiro("Titulo_Valor", "Vl. Nominal", 22),    saldo,
            dinheiro("Juros_Valor_Pago", "Juros", 17),      dinheiro("Multa_Valor_Pago", "Multa", 17),
            texto("Descr_Conta_Grupo", "Grupo", 25),        texto("Descr_Conta", "Conta", 28)};
}

// Unlike the included titles, these show the balance and the amount paid in separate columns, so
// no kind needs a special expression.
const std::vector<ListingColumn> kColunas_Baixados = {
    texto("Nome_Fantasia_Empresa", "Empresa", 28), texto("Nome_Fantasia_Terceiro", "Terceiro", 30),
    texto("Nome_Fantasia_Terceiro_Cobranca", "Terceiro Cobrança", 30), texto("Numero_Titulo", "Título", 20),
    data("Data_Emissao", "Emissão", 17), data("Data_Vencimento", "Vencto.", 17), dinheiro("Titulo_Valor", "Vl. Nominal", 22),
    dinheiro("Titulo_Saldo", "Saldo", 22), dinheiro("Titulo_Valor_Pago", "Vl. Pagto", 22), dinheiro("Juros_Valor_Pago", "Juros Pagos", 20),
    dinheiro("Multa_Valor_Pago", "Multa Paga", 20), dinheiro("Abatimento_Valor", "Abatimento", 20),
};

const std::vector<ListingColumn> kColunas_Solicitacoes = {
    texto("ID_Solicitacao_Verba", "S.V.", 15), texto("Nome_Fantasia_Empresa", "Empresa", 40), texto("Descr_Conta_Grupo", "Grupo", 40),
    texto("Descr_Conta", "Conta", 50), dinheiro("Valor_Solicitado", "Valor Solicitado", 30), dinheiro("Valor_Aprovado", "Valor Aprovado", 30),
    data("Data_Previsao", "Previsão", 20), data("Data_Assinatura", "Aprovação", 20),
};

// Valor and Descricao_CC_Formatado are not table fields but aliases made in the query of
// Buscar_Detalhes_do_Movimento; renaming one there empties the column here.
const std::vector<ListingColumn> kColunas_Detalhes = {
    texto("Nome_Fantasia_Empresa", "Empresa", 40), texto("Descr_Conta_Grupo", "Grupo", 40), texto("Descr_Conta", "Conta", 50),
    dinheiro("Valor", "Valor", 27), texto("Historico", "Histórico", 70), texto("Descricao_CC_Formatado", "Centro de Custo", 50),
};

// The heading of a kind of line in the two title sections.
QString tituloDoKind(int secao, int kind)
{
    // The keys are the same nine kinds that Buscar_Titulos_Incluidos asks for. A kind added to
    // that query and not here would print its titles under an empty heading.
    static const QHash<int, const char *> incluidos = {
        {14, "Avisos de Débito Incluídos"},     {13, "Avisos de Crédito Incluídos"},   {3, "Alteração Manual de Títulos"},
        {1, "Inclusão Integrada de Títulos"},   {2, "Relação de Títulos Incluídos"},   {5, "Relação de Títulos Cancelados"},
        {7, "Relação de Títulos Remetidos"},    {20, "Relação de Cheques Emitidos"},   {22, "Relação de Cheques Recebidos"}};
    // The same eleven kinds as in Buscar_Titulos_Baixados. Kinds 4 and 26 share a text, as do 25
    // and 28, yet each still forms its own group, so the same heading can appear twice in a row.
    static const QHash<int, const char *> baixados = {
        {15, "Aviso de Crédito Baixado"},      {16, "Aviso de Débito Baixado"},        {18, "Cheques Emitidos Compensados"},
        {8, "Retorno Eletrônico de Títulos"},  {19, "Devolução de Cheques"},           {21, "Cheques Recebidos Depositados"},
        {4, "Títulos à Receber Baixados"},     {26, "Títulos à Receber Baixados"},     {29, "Reativação de Títulos à Receber"},
        {25, "Títulos à Pagar Baixados"},      {28, "Títulos à Pagar Baixados"}};
    // Whatever is not Incluidos falls to the settled titles, so call this for the two title
    // sections alone; the others have fixed headings or none.
    const QHash<int, const char *> &titulos = secao == Incluidos ? incluidos : baixados;
    return QString::fromUtf8(titulos.value(kind, ""));
}

// A null or missing Secao converts to 0, which is Linhas.
int secaoDe(const ReportContext &ctx)
{
    return ctx.value(QStringLiteral("Secao")).toInt();
}

// A band under `pai` that prints only for the rows of the section, with its heading (if any)
// and the column captions under it, and the section's line under `detalhe`.
Band &adicionarSecao(Band &pai, Band &detalhe, int secao, const QString &nome, const std::vector<ListingColumn> &colunas, double largura,
                    Expression titulo)
{
    // With a heading the band is 13 high: heading from 1 to 6, captions from 7. Without one it is
    // 6 high and the captions start at 1. An empty Expression tests as false and means no heading;
    // both tests on titulo have to come before it is moved away below.
    Band &cabecalho = pai.addChild(QStringLiteral("qrb") + nome, titulo ? 13 : 6);
    cabecalho.printWhen = [secao](const ReportContext &ctx) { return secaoDe(ctx) == secao; };
    double topo = 1;
    if (titulo) {
        cabecalho.addText(QStringLiteral("qrlTitulo_") + nome, {0, 1, largura, 5}).setBold(true).setFontSize(10).setExpression(std::move(titulo));
        topo = 7;
    }
    // The five line bands all hang under the same detail band. Sharing the caption band's
    // condition leaves just one of them printing for a given row, the one with that section's
    // columns.
    Band &linha = detalhe.addChild(QStringLiteral("qrbLinha_") + nome, 5);
    linha.printWhen = cabecalho.printWhen;
    addColumns(cabecalho, linha, colunas, topo);
    cabecalho.addHorizontalLine(QStringLiteral("qrsTitulos_") + nome, 0, cabecalho.height() - 0.5, largura);
    // Handed back so that the caller can still alter a caption, as the constructor does for the
    // balance of the included titles.
    return cabecalho;
}

// The section's dataset for the movement: opened the first time, read again after.
void abrir(vx::ClientDataSet &Dados, const char *Provider, const QString &Sentenca)
{
    // A dataset that already has a connection keeps the provider of its first opening and only
    // gets the new sentence; Provider counts the first time alone.
    if (Dados.connection())
        Reabrir_Tabela(Dados, Sentenca);
    else
        Abrir_Tabela(Dados, QStringLiteral("SFI"), QString::fromLatin1(Provider), Sentenca);
}

} // namespace Relatorio_Movimento

// Runs before the movement is known, so the texts that depend on it are expressions that read the
// members at print time. They capture the object, and the report holds a pointer to rows_, so the
// object must not be copied or moved.
TrptFI_Movimento::TrptFI_Movimento(QWidget *owner) : owner_(owner)
{
    using namespace Relatorio_Movimento;
    Report &r = QrptFI_Movimento;
    r.setTitle(QStringLiteral("Relatório de Movimentos"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(10, 8, 10, 8));
    // A movement with no rows in any section still gives a page with its header and footer.
    // Imprimir_Movimento_com_Linhas stops earlier with a message when there are no lines; the
    // registered window relies on this setting.
    r.setPrintIfEmpty(true);
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalhoPagina = r.pageHeader();
    cabecalhoPagina.setHeight(16);
    cabecalhoPagina.addText(QStringLiteral("qrlMovimento"), {0, 1, largura / 2, 6}).setFontSize(12).setBold(true)
        .setExpression([this](const ReportContext &) { return QVariant(QStringLiteral("Relatório do Movimento: %1").arg(ID_Movimento_Selecionado)); });
    cabecalhoPagina.addText(QStringLiteral("qrlData_Movimento"), {largura / 2, 1, largura / 2, 6}).setAlignment(Qt::AlignRight)
        .setExpression([this](const ReportContext &) { return QVariant(QStringLiteral("Data do Movimento: ") + data_movimento_); });
    cabecalhoPagina.addText(QStringLiteral("qrlEmpresa"), {0, 8, largura / 2, 5})
        .setExpression([this](const ReportContext &) { return QVariant(QStringLiteral("Empresa :") + empresa_); });
    cabecalhoPagina.addText(QStringLiteral("qrlTipo_Movimento"), {largura / 2, 8, largura / 2, 5}).setAlignment(Qt::AlignRight)
        .setExpression([this](const ReportContext &) { return QVariant(QStringLiteral("Tipo do Movimento: ") + tipo_); });
    cabecalhoPagina.addHorizontalLine(QStringLiteral("qrsCabecalho"), 0, 15, largura);

    // A section begins with its captions; the two title sections begin again at each kind.
    Group &porSecao = r.addGroup(QStringLiteral("qrgSecao"));
    // The outer group must be the section and the inner one the kind: headings of kinds belong
    // inside a section, and the total of the lines hangs on this group's footer.
    porSecao.setKey([](const ReportContext &ctx) { return QVariant(secaoDe(ctx)); });
    Group &porKind = r.addGroup(QStringLiteral("qrgKind"));
    porKind.setKey([](const ReportContext &ctx) {
        const int secao = secaoDe(ctx);
        const bool porTipo = secao == Incluidos || secao == Baixados;
        // The section is put in the thousands so that equal kinds in different sections cannot be
        // taken for one group: kind 7 included gives 1007, kind 15 settled gives 2015. The other
        // sections leave the kind out and give 0, 3000 or 4000, one group each, although the lines
        // do carry a kind. This holds while kinds stay below 1000.
        return QVariant(secao * 1000 + (porTipo ? ctx.value(QStringLiteral("ID_Tipo_Movimento_Item")).toInt() : 0));
    });
    Band &detalhe = r.detail();
    // The detail and the two group headers have no height of their own; what prints is their child
    // bands, each with its own condition.
    detalhe.setHeight(0);
    const Expression tituloDaLinha = [](const ReportContext &ctx) {
        return QVariant(tituloDoKind(secaoDe(ctx), ctx.value(QStringLiteral("ID_Tipo_Movimento_Item")).toInt()));
    };
    Band &cabecalhoSecao = porSecao.header().setHeight(0);
    Band &cabecalhoKind = porKind.header().setHeight(0);
    // The lines, requests and expenses hang on the section's header and get their captions at its
    // start; the two title sections hang on the kind's header, so heading and captions come again
    // at each kind. The lines pass an empty Expression and have no heading.
    adicionarSecao(cabecalhoSecao, detalhe, Linhas, QStringLiteral("Linhas"), kColunas_Linhas, largura, {});
    Band &incluidos = adicionarSecao(cabecalhoKind, detalhe, Incluidos, QStringLiteral("Incluidos"), colunasIncluidos(), largura, tituloDaLinha);
    adicionarSecao(cabecalhoKind, detalhe, Baixados, QStringLiteral("Baixados"), kColunas_Baixados, largura, tituloDaLinha);
    adicionarSecao(cabecalhoSecao, detalhe, Solicitacoes, QStringLiteral("Solicitacoes"), kColunas_Solicitacoes, largura,
                   [](const ReportContext &) { return QVariant(QStringLiteral("Baixa de Solicitação de Verba")); });
    adicionarSecao(cabecalhoSecao, detalhe, Detalhes, QStringLiteral("Detalhes"), kColunas_Detalhes, largura,
                   [](const ReportContext &) { return QVariant(QStringLiteral("Relação de Despesas Diversas")); });
    // The caption is found by name, so it must already have been created by adicionarSecao above.
    incluidos.text(QStringLiteral("qrlTitulo_Saldo")).setExpression([](const ReportContext &ctx) {
        return QVariant(ctx.value(QStringLiteral("ID_Tipo_Movimento_Item")).toInt() == kKind_Remessa ? QStringLiteral("Vl.Remet.")
                                                                                                     : QStringLiteral("Saldo"));
    });

    // "Total do Movimento" closes the lines.
    r.addSum(QStringLiteral("totDebito"), QStringLiteral("Valor_Debito"));
    // The queries of the other sections select neither Valor_Debito nor Valor_Credito, so only the
    // movement's lines add to the two sums.
    r.addSum(QStringLiteral("totCredito"), QStringLiteral("Valor_Credito"));
    // The section's footer comes at the end of every section; the condition on the next line keeps
    // the total to the lines, and the zero height leaves nothing in its place elsewhere.
    Band &totais = porSecao.footer().setHeight(0).addChild(QStringLiteral("qrbTotal_Movimento"), 8);
    totais.printWhen = [](const ReportContext &ctx) { return secaoDe(ctx) == Linhas; };
    totais.addHorizontalLine(QStringLiteral("qrsTotal"), 0, 0.5, largura);
    double x = 0;
    // Finds the left edge of the debit column by adding the widths before it plus a gap of 1 each:
    // 45 + 40 + 50 + 25 + 60 + 5 = 225. The credit total then starts at 225 + 26 + 1 = 252, and
    // the caption covers 185 to 224, just left of the debit.
    for (std::size_t i = 0; i < kColuna_Debito; ++i)
        x += kColunas_Linhas[i].width + 1;
    totais.addText(QStringLiteral("qrlTotal_Movimento"), {x - 40, 2, 39, 4}, QStringLiteral("Total do Movimento")).setBold(true);
    addColumnTotal(totais, QStringLiteral("qrlTotal_Debito"), QStringLiteral("totDebito"), x, kColunas_Linhas[kColuna_Debito]);
    addColumnTotal(totais, QStringLiteral("qrlTotal_Credito"), QStringLiteral("totCredito"), x + kColunas_Linhas[kColuna_Debito].width + 1,
                   kColunas_Linhas[kColuna_Credito]);

    Band &rodape = r.pageFooter();
    rodape.setHeight(8).setPrintOnLastPage(true);
    rodape.addHorizontalLine(QStringLiteral("qrsRodape"), 0, 0.5, largura);
    rodape.addText(QStringLiteral("qrlRodape_Data_Movimento"), {0, 2, 60, 4})
        .setExpression([this](const ReportContext &) { return QVariant(QStringLiteral("Data do Movimento: ") + data_movimento_); });
    rodape.addText(QStringLiteral("qrlData_Inclusao"), {62, 2, 70, 4})
        .setExpression([this](const ReportContext &) { return QVariant(QStringLiteral("Data da Inclusão: ") + data_inclusao_); });
    rodape.addText(QStringLiteral("qrlResponsavel"), {134, 2, 110, 4})
        .setExpression([this](const ReportContext &) { return QVariant(QStringLiteral("Responsável pela Inclusão: ") + responsavel_); });
    // The texts to the left end at 134 + 110 = 244, so largura must be at least 274 for the page
    // number not to run into them.
    rodape.addText(QStringLiteral("qrlPagina"), {largura - 30, 2, 30, 4}).setPageNumber(QStringLiteral("Página: %1")).setAlignment(Qt::AlignRight);
}

// Also brings the movement's own data (dates, type, company, person responsible), repeated on
// every row, for Preparar to read from the first one. The outer joins keep a line whose account,
// group or kind is not found. E is the movement's company, for the page header; F is the line's,
// for the column.
void TrptFI_Movimento::Buscar_Dados_Para_o_Relatorio()
{
    const QString sentenca =
        QStringLiteral("Select A.ID_Empresa, A.ID_Movimento, A.ID_Movimento_Item, M.Data_do_Movimento, M.Data_Inclusao, T.Descr_Tipo_Movimento,"
                       " E.Razao_Social_Empresa, F.Nome_Fantasia_Empresa, C.Descr_Conta, G.Descr_Conta_Grupo, A.ID_Tipo_Movimento_Item,"
                       " K.Descr_Resu_Tipo_Movimento_Item, K.Descr_Tipo_Movimento_Item, A.Valor_Debito, A.Valor_Credito, U.Descricao_Entidade"
                       "  From FI_Movimento_Item A"
                       " Inner Join FI_Movimento M On M.ID_Movimento = A.ID_Movimento"
                       "  Left Outer Join FI_Tipo_Movimento T On T.ID_Tipo_Movimento = M.ID_Tipo_Movimento"
                       "  Left Outer Join PG_Empresa E On E.ID_Empresa = M.ID_Empresa"
                       "  Left Outer Join PG_Empresa F On F.ID_Empresa = A.ID_Empresa"
                       "  Left Outer Join FI_Conta C On C.ID_Empresa = A.ID_Empresa and C.ID_Conta = A.ID_Conta"
                       "  Left Outer Join FI_Conta_Grupo G On G.ID_Conta_Grupo = C.ID_Conta_Grupo"
                       "  Left Outer Join FI_Tipo_Movimento_Item K On K.ID_Tipo_Movimento_Item = A.ID_Tipo_Movimento_Item"
                       "  Left Outer Join CA_Entidade U On U.ID_Entidade = M.ID_Resp_Inclusao"
                       " Where A.ID_Movimento = ")
        + vx::sqlNumber(ID_Movimento_Selecionado) + QStringLiteral(" Order By A.ID_Tipo_Movimento_Item, A.ID_Movimento_Item");
    Relatorio_Movimento::abrir(cdsFI_Movimento_Item, "dspFI_Movimento_Item", sentenca);
}

namespace {

// The titles of the movement on lines of some kinds, with what the line paid of them: %1 the
// company it names (the line's or the title's), %2 the movement, %3 the kinds.
QString Sentenca_Titulos()
{
    // The inner joins drop a title whose account, group, company or third party is missing; only
    // the collection party may be absent. Numero_Titulo joins number and instalment without
    // trailing blanks: "123  " and "1 " give "123/1". The sort must begin with the kind, because
    // the layout starts a new group whenever it changes. A title on two lines of the movement
    // comes out twice.
    return QStringLiteral("Select A.ID_Tipo_Movimento_Item, F.Nome_Fantasia_Empresa, P.Nome_Fantasia as Nome_Fantasia_Terceiro,"
                          " Q.Nome_Fantasia as Nome_Fantasia_Terceiro_Cobranca, RTrim(T.FI_Numero_Titulo) + '/' + RTrim(T.FI_Parcela_Titulo) as Numero_Titulo,"
                          " T.Data_Emissao, T.Data_Vencimento, T.Titulo_Valor, X.Titulo_Valor_Pago, X.Juros_Valor_Pago, X.Multa_Valor_Pago,"
                          " T.Titulo_Saldo, T.Juros_Valor, T.Multa_Valor, G.Descr_Conta_Grupo, C.Descr_Conta, X.Abatimento_Valor"
                          "  From FI_Movimento_Item_Titulo X"
                          " Inner Join FI_Movimento_Item A On A.ID_Movimento = X.ID_Movimento and A.ID_Movimento_Item = X.ID_Movimento_Item"
                          " Inner Join FI_Titulo T On T.ID_Titulo = X.ID_Titulo"
                          " Inner Join PG_Empresa F On F.ID_Empresa = %1"
                          " Inner Join PG_Terceiro P On P.ID_Terceiro = T.ID_Terceiro"
                          "  Left Outer Join PG_Terceiro Q On Q.ID_Terceiro = T.ID_Terceiro_Cobranca"
                          " Inner Join FI_Conta C On C.ID_Empresa = A.ID_Empresa and C.ID_Conta = A.ID_Conta"
                          " Inner Join FI_Conta_Grupo G On G.ID_Conta_Grupo = C.ID_Conta_Grupo"
                          " Where X.ID_Movimento = %2 and A.ID_Tipo_Movimento_Item In (%3)"
                          " Order By A.ID_Tipo_Movimento_Item, T.ID_Empresa, T.FI_Numero_Titulo, T.FI_Parcela_Titulo");
}

} // namespace

void TrptFI_Movimento::Buscar_Titulos_Incluidos()
{
    // The three texts go to one arg call, which replaces %1, %2 and %3 in a single pass. The
    // company shown is the one of the movement's line.
    Relatorio_Movimento::abrir(cdsFI_Movimento_Item_Titulos_Incluidos_e_Transferidos, "dspFI_Movimento_Item_Titulo",
                               Sentenca_Titulos().arg(QStringLiteral("A.ID_Empresa"), vx::sqlNumber(ID_Movimento_Selecionado),
                                                      QStringLiteral("14, 13, 3, 1, 2, 20, 5, 7, 22")));
}

void TrptFI_Movimento::Buscar_Titulos_Baixados()
{
    // Here the company shown is the title's own, which may differ from the line's; the account
    // still comes from the line. The provider is the same as for the included titles, but the
    // dataset is separate because Preparar needs both.
    Relatorio_Movimento::abrir(cdsFI_Movimento_Item_Titulos_Baixados, "dspFI_Movimento_Item_Titulo",
                               Sentenca_Titulos().arg(QStringLiteral("T.ID_Empresa"), vx::sqlNumber(ID_Movimento_Selecionado), QStringLiteral("4, 15, 16, 18, 8, 19, 21, 28, 25, 26, 29")));
}

void TrptFI_Movimento::Buscar_Solicitacoes_de_Verba()
{
    // One row per request item linked to the movement. The company is the request's, while account
    // and group are those of the movement's line, so they can belong to different companies. A
    // request with several items repeats its number and dates.
    Relatorio_Movimento::abrir(
        cdsFI_Movimento_Item_SV, "dspFI_Solicitacao_Verba",
        QStringLiteral("Select A.ID_Tipo_Movimento_Item, S.ID_Solicitacao_Verba, F.Nome_Fantasia_Empresa, G.Descr_Conta_Grupo, C.Descr_Conta,"
                       " I.Valor_Solicitado, I.Valor_Aprovado, S.Data_Previsao, S.Data_Assinatura"
                       "  From FI_Movimento_Item_SV_Item Y"
                       " Inner Join FI_Movimento_Item_SV V On V.ID_Movimento = Y.ID_Movimento and V.ID_Movimento_Item = Y.ID_Movimento_Item"
                       "   and V.ID_Solicitacao_Verba = Y.ID_Solicitacao_Verba"
                       " Inner Join FI_Movimento_Item A On A.ID_Movimento = Y.ID_Movimento and A.ID_Movimento_Item = Y.ID_Movimento_Item"
                       " Inner Join FI_Solicitacao_Verba S On S.ID_Solicitacao_Verba = Y.ID_Solicitacao_Verba"
                       " Inner Join FI_Solicitacao_Verba_Item I On I.ID_Solicitacao_Verba = Y.ID_Solicitacao_Verba"
                       "   and I.ID_Solicitacao_Verba_Item = Y.ID_Solicitacao_Verba_Item"
                       " Inner Join PG_Empresa F On F.ID_Empresa = S.ID_Empresa"
                       " Inner Join FI_Conta C On C.ID_Empresa = A.ID_Empresa and C.ID_Conta = A.ID_Conta"
                       " Inner Join FI_Conta_Grupo G On G.ID_Conta_Grupo = C.ID_Conta_Grupo"
                       " Where Y.ID_Movimento = ")
            + vx::sqlNumber(ID_Movimento_Selecionado) + QStringLiteral(" Order By Y.ID_Movimento_Item, Y.ID_Solicitacao_Verba, Y.ID_Solicitacao_Verba_Item"));
}

void TrptFI_Movimento::Buscar_Detalhes_do_Movimento()
{
    // Valor is the debit if positive, else the credit if positive, else null: debit 0 and credit
    // 50 give 50, and debit 30 with credit 50 gives 30. The column does not tell which side the
    // value came from.
    Relatorio_Movimento::abrir(
        cdsFI_Movimento_Item_Detalhe, "dspFI_Movimento_Item_Detalhe",
        QStringLiteral("Select F.Nome_Fantasia_Empresa, G.Descr_Conta_Grupo, C.Descr_Conta,"
                       " Case When D.Valor_do_Debito > 0 Then D.Valor_do_Debito When D.Valor_do_Credito > 0 Then D.Valor_do_Credito End as Valor,"
                       " D.Historico, RTrim(E.Codigo_Centro_Custo) + ' - ' + RTrim(E.Descricao_CC) as Descricao_CC_Formatado"
                       "  From FI_Movimento_Item_Detalhe D"
                       " Inner Join FI_Movimento_Item A On A.ID_Movimento = D.ID_Movimento and A.ID_Movimento_Item = D.ID_Movimento_Item"
                       " Inner Join PG_Centro_Custo E On E.ID_Centro_Custo = D.ID_Centro_Custo"
                       " Inner Join PG_Empresa F On F.ID_Empresa = A.ID_Empresa"
                       " Inner Join FI_Conta C On C.ID_Empresa = A.ID_Empresa and C.ID_Conta = A.ID_Conta"
                       " Inner Join FI_Conta_Grupo G On G.ID_Conta_Grupo = C.ID_Conta_Grupo"
                       " Where D.ID_Movimento = ")
            + vx::sqlNumber(ID_Movimento_Selecionado) + QStringLiteral(" Order By D.ID_Movimento_Item, D.ID_Detalhe"));
}

void TrptFI_Movimento::Acrescentar_Secao(int Secao, vx::ClientDataSet &Dados, std::vector<QVariantMap> &Linhas, QStringList &Colunas)
{
    DataSetRows dados(Dados);
    // Colunas gathers the fields of the five sections, each once; names such as
    // Nome_Fantasia_Empresa occur in all of them and share a column.
    for (const QString &campo : dados.fieldNames())
        if (!Colunas.contains(campo, Qt::CaseInsensitive))
            Colunas << campo;
    for (dados.first(); !dados.eof(); dados.next()) {
        QVariantMap linha;
        // The layout depends on this mark to choose the bands. The queries select no field called
        // Secao, so the copy of the fields below does not overwrite it.
        linha.insert(QStringLiteral("Secao"), Secao);
        for (const QString &campo : dados.fieldNames())
            linha.insert(campo, dados.value(campo));
        Linhas.push_back(std::move(linha));
    }
}

void TrptFI_Movimento::Preparar()
{
    using namespace Relatorio_Movimento;
    // The callers in this file have already read the lines, and this avoids a second query. The
    // other four datasets are read again each time, so whoever changes ID_Movimento_Selecionado on
    // a used object must call Buscar_Dados_Para_o_Relatorio first, or the lines stay those of the
    // earlier movement.
    if (!cdsFI_Movimento_Item.active())
        Buscar_Dados_Para_o_Relatorio();
    Buscar_Titulos_Incluidos();
    Buscar_Titulos_Baixados();
    Buscar_Solicitacoes_de_Verba();
    Buscar_Detalhes_do_Movimento();
    // Cleared first so that a movement without lines prints empty labels and not those of the
    // movement shown before.
    data_movimento_.clear();
    data_inclusao_.clear();
    empresa_.clear();
    tipo_.clear();
    responsavel_.clear();
    if (!cdsFI_Movimento_Item.isEmpty()) {
        cdsFI_Movimento_Item.first();
        const auto campo = [&](const char *nome) { return cdsFI_Movimento_Item.fieldByName(QString::fromLatin1(nome)); };
        data_movimento_ = vx::formatDateTime(kData, campo("Data_do_Movimento")->asDate());
        // In this format "nn" stands for the minutes, "mm" being the month.
        data_inclusao_ = vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), campo("Data_Inclusao")->asDateTime());
        empresa_ = campo("Razao_Social_Empresa")->asString().trimmed();
        tipo_ = campo("Descr_Tipo_Movimento")->asString().trimmed();
        responsavel_ = campo("Descricao_Entidade")->asString().trimmed();
    }
    std::vector<QVariantMap> linhas;
    QStringList colunas = {QStringLiteral("Secao")};
    // The order of these five calls is the order of the sections on paper. Each must be added in
    // one block, since the groups start anew when the section changes.
    Acrescentar_Secao(Linhas, cdsFI_Movimento_Item, linhas, colunas);
    Acrescentar_Secao(Incluidos, cdsFI_Movimento_Item_Titulos_Incluidos_e_Transferidos, linhas, colunas);
    Acrescentar_Secao(Baixados, cdsFI_Movimento_Item_Titulos_Baixados, linhas, colunas);
    Acrescentar_Secao(Solicitacoes, cdsFI_Movimento_Item_SV, linhas, colunas);
    Acrescentar_Secao(Detalhes, cdsFI_Movimento_Item_Detalhe, linhas, colunas);
    // Assigned into the same member and not replaced by another object, since the report was given
    // the address of rows_ in the constructor.
    rows_ = TableRows(colunas, linhas);
}

void TrptFI_Movimento::Visualizar()
{
    // Must come before layout(), which reads rows_ and the header labels.
    Preparar();
    ReportPreview janela(QrptFI_Movimento.layout(), owner_);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    // Modal, so the call returns after the window closes; the callers keep the report as a local
    // variable and rely on that.
    vx::showModal(janela);
}

void Imprimir_Movimento_com_Linhas(QWidget *owner, int ID_Movimento)
{
    TrptFI_Movimento relatorio(owner);
    relatorio.ID_Movimento_Selecionado = ID_Movimento;
    // Read here, ahead of Visualizar, to know whether there are lines. A movement without any
    // gives the message and no preview, even if other sections could have rows.
    relatorio.Buscar_Dados_Para_o_Relatorio();
    if (relatorio.cdsFI_Movimento_Item.isEmpty()) {
        vx::information(QStringLiteral("Não existem informações a serem impressas para este movimento"));
        return;
    }
    relatorio.Visualizar();
}

void registerWindows_UrptFI_Movimento()
{
    // The widget received merely carries the movement's number as a property; the preview's owner
    // is its parent. The number must be taken before the query, which puts it into the sentence.
    // The result is Accepted whatever the user does in the preview.
    vx::WindowRegistry::instance().addRunner(QStringLiteral("TrptFI_Movimento"), [](QWidget &carregador) {
        TrptFI_Movimento relatorio(carregador.parentWidget());
        vx::takeProperty(&carregador, "ID_Movimento_Selecionado", relatorio.ID_Movimento_Selecionado);
        relatorio.Buscar_Dados_Para_o_Relatorio();
        relatorio.Visualizar();
        return int(QDialog::Accepted);
    });
}
