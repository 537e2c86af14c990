/*
 * Lets the user filter a company's sales by period, product group, quality and raw-material
 * dimensions, lists the totals in a grid and prints them. The first show loads the product groups
 * the user may choose from and notes whether he is restricted. Filtering copies the controls into
 * a TFiltro_Consumo, turns it into one select through Sentenca and reopens the grid's dataset with
 * it. A change to a criterion disables printing, so the report, which reads the same rows as the
 * grid, can't be printed under criteria that did not produce them.
 */
#include "client/purchasing/UfrmCO_Consumo_por_Materia_Prima.h"

#include "client/purchasing/UrptCO_Consumo_por_Materia_Prima.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "domain/Codes.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DecimalKey.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Reads a dimension box. Blank text counts as 0, the value Sentenca takes as no bound, so an empty
// box needs no special case in the callers.
double Valor_Dimensao(const QLineEdit *edit)
{
    const QString texto = edit->text().trimmed();
    return texto.isEmpty() ? 0.0 : vx::strToFloat(texto);
}

} // namespace

// Builds the window in code and reads no rows. The order matters: the fields are declared before
// their formats are set, and the boxes must exist before the loops at the end connect them,
// because the member pointers are null until then.
TfrmCO_Consumo_por_Materia_Prima::TfrmCO_Consumo_por_Materia_Prima(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCO_Consumo_por_Materia_Prima"));
    setWindowTitle(QStringLiteral("Consumo por Matéria Prima"));
    resize(900, 520);
    using FT = vx::FieldType;
    // These names must match the column aliases of the select in Sentenca. A column renamed on one
    // side has to be renamed on the other, and in the report that clones this dataset.
    vx::declareFields(cdsConsumo_por_Materia_Prima, {{"Ano_Mes", "Ano/Mês", FT::String, 7},
                                                     {"Nome_Fantasia_Empresa", "Empresa", FT::String, 30},
                                                     {"Descricao_Primeiro_Lote_Pai", "Descrição Lote", FT::String, 60},
                                                     {"Espessura_Lote", "Espessura", FT::Float},
                                                     {"Qualidade_Original", "Qualidade Original", FT::String, 40},
                                                     {"Total_Vendido", "Total Vendido", FT::Float}});
    cdsConsumo_por_Materia_Prima.fieldByName(QStringLiteral("Espessura_Lote"))->setDisplayFormat(QStringLiteral("####0.00"));
    cdsConsumo_por_Materia_Prima.fieldByName(QStringLiteral("Total_Vendido"))->setDisplayFormat(QStringLiteral("####0.000"));
    // This ties the dataset to its provider without a select; the text comes from Sentenca when
    // the user filters, so the grid starts empty.
    cdsConsumo_por_Materia_Prima.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspDW_Faturamento"));
    dsConsumo_por_Materia_Prima.setDataSet(&cdsConsumo_por_Materia_Prima);
    dsConsumo_por_Materia_Prima.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto periodo = form.group(QStringLiteral("gbPeriodo"), QStringLiteral("Período de Emissão")).row();
    edtData_Inicial = periodo.field(QStringLiteral("Data Inicial"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit);
    edtData_Final = periodo.field(QStringLiteral("Data Final"), QStringLiteral("edtData_Final"), new vx::DBDateEdit);
    for (vx::DBDateEdit *d : {edtData_Inicial, edtData_Final})
        vx::fixWidthToDigits(d, 12);
    periodo.stretch();

    auto produto = form.row();
    dblkpGrupo_Produto = produto.field(QStringLiteral("Grupo do Produto"), QStringLiteral("dblkpGrupo_Produto"), new vx::DBLookupComboBox);
    dblkpGrupo_Produto->setListSource(&cdsCE_Grupo_Produto);
    dblkpGrupo_Produto->setLookupField(QStringLiteral("ID_Grupo_Produto"));
    dblkpGrupo_Produto->setLookupDisplay(QStringLiteral("Descricao_Grupo_Produto"));
    vx::fixWidthToDigits(dblkpGrupo_Produto, 30);
    editDescricao_Qualidade = produto.field(QStringLiteral("Qualidade"), QStringLiteral("editDescricao_Qualidade"), new QLineEdit);
    editDescricao_Qualidade->setReadOnly(true);
    vx::fixWidthToDigits(editDescricao_Qualidade, 36);
    produto.button(QStringLiteral("btnBuscarQualidade"), QStringLiteral("..."), [this] { btnBuscarQualidadeClick(); });
    produto.stretch();

    auto dimensoes = form.group(QStringLiteral("gbDimensoes"), QStringLiteral("Dimensões")).row();
    // Adds one pair of from/to boxes. The pointers are taken by reference so that the new widgets
    // land in the window's own members. With nome "Largura" the object names become
    // edtLargura_Inicial and edtLargura_Final.
    const auto faixa = [&dimensoes](const QString &nome, const QString &titulo, QLineEdit *&inicial, QLineEdit *&final_) {
        inicial = dimensoes.field(titulo, QStringLiteral("edt") + nome + QStringLiteral("_Inicial"), new QLineEdit);
        final_ = dimensoes.field(QStringLiteral("até"), QStringLiteral("edt") + nome + QStringLiteral("_Final"), new QLineEdit);
    };
    faixa(QStringLiteral("Espessura"), QStringLiteral("Espessura"), edtEspessura_Inicial, edtEspessura_Final);
    faixa(QStringLiteral("Largura"), QStringLiteral("Largura"), edtLargura_Inicial, edtLargura_Final);
    dimensoes.stretch();

    auto botoes = form.row();
    botoes.stretch();
    // As the default button of the dialog, it also answers Enter, so a filter can be typed and run
    // from the keyboard.
    botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); })->setDefault(true);
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"), [this] { btnImprimirClick(); });
    // Nothing has been filtered yet; btnFiltrarClick enables the button once there are rows.
    btnImprimir->setEnabled(false);
    dbgConsumo_por_Materia_Prima =
        form.add(QStringLiteral("dbgConsumo_por_Materia_Prima"), new vx::DBGrid(&dsConsumo_por_Materia_Prima), windowTitle());
    dbgConsumo_por_Materia_Prima->setReadOnly(true);
    dbgConsumo_por_Materia_Prima->onTitleClick = [](vx::Field *f) { vx::DBGrid::sortByField(f); };

    // Rows filtered under other choices are no longer what the choices say: printing waits for
    // the next filter.
    const auto mudou = [this] { btnImprimir->setEnabled(false); };
    // The casts give the list a single element type, since the date edits are a derived class. The
    // quality box is read-only for the user but is listed too, because code changes its text when
    // a quality is chosen or cleared.
    for (QLineEdit *e : {static_cast<QLineEdit *>(edtData_Inicial), static_cast<QLineEdit *>(edtData_Final), edtEspessura_Inicial,
                         edtEspessura_Final, edtLargura_Inicial, edtLargura_Final, editDescricao_Qualidade})
        connect(e, &QLineEdit::textChanged, this, mudou);
    for (QLineEdit *e : {edtEspessura_Inicial, edtEspessura_Final, edtLargura_Inicial, edtLargura_Final}) {
        e->setAlignment(Qt::AlignRight);
        vx::fixWidthToDigits(e, 8);
        vx::typeDecimalWithThousandsKey(e);
    }
    // Just the two lower bounds are watched: leaving one of them may fill in its upper bound, as
    // eventFilter does.
    for (QLineEdit *e : {edtEspessura_Inicial, edtLargura_Inicial})
        e->installEventFilter(this);
    // A quality is picked within a product group, so a new group drops it. mudou is called
    // outright because clearing an already empty quality box changes no text and would send no
    // signal, leaving printing enabled for the old group.
    dblkpGrupo_Produto->onChange = [this, mudou] {
        mudou();
        Limpar_Qualidade();
    };
}

