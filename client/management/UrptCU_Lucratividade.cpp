/*
 * Lays out and previews profitability reports over invoiced items: by customer, by the customer's
 * material code, by lot, and for sales by representative group. Visualizar calls Montar, which
 * builds the page frame once and leaves the bands to each report's Montar_Bandas. Bands are only
 * described there; fields, named sums and expressions get their values later, during layout. A
 * footer reads the sums registered under its own prefix, and margin percentages come from one
 * function with two formulas. The main rows must already be open and sorted by the group keys,
 * while the optional sub-details run their own select for each master row.
 */
#include "client/management/UrptCU_Lucratividade.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

#include <span>


using namespace vx::report;
using vx::Decimal;

namespace Lucratividade {

namespace {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
const QString kQuantidade = QStringLiteral("#,###,0.000");
const QString kDinheiro = QStringLiteral("#,####,###,##0.00");
const QString kPercentual = QStringLiteral("0.00");
// Whether this is a unit value depends on the rows. The lot report multiplies it by the quantity,
// while Sentenca_Venda_por_Grupo fills the same column name with a sum of item values less ICMS,
// so that the shared column code can print either.
const QString kLiquido = QStringLiteral("Valor_Unit_Liquido_Venda");

// The field name does triple duty: it is the dataset column, the tail of the print item and sum
// names, and the column written into the SQL. Renaming one therefore changes all three. Captions
// carry accents and are read with fromUtf8; field names are plain ASCII, so campo can use
// fromLatin1.
struct Custo {
    const char *campo, *titulo;
};
using Custos = std::span<const Custo>;

// The seven costs in the column order, with their captions.
const Custo kCustos[] = {
    {"Custo_Unit_Aquisicao", "Custo Aquisição"},         {"Custo_Unit_Processos_Externos", "Custos Proc. Externos"},
    {"Custo_Unit_Processos_Internos", "Custos Proc. Internos"}, {"Custo_Unit_Embalagem", "Custo Embalagem"},
    {"Custo_Unit_Transporte", "Custo Transporte"},         {"Custo_Unit_Comissao_Vendas", "Custo Comissões"},
    {"Custo_Unit_Outras_Despesas", "Outras Despesas"},
};
// The four a sale's representative answers for.
const Custo kCustosVenda[] = {
    {"Custo_Unit_Aquisicao", "Custo Aquisição"},
    {"Custo_Unit_Processos_Externos", "Custos Proc. Externos"},
    {"Custo_Unit_Transporte", "Custo Transporte"},
    {"Custo_Unit_Comissao_Vendas", "Custo Comissões"},
};

QString campo(const char *c) { return QString::fromLatin1(c); }

// The row's total cost.
Decimal custo(const ReportContext &c, Custos custos = kCustos)
{
    // Adds the cost columns as they stand in the row, without multiplying by the quantity. That
    // suits rows already summed by the select and also unit percentages, but not a line total of
    // the lot report, which goes through totalDaLinha.
    Decimal soma;
    for (const auto &k : custos)
        soma += c.decimal(campo(k.campo));
    return soma;
}

// The total cost of a scope's sums ("<prefix><field>").
Decimal custoDe(const ReportContext &c, const QString &prefixo, Custos custos = kCustos)
{
    // Works only for a prefix whose sums were registered with the same costs: "empresa_" reads
    // "empresa_Custo_Unit_Aquisicao" and so on. Pass the same cost list to somas, linhaDeTotais
    // and the percentage expression, or the total will cover other columns than those printed.
    Decimal soma;
    for (const auto &k : custos)
        soma += c.total(prefixo + campo(k.campo));
    return soma;
}

QVariant valor(const Decimal &d) { return QVariant::fromValue(d); }

// A group header's caption and, beside it, the field it names ("Empresa:" and the trade name).
void rotuloCampo(Band &b, double y, const QString &rotulo, double larguraRotulo, const QString &campo)
{
    b.addText(QStringLiteral("qrl") + campo + QStringLiteral("_Rotulo"), {0, y, larguraRotulo, 4}, rotulo).setBold(true);
    b.addField(QStringLiteral("qrdb") + campo, {larguraRotulo, y, 120, 4}, campo).setBold(true);
}

// Gives back the item so that the caller attaches its source with setField, setTotal or
// setExpression. Position within the band and height are fixed, which keeps the figures of a row
// on one line.
TextItem &numero(Band &b, const QString &nome, double x, double largura, const QString &formato)
{
    return b.addText(nome, {x, 0.5, largura, 4}).setAlignment(kDireita).setDisplayFormat(formato);
}

// Column layout of the summed reports: quantity, net sale, the costs, margin %, margin.
struct Colunas {
    double x0;
    Custos custos = kCustos;
    // Widths shared by titles, details and totals. The columns must end within the printable
    // width: with x0 at 62 and seven costs the last one ends at 62 + 18 + 22 + 140 + 14 + 22 =
    // 278, against 281 on a landscape A4 page with margins of 8.
    static constexpr double Qtde = 18, Valor = 22, Custo = 20, Perc = 14;
    int n() const { return int(custos.size()); }
    int perc() const { return n() + 2; }
    int margem() const { return n() + 3; }
    // Left edge of a column, derived from the number of costs. With x0 at 48 and seven costs,
    // column 1 starts at 66, the first cost (2) at 88 and the last (8) at 208; margin % is column
    // 9 at 228 and the margin column 10 at 242. With four costs the margin columns become 6 and 7.
    double x(int coluna) const // 0 quantity, 1 net sale, then the costs, margin %, margin
    {
        if (coluna == 0)
            return x0;
        if (coluna == 1)
            return x0 + Qtde;
        if (coluna <= n() + 1)
            return x0 + Qtde + Valor + (coluna - 2) * Custo;
        if (coluna == perc())
            return x0 + Qtde + Valor + n() * Custo;
        return x0 + Qtde + Valor + n() * Custo + Perc;
    }
};

// The captions are 7 high, wrap and sit on the bottom edge, so captions of one and two lines share
// a base line. Callers therefore pass a y a little above that of their own single-line titles in
// the same band.
void titulos(Band &b, const Colunas &c, double y, const QString &liquido, const QString &quantidade = QStringLiteral("Qtd. Líq."))
{
    const auto titulo = [&](const QString &nome, int coluna, double largura, const QString &texto) {
        b.addText(nome, {c.x(coluna), y, largura, 7}, texto).setAlignment(Qt::AlignRight | Qt::AlignBottom).setWordWrap(true).setBold(true);
    };
    titulo(QStringLiteral("qrlTitulo_Qtde"), 0, Colunas::Qtde, quantidade);
    titulo(QStringLiteral("qrlTitulo_Liquido"), 1, Colunas::Valor, liquido);
    int i = 2;
    for (const auto &k : c.custos)
        titulo(QStringLiteral("qrlTitulo_") + campo(k.campo), i++, Colunas::Custo, QString::fromUtf8(k.titulo));
    titulo(QStringLiteral("qrlTitulo_Margem_Perc"), c.perc(), Colunas::Perc, QStringLiteral("Margem %"));
    titulo(QStringLiteral("qrlTitulo_Margem"), c.margem(), Colunas::Valor, QStringLiteral("Margem"));
}

// The sums of one scope: quantity, net sale, the costs and the margin value.
void somas(Report &r, const QString &prefixo, TotalScope escopo, Group *grupo, Custos custos = kCustos)
{
    // Registers each sum under the prefix plus the field name, which is how linhaDeTotais and
    // custoDe find it again. The prefix has to be unique per scope within a report. No margin is
    // summed: footers derive both margin figures from these sums, since percentages of rows cannot
    // be added up.
    r.addSum(prefixo + QStringLiteral("Quantidade_Item_Fat"), QStringLiteral("Quantidade_Item_Fat"), escopo, grupo);
    r.addSum(prefixo + kLiquido, kLiquido, escopo, grupo);
    for (const auto &k : custos)
        r.addSum(prefixo + campo(k.campo), campo(k.campo), escopo, grupo);
}

// A line of a scope's sums, its margin % given.
void linhaDeTotais(Band &b, const Colunas &c, const QString &prefixo, Expression percentual)
{
    // Needs somas to have been called for the same prefix and the same costs. The percentage is
    // passed in because scopes differ in formula, while the margin value is the same everywhere:
    // summed net sale less summed costs.
    numero(b, prefixo + QStringLiteral("qrlQtde"), c.x(0), Colunas::Qtde, kQuantidade).setTotal(prefixo + QStringLiteral("Quantidade_Item_Fat"));
    numero(b, prefixo + QStringLiteral("qrlLiquido"), c.x(1), Colunas::Valor, kDinheiro).setTotal(prefixo + kLiquido);
    int i = 2;
    for (const auto &k : c.custos)
        numero(b, prefixo + QStringLiteral("qrl") + campo(k.campo), c.x(i++), Colunas::Custo, kDinheiro).setTotal(prefixo + campo(k.campo));
    numero(b, prefixo + QStringLiteral("qrlMargem_Perc"), c.x(c.perc()), Colunas::Perc, kPercentual).setExpression(std::move(percentual));
    // The expression runs during layout, after Montar_Bandas has returned and its Colunas is gone,
    // so prefix and cost span are captured by value. Copying the span is enough because it points
    // at the static cost arrays; a span over a local list would dangle.
    numero(b, prefixo + QStringLiteral("qrlMargem"), c.x(c.margem()), Colunas::Valor, kDinheiro)
        .setExpression([prefixo, custos = c.custos](const ReportContext &x) { return valor(x.total(prefixo + kLiquido) - custoDe(x, prefixo, custos)); });
}

// The detail of the summed reports: the row's values, margin % (two-way by the row's type, or
// on cost) and margin value.
void linhaDeValores(Band &b, const Colunas &c, const QString &percentualFormato, bool porTipo = true, const QString &prefixo = {})
{
    // The prefix only alters item names, so that a second band in the same report can carry the
    // same columns; the dataset fields read stay unprefixed. The figures are printed unweighted,
    // and the margin is net sale less costs of that one row.
    numero(b, prefixo + QStringLiteral("qrdbQuantidade_Item_Fat"), c.x(0), Colunas::Qtde, kQuantidade).setField(QStringLiteral("Quantidade_Item_Fat"));
    numero(b, prefixo + QStringLiteral("qrdbValor_Unit_Liquido_Venda"), c.x(1), Colunas::Valor, kDinheiro).setField(kLiquido);
    int i = 2;
    for (const auto &k : c.custos)
        numero(b, prefixo + QStringLiteral("qrdb") + campo(k.campo), c.x(i++), Colunas::Custo, kDinheiro).setField(campo(k.campo));
    numero(b, prefixo + QStringLiteral("qrlMargem_Perc"), c.x(c.perc()), Colunas::Perc, percentualFormato)
        .setExpression([porTipo, custos = c.custos](const ReportContext &x) {
            // With porTipo false the type column is not read at all and the on-cost formula
            // applies. The selects of Sentenca_Venda_por_Grupo need this, as they filter on
            // 'Venda' and return no Tipo_de_Operacao column.
            const QString tipo = porTipo ? x.text(QStringLiteral("Tipo_de_Operacao")) : QStringLiteral("Venda");
            return Margem_Percentual(tipo, x.decimal(kLiquido), custo(x, custos));
        });
    numero(b, prefixo + QStringLiteral("qrlMargem"), c.x(c.margem()), Colunas::Valor, kDinheiro).setExpression([custos = c.custos](const ReportContext &x) {
        return valor(x.decimal(kLiquido) - custo(x, custos));
    });
}

// The two-way margin of a scope's sums, the type being the current row's.
Expression duasVias(const QString &prefixo)
{
    // Takes the formula from a single row's type but applies it to the whole scope, so it fits
    // scopes holding one type, as when the type is part of the group key or of an enclosing group.
    return [prefixo](const ReportContext &x) {
        return Margem_Percentual(x.text(QStringLiteral("Tipo_de_Operacao")), x.total(prefixo + kLiquido), custoDe(x, prefixo));
    };
}

// For scopes in which types may be mixed, such as a grand total, or whose select has only sales:
// the formula does not depend on a row.
Expression sobreCusto(const QString &prefixo, Custos custos = kCustos)
{
    return [prefixo, custos](const ReportContext &x) { return Margem_sobre_Custo(x.total(prefixo + kLiquido), custoDe(x, prefixo, custos)); };
}

} // namespace

// For "Venda" the margin is a percentage of cost, for any other type a percentage of the net
// value. Net 150 and cost 100 give (150 - 100) * 100 / 100 = 50 for a sale, but 100 - 100 * 100 /
// 150 = 33.33 otherwise. The type is trimmed first, so padding from a fixed-width column does not
// switch the formula.
QVariant Margem_Percentual(const QString &Tipo_de_Operacao, const Decimal &Liquido, const Decimal &Custo)
{
    const Decimal cem(100);
    if (Tipo_de_Operacao.trimmed() == QLatin1String("Venda")) {
        // Each formula has its own divisor to guard: cost here, net value below. A zero divisor
        // yields an empty QVariant instead of a number, which keeps "no margin can be stated"
        // apart from a real 0 %.
        if (Custo.isZero())
            return {};
        return valor((Liquido - Custo) * cem / Custo);
    }
    if (Liquido.isZero())
        return {};
    return valor(cem - Custo * cem / Liquido);
}

QVariant Margem_sobre_Custo(const Decimal &Liquido, const Decimal &Custo) { return Margem_Percentual(QStringLiteral("Venda"), Liquido, Custo); }

} // namespace Lucratividade

