/*
 * Lets the user list one resource's production events for a period and add or correct them. The
 * date and time pickers are not bound to the dataset: Mostrar_Datas_do_Registro copies the current
 * row into them, and btnconfirmarClick writes them back before saving. The filter is locked while
 * an event is edited, so the rows cannot be replaced under the edit. Once an event is saved, its
 * process is given the event's start through a server command if it has no start date yet.
 */
#include "client/production/UfrmPR_Prod_Ajuste_Turno.h"

#include "client/production/Producao_Eventos.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDateEdit>
#include <QDomDocument>
#include <QGroupBox>
#include <QTimeEdit>
#include <QToolButton>

namespace ajuste_turno {

// The pickers' empty value: the zero date of the date-time type.
const QDate kData_Zero(1899, 12, 30);

// The zero date is made the lowest value the picker accepts, so it can stand for "no date" in a
// control that cannot be blank. btnconfirmarClick relies on this when it reads the final date.
QDateEdit *Seletor_Data(QDateEdit *Data)
{
    Data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    Data->setCalendarPopup(true);
    Data->setMinimumDate(kData_Zero);
    return Data;
}

// Seconds are shown because events are stored to the second; milliseconds are not visible here and
// are cut off on saving.
QTimeEdit *Seletor_Hora(QTimeEdit *Hora)
{
    Hora->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    return Hora;
}

} // namespace ajuste_turno

using namespace ajuste_turno;