// Loads the group list on the first show and skips it on later ones. The flag goes up before
// FormShow runs, so a load that fails is not tried again when the window is shown anew.
void TfrmCO_Consumo_por_Materia_Prima::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!mostrado_) {
        mostrado_ = true;
        vx::guarded([this] { FormShow(); });
    }
}

// When the focus leaves a lower bound whose upper bound is blank or zero, copies the value across,
// making the range an exact size. Typing 2.5 as the initial thickness gives 2.5 to 2.5, the copy
// being written with two whole digits and two decimals. The event is passed on to QDialog in each
// case, so normal focus handling goes on.
bool TfrmCO_Consumo_por_Materia_Prima::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // A message box or a menu taking the focus is no exit.
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(event)->reason();
        if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason) {
            const bool espessura = watched == edtEspessura_Inicial;
            if (espessura || watched == edtLargura_Inicial)
                vx::guarded([this, espessura] {
                    QLineEdit *inicial = espessura ? edtEspessura_Inicial : edtLargura_Inicial;
                    QLineEdit *final_ = espessura ? edtEspessura_Final : edtLargura_Final;
                    // An upper bound that already has a value is kept, and an empty lower bound
                    // copies nothing. Filling the box changes its text, which also disables
                    // printing through the connection made in the constructor.
                    if (Valor_Dimensao(final_) == 0 && !inicial->text().trimmed().isEmpty())
                        final_->setText(vx::formatFloat(espessura ? QStringLiteral("####00.00") : QStringLiteral("####0.00"),
                                                        Valor_Dimensao(inicial)));
                });
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Finds out whether the user has product-group rows in the current company and loads the group
// list to match. A restricted user gets his own groups; others get the groups except number 7.
void TfrmCO_Consumo_por_Materia_Prima::FormShow()
{
    // This begins at From so that the same condition can follow both Select Count(*) and the
    // subselect on the groups. Sharing it keeps the test for a restriction and the list it
    // restricts in agreement.
    const QString restricao = QStringLiteral(" From CA_Entidade_Empresa_Grupo_Produto R Where R.ID_Entidade = %1 and R.ID_Empresa = %2")
                                  .arg(vx::sqlNumber(frmMain->Entidade_Atual), vx::sqlNumber(frmMain->Empresa_Atual));
    restrito_ = Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)") + restricao).toInt() > 0;
    Abrir_Tabela(cdsCE_Grupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_Grupo_Produto"),
                 QStringLiteral("Select G.ID_Grupo_Produto, G.Descricao_Grupo_Produto From CE_Grupo_Produto G Where ")
                     + (restrito_ ? QStringLiteral("G.ID_Grupo_Produto In (Select R.ID_Grupo_Produto") + restricao + QLatin1Char(')')
                                  : QStringLiteral("G.ID_Grupo_Produto <> 7"))
                     + QStringLiteral(" Order By G.Descricao_Grupo_Produto"));
}

