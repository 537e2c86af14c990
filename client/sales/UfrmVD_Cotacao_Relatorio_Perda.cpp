/*
 * Asks for the filters of a report on cancelled quotations, queries the summed quantities and
 * previews them. The dialog turns its controls into criteria, and a separate function turns the
 * criteria into SQL whose columns depend on the report type. The report object then borrows the
 * resulting rows through a cloned cursor and lays out its columns from the fields it finds. Column
 * titles serve as SQL aliases, field names and headings, so the query and the report must keep
 * sharing the same constants.
 */
#include "client/sales/UfrmVD_Cotacao_Relatorio_Perda.h"

#include "client/sales/Escopo_Representantes.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Listing.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace vx::report;

namespace {

// Slots prepared in the report's bands. The widest type has four columns and the total, so five
// are used and the rest stay hidden.
constexpr int kPerda_Colunas = 6;
// A fixed-point value (the sum, the thickness) takes the bytes of a BCD.
constexpr int kPerda_Tamanho_Decimal = 34;

// The columns of each report type before the total, as select expressions with their titles.
struct Coluna_Perda {
    // Used in the select list and again in Group By and Order By, so it has to be valid in all
    // three.
    const char *expressao;
    // Becomes the column's alias, and through it the field name that Titulo_Coluna looks up.
    const char *titulo;
};
const Coluna_Perda kPerda_Motivo{"M.Descr_Motivo_Cancelamento", "Motivo do Cancelamento"};
const Coluna_Perda kPerda_Representante{"R.Nome_Razao_Representante", "Representante"};
const Coluna_Perda kPerda_Familia{"G.Descricao_Grupo_Produto", "Família"};
const Coluna_Perda kPerda_Qualidade{"Q.Descricao_Qualidade_Material", "Qualidade"};
const Coluna_Perda kPerda_Espessura{"P.Espessura", "Espessura"};

// Alias of the sum in the query and also the field the report accumulates; the two agree because
// both read this constant.
const char *const kPerda_Total = "Qtde Total";

// The numbers are positions in Tipos_Relatorio. Index 0, like any value not listed, gives the
// summary by reason alone.
std::vector<Coluna_Perda> colunasPerda(int tipo)
{
    switch (tipo) {
    case 1:
        return {kPerda_Motivo, kPerda_Representante};
    case 2:
        return {kPerda_Motivo, kPerda_Familia, kPerda_Espessura};
    case 3:
        return {kPerda_Motivo, kPerda_Familia, kPerda_Qualidade};
    case 4:
        return {kPerda_Motivo, kPerda_Familia, kPerda_Qualidade, kPerda_Espessura};
    default:
        return {kPerda_Motivo};
    }
}

void larguraPerda(QWidget *w, int caracteres)
{
    // Three quarters of the width of that many letters M, since ordinary text is narrower, plus 16
    // pixels. With an M of 12 pixels, 60 characters give 720 * 3 / 4 + 16 = 556.
    w->setMinimumWidth(w->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('M'))) * 3 / 4 + 16);
}

QToolButton *reticenciasPerda(vx::FormBuilder &linha, const QString &nome, const QString &dica)
{
    auto *b = linha.add<QToolButton>(nome, nullptr, dica);
    b->setText(QStringLiteral("..."));
    b->setToolTip(dica);
    return b;
}

// Column positions are computed in the report's own units and converted here just before they are
// placed on the millimetre layout.
double mmPerda(double unidades)
{
    return unidades * TrptVD_Cotacao_Relatorio_Perda::kMm_por_Unidade;
}

} // namespace

