/*
 * Builds the machine load window: a grid of the pending production processes of one resource or of
 * the whole company, with their first delivery date, totals, priority change, two prints and a
 * spreadsheet export. A change of resource or status runs dblkpPR_RecursoChange, which reads the
 * list again and then the totals. Both selects share the same tables and conditions, so the sum
 * matches the rows. Delivery dates come from a recursive walk through an order's destinations and
 * are kept in entregas_ until the list is opened again; grid, export and prints draw on that
 * store. The prints and the export work from the list as loaded, not from a new select.
 */
#include "client/production/UfrmCarga_de_Maquinas.h"

#include "client/production/Producao_Comandos.h"
#include "client/production/Producao_Formulario.h"
#include "client/production/Producao_Sql.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmEMail_Gerenciador.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/files/IniFile.h"
#include "platform/files/XlsxWorkbook.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Listing.h"
#include "platform/report/Output.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAction>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QUrl>

using namespace vx::report;

namespace carga_maquinas {

// Shared by the grid, the total boxes and the detail rows of both prints, so a quantity looks the
// same everywhere: 1234.5 is shown with three decimals and no thousands separator.
const QString kMascara_Qtde = QStringLiteral("#####0.000");
// Shown by the print per resource and by the export when the list is closed. A list that is open
// but has no rows passes that check.
const QString kSem_Registros = QStringLiteral("Não existem registros com os parâmetros informados");

// The status a process shows: "Em Fechamento" (5) once a waiting process has both dates.
const QString kEm_Fechamento_Condicao = QStringLiteral(
    "A.ID_Status_Processo = 2 and A.Data_Inicio_Processo Is Not Null and A.Data_Finalizacao_Processo Is Not Null");

std::vector<vx::DBGridColumn> Colunas_Grade(bool Com_Recurso)
{
    // The two "1ª Data Entrega" columns are calculated on the client, so they are missing from the
    // select and cannot be sorted by a title click.
    return {
        {QStringLiteral("Descricao_Resu_Recurso"), QStringLiteral("Recurso"), 0, Com_Recurso},
        {QStringLiteral("Ordem_Producao_e_Processo"), QStringLiteral("O.P.")},
        {QStringLiteral("Numero_Lote_Pai"), QStringLiteral("Lote")},
        {QStringLiteral("Descricao_Lote"), QStringLiteral("Descrição")},
        {QStringLiteral("Qtde_Processo_Prod_Lote_Pai"), QStringLiteral("Quantidade"), 0, true, {}, kMascara_Qtde},
        {QStringLiteral("Prioridade_Producao_Processo"), QStringLiteral("Prioridade")},
        {QStringLiteral("Status_Processo"), QStringLiteral("Status")},
        {QStringLiteral("Primeira_Data_para_Entrega"), QStringLiteral("1ª Data Entrega")},
        {QStringLiteral("Cliente_Primeira_Data_para_Entrega"), QStringLiteral("Cliente 1ª Data Entrega")},
        {QStringLiteral("Data_Inicio_Processo"), QStringLiteral("Início Processo")},
        {QStringLiteral("Data_Finalizacao_Processo"), QStringLiteral("Finalização Processo")},
        {QStringLiteral("Descricao_Localizacao"), QStringLiteral("Localização")},
    };
}

// A field's text in a report row ("" when null); dates as the window shows them.
QVariant Texto(const ReportContext &c, const char *campo)
{
    return QVariant(c.text(QString::fromLatin1(campo)));
}

} // namespace carga_maquinas

using namespace carga_maquinas;

