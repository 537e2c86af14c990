/*
 * Shows a resource's waiting processes and its events, and launches the windows that start or end
 * a shift, work a process or record events. Each show ends in FormShow, which settles the resource
 * and then fills both grids through Abrir_Eventos_Recurso and Abrir_Carga_Maquina. Both of these
 * read ID_Recurso_Atual, so it has to be set before they run. Every handler that opens another
 * window reloads what that window may have changed once it returns. Processes and resource events
 * can only be opened while the resource has an open shift.
 */
#include "client/production/UfrmPR_Prod_Carga_de_Maquinas.h"

#include "client/production/Producao_Eventos.h"
#include "client/production/Producao_Formulario.h"
#include "client/production/Producao_Sql.h"
#include "client/production/UfrmPR_Ordem_Producao_Processo_Evento.h"
#include "client/production/UfrmPR_Prod_Inicio_Fim_Turno.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {
// Name of the dynamic property through which the process window asks to be opened again. It must
// match the setter's text exactly: under another name the property reads as invalid, toBool gives
// false and the window is not reopened.
const char *const kReabrir_Processo = "Reabrir_Automaticamente_Tela_PR_Prod_Ordem_de_Producao_Processo";
}

TfrmPR_Prod_Carga_de_Maquinas::TfrmPR_Prod_Carga_de_Maquinas(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPR_Prod_Carga_de_Maquinas"));
    setWindowTitle(QStringLiteral("Produção Carga de Máquinas"));
    resize(1200, 760);
    // The two data sources feed read-only grids, and automatic editing is off, so the rows here
    // are for viewing and picking only.
    dsCarga_Maquina.setDataSet(&cdsCarga_Maquina);
    dsCarga_Maquina.setAutoEdit(false);
    dsPR_Recurso_Evento.setDataSet(&cdsPR_Recurso_Evento);
    dsPR_Recurso_Evento.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto topo = form.row();
    // The resource has two controls, a read-only box and a lookup; FormShow leaves just one of
    // them visible, according to Producao_Online.
    edtRecurso = Caixa_Somente_Leitura(topo, QStringLiteral("Recurso"), QStringLiteral("edtRecurso"));
    RxDBLkpCBPR_Recurso = topo.field(QStringLiteral("Recurso"), QStringLiteral("RxDBLkpCBPR_Recurso"), new vx::DBLookupComboBox());
    RxDBLkpCBPR_Recurso->setListSource(&cdsPR_Recurso);
    RxDBLkpCBPR_Recurso->setLookupField(QStringLiteral("ID_Recurso"));
    RxDBLkpCBPR_Recurso->setLookupDisplay(QStringLiteral("Descricao_Resu_Recurso"));
    // Choosing another resource reloads both grids at once, without pressing Filtrar.
    RxDBLkpCBPR_Recurso->onChange = [this] { RxDBLkpCBPR_RecursoChange(); };
    topo.stretch();
    btnInicio_Turno = topo.button(QStringLiteral("btnInicio_Turno"), QStringLiteral("&Início de Turno"), [this] { btnInicio_TurnoClick(); });
    btnFinal_Turno = topo.button(QStringLiteral("btnFinal_Turno"), QStringLiteral("&Final de Turno"), [this] { btnFinal_TurnoClick(); });

    auto filtro = form.group(QStringLiteral("gbFiltro"), QStringLiteral("Filtro")).row();
    edtNumero_OP = filtro.field<QLineEdit>(QStringLiteral("Nº Ordem de Produção"), QStringLiteral("edtNumero_OP"));
    // Nine digits keep the number within an int: 999999999 is below 2147483647, so the toInt in
    // Abrir_Carga_Maquina cannot overflow.
    edtNumero_OP->setMaxLength(9);
    edtData_Finalizacao_Inicial = filtro.field(QStringLiteral("Data Finalização Inicial"), QStringLiteral("edtData_Finalizacao_Inicial"),
                                               new vx::DBDateEdit());
    edtData_Finalizacao_Final = filtro.field(QStringLiteral("até"), QStringLiteral("edtData_Finalizacao_Final"), new vx::DBDateEdit());
    btnFiltrar = filtro.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    filtro.stretch();

    form.label(QStringLiteral("lblCarga_Maquina"), QStringLiteral("Ordens de Produção (Aguardando Execução)"));
    dbgCarga_Maquina = form.add(QStringLiteral("dbgCarga_Maquina"), new vx::DBGrid(&dsCarga_Maquina),
                                QStringLiteral("Ordens de Produção (Aguardando Execução)"));
    dbgCarga_Maquina->setReadOnly(true);
    dbgCarga_Maquina->setColumns({
        {QStringLiteral("ID_Ordem_Producao"), QStringLiteral("OP")},
        {QStringLiteral("ID_Ordem_Producao_Proc"), QStringLiteral("Proc")},
        {QStringLiteral("Descricao_Resumida_Processo"), QStringLiteral("Processo")},
        {QStringLiteral("Lote"), QStringLiteral("Lote")},
        {QStringLiteral("Descricao_Lote"), QStringLiteral("Descrição Lote")},
        {QStringLiteral("Quantidade_Processo"), QStringLiteral("Qtde."), 0, true, {}, QStringLiteral("#####0.000")},
        {QStringLiteral("Prioridade_Producao_Processo"), QStringLiteral("Prioridade")},
        {QStringLiteral("Status_Processo"), QStringLiteral("Status")},
        {QStringLiteral("Data_Inicio_Processo"), QStringLiteral("Início Processo")},
    });
    dbgCarga_Maquina->onDoubleClick = [this] { dbgCarga_MaquinaDblClick(); };

    auto carga = form.row();
    // The three load boxes are written by Abrir_Carga_Maquina and cleared again by
    // btnFiltrarClick.
    edtMedia_Producao_Diaria = Caixa_Somente_Leitura(carga, QStringLiteral("Média Produção Diária"), QStringLiteral("edtMedia_Producao_Diaria"));
    carga.label(QStringLiteral("lblUnidade_Media"), QStringLiteral("TON"));
    edtQuantidade_Pendente = Caixa_Somente_Leitura(carga, QStringLiteral("Quantidade Pendente"), QStringLiteral("edtQuantidade_Pendente"));
    carga.label(QStringLiteral("lblUnidade_Pendente"), QStringLiteral("TON"));
    edtDias_Estimados = Caixa_Somente_Leitura(carga, QStringLiteral("Estimado(s)"), QStringLiteral("edtDias_Estimados"));
    carga.label(QStringLiteral("lblDias"), QStringLiteral("Dias"));
    carga.stretch();

    form.label(QStringLiteral("lblEventos_Recurso"), QStringLiteral("Eventos do Recurso"));
    dbgEventos_Recurso = form.add(QStringLiteral("dbgEventos_Recurso"), new vx::DBGrid(&dsPR_Recurso_Evento), QStringLiteral("Eventos do Recurso"));
    dbgEventos_Recurso->setReadOnly(true);
    dbgEventos_Recurso->setColumns({
        {QStringLiteral("Descricao_Tipo_Evento"), QStringLiteral("Evento")},
        {QStringLiteral("Data_Inicio_Evento"), QStringLiteral("Início Evento")},
        {QStringLiteral("Data_Final_Evento"), QStringLiteral("Final Evento")},
        {QStringLiteral("ID_Ordem_Producao"), QStringLiteral("O.P.")},
        {QStringLiteral("ID_Ordem_Producao_Proc"), QStringLiteral("Proc")},
        {QStringLiteral("Operador"), QStringLiteral("Usuário")},
        {QStringLiteral("Quantidade_Produzida"), QStringLiteral("Qtde Produzida"), 0, true, {}, QStringLiteral("0.000")},
        {QStringLiteral("Numero_Registro_Operador"), QStringLiteral("Registro Operador")},
        {QStringLiteral("Observacao_Evento"), QStringLiteral("Observação")},
    });
    dbgEventos_Recurso->onDoubleClick = [this] { dbgEventos_RecursoDblClick(); };
}

