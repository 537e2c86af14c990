/*
 * Lists the entries whose truck has left and whose weighed net load differs from the invoiced
 * totals by more than a chosen percentage, and lets the user mark a divergence as eliminated or
 * take that mark back. The criteria at the top are checked and turned into one select, whose rows
 * feed a read-only grid through a single dataset. A double click on a row passes its entry number
 * to the register window, and the context menu sends a command to the server about the current
 * row. Both depend on the dataset's current row, and after a command the same filter step runs
 * again, so the criteria on screen at that moment decide what is shown.
 */
#include "client/gate/UfrmPT_Entrada_Saida_Divergencias.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Decimal.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>

namespace {

// Shared by the combo and by the test that turns the chosen text into a type, so the two cannot
// drift apart. The select spells the same words in its own literal, which has to be changed
// separately.
const QString kDivergenciaDescarga = QStringLiteral("Processo de Descarga");

} // namespace

// Order matters here: the fields are declared before the loops that look them up by name, and the
// grid columns take their titles from those fields. The select is not run at this point; the rows
// are asked for when the user presses Filtrar.
TfrmPT_Entrada_Saida_Divergencias::TfrmPT_Entrada_Saida_Divergencias(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPT_Entrada_Saida_Divergencias"));
    setWindowTitle(QStringLiteral("Consultar Divergências Entrada/Saída Portaria"));
    cdsPT_Entrada_Saida_Divergencias.bind(frmMain->Conexao(), QStringLiteral("SPT"), QStringLiteral("dspPT_Entrada_Saida"));
    dsPT_Entrada_Saida_Divergencias.setDataSet(&cdsPT_Entrada_Saida_Divergencias);
    dsPT_Entrada_Saida_Divergencias.setAutoEdit(false);
    using vx::FieldType;
    // The names must match the column aliases of the select in btnFiltrarClick. Text sizes have to
    // hold the literals produced there: "Processo de Carregamento" takes 24 of its 25 characters,
    // and "Sim" or "Não" fills all 3. ID_PT_Entrada_Saida gets no grid column, yet it must stay,
    // because the double click and the elimination command read it.
    vx::declareFields(cdsPT_Entrada_Saida_Divergencias,
                      {{"ID_PT_Entrada_Saida", "Entrada/Saída", FieldType::Integer},
                       {"Placa", "Placa", FieldType::String, 7},
                       {"Data_Chegada", "Data Chegada", FieldType::DateTime},
                       {"Data_Saida", "Data Saída", FieldType::DateTime},
                       {"Tipo_de_Processo", "Tipo de Processo", FieldType::String, 25},
                       {"Total_Entrada_NF", "Total Entrada NF", FieldType::Float},
                       {"Total_Saida_NF", "Total Saída NF", FieldType::Float},
                       {"Pesagem_Fisica", "Pesagem Física", FieldType::Float},
                       {"Dif_Entre_NFs_e_Pesagem_Fisica", "Diferença NF's e Pesagem Física", FieldType::Float},
                       {"Justificativa_da_Verificacao", "Justificativa da Verificação", FieldType::String, 200},
                       {"Observacoes_Gerais", "Observações Gerais", FieldType::String, 200},
                       {"Divergencia_Eliminada", "Divergência Eliminada", FieldType::String, 3},
                       {"Data_Eliminacao_Divergencia", "Data Eliminação Divergência", FieldType::DateTime},
                       {"Resp_Eliminacao_Divergencia", "Resp Eliminação Divergência", FieldType::String, 35}});
    // Three decimals show weights in tonnes down to the kilogram.
    for (const char *campo : {"Total_Entrada_NF", "Total_Saida_NF", "Pesagem_Fisica", "Dif_Entre_NFs_e_Pesagem_Fisica"})
        cdsPT_Entrada_Saida_Divergencias.fieldByName(QString::fromLatin1(campo))->setDisplayFormat(QStringLiteral("#####0.000"));

    vx::FormBuilder form(this);
    auto criterios = form.row();
    auto chegada = criterios.group(QStringLiteral("gbData_Chegada"), QStringLiteral("Data da Chegada")).row();
    edtData_Chegada_Inicial = chegada.field(QStringLiteral("Inicial"), QStringLiteral("edtData_Chegada_Inicial"), new vx::DBDateEdit());
    edtData_Chegada_Final = chegada.field(QStringLiteral("Final"), QStringLiteral("edtData_Chegada_Final"), new vx::DBDateEdit());
    edtPercentual_Divergencia_Minimo = criterios.field(QStringLiteral("Percentual de Divergência Mínimo"),
                                                       QStringLiteral("edtPercentual_Divergencia_Minimo"), new vx::DBCalcEdit());
    edtPercentual_Divergencia_Minimo->setDisplayFormat(QStringLiteral("#####0.00"));
    // Starts inside the range that btnFiltrarClick accepts, so only the dates must be filled in
    // before the first search.
    edtPercentual_Divergencia_Minimo->setValue(vx::Decimal(1));
    edtPercentual_Divergencia_Minimo->setMaximumWidth(90);
    cbTipo_de_Processo = criterios.field<QComboBox>(QStringLiteral("Tipo de Processo"), QStringLiteral("cbTipo_de_Processo"));
    // The empty first item is the initial choice and means both kinds of process. Any text other
    // than empty or the unloading one is treated as loading, so a further item would need its own
    // case in btnFiltrarClick.
    cbTipo_de_Processo->addItems({QString(), kDivergenciaDescarga, QStringLiteral("Processo de Carregamento")});
    chbListar_Divergencias_Eliminadas = criterios.add<QCheckBox>(QStringLiteral("chbListar_Divergencias_Eliminadas"));
    chbListar_Divergencias_Eliminadas->setText(QStringLiteral("Listar Divergências Eliminadas"));
    criterios.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    criterios.stretch();

    dbgPT_Entrada_Saida_Divergencias = form.add(QStringLiteral("dbgPT_Entrada_Saida_Divergencias"),
                                                new vx::DBGrid(&dsPT_Entrada_Saida_Divergencias), windowTitle());
    dbgPT_Entrada_Saida_Divergencias->setReadOnly(true);
    // The order of this list is the order of the columns on screen, independent of the order in
    // which the fields were declared.
    std::vector<vx::DBGridColumn> colunas;
    for (const char *campo : {"Divergencia_Eliminada", "Placa", "Data_Chegada", "Data_Saida", "Tipo_de_Processo", "Total_Entrada_NF",
                              "Total_Saida_NF", "Pesagem_Fisica", "Dif_Entre_NFs_e_Pesagem_Fisica", "Justificativa_da_Verificacao",
                              "Observacoes_Gerais", "Resp_Eliminacao_Divergencia", "Data_Eliminacao_Divergencia"})
        colunas.push_back({QString::fromLatin1(campo),
                        cdsPT_Entrada_Saida_Divergencias.fieldByName(QString::fromLatin1(campo))->displayLabel()});
    dbgPT_Entrada_Saida_Divergencias->setColumns(colunas);
    dbgPT_Entrada_Saida_Divergencias->onTitleClick = [this](vx::Field *f) { dbgPT_Entrada_Saida_DivergenciasTitleClick(f); };
    dbgPT_Entrada_Saida_Divergencias->onDoubleClick = [this] { dbgPT_Entrada_Saida_DivergenciasDblClick(); };
    // The grid owns the menu, so it is destroyed together with it.
    PopupMenu1 = new QMenu(dbgPT_Entrada_Saida_Divergencias);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Eliminar_Estornar_Divergencia = PopupMenu1->addAction(QStringLiteral("Eliminar Divergência Portaria"));
    Eliminar_Estornar_Divergencia->setObjectName(QStringLiteral("Eliminar_Estornar_Divergencia"));
    QObject::connect(Eliminar_Estornar_Divergencia, &QAction::triggered, this,
                     [this] { vx::guarded([this] { Eliminar_Estornar_DivergenciaClick(); }); });
    // The signal comes just before the menu is displayed, so its text is set from the current row
    // each time and cannot stay behind from an earlier one.
    QObject::connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
    // Without this policy Qt does not emit customContextMenuRequested and the menu would not open.
    dbgPT_Entrada_Saida_Divergencias->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(dbgPT_Entrada_Saida_Divergencias, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint &p) { PopupMenu1->popup(dbgPT_Entrada_Saida_Divergencias->mapToGlobal(p)); });
    resize(1180, 600);
}