TfrmCarga_de_Maquinas::TfrmCarga_de_Maquinas(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCarga_de_Maquinas"));
    setWindowTitle(QStringLiteral("Carga de Máquinas"));
    resize(1260, 720);
    // The grid shows the processes without editing them. A priority changes through a command to
    // the server, so auto edit is off here and the grid is set read-only below.
    dsPR_Ordem_Producao_Processo.setDataSet(&cdsPR_Ordem_Producao_Processo);
    dsPR_Ordem_Producao_Processo.setAutoEdit(false);

    // The status choices live in a memory table because "Em Fechamento" is derived from status 2
    // and the two dates by the selects here.
    RxMDPR_Status_Processo.addField(QStringLiteral("ID_Status_Processo"), vx::FieldType::Integer);
    RxMDPR_Status_Processo.addField(QStringLiteral("Descricao_Status_Processo"), vx::FieldType::String, 50);
    RxMDPR_Status_Processo.createDataSet();
    // The descriptions matter more than the ids: Condicao_Status compares the displayed text with
    // the status description in SQL. "Em Fechamento" must equal the literal in the Case
    // expression, and the other two must equal the text stored in PR_Status_Processo, or the
    // filter finds nothing.
    for (const auto &[id, descricao] : {std::pair{1, QStringLiteral("Pendente")}, std::pair{2, QStringLiteral("Aguardando Execução")},
                                        std::pair{5, QStringLiteral("Em Fechamento")}}) {
        RxMDPR_Status_Processo.append();
        RxMDPR_Status_Processo.fieldByName(QStringLiteral("ID_Status_Processo"))->setValue(vx::Value(qint64(id)));
        RxMDPR_Status_Processo.fieldByName(QStringLiteral("Descricao_Status_Processo"))->setAsString(descricao);
        RxMDPR_Status_Processo.post();
    }

    // Both calculated fields are added once, before the first open, so that they are there for the
    // grid columns and for onCalcFields.
    cdsPR_Ordem_Producao_Processo.addCalculatedField(QStringLiteral("Primeira_Data_para_Entrega"), vx::FieldType::Date)
        ->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    cdsPR_Ordem_Producao_Processo.addCalculatedField(QStringLiteral("Cliente_Primeira_Data_para_Entrega"), vx::FieldType::String, 20);
    // Deliveries are remembered per process in entregas_. Emptying it before an open makes the new
    // list ask the server again instead of showing dates from the earlier one.
    cdsPR_Ordem_Producao_Processo.beforeOpen = [this](vx::ClientDataSet &) { entregas_.clear(); };
    // Runs per record. The first calculation of a process queries the server through
    // Primeira_Data_para_Entrega; later recalculations, for example while scrolling, are answered
    // from entregas_.
    cdsPR_Ordem_Producao_Processo.onCalcFields = [this](vx::ClientDataSet &ds) {
        const auto entrega = Primeira_Data_para_Entrega(int(ds.fieldByName(QStringLiteral("ID_Ordem_Producao"))->asInteger()),
                                                        int(ds.fieldByName(QStringLiteral("ID_Ordem_Producao_Proc"))->asInteger()));
        // Without a valid delivery the date stays null, which Gerar_Planilha relies on to leave
        // the cell blank. The customer is set in either case and may be an empty text.
        if (entrega.first.isValid())
            ds.fieldByName(QStringLiteral("Primeira_Data_para_Entrega"))->setAsDate(entrega.first);
        ds.fieldByName(QStringLiteral("Cliente_Primeira_Data_para_Entrega"))->setAsString(entrega.second);
    };

    vx::FormBuilder form(this);
    auto topo = form.row();
    rbRecurso_Especifico = topo.add(QStringLiteral("rbRecurso_Especifico"), new QRadioButton(QStringLiteral("Recurso")));
    // The starting state is one specific resource, which is why the grid below begins with
    // Colunas_Grade(false).
    rbRecurso_Especifico->setChecked(true);
    dblkpPR_Recurso = topo.add(QStringLiteral("dblkpPR_Recurso"), new vx::DBLookupComboBox(), QStringLiteral("Recurso"));
    dblkpPR_Recurso->setListSource(&cdsPR_Recurso);
    dblkpPR_Recurso->setLookupField(QStringLiteral("ID_Recurso"));
    dblkpPR_Recurso->setLookupDisplay(QStringLiteral("Descricao_Resu_Recurso"));
    dblkpPR_Recurso->setMinimumContentsLength(20);
    dblkpPR_Recurso->onChange = [this] { dblkpPR_RecursoChange(); };
    rbRecurso_Todos = topo.add(QStringLiteral("rbRecurso_Todos"), new QRadioButton(QStringLiteral("Todos")));
    // The handlers hang on clicked, which setChecked() does not emit. They can therefore set both
    // radio buttons themselves without calling each other.
    connect(rbRecurso_Todos, &QRadioButton::clicked, this, [this] { rbRecurso_TodosClick(); });
    connect(rbRecurso_Especifico, &QRadioButton::clicked, this, [this] { rbRecurso_EspecificoClick(); });
    dblkpRxPR_Status_Processo = topo.field(QStringLiteral("Status do Processo"), QStringLiteral("dblkpRxPR_Status_Processo"),
                                           new vx::DBLookupComboBox());
    dblkpRxPR_Status_Processo->setListSource(&RxMDPR_Status_Processo);
    dblkpRxPR_Status_Processo->setLookupField(QStringLiteral("ID_Status_Processo"));
    dblkpRxPR_Status_Processo->setLookupDisplay(QStringLiteral("Descricao_Status_Processo"));
    dblkpRxPR_Status_Processo->setMinimumContentsLength(20);
    // Escape empties the status, and Condicao_Status then falls back to listing statuses 1 and 2.
    dblkpRxPR_Status_Processo->setEscapeClear(true);
    // Resource and status share one handler, because a change of either calls for the same reload
    // of list, menu and totals.
    dblkpRxPR_Status_Processo->onChange = [this] { dblkpPR_RecursoChange(); };
    topo.stretch();

    dbgCarga_Maquinas = form.add(QStringLiteral("dbgCarga_Maquinas"), new vx::DBGrid(&dsPR_Ordem_Producao_Processo),
                                 QStringLiteral("Carga de Máquinas"));
    dbgCarga_Maquinas->setReadOnly(true);
    dbgCarga_Maquinas->setColumns(Colunas_Grade(false));
    dbgCarga_Maquinas->onDoubleClick = [this] { dbgCarga_MaquinasDblClick(); };
    dbgCarga_Maquinas->onTitleClick = [this](vx::Field *f) { dbgCarga_MaquinasTitleClick(f); };
    // With ActionsContextMenu Qt builds the context menu from the grid's own actions, so the
    // addAction calls below are what puts the two entries in it.
    dbgCarga_Maquinas->setContextMenuPolicy(Qt::ActionsContextMenu);
    menu_Alterar_Prioridade = new QAction(QStringLiteral("Alterar Prioridade"), dbgCarga_Maquinas);
    menu_Alterar_Prioridade->setObjectName(QStringLiteral("menu_Alterar_Prioridade"));
    // Visibility and enabling are separate conditions: Abrir_Processos shows the entry when the
    // list has rows, and dblkpPR_RecursoChange enables it when the user also holds the permission.
    // It starts with neither.
    menu_Alterar_Prioridade->setVisible(false);
    menu_Alterar_Prioridade->setEnabled(false);
    connect(menu_Alterar_Prioridade, &QAction::triggered, this, [this] { menu_Alterar_PrioridadeClick(); });
    ImprimirCargaMquina1 = new QAction(QStringLiteral("Imprimir Carga Máquina"), dbgCarga_Maquinas);
    ImprimirCargaMquina1->setObjectName(QStringLiteral("ImprimirCargaMquina1"));
    connect(ImprimirCargaMquina1, &QAction::triggered, this, [this] { ImprimirCargaMquina1Click(); });
    dbgCarga_Maquinas->addAction(menu_Alterar_Prioridade);
    dbgCarga_Maquinas->addAction(ImprimirCargaMquina1);

    auto rodape = form.row();
    // The three boxes are read-only results, filled or emptied by Calcular_Pendente. The
    // single-resource print copies their text for two of its heading entries, so their format
    // shows up on paper too.
    edtMedia_Producao_Diaria = Caixa_Somente_Leitura(rodape, QStringLiteral("Média Produção Diária"), QStringLiteral("edtMedia_Producao_Diaria"));
    rodape.label(QStringLiteral("lblUnidade_Media"), QStringLiteral("TON"));
    edtQtde_Pendente = Caixa_Somente_Leitura(rodape, QStringLiteral("Quantidade Pendente"), QStringLiteral("edtQtde_Pendente"));
    rodape.label(QStringLiteral("lblUnidade_Pendente"), QStringLiteral("TON"));
    edtQtde_Dias_Estimado = Caixa_Somente_Leitura(rodape, QStringLiteral("Estimado(s)"), QStringLiteral("edtQtde_Dias_Estimado"));
    rodape.label(QStringLiteral("lblDias"), QStringLiteral("Dias"));
    rodape.stretch();
    btnImprimir_por_Recurso = rodape.button(QStringLiteral("btnImprimir_por_Recurso"), QStringLiteral("&Imprimir Recursos"),
                                            [this] { btnImprimir_por_RecursoClick(); });
    btnExportar_Carga_de_Maquinas_Excel = rodape.button(QStringLiteral("btnExportar_Carga_de_Maquinas_Excel"),
                                                        QStringLiteral("&Exportar para Excel"),
                                                        [this] { btnExportar_Carga_de_Maquinas_ExcelClick(); });
}

// Loads what depends on the current company and user. It must run before a resource can be chosen,
// since the lookup lists cdsPR_Recurso.
void TfrmCarga_de_Maquinas::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example on restoring a minimized
    // window. Reloading the resources then would disturb the list in use.
    if (event->spontaneous())
        return;
    // Without the company's production parameters no resource is listed: the external-cutting
    // resource could not be left out.
    Abrir_Tabela(cdsPR_Recurso, QStringLiteral("SPR"), QStringLiteral("dspPR_Recurso"),
                 QStringLiteral("Select A.ID_Recurso, A.Descricao_Resu_Recurso, A.Qtde_Media_Producao_Diaria  From PR_Recurso A"
                                "  Inner Join PR_Parametro P On P.ID_Empresa = A.ID_Empresa"
                                "  Where A.ID_Empresa = %1    and A.Recurso_Disponivel = 'S'"
                                "    and A.ID_Recurso <> IsNull(P.ID_Recurso_Corte_Externo, 0)  Order By A.Descricao_Resu_Recurso")
                     .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    // Kept in a member because dblkpPR_RecursoChange consults it at each change of filter; asking
    // once per show is enough.
    Comportamento_Habilitar_Alteracao_Prioridade = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Prioridade_de_Processo, false);
}