TfrmVD_Cotacao_Relatorio_Perda::TfrmVD_Cotacao_Relatorio_Perda(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmVD_Cotacao_Relatorio_Perda"));
    setWindowTitle(QStringLiteral("Relatório de Perda de Cotação"));

    vx::FormBuilder form(this);
    auto periodo = form.group(QStringLiteral("gbPeriodo"), QStringLiteral("Período")).row();
    periodo.label(QStringLiteral("lblData_Inicial"), QStringLiteral("Inicial"));
    edtData_Inicial = periodo.add(QStringLiteral("edtData_Inicial"), new vx::DBDateEdit, QStringLiteral("Inicial"));
    periodo.label(QStringLiteral("lblData_Final"), QStringLiteral("Final"));
    edtData_Final = periodo.add(QStringLiteral("edtData_Final"), new vx::DBDateEdit, QStringLiteral("Final"));
    // Room for a sample date with one digit to spare, plus 40 pixels for the rest of the control.
    for (vx::DBDateEdit *data : {edtData_Inicial, edtData_Final})
        data->setMaximumWidth(data->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 40);
    periodo.stretch();

    auto clienteGrupo = form.group(QStringLiteral("gbCliente"), QStringLiteral("Cliente"));
    auto cliente = clienteGrupo.row();
    edtCliente = cliente.add<QLineEdit>(QStringLiteral("edtCliente"), nullptr, QStringLiteral("Cliente"));
    // Read-only because the text merely shows the customer found by the search; the filter itself
    // uses ID_Terceiro, which typing here could not change.
    edtCliente->setReadOnly(true);
    larguraPerda(edtCliente, 60);
    btnCliente = reticenciasPerda(cliente, QStringLiteral("btnCliente"), QStringLiteral("Procurar Cliente"));
    vx::onClick(btnCliente, [this] { btnClienteClick(); });
    auto nome = clienteGrupo.row();
    edtNome_Cliente = nome.field(QStringLiteral("Nome Cliente"), QStringLiteral("edtNome_Cliente"), new QLineEdit);
    // Free text for a partial search by name, an alternative to the customer chosen above:
    // choosing one disables this field.
    edtNome_Cliente->setMaxLength(60);
    larguraPerda(edtNome_Cliente, 60);
    nome.stretch();

    auto representante = form.group(QStringLiteral("gbRepresentante"), QStringLiteral("Representante")).row();
    edtRepresentante = representante.add<QLineEdit>(QStringLiteral("edtRepresentante"), nullptr, QStringLiteral("Representante"));
    edtRepresentante->setReadOnly(true);
    larguraPerda(edtRepresentante, 60);
    btnRepresentante = reticenciasPerda(representante, QStringLiteral("btnRepresentante"), QStringLiteral("Procurar Representante"));
    vx::onClick(btnRepresentante, [this] { btnRepresentanteClick(); });

    auto tipo = form.group(QStringLiteral("gbTipo_Relatorio"), QStringLiteral("Tipo do Relatório")).row();
    cbTipo_Relatorio = tipo.add<QComboBox>(QStringLiteral("cbTipo_Relatorio"), nullptr, QStringLiteral("Tipo do Relatório"));
    cbTipo_Relatorio->addItems(Tipos_Relatorio());
    cbTipo_Relatorio->setCurrentIndex(0);
    tipo.stretch();

    // Every product group except the non-productive materials.
    Abrir_Tabela(cdsCE_Grupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_Grupo_Produto"),
                 QStringLiteral("Select ID_Grupo_Produto, Descricao_Grupo_Produto  From CE_Grupo_Produto  Where ID_Grupo_Produto <> 7"
                                "  Order By Descricao_Grupo_Produto"));
    auto familia = form.row();
    dblkpFamilia = familia.field(QStringLiteral("Família"), QStringLiteral("dblkpFamilia"), new vx::DBLookupComboBox);
    dblkpFamilia->setListSource(&cdsCE_Grupo_Produto);
    dblkpFamilia->setLookupField(QStringLiteral("ID_Grupo_Produto"));
    dblkpFamilia->setLookupDisplay(QStringLiteral("Descricao_Grupo_Produto"));
    // Shown for the empty choice, which Montar_Sentenca treats as no family condition.
    dblkpFamilia->setEmptyText(QStringLiteral("Todas"));
    dblkpFamilia->setMaximumWidth(dblkpFamilia->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('M'))) * 3 / 4 + 40);
    familia.stretch();

    auto botoes = form.row();
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral(" &Imprimir"), [this] { btnImprimirClick(); });
}