// ---- The family

TrptCU_Lucratividade::TrptCU_Lucratividade(QWidget *owner, const QString &Titulo, const QString &Cabecalho, Orientation orientacao)
    : owner_(owner), rows_(cdsCUrpt_Mensal_Faturamento), titulo_(Titulo), cabecalho_(Cabecalho), orientacao_(orientacao)
{
}

// Builds the report on the first call and returns the same one afterwards, since adding the bands
// twice would duplicate items, groups and sums. Whatever is read while building, such as Periodo
// and the flags for the optional sub-details, must be set before that first call; later changes
// have no effect on the bands.
Report &TrptCU_Lucratividade::Montar()
{
    Report &r = qrptCU_Lucratividade;
    if (montado_)
        return r;
    montado_ = true;
    r.setTitle(titulo_);
    r.setPageSetup(PageSetup::a4(orientacao_).setMargins(8, 8, 8, 8));
    QFont fonte = r.defaultFont();
    fonte.setPointSizeF(6.5);
    r.setDefaultFont(fonte);
    r.setSource(&rows_);
    // Must follow setPageSetup: the printable width depends on orientation and margins, and the
    // header, footer and bands are all placed by it.
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(14);
    cabecalho.addText(QStringLiteral("qrlEmpresa"), {0, 0, largura, 4}, frmMain->Nome_Empresa_Atual).setBold(true);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 4, largura, 5}, cabecalho_).setFontSize(11).setBold(true);
    cabecalho.addText(QStringLiteral("qrlPeriodo"), {0, 9.5, largura, 4}, Periodo);

    Band &rodape = r.pageFooter();
    rodape.setHeight(6);
    rodape.addHorizontalLine(QStringLiteral("qrlLinha_Rodape"), 0, 0.5, largura);
    // The time is put in as finished text, so it is when the report was built, and a second
    // preview of the same object shows it again.
    rodape.addText(QStringLiteral("qrlData_Hora"), {0, 1.5, 40, 4}, vx::now().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    rodape.addText(QStringLiteral("qrlResponsavel"), {45, 1.5, 120, 4},
                   QStringLiteral("Responsável Impressão: ") + Retornar_Descricao_Entidade(frmMain->Entidade_Atual));
    rodape.addText(QStringLiteral("qrlPagina"), {largura - 40, 1.5, 40, 4}).setPageNumber(QStringLiteral("Página : %1")).setAlignment(Qt::AlignRight);

    Montar_Bandas(r, largura);
    return r;
}