namespace carga_maquinas {

// The list's tables and conditions: %2 the company, %3 the status condition, %4 the resource
// condition. Only processes whose parent lot has its balance row, never the external cutting.
QString Tabelas_Carga()
{
    // The inner joins drop a process whose lot, parameters, status, resource or balance row is
    // missing. The location is a left join, so a lot without one is still listed. Numbering starts
    // at %2 because Sentenca_Processos uses %1 in its column list. When no external cutting
    // resource is set, IsNull turns it into 0, so the comparison does not become unknown and drop
    // the rows.
    return QStringLiteral(
        "  From PR_Ordem_Producao_Processo A"
        "  Inner Join CE_Lote L On L.ID_Empresa = A.ID_Empresa and L.Serie_Lote = A.Serie_Lote_Pai and L.ID_Lote = A.ID_Lote_Pai"
        "  Inner Join PR_Parametro P On P.ID_Empresa = A.ID_Empresa"
        "  Inner Join PR_Status_Processo S On S.ID_Status_Processo = A.ID_Status_Processo"
        "  Inner Join PR_Recurso R On R.ID_Recurso = A.ID_Recurso"
        "  Inner Join CE_Lote_Saldo B On B.ID_Empresa = A.ID_Empresa and B.Serie_Lote = A.Serie_Lote_Pai and B.ID_Lote = A.ID_Lote_Pai"
        "    and B.ID_Almoxarifado = A.ID_Almoxarifado_Pai and B.ID_Terceiro = A.ID_Terceiro_Pai"
        "  Left Join CE_Localizacao C On C.ID_Empresa = B.ID_Empresa and C.ID_Localizacao = B.ID_Localizacao"
        "  Where A.ID_Empresa = %2    and A.ID_Recurso <> IsNull(P.ID_Recurso_Corte_Externo, 0)    and %3    and %4");
}

} // namespace carga_maquinas

// Gives the status condition for both selects. It needs the aliases A and S from Tabelas_Carga.
QString TfrmCarga_de_Maquinas::Condicao_Status() const
{
    // No status chosen means pending and waiting processes. Those "Em Fechamento" are included
    // too, as their stored status is still 2.
    if (dblkpRxPR_Status_Processo->isEmptyValue())
        return QStringLiteral("A.ID_Status_Processo In (2, 1)");
    // The comparison is on the status as displayed, not as stored. A process with stored status 2
    // and both dates filled is found under "Em Fechamento" and no longer under "Aguardando
    // Execução", just as its row reads in the grid.
    return QStringLiteral("(Case When %1 Then 'Em Fechamento' Else S.Descricao_Status_Processo End) Like %2")
        .arg(kEm_Fechamento_Condicao, vx::sqlText(dblkpRxPR_Status_Processo->displayValue()));
}

// Gives the resource condition. With a specific resource but an empty lookup it would ask for
// resource 0, so Abrir_Processos and Calcular_Pendente leave before using it in that case.
QString TfrmCarga_de_Maquinas::Condicao_Recurso() const
{
    // A condition that is true for each row keeps the "and %4" of Tabelas_Carga valid when there
    // is nothing to filter.
    if (rbRecurso_Todos->isChecked())
        return QStringLiteral("1 = 1");
    return QStringLiteral("A.ID_Recurso = ") + vx::sqlNumber(dblkpPR_Recurso->keyValue().toInt());
}

// Puts the list's select together from the shared tables, the two conditions and an order that
// depends on the radio buttons.
QString TfrmCarga_de_Maquinas::Sentenca_Processos() const
{
    const QString ordem = rbRecurso_Todos->isChecked()
                              ? QStringLiteral("R.Descricao_Resu_Recurso, Case When %1 Then 'Em Fechamento' Else S.Descricao_Status_Processo End,"
                                               " A.Prioridade_Producao_Processo Desc, A.ID_Ordem_Producao, A.ID_Ordem_Producao_Proc")
                                    .arg(kEm_Fechamento_Condicao)
                              : QStringLiteral("A.Prioridade_Producao_Processo Desc, A.ID_Ordem_Producao, A.ID_Ordem_Producao_Proc");
    // Order and process are joined into one padded text: order 1234 with process 3 gives
    // "001234/03". The status id and its text use the same condition, so a row with id 5 also
    // reads "Em Fechamento". That condition is written out here and must stay equal to
    // kEm_Fechamento_Condicao, which filter and order use.
    const QString sentenca =
        QStringLiteral("Select A.ID_Ordem_Producao, A.ID_Ordem_Producao_Proc, R.Descricao_Resu_Recurso,"
                       " Right('000000' + Cast(A.ID_Ordem_Producao As VarChar(10)), 6) + '/'"
                       " + Right('00' + Cast(A.ID_Ordem_Producao_Proc As VarChar(10)), 2) As Ordem_Producao_e_Processo,"
                       " %1 As Numero_Lote_Pai, L.Descricao_Lote, A.Qtde_Processo_Prod_Lote_Pai, A.Prioridade_Producao_Processo,"
                       " Case When A.ID_Status_Processo = 2 and A.Data_Inicio_Processo Is Not Null and A.Data_Finalizacao_Processo Is Not Null"
                       " Then 5 Else A.ID_Status_Processo End As ID_Status_Processo,"
                       " A.Data_Inicio_Processo, A.Data_Finalizacao_Processo,"
                       " Case When A.ID_Status_Processo = 2 and A.Data_Inicio_Processo Is Not Null and A.Data_Finalizacao_Processo Is Not Null"
                       " Then 'Em Fechamento' Else S.Descricao_Status_Processo End As Status_Processo,"
                       " C.Descricao_Localizacao")
        + Tabelas_Carga() + QStringLiteral("  Order By %5");
    // The five texts go in with a single arg call, which replaces the markers in one pass. With
    // chained calls a percent sign followed by a digit inside an inserted text could be taken for
    // a marker.
    return sentenca.arg(Numero_de_Lote_Producao(QStringLiteral("A.Serie_Lote_Pai"), QStringLiteral("A.ID_Lote_Pai")),
                        vx::sqlNumber(frmMain->Empresa_Atual), Condicao_Status(), Condicao_Recurso(), ordem);
}

// The pending quantity counts exactly the listed processes.
QString TfrmCarga_de_Maquinas::Sentenca_Qtde_Pendente() const
{
    const QString sentenca = QStringLiteral("Select IsNull(Sum(A.Qtde_Processo_Prod_Lote_Pai), 0) As Qtde_Pendente") + Tabelas_Carga();
    // There is no %1 in this text. A multi-argument arg assigns its values to the markers in
    // ascending order, so company, status and resource land in %2, %3 and %4. Adding a %1 to the
    // select would shift them.
    return sentenca.arg(vx::sqlNumber(frmMain->Empresa_Atual), Condicao_Status(), Condicao_Recurso());
}

// Reads the process list for the current filters, or closes it when a specific resource is wanted
// and none is chosen. It leaves the totals alone; dblkpPR_RecursoChange updates those.
void TfrmCarga_de_Maquinas::Abrir_Processos()
{
    // Hidden first, so the entry stays away on the early return or when the select fails, and
    // comes back at the end if there are rows.
    menu_Alterar_Prioridade->setVisible(false);
    if (rbRecurso_Especifico->isChecked() && dblkpPR_Recurso->isEmptyValue()) {
        cdsPR_Ordem_Producao_Processo.close();
        return;
    }
    Mostrar_Mensagem_Aguarde();
    // The guard takes the wait message down on leaving the function, also when opening the list
    // throws.
    auto aguarde = qScopeGuard([] { Esconder_Mensagem_Aguarde(); });
    // A data set without a connection has not been opened here yet and needs its server and
    // provider. Later calls just hand it the new select.
    if (cdsPR_Ordem_Producao_Processo.connection() == nullptr)
        Abrir_Tabela(cdsPR_Ordem_Producao_Processo, QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_Processo"),
                     Sentenca_Processos());
    else
        Reabrir_Tabela(cdsPR_Ordem_Producao_Processo, Sentenca_Processos());
    // The format belongs to a field that the select supplies, so it is set after the open and
    // again on each reload. The null check covers a result without that field.
    if (auto *f = cdsPR_Ordem_Producao_Processo.findField(QStringLiteral("Qtde_Processo_Prod_Lote_Pai")))
        f->setDisplayFormat(kMascara_Qtde);
    menu_Alterar_Prioridade->setVisible(!cdsPR_Ordem_Producao_Processo.isEmpty());
}