// Opens the two lookup lists, defines the event fields, builds the filter, grid and edit box, and
// hooks the dataset's events before opening it, so the hooks are in place from the first load.
TfrmPR_Prod_Ajuste_Turno::TfrmPR_Prod_Ajuste_Turno(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPR_Prod_Ajuste_Turno"));
    setWindowTitle(QStringLiteral("Ajustes de Eventos de Produção"));
    Atalhos_Somente_Habilitados = true;
    resize(1100, 660);
    tbsFormulario->setProperty("Tag", 1);
    // Filtering here goes through btnFiltrar_Eventos, with its own resource and dates, so the base
    // form's button is hidden.
    btnFiltrar->setVisible(false);

    // Only types marked available are loaded, and this one list serves both the type box and the
    // description column of the grid.
    Abrir_Tabela(cdsPR_Tipo_Evento, QStringLiteral("SPR"), QStringLiteral("dspPR_Tipo_Evento"),
                 QStringLiteral("Select ID_Tipo_Evento, Descricao_Tipo_Evento  From PR_Tipo_Evento  Where Disponivel = 'S'"
                                "  Order By Descricao_Tipo_Evento"));
    Abrir_Tabela(cdsPR_Recurso, QStringLiteral("SPR"), QStringLiteral("dspPR_Recurso"),
                 QStringLiteral("Select ID_Recurso, Descricao_Resu_Recurso  From PR_Recurso  Where ID_Empresa = %1"
                                "    and Recurso_Disponivel = 'S'  Order By Descricao_Resu_Recurso")
                     .arg(vx::sqlNumber(frmMain->Empresa_Atual)));

    auto form = Formulario(cdsPR_Recurso_Evento);
    vx::FormBuilder &layout = form.layout();
    // The dataset's fields in the grid's order; the controls are laid out below.
    form.field({"ID_Recurso_Evento", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly | vx::Hidden});
    form.field({"ID_Recurso", "Recurso", vx::FieldType::Integer, 0, vx::Hidden});
    form.field({"ID_Tipo_Evento", "Evento / Parada", vx::FieldType::Integer, 0, vx::Hidden});
    // The event row stores just the type's number; this field finds the description for it in
    // cdsPR_Tipo_Evento so that the grid can show text.
    cdsPR_Recurso_Evento.addLookupField(QStringLiteral("Descricao_Tipo_Evento"), vx::FieldType::String, 50, QStringLiteral("ID_Tipo_Evento"),
                                        &cdsPR_Tipo_Evento, QStringLiteral("ID_Tipo_Evento"), QStringLiteral("Descricao_Tipo_Evento"))
        ->setDisplayLabel(QStringLiteral("Evento/Parada"));
    // Both dates start as required. An event still running has no end, so btnconfirmarClick lifts
    // the rule on the final date for that case and Editar_Lancamento sets it again.
    form.field({"Data_Inicio_Evento", "Início Evento", vx::FieldType::DateTime, 0, vx::Required});
    form.field({"Data_Final_Evento", "Final Evento", vx::FieldType::DateTime, 0, vx::Required});
    vx::Field *ordem = form.field({"ID_Ordem_Producao", "O.P.", vx::FieldType::Integer});
    vx::Field *processo = form.field({"ID_Ordem_Producao_Proc", "Processo", vx::FieldType::Integer});
    vx::Field *quantidade = form.field({"Quantidade_Produzida", "Qtde. Prod", vx::FieldType::BCD, 18});
    quantidade->setDisplayFormat(QStringLiteral("#,##0.000"));
    vx::Field *registro = form.field({"Numero_Registro_Operador", "Registro Operador", vx::FieldType::Integer, 0, vx::Required});
    vx::Field *observacao = form.field({"Observacao_Evento", "Observação", vx::FieldType::String, 200});
    form.field({"ID_Operador", "Operador", vx::FieldType::Integer, 0, vx::Hidden});

    {
        vx::FormBuilder filtro = layout.group(QStringLiteral("gbFiltro"), QStringLiteral("Filtro"));
        gbFiltro = static_cast<QGroupBox *>(filtro.container());
        auto linha = filtro.row();
        dblkpPR_Recurso = linha.field(QStringLiteral("Recurso"), QStringLiteral("dblkpPR_Recurso"),
                                      vx::listLookup(cdsPR_Recurso, QStringLiteral("ID_Recurso"), QStringLiteral("Descricao_Resu_Recurso")));
        dblkpPR_Recurso->setMinimumContentsLength(20);
        // These filter dates, unlike the pickers of the edit box, can be left empty, and
        // btnFiltrar_EventosClick tests for that.
        edtData_Inicial = linha.field(QStringLiteral("Data Inicial"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit());
        edtData_Final = linha.field(QStringLiteral("Até"), QStringLiteral("edtData_Final"), new vx::DBDateEdit());
        linha.button(QStringLiteral("btnFiltrar_Eventos"), QStringLiteral("Filtrar"), [this] { btnFiltrar_EventosClick(); });
        linha.stretch();
    }
    dbgLancamentos = layout.add(QStringLiteral("dbgLancamentos"), new vx::DBGrid(&Ds_padrao), QStringLiteral("Lançamentos:"));
    // Rows are changed through the edit box below, so the dates and the checks in
    // btnconfirmarClick are not bypassed by typing in the grid.
    dbgLancamentos->setReadOnly(true);
    dbgLancamentos->setColumns({
        {QStringLiteral("Descricao_Tipo_Evento"), QStringLiteral("Evento/Parada")},
        {QStringLiteral("Data_Inicio_Evento"), QStringLiteral("Início Evento")},
        {QStringLiteral("Data_Final_Evento"), QStringLiteral("Final Evento")},
        {QStringLiteral("ID_Ordem_Producao"), QStringLiteral("Ordem Producao")},
        {QStringLiteral("ID_Ordem_Producao_Proc"), QStringLiteral("Processo")},
        {QStringLiteral("Quantidade_Produzida"), QStringLiteral("Qtde. Produzida")},
        {QStringLiteral("Numero_Registro_Operador"), QStringLiteral("Registro Operador")},
        {QStringLiteral("Observacao_Evento"), QStringLiteral("Observação")},
    });

    auto edicao = form.group(QStringLiteral("gbEdicao_Lancamento"), QStringLiteral("Edição de Lançamento"));
    dblkpPR_Tipo_Evento = edicao.lookup(cdsPR_Recurso_Evento.fieldByName(QStringLiteral("ID_Tipo_Evento")), cdsPR_Tipo_Evento,
                                        QStringLiteral("ID_Tipo_Evento"), QStringLiteral("Descricao_Tipo_Evento"),
                                        QStringLiteral("dblkpPR_Tipo_Evento"));
    // Enabled by Editar_Lancamento while an event is being edited, and disabled again after a save
    // or a cancel.
    dblkpPR_Tipo_Evento->setEnabled(false);
    dblkpPR_Tipo_Evento->onChange = [this] { dblkpPR_Tipo_EventoChange(); };
    {
        auto datas = edicao.layout().row();
        dtpData_Inicio_Evento = datas.field(QStringLiteral("Data Inicio Evento"), QStringLiteral("dtpData_Inicio_Evento"), Seletor_Data(new QDateEdit()));
        dtpHora_Inicio_Evento = datas.add(QStringLiteral("dtpHora_Inicio_Evento"), Seletor_Hora(new QTimeEdit()), QStringLiteral("Hora Inicio Evento"));
        dtpData_Final_Evento = datas.field(QStringLiteral("Data Final Evento"), QStringLiteral("dtpData_Final_Evento"), Seletor_Data(new QDateEdit()));
        dtpHora_Final_Evento = datas.add(QStringLiteral("dtpHora_Final_Evento"), Seletor_Hora(new QTimeEdit()), QStringLiteral("Hora Final Evento"));
        btnLimpar_Data_Final = datas.add(QStringLiteral("btnLimpar_Data_Final"), new QToolButton(), QStringLiteral("Apagar a Data Final do Evento"));
        btnLimpar_Data_Final->setIcon(vx::icon(QStringLiteral("apagar_data_final")));
        vx::setHint(btnLimpar_Data_Final, QStringLiteral("Apagar a Data Final do Evento"));
        vx::onClick(btnLimpar_Data_Final, [this] { btnLimpar_Data_FinalClick(); });
        datas.stretch();
    }
    auto linha = edicao.row();
    dbedtNumero_Registro_Operador = linha.edit(registro);
    linha.edit(ordem, QStringLiteral("dbedtID_Ordem_Producao"));
    linha.edit(processo, QStringLiteral("dbedtID_Ordem_Producao_Proc"));
    dbedtQuantidade_Produzida = linha.edit(quantidade);
    linha.stretch();
    edicao.edit(observacao);

    // Moving to another row has to refresh the pickers by hand, since they do not follow the
    // dataset by themselves.
    cdsPR_Recurso_Evento.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Datas_do_Registro(); };
    // A new event belongs to the resource chosen in the filter and to the current user's entity.
    // btnIncluirClick refuses to start without a resource, so the -1 of an empty choice does not
    // get here through that button.
    cdsPR_Recurso_Evento.afterInsert = [this](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Recurso"))->setAsInteger(Recurso_Filtro());
        ds.fieldByName(QStringLiteral("ID_Operador"))->setAsInteger(frmMain->Entidade_Atual);
    };
    // Resource 0 is a value the filter itself refuses; this statement opens the dataset with its
    // fields before the user has chosen a resource.
    Abrir_Cadastro(QStringLiteral("SPR"), QStringLiteral("dspPR_Recurso_Evento"),
                   QStringLiteral("Select A.*  From PR_Recurso_Evento A  Where A.ID_Recurso = 0"));
}