void TfrmPR_Prod_Carga_de_Maquinas::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored. Skipping them avoids reloading everything and losing the off-line choice of
    // resource.
    if (event->spontaneous())
        return;
    // The opener's Producao_Online has to be in the field before FormShow, which chooses the
    // resource, the visible control and the queries by it.
    vx::takeProperty(this, "Producao_Online", Producao_Online);
    FormShow();
}

// On-line the answer comes from the main window, whatever the lookup holds. Off-line an empty
// lookup or a key that is not positive gives 0, which the callers take as no resource chosen.
int TfrmPR_Prod_Carga_de_Maquinas::Recurso_Escolhido() const
{
    if (Producao_Online)
        return frmMain->Recurso_Atual;
    const qint64 escolhido = RxDBLkpCBPR_Recurso->isEmptyValue() ? 0 : RxDBLkpCBPR_Recurso->keyValue().toInt();
    return escolhido > 0 ? int(escolhido) : 0;
}

void TfrmPR_Prod_Carga_de_Maquinas::FormShow()
{
    // Off-line the window starts without a resource, so the load grid stays closed until one is
    // picked in the lookup.
    ID_Recurso_Atual = Producao_Online ? frmMain->Recurso_Atual : 0;
    if (Producao_Online) {
        edtRecurso->setText(Select_Generico_Valor_SPR(QStringLiteral("Select Descricao_Resu_Recurso  From PR_Recurso  Where ID_Empresa = %1"
                                                                     "    and ID_Recurso = %2    and Recurso_Disponivel = 'S'")
                                                          .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Recurso_Atual)))
                                .trimmed());
    } else {
        // Off-line the lookup offers the company's available resources whose Producao_On_Line is
        // 'N', sorted by description.
        Abrir_Tabela(cdsPR_Recurso, QStringLiteral("SPR"), QStringLiteral("dspPR_Recurso"),
                     QStringLiteral("Select ID_Recurso, Descricao_Resu_Recurso  From PR_Recurso  Where ID_Empresa = %1"
                                    "    and Producao_On_Line = 'N'    and Recurso_Disponivel = 'S'  Order By Descricao_Resu_Recurso")
                         .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    }
    // The captions are separate widgets, so each is switched together with its control; otherwise
    // the label of the hidden one would remain on the form.
    edtRecurso->setVisible(Producao_Online);
    vx::captionLabel(edtRecurso)->setVisible(Producao_Online);
    RxDBLkpCBPR_Recurso->setVisible(!Producao_Online);
    vx::captionLabel(RxDBLkpCBPR_Recurso)->setVisible(!Producao_Online);
    Abrir_Eventos_Recurso();
    Abrir_Carga_Maquina();
}

