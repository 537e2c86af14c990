/*
 * Shows the events of a production resource in a grid and lets the user add one or delete one
 * through XML commands to the server. The enabled state of the buttons is the window's mode:
 * adding an event switches them to inclusion, and the scroll handler of the event set switches
 * them back to browsing. A new event passes from the proposal made when its type changes, through
 * the checks on confirming, to the command. Accepted inclusions, cancellations and deletions that
 * were sent end by reloading the list, which resets the mode. The input fields must be set before
 * the window is shown, since the resource and the filters are worked out then.
 */
#include "client/production/UfrmPR_Ordem_Producao_Processo_Evento.h"

#include "client/production/Producao_Comandos.h"
#include "client/production/Producao_Eventos.h"
#include "client/production/UfrmPR_Prod_Lancto_Qtde_Produzida.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimeEdit>

TfrmPR_Ordem_Producao_Processo_Evento::TfrmPR_Ordem_Producao_Processo_Evento(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPR_Ordem_Producao_Processo_Evento"));
    setWindowTitle(QStringLiteral("Cadastro de Eventos de Ordens de Produção"));
    resize(1000, 560);
    dsPR_Recurso_Evento.setDataSet(&cdsPR_Recurso_Evento);
    dsPR_Recurso_Evento.setAutoEdit(false);
    // The handler is attached before any control exists, which is why it tests a button pointer
    // before doing anything.
    cdsPR_Recurso_Evento.afterScroll = [this](vx::ClientDataSet &) { cdsPR_Recurso_EventoAfterScroll(); };

    vx::FormBuilder form(this);
    lblID_Ordem_Producao = form.label(QStringLiteral("lblID_Ordem_Producao"), QString());
    dbgEventos = form.add(QStringLiteral("dbgEventos"), new vx::DBGrid(&dsPR_Recurso_Evento), QStringLiteral("Eventos"));
    dbgEventos->setReadOnly(true);
    auto linha = form.row();
    DBCBPR_Tipo_Evento = linha.field(QStringLiteral("Evento"), QStringLiteral("DBCBPR_Tipo_Evento"), new vx::DBLookupComboBox());
    DBCBPR_Tipo_Evento->setListSource(&cdsPR_Tipo_Evento);
    DBCBPR_Tipo_Evento->setLookupField(QStringLiteral("ID_Tipo_Evento"));
    DBCBPR_Tipo_Evento->setLookupDisplay(QStringLiteral("Descricao_Tipo_Evento"));
    DBCBPR_Tipo_Evento->onChange = [this] { DBCBPR_Tipo_EventoChange(); };
    dtpData_Inicio_Evento = linha.field<QDateEdit>(QStringLiteral("Início"), QStringLiteral("dtpData_Inicio_Evento"));
    dtpData_Inicio_Evento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpData_Inicio_Evento->setCalendarPopup(true);
    // The minimum date doubles as "no date": the scroll handler shows it for a null start, and
    // confirming refuses any date not later than it.
    dtpData_Inicio_Evento->setMinimumDate(QDate(1899, 12, 30));
    dtpHora_Inicio_Evento = linha.field<QTimeEdit>(QStringLiteral("Hora"), QStringLiteral("dtpHora_Inicio_Evento"));
    dtpHora_Inicio_Evento->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    edtNumero_Registro_Operador = linha.field<QLineEdit>(QStringLiteral("Registro Operador"), QStringLiteral("edtNumero_Registro_Operador"));
    edtNumero_Registro_Operador->setMaxLength(9);
    edtObservacao_Evento = form.field<QLineEdit>(QStringLiteral("Observação"), QStringLiteral("edtObservacao_Evento"));
    auto botoes = form.row();
    botoes.stretch();
    btnIncluir_Evento = botoes.button(QStringLiteral("btnIncluir_Evento"), QStringLiteral("&Novo Evento"), [this] { btnIncluir_EventoClick(); });
    btnConfirmar_Inclusao = botoes.button(QStringLiteral("btnConfirmar_Inclusao"), QStringLiteral("Confirmar &Inclusão "),
                                          [this] { btnConfirmar_InclusaoClick(); });
    btnCancelar_Inclusao = botoes.button(QStringLiteral("btnCancelar_Inclusao"), QStringLiteral("&Cancelar Inclusão"),
                                         [this] { btnCancelar_InclusaoClick(); });
    btnExcluir_Evento = botoes.button(QStringLiteral("btnExcluir_Evento"), QStringLiteral("&Excluir Evento"), [this] { btnExcluir_EventoClick(); });
}