void TfrmPR_Prod_Ajuste_Turno::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    // Cleared after the base class has done its own work on show, so each showing starts without a
    // resource and the user has to pick one before filtering or adding.
    dblkpPR_Recurso->setKeyValue(vx::Value());
}

// Returns -1 for an empty choice. Callers test for zero or less, which also refuses a resource
// numbered 0.
int TfrmPR_Prod_Ajuste_Turno::Recurso_Filtro() const
{
    return dblkpPR_Recurso->isEmptyValue() ? -1 : int(dblkpPR_Recurso->keyValue().toInt());
}

// Needs a resource and an initial date, and lists the events that started on or after that date.
// The final date is optional: left blank, it adds no condition and events still without an end are
// listed too.
void TfrmPR_Prod_Ajuste_Turno::btnFiltrar_EventosClick()
{
    if (Recurso_Filtro() <= 0) {
        vx::information(QStringLiteral("É necessário selecionar um Recurso antes de efetuar o filtro!!!"));
        return;
    }
    if (edtData_Inicial->isEmpty()) {
        vx::information(QStringLiteral("É necessário informar a Data Inicial e Final para filtrar!!!"));
        return;
    }
    // Dates are written as yyyyMMdd, which SQL Server reads the same under any language setting: 5
    // March 2024 becomes 20240305, meaning midnight at the start of that day.
    QString sentenca = QStringLiteral("Select A.*  From PR_Recurso_Evento A  Where A.ID_Recurso = %1    and A.Data_Inicio_Evento >= %2")
                           .arg(vx::sqlNumber(Recurso_Filtro()), vx::sqlText(edtData_Inicial->date().toString(QStringLiteral("yyyyMMdd"))));
    // The end is compared with the last second of the final day, so that whole day is included. A
    // null end does not satisfy the comparison, so events still open drop out as soon as a final
    // date is given.
    if (!edtData_Final->isEmpty())
        sentenca += QStringLiteral("    and A.Data_Final_Evento <= ")
                    + vx::sqlText(edtData_Final->date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(" 23:59:59"));
    sentenca += QStringLiteral("  Order By A.Data_Inicio_Evento Desc, A.ID_Ordem_Producao, A.ID_Ordem_Producao_Proc");
    // The base form's statements are set to the one loaded here, so they do not disagree with the
    // rows on screen.
    Sentenca_SQL_Padrao = sentenca;
    Sentenca_SQL_Atual = sentenca;
    // The local index is dropped while the rows are replaced and set again afterwards. It then
    // decides the order on screen, whatever the statement's own descending sort.
    cdsPR_Recurso_Evento.setIndexFieldNames(QString());
    Reabrir_Tabela(cdsPR_Recurso_Evento, sentenca);
    // Listed oldest first, on the earliest.
    cdsPR_Recurso_Evento.setIndexFieldNames(QStringLiteral("Data_Inicio_Evento"));
    cdsPR_Recurso_Evento.first();
    // Called outright, so the pickers match the first row whether or not the reload and the move
    // to it raised a scroll event.
    Mostrar_Datas_do_Registro();
}