void TfrmPR_Prod_Carga_de_Maquinas::RxDBLkpCBPR_RecursoChange()
{
    // The field must change first, since both reloads below build their SQL from it.
    ID_Recurso_Atual = Recurso_Escolhido();
    Abrir_Eventos_Recurso();
    Abrir_Carga_Maquina();
}

void TfrmPR_Prod_Carga_de_Maquinas::Abrir_Eventos_Recurso()
{
    Abrir_Eventos_do_Recurso(cdsPR_Recurso_Evento, Sentenca_Eventos_do_Recurso(ID_Recurso_Atual));
}

// Rebuilds the list of processes and the load figures for ID_Recurso_Atual. The SQL grows by
// conditions in turn: mode, order number, finalization dates, then the sort order. The filter
// boxes narrow the list only; the pending quantity and the daily mean are queried for the whole
// resource.
void TfrmPR_Prod_Carga_de_Maquinas::Abrir_Carga_Maquina()
{
    edtQuantidade_Pendente->clear();
    edtMedia_Producao_Diaria->clear();
    edtDias_Estimados->clear();
    // Without a resource the list is closed rather than left showing the previous resource's rows,
    // and the load boxes stay blank.
    if (ID_Recurso_Atual <= 0) {
        if (cdsCarga_Maquina.active())
            cdsCarga_Maquina.close();
        return;
    }
    // The left joins keep a process whose type, status or parent lot has no matching row; its
    // description is then null. The inner join to the order supplies the order date that the
    // off-line condition below tests. A process in status 4 shows quantity 0.
    QString sentenca = QStringLiteral(
                           "Select A.ID_Ordem_Producao, A.ID_Ordem_Producao_Proc, A.ID_Tipo_Processo, B.Descricao_Resumida_Processo,"
                           "       %1 As Lote, D.Descricao_Lote,"
                           "       Case When A.ID_Status_Processo = 4 Then 0.00 Else A.Qtde_Processo_Prod_Lote_Pai End As Quantidade_Processo,"
                           "       A.Prioridade_Producao_Processo, C.Descricao_Status_Processo As Status_Processo,"
                           "       A.Data_Inicio_Processo, A.Data_Finalizacao_Processo"
                           "  From PR_Ordem_Producao_Processo A"
                           "  Inner Join PR_Ordem_Producao O On O.ID_Ordem_Producao = A.ID_Ordem_Producao"
                           "  Left Join PR_Tipo_Processo B On B.ID_Tipo_Processo = A.ID_Tipo_Processo"
                           "  Left Join PR_Status_Processo C On C.ID_Status_Processo = A.ID_Status_Processo"
                           "  Left Join CE_Lote D On D.ID_Empresa = A.ID_Empresa and D.Serie_Lote = A.Serie_Lote_Pai and D.ID_Lote = A.ID_Lote_Pai"
                           "  Where A.ID_Empresa = %2    and A.ID_Recurso = %3")
                           .arg(Numero_de_Lote_Producao(QStringLiteral("A.Serie_Lote_Pai"), QStringLiteral("A.ID_Lote_Pai")),
                                vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Recurso_Atual));
    // Text that is empty or not a number becomes 0, which means no filter by order.
    const int ordem = edtNumero_OP->text().trimmed().toInt();
    // Off-line without an order number, the list is limited to orders of the last ten days, to
    // statuses 2, 3 and 4, and to processes that have no event on this resource yet. On the 25th,
    // for example, orders dated from the 15th onwards appear. Typing an order number lifts all
    // three limits, so an older or already started process can be found. On-line the status 2 and
    // unfinished conditions apply with or without a number.
    if (!Producao_Online && ordem <= 0)
        sentenca += QStringLiteral("    and O.Data_Ordem_Producao >= %1"
                                   "    and Not Exists (Select 1 From PR_Recurso_Evento E Where E.ID_Recurso = A.ID_Recurso"
                                   "      and E.ID_Ordem_Producao = A.ID_Ordem_Producao and E.ID_Ordem_Producao_Proc = A.ID_Ordem_Producao_Proc)"
                                   "    and A.ID_Status_Processo In (2, 4, 3)")
                        .arg(vx::sqlText(vx::today().addDays(-10).toString(QStringLiteral("yyyyMMdd"))));
    else if (Producao_Online)
        sentenca += QStringLiteral("    and A.ID_Status_Processo = 2    and A.Data_Finalizacao_Processo Is Null");
    if (ordem > 0)
        sentenca += QStringLiteral("    and A.ID_Ordem_Producao = ") + vx::sqlNumber(ordem);
    if (!edtData_Finalizacao_Inicial->isEmpty())
        sentenca += QStringLiteral("    and A.Data_Finalizacao_Processo >= ")
                    + vx::sqlText(edtData_Finalizacao_Inicial->date().toString(QStringLiteral("yyyyMMdd")));
    // The end of the day is added so that the last day counts in full: a process finished at 17:40
    // on the final date is included, while a bare date would stop at midnight.
    if (!edtData_Finalizacao_Final->isEmpty())
        sentenca += QStringLiteral("    and A.Data_Finalizacao_Processo <= ")
                    + vx::sqlText(edtData_Finalizacao_Final->date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(" 23:59:59"));
    sentenca += QStringLiteral("  Order By A.Prioridade_Producao_Processo Desc, A.ID_Ordem_Producao, A.ID_Ordem_Producao_Proc");
    // The first load binds the dataset to its server and provider; later loads find a connection
    // and only replace the statement.
    if (cdsCarga_Maquina.connection() == nullptr)
        Abrir_Tabela(cdsCarga_Maquina, QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_Processo"), sentenca);
    else
        Reabrir_Tabela(cdsCarga_Maquina, sentenca);

    // Pending quantity is summed only on-line, over the same status 2 and unfinished conditions as
    // the list. Off-line it stays zero, so no days are estimated.
    const vx::Decimal pendente =
        Producao_Online ? vx::strToDecimalDef(Select_Generico_Valor_SPR(
                              QStringLiteral("Select IsNull(Sum(Qtde_Processo_Prod_Lote_Pai), 0)  From PR_Ordem_Producao_Processo"
                                             "  Where ID_Empresa = %1    and ID_Recurso = %2    and ID_Status_Processo = 2"
                                             "    and Data_Finalizacao_Processo Is Null")
                                  .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Recurso_Atual))))
                        : vx::Decimal();
    // The result is zero when the resource has no daily mean recorded, as IsNull replaces the
    // null.
    const vx::Decimal media = vx::strToDecimalDef(Select_Generico_Valor_SPR(
        QStringLiteral("Select IsNull(Qtde_Media_Producao_Diaria, 0)  From PR_Recurso  Where ID_Empresa = %1    and ID_Recurso = %2"
                       "    and Recurso_Disponivel = 'S'")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Recurso_Atual))));
    edtQuantidade_Pendente->setText(vx::formatFloat(QStringLiteral("#####0.000"), pendente));
    edtMedia_Producao_Diaria->setText(vx::formatFloat(QStringLiteral("#####0.000"), media));
    // Both values must be positive, which also prevents a division by zero. With 120 pending and a
    // mean of 50 a day the box shows 2.4 days; otherwise it stays blank from the clearing at the
    // top.
    if (pendente > vx::Decimal() && media > vx::Decimal())
        edtDias_Estimados->setText(vx::formatFloat(QStringLiteral("0.#"), pendente / media));
}

