/*
 * Lets the user drag dimensions and measures among five lists and turns the arrangement into the
 * SQL pieces of a TfrmDW_Faturamento. The item texts are the keys: each is looked up in kCampos
 * for its SQL expression and alias, so a text added in rgModelosClick must match its table entry
 * exactly. btnFiltrarClick checks the input, sets the date condition, creates the filters and then
 * fills columns, grouping and totals before it opens the query and shows the window.
 */
#include "client/management/UfrmDW_Faturamento_Filtro.h"

#include "client/management/UfrmDW_Faturamento.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/ListDragDrop.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>

namespace {

// The vocabulary: each list item, the data-warehouse column (or measure) it stands for and the
// label it takes as alias and grid title. A numeric dimension is cast to text where it heads
// the rows, since the total row writes 'Total' in that column.
struct Campo_DW {
    // Compared as exact text, accents and capitals included.
    const char *item;
    // Goes into the SQL as it stands. A dimension is a plain column name, because it also has to
    // work in Group by and in a filter's in(…); a measure brings its own Sum.
    const char *expressao;
    // Written as an unquoted alias, so it must hold no space; Retornar_Alias would also keep only
    // the part after the last one.
    const char *rotulo;
    bool numerico = false;
};

const Campo_DW kCampos[] = {
    {"DW_F Cliente Programação", "Cliente_de_Programacao", "Cliente_de_Programação"},
    {"DW_F Descrição_Tipo_Produto", "Descricao_Tipo_Produto", "Produto"},
    {"DW_F Grupo_Representante", "Descricao_Representante_Grupo", "Grupo_de_Representantes"},
    {"DW_F Prazo_Medio_para_Pagto", "Prazo_Medio_para_Pagto", "Prazo_Médio_para_Pagto", true},
    {"DW_F Segmento de Mercado", "Segmento_de_Mercado", "Segmento"},
    {"DW_F Subgrupo Produto", "Descricao_SubGrupo_Produto", "SubGrupo"},
    {"DW_F Empresa", "Nome_Fantasia_Empresa", "Empresa"},
    {"DW_F Tipo de Operação", "Tipo_de_Operacao", "Tipo_de_Operação"},
    {"DW_F CFOP", "CFOPS_NF_Fat", "CFOP"},
    {"DW_F Família", "Descricao_Grupo_Produto", "Família"},
    {"DW_F Produto", "Descricao_Tipo_Produto", "Produto"},
    {"DW_F Cliente", "Nome_Fantasia_Terceiro", "Cliente"},
    {"DW_F Estado e Município", "Estado_Municipio", "Estado_e_Município"},
    {"DW_F Quantidade", "IsNull(Sum(Quantidade_Item_Fat),0)", "Quantidade"},
    {"DW_F Valor", "IsNull(Sum(Valor_Item_Fat),0)", "Valor"},
    {"DW_F Valor do ICMS", "IsNull(Sum(ICMS_Valor_Item_Fat),0)", "Valor_do_ICMS"},
    {"DW_F Valor do IPI", "IsNull(Sum(IPI_Valor_Item_Fat),0)", "Valor_do_IPI"},
    {"DW_F Valor Líquido", "(IsNull(Sum(Valor_Item_Fat),0) - IsNull(Sum(ICMS_Valor_Item_Fat),0))", "Valor_Líquido"},
    {"DW_F Valor Bruto", "(IsNull(Sum(Valor_Item_Fat),0) + IsNull(Sum(IPI_Valor_Item_Fat),0))", "Valor_Bruto"},
    {"DW_F Custo", "IsNull(Sum(Custo_Item_Fat),0)", "Custo"},
    {"DW_F % Margem", "IsNull(Sum(Margem_Obtida),0)", "Porcent_Margem"},
};

// Returns a pointer into the static table, which stays valid for the whole run, or null for an
// unknown text. The table's literals are read as UTF-8, otherwise the accented items would not
// match.
const Campo_DW *campo(const QString &item)
{
    for (const Campo_DW &c : kCampos)
        if (item == QString::fromUtf8(c.item))
            return &c;
    return nullptr;
}

// The group box takes the list's name with "gb" in front, so lbColunas sits in gblbColunas.
QListWidget *lista(vx::FormBuilder &linha, const char *nome, const char *titulo)
{
    auto grupo = linha.group(QString::fromLatin1("gb") + QString::fromLatin1(nome), QString::fromUtf8(titulo));
    auto *l = grupo.add(QString::fromLatin1(nome), new QListWidget, QString::fromUtf8(titulo));
    l->setMinimumWidth(200);
    return l;
}

} // namespace