void TrptCU_Lucratividade::Visualizar()
{
    // Layout is done on every call, whereas Montar builds only once. The preview is a local
    // object, which works because showModal holds this function until the window closes.
    ReportPreview janela(Montar().layout(), owner_);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    vx::showModal(janela);
}

// ---- Per customer

TrptCU_Lucratividade_Cliente::TrptCU_Lucratividade_Cliente(QWidget *owner)
    : TrptCU_Lucratividade(owner, QStringLiteral("Relatório de Lucratividade por Cliente"),
                           QStringLiteral("Relatório de Lucratividade por Cliente (Custos)"))
{
}

void TrptCU_Lucratividade_Cliente::Montar_Bandas(Report &r, double largura)
{
    namespace L = Lucratividade;
    const L::Colunas c{48};
    // The type is the outer group and the company the inner one, so the rows have to be sorted by
    // type, then company; otherwise a group would restart and its total would be split. The
    // nesting also means that each company footer covers one type only, which duasVias relies on.
    Group &tipo = r.addGroup(QStringLiteral("grpTipo_de_Operacao"));
    tipo.setKeyField(QStringLiteral("Tipo_de_Operacao"));
    tipo.header().setHeight(6);
    L::rotuloCampo(tipo.header(), 1, QStringLiteral("Tipo de Operação:"), 30, QStringLiteral("Tipo_de_Operacao"));
    Group &empresa = r.addGroup(QStringLiteral("grpEmpresa"));
    empresa.setKeyField(QStringLiteral("ID_Empresa"));
    Band &eh = empresa.header();
    eh.setHeight(13);
    L::rotuloCampo(eh, 1, QStringLiteral("Empresa:"), 20, QStringLiteral("Nome_Fantasia_Empresa"));
    eh.addText(QStringLiteral("qrlCliente"), {0, 8, 46, 4}, QStringLiteral("Cliente")).setBold(true);
    L::titulos(eh, c, 5.5, QStringLiteral("Valor Líquido Venda"));

    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    detalhe.addField(QStringLiteral("qrdbNome_Fantasia"), {0, 0.5, 46, 4}, QStringLiteral("Nome_Fantasia"));
    L::linhaDeValores(detalhe, c, QStringLiteral("#,##0.00"));

    L::somas(r, QStringLiteral("tipo_"), TotalScope::Group, &tipo);
    L::somas(r, QStringLiteral("empresa_"), TotalScope::Group, &empresa);
    L::somas(r, QStringLiteral("geral_"), TotalScope::Report, nullptr);
    // Shared by the three closing bands, which differ in caption, sum prefix and percentage
    // formula. The rule starts at the quantity column and runs to the right edge, leaving the
    // caption free.
    const auto rodape = [&](Band &b, const QString &nome, const QString &texto, const QString &prefixo, Expression percentual) {
        b.setHeight(6);
        b.addHorizontalLine(nome + QStringLiteral("_Linha"), c.x(0), 0.2, largura - c.x(0));
        b.addText(nome, {0, 0.5, 46, 4}, texto).setBold(true);
        L::linhaDeTotais(b, c, prefixo, std::move(percentual));
    };
    rodape(empresa.footer(), QStringLiteral("qrlTotal_Empresa"), QStringLiteral("TOTAL EMPRESA:"), QStringLiteral("empresa_"),
           L::duasVias(QStringLiteral("empresa_")));
    rodape(tipo.footer(), QStringLiteral("qrlTotal_Tipo"), QStringLiteral("TOTAL TIPO OPERAÇÃO:"), QStringLiteral("tipo_"),
           L::duasVias(QStringLiteral("tipo_")));
    // The grand total spans all types of operation, so no single row's type could choose the
    // formula; it is stated on cost.
    rodape(r.summary(), QStringLiteral("qrlTotal_Geral"), QStringLiteral("TOTAL GERAL"), QStringLiteral("geral_"),
           L::sobreCusto(QStringLiteral("geral_")));
}

// ---- Per customer material code

TrptCU_Lucratividade_Cliente_Codigo_Material_Cliente::TrptCU_Lucratividade_Cliente_Codigo_Material_Cliente(QWidget *owner)
    : TrptCU_Lucratividade(owner, QStringLiteral("Relatório de Lucratividade por Cliente e Código Material Cliente"),
                           QStringLiteral("Relatório de Lucratividade por Cliente e Código Material no Cliente (Custos)"))
{
}