// Properties left by the caller are taken into the fields first, because FormShow reads those
// fields to choose the resource, the title and the event types.
void TfrmPR_Ordem_Producao_Processo_Evento::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Reloading on them would throw away an inclusion being typed.
    if (event->spontaneous())
        return;
    vx::takeProperty(this, "ID_Ordem_Producao", ID_Ordem_Producao);
    vx::takeProperty(this, "ID_Ordem_Producao_Proc", ID_Ordem_Producao_Proc);
    vx::takeProperty(this, "ID_Recurso_Atual", ID_Recurso_Atual);
    vx::takeProperty(this, "Recurso_Online", Recurso_Online);
    vx::takeProperty(this, "Desabilitar_Edicao", Desabilitar_Edicao);
    vx::takeProperty(this, "Eventos_do_Recurso", Eventos_do_Recurso);
    vx::takeProperty(this, "Eventos_Ordem_de_Producao", Eventos_Ordem_de_Producao);
    FormShow();
}

// ID_Recurso_OP is filled by FormShow only when both order numbers are given, so without
// ID_Recurso_Atual this has no resource to answer before then.
int TfrmPR_Ordem_Producao_Processo_Evento::Recurso() const { return ID_Recurso_Atual > 0 ? ID_Recurso_Atual : ID_Recurso_OP; }

// There is no separate mode flag, so any change to the enabled state of these two buttons also
// changes the mode. Both are tested because a view-only window disables the inclusion button too,
// without being in an inclusion.
bool TfrmPR_Ordem_Producao_Processo_Evento::Incluindo() const { return !btnIncluir_Evento->isEnabled() && btnConfirmar_Inclusao->isEnabled(); }

// Either order number at zero or below makes this a window for the resource alone, titled with its
// description. Otherwise the process's resource is read first, since Recurso() may fall back on it
// when the events are loaded at the end.
void TfrmPR_Ordem_Producao_Processo_Evento::FormShow()
{
    if (ID_Ordem_Producao <= 0 || ID_Ordem_Producao_Proc <= 0) {
        lblID_Ordem_Producao->setText(Select_Generico_Valor_SPR(
                                          QStringLiteral("Select Descricao_Recurso  From PR_Recurso  Where ID_Recurso = %1"
                                                         "    and Recurso_Disponivel = 'S'")
                                              .arg(vx::sqlNumber(ID_Recurso_Atual)))
                                          .trimmed());
    } else {
        ID_Recurso_OP = Select_Generico_Valor_SPR(QStringLiteral("Select ID_Recurso  From PR_Ordem_Producao_Processo"
                                                                 "  Where ID_Ordem_Producao = %1    and ID_Ordem_Producao_Proc = %2")
                                                      .arg(vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(ID_Ordem_Producao_Proc)))
                            .trimmed()
                            .toInt();
        lblID_Ordem_Producao->setText(QStringLiteral("Ordem de Produção : %1/%2").arg(ID_Ordem_Producao).arg(ID_Ordem_Producao_Proc));
    }
    // The flag splits the types in two: resource windows offer those marked 'N' and order windows
    // those marked 'S'. Shift start and shift end are left out of both, so neither can be chosen
    // for a new event here.
    Abrir_Tabela(cdsPR_Tipo_Evento, QStringLiteral("SPR"), QStringLiteral("dspPR_Tipo_Evento"),
                 QStringLiteral("Select ID_Tipo_Evento, Descricao_Tipo_Evento, Disponivel, Lancto_Somente_por_OP, Permitir_Alterar_Data_Lancto"
                                "  From PR_Tipo_Evento  Where Disponivel = 'S'    and Lancto_Somente_por_OP = '%1'"
                                "    and ID_Tipo_Evento Not In (%2, %3)  Order By Descricao_Tipo_Evento")
                     .arg(QString(Eventos_do_Recurso ? QLatin1Char('N') : QLatin1Char('S')), vx::sqlNumber(kPR_Inicio_Turno),
                          vx::sqlNumber(kPR_Final_Turno)));
    Carregar_Eventos();
}

