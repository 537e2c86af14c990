/*
 * Builds and shows a pivot query over DW_Faturamento from SQL pieces that the caller places in
 * public fields. The order matters: sSQL_Where must be set before Criar_Filtro, because the filter
 * values are read under that condition, and the column, total and grouping texts must be set
 * before Abrir_Consulta. A tick in the tree runs TreeFiltrosClick, which extends the condition for
 * one query and then puts the original back. Opening the dataset leads to
 * cdsDW_FaturamentoAfterOpen, which formats the numeric fields.
 */
#include "client/management/UfrmDW_Faturamento.h"

#include "client/management/UfrmDW_Faturamento_Filtro.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

// Whole-number types count as well, so an integer measure is also shown with two decimals.
bool numerico(vx::FieldType t)
{
    using FT = vx::FieldType;
    return t == FT::SmallInt || t == FT::Integer || t == FT::LargeInt || t == FT::AutoInc || t == FT::Float || t == FT::Currency
        || t == FT::BCD;
}

// The labels of a list of pieces, each prefixed with "Z." and joined by ", ".
QString juntar_com_Z(const QStringList &rotulos)
{
    QStringList z;
    for (const QString &r : rotulos)
        z << QStringLiteral("Z.") + r;
    return z.join(QStringLiteral(", "));
}

} // namespace

TfrmDW_Faturamento::TfrmDW_Faturamento(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmDW_Faturamento"));
    setWindowTitle(QStringLiteral("DW Faturamento"));
    resize(1243, 766);
    cdsDW_Faturamento.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspDW_Faturamento"));
    cdsDW_Faturamento.afterOpen = [this](vx::ClientDataSet &) { cdsDW_FaturamentoAfterOpen(); };
    dsDW_Faturamento.setDataSet(&cdsDW_Faturamento);
    dsDW_Faturamento.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto painel = form.group(QStringLiteral("pFiltro"), QString());
    lblEmissao = painel.label(QStringLiteral("lblEmissao"), QString());
    auto linha = painel.row();
    TreeFiltros = linha.add(QStringLiteral("TreeFiltros"), new QTreeWidget, QStringLiteral("Filtros"));
    TreeFiltros->setHeaderHidden(true);
    TreeFiltros->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TreeFiltros->setMinimumWidth(260);
    TreeFiltros->setMaximumWidth(340);
    dbgDW_Dados = linha.add(QStringLiteral("dbgDW_Dados"), new vx::DBGrid(&dsDW_Faturamento), QStringLiteral("Dados"));
    dbgDW_Dados->setReadOnly(true);
    // Qt ticks a value only on its check box (or its space key); a tick re-queries.
    connect(TreeFiltros, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int) {
        // Only the value items have a parent; a change to a filter root must not start a query.
        if (item->parent())
            vx::guarded([this] { TreeFiltrosClick(); });
    });
}

// The root's text is the SQL expression itself, not a caption: Carregar_Valores_Filtro and
// Montar_Where_Filtros read the column back from it, so changing the text changes the SQL.
void TfrmDW_Faturamento::Criar_Filtro(const QString &Descricao_Filtro)
{
    auto *raiz = new QTreeWidgetItem(TreeFiltros, {TfrmDW_Faturamento_Filtro::Retornar_Nome_Campo(Descricao_Filtro)});
    raiz->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    Carregar_Valores_Filtro(raiz);
    raiz->setExpanded(true);
}

void TfrmDW_Faturamento::Carregar_Valores_Filtro(QTreeWidgetItem *Raiz)
{
    const QString campo = Raiz->text(0);
    vx::ClientDataSet valores;
    valores.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspDW_Faturamento"));
    valores.setCommandText(QStringLiteral("Select Distinct(%1) as Campo from Vandrelux_DW.dbo.DW_Faturamento where %2   and (%1) is Not Null")
                               .arg(campo, Condicao(sSQL_Where)));
    valores.open();
    // Setting a check state emits itemChanged, and without this blocker each loaded value would
    // run the pivot query through the connected handler. It holds until the method returns.
    const QSignalBlocker sem_consulta(TreeFiltros);
    for (valores.first(); !valores.eof(); valores.next()) {
        auto *valor = new QTreeWidgetItem(Raiz, {valores.fieldByName(QStringLiteral("Campo"))->asString()});
        valor->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        valor->setCheckState(0, Qt::Checked);
    }
    valores.close();
}

// Takes what follows the last space, so "Cast(X as varchar(20)) as Y" gives "Y". Without a space
// lastIndexOf returns -1 and the whole text comes back. An alias must therefore hold no space.
QString TfrmDW_Faturamento::Retornar_Alias(const QString &Campo_com_Alias)
{
    const QString campo = Campo_com_Alias.trimmed();
    return campo.mid(campo.lastIndexOf(QLatin1Char(' ')) + 1);
}