// Fills the three boxes at the foot. They are cleared first, so leaving early shows blanks rather
// than the figures of the previous filter.
void TfrmCarga_de_Maquinas::Calcular_Pendente()
{
    edtQtde_Pendente->clear();
    edtQtde_Dias_Estimado->clear();
    edtMedia_Producao_Diaria->clear();
    if (rbRecurso_Especifico->isChecked() && dblkpPR_Recurso->isEmptyValue())
        return;
    // The sum is made on the server with the list's own conditions. A reply that is not a number
    // falls back to the default of strToDecimalDef.
    const vx::Decimal pendente = vx::strToDecimalDef(Select_Generico_Valor_SPR(Sentenca_Qtde_Pendente()));
    edtQtde_Pendente->setText(vx::formatFloat(kMascara_Qtde, pendente));
    if (dblkpPR_Recurso->isEmptyValue())
        return;
    // The average is taken from the current record of cdsPR_Recurso, so that data set has to stand
    // on the resource chosen in the lookup.
    const vx::Decimal media = cdsPR_Recurso.fieldByName(QStringLiteral("Qtde_Media_Producao_Diaria"))->asDecimal();
    edtMedia_Producao_Diaria->setText(vx::formatFloat(kMascara_Qtde, media));
    // Days are pending quantity divided by daily average: 125 pending at 50 a day gives 2.5, and
    // 100 gives 2, as the mask drops an empty decimal. An average of zero leaves the box blank and
    // avoids the division.
    if (pendente > vx::Decimal() && media > vx::Decimal())
        edtQtde_Dias_Estimado->setText(vx::formatFloat(QStringLiteral("0.#"), pendente / media));
}

// The common path for a change of resource or status, also called by rbRecurso_TodosClick. The
// list is read first, because enabling the priority entry depends on whether it is open and has
// rows.
void TfrmCarga_de_Maquinas::dblkpPR_RecursoChange()
{
    Abrir_Processos();
    menu_Alterar_Prioridade->setEnabled(cdsPR_Ordem_Producao_Processo.active() && !cdsPR_Ordem_Producao_Processo.isEmpty()
                                        && Comportamento_Habilitar_Alteracao_Prioridade);
    Calcular_Pendente();
}

void TfrmCarga_de_Maquinas::Mostrar_Coluna_Recurso(bool Visivel)
{
    dbgCarga_Maquinas->setColumns(Colunas_Grade(Visivel));
}

// Switches to the whole company and loads the list at once, since no further choice is needed.
void TfrmCarga_de_Maquinas::rbRecurso_TodosClick()
{
    rbRecurso_Especifico->setChecked(false);
    rbRecurso_Todos->setChecked(true);
    dblkpPR_Recurso->setEnabled(false);
    Mostrar_Coluna_Recurso(true);
    // The lookup must be empty before the reload: Calcular_Pendente takes an empty lookup as the
    // sign that there is no average to show.
    dblkpPR_Recurso->setKeyValue(vx::Value());
    dblkpPR_RecursoChange();
}

// Switches back to one resource. Nothing is read here: the list is closed, and a resource chosen
// in the lookup opens it through dblkpPR_RecursoChange.
void TfrmCarga_de_Maquinas::rbRecurso_EspecificoClick()
{
    rbRecurso_Todos->setChecked(false);
    rbRecurso_Especifico->setChecked(true);
    dblkpPR_Recurso->setEnabled(true);
    // Closing removes the rows of the other resources, which would not fit the new mode, and makes
    // the print per resource and the export answer that there are no records.
    cdsPR_Ordem_Producao_Processo.close();
    menu_Alterar_Prioridade->setVisible(false);
    Mostrar_Coluna_Recurso(false);
}

// Sorts the loaded rows on the client by the clicked column, without a new select. Calculated
// columns are skipped because their values are not part of the data received.
void TfrmCarga_de_Maquinas::dbgCarga_MaquinasTitleClick(vx::Field *Campo)
{
    if (Campo == nullptr || Campo->isCalculated() || !cdsPR_Ordem_Producao_Processo.active())
        return;
    cdsPR_Ordem_Producao_Processo.setIndexFieldNames(Campo->fieldName());
}

// Opens the items and destinations of the process under the cursor. The window is opened by its
// registered name and gets its inputs as properties, so this unit does not need its class.
void TfrmCarga_de_Maquinas::dbgCarga_MaquinasDblClick()
{
    if (!cdsPR_Ordem_Producao_Processo.active() || cdsPR_Ordem_Producao_Processo.isEmpty())
        return;
    const auto campo = [this](const char *nome) { return cdsPR_Ordem_Producao_Processo.fieldByName(QString::fromLatin1(nome)); };
    // The values are copied out before the window opens, so they do not depend on where the list's
    // cursor stands while it is being set up.
    const int ordem = int(campo("ID_Ordem_Producao")->asInteger());
    const int processo = int(campo("ID_Ordem_Producao_Proc")->asInteger());
    const QString lote = campo("Numero_Lote_Pai")->asString();
    const QString descricao = campo("Descricao_Lote")->asString();
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmItens_e_Destinos_de_Carga_de_Maquina"), this, [&](QWidget &w) {
        w.setProperty("ID_Ordem_Producao", ordem);
        w.setProperty("ID_Ordem_Producao_Processo", processo);
        w.setProperty("Lote", lote);
        w.setProperty("Descricao_Lote", descricao);
    });
}

// Asks for a new priority and sends it to the server as an XML command. Nothing is sent when the
// box is cancelled, left empty or holds the same value.
void TfrmCarga_de_Maquinas::menu_Alterar_PrioridadeClick()
{
    if (!cdsPR_Ordem_Producao_Processo.active() || cdsPR_Ordem_Producao_Processo.isEmpty())
        return;
    const auto campo = [this](const char *nome) { return cdsPR_Ordem_Producao_Processo.fieldByName(QString::fromLatin1(nome)); };
    const QString atual = campo("Prioridade_Producao_Processo")->asString();
    // A cancelled box gives no value, and value_or puts the current priority in its place. The
    // next check then treats it like an unchanged entry.
    const QString texto = vx::inputBox(QStringLiteral("Alterar prioridade!"), QStringLiteral("Nova Prioridade"), atual).value_or(atual).trimmed();
    if (texto.isEmpty() || texto == atual)
        return;
    qint64 prioridade = 0;
    try {
        // Text that is not a whole number raises ConvertError; its message is shown and the
        // priority stays as it was.
        prioridade = vx::strToInt(texto);
    } catch (const vx::ConvertError &e) {
        vx::error(e.message());
        return;
    }
    // Catches the same number written differently: with priority 7, an entry of "07" differs as
    // text but not as a number. A process without a priority skips this test, because an empty
    // text would convert to 0 and a first priority of 0 would be dropped.
    if (!atual.isEmpty() && prioridade == atual.toLongLong())
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("alterar_prioridade_ordem_producao_processo"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), campo("ID_Ordem_Producao")->asString());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_proc"), campo("ID_Ordem_Producao_Proc")->asString());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("prioridade"), QString::number(prioridade));
    // The server refuses a process already in production or finished: say so.
    const QString recusa = Texto_da_Recusa(Executar_Comando(Enviar_Comando_SPR, comando), QStringLiteral("mensagem_rejeicao"));
    if (!recusa.isEmpty())
        vx::information(recusa);
    // The list is read again whether the command was accepted or refused. A new priority can move
    // the row, and after a refusal the reload shows the process as the server has it.
    Abrir_Processos();
}