// The process numbers narrow the list unless the window is for resource events without
// Eventos_Ordem_de_Producao; then zeros are passed in their place. Enviar_Evento uses the same
// condition to choose its command, so the two must change together.
void TfrmPR_Ordem_Producao_Processo_Evento::Carregar_Eventos()
{
    const bool daOrdem = !Eventos_do_Recurso || Eventos_Ordem_de_Producao;
    Abrir_Eventos_do_Recurso(cdsPR_Recurso_Evento, Sentenca_Eventos_do_Recurso(Recurso(), daOrdem ? ID_Ordem_Producao : 0,
                                                                                 daOrdem ? ID_Ordem_Producao_Proc : 0));
    dbgEventos->setColumns({
        {QStringLiteral("Descricao_Tipo_Evento"), QStringLiteral("Evento")},
        {QStringLiteral("Data_Inicio_Evento"), QStringLiteral("Início Evento")},
        {QStringLiteral("Data_Final_Evento"), QStringLiteral("Final Evento")},
        {QStringLiteral("ID_Ordem_Producao"), QStringLiteral("O.P."), 0, Eventos_do_Recurso},
        {QStringLiteral("ID_Ordem_Producao_Proc"), QStringLiteral("Proc"), 0, Eventos_do_Recurso},
        {QStringLiteral("Quantidade_Produzida"), QStringLiteral("Qtde Produzida"), 0, true, {}, QStringLiteral("0.000")},
        {QStringLiteral("Descricao_Entidade"), QStringLiteral("Usuário")},
        {QStringLiteral("Numero_Registro_Operador"), QStringLiteral("Registro Operador")},
        {QStringLiteral("Observacao_Evento"), QStringLiteral("Observação")},
    });
    // Called directly so that the return to browsing does not depend on whether opening the set
    // raises a scroll.
    cdsPR_Recurso_EventoAfterScroll();
}

// Copies the current row into the inputs and puts the buttons in browsing mode, so moving to
// another row during an inclusion abandons it. With no rows the inputs keep their contents, which
// is why Limpar_Campos_Evento runs before a reload. The operator's number is not touched.
void TfrmPR_Ordem_Producao_Processo_Evento::cdsPR_Recurso_EventoAfterScroll()
{
    if (btnIncluir_Evento == nullptr)
        return;
    const bool temLinhas = cdsPR_Recurso_Evento.active() && !cdsPR_Recurso_Evento.isEmpty();
    if (temLinhas) {
        DBCBPR_Tipo_Evento->setKeyValue(cdsPR_Recurso_Evento.fieldByName(QStringLiteral("ID_Tipo_Evento"))->value());
        edtObservacao_Evento->setText(cdsPR_Recurso_Evento.fieldByName(QStringLiteral("Observacao_Evento"))->asString());
        const vx::Field *inicio = cdsPR_Recurso_Evento.fieldByName(QStringLiteral("Data_Inicio_Evento"));
        if (!inicio->isNull()) {
            dtpData_Inicio_Evento->setDate(inicio->asDateTime().date());
            dtpHora_Inicio_Evento->setTime(inicio->asDateTime().time());
        } else {
            // A null start becomes the minimum date and midnight, the two values that confirming
            // treats as not filled in.
            dtpData_Inicio_Evento->setDate(dtpData_Inicio_Evento->minimumDate());
            dtpHora_Inicio_Evento->setTime(QTime(0, 0));
        }
    }
    btnIncluir_Evento->setEnabled(!Desabilitar_Edicao);
    btnConfirmar_Inclusao->setEnabled(false);
    btnCancelar_Inclusao->setEnabled(false);
    btnExcluir_Evento->setEnabled(temLinhas && !Desabilitar_Edicao);
    DBCBPR_Tipo_Evento->setEnabled(temLinhas && !Desabilitar_Edicao);
    edtObservacao_Evento->setEnabled(temLinhas && !Desabilitar_Edicao);
    dtpData_Inicio_Evento->setEnabled(true);
    dtpHora_Inicio_Evento->setEnabled(true);
}

// The buttons must change before the last call, because DBCBPR_Tipo_EventoChange returns at once
// unless Incluindo() is true. That call proposes a start for the type already in the box, usually
// the one copied from the current row, without waiting for the user to pick another.
void TfrmPR_Ordem_Producao_Processo_Evento::btnIncluir_EventoClick()
{
    btnIncluir_Evento->setEnabled(false);
    btnExcluir_Evento->setEnabled(false);
    btnConfirmar_Inclusao->setEnabled(true);
    btnCancelar_Inclusao->setEnabled(true);
    DBCBPR_Tipo_Evento->setEnabled(true);
    DBCBPR_Tipo_Evento->setFocus();
    DBCBPR_Tipo_EventoChange();
}