void TfrmPR_Prod_Carga_de_Maquinas::btnFiltrarClick()
{
    Abrir_Carga_Maquina();
    // The load figures do not follow the filter, so they are blanked after filtering instead of
    // standing beside a narrowed list. The next reload from another handler fills them again.
    edtQuantidade_Pendente->clear();
    edtMedia_Producao_Diaria->clear();
    edtDias_Estimados->clear();
}

void TfrmPR_Prod_Carga_de_Maquinas::dbgCarga_MaquinaDblClick()
{
    // A double-click on a closed or empty list has no current row to read the order and process
    // from.
    if (!cdsCarga_Maquina.active() || cdsCarga_Maquina.isEmpty())
        return;
    if (!Turno_Aberto(ID_Recurso_Atual)) {
        vx::information(QStringLiteral("Obrigatório Iniciar o Turno antes de selecionar uma O.P."));
        return;
    }
    // Both keys are copied before the window opens, so every pass of the loop reopens the same
    // process whatever row is current.
    const int ordem = int(cdsCarga_Maquina.fieldByName(QStringLiteral("ID_Ordem_Producao"))->asInteger());
    const int processo = int(cdsCarga_Maquina.fieldByName(QStringLiteral("ID_Ordem_Producao_Proc"))->asInteger());
    // Runs at least once and repeats for as long as the process window leaves the reopen property
    // true.
    do {
        Reabrir_Automaticamente_Tela_PR_Prod_Ordem_de_Producao_Processo = false;
        // Cleared before each opening; a true left from the previous pass would otherwise reopen
        // the window without end.
        setProperty(kReabrir_Processo, false);
        // The process window receives its keys, the mode and the resource as dynamic properties,
        // since it is created by its registered name and its type is not known here.
        // Tela_ou_Formulario_Anterior hands it this window, on which it sets the reopen property.
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Prod_Ordem_de_Producao_Processo"), this, [&](QWidget &w) {
            w.setProperty("ID_Ordem_Producao", ordem);
            w.setProperty("ID_Ordem_Producao_Processo", processo);
            w.setProperty("Tela_ou_Formulario_Anterior", QVariant::fromValue<QObject *>(this));
            w.setProperty("Recurso_Online", Producao_Online);
            w.setProperty("ID_Recurso_Atual", ID_Recurso_Atual);
        });
        Reabrir_Automaticamente_Tela_PR_Prod_Ordem_de_Producao_Processo = property(kReabrir_Processo).toBool();
    } while (Reabrir_Automaticamente_Tela_PR_Prod_Ordem_de_Producao_Processo);
    // Work done in the process window can change both lists, so both are read again after the last
    // pass.
    Abrir_Eventos_Recurso();
    Abrir_Carga_Maquina();
}