// Resets the three ids and the text together: ids left behind would go on filtering by a quality
// that the window no longer shows.
void TfrmCO_Consumo_por_Materia_Prima::Limpar_Qualidade()
{
    ID_Grupo_de_Qualidade_Selecionada = ID_SubGrupo_de_Qualidade_Selecionada = ID_Qualidade_Selecionada = 0;
    editDescricao_Qualidade->clear();
}

// Opens the quality tree for the chosen product group and takes back a quality group, a subgroup
// or a single quality. Without a product group it does nothing. Input and results travel as widget
// properties by name, so the names here must stay equal to those the tree window uses.
void TfrmCO_Consumo_por_Materia_Prima::btnBuscarQualidadeClick()
{
    if (dblkpGrupo_Produto->isEmptyValue())
        return;
    const qint64 grupo = dblkpGrupo_Produto->keyValue().toInt();
    qint64 ids[3] = {0, 0, 0};
    QString descricao;
    // Both callbacks work on locals by reference, so they have to run before open returns. The
    // first one prepares the window, the second collects what it holds at the end.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmArvore_de_Qualidades"), this,
        [&](QWidget &w) {
            w.setProperty("Nao_Permitir_Selecao_de_Grupo", false);
            w.setProperty("ID_Grupo_Produto", grupo);
            w.setProperty("Permitir_Selecao_de_SubGrupo", true);
        },
        [&](QWidget &w) {
            ids[0] = w.property("ID_Qualidade_Material_Grupo").toLongLong();
            ids[1] = w.property("ID_Qualidade_Material_SubGrupo").toLongLong();
            ids[2] = w.property("ID_Qualidade_Material").toLongLong();
            descricao = w.property("Descricao_Grupo_SubGrupo_ou_Qualidade").toString();
        });
    // The earlier choice is dropped before the new one is stored. If the tree brings nothing back,
    // the ids are still 0 and the quality filter ends up empty.
    Limpar_Qualidade();
    if (ids[0] > 0) {
        ID_Grupo_de_Qualidade_Selecionada = int(ids[0]);
        editDescricao_Qualidade->setText(descricao);
    }
    if (ids[1] > 0)
        ID_SubGrupo_de_Qualidade_Selecionada = int(ids[1]);
    if (ids[2] > 0)
        ID_Qualidade_Selecionada = int(ids[2]);
}