const QStringList &TfrmVD_Cotacao_Relatorio_Perda::Tipos_Relatorio()
{
    // The position in this list is the report type handed to colunasPerda, so a text added or
    // moved here needs the matching case there.
    static const QStringList tipos{QStringLiteral("Motivo de Cancelamento (Sintético)"),
                                   QStringLiteral("Motivo de Cancelamento por Representante"),
                                   QStringLiteral("Motivo de Cancelamento por Família e Espessura"),
                                   QStringLiteral("Motivo de Cancelamento por Família e Qualidade"),
                                   QStringLiteral("Motivo de Cancelamento por Família, Qualidade e Espessura")};
    return tipos;
}

// Gathers the criteria from the controls and lets Sentenca_Perda write the SQL. An empty optional
// means the user has already been told why there is no report.
std::optional<QString> TfrmVD_Cotacao_Relatorio_Perda::Montar_Sentenca() const
{
    TCriterios_Relatorio_Perda c;
    if (ID_Representante >= 1) {
        c.Condicao_Representante = QStringLiteral(" and C.ID_Representante = ") + vx::sqlNumber(ID_Representante);
    } else {
        // With no representative chosen, the user's own scope supplies the condition. A user whose
        // scope is none gets a message instead of a report.
        const TEscopo_Representantes escopo = Escopo_Representantes_Usuario();
        if (escopo.Escopo == TEscopo_Representantes::Nenhum) {
            vx::information(QStringLiteral("Filtro não disponível para o usuário atual!"));
            return std::nullopt;
        }
        c.Condicao_Representante = escopo.Condicao(QStringLiteral("C.ID_Representante"));
    }
    c.Tipo = cbTipo_Relatorio->currentIndex();
    c.ID_Empresa = frmMain->Empresa_Atual;
    c.Inicial = edtData_Inicial->date();
    // Left unset when the field is empty; the invalid date then leaves the period without an upper
    // limit.
    if (!edtData_Final->isEmpty())
        c.Final = edtData_Final->date();
    c.ID_Terceiro = ID_Terceiro;
    c.Nome_Cliente = edtNome_Cliente->text().trimmed();
    if (!dblkpFamilia->isEmptyValue())
        c.ID_Grupo_Produto = dblkpFamilia->keyValue().toInt();
    return Sentenca_Perda(c);
}