QString TfrmDW_Faturamento_Filtro::Retornar_Nome_Campo(const QString &Campo)
{
    const Campo_DW *c = campo(Campo);
    return c ? QString::fromUtf8(c->expressao) : QString();
}

QString TfrmDW_Faturamento_Filtro::Retornar_Rotulo_Campo(const QString &Campo)
{
    const Campo_DW *c = campo(Campo);
    return c ? QString::fromUtf8(c->rotulo) : QString();
}

TfrmDW_Faturamento_Filtro::TfrmDW_Faturamento_Filtro(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmDW_Faturamento_Filtro"));
    setWindowTitle(QStringLiteral("DW Faturamento Filtro"));
    resize(737, 611);
    vx::FormBuilder form(this);
    auto topo = form.row();
    auto emissao = topo.group(QStringLiteral("gbEmissao"), QStringLiteral("Emissão:")).row();
    edtData_Emissao_Inicial = emissao.field(QStringLiteral("Inicial"), QStringLiteral("edtData_Emissao_Inicial"), new vx::DBDateEdit);
    edtData_Emissao_Final = emissao.field(QStringLiteral("Final"), QStringLiteral("edtData_Emissao_Final"), new vx::DBDateEdit);
    for (vx::DBDateEdit *d : {edtData_Emissao_Inicial, edtData_Emissao_Final})
        vx::fixWidthToDigits(d, 12);
    topo.stretch();
    btnFiltrar = topo.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });

    auto dimensoes = form.row();
    lbDimensoes_Disponiveis = lista(dimensoes, "lbDimensoes_Disponiveis", "Dimensoes Disponiveis");
    lbColunas = lista(dimensoes, "lbColunas", "Colunas");
    lbFiltros = lista(dimensoes, "lbFiltros", "Filtros");
    auto totais = form.row();
    lbTotais_Disponiveis = lista(totais, "lbTotais_Disponiveis", "Totais Disponiveis");
    lbTotais_Selecionados = lista(totais, "lbTotais_Selecionados", "Totais Selecionados");
    rgModelos = totais.add(QStringLiteral("rgModelos"), new vx::DBRadioGroup, QStringLiteral("Modelos"));
    rgModelos->setTitle(QStringLiteral("Modelos"));
    rgModelos->setItems({QStringLiteral("DW_Faturamento"), QStringLiteral("Empresa e Família"), QStringLiteral("Cliente"),
                         QStringLiteral("Segmento e Família"), QStringLiteral("Estado e Família"), QStringLiteral("Representante"),
                         QStringLiteral("Zavov")});
    // No model is selected at first, so the lists start empty. This comes before onChange is
    // assigned, so it cannot run rgModelosClick during construction.
    rgModelos->setItemIndex(-1);
    rgModelos->onChange = [this] { rgModelosClick(); };

    // Dimensions go among the three dimension lists, measures between the two totals lists.
    auto *arrastar = new vx::ListDragDrop(this);
    const auto dimensao = [this](QListWidget *origem) { return origem != lbTotais_Disponiveis && origem != lbTotais_Selecionados; };
    arrastar->addList(lbDimensoes_Disponiveis, dimensao);
    arrastar->addList(lbFiltros, dimensao);
    // This list has a test of its own because it also limits the number of columns.
    arrastar->addList(lbColunas, [this](QListWidget *origem) { return Aceitar_Coluna(origem); });
    arrastar->addList(lbTotais_Disponiveis, [this](QListWidget *origem) { return origem == lbTotais_Selecionados; });
    arrastar->addList(lbTotais_Selecionados, [this](QListWidget *origem) { return origem == lbTotais_Disponiveis; });
}