// Builds the select from the filter alone, touching no widget. The optional conditions gather in
// c, each one starting with " and ", and enter the text as the third argument, right after the
// start date.
QString TfrmCO_Consumo_por_Materia_Prima::Sentenca(const TFiltro_Consumo &Filtro)
{
    QString c;
    // An invalid Final, which is what an empty box yields, leaves the period open at its end.
    if (Filtro.Final.isValid())
        c += QStringLiteral(" and A.Data_Emissao_NF_Fat <= ") + vx::sqlPeriodEnd(Filtro.Final);
    // The dimensions as numbers with a decimal point, whatever the user's conventions.
    const auto limite = [&c](const char *coluna, const char *operador, double valor) {
        if (valor > 0)
            c += QStringLiteral(" and F.%1 %2 %3").arg(QLatin1String(coluna), QLatin1String(operador), vx::sqlNumber(valor));
    };
    // F is the first parent lot, so these bounds apply to the raw material and not to the lot
    // sold. With 2.5 and 3 the first two calls add F.Espessura_Lote >= 2.5 and F.Espessura_Lote <=
    // 3; a bound of 0 adds nothing.
    limite("Espessura_Lote", ">=", Filtro.Espessura_Inicial);
    limite("Espessura_Lote", "<=", Filtro.Espessura_Final);
    limite("Largura_Lote", ">=", Filtro.Largura_Inicial);
    limite("Largura_Lote", "<=", Filtro.Largura_Final);
    // A chosen group wins over the restriction by user. The group is that of the product sold (I,
    // reached through lot E), whereas the dimension and quality filters look at the parent lot.
    if (Filtro.ID_Grupo_Produto > 0)
        c += QStringLiteral(" and I.ID_Grupo_Produto = ") + vx::sqlNumber(Filtro.ID_Grupo_Produto);
    else if (Filtro.ID_Entidade_Restrita > 0)
        c += QStringLiteral(" and I.ID_Grupo_Produto In (Select R.ID_Grupo_Produto From Vandrelux.dbo.CA_Entidade_Empresa_Grupo_Produto R"
                            " Where R.ID_Entidade = %1 and R.ID_Empresa = %2)")
                 .arg(vx::sqlNumber(Filtro.ID_Entidade_Restrita), vx::sqlNumber(Filtro.ID_Empresa));
    // The three quality levels add up: when more than one id is set, the lot must satisfy them
    // together. They test F.ID_Qualid_Material, while the quality shown in the grid comes from
    // F.ID_Qualid_Mat_Inicial, so a row may display a different quality from the one filtered.
    if (Filtro.ID_Grupo_Qualidade > 0)
        c += QStringLiteral(" and F.ID_Qualid_Material In (Select M.ID_Qualidade_Material From Vandrelux.dbo.CQ_Qualidade_Material_SubGrupo_Material M"
                            " Inner Join Vandrelux.dbo.CQ_Qualidade_Material_SubGrupo S On S.ID_Qualidade_Material_SubGrupo = M.ID_Qualidade_Material_SubGrupo"
                            " Where S.ID_Qualidade_Material_Grupo = %1)")
                 .arg(vx::sqlNumber(Filtro.ID_Grupo_Qualidade));
    if (Filtro.ID_SubGrupo_Qualidade > 0)
        c += QStringLiteral(" and F.ID_Qualid_Material In (Select M.ID_Qualidade_Material From Vandrelux.dbo.CQ_Qualidade_Material_SubGrupo_Material M"
                            " Where M.ID_Qualidade_Material_SubGrupo = %1)")
                 .arg(vx::sqlNumber(Filtro.ID_SubGrupo_Qualidade));
    if (Filtro.ID_Qualidade > 0)
        c += QStringLiteral(" and F.ID_Qualid_Material = ") + vx::sqlNumber(Filtro.ID_Qualidade);
    // E is the lot on the invoice item and F its first parent; being inner joins, they leave out
    // items sold without a lot or without that parent. G is a left join, so a lot with no initial
    // quality stays, with the quality null. Style 120 cut to 7 characters turns 15 March 2024 into
    // 2024-03, which sorts by date as text. The grouped expressions must repeat those selected.
    // The percent signs around Venda are not followed by a digit, so arg leaves them alone.
    return QStringLiteral(
               "Select Convert(varchar(7), A.Data_Emissao_NF_Fat, 120) as Ano_Mes, A.Nome_Fantasia_Empresa, F.Descricao_Lote as Descricao_Primeiro_Lote_Pai,"
               " IsNull(F.Espessura_Lote, 0) as Espessura_Lote, G.Descricao_Qualidade_Material as Qualidade_Original,"
               " Cast(Sum(A.Quantidade_Item_Fat) as float) as Total_Vendido"
               " From Vandrelux_DW.dbo.DW_Faturamento A"
               " Inner Join Vandrelux.dbo.FA_Nota_Fiscal B On B.ID_Serie = A.ID_Serie and B.ID_Nota_Fiscal = A.ID_Nota_Fiscal"
               " Inner Join Vandrelux.dbo.PG_Terceiro C On C.ID_Terceiro = B.ID_Terceiro"
               " Inner Join Vandrelux.dbo.FA_Nota_Fiscal_Item D On D.ID_Serie = A.ID_Serie and D.ID_Nota_Fiscal = A.ID_Nota_Fiscal"
               " and D.ID_Nota_Fiscal_Item = A.ID_Nota_Fiscal_Item"
               " Inner Join Vandrelux.dbo.CE_Lote E On E.ID_Empresa = D.ID_Empresa and E.Serie_Lote = D.Serie_Lote_Item_Fat"
               " and E.ID_Lote = D.ID_Lote_Item_Fat"
               " Inner Join Vandrelux.dbo.CE_Lote F On F.ID_Empresa = E.ID_Empresa and F.Serie_Lote = E.Primeiro_Lote_Pai_Serie_Lote"
               " and F.ID_Lote = E.Primeiro_Lote_Pai_ID_Lote"
               " Left Join Vandrelux.dbo.CQ_Qualidade_Material G On G.ID_Qualidade_Material = F.ID_Qualid_Mat_Inicial"
               " Inner Join Vandrelux.dbo.CE_Produto H On H.ID_Produto = E.ID_Produto"
               " Inner Join Vandrelux.dbo.CE_Tipo_Produto I On I.ID_Tipo_Produto = H.ID_Tipo_Produto"
               " Where A.Descr_Status_Faturamento = 'Ativa' and A.Tipo_de_Operacao Like '%Venda%' and A.Nota_Fiscal_de_Entrada = 'Não'"
               " and B.ID_Empresa = %1 and A.Data_Emissao_NF_Fat >= %2%3"
               " Group By Convert(varchar(7), A.Data_Emissao_NF_Fat, 120), A.Nome_Fantasia_Empresa, F.Descricao_Lote,"
               " IsNull(F.Espessura_Lote, 0), G.Descricao_Qualidade_Material Order By 1, 2, 3")
        .arg(vx::sqlNumber(Filtro.ID_Empresa), vx::sqlDate(Filtro.Inicial), c);
}