// A quotation of free-text material has no product, so the inner join to the product leaves it
// out of every type; a product without quality still counts.
QString TfrmVD_Cotacao_Relatorio_Perda::Sentenca_Perda(const TCriterios_Relatorio_Perda &Criterios)
{
    // Both lists come from the same columns, which keeps each selected expression in the grouping.
    // Type 2 selects reason, family and thickness under their titles, adds the sum, and groups by
    // the same three expressions.
    QStringList campos, grupo;
    for (const Coluna_Perda &c : colunasPerda(Criterios.Tipo)) {
        const QString expressao = QString::fromLatin1(c.expressao);
        // The alias is quoted because the titles contain spaces and accents.
        campos << expressao + QStringLiteral(" as \"") + QString::fromUtf8(c.titulo) + QLatin1Char('"');
        grupo << expressao;
    }
    // The sum is added after the type's columns, and Dispor_Colunas relies on this by treating the
    // last field as the total.
    QString sql = QStringLiteral("Select ") + campos.join(QStringLiteral(", "))
                  + QStringLiteral(", Sum(C.Quantidade_Cotacao_Item_CT) as \"")
                  + QString::fromLatin1(kPerda_Total)
                  + QStringLiteral("\""
                                   "  From VD_Cotacao C"
                                   " Inner Join VD_Motivo_Cancelamento M On M.ID_Empresa = C.ID_Empresa"
                                   "                                    and M.ID_Motivo_Cancelamento = C.ID_Motivo_Cancelamento"
                                   " Inner Join CE_Produto P On P.ID_Produto = C.ID_Produto"
                                   " Inner Join PG_Representante R On R.ID_Representante = C.ID_Representante"
                                   " Inner Join CE_Tipo_Produto T On T.ID_Tipo_Produto = P.ID_Tipo_Produto"
                                   " Inner Join CE_Grupo_Produto G On G.ID_Grupo_Produto = T.ID_Grupo_Produto"
                                   " Inner Join CE_SubGrupo_Produto S On S.ID_SubGrupo_Produto = T.ID_SubGrupo_Produto"
                                   "  Left Join CQ_Qualidade_Material Q On Q.ID_Qualidade_Material = P.ID_Qualidade_Material"
                                   " Where C.ID_Empresa = ")
                  + vx::sqlNumber(Criterios.ID_Empresa) + QStringLiteral("   and C.ID_Status_Cotacao_Venda = ")
                  + vx::sqlNumber(vx::domain::Status_Cotacao_Venda::Cancelada) + QStringLiteral("   and C.Data_Emissao_CT >= ")
                  + vx::sqlDate(Criterios.Inicial);
    if (Criterios.Final.isValid())
        sql += QStringLiteral("   and C.Data_Emissao_CT <= ") + vx::sqlPeriodEnd(Criterios.Final);
    // An id of zero means no customer was chosen and adds no condition; the product group further
    // down follows the same rule.
    if (Criterios.ID_Terceiro > 0)
        sql += QStringLiteral("   and C.ID_Terceiro = ") + vx::sqlNumber(Criterios.ID_Terceiro);
    // Appended as it stands, so the condition has to bring its own leading "and".
    sql += Criterios.Condicao_Representante;
    // Compares the name written on the quotation itself, so no join to a customer table is needed.
    if (!Criterios.Nome_Cliente.isEmpty())
        sql += QStringLiteral("   and C.Razao_Social_do_Cliente like ") + vx::padraoLike(Criterios.Nome_Cliente);
    if (Criterios.ID_Grupo_Produto > 0)
        sql += QStringLiteral("   and T.ID_Grupo_Produto = ") + vx::sqlNumber(Criterios.ID_Grupo_Produto);
    // Ordering by the grouped columns keeps rows of the same reason together, then follows the
    // remaining columns from left to right.
    const QString colunas = grupo.join(QStringLiteral(", "));
    return sql + QStringLiteral(" Group By ") + colunas + QStringLiteral(" Order By ") + colunas;
}

void TfrmVD_Cotacao_Relatorio_Perda::btnClienteClick()
{
    // Stays 0 unless the search hands back a selection, which is what the test after the window
    // closes depends on.
    qint64 escolhido = 0;
    QString razao;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmVD_Contato_Busca_Terceiro"), this,
        [](QWidget &busca) { busca.setProperty("ID_Representante_Sugerido", qMax(0, frmMain->ID_Representante_Atual)); },
        [&](QWidget &busca) {
            escolhido = busca.property("ID_Terceiro_Selecionado").toLongLong();
            razao = busca.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    // Leaving the search without a customer removes an earlier choice and gives the name field
    // back to the user.
    if (escolhido < 1) {
        ID_Terceiro = 0;
        edtCliente->clear();
        edtNome_Cliente->setEnabled(true);
        return;
    }
    ID_Terceiro = escolhido;
    edtCliente->setText(razao);
    // The id already identifies the customer, so a name typed earlier is erased; otherwise both
    // conditions would reach the query.
    edtNome_Cliente->clear();
    edtNome_Cliente->setEnabled(false);
}

void TfrmVD_Cotacao_Relatorio_Perda::btnRepresentanteClick()
{
    int escolhido = 0;
    QString nome;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Representante"), this, {}, [&](QWidget &procura) {
        escolhido = procura.property("Representante_Selecionado").toInt();
        nome = procura.property("Descricao_Representante_Selecionado").toString();
    });
    // As with the customer, returning without a selection removes the filter, and Montar_Sentenca
    // goes back to the user's scope.
    ID_Representante = escolhido > 0 ? escolhido : 0;
    edtRepresentante->setText(ID_Representante > 0 ? nome : QString());
}