// The date is locked when either the new type or the type of the resource's last event forbids
// changing it. If the new type allows it but the last one is marked 'N', the count is 1 and the
// answer is true. With no last event, 0 takes its place in the list.
bool TfrmPR_Ordem_Producao_Processo_Evento::Verificar_Data_Lancamento_Bloqueada(int ID_Tipo_Evento) const
{
    const std::optional<TUltimo_Evento> ultimo = Ultimo_Evento_do_Recurso(Recurso());
    return Select_Generico_Valor_SPR(QStringLiteral("Select Count(*)  From PR_Tipo_Evento  Where ID_Tipo_Evento In (%1, %2)"
                                                    "    and Permitir_Alterar_Data_Lancto = 'N'")
                                         .arg(vx::sqlNumber(ID_Tipo_Evento), vx::sqlNumber(ultimo ? ultimo->ID_Tipo_Evento : 0)))
               .trimmed()
               .toInt()
           > 0;
}

// Proposes the start of the new event and decides whether the user may change it. It runs on every
// change of type, but does nothing while browsing, when the box merely follows the current row.
void TfrmPR_Ordem_Producao_Processo_Evento::DBCBPR_Tipo_EventoChange()
{
    if (!Incluindo())
        return;
    const int tipo = DBCBPR_Tipo_Evento->isEmptyValue() ? 0 : int(DBCBPR_Tipo_Evento->keyValue().toInt());
    const std::optional<TUltimo_Evento> ultimo = Ultimo_Evento_do_Recurso(Recurso());
    const QDateTime agora = vx::now();
    // One second after the last event's end, or after its start if it is still open: an end at
    // 10:00:00 gives 10:00:01, and an open event begun at 08:00:00 gives 08:00:01. Without the
    // extra second, the proposal for an open event would repeat that event's own start.
    const QDateTime horaUltimo = ultimo ? (ultimo->Final.isValid() ? ultimo->Final : ultimo->Inicio).addSecs(1) : agora;
    QDateTime proposta = agora;
    bool habilitados = true;
    // An offline resource gets the time following its last event, open to change. An online one
    // gets the current time, locked if either type forbids changes. Failing that, a last event
    // that has ended, or is a shift start, fixes the start right after it. Only an online resource
    // with no last event, or with another kind still open, gets the current time and may change
    // it.
    if (!Recurso_Online) {
        proposta = horaUltimo;
    } else if (Verificar_Data_Lancamento_Bloqueada(tipo)) {
        habilitados = false;
    } else if (ultimo && (ultimo->Final.isValid() || ultimo->ID_Tipo_Evento == kPR_Inicio_Turno)) {
        proposta = horaUltimo;
        habilitados = false;
    }
    dtpData_Inicio_Evento->setDate(proposta.date());
    // Milliseconds are dropped, as they are on confirming, so that starts are compared in whole
    // seconds.
    dtpHora_Inicio_Evento->setTime(QTime(proposta.time().hour(), proposta.time().minute(), proposta.time().second()));
    dtpData_Inicio_Evento->setEnabled(habilitados);
    dtpHora_Inicio_Evento->setEnabled(habilitados);
    // With no open shift the number already in the field stays, and the user can type another.
    if (Turno_Aberto(Recurso()))
        edtNumero_Registro_Operador->setText(QString::number(Registro_do_Operador_do_Turno(Recurso())));
    edtObservacao_Evento->setEnabled(true);
    // The field still held the observation of the current row. Changing the type again during the
    // inclusion also clears whatever was typed meanwhile.
    edtObservacao_Evento->clear();
}

// Looks only at the resource's latest production event, and answers true if it has no quantity and
// belongs to another process. Seen from process 2 of order 500, a latest event of 500/1 with
// quantity 0 is pending, while one of 500/2 is not. A null quantity counts as 0, and a resource
// with no production event has nothing pending.
bool TfrmPR_Ordem_Producao_Processo_Evento::Verificar_Producao_Pendente_Outro_Processo() const
{
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SPR(
        QStringLiteral("Select Top 1 IsNull(Quantidade_Produzida, 0), IsNull(ID_Ordem_Producao, 0), IsNull(ID_Ordem_Producao_Proc, 0)"
                       "  From PR_Recurso_Evento  Where ID_Recurso = %1    and ID_Tipo_Evento = %2  Order By Data_Inicio_Evento Desc")
            .arg(vx::sqlNumber(Recurso()), vx::sqlNumber(kPR_Evento_Producao)));
    if (linha.size() < 3)
        return false;
    return vx::strToDecimalDef(linha[0]) <= vx::Decimal()
           && (linha[1].trimmed().toInt() != ID_Ordem_Producao || linha[2].trimmed().toInt() != ID_Ordem_Producao_Proc);
}