// Checks the period, copies the controls into a filter and reopens the rows. The start date is
// required because Sentenca puts it in the select unconditionally; equal dates are accepted and
// give a period of one day.
void TfrmCO_Consumo_por_Materia_Prima::btnFiltrarClick()
{
    if (edtData_Inicial->isEmpty()) {
        vx::information(QStringLiteral("É Obrigatório Informar a Data Inicial!!!"));
        return;
    }
    if (!edtData_Final->isEmpty() && edtData_Final->date() < edtData_Inicial->date()) {
        vx::information(QStringLiteral("A Data Final deve ser Maior que a Inicial!!!"));
        return;
    }
    TFiltro_Consumo filtro;
    filtro.ID_Empresa = frmMain->Empresa_Atual;
    filtro.Inicial = edtData_Inicial->date();
    filtro.Final = edtData_Final->isEmpty() ? QDate() : edtData_Final->date();
    filtro.Espessura_Inicial = Valor_Dimensao(edtEspessura_Inicial);
    filtro.Espessura_Final = Valor_Dimensao(edtEspessura_Final);
    filtro.Largura_Inicial = Valor_Dimensao(edtLargura_Inicial);
    filtro.Largura_Final = Valor_Dimensao(edtLargura_Final);
    filtro.ID_Grupo_Produto = dblkpGrupo_Produto->isEmptyValue() ? 0 : dblkpGrupo_Produto->keyValue().toInt();
    // The restriction is needed just when no group is chosen, since a restricted user's list,
    // loaded by FormShow, holds his own groups and no others.
    if (filtro.ID_Grupo_Produto == 0 && restrito_)
        filtro.ID_Entidade_Restrita = frmMain->Entidade_Atual;
    filtro.ID_Grupo_Qualidade = ID_Grupo_de_Qualidade_Selecionada;
    filtro.ID_SubGrupo_Qualidade = ID_SubGrupo_de_Qualidade_Selecionada;
    filtro.ID_Qualidade = ID_Qualidade_Selecionada;
    // Printing goes off before the query, so if reopening raises an error the button stays
    // disabled.
    btnImprimir->setEnabled(false);
    {
        // The inner block bounds the life of the wait message: it goes away when the rows are in,
        // or when an error leaves the block.
        Mensagem_Aguarde aguarde;
        Reabrir_Tabela(cdsConsumo_por_Materia_Prima, Sentenca(filtro));
    }
    // A filter that finds nothing leaves printing disabled.
    btnImprimir->setEnabled(!cdsConsumo_por_Materia_Prima.isEmpty());
}

// The right to print is checked at the click, so a user without it still sees the button enabled
// and gets the message.
void TfrmCO_Consumo_por_Materia_Prima::btnImprimirClick()
{
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Imprimir_Consumo_Materia_Prima, false)) {
        vx::information(QStringLiteral("Você Não tem Acesso à esta Funcionalidade!!!"));
        return;
    }
    TrptCO_Consumo_por_Materia_Prima relatorio;
    // The report works on a clone of the cursor, reading the rows already fetched rather than
    // running the select again. It is a local object, so Visualizar must be finished with it on
    // return.
    relatorio.cdsRelatorio.cloneCursor(cdsConsumo_por_Materia_Prima);
    relatorio.Visualizar(this);
}

// Makes the window known to the registry by its class name, the name by which other code opens it;
// this has to run before the first such request.
void registerWindows_UfrmCO_Consumo_por_Materia_Prima()
{
    vx::registerWindow<TfrmCO_Consumo_por_Materia_Prima>(QStringLiteral("TfrmCO_Consumo_por_Materia_Prima"));
}