// Checks the criteria one after another and stops at the first that fails, before the dataset is
// touched, so a refused search leaves the former rows in place. It also serves as the refresh
// after an elimination command, where the same checks apply.
void TfrmPT_Entrada_Saida_Divergencias::btnFiltrarClick()
{
    if (edtData_Chegada_Inicial->isEmpty()) {
        vx::information(QStringLiteral("Favor Preencher a Data da Chegada Inicial"));
        return;
    }
    // Equal dates pass. The select closes the interval at 23:59:59 of the final date, so the same
    // day in both edits covers arrivals during that whole day.
    const QDate inicial = edtData_Chegada_Inicial->date();
    if (edtData_Chegada_Final->isEmpty() || inicial > edtData_Chegada_Final->date()) {
        vx::information(QStringLiteral("A Data da Chegada Final deve ser Maior do que a Inicial"));
        return;
    }
    // The threshold enters the select as a number of its own, never as the typed text.
    const vx::Decimal percentual = edtPercentual_Divergencia_Minimo->value();
    // Both limits are accepted. The percentage applies to the sum of the entry's incoming and
    // outgoing invoice totals: with 30 t invoiced, a value of 1 tolerates up to 0.3 t, and a
    // difference of exactly 0.3 is not listed because the comparison is strict.
    if (percentual < vx::Decimal::fromString(u"0.01") || percentual > vx::Decimal(100)) {
        vx::information(QStringLiteral("O Percentual de Divergência Mínimo deve estar entre 0,01 e 100!"));
        return;
    }
    // One select: the inner lists the entries that left with their totals and weighed load,
    // the outer keeps those beyond the threshold. An outgoing invoice row counts as loaded by
    // the operation of its latest invoice's first item: never 122, 118, 922; 902, 925, 949,
    // 903 only with a lot and a product group other than 6.
    const int tipo = cbTipo_de_Processo->currentText().isEmpty() ? 0 : cbTipo_de_Processo->currentText() == kDivergenciaDescarga ? 1 : 2;
    // Blank weights count as 0, and the subtraction is turned around by process so that a net load
    // is positive: 01 + 03 less 02 + 04 when unloading, the reverse when loading. Loading with
    // weights 15 and 45 gives 30; against 29.5 invoiced the difference is 0.5, above 1% of 29.5
    // (0.295), so the entry is listed. Unloading without invoices is compared with 0, while
    // loading without a counted invoice gives a null difference, which the outer condition drops.
    // Type 0 switches its filter off, 1 selects 'E' and 2 selects 'S'.
    const QString sentenca =
        QStringLiteral(
            "Select * From (Select A.ID_PT_Entrada_Saida, B.Placa, A.Data_Chegada, A.Data_Saida,"
            " Case When A.Processo_de_Entrada_ou_Saida = 'E' Then 'Processo de Descarga' Else 'Processo de Carregamento' End As Tipo_de_Processo,"
            " E.Total_Entrada_NF, S.Total_Saida_NF,"
            " Case When A.Processo_de_Entrada_ou_Saida = 'E'"
            " Then (IsNull(A.Processo_Entrada_Peso_01, 0) + IsNull(A.Processo_Entrada_Peso_03, 0))"
            " - (IsNull(A.Processo_Entrada_Peso_02, 0) + IsNull(A.Processo_Entrada_Peso_04, 0))"
            " Else (IsNull(A.Processo_Saida_Peso_02, 0) + IsNull(A.Processo_Saida_Peso_04, 0))"
            " - (IsNull(A.Processo_Saida_Peso_01, 0) + IsNull(A.Processo_Saida_Peso_03, 0)) End As Pesagem_Fisica,"
            " Case When A.Processo_de_Entrada_ou_Saida = 'E'"
            " Then (IsNull(A.Processo_Entrada_Peso_01, 0) + IsNull(A.Processo_Entrada_Peso_03, 0))"
            " - (IsNull(A.Processo_Entrada_Peso_02, 0) + IsNull(A.Processo_Entrada_Peso_04, 0)) - IsNull(E.Total_Entrada_NF, 0)"
            " Else (IsNull(A.Processo_Saida_Peso_02, 0) + IsNull(A.Processo_Saida_Peso_04, 0))"
            " - (IsNull(A.Processo_Saida_Peso_01, 0) + IsNull(A.Processo_Saida_Peso_03, 0)) - S.Total_Saida_NF End"
            " As Dif_Entre_NFs_e_Pesagem_Fisica,"
            " A.Justificativa_da_Verificacao, A.Observacoes_Gerais,"
            " Case When A.Divergencia_Eliminada = 'S' Then 'Sim' Else 'Não' End As Divergencia_Eliminada, A.Data_Eliminacao_Divergencia,"
            " R.Descricao_Entidade As Resp_Eliminacao_Divergencia"
            " From PT_Entrada_Saida A Join PG_Caminhao B On B.ID_Caminhao = A.ID_Caminhao"
            " Left Join CA_Entidade R On R.ID_Entidade = A.ID_Resp_Eliminacao_Divergencia"
            " Left Join (Select I.ID_PT_Entrada_Saida, Sum(I.Quantidade_NF) As Total_Entrada_NF From PT_Entrada_Saida_Item I"
            " Where I.Tipo_Entrada_Saida = 'E' Group By I.ID_PT_Entrada_Saida) E On E.ID_PT_Entrada_Saida = A.ID_PT_Entrada_Saida"
            " Left Join (Select I.ID_PT_Entrada_Saida, Sum(I.Quantidade_NF) As Total_Saida_NF From PT_Entrada_Saida_Item I"
            " Where I.Tipo_Entrada_Saida = 'S' and (Select Top 1 Case When LTrim(RTrim(O.Identificador_CFOP)) in ('122', '118', '922') Then 0"
            " When LTrim(RTrim(O.Identificador_CFOP)) in ('902', '925', '949', '903') Then"
            " Case When IsNull(F.ID_Lote_Item_Fat, 0) > 0 and IsNull(T.ID_Grupo_Produto, 0) <> 6 Then 1 Else 0 End Else 1 End"
            " From FA_Nota_Fiscal N Join FA_Nota_Fiscal_Item F On F.ID_Serie = N.ID_Serie and F.ID_Nota_Fiscal = N.ID_Nota_Fiscal"
            " Left Join PG_Entrada_Saida O On O.ID_Empresa = N.ID_Empresa and O.ID_Entrada_Saida = F.ID_Entrada_Saida"
            " Left Join CE_Produto P On P.ID_Produto = F.ID_Produto_Item_Fat"
            " Left Join CE_Tipo_Produto T On T.ID_Tipo_Produto = P.ID_Tipo_Produto"
            " Where N.ID_Empresa = I.ID_Empresa and N.ID_Terceiro = I.ID_Terceiro and N.ID_Nota_Fiscal = I.Numero_NF"
            " Order By N.Data_Emissao_NF_Fat Desc, F.ID_Nota_Fiscal_Item) = 1"
            " Group By I.ID_PT_Entrada_Saida) S On S.ID_PT_Entrada_Saida = A.ID_PT_Entrada_Saida"
            " Where A.ID_Empresa = %1 and A.Data_Saida Is Not Null and A.Data_Chegada Between %2 and %3"
            " and (%4 = 0 or A.Processo_de_Entrada_ou_Saida = Case %4 When 1 Then 'E' Else 'S' End)"
            " and (%5 = 1 or A.Divergencia_Eliminada = 'N')) X"
            " Where Abs(X.Dif_Entre_NFs_e_Pesagem_Fisica) > (IsNull(X.Total_Entrada_NF, 0) + IsNull(X.Total_Saida_NF, 0)) * %6 / 100.0"
            " Order By X.Data_Chegada")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlDate(inicial),
                 vx::sqlDateTime(QDateTime(edtData_Chegada_Final->date(), QTime(23, 59, 59))), vx::sqlNumber(tipo),
                 vx::sqlNumber(chbListar_Divergencias_Eliminadas->isChecked() ? 1 : 0), vx::sqlNumber(percentual));
    cdsPT_Entrada_Saida_Divergencias.close();
    Reabrir_Tabela(cdsPT_Entrada_Saida_Divergencias, sentenca);
}