void TfrmPR_Ordem_Producao_Processo_Evento::btnConfirmar_InclusaoClick()
{
    // Takes the focus from the field being typed in, so that a pending edit of the date or time is
    // settled before the values are read.
    btnConfirmar_Inclusao->setFocus();
    const int tipo = DBCBPR_Tipo_Evento->isEmptyValue() ? 0 : int(DBCBPR_Tipo_Evento->keyValue().toInt());
    // Returns nothing, which lets each check show its message, focus the control at fault and
    // leave the handler in a single statement. The first failing check ends the attempt, with the
    // inclusion still open.
    auto recusar = [](const char *texto, QWidget *controle) {
        vx::information(QString::fromUtf8(texto));
        controle->setFocus();
    };
    if (tipo <= 0)
        return recusar("Obrigatório selecionar um Evento para prosseguir", DBCBPR_Tipo_Evento);
    if (dtpData_Inicio_Evento->date() <= dtpData_Inicio_Evento->minimumDate())
        return recusar("Obrigatório informar a Data de Início do Evento", dtpData_Inicio_Evento);
    // Midnight stands for "not filled in", so the earliest time accepted is 00:00:01.
    if (dtpHora_Inicio_Evento->time() == QTime(0, 0))
        return recusar("Obrigatório informar a Hora de Início do Evento", dtpHora_Inicio_Evento);
    if (edtNumero_Registro_Operador->text().trimmed().isEmpty())
        return recusar("Obrigatório informar o Registro do Operador", edtNumero_Registro_Operador);
    const QTime hora = dtpHora_Inicio_Evento->time();
    const QDateTime inicio(dtpData_Inicio_Evento->date(), QTime(hora.hour(), hora.minute(), hora.second()));
    // These two checks apply only during an open shift. The first compares with the grid's current
    // row, the second with the resource's last event as looked up now. If that last event began at
    // 08:00:00, the second refuses 07:59:59 but lets 08:00:00 through.
    if (Turno_Aberto(Recurso())) {
        if (!cdsPR_Recurso_Evento.isEmpty()
            && cdsPR_Recurso_Evento.fieldByName(QStringLiteral("Data_Inicio_Evento"))->asDateTime() == inicio)
            return recusar("Não é permitida que a Data/Hora de Início do novo Evento seja idêntica a Data/Hora de Início do Evento anterior",
                           dtpHora_Inicio_Evento);
        if (const std::optional<TUltimo_Evento> ultimo = Ultimo_Evento_do_Recurso(Recurso()); ultimo && inicio < ultimo->Inicio)
            return recusar("Data/Hora informadas não podem ser inferiores a Data/Hora do Evento anterior", dtpData_Inicio_Evento);
    }
    // A window opened for an order first has the missing quantity of the other process recorded in
    // a modal window. Its success flag is read after it closes, and without success the new event
    // is not sent.
    if (ID_Ordem_Producao > 0 && Verificar_Producao_Pendente_Outro_Processo()) {
        TfrmPR_Prod_Lancto_Qtde_Produzida quantidade(this);
        quantidade.ID_Recurso_Lancto_Qtde_Produzida = Recurso();
        vx::showModal(quantidade);
        if (!quantidade.Registro_da_Qtde_Produzida_Efetuado_com_Sucesso) {
            vx::information(QStringLiteral("Quantidade Produzida não lançada corretamente. Favor verificar!!!"));
            return;
        }
    }
    if (!vx::confirm(QStringLiteral("Confirma a Inclusão do Evento?")))
        return;
    Enviar_Evento();
}