void TfrmVD_Cotacao_Relatorio_Perda::btnImprimirClick()
{
    // Both editors are committed first because the tests below and Montar_Sentenca read the dates
    // from them.
    edtData_Inicial->commit();
    edtData_Final->commit();
    if (edtData_Inicial->isEmpty()) {
        vx::information(QStringLiteral("É obrigatório informar a Data Inicial"));
        return;
    }
    // Equal dates pass, which gives a period of a single day.
    if (!edtData_Final->isEmpty() && edtData_Final->date() < edtData_Inicial->date()) {
        vx::information(QStringLiteral("Data Inicial não pode ser maior que a Final"));
        return;
    }
    // The reason has already been shown when there is no sentence, so the method just ends.
    const std::optional<QString> sql = Montar_Sentenca();
    if (!sql)
        return;
    // The first print connects the dataset to its provider; later ones find the connection and
    // just run the new sentence.
    if (cdsVD_Cotacao_Relatorio_Perda.connection())
        Reabrir_Tabela(cdsVD_Cotacao_Relatorio_Perda, *sql);
    else
        Abrir_Tabela(cdsVD_Cotacao_Relatorio_Perda, QStringLiteral("SVD"), QStringLiteral("dspVD_Cotacao"), *sql);
    if (cdsVD_Cotacao_Relatorio_Perda.isEmpty()) {
        vx::information(QStringLiteral("Não existem dados a serem impressos neste período"));
        return;
    }
    // A local object is enough because Visualizar shows a modal preview and returns when it
    // closes.
    TrptVD_Cotacao_Relatorio_Perda relatorio(this);
    relatorio.Definir_SubTitulo(cbTipo_Relatorio->currentText());
    // The cursor must be cloned before Dispor_Colunas, which reads the number, names and types of
    // the fields from the report's own dataset.
    relatorio.cdsVD_Cotacao_Relatorio_Perda.cloneCursor(cdsVD_Cotacao_Relatorio_Perda);
    relatorio.Dispor_Colunas();
    relatorio.Visualizar();
}

// ---- The report ----