// A click that brings no field is ignored; otherwise the grid's own sorting is used, without a new
// select.
void TfrmPT_Entrada_Saida_Divergencias::dbgPT_Entrada_Saida_DivergenciasTitleClick(vx::Field *Column)
{
    if (Column)
        vx::DBGrid::sortByField(Column);
}

// Opens the register on the entry of the current row; with a closed or empty list it does nothing.
void TfrmPT_Entrada_Saida_Divergencias::dbgPT_Entrada_Saida_DivergenciasDblClick()
{
    vx::ClientDataSet &ds = cdsPT_Entrada_Saida_Divergencias;
    if (!ds.active() || ds.isEmpty())
        return;
    const int entrada = int(ds.fieldByName(QStringLiteral("ID_PT_Entrada_Saida"))->asInteger());
    // The register narrows its list only for a number above 0, so a null or zero key must not get
    // through: the window would open without being limited to this entry.
    if (entrada <= 0)
        return;
    // The window is found by its registered name, so its class is not needed here. The number is
    // captured by value and travels as a property, whose name must match the one the register
    // window reads.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPT_Entrada_Saida"), this,
                                        [entrada](QWidget &j) { j.setProperty("ID_PT_Entrada_Saida", entrada); });
}

// Tests the "Sim" that the select produces, not the 'S' stored in the table. A closed or empty
// list gives false, so the menu then shows the text for eliminating.
bool TfrmPT_Entrada_Saida_Divergencias::Linha_Eliminada() const
{
    const vx::ClientDataSet &ds = cdsPT_Entrada_Saida_Divergencias;
    return ds.active() && !ds.isEmpty() && ds.fieldByName(QStringLiteral("Divergencia_Eliminada"))->asString() == QStringLiteral("Sim");
}