void TrptCU_Lucratividade_Cliente_Codigo_Material_Cliente::Montar_Bandas(Report &r, double largura)
{
    namespace L = Lucratividade;
    const L::Colunas c{62};
    Group &empresa = r.addGroup(QStringLiteral("grpEmpresa_Tipo"));
    // One break for company and type together: a change in either closes the group. The separator
    // keeps the two parts apart, so that joined values cannot coincide by accident. Customers
    // nested inside therefore have one type each, and their footer can use the formula by type.
    empresa.setKey([](const ReportContext &x) {
        return QVariant(x.text(QStringLiteral("ID_Empresa")) + QLatin1Char('|') + x.text(QStringLiteral("Tipo_de_Operacao")));
    });
    Band &eh = empresa.header();
    eh.setHeight(10);
    L::rotuloCampo(eh, 1, QStringLiteral("Empresa:"), 20, QStringLiteral("Nome_Fantasia_Empresa"));
    L::rotuloCampo(eh, 5, QStringLiteral("Tipo de Operação:"), 30, QStringLiteral("Tipo_de_Operacao"));
    Group &cliente = r.addGroup(QStringLiteral("grpCliente"));
    cliente.setKeyField(QStringLiteral("ID_Terceiro"));
    Band &ch = cliente.header();
    ch.setHeight(13);
    L::rotuloCampo(ch, 1, QStringLiteral("Cliente: "), 12, QStringLiteral("Nome_Fantasia"));
    ch.addText(QStringLiteral("qrlCodigo_Material"), {0, 8, 22, 4}, QStringLiteral("Cod. Mat. Cliente")).setBold(true);
    ch.addText(QStringLiteral("qrlDescricao"), {22, 8, 38, 4}, QStringLiteral("Descricao")).setBold(true);
    L::titulos(ch, c, 5.5, QStringLiteral("Vlr Líq. Venda"));

    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    detalhe.addField(QStringLiteral("qrdbCodigo_Material_no_Cliente"), {0, 0.5, 22, 4}, QStringLiteral("Codigo_Material_no_Cliente"));
    detalhe.addField(QStringLiteral("qrdbDescricao_Material_PV"), {22, 0.5, 38, 4}, QStringLiteral("Descricao_Material_PV"));
    L::linhaDeValores(detalhe, c, L::kPercentual);

    L::somas(r, QStringLiteral("cliente_"), TotalScope::Group, &cliente);
    L::somas(r, QStringLiteral("empresa_"), TotalScope::Group, &empresa);
    L::somas(r, QStringLiteral("geral_"), TotalScope::Report, nullptr);
    Band &cf = cliente.footer();
    cf.setHeight(6);
    // The caption is an expression because the name changes from group to group; text given to
    // addText directly would be fixed when the report is built. Captured values are unnecessary,
    // as everything is read from the context.
    cf.addText(QStringLiteral("qrlTotal_Cliente"), {0, 0.5, 60, 4}).setBold(true).setExpression([](const ReportContext &x) {
        return QVariant(QStringLiteral("TOTAL ") + x.text(QStringLiteral("Nome_Fantasia")).trimmed());
    });
    L::linhaDeTotais(cf, c, QStringLiteral("cliente_"), L::duasVias(QStringLiteral("cliente_")));
    Band &ef = empresa.footer();
    // Twice the usual footer height in order to hold a second caption line with the type, since
    // this group stands for a company and type pair.
    ef.setHeight(10);
    ef.addHorizontalLine(QStringLiteral("qrlTotal_Empresa_Linha"), c.x(0), 0.2, largura - c.x(0));
    ef.addText(QStringLiteral("qrlTotal_Empresa"), {0, 0.5, 60, 4}).setBold(true).setExpression([](const ReportContext &x) {
        return QVariant(QStringLiteral("TOTAL Empresa: ") + x.text(QStringLiteral("Nome_Fantasia_Empresa")).trimmed());
    });
    ef.addText(QStringLiteral("qrlTotal_Tipo"), {0, 5, 60, 4}).setBold(true).setExpression([](const ReportContext &x) {
        return QVariant(QStringLiteral("Tipo de Operação: ") + x.text(QStringLiteral("Tipo_de_Operacao")).trimmed());
    });
    L::linhaDeTotais(ef, c, QStringLiteral("empresa_"), L::sobreCusto(QStringLiteral("empresa_")));
    Band &s = r.summary();
    s.setHeight(6);
    s.addText(QStringLiteral("qrlTotal_Geral"), {0, 0.5, 60, 4}, QStringLiteral("TOTAL GERAL")).setBold(true);
    L::linhaDeTotais(s, c, QStringLiteral("geral_"), L::sobreCusto(QStringLiteral("geral_")));
}

// ---- Per invoice item and lot

namespace {

// Left edges of the lot report: invoice, lot, description, type, quantity, then for the net
// sale and each cost a unit and a total column, margin % and margin value.
struct ColunasLote {
    // Eight pairs of unit and total columns, 22 wide each, follow the five text and quantity
    // columns. Pair 0 starts at 81 with its total at 91, pair 7 at 235. The percentage is then at
    // 81 + 8 * 22 = 257 and the margin at 267, ending at 281, the full landscape A4 width inside
    // margins of 8, so there is no room for another pair.
    static constexpr double Unit = 10, Total = 12, x0 = 81;
    static double unitario(int i) { return x0 + i * (Unit + Total); }
    static double total(int i) { return unitario(i) + Unit; }
    static double percentual() { return x0 + 8 * (Unit + Total); }
    static double margem() { return percentual() + 10; }
};

// Index 0 is the net sale and 1 to 7 are the entries of kCustos, shifted by one. The loops up to 8
// in this report and the 8 in percentual() rest on there being exactly seven costs, so a change to
// kCustos has to be carried through to them.
QString campoValor(int i) { return i == 0 ? Lucratividade::kLiquido : Lucratividade::campo(Lucratividade::kCustos[i - 1].campo); }

// Turns the unit value of a row into its line value: quantity 10 at a net unit value of 15 gives
// 150. Margin, line totals and the weighted sums all go through here.
Decimal totalDaLinha(const ReportContext &x, int i) { return x.decimal(QStringLiteral("Quantidade_Item_Fat")) * x.decimal(campoValor(i)); }

} // namespace

TrptCU_Lucratividade_Cliente_Lote::TrptCU_Lucratividade_Cliente_Lote(QWidget *owner)
    : TrptCU_Lucratividade(owner, QStringLiteral("Relatório de Lucratividade por Cliente e Lote"),
                           QStringLiteral("Relatório de Lucratividade por Cliente e Lote (Custos)")),
      processos_(cdsCUMensal_Faturamento_por_Processo)
{
}

// Selects the processes of the item on which the main dataset currently stands, so it must be
// called while that row is current. The joined billing row is matched on invoice item and then
// narrowed by lot series and lot; without the lot conditions an item billed from several lots
// would repeat its processes once per lot. The Max in the third-party lookups ensures that each
// subselect returns a single value.
void TrptCU_Lucratividade_Cliente_Lote::Abrir_Processos()
{
    const auto chave = [this](const char *c) { return vx::sqlNumber(cdsCUrpt_Mensal_Faturamento.fieldByName(QString::fromLatin1(c))->asInteger()); };
    // The kind of each process row: a production receipt names its order's process, a
    // remittance invoice is the exit to the processor, a goods receipt the process its
    // purchase order serves.
    const QString sql =
        QStringLiteral(
            "Select R.Descricao_Resu_Recurso, Case When P.ID_Ordem_Producao_Receb Is Not Null Then (Select TP.Descricao_Resumida_Processo "
            "From PR_Ordem_Producao_Receb OR1, PR_Ordem_Producao_Processo OP, PR_Tipo_Processo TP Where OR1.ID_Ordem_Producao_Receb = "
            "P.ID_Ordem_Producao_Receb and OP.ID_Ordem_Producao = OR1.ID_Ordem_Producao and OP.ID_Ordem_Producao_Proc = "
            "OR1.ID_Ordem_Producao_Proc and TP.ID_Tipo_Processo = OP.ID_Tipo_Processo) When P.NF_Remessa_Numero Is Not Null Then "
            "'Saída Beneficiamento' Else (Select TP.Descricao_Resumida_Processo From CO_Recebimento_Item RI, CO_Pedido C, "
            "PR_Ordem_Producao_Processo OP, PR_Tipo_Processo TP Where RI.ID_Recebimento = P.ID_Recebimento and RI.ID_Recebimento_Item = "
            "P.ID_Recebimento_Item and C.ID_Pedido_Compra = RI.ID_Pedido_Compra and OP.ID_Ordem_Producao = C.ID_Ordem_Producao and "
            "OP.ID_Ordem_Producao_Proc = C.ID_OrdProd_Processo and TP.ID_Tipo_Processo = OP.ID_Tipo_Processo) End as Descr_Tipo_de_Processo, "
            "Case When P.NF_Remessa_Numero Is Not Null Then (Select Max(T.Nome_Fantasia) From FA_Nota_Fiscal NR, PG_Terceiro T Where "
            "Cast(NR.ID_Serie as varchar(3)) = P.NF_Remessa_Serie and NR.ID_Nota_Fiscal = P.NF_Remessa_Numero and T.ID_Terceiro = "
            "NR.ID_Terceiro) Else (Select Max(T.Nome_Fantasia) From CO_Recebimento RC, PG_Terceiro T Where RC.ID_Recebimento = "
            "P.ID_Recebimento and T.ID_Terceiro = RC.ID_Terceiro) End as Nome_Fantasia_Terceiro, IsNull(P.Custo_Unit_Processo, 0) as "
            "Custo_Unit_Processo, IsNull(P.Custo_Unit_Processo_Transporte, 0) as Custo_Unit_Processo_Transporte, "
            "IsNull(P.Custo_Unit_Processo, 0) * IsNull(A.Quantidade_Item_Fat, 0) as Custo_Total_Processo "
            "From CU_Mensal_Faturamento_Processo P Inner Join CU_Mensal_Faturamento A On A.ID_Empresa = P.ID_Empresa and A.ID_Serie = "
            "P.ID_Serie and A.ID_Nota_Fiscal = P.ID_Nota_Fiscal and A.ID_Nota_Fiscal_Item = P.ID_Nota_Fiscal_Item "
            "Left Join PR_Recurso R On R.ID_Recurso = P.ID_Recurso Where P.ID_Empresa = ")
        + chave("ID_Empresa") + QStringLiteral(" and P.ID_Serie = ") + chave("ID_Serie") + QStringLiteral(" and P.ID_Nota_Fiscal = ")
        + chave("ID_Nota_Fiscal") + QStringLiteral(" and P.ID_Nota_Fiscal_Item = ") + chave("ID_Nota_Fiscal_Item")
        + QStringLiteral(" and A.Serie_Lote = ") + vx::sqlText(cdsCUrpt_Mensal_Faturamento.fieldByName(QStringLiteral("Serie_Lote"))->asString())
        + QStringLiteral(" and A.ID_Lote = ") + chave("ID_Lote") + QStringLiteral(" Order By P.ID_Mensal_Faturamento_Processo");
    // The first call has no connection yet and opens the dataset with its server and provider
    // names; the calls for later items only pass the new select to the dataset already connected.
    if (cdsCUMensal_Faturamento_por_Processo.connection())
        Reabrir_Tabela(cdsCUMensal_Faturamento_por_Processo, sql);
    else
        Abrir_Tabela(cdsCUMensal_Faturamento_por_Processo, QStringLiteral("SCT"), QStringLiteral("dspCU_Mensal_Faturamento_Processo"), sql);
}