// Splitting at commas works only while no column expression contains one. The ", " that ends the
// text leaves a blank last piece, which is skipped.
QString TfrmDW_Faturamento::Retornar_Colunas_Select_Principal(const QString &Colunas_com_Alias) const
{
    QStringList rotulos;
    for (const QString &peca : Colunas_com_Alias.split(QLatin1Char(',')))
        if (!peca.trimmed().isEmpty())
            rotulos << Retornar_Alias(peca);
    return juntar_com_Z(rotulos);
}

// Expects the bare aliases, because a measure such as "IsNull(Sum(Valor_Item_Fat),0)" would be cut
// in two at its own comma.
QString TfrmDW_Faturamento::Retornar_Totais_Select_Principal(const QString &Totais_sem_Alias) const
{
    QStringList rotulos;
    for (const QString &peca : Totais_sem_Alias.split(QLatin1Char(',')))
        if (!peca.trimmed().isEmpty())
            rotulos << peca.trimmed();
    return juntar_com_Z(rotulos);
}

QString TfrmDW_Faturamento::Consultar_Faturamento() const
{
    // One NULL for each column after the first, which holds 'Total': three columns give 'Total',
    // NULL, NULL. Both sides of the Union need the same number of columns, so Qtde_Colunas must
    // match sSQL_Colunas.
    QString nulos;
    for (int i = 1; i < Qtde_Colunas; ++i)
        nulos += QStringLiteral("NULL, ");
    // Detail rows carry index 1 and the total row index 2, so sorting by the index first keeps the
    // total last whatever the labels are. All texts go in through one arg call, so a percent sign
    // inside a filter value is not taken for a place marker.
    return QStringLiteral("Select %1, %2 From       (       Select 1 AS Indice_Ordenacao, %3%4        From Vandrelux_DW.dbo.DW_Faturamento where %5"
                          " Group by %6 Union       Select 2 AS Indice_Ordenacao, %7%4        From Vandrelux_DW.dbo.DW_Faturamento where %5"
                          "       ) Z Order by Z.Indice_Ordenacao, %1")
        .arg(Retornar_Colunas_Select_Principal(sSQL_Colunas), Retornar_Totais_Select_Principal(Alias_Totais), sSQL_Colunas, sSQL_Totais,
             Condicao(sSQL_Where), sSQL_Group_by, QStringLiteral("'Total', ") + nulos);
}

QString TfrmDW_Faturamento::Condicao(const QString &Where)
{
    // Anchored at the start, so only the leading word is removed; a text without it comes back
    // unchanged.
    static const QRegularExpression inicio(QStringLiteral("^\\s*where\\s+"), QRegularExpression::CaseInsensitiveOption);
    return QString(Where).remove(inicio);
}

// Values of one filter are alternatives inside in(…), while different filters are joined by "and",
// so a row must satisfy each filter that has a ticked value.
QString TfrmDW_Faturamento::Montar_Where_Filtros() const
{
    QString where = sSQL_Where;
    for (int i = 0; i < TreeFiltros->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *raiz = TreeFiltros->topLevelItem(i);
        QStringList marcados;
        for (int j = 0; j < raiz->childCount(); ++j)
            if (raiz->child(j)->checkState(0) == Qt::Checked)
                marcados << vx::sqlText(raiz->child(j)->text(0));
        // A filter with every value unticked does not restrict its dimension.
        if (!marcados.isEmpty())
            where += QStringLiteral(" and ") + raiz->text(0) + QStringLiteral(" in(") + marcados.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return where;
}

void TfrmDW_Faturamento::Abrir_Consulta()
{
    cdsDW_Faturamento.close();
    cdsDW_Faturamento.setCommandText(Consultar_Faturamento());
    cdsDW_Faturamento.open();
}

void TfrmDW_Faturamento::TreeFiltrosClick()
{
    // Consultar_Faturamento reads sSQL_Where, so the extended condition sits there only during the
    // query. Left in place, it would make the next tick add a second in(…) to the first, and a
    // value unticked earlier could not come back.
    const QString data = sSQL_Where;
    sSQL_Where = Montar_Where_Filtros();
    try {
        Abrir_Consulta();
    } catch (...) {
        // The condition is restored on failure too, before the exception goes on to the
        // vx::guarded call around this handler.
        sSQL_Where = data;
        throw;
    }
    sSQL_Where = data;
}

// The columns change with the chosen dimensions and measures, so the format is decided by field
// type after each open and not by field name.
void TfrmDW_Faturamento::cdsDW_FaturamentoAfterOpen()
{
    for (int i = 0; i < cdsDW_Faturamento.fieldCount(); ++i)
        if (numerico(cdsDW_Faturamento.field(i)->dataType()))
            cdsDW_Faturamento.field(i)->setDisplayFormat(QStringLiteral("#,###,##0.00"));
}

void registerWindows_UfrmDW_Faturamento()
{
    vx::registerWindow<TfrmDW_Faturamento>(QStringLiteral("TfrmDW_Faturamento"));
}