// Copies the current row's dates into the pickers. During an edit the pickers hold what the user
// has chosen and the dataset does not have it until confirmation, so refreshing them then would
// lose the input; hence the first test.
void TfrmPR_Prod_Ajuste_Turno::Mostrar_Datas_do_Registro()
{
    if (Editando() || !cdsPR_Recurso_Evento.active())
        return;
    const vx::Field *inicio = cdsPR_Recurso_Evento.fieldByName(QStringLiteral("Data_Inicio_Evento"));
    const vx::Field *fim = cdsPR_Recurso_Evento.fieldByName(QStringLiteral("Data_Final_Evento"));
    // A null start, as on an empty list, leaves the start pickers as they were.
    if (!inicio->isNull()) {
        dtpData_Inicio_Evento->setDate(inicio->asDateTime().date());
        dtpHora_Inicio_Evento->setTime(inicio->asDateTime().time());
    }
    if (fim->isNull()) {
        // An open event is shown as the zero date at 00:00, which btnconfirmarClick reads back as
        // "no end". Saving it untouched therefore keeps it open.
        dtpData_Final_Evento->setDate(kData_Zero);
        dtpHora_Final_Evento->setTime(QTime(0, 0));
    } else {
        dtpData_Final_Evento->setDate(fim->asDateTime().date());
        dtpHora_Final_Evento->setTime(fim->asDateTime().time());
    }
}

// Editing an event: the type may change and the filter waits; both dates are asked again.
void TfrmPR_Prod_Ajuste_Turno::Editar_Lancamento(bool Editando_Lancamento)
{
    dblkpPR_Tipo_Evento->setEnabled(Editando_Lancamento);
    gbFiltro->setEnabled(!Editando_Lancamento);
    // Confirming an open event turns the final date's rule off on the field itself, and it stays
    // off for later rows until it is restored here.
    cdsPR_Recurso_Evento.fieldByName(QStringLiteral("Data_Inicio_Evento"))->setRequired(true);
    cdsPR_Recurso_Evento.fieldByName(QStringLiteral("Data_Final_Evento"))->setRequired(true);
}