void TrptCU_Lucratividade_Cliente_Lote::Montar_Bandas(Report &r, double largura)
{
    namespace L = Lucratividade;
    using C = ColunasLote;
    // Company encloses customer, so rows must be sorted by company and then customer. The type of
    // operation is not a group here but a column of the detail, which is why the company and grand
    // totals use the on-cost percentage.
    Group &empresa = r.addGroup(QStringLiteral("grpEmpresa"));
    empresa.setKeyField(QStringLiteral("ID_Empresa"));
    empresa.header().setHeight(6);
    L::rotuloCampo(empresa.header(), 1, QStringLiteral("Empresa:"), 20, QStringLiteral("Nome_Fantasia_Empresa"));
    Group &cliente = r.addGroup(QStringLiteral("grpCliente"));
    cliente.setKeyField(QStringLiteral("ID_Terceiro"));
    Band &ch = cliente.header();
    ch.setHeight(17);
    L::rotuloCampo(ch, 1, QStringLiteral("Cliente: "), 12, QStringLiteral("Nome_Fantasia"));
    const auto titulo = [&ch](const QString &nome, double x, double y, double w, const QString &texto, Qt::Alignment a = L::kDireita) {
        ch.addText(nome, {x, y, w, 4}, texto).setBold(true).setAlignment(a).setWordWrap(true);
    };
    const Qt::Alignment esquerda = Qt::AlignLeft | Qt::AlignVCenter;
    titulo(QStringLiteral("qrlNota_Fiscal"), 0, 12, 13, QStringLiteral("N.F."), esquerda);
    titulo(QStringLiteral("qrlLote"), 13, 12, 12, QStringLiteral("Lote"), esquerda);
    titulo(QStringLiteral("qrlDescricao"), 25, 12, 28, QStringLiteral("Descrição"), esquerda);
    titulo(QStringLiteral("qrlOperacao"), 53, 12, 16, QStringLiteral("Operação"), esquerda);
    titulo(QStringLiteral("qrlTitulo_Qtde"), 69, 12, 12, QStringLiteral("Qtd. Líq."));
    // Each pair gets a caption centred over both of its columns, with "Unitário" and "Total"
    // beneath. Item names are built from the field name, which keeps them distinct across the
    // eight rounds.
    for (int i = 0; i < 8; ++i) {
        const QString nome = campoValor(i);
        ch.addText(QStringLiteral("qrlTitulo_") + nome, {C::unitario(i), 5.5, C::Unit + C::Total, 6},
                   i == 0 ? QStringLiteral("Valor Líquida Venda") : QString::fromUtf8(L::kCustos[i - 1].titulo))
            .setBold(true).setAlignment(Qt::AlignHCenter | Qt::AlignBottom).setWordWrap(true);
        titulo(QStringLiteral("qrlTitulo_Unitario_") + nome, C::unitario(i), 12, C::Unit, QStringLiteral("Unitário"));
        titulo(QStringLiteral("qrlTitulo_Total_") + nome, C::total(i), 12, C::Total, QStringLiteral("Total"));
    }
    ch.addText(QStringLiteral("qrlTitulo_Margem"), {C::percentual(), 7.5, 24, 4}, QStringLiteral("Margem")).setBold(true).setAlignment(Qt::AlignHCenter);
    titulo(QStringLiteral("qrlPercentual"), C::percentual(), 12, 10, QStringLiteral("Percentual"));
    titulo(QStringLiteral("qrlValor"), C::margem(), 12, 14, QStringLiteral("Valor"));

    Band &d = r.detail();
    d.setHeight(5);
    d.addField(QStringLiteral("qrdbNota_Fiscal"), {0, 0.5, 13, 4}, QStringLiteral("Nota_Fiscal"));
    d.addField(QStringLiteral("qrdbNumero_do_Lote"), {13, 0.5, 12, 4}, QStringLiteral("Numero_do_Lote"));
    d.addField(QStringLiteral("qrdbDescricao_Lote"), {25, 0.5, 28, 4}, QStringLiteral("Descricao_Lote"));
    d.addField(QStringLiteral("qrdbTipo_de_Operacao"), {53, 0.5, 16, 4}, QStringLiteral("Tipo_de_Operacao"));
    L::numero(d, QStringLiteral("qrdbQuantidade_Item_Fat"), 69, 12, L::kQuantidade).setField(QStringLiteral("Quantidade_Item_Fat"));
    for (int i = 0; i < 8; ++i) {
        L::numero(d, QStringLiteral("qrdb") + campoValor(i), C::unitario(i), C::Unit, L::kDinheiro).setField(campoValor(i));
        L::numero(d, QStringLiteral("qrlTotal_") + campoValor(i), C::total(i), C::Total, L::kDinheiro).setExpression([i](const ReportContext &x) {
            return L::valor(totalDaLinha(x, i));
        });
    }
    // Computed on unit values, as the quantity cancels out of the ratio. A sale of 10 at net 15
    // with costs of 5 gives (15 - 5) * 100 / 5 = 200, the same as (150 - 50) * 100 / 50.
    L::numero(d, QStringLiteral("qrlMargem_Perc"), C::percentual(), 10, L::kPercentual).setExpression([](const ReportContext &x) {
        return L::Margem_Percentual(x.text(QStringLiteral("Tipo_de_Operacao")), x.decimal(L::kLiquido), L::custo(x));
    });
    L::numero(d, QStringLiteral("qrlMargem"), C::margem(), 14, L::kDinheiro).setExpression([](const ReportContext &x) {
        // Starts from the line's net sale and takes off the seven line costs, so this is the
        // margin of the whole quantity, not of one unit: 150 less 50 is 100 in the example above.
        Decimal margem = totalDaLinha(x, 0);
        for (int i = 1; i < 8; ++i)
            margem -= totalDaLinha(x, i);
        return L::valor(margem);
    });

    // The sums of the quantity-weighted values per scope, and the customer's sums of the unit values.
    const auto somas = [&r](const QString &prefixo, TotalScope escopo, Group *grupo) {
        // Sums an expression, not a field, because the dataset holds unit values and the line
        // total exists only as a product. The index is captured by value, since the loop is long
        // finished when layout evaluates it. These names match those custoDe looks up.
        for (int i = 0; i < 8; ++i)
            r.addSum(prefixo + campoValor(i), [i](const ReportContext &x) { return L::valor(totalDaLinha(x, i)); }, escopo, grupo);
        r.addSum(prefixo + QStringLiteral("Quantidade_Item_Fat"), QStringLiteral("Quantidade_Item_Fat"), escopo, grupo);
    };
    somas(QStringLiteral("cliente_"), TotalScope::Group, &cliente);
    somas(QStringLiteral("empresa_"), TotalScope::Group, &empresa);
    somas(QStringLiteral("geral_"), TotalScope::Report, nullptr);
    // Plain sums of the unit values under a second prefix, read only by the percentage of the
    // customer footer. They need a prefix of their own because "cliente_" already holds the
    // weighted sums of the same fields.
    for (int i = 0; i < 8; ++i)
        r.addSum(QStringLiteral("cliente_unitario_") + campoValor(i), campoValor(i), TotalScope::Group, &cliente);

    // Fills only the total column of each pair and leaves the unit columns blank. The margin value
    // comes from the weighted sums of the prefix, whichever formula the caller passes for the
    // percentage.
    const auto totais = [&](Band &b, const QString &prefixo, Expression percentual) {
        b.setHeight(6);
        b.addHorizontalLine(prefixo + QStringLiteral("qrlLinha"), 69, 0.2, largura - 69);
        L::numero(b, prefixo + QStringLiteral("qrlQtde"), 69, 12, L::kQuantidade).setTotal(prefixo + QStringLiteral("Quantidade_Item_Fat"));
        for (int i = 0; i < 8; ++i)
            L::numero(b, prefixo + QStringLiteral("qrlTotal_") + campoValor(i), C::total(i), C::Total, L::kDinheiro).setTotal(prefixo + campoValor(i));
        L::numero(b, prefixo + QStringLiteral("qrlMargem_Perc"), C::percentual(), 10, L::kPercentual).setExpression(std::move(percentual));
        L::numero(b, prefixo + QStringLiteral("qrlMargem"), C::margem(), 14, L::kDinheiro).setExpression([prefixo](const ReportContext &x) {
            return L::valor(x.total(prefixo + L::kLiquido) - L::custoDe(x, prefixo));
        });
    };
    Band &cf = cliente.footer();
    cf.addText(QStringLiteral("qrlTotal_Cliente"), {0, 0.5, 68, 4}).setBold(true).setExpression([](const ReportContext &x) {
        return QVariant(QStringLiteral("TOTAL ") + x.text(QStringLiteral("Nome_Fantasia")).trimmed());
    });
    // On cost for "Venda"; for the other type on the sums of the unit values.
    totais(cf, QStringLiteral("cliente_"), [](const ReportContext &x) {
        // Unit sums let each item count alike, whatever its quantity. Take items of quantity 1
        // (net 10, cost 5) and quantity 9 (net 10, cost 8): the unit sums give 100 - 13 * 100 / 20
        // = 35, while the weighted ones would give 100 - 77 * 100 / 100 = 23. The margin value
        // printed beside it stays weighted.
        const bool venda = x.text(QStringLiteral("Tipo_de_Operacao")).trimmed() == QLatin1String("Venda");
        const QString prefixo = venda ? QStringLiteral("cliente_") : QStringLiteral("cliente_unitario_");
        return L::Margem_Percentual(x.text(QStringLiteral("Tipo_de_Operacao")), x.total(prefixo + L::kLiquido), L::custoDe(x, prefixo));
    });
    Band &ef = empresa.footer();
    ef.addText(QStringLiteral("qrlTotal_Empresa"), {0, 0.5, 68, 4}, QStringLiteral("Total Empresa")).setBold(true);
    totais(ef, QStringLiteral("empresa_"), L::sobreCusto(QStringLiteral("empresa_")));
    Band &s = r.summary();
    s.addText(QStringLiteral("qrlTotal_Geral"), {0, 0.5, 68, 4}, QStringLiteral("TOTAL GERAL")).setBold(true);
    totais(s, QStringLiteral("geral_"), L::sobreCusto(QStringLiteral("geral_")));

    // The processes of each item, only when asked and when it has any.
    if (!Detalhar_Impressao_Processo)
        return;
    SubDetail &processos = r.addSubDetail(QStringLiteral("qrsdProcessos"), &processos_);
    // Runs for each item before its sub-detail prints: the select is reopened for that item, then
    // the band is switched on or off by the result. It has to be set both ways every time, since a
    // band disabled by one item would otherwise stay off for the next.
    processos.onMasterRow = [this, &processos](const ReportContext &) {
        Abrir_Processos();
        processos.band().setEnabled(!cdsCUMensal_Faturamento_por_Processo.isEmpty());
    };
    Band &p = processos.band();
    p.setHeight(5);
    const auto texto = [&p](const QString &nome, double x, double w, const QString &rotulo, const QString &campo) {
        // Label and value share one text item. Of the three texts only the third party loses its
        // label when empty, as on a process row with neither a remittance invoice nor a goods
        // receipt. Both strings are captured by value, because the expression outlives this
        // helper's arguments.
        p.addText(nome, {x, 0.5, w, 4}).setExpression([rotulo, campo](const ReportContext &c) {
            const QString t = c.text(campo).trimmed();
            return QVariant(t.isEmpty() && campo == QLatin1String("Nome_Fantasia_Terceiro") ? QString() : rotulo + t);
        });
    };
    texto(QStringLiteral("qrlRecurso"), 13, 45, QStringLiteral("Recurso : "), QStringLiteral("Descricao_Resu_Recurso"));
    texto(QStringLiteral("qrlTerceiro"), 58, 60, QStringLiteral("Terceiro : "), QStringLiteral("Nome_Fantasia_Terceiro"));
    texto(QStringLiteral("qrlTipo_de_Processo"), 118, 55, QStringLiteral("Tipo de Processo : "), QStringLiteral("Descr_Tipo_de_Processo"));
    const auto custoProcesso = [&p](const QString &nome, double x, const QString &rotulo, const QString &campo) {
        // Formatted by hand because the label and the number form one string, so a display format
        // on the item could not reach the number.
        p.addText(nome, {x, 0.5, 55, 4}).setExpression([rotulo, campo](const ReportContext &c) {
            return QVariant(rotulo + vx::formatFloat(L::kDinheiro, c.decimal(campo)));
        });
    };
    custoProcesso(QStringLiteral("qrlCusto_Unit_Processo"), 173, QStringLiteral("Custo Unitário Processo: "), QStringLiteral("Custo_Unit_Processo"));
    custoProcesso(QStringLiteral("qrlCusto_Unit_Processo_Transporte"), 228, QStringLiteral("Custo Unitário Transporte: "),
                  QStringLiteral("Custo_Unit_Processo_Transporte"));
}