// Returns the earliest delivery date reachable from a process and its customer, an invalid date
// meaning there is none. Calculated fields and both prints come through here, so they agree with
// each other.
std::pair<QDate, QString> TfrmCarga_de_Maquinas::Primeira_Data_para_Entrega(int ID_Ordem_Producao, int ID_Ordem_Producao_Proc)
{
    // Order and process together form the key, for example "1234/3", since process numbers repeat
    // from one order to another.
    const QString chave = QStringLiteral("%1/%2").arg(ID_Ordem_Producao).arg(ID_Ordem_Producao_Proc);
    if (const auto it = entregas_.constFind(chave); it != entregas_.constEnd())
        return *it;
    QDate data;
    QString cliente;
    QList<int> visitados;
    Entregas_do_Processo(ID_Ordem_Producao, ID_Ordem_Producao_Proc, data, cliente, visitados);
    // A result without a date is stored as well, so a process that has no delivery is not searched
    // again for each repaint or printed row.
    entregas_.insert(chave, {data, cliente});
    return {data, cliente};
}

// Searches the destinations of one process and goes on into the next one where a destination leads
// there. Data, Cliente and Visitados are shared by the whole recursion, so Data holds the earliest
// date found so far over the complete chain. The caller starts with an invalid date and an empty
// list.
void TfrmCarga_de_Maquinas::Entregas_do_Processo(int Ordem, int Processo, QDate &Data, QString &Cliente, QList<int> &Visitados)
{
    // A looped order (a destination feeding an earlier process) is followed once.
    if (Visitados.contains(Processo))
        return;
    Visitados << Processo;
    // Takes the destinations of types 1 and 2 that are not cancelled. The date is that of the
    // sales order's delivery, or the destination's own when there is none. Proximo_Processo is the
    // lowest process number above this one that has items: with processes 1, 3 and 4, process 1
    // leads to 3. The left joins keep destinations without a sales order, since they may still
    // lead on.
    const QString resposta = Select_Generico_XML(
        QStringLiteral("Select D.ID_Tipo_Destino, IsNull(E.Data_Para_Entrega, D.Data_Entrega_Item_PV) As Data_Para_Entrega, V.ID_Terceiro, T.Nome_Fantasia,"
                       " (Select Min(X.ID_Ordem_Producao_Proc) From PR_Ordem_Producao_Proc_Item X"
                       "   Where X.ID_Ordem_Producao = D.ID_Ordem_Producao and X.ID_Ordem_Producao_Proc > D.ID_Ordem_Producao_Processo)"
                       " As Proximo_Processo"
                       "  From PR_Ordem_Producao_Proc_Item_Destino D"
                       "  Left Join VD_Pedido_Item_Entrega E On E.ID_Pedido_Venda = D.ID_Pedido_Venda"
                       "    and E.ID_Pedido_Venda_Item = D.ID_Pedido_Venda_Item and E.Data_Entrega_Item_PV = D.Data_Entrega_Item_PV"
                       "  Left Join VD_Pedido V On V.ID_Pedido_Venda = D.ID_Pedido_Venda"
                       "  Left Join PG_Terceiro T On T.ID_Terceiro = V.ID_Terceiro"
                       "  Where D.ID_Ordem_Producao = %1    and D.ID_Ordem_Producao_Processo = %2"
                       "    and D.ID_Resp_Cancelamento Is Null    and D.ID_Tipo_Destino In (1, 2)"
                       "  Order By D.ID_Ordem_Producao, D.ID_Tipo_Destino, 2")
            .arg(vx::sqlNumber(Ordem), vx::sqlNumber(Processo)),
        QStringLiteral("select_generico_spr"), QStringLiteral("SPR_COM"));
    QDomDocument documento;
    documento.setContent(resposta);
    // The user counts as a representative with either an own id or a list of linked ones. Customer
    // names are then shown just for customers linked to them.
    const bool representante = frmMain->ID_Representante_Atual > 0
                               || !frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty();
    for (QDomElement item = documento.documentElement().firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item"))) {
        // The reply's element names are in lower case, so the column name is lowered first. A
        // missing element reads as an empty text, which becomes 0 in the number conversions below.
        const auto coluna = [&item](const char *nome) {
            return item.firstChildElement(QString::fromLatin1(nome).toLower()).text().trimmed();
        };
        QDate entrega;
        if (const QString texto = coluna("Data_Para_Entrega"); !texto.isEmpty()) {
            // The first ten characters cut off a time part. ISO is tried first and then the format
            // of strToDate; if both fail the row brings no date, but its destination can still be
            // followed.
            entrega = QDate::fromString(texto.left(10), Qt::ISODate);
            if (!entrega.isValid()) {
                try {
                    entrega = vx::strToDate(texto.left(10));
                } catch (const vx::ConvertError &) {
                    entrega = QDate();
                }
            }
        }
        // The comparison is strict, so among equal dates the customer met first is kept. Date and
        // customer are replaced together and belong to the same delivery.
        if (entrega.isValid() && (!Data.isValid() || entrega < Data)) {
            Data = entrega;
            Cliente = coluna("Nome_Fantasia");
            if (representante) {
                // The list of linked representatives goes before the user's own id, which serves
                // when the list is empty.
                QString representantes = frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed();
                if (representantes.isEmpty())
                    representantes = QString::number(frmMain->ID_Representante_Atual);
                // The list comes from the login reply: whole numbers only reach the select.
                QStringList ids;
                // A list such as "5, 8" becomes two separate numbers. A part that is not a number
                // converts to 0 instead of entering the select as text.
                for (const QString &id : representantes.split(QLatin1Char(',')))
                    ids << vx::sqlNumber(id.trimmed().toLongLong());
                const QString vinculado = Select_Generico_Valor_SPR(
                    QStringLiteral("Select Count(*) From PG_Terceiro_Representante Where ID_Terceiro = %1 and ID_Representante In (%2)")
                        .arg(vx::sqlNumber(coluna("ID_Terceiro").toLongLong()), ids.join(QStringLiteral(", "))));
                // Without a link to the customer the name is blanked but the date stays, so the
                // user still sees when the process is due. An empty reply converts to 0 and hides
                // the name too.
                if (vinculado.toInt() <= 0)
                    Cliente.clear();
            }
        }
        // A destination of type 2 passes the material on, so the deliveries of the following
        // process count for this one as well. Several such destinations in one process name the
        // same next process, and Visitados keeps it from being queried twice.
        if (coluna("ID_Tipo_Destino").toInt() == 2 && coluna("Proximo_Processo").toInt() > 0)
            Entregas_do_Processo(Ordem, coluna("Proximo_Processo").toInt(), Data, Cliente, Visitados);
    }
}