void TfrmPR_Prod_Carga_de_Maquinas::dbgEventos_RecursoDblClick()
{
    // The shift is checked before the dialog is built, so no event can be entered from here
    // outside a shift.
    if (!Turno_Aberto(ID_Recurso_Atual)) {
        vx::information(QStringLiteral("Obrigatório Iniciar o Turno antes de informar um Evento de Recurso"));
        return;
    }
    TfrmPR_Ordem_Producao_Processo_Evento eventos(this);
    // The dialog's input fields have to be filled before showModal, which returns only when the
    // dialog is closed.
    eventos.Eventos_do_Recurso = true;
    eventos.Recurso_Online = Producao_Online;
    eventos.ID_Recurso_Atual = Recurso_Escolhido();
    vx::showModal(eventos);
    Abrir_Eventos_Recurso();
    Abrir_Carga_Maquina();
}

// Serves both shift buttons: the two flags are always opposite, so the dialog knows whether it
// starts or ends a shift. Only the events are reloaded afterwards; the process list and load
// figures stay as they were.
void TfrmPR_Prod_Carga_de_Maquinas::Abrir_Turno(bool Inicio)
{
    TfrmPR_Prod_Inicio_Fim_Turno turno(this);
    turno.Inicio_Turno = Inicio;
    turno.Final_Turno = !Inicio;
    turno.ID_Recurso_Atual = Recurso_Escolhido();
    vx::showModal(turno);
    Abrir_Eventos_Recurso();
}