TrptVD_Cotacao_Relatorio_Perda::TrptVD_Cotacao_Relatorio_Perda(QWidget *owner)
    : owner_(owner), linhas_(cdsVD_Cotacao_Relatorio_Perda)
{
    Report &r = qrpRelatorio;
    r.setTitle(QStringLiteral("Relatório de Perda de Cotações"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape));
    // The rows are bound while the dataset is still empty; the data arrives when the dialog clones
    // its cursor into it.
    r.setSource(&linhas_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(15);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 7}, QStringLiteral("Relatório de Perda de Cotações"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    cabecalho.addText(QStringLiteral("qrlSubTitulo"), {0, 8.5, largura, 5})
        .setFontSize(10)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    Band &colunas = r.columnHeader();
    colunas.setHeight(6);
    Band &detalhe = r.detail();
    detalhe.setHeight(4.5);
    // Each slot is a heading and a data text with the same number, created hidden at a provisional
    // place. Dispor_Colunas finds them by these names, sets their geometry and shows the ones it
    // needs.
    for (int i = 1; i <= kPerda_Colunas; ++i) {
        const QString n = QString::number(i);
        colunas.addText(QStringLiteral("qrlColuna") + n, {0, 1, 20, 4}).setBold(true).setVisible(false);
        detalhe.addText(QStringLiteral("qrdbtColuna") + n, {0, 0.25, 20, 4}).setVisible(false);
    }
    colunas.addHorizontalLine(QStringLiteral("qrsColunas"), 0, 5.5, largura);

    // Accumulates the total column over the rows; the summary band prints it through the name
    // totQtde_Total.
    r.addSum(QStringLiteral("totQtde_Total"), QString::fromLatin1(kPerda_Total));
    Band &resumo = r.summary();
    resumo.setHeight(7);
    resumo.addHorizontalLine(QStringLiteral("qrsTotal_Geral"), 0, 0.5, largura);
    resumo.addText(QStringLiteral("qrlTotal_Geral"), {0, 1.5, 20, 4}, QStringLiteral("Total Geral")).setBold(true);
    resumo.addText(QStringLiteral("qrexpTotal_Geral"), {0, 1.5, 20, 4})
        .setTotal(QStringLiteral("totQtde_Total"))
        .setDisplayFormat(QStringLiteral("###,###,##0.000"))
        .setAlignment(Qt::AlignRight | Qt::AlignTop)
        .setBold(true);

    Band &rodape = r.pageFooter();
    // The function reads responsavel_ when it is called during the layout, so the name set in
    // Preparar is the one printed.
    addIssueFooter(rodape, largura, emissao_, QStringLiteral("qrlResponsavel"), [this](const ReportContext &) {
        return QVariant(QStringLiteral("Responsável pela Impressão: ") + responsavel_);
    });
}

// Gives the bytes a field's value takes, which Dispor_Colunas turns into a column width.
int TrptVD_Cotacao_Relatorio_Perda::Tamanho_Dados(const vx::Field &Campo, bool Total)
{
    // Decided by position before the type is examined, so the sum has the same width whatever type
    // the server returned for it.
    if (Total)
        return kPerda_Tamanho_Decimal;
    switch (Campo.dataType()) {
    case vx::FieldType::String:
    case vx::FieldType::FixedString:
    case vx::FieldType::Unknown:
        // A text of size 40 counts 41; one with no declared size is taken as 20 and counts 21.
        return (Campo.size() > 0 ? Campo.size() : 20) + 1; // the text and its terminator
    case vx::FieldType::BCD:
    case vx::FieldType::Currency:
        return kPerda_Tamanho_Decimal;
    case vx::FieldType::SmallInt:
        return 2;
    case vx::FieldType::Integer:
    case vx::FieldType::AutoInc:
        return 4;
    // Covers the types not listed, such as Float.
    default:
        return 8;
    }
}

// Restores the spelling of the titles when a field name comes back in a different letter case. A
// name that matches no title is returned unchanged.
QString TrptVD_Cotacao_Relatorio_Perda::Titulo_Coluna(const QString &Campo)
{
    for (const Coluna_Perda *c : {&kPerda_Motivo, &kPerda_Representante, &kPerda_Familia, &kPerda_Qualidade, &kPerda_Espessura}) {
        const QString titulo = QString::fromUtf8(c->titulo);
        if (titulo.compare(Campo, Qt::CaseInsensitive) == 0)
            return titulo;
    }
    const QString total = QString::fromLatin1(kPerda_Total);
    return total.compare(Campo, Qt::CaseInsensitive) == 0 ? total : Campo;
}

void TrptVD_Cotacao_Relatorio_Perda::Definir_SubTitulo(const QString &Texto)
{
    qrpRelatorio.pageHeader().text(QStringLiteral("qrlSubTitulo")).setText(Texto);
}

// Places one slot per field from left to right and formats it by type. It needs the dataset
// already cloned, and slots beyond the number of fields stay hidden.
void TrptVD_Cotacao_Relatorio_Perda::Dispor_Colunas()
{
    Report &r = qrpRelatorio;
    Band &colunas = r.columnHeader();
    Band &detalhe = r.detail();
    Band &resumo = r.summary();
    const int quantos = int(cdsVD_Cotacao_Relatorio_Perda.fieldCount());
    // The running left edge, in report units rather than millimetres.
    double x = 4;
    for (int i = 1; i <= std::min(quantos, kPerda_Colunas); ++i) {
        const vx::Field &campo = *cdsVD_Cotacao_Relatorio_Perda.field(i - 1);
        // The last field is the sum: with three fields, columns 1 and 2 describe the group and
        // column 3 is the total.
        const bool total = i == quantos;
        // Four units for each byte. A text of size 40 takes 41 * 4 = 164 units, and the total
        // takes 34 * 4 = 136.
        const double largura = Tamanho_Dados(campo, total) * 4;
        const QString n = QString::number(i);
        TextItem &titulo = colunas.text(QStringLiteral("qrlColuna") + n);
        titulo.setText(Titulo_Coluna(campo.fieldName()));
        titulo.setGeometry({mmPerda(x), 1, mmPerda(largura), 4});
        titulo.setVisible(true);
        TextItem &dado = detalhe.text(QStringLiteral("qrdbtColuna") + n);
        dado.setField(campo.fieldName());
        dado.setGeometry({mmPerda(x), 0.25, mmPerda(largura), 4});
        dado.setVisible(true);
        const vx::FieldType tipo = campo.dataType();
        if (total) {
            dado.setDisplayFormat(QStringLiteral("#####0.000")).setAlignment(Qt::AlignRight | Qt::AlignTop);
            titulo.setAlignment(Qt::AlignRight | Qt::AlignTop);
            // The grand total gets the same left edge and width as the column it sums, so the
            // figures line up on the right.
            resumo.text(QStringLiteral("qrexpTotal_Geral")).setGeometry({mmPerda(x), 1.5, mmPerda(largura), 4});
            // The caption starts 50 units left of the total and reaches the middle of its column.
            // With x = 173 and a width of 136 it runs from 123 to 241.
            resumo.text(QStringLiteral("qrlTotal_Geral")).setGeometry({mmPerda(x - 50), 1.5, mmPerda(50) + mmPerda(largura) / 2, 4});
        } else if (tipo == vx::FieldType::BCD || tipo == vx::FieldType::Float || tipo == vx::FieldType::Currency) {
            dado.setDisplayFormat(QStringLiteral("####0.00")).setAlignment(Qt::AlignRight | Qt::AlignTop);
            titulo.setAlignment(Qt::AlignRight | Qt::AlignTop);
        } else {
            // A name longer than its column takes another line rather than being cut.
            dado.setWordWrap(true).setAutoStretch(true);
        }
        // Leaves five units between columns: after a first column of 164 units the next starts at
        // 4 + 164 + 5 = 173.
        x += largura + 5;
    }
}

// Takes the issue time and the user's name before the layout, because the footer prints both. Each
// call renews them.
PageModel TrptVD_Cotacao_Relatorio_Perda::Preparar()
{
    emissao_ = vx::now();
    responsavel_ = Retornar_Descricao_Entidade(frmMain->Entidade_Atual);
    return qrpRelatorio.layout();
}

void TrptVD_Cotacao_Relatorio_Perda::Visualizar()
{
    // The pages are fully laid out before the window exists, so the preview works on a finished
    // model.
    ReportPreview janela(Preparar(), owner_);
    // Adds the maximized flag and keeps the other window state flags.
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    vx::showModal(janela);
}

void registerWindows_UfrmVD_Cotacao_Relatorio_Perda()
{
    // Makes the dialog available to the window registry under this name, which callers must use
    // exactly to open it.
    vx::registerWindow<TfrmVD_Cotacao_Relatorio_Perda>(QStringLiteral("TfrmVD_Cotacao_Relatorio_Perda"));
}