// ---- The sales per representative group

QString Lucratividade::Sentenca_Venda_por_Grupo(Venda_por por, const Filtro_Venda &f)
{
    // The company layout has room for all seven costs, the other two use the four sales costs.
    // Both arms are converted to spans explicitly: arrays of different sizes would decay to plain
    // pointers and lose their length.
    const Custos custos = por == Venda_por::Empresa ? Custos(kCustos) : Custos(kCustosVenda);
    // Used both in the inner select and in its Group By, so the plain columns always match the
    // grouping. The representative's CNPJ is included although no band prints it: Abrir_Detalhe
    // reads it from the current row to find that representative's companies.
    QString agrupamento;
    switch (por) {
    case Venda_por::Empresa:
        agrupamento = QStringLiteral("D.Descricao_Representante_Grupo, E.Nome_Fantasia_Empresa");
        break;
    case Venda_por::Representante:
        agrupamento = QStringLiteral("D.Descricao_Representante_Grupo, C.Nome_Razao_Representante, C.CNPJ_CPF_Representante");
        break;
    case Venda_por::Empresa_do_Representante:
        agrupamento = QStringLiteral("E.Nome_Fantasia_Empresa");
        break;
    }
    QString somas = QStringLiteral("Sum(IsNull(A.Quantidade_Item_Fat, 0)) as Quantidade_Item_Fat");
    QString custo;
    // Weights each unit cost by the quantity before summing, and keeps the unit column's name for
    // the result. Quantities 10 at 3 and 5 at 4 give 30 + 20 = 50 in "Custo_Unit_...". Readers of
    // these rows must not multiply by the quantity again. The same loop builds the cost total over
    // the outer alias X.
    for (const auto &k : custos) {
        const QString nome = campo(k.campo);
        somas += QStringLiteral(", Sum(IsNull(A.") + nome + QStringLiteral(", 0) * IsNull(A.Quantidade_Item_Fat, 0)) as ") + nome;
        custo += (custo.isEmpty() ? QString() : QStringLiteral(" + ")) + QStringLiteral("X.") + nome;
    }
    // The representatives: of the ticked groups, or those registered under one CNPJ.
    const QString representantes =
        por == Venda_por::Empresa_do_Representante
            ? QStringLiteral("Select R.ID_Representante From PG_Representante R Where R.CNPJ_CPF_Representante = ")
                  + vx::sqlText(f.CNPJ_CPF_Representante)
            : QStringLiteral("Select R.ID_Representante From PG_Representante R Where R.ID_Representante_Grupo In (") + f.Grupos_de_Representantes
                  + QStringLiteral(")");
    // The group description comes first wherever groups are printed, because the report breaks on
    // it; ordering by margin therefore ranks representatives inside their group and not across
    // groups. Margem can be used here as it is a column of the outer select.
    QString ordem;
    switch (por) {
    case Venda_por::Empresa:
        ordem = QStringLiteral("X.Descricao_Representante_Grupo, X.Nome_Fantasia_Empresa");
        break;
    case Venda_por::Representante:
        ordem = f.Ordenar_por_Margem ? QStringLiteral("X.Descricao_Representante_Grupo, Margem Desc, X.Nome_Razao_Representante")
                                     : QStringLiteral("X.Descricao_Representante_Grupo, X.Nome_Razao_Representante");
        break;
    case Venda_por::Empresa_do_Representante:
        ordem = QStringLiteral("X.Nome_Fantasia_Empresa");
        break;
    }
    // The parentheses matter, as the total is subtracted and divided by: net 100 with costs 10 and
    // 20 must give 100 - (10 + 20) = 70, where 100 - 10 + 20 would give 110. The product group,
    // company and representative group lists below go in as text inside In (...), so each must
    // hold at least one number; In () is not valid SQL.
    const QString c = QStringLiteral("(") + custo + QStringLiteral(")");
    // The sums in X, the margin on them outside; no cost, no margin on it: the percentage stays
    // empty rather than failing the select.
    return QStringLiteral("Select X.*, Case When ") + c + QStringLiteral(" = 0 Then Null Else (X.Valor_Unit_Liquido_Venda - ") + c
           + QStringLiteral(") * 100 / ") + c + QStringLiteral(" End as Margem_Percentual, X.Valor_Unit_Liquido_Venda - ") + c
           + QStringLiteral(" as Margem From (Select ") + agrupamento + QStringLiteral(", ") + somas
           + QStringLiteral(
               ", Sum(IsNull(F.Valor_Item_Fat, 0) - IsNull(F.ICMS_Valor_Item_Fat, 0)) as Valor_Unit_Liquido_Venda"
               " From CU_Mensal_Faturamento A Inner Join FA_Nota_Fiscal B On B.ID_Serie = A.ID_Serie and B.ID_Nota_Fiscal = A.ID_Nota_Fiscal"
               " Inner Join PG_Representante C On C.ID_Representante = B.ID_Representante"
               " Inner Join PG_Representante_Grupo D On D.ID_Representante_Grupo = C.ID_Representante_Grupo"
               " Inner Join PG_Empresa E On E.ID_Empresa = A.ID_Empresa"
               " Inner Join FA_Nota_Fiscal_Item F On F.ID_Serie = A.ID_Serie and F.ID_Nota_Fiscal = A.ID_Nota_Fiscal"
               " and F.ID_Nota_Fiscal_Item = A.ID_Nota_Fiscal_Item"
               " Inner Join CE_Lote L On L.ID_Empresa = A.ID_Empresa and L.Serie_Lote = A.Serie_Lote and L.ID_Lote = A.ID_Lote"
               " Inner Join CE_Produto P On P.ID_Produto = L.ID_Produto Inner Join CE_Tipo_Produto TP On TP.ID_Tipo_Produto = P.ID_Tipo_Produto"
               " Where A.Data_Emissao_NF_Fat >= ")
           + vx::sqlDate(f.Data_Inicial) + QStringLiteral(" and A.Data_Emissao_NF_Fat <= ") + vx::sqlPeriodEnd(f.Data_Final)
           + QStringLiteral(" and B.ID_Status_Faturamento = 3 and A.Tipo_de_Operacao = 'Venda' and TP.ID_Grupo_Produto In (")
           + f.Grupos_Produto + QStringLiteral(") and C.ID_Representante In (") + representantes + QStringLiteral(") and A.ID_Empresa In (")
           + f.Empresas + QStringLiteral(") Group By ") + agrupamento
           + QStringLiteral(") X Order By ") + ordem;
}