// Adds an event for the filtered resource. The controls are switched to editing before the base
// class inserts the row, and the quantity box is adjusted after it, once the new row's type can be
// read.
void TfrmPR_Prod_Ajuste_Turno::btnIncluirClick()
{
    if (Recurso_Filtro() <= 0) {
        vx::information(QStringLiteral("É necessário selecionar um Recurso antes de efetuar a inclusão de um registro!"));
        return;
    }
    Editar_Lancamento(true);
    TfrmPadraoCadastro::btnIncluirClick();
    dblkpPR_Tipo_EventoChange();
}

void TfrmPR_Prod_Ajuste_Turno::btnAlterarClick()
{
    if (!cdsPR_Recurso_Evento.active() || cdsPR_Recurso_Evento.isEmpty())
        return;
    Editar_Lancamento(true);
    // Forgets a clearing asked for in an earlier edit; otherwise this event would lose its end on
    // confirmation.
    Limpar_Data_Final_Evento = false;
    TfrmPadraoCadastro::btnAlterarClick();
    // Sets the quantity box from the type the event already has, without waiting for the user to
    // change it.
    dblkpPR_Tipo_EventoChange();
}

// Quantity can be typed only for production events. Changing the type does not erase a quantity
// already entered; btnconfirmarClick checks for that.
void TfrmPR_Prod_Ajuste_Turno::dblkpPR_Tipo_EventoChange()
{
    dbedtQuantidade_Produzida->setEnabled(dblkpPR_Tipo_Evento->keyValue().toInt() == kPR_Evento_Producao);
}

// Works only during an edit. The picker keeps showing its old date, so emptying the field is not
// enough: confirmation would write the picker's date back. The flag tells it to ignore the picker.
void TfrmPR_Prod_Ajuste_Turno::btnLimpar_Data_FinalClick()
{
    if (!Editando() || !cdsPR_Recurso_Evento.isEditing())
        return;
    cdsPR_Recurso_Evento.fieldByName(QStringLiteral("Data_Final_Evento"))->clear();
    Limpar_Data_Final_Evento = true;
}

// Gives the start as text for the server command. Midnight is sent as the date alone; a start at
// 07:30 is sent as the date followed by " 07:30:00".
QString TfrmPR_Prod_Ajuste_Turno::Texto_Data_Inicio(const QDateTime &Inicio)
{
    QString texto = vx::dateToStr(Inicio.date());
    if (Inicio.time() != QTime(0, 0))
        texto += QStringLiteral(" ") + Inicio.time().toString(QStringLiteral("hh:mm:ss"));
    return texto;
}

// Answers false both for a process without a start date and for one that does not exist. In the
// second case the command is still sent, and the server's refusal reaches the user.
bool TfrmPR_Prod_Ajuste_Turno::Processo_com_Data_Inicio(int Ordem, int Processo) const
{
    return !Select_Generico_Valor_SPR(QStringLiteral("Select Data_Inicio_Processo  From PR_Ordem_Producao_Processo"
                                                     "  Where ID_Ordem_Producao = %1    and ID_Ordem_Producao_Proc = %2")
                                          .arg(vx::sqlNumber(Ordem), vx::sqlNumber(Processo)))
                .trimmed()
                .isEmpty();
}