void TfrmPT_Entrada_Saida_Divergencias::PopupMenu1Popup()
{
    Eliminar_Estornar_Divergencia->setText(Linha_Eliminada() ? QStringLiteral("Estornar Eliminação Divergência Portaria")
                                                             : QStringLiteral("Eliminar Divergência Portaria"));
}

// Toggles the state of the current row: a row showing "Sim" sends "N" to take the elimination
// back, any other sends "S". The entry number and the flag are put in the command before the list
// is read again, since reopening can change the current row. With the eliminated ones not being
// listed, a row just eliminated disappears after the refresh.
void TfrmPT_Entrada_Saida_Divergencias::Eliminar_Estornar_DivergenciaClick()
{
    vx::ClientDataSet &ds = cdsPT_Entrada_Saida_Divergencias;
    if (!ds.active() || ds.isEmpty())
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("eliminar_divergencia_pt_entrada_saida"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pt_entrada_saida"),
                           QString::number(ds.fieldByName(QStringLiteral("ID_PT_Entrada_Saida"))->asInteger()));
    // The current user's entity goes along as the one responsible, in both directions of the
    // toggle.
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_eliminacao_divergencia"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("divergencia_eliminada"), Linha_Eliminada() ? QStringLiteral("N") : QStringLiteral("S"));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SPT, comando);
    // The list shows what the server did either way; a refusal is told after it.
    btnFiltrarClick();
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
}

// Makes the window available under its class name, the string other code must use to open it
// through the registry.
void registerWindows_UfrmPT_Entrada_Saida_Divergencias()
{
    vx::registerWindow<TfrmPT_Entrada_Saida_Divergencias>(QStringLiteral("TfrmPT_Entrada_Saida_Divergencias"));
}