// Expects the checks of btnConfirmar_InclusaoClick to have passed, since it validates nothing
// itself. The order command adds the process numbers and carries ID_Recurso_OP, while the resource
// command carries ID_Recurso_Atual.
void TfrmPR_Ordem_Producao_Processo_Evento::Enviar_Evento()
{
    const bool daOrdem = !Eventos_do_Recurso || Eventos_Ordem_de_Producao;
    QDomDocument comando;
    Criar_Raiz_XML(comando, daOrdem ? QStringLiteral("atualizar_eventos_de_ordem_de_producao") : QStringLiteral("atualizar_evento_recurso"));
    const int tipo = int(DBCBPR_Tipo_Evento->keyValue().toInt());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_recurso"), QString::number(daOrdem ? ID_Recurso_OP : ID_Recurso_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_tipo_evento"), QString::number(tipo));
    Adicionar_Elemento_XML(comando, QStringLiteral("data_inicio_evento"),
                           vx::dateToStr(dtpData_Inicio_Evento->date()) + QLatin1Char(' ') + vx::timeToStr(dtpHora_Inicio_Evento->time()));
    // Anything past 200 characters is cut without notice, as the edit sets no limit of its own.
    Adicionar_Elemento_XML(comando, QStringLiteral("observacao_evento"), edtObservacao_Evento->text().trimmed().left(200));
    // This is the main window's current entity; the registration number typed by the user travels
    // separately below.
    Adicionar_Elemento_XML(comando, QStringLiteral("id_operador"), QString::number(frmMain->Entidade_Atual));
    if (daOrdem) {
        Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QString::number(ID_Ordem_Producao));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_proc"), QString::number(ID_Ordem_Producao_Proc));
    }
    Adicionar_Elemento_XML(comando, QStringLiteral("numero_registro_operador"), edtNumero_Registro_Operador->text().trimmed());
    Adicionar_Elemento_XML(comando, QStringLiteral("incluir"), QStringLiteral("-1"));
    // A refusal keeps the inclusion open with what was typed.
    const QString recusa = Texto_da_Recusa(Executar_Comando(Enviar_Comando_SPR, comando), QStringLiteral("mensagem_rejeicao"));
    if (!recusa.isEmpty()) {
        vx::information(recusa);
        return;
    }
    // Reached only when the refusal text is empty. The reload then shows the new event and ends
    // the inclusion.
    Limpar_Campos_Evento();
    Carregar_Eventos();
}

// Date, time and operator's number are left alone: a reload that finds rows rewrites the first
// two, and the number stays for the next event.
void TfrmPR_Ordem_Producao_Processo_Evento::Limpar_Campos_Evento()
{
    DBCBPR_Tipo_Evento->setKeyValue(vx::Value());
    edtObservacao_Evento->clear();
}

// Nothing has been sent at this point, so reloading is enough to restore the current row's values
// and the browsing buttons.
void TfrmPR_Ordem_Producao_Processo_Evento::btnCancelar_InclusaoClick()
{
    Limpar_Campos_Evento();
    Carregar_Eventos();
}

// Only an open event can go, that is, one whose end is null, and shift events are refused even
// when open. Both tests use the loaded row, so they reflect the last reload.
void TfrmPR_Ordem_Producao_Processo_Evento::btnExcluir_EventoClick()
{
    if (cdsPR_Recurso_Evento.isEmpty())
        return;
    const vx::Field *final = cdsPR_Recurso_Evento.fieldByName(QStringLiteral("Data_Final_Evento"));
    if (!final->isNull()) {
        vx::information(QStringLiteral("Exclusão de Evento não permitida, o mesmo encontra-se finalizado!"));
        return;
    }
    const qint64 tipo = cdsPR_Recurso_Evento.fieldByName(QStringLiteral("ID_Tipo_Evento"))->asInteger();
    if (tipo == kPR_Inicio_Turno || tipo == kPR_Final_Turno) {
        vx::information(QStringLiteral("Não é possível excluir este tipo de Evento!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma a Exclusão do Evento?")))
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("excluir_evento_recurso"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_recurso"), QString::number(Recurso()));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_tipo_evento"), QString::number(tipo));
    // The command carries no event number: resource, type and start together tell the server which
    // event to delete.
    Adicionar_Elemento_XML(comando, QStringLiteral("data_inicio_evento"),
                           vx::dateTimeToStr(cdsPR_Recurso_Evento.fieldByName(QStringLiteral("Data_Inicio_Evento"))->asDateTime()));
    const QString recusa = Texto_da_Recusa(Executar_Comando(Enviar_Comando_SPR, comando), QStringLiteral("mensagem_rejeicao"));
    if (!recusa.isEmpty())
        vx::information(recusa);
    // Unlike a refused inclusion, a refused deletion also reloads, as there is no typed data to
    // keep and the list may be out of date.
    Limpar_Campos_Evento();
    Carregar_Eventos();
}

void registerWindows_UfrmPR_Ordem_Producao_Processo_Evento()
{
    vx::registerWindow<TfrmPR_Ordem_Producao_Processo_Evento>(QStringLiteral("TfrmPR_Ordem_Producao_Processo_Evento"));
}