// The origin is tested first, so a measure dragged here is refused without the message about the
// limit.
bool TfrmDW_Faturamento_Filtro::Aceitar_Coluna(QListWidget *Origem)
{
    if (Origem == lbTotais_Disponiveis || Origem == lbTotais_Selecionados)
        return false;
    // The count is taken before the item arrives: with two columns a third is accepted, with three
    // the next is refused.
    if (lbColunas->count() >= 3) {
        vx::information(QStringLiteral("É permitido no máximo 3 colunas!!!"));
        return false;
    }
    return true;
}

void TfrmDW_Faturamento_Filtro::Limpar_Listas()
{
    for (QListWidget *l : {lbDimensoes_Disponiveis, lbColunas, lbFiltros, lbTotais_Disponiveis, lbTotais_Selecionados})
        l->clear();
}

void TfrmDW_Faturamento_Filtro::rgModelosClick()
{
    // Emptying the lists first keeps a second choice of the model from adding its items twice, and
    // drops what the user had dragged.
    Limpar_Listas();
    if (rgModelos->itemIndex() != 0)
        return;
    lbDimensoes_Disponiveis->addItems({QStringLiteral("DW_F Cliente Programação"), QStringLiteral("DW_F Descrição_Tipo_Produto"),
                                       QStringLiteral("DW_F Estado e Município"), QStringLiteral("DW_F Grupo_Representante"),
                                       QStringLiteral("DW_F Prazo_Medio_para_Pagto"), QStringLiteral("DW_F Segmento de Mercado"),
                                       QStringLiteral("DW_F Subgrupo Produto")});
    lbFiltros->addItems({QStringLiteral("DW_F Empresa"), QStringLiteral("DW_F Tipo de Operação"), QStringLiteral("DW_F CFOP")});
    // These three fill the limit checked in Aceitar_Coluna, so one has to be dragged out before
    // another can come in. Their order is the column order of the result, and the first one will
    // hold the word 'Total'.
    lbColunas->addItems({QStringLiteral("DW_F Família"), QStringLiteral("DW_F Produto"), QStringLiteral("DW_F Cliente")});
    lbTotais_Disponiveis->addItems({QStringLiteral("DW_F Valor"), QStringLiteral("DW_F Valor do ICMS"), QStringLiteral("DW_F Valor do IPI"),
                                    QStringLiteral("DW_F Valor Líquido")});
    lbTotais_Selecionados->addItems({QStringLiteral("DW_F Quantidade"), QStringLiteral("DW_F Valor Bruto")});
}