void TfrmPR_Prod_Carga_de_Maquinas::btnInicio_TurnoClick()
{
    // Only the off-line mode needs this check, because on-line the resource comes from the main
    // window and not from a choice here.
    if (!Producao_Online && Recurso_Escolhido() <= 0) {
        vx::information(QStringLiteral("Obrigatório informar o Recurso antes de iniciar o Turno"));
        return;
    }
    Abrir_Turno(true);
}

void TfrmPR_Prod_Carga_de_Maquinas::btnFinal_TurnoClick()
{
    if (!Producao_Online && Recurso_Escolhido() <= 0) {
        vx::information(QStringLiteral("Obrigatório informar o Recurso antes de Finalizar o Turno"));
        return;
    }
    // Comes after the resource check, so that a missing choice gets its own message and not the
    // one about there being no open shift.
    if (!Turno_Aberto(Recurso_Escolhido())) {
        vx::information(QStringLiteral("Não é possível finalizar o turno, pois não existe turno em aberto"));
        return;
    }
    Abrir_Turno(false);
}

// Makes the window available under its class name, the same mechanism by which this window opens
// the process window.
void registerWindows_UfrmPR_Prod_Carga_de_Maquinas()
{
    vx::registerWindow<TfrmPR_Prod_Carga_de_Maquinas>(QStringLiteral("TfrmPR_Prod_Carga_de_Maquinas"));
}