// The one permission check behind both prints and the export. On refusal it shows the caller's
// message, and the caller just has to return.
bool TfrmCarga_de_Maquinas::Permissao_Relatorio(const QString &Mensagem)
{
    if (frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Relatorio_Carga_Maquinas, false))
        return true;
    vx::information(Mensagem);
    return false;
}

void TfrmCarga_de_Maquinas::ImprimirCargaMquina1Click()
{
    if (!rbRecurso_Especifico->isChecked() || dblkpPR_Recurso->isEmptyValue()) {
        vx::information(QStringLiteral("Obrigatório selecionar um Recurso"));
        return;
    }
    if (!Permissao_Relatorio(QStringLiteral("Usuário não possui permissão para impressão do Relatório de Carga de Máquinas")))
        return;
    TrptCarga_de_Maquinas relatorio(*this);
    relatorio.Visualizar();
}

// Prints the loaded list grouped by resource. It works in either mode: with one resource chosen
// the print just covers that one.
void TfrmCarga_de_Maquinas::btnImprimir_por_RecursoClick()
{
    if (!Permissao_Relatorio(QStringLiteral("Usuário não possui permissão para impressão do Relatório de Carga de Máquinas")))
        return;
    if (!cdsPR_Ordem_Producao_Processo.active()) {
        vx::information(kSem_Registros);
        return;
    }
    TrptCarga_de_Maquinas_Geral relatorio(*this);
    relatorio.Visualizar();
}

// Writes the loaded list to a sheet, in the order the grid has at that moment: title in row 1,
// headings in row 3, data from row 4.
void TfrmCarga_de_Maquinas::Gerar_Planilha(vx::XlsxSheet &Planilha)
{
    Planilha.setName(QStringLiteral("Carga de Máquinas"));
    Planilha.setText(QStringLiteral("A1"), QStringLiteral("Carga de Máquinas"));
    Planilha.setFontSize(QStringLiteral("A1"), 14);
    const QStringList titulos = {QStringLiteral("Recurso"),         QStringLiteral("Ordem Produção"),
                                 QStringLiteral("Lote Pai"),        QStringLiteral("Descrição Lote"),
                                 QStringLiteral("Qtde. Processo"),  QStringLiteral("Prioridade"),
                                 QStringLiteral("Status"),          QStringLiteral("1ª Data Entrega"),
                                 QStringLiteral("Cliente 1ª Data Entrega"), QStringLiteral("Início Processo"),
                                 QStringLiteral("Finalização Processo"),    QStringLiteral("Localização")};
    // The headings fill columns A to L in this order. The range "A3:L3" and the column letters in
    // the loop below depend on it, so a new column has to be added in all three places.
    for (int i = 0; i < titulos.size(); ++i)
        Planilha.setText(vx::XlsxWorkbook::address(3, i + 1), titulos[i]);
    Planilha.setBold(QStringLiteral("A3:L3"));
    Planilha.setBorders(QStringLiteral("A3:L3"));
    vx::ClientDataSet &ds = cdsPR_Ordem_Producao_Processo;
    // Last data row: with 5 records it is 8, and the date columns are formatted as H4:H8, J4:J8
    // and K4:K8.
    const int ultima = 3 + ds.recordCount();
    for (const QString &coluna : {QStringLiteral("H"), QStringLiteral("J"), QStringLiteral("K")})
        Planilha.setNumberFormat(coluna + QStringLiteral("4:") + coluna + QString::number(ultima), QStringLiteral("dd/mm/yyyy"));
    const auto campo = [&ds](const char *nome) { return ds.fieldByName(QString::fromLatin1(nome)); };
    int linha = 4;
    // An empty list still gives a sheet with title and headings. Leaving here avoids taking a
    // bookmark where there is no record.
    if (ds.isEmpty()) {
        Planilha.autoFitColumns();
        return;
    }
    // The loop moves the cursor of the data set the grid shows. Detaching the controls keeps the
    // grid from following it, and the bookmark puts the user back on the same row afterwards.
    const vx::Bookmark marca = ds.bookmark();
    ds.disableControls();
    for (ds.first(); !ds.eof(); ds.next(), ++linha) {
        const auto celula = [linha](const char *coluna) { return QLatin1String(coluna) + QString::number(linha); };
        // Blank values are skipped, leaving the cell untouched instead of holding an empty text.
        const auto texto = [&](const char *coluna, const char *nome) {
            if (const QString valor = campo(nome)->asString().trimmed(); !valor.isEmpty())
                Planilha.setText(celula(coluna), valor);
        };
        texto("A", "Descricao_Resu_Recurso");
        texto("B", "Ordem_Producao_e_Processo");
        texto("C", "Numero_Lote_Pai");
        texto("D", "Descricao_Lote");
        // Written as a number rather than as text, so the spreadsheet can add the column up. The
        // dates below are likewise written as dates, and a null one leaves its cell blank.
        Planilha.setNumber(celula("E"), campo("Qtde_Processo_Prod_Lote_Pai")->asDecimal());
        texto("F", "Prioridade_Producao_Processo");
        texto("G", "Status_Processo");
        if (!campo("Primeira_Data_para_Entrega")->isNull())
            Planilha.setDate(celula("H"), campo("Primeira_Data_para_Entrega")->asDate());
        texto("I", "Cliente_Primeira_Data_para_Entrega");
        if (!campo("Data_Inicio_Processo")->isNull())
            Planilha.setDateTime(celula("J"), campo("Data_Inicio_Processo")->asDateTime());
        if (!campo("Data_Finalizacao_Processo")->isNull())
            Planilha.setDateTime(celula("K"), campo("Data_Finalizacao_Processo")->asDateTime());
        texto("L", "Descricao_Localizacao");
    }
    ds.gotoBookmark(marca);
    ds.enableControls();
    // Done last, when the widths can follow the contents.
    Planilha.autoFitColumns();
}

// Saves the list as a workbook in the system folder and opens it with the desktop's program.
// Permission and an open list are checked before anything is written.
void TfrmCarga_de_Maquinas::btnExportar_Carga_de_Maquinas_ExcelClick()
{
    if (!Permissao_Relatorio(QStringLiteral("Usuário não possui permissão para exportação do Relatório de Carga de Máquinas")))
        return;
    if (!cdsPR_Ordem_Producao_Processo.active()) {
        vx::information(kSem_Registros);
        return;
    }
    // The file name is fixed, so repeated exports go to the same path.
    const QString arquivo = vx::systemPath(QStringLiteral("Carga de Máquinas.xlsx"));
    {
        // The inner block ends the wait message before the success message appears. The guard also
        // removes it when building or saving the workbook throws.
        Mostrar_Mensagem_Aguarde();
        auto aguarde = qScopeGuard([] { Esconder_Mensagem_Aguarde(); });
        vx::XlsxWorkbook pasta;
        vx::XlsxSheet &planilha = pasta.addSheet();
        Gerar_Planilha(planilha);
        // The page setup is applied before the second addSheet, so the reference to the first
        // sheet is no longer needed once the workbook grows.
        planilha.setPage(vx::XlsxOrientation::Landscape, vx::XlsxPaper::A4, 5);
        pasta.addSheet();
        // The system folder may not exist yet on a new workstation.
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        pasta.save(arquivo);
    }
    vx::information(QStringLiteral("Arquivo gerado com sucesso!"));
    Abrir_pelo_Desktop(QUrl::fromLocalFile(arquivo));
}