// Moves the pickers into the row, checks it, saves it through the base class and then, if needed,
// gives the process its start date. A failed check returns before saving and leaves the edit open
// for correction.
void TfrmPR_Prod_Ajuste_Turno::btnconfirmarClick()
{
    // Comes before any field is read; if it returns false, nothing is checked or saved.
    if (!Gravar_Controle_Atual())
        return;
    vx::ClientDataSet &ds = cdsPR_Recurso_Evento;
    if (!ds.isEditing()) {
        TfrmPadraoCadastro::btnconfirmarClick();
        return;
    }
    const auto campo = [&ds](const char *nome) { return ds.fieldByName(QString::fromLatin1(nome)); };
    const QTime horaInicio = dtpHora_Inicio_Evento->time();
    // Rebuilt from hour, minute and second to drop milliseconds, which the picker does not show.
    // This also makes the midnight test in Texto_Data_Inicio exact.
    const QDateTime inicio(dtpData_Inicio_Evento->date(), QTime(horaInicio.hour(), horaInicio.minute(), horaInicio.second()));
    campo("Data_Inicio_Evento")->setAsDateTime(inicio);
    // The zero date in the final picker means the event has no end yet.
    if (Limpar_Data_Final_Evento || dtpData_Final_Evento->date() <= kData_Zero) {
        // The requirement has to go before the row is saved, or the empty end would be refused.
        campo("Data_Final_Evento")->setRequired(false);
        campo("Data_Final_Evento")->clear();
    } else {
        const QTime horaFinal = dtpHora_Final_Evento->time();
        campo("Data_Final_Evento")->setAsDateTime(QDateTime(dtpData_Final_Evento->date(),
                                                            QTime(horaFinal.hour(), horaFinal.minute(), horaFinal.second())));
    }
    // Being required only rules out an empty field; this also refuses zero and negative numbers.
    if (campo("Numero_Registro_Operador")->asInteger() < 1) {
        vx::information(QStringLiteral("Obrigatório informar o Número de Registro do Operador"));
        dbedtNumero_Registro_Operador->setFocus();
        return;
    }
    // Catches a quantity left over from another type. If 120 is typed for a production event and
    // the type is then changed to a stop, the box is disabled but the field still holds 120, and
    // saving is refused.
    if (campo("ID_Tipo_Evento")->asInteger() != kPR_Evento_Producao && campo("Quantidade_Produzida")->asDecimal() > vx::Decimal()) {
        vx::information(QStringLiteral("Não pode ser Informada a Quantidade Produzida para este Tipo de Evento"));
        return;
    }
    // Read before saving, since the base class may leave the dataset on another row or reload it.
    const int ordem = int(campo("ID_Ordem_Producao")->asInteger());
    const int processo = int(campo("ID_Ordem_Producao_Proc")->asInteger());
    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Atualizacao_OK)
        return;
    // Leaves editing mode only after a successful save; after a failure the type stays editable
    // and the filter locked.
    dblkpPR_Tipo_Evento->setEnabled(false);
    gbFiltro->setEnabled(true);
    // An event without an order has no process to update, and a process that already has a start
    // date keeps it, so a later event does not overwrite it.
    if (ordem < 1 || Processo_com_Data_Inicio(ordem, processo))
        return;
    // The event is already saved at this point. A refusal of this command is only reported and
    // does not undo the event.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("atualizar_data_inicio_processo_de_ordem_de_producao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QString::number(ordem));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_processo"), QString::number(processo));
    Adicionar_Elemento_XML(comando, QStringLiteral("data_inicio_processo"), Texto_Data_Inicio(inicio));
    // An unknown process is refused by the server: say so.
    if (const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SPR, comando); !resposta.Aceito())
        vx::information(resposta.Recusa);
}

void TfrmPR_Prod_Ajuste_Turno::btnCancelarClick()
{
    // Unlocks the filter and locks the type before the base class drops the changes.
    Editar_Lancamento(false);
    TfrmPadraoCadastro::btnCancelarClick();
    // Has to follow the base class's cancel: while the form still counts as editing, this call
    // returns at once and the pickers would keep the abandoned dates.
    Mostrar_Datas_do_Registro();
}

void registerWindows_UfrmPR_Prod_Ajuste_Turno()
{
    // Registered under its class name, the key by which windows are opened.
    vx::registerWindow<TfrmPR_Prod_Ajuste_Turno>(QStringLiteral("TfrmPR_Prod_Ajuste_Turno"));
}