void TfrmDW_Faturamento_Filtro::btnFiltrarClick()
{
    if (edtData_Emissao_Inicial->isEmpty()) {
        vx::information(QStringLiteral("Você deve informar as Datas de Chegada (Inicial e Final)!!!"));
        return;
    }
    const QDate inicial = edtData_Emissao_Inicial->date();
    // The empty test comes first, so date() is compared only when a final date exists. Equal dates
    // pass and give a period of one day.
    if (edtData_Emissao_Final->isEmpty() || edtData_Emissao_Final->date() < inicial) {
        vx::information(QStringLiteral("A Data Final não pode ser menor do que a Data Inicial!!!"));
        return;
    }
    if (lbFiltros->count() == 0) {
        vx::information(QStringLiteral("Você deve selecionar pelo menos um Filtro!!!"));
        return;
    }
    if (lbColunas->count() == 0) {
        vx::information(QStringLiteral("Você deve selecionar pelo menos uma Coluna!!!"));
        return;
    }
    if (lbTotais_Selecionados->count() == 0) {
        vx::information(QStringLiteral("Você deve selecionar pelo menos um Total!!!"));
        return;
    }

    // A new local object for each run: the SQL fields below are built with +=, which relies on
    // their starting empty. It is destroyed when this handler returns, after the modal window has
    // closed.
    TfrmDW_Faturamento resultado(this);
    resultado.lblEmissao->setText(QStringLiteral("Data de Emissão: ") + edtData_Emissao_Inicial->text() + QStringLiteral(" até ")
                                  + edtData_Emissao_Final->text());
    // The whole final day counts.
    resultado.sSQL_Where = QStringLiteral(" where Data_Emissao_NF_Fat >= '") + inicial.toString(QStringLiteral("yyyyMMdd"))
        + QStringLiteral("'   and Data_Emissao_NF_Fat <= '") + edtData_Emissao_Final->date().toString(QStringLiteral("yyyyMMdd"))
        + QStringLiteral(" 23:59:59'");
    for (const QString &filtro : vx::lineTexts(lbFiltros))
        resultado.Criar_Filtro(filtro);

    // Both product items name one column, so a label already taken gets a suffix: the derived
    // table's columns must be unique.
    QSet<QString> rotulos;
    const QStringList colunas = vx::lineTexts(lbColunas);
    for (int i = 0; i < colunas.size(); ++i) {
        const Campo_DW *c = campo(colunas[i]);
        if (!c)
            continue;
        const QString expressao = QString::fromUtf8(c->expressao);
        QString rotulo = QString::fromUtf8(c->rotulo);
        // Numbering starts at 2: with both product items chosen the first is Produto and the
        // second Produto_2.
        for (int n = 2; rotulos.contains(rotulo); ++n)
            rotulo = QString::fromUtf8(c->rotulo) + QLatin1Char('_') + QString::number(n);
        rotulos.insert(rotulo);
        // Group by takes the plain expression, since SQL Server does not accept a select alias
        // there; the cast of a grouped column is still allowed in the select.
        resultado.sSQL_Group_by += expressao + QStringLiteral(", ");
        // Only the first column shares its place with 'Total'; in the others the total row has
        // NULL, which fits any type. Without the cast the Union would try to turn 'Total' into a
        // number and fail. As text the values also sort as text, so "100" comes before "30".
        const QString coluna = i == 0 && c->numerico ? QStringLiteral("Cast(") + expressao + QStringLiteral(" as varchar(20))") : expressao;
        resultado.sSQL_Colunas += coluna + QStringLiteral(" as ") + rotulo + QStringLiteral(", ");
    }
    // Sets how many NULLs the total row gets, so it has to equal the number of columns written
    // above. That holds while each list text has an entry in kCampos.
    resultado.Qtde_Colunas = int(colunas.size());
    // Drops the last ", ". sSQL_Colunas keeps its own, because Consultar_Faturamento writes the
    // totals straight after it.
    resultado.sSQL_Group_by.chop(2);
    for (const QString &total : vx::lineTexts(lbTotais_Selecionados)) {
        // Measures need no suffix: in kCampos their labels differ from one another and from the
        // dimension labels.
        resultado.sSQL_Totais += Retornar_Nome_Campo(total) + QStringLiteral(" as ") + Retornar_Rotulo_Campo(total) + QStringLiteral(", ");
        resultado.Alias_Totais += Retornar_Rotulo_Campo(total) + QStringLiteral(", ");
    }
    resultado.sSQL_Totais.chop(2);
    resultado.sSQL_Totais += QLatin1Char(' ');
    resultado.Alias_Totais.chop(2);
    resultado.Alias_Totais += QLatin1Char(' ');
    resultado.Abrir_Consulta();
    vx::showModal(resultado);
}

void registerWindows_UfrmDW_Faturamento_Filtro()
{
    vx::registerWindow<TfrmDW_Faturamento_Filtro>(QStringLiteral("TfrmDW_Faturamento_Filtro"));
}