// ---- Prints ----

namespace carga_maquinas {

// The page footer both prints share: the print date, who printed and the page.
void Rodape_Carga(Band &Rodape, double Largura, const QDateTime &Emissao, const QString &Responsavel)
{
    // Emissao and Responsavel are captured by reference and read when a page is laid out. Both
    // prints pass their own members, so the time set just before layout is what appears, and the
    // print object must outlive its report.
    Rodape.setHeight(7);
    Rodape.addText(QStringLiteral("qrlData_Impressao"), {0, 1, 20, 4}, QStringLiteral("Data Impressão:")).setBold(true);
    Rodape.addText(QStringLiteral("qrdData_Impressao"), {21, 1, 35, 4}).setExpression([&Emissao](const ReportContext &) {
        return QVariant(vx::dateTimeToStr(Emissao));
    });
    Rodape.addText(QStringLiteral("qrlResponsavel"), {60, 1, 120, 4}).setExpression([&Responsavel](const ReportContext &) {
        return QVariant(QStringLiteral("Responsável Impressão : ") + Responsavel);
    });
    Rodape.addText(QStringLiteral("qrlPagina"), {Largura - 40, 1, 16, 4}, QStringLiteral("Página:")).setBold(true);
    // The box starts 22 before the right edge and is 22 wide, so the right-aligned page number
    // ends flush with the printable width.
    Rodape.addText(QStringLiteral("qrsPagina"), {Largura - 22, 1, 22, 4}).setPageNumber().setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// The first delivery columns of a report row, through the window's rule.
Expression Entrega_do_Registro(TfrmCarga_de_Maquinas &Tela, bool Cliente)
{
    // The window is captured by reference and has to outlive the print. The lookup goes through
    // its store of deliveries, so rows already calculated for the grid cost no new query.
    return [&Tela, Cliente](const ReportContext &c) {
        const auto entrega = Tela.Primeira_Data_para_Entrega(c.value(QStringLiteral("ID_Ordem_Producao")).toInt(),
                                                             c.value(QStringLiteral("ID_Ordem_Producao_Proc")).toInt());
        if (Cliente)
            return QVariant(entrega.second);
        // An invalid date prints as blank.
        return QVariant(entrega.first.isValid() ? vx::dateToStr(entrega.first) : QString());
    };
}

} // namespace carga_maquinas

// Lays out the print for one resource straight over the window's data set, so it follows the
// grid's rows and current order. The heading texts are fixed here from the lookup, cdsPR_Recurso
// and the total boxes; the window has to be loaded for a resource before the print is created.
TrptCarga_de_Maquinas::TrptCarga_de_Maquinas(TfrmCarga_de_Maquinas &Tela)
    : tela_(Tela), rows_(Tela.cdsPR_Ordem_Producao_Processo), responsavel_(Retornar_Descricao_Entidade(frmMain->Entidade_Atual).trimmed())
{
    Report &r = rptCarga_de_Maquinas;
    r.setTitle(QStringLiteral("Carga de Máquina"));
    r.setPageSetup(PageSetup::letter(Orientation::Landscape).setMargins(8, 8, 8, 8));
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();
    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(16);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 6}, QStringLiteral("Carga de Máquina"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    const QString recurso = QStringLiteral("Recurso: ") + Tela.dblkpPR_Recurso->displayValue();
    const QString media = QStringLiteral("Média Prod. Diária: ")
                          + vx::formatFloat(QStringLiteral("0.000"),
                                            Tela.cdsPR_Recurso.fieldByName(QStringLiteral("Qtde_Media_Producao_Diaria"))->asDecimal());
    const QString pendente = QStringLiteral("Qtde. Pendente: ") + Tela.edtQtde_Pendente->text();
    const QString dias = QStringLiteral("Estimado(s): ") + Tela.edtQtde_Dias_Estimado->text();
    double x = 0;
    // The four heading texts stand side by side, x growing by each width: they start at 0, 80, 140
    // and 195.
    for (const auto &[nome, texto, largo] : {std::tuple{"qrlRecurso", recurso, 80.0}, std::tuple{"qrlMedia", media, 60.0},
                                             std::tuple{"qrlPendente", pendente, 55.0}, std::tuple{"qrlEstimado", dias, 45.0}}) {
        cabecalho.addText(QString::fromLatin1(nome), {x, 9, largo, 5}, texto).setBold(true);
        x += largo;
    }
    r.titleBand().setHeight(7);
    // Titles with their widths. The left edges collected from them place the detail fields below,
    // which repeat the widths as plain numbers; order and widths have to be changed in both
    // places.
    const std::vector<std::pair<QString, double>> titulos = {
        {QStringLiteral("OP"), 18},        {QStringLiteral("1ª Data Entrega"), 22}, {QStringLiteral("Cliente 1ª Data Entrega"), 34},
        {QStringLiteral("Lote"), 80},      {QStringLiteral("Qtde."), 18},           {QStringLiteral("Prioridade"), 16},
        {QStringLiteral("Status"), 30},    {QStringLiteral("Ini. Processo"), 22},   {QStringLiteral("Fin. Processo"), 22}};
    std::vector<double> esquerda;
    x = 0;
    for (const auto &[titulo, largo] : titulos) {
        r.titleBand().addText(QStringLiteral("qrl") + QString::number(esquerda.size()), {x, 1, largo, 5}, titulo).setBold(true);
        esquerda.push_back(x);
        // A gap of 1 separates the columns, so the first three start at 0, 19 and 42.
        x += largo + 1;
    }
    Band &d = r.detail();
    d.setHeight(5);
    d.addText(QStringLiteral("qrdbOP"), {esquerda[0], 0, 18, 4}).setField(QStringLiteral("Ordem_Producao_e_Processo"));
    // Date and customer are worked out per row by the window's rule rather than read from a field
    // of the row.
    d.addText(QStringLiteral("qrdbPrimeira_Data"), {esquerda[1], 0, 22, 4}).setExpression(Entrega_do_Registro(tela_, false));
    d.addText(QStringLiteral("qrdbCliente"), {esquerda[2], 0, 34, 4}).setExpression(Entrega_do_Registro(tela_, true));
    d.addText(QStringLiteral("qrdbLote"), {esquerda[3], 0, 80, 4}).setExpression([](const ReportContext &c) {
        return QVariant(c.text(QStringLiteral("Numero_Lote_Pai")) + QStringLiteral(" - ") + c.text(QStringLiteral("Descricao_Lote")));
    });
    d.addText(QStringLiteral("qrdbQtde"), {esquerda[4], 0, 18, 4})
        .setField(QStringLiteral("Qtde_Processo_Prod_Lote_Pai"))
        .setDisplayFormat(kMascara_Qtde)
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    d.addText(QStringLiteral("qrdbPrioridade"), {esquerda[5], 0, 16, 4}).setField(QStringLiteral("Prioridade_Producao_Processo"));
    d.addText(QStringLiteral("qrdbStatus"), {esquerda[6], 0, 30, 4}).setField(QStringLiteral("Status_Processo"));
    d.addText(QStringLiteral("qrdbInicio"), {esquerda[7], 0, 22, 4}).setExpression([](const ReportContext &c) {
        return Texto(c, "Data_Inicio_Processo");
    });
    d.addText(QStringLiteral("qrdbFinal"), {esquerda[8], 0, 22, 4}).setExpression([](const ReportContext &c) {
        return Texto(c, "Data_Finalizacao_Processo");
    });
    // Passes the members themselves, not their present values: emissao_ gets its time later, in
    // Paginas or Visualizar.
    Rodape_Carga(r.pageFooter(), largura, emissao_, responsavel_);
}

// Lays the print out without a preview and returns its pages. The time is set first, because the
// footer reads it during layout.
PageModel TrptCarga_de_Maquinas::Paginas()
{
    emissao_ = vx::now();
    return rptCarga_de_Maquinas.layout();
}

// Shows the preview, stamped with the moment it was asked for and not the one when the print
// object was created.
void TrptCarga_de_Maquinas::Visualizar()
{
    emissao_ = vx::now();
    preview(rptCarga_de_Maquinas, &tela_);
}

// Lays out the print by resource, with one group per resource and status. It works on its own copy
// of the rows and carries no average or estimate, which belong to a single resource.
TrptCarga_de_Maquinas_Geral::TrptCarga_de_Maquinas_Geral(TfrmCarga_de_Maquinas &Tela)
    : tela_(Tela), rows_(cdsCarga), responsavel_(Retornar_Descricao_Entidade(frmMain->Entidade_Atual).trimmed())
{
    cdsCarga.copyDataFrom(Tela.cdsPR_Ordem_Producao_Processo);
    // Groups form from neighbouring rows, and the grid may have been sorted by another column.
    // Sorting the copy brings the rows of a resource together without changing the order in the
    // window.
    cdsCarga.setIndexFieldNames(QStringLiteral("Descricao_Resu_Recurso"));

    Report &r = rptCarga_de_Maquinas_Geral;
    r.setTitle(QStringLiteral("Relatório de Carga de Máquinas por Recurso"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(8, 8, 8, 8));
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();
    r.pageHeader().setHeight(9);
    r.pageHeader()
        .addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 6}, QStringLiteral("Relatório de Carga de Máquinas por Recurso"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    Group &grupo = r.addGroup(QStringLiteral("grpRecurso_Status"));
    // A change of resource or of status starts a new group. The control character between the two
    // texts keeps pairs apart that would read the same when joined, such as "AB" with "C" and "A"
    // with "BC".
    grupo.setKey([](const ReportContext &c) {
        return QVariant(c.text(QStringLiteral("Descricao_Resu_Recurso")) + QLatin1Char('\x1f') + c.text(QStringLiteral("Status_Processo")));
    });
    Band &cab = grupo.header();
    cab.setHeight(13);
    cab.addText(QStringLiteral("qrlRecurso"), {0, 1, 120, 5}).setBold(true).setExpression([](const ReportContext &c) {
        return QVariant(QStringLiteral("Recurso: ") + c.text(QStringLiteral("Descricao_Resu_Recurso")));
    });
    // As in the other print, order and widths here must match the detail fields below. The titles
    // sit in the group header, so they are repeated for each resource and status.
    const std::vector<std::pair<QString, double>> titulos = {
        {QStringLiteral("OP"), 18},        {QStringLiteral("Lote"), 90},          {QStringLiteral("Qtde."), 20},
        {QStringLiteral("Prioridade"), 16}, {QStringLiteral("Status"), 30},        {QStringLiteral("1ª Data Entrega"), 22},
        {QStringLiteral("Cliente 1ª Data Entrega"), 34}, {QStringLiteral("Ini. Processo"), 22}, {QStringLiteral("Fin. Processo"), 22}};
    std::vector<double> esquerda;
    double x = 0;
    for (const auto &[titulo, largo] : titulos) {
        cab.addText(QStringLiteral("qrlColuna") + QString::number(esquerda.size()), {x, 7, largo, 5}, titulo).setBold(true);
        esquerda.push_back(x);
        x += largo + 1;
    }
    Band &d = r.detail();
    d.setHeight(5);
    d.addText(QStringLiteral("qrdbOP"), {esquerda[0], 0, 18, 4}).setField(QStringLiteral("Ordem_Producao_e_Processo"));
    d.addText(QStringLiteral("qrdbLote"), {esquerda[1], 0, 90, 4}).setExpression([](const ReportContext &c) {
        return QVariant(c.text(QStringLiteral("Numero_Lote_Pai")) + QStringLiteral(" - ") + c.text(QStringLiteral("Descricao_Lote")));
    });
    d.addText(QStringLiteral("qrdbQtde"), {esquerda[2], 0, 20, 4})
        .setField(QStringLiteral("Qtde_Processo_Prod_Lote_Pai"))
        .setDisplayFormat(kMascara_Qtde)
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    d.addText(QStringLiteral("qrdbPrioridade"), {esquerda[3], 0, 16, 4}).setField(QStringLiteral("Prioridade_Producao_Processo"));
    d.addText(QStringLiteral("qrdbStatus"), {esquerda[4], 0, 30, 4}).setField(QStringLiteral("Status_Processo"));
    d.addText(QStringLiteral("qrdbPrimeira_Data"), {esquerda[5], 0, 22, 4}).setExpression(Entrega_do_Registro(tela_, false));
    d.addText(QStringLiteral("qrdbCliente"), {esquerda[6], 0, 34, 4}).setExpression(Entrega_do_Registro(tela_, true));
    d.addText(QStringLiteral("qrdbInicio"), {esquerda[7], 0, 22, 4}).setExpression([](const ReportContext &c) {
        return Texto(c, "Data_Inicio_Processo");
    });
    d.addText(QStringLiteral("qrdbFinal"), {esquerda[8], 0, 22, 4}).setExpression([](const ReportContext &c) {
        return Texto(c, "Data_Finalizacao_Processo");
    });
    Band &pe = grupo.footer();
    pe.setHeight(7);
    // The sum restarts with each group. As the group is keyed by resource and status, the total
    // covers one status of a resource.
    r.addSum(QStringLiteral("totRecurso"), QStringLiteral("Qtde_Processo_Prod_Lote_Pai"), TotalScope::Group, &grupo);
    pe.addText(QStringLiteral("qrlTotal_Recurso"), {esquerda[2] - 30, 1, 29, 5}, QStringLiteral("Total Recurso:")).setBold(true);
    // The box begins 5 to the left of the quantity column and is 25 wide, so it ends where the
    // quantities do: the column starts at 110 and both end at 130. The extra width leaves room for
    // larger sums with thousands separators.
    pe.addText(QStringLiteral("qrsTotal_Recurso"), {esquerda[2] - 5, 1, 25, 5})
        .setTotal(QStringLiteral("totRecurso"))
        .setDisplayFormat(QStringLiteral("#,###,##0.000"))
        .setBold(true)
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Rodape_Carga(r.pageFooter(), largura, emissao_, responsavel_);
}

// Returns the laid-out pages without a preview; the footer time is set before the layout reads it.
PageModel TrptCarga_de_Maquinas_Geral::Paginas()
{
    emissao_ = vx::now();
    return rptCarga_de_Maquinas_Geral.layout();
}

// Opens the preview over the window, with the footer time taken at this call.
void TrptCarga_de_Maquinas_Geral::Visualizar()
{
    emissao_ = vx::now();
    preview(rptCarga_de_Maquinas_Geral, &tela_);
}

// Makes the window available under its class name, so other units can open it through the registry
// without including its header.
void registerWindows_UfrmCarga_de_Maquinas()
{
    vx::registerWindow<TfrmCarga_de_Maquinas>(QStringLiteral("TfrmCarga_de_Maquinas"));
}