namespace {

// The group header of both reports: the group's description and the column titles.
void cabecalhoDoGrupo(Group &grupo, const Lucratividade::Colunas &c, const QString &primeira)
{
    // Sits in the group header, so the titles are repeated for each group. The first column's
    // caption is the only one that varies; its width follows x0, less a gap of 2 before the
    // quantity.
    Band &h = grupo.header();
    h.setHeight(14);
    Lucratividade::rotuloCampo(h, 1, QStringLiteral("Grupo de Representante:"), 36, QStringLiteral("Descricao_Representante_Grupo"));
    h.addText(QStringLiteral("qrlTitulo_Primeira"), {0, 9, c.x0 - 2, 4}, primeira).setBold(true);
    Lucratividade::titulos(h, c, 6.5, QStringLiteral("Vlr Líq. Venda"), QStringLiteral("Qtd. Vendida"));
}

// The group footer "Total do Grupo" with the description, and the summary "TOTAL GERAL".
void totaisDoGrupo(Report &r, Group &grupo, const Lucratividade::Colunas &c, double largura)
{
    namespace L = Lucratividade;
    // The report's cost list is passed on everywhere here. Leaving it at the default would sum all
    // seven costs, including columns that the select by representative does not return.
    L::somas(r, QStringLiteral("grupo_"), TotalScope::Group, &grupo, c.custos);
    L::somas(r, QStringLiteral("geral_"), TotalScope::Report, nullptr, c.custos);
    Band &gf = grupo.footer();
    gf.setHeight(6);
    gf.addHorizontalLine(QStringLiteral("qrlTotal_Grupo_Linha"), c.x(0), 0.2, largura - c.x(0));
    gf.addText(QStringLiteral("qrlTotal_Grupo"), {0, 0.5, c.x0 - 2, 4}).setBold(true).setExpression([](const ReportContext &x) {
        return QVariant(QStringLiteral("Total do Grupo ") + x.text(QStringLiteral("Descricao_Representante_Grupo")).trimmed());
    });
    L::linhaDeTotais(gf, c, QStringLiteral("grupo_"), L::sobreCusto(QStringLiteral("grupo_"), c.custos));
    Band &s = r.summary();
    s.setHeight(6);
    s.addText(QStringLiteral("qrlTotal_Geral"), {0, 0.5, c.x0 - 2, 4}, QStringLiteral("TOTAL GERAL")).setBold(true);
    L::linhaDeTotais(s, c, QStringLiteral("geral_"), L::sobreCusto(QStringLiteral("geral_"), c.custos));
}

// Breaks on the description, as the select groups by it and returns no group number. Two
// representative groups with the same description are therefore treated as one.
Group &porGrupo(Report &r)
{
    Group &grupo = r.addGroup(QStringLiteral("grpRepresentante_Grupo"));
    grupo.setKeyField(QStringLiteral("Descricao_Representante_Grupo"));
    return grupo;
}

} // namespace

TrptCU_Lucratividade_Venda_por_Grupo_Representante_Empresa::TrptCU_Lucratividade_Venda_por_Grupo_Representante_Empresa(QWidget *owner)
    : TrptCU_Lucratividade(owner, QStringLiteral("Lucratividade - Venda por Grupo de Representante + Empresa"),
                           QStringLiteral("Relatório de Vendas por Grupo de Representantes + Empresa"))
{
}

void TrptCU_Lucratividade_Venda_por_Grupo_Representante_Empresa::Montar_Bandas(Report &r, double largura)
{
    namespace L = Lucratividade;
    const L::Colunas c{48};
    Group &grupo = porGrupo(r);
    cabecalhoDoGrupo(grupo, c, QStringLiteral("Empresa"));
    Band &d = r.detail();
    d.setHeight(5);
    d.addField(QStringLiteral("qrdbNome_Fantasia_Empresa"), {0, 0.5, c.x0 - 2, 4}, QStringLiteral("Nome_Fantasia_Empresa"));
    // The rows are sums already, so they print without weighting, and the false keeps the margin
    // on cost without asking for the type column.
    L::linhaDeValores(d, c, L::kPercentual, false);
    totaisDoGrupo(r, grupo, c, largura);
}

TrptCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr::TrptCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr(QWidget *owner)
    : TrptCU_Lucratividade(owner, QStringLiteral("Lucratividade - Venda por Grupo de Representante + Representante"),
                           QStringLiteral("Relatório de Vendas por Grupo de Representantes + Representante"), Orientation::Portrait),
      detalhe_(cdsDetalhe_Representante)
{
}

// Selects the companies behind the representative on the current main row, so the main dataset
// must stand on that row. The period, product groups and companies are taken from the same report
// settings, which keeps the breakdown to the same selection. The representative group list stays
// unset, since this variant of the select goes by CNPJ alone.
void TrptCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr::Abrir_Detalhe()
{
    Lucratividade::Filtro_Venda f;
    f.Data_Inicial = Data_Inicial.date();
    f.Data_Final = Data_Final.date();
    // When sqlNumberList gives no list, "0" takes its place, so the In (...) stays valid SQL and
    // matches only an id of 0.
    f.Grupos_Produto = vx::sqlNumberList(Grupos_Produto_Selecionados).value_or(QStringLiteral("0"));
    f.Empresas = vx::sqlNumberList(ID_Empresa_Selecionadas).value_or(QStringLiteral("0"));
    f.CNPJ_CPF_Representante = cdsCUrpt_Mensal_Faturamento.fieldByName(QStringLiteral("CNPJ_CPF_Representante"))->asString();
    const QString sql = Lucratividade::Sentenca_Venda_por_Grupo(Lucratividade::Venda_por::Empresa_do_Representante, f);
    if (cdsDetalhe_Representante.connection())
        Reabrir_Tabela(cdsDetalhe_Representante, sql);
    else
        Abrir_Tabela(cdsDetalhe_Representante, QStringLiteral("SCT"), QStringLiteral("dspCU_Mensal"), sql);
}

void TrptCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr::Montar_Bandas(Report &r, double largura)
{
    namespace L = Lucratividade;
    // Four costs and a narrower first column are what fit a portrait page: 38 + 18 + 22 + 80 + 14
    // + 22 = 194, exactly the A4 width of 210 less two margins of 8. A further cost column would
    // run off the page.
    const L::Colunas c{38, L::kCustosVenda};
    Group &grupo = porGrupo(r);
    cabecalhoDoGrupo(grupo, c, QStringLiteral("Representante"));
    Band &d = r.detail();
    d.setHeight(5);
    d.addField(QStringLiteral("qrdbNome_Razao_Representante"), {0, 0.5, c.x0 - 2, 4}, QStringLiteral("Nome_Razao_Representante"));
    L::linhaDeValores(d, c, L::kPercentual, false);
    totaisDoGrupo(r, grupo, c, largura);

    // The companies only when asked: no select runs otherwise.
    if (!Imprimir_Detalhes)
        return;
    SubDetail &detalhe = r.addSubDetail(QStringLiteral("QRSubDetail1"), &detalhe_);
    // Reopens the breakdown for each representative before its lines print, which costs one select
    // per main row.
    detalhe.onMasterRow = [this](const ReportContext &) { Abrir_Detalhe(); };
    Band &b = detalhe.band();
    b.setHeight(4.5);
    // Indented by 4 beneath the representative's name and narrowed by the same amount, so it ends
    // at the same edge before the quantity. The "Detalhe_" prefix below keeps these item names
    // apart from those of the main detail, which has the same columns.
    b.addField(QStringLiteral("qrdbDetalhe_Nome_Fantasia_Empresa"), {4, 0.3, c.x0 - 6, 4}, QStringLiteral("Nome_Fantasia_Empresa"));
    L::linhaDeValores(b, c, L::kPercentual, false, QStringLiteral("Detalhe_"));
}
