/*
 * Lets the operator record the start or the end of a shift for one production resource. The opener
 * picks the mode through Inicio_Turno and Final_Turno and names the resource in ID_Recurso_Atual;
 * showEvent takes these before FormShow prepares the inputs, and the insert button reads them
 * again. The click handler checks the typed values first, then the state of the resource, and at
 * the end of a shift may open the quantity dialog. One XML command is sent after that, and the
 * dialog is accepted only if no refusal text comes back.
 */
#include "client/production/UfrmPR_Prod_Inicio_Fim_Turno.h"

#include "client/production/Producao_Comandos.h"
#include "client/production/Producao_Eventos.h"
#include "client/production/UfrmPR_Prod_Lancto_Qtde_Produzida.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimeEdit>

TfrmPR_Prod_Inicio_Fim_Turno::TfrmPR_Prod_Inicio_Fim_Turno(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPR_Prod_Inicio_Fim_Turno"));
    setWindowTitle(QStringLiteral("Início e Final de Turno"));
    vx::FormBuilder form(this);
    dtpData_Inicio_Evento = form.field<QDateEdit>(QStringLiteral("Data Evento"), QStringLiteral("dtpData_Inicio_Evento"));
    dtpData_Inicio_Evento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpData_Inicio_Evento->setCalendarPopup(true);
    // The minimum date doubles as "no date": the click handler refuses a date equal to it, so
    // changing it here also changes what counts as not informed.
    dtpData_Inicio_Evento->setMinimumDate(QDate(1899, 12, 30));
    dtpHora_Inicio_Evento = form.field<QTimeEdit>(QStringLiteral("Hora Evento"), QStringLiteral("dtpHora_Inicio_Evento"));
    dtpHora_Inicio_Evento->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    edtNumero_Registro_Operador = form.field<QLineEdit>(QStringLiteral("Registro Operador"), QStringLiteral("edtNumero_Registro_Operador"));
    edtNumero_Registro_Operador->setMaxLength(9);
    edtObservacao_Evento = form.field<QLineEdit>(QStringLiteral("Observação"), QStringLiteral("edtObservacao_Evento"));
    edtObservacao_Evento->setMaxLength(200);
    edtObservacao_Evento->setMinimumWidth(400);
    auto botoes = form.row();
    botoes.stretch();
    btnInserir_Evento = botoes.button(QStringLiteral("btnInserir_Evento"), QStringLiteral("&Inserir Evento"), [this] { btnInserir_EventoClick(); });
}

void TfrmPR_Prod_Inicio_Fim_Turno::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Running FormShow again then would overwrite the date and time already typed.
    if (event->spontaneous())
        return;
    // The properties have to be in the fields before FormShow, which uses Final_Turno and
    // ID_Recurso_Atual to fill in the operator.
    vx::takeProperty(this, "Inicio_Turno", Inicio_Turno);
    vx::takeProperty(this, "Final_Turno", Final_Turno);
    vx::takeProperty(this, "ID_Recurso_Atual", ID_Recurso_Atual);
    FormShow();
}

void TfrmPR_Prod_Inicio_Fim_Turno::FormShow()
{
    dtpData_Inicio_Evento->setDate(vx::today());
    // Midnight stands for "not informed" and is refused on insertion, so the operator has to enter
    // a time.
    dtpHora_Inicio_Evento->setTime(QTime(0, 0));
    if (frmMain->Recurso_Atual <= 0) {
        vx::information(QStringLiteral("Não há recurso de produção definido para utilização desta funcionalidade!"));
        return;
    }
    // The end of a shift proposes the operator registered for the shift; at the start the box is
    // left for the operator to fill in.
    if (Final_Turno)
        edtNumero_Registro_Operador->setText(QString::number(Registro_do_Operador_do_Turno(ID_Recurso_Atual)));
}

void TfrmPR_Prod_Inicio_Fim_Turno::btnInserir_EventoClick()
{
    if (!vx::confirm(QStringLiteral("Confirma os dados") + (Inicio_Turno ? QStringLiteral(" de início de turno ") : QStringLiteral(" de final de turno "))
                     + QStringLiteral("informados?")))
        return;
    if (dtpData_Inicio_Evento->date() <= dtpData_Inicio_Evento->minimumDate()) {
        vx::information(QStringLiteral("Obrigatório informar a Data do Evento"));
        dtpData_Inicio_Evento->setFocus();
        return;
    }
    const QTime hora = dtpHora_Inicio_Evento->time();
    // The time is rebuilt without milliseconds, so 00:00:00.500 still counts as midnight and as
    // not informed.
    if (QTime(hora.hour(), hora.minute(), hora.second()) == QTime(0, 0)) {
        vx::information(QStringLiteral("Obrigatório informar a Hora do Evento"));
        dtpHora_Inicio_Evento->setFocus();
        return;
    }
    if (edtNumero_Registro_Operador->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar o Registro do Operador"));
        edtNumero_Registro_Operador->setFocus();
        return;
    }
    // A new shift may not start over an open one; the check is skipped at the end of a shift,
    // where an open start is expected.
    if (Inicio_Turno && Turno_Aberto(ID_Recurso_Atual)) {
        vx::information(QStringLiteral("Existe um Evento de Início de Turno em aberto. Finalize o Turno antes de iniciar um novo!!!"));
        return;
    }
    const QDateTime momento(dtpData_Inicio_Evento->date(), QTime(hora.hour(), hora.minute(), hora.second()));
    if (Final_Turno) {
        // Without an earlier event there is nothing to compare. With one at 14:00:00, an end at
        // 13:59:59 is refused and one at exactly 14:00:00 passes.
        if (const std::optional<TUltimo_Evento> ultimo = Ultimo_Evento_do_Recurso(ID_Recurso_Atual); ultimo && momento < ultimo->Inicio) {
            vx::information(QStringLiteral("Data/Hora informadas não podem ser inferiores a Data/Hora do Evento anterior"));
            dtpData_Inicio_Evento->setFocus();
            return;
        }
        // A pending quantity has to be recorded before the shift end is sent. The quantity dialog
        // sends its own command, so an accepted quantity stays recorded even if the shift end is
        // refused afterwards.
        if (Verificar_Producao_Nao_Lancada_no_Recurso(ID_Recurso_Atual)) {
            TfrmPR_Prod_Lancto_Qtde_Produzida quantidade(this);
            quantidade.ID_Recurso_Lancto_Qtde_Produzida = ID_Recurso_Atual;
            vx::showModal(quantidade);
            if (!quantidade.Registro_da_Qtde_Produzida_Efetuado_com_Sucesso) {
                vx::information(QStringLiteral("Quantidade Produzida não lançada corretamente. Favor verificar!!!"));
                return;
            }
        }
    }
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("atualizar_evento_inicio_final_turno"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_recurso"), QString::number(ID_Recurso_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_tipo_evento"), QString::number(Inicio_Turno ? kPR_Inicio_Turno : kPR_Final_Turno));
    const QString texto = vx::dateToStr(momento.date()) + QLatin1Char(' ') + vx::timeToStr(momento.time());
    Adicionar_Elemento_XML(comando, QStringLiteral("data_inicio_evento"), texto);
    // The end of a shift is an event with no duration: its start and end carry the same text. A
    // shift start is sent without an end date.
    if (!Inicio_Turno)
        Adicionar_Elemento_XML(comando, QStringLiteral("data_final_evento"), texto);
    Adicionar_Elemento_XML(comando, QStringLiteral("observacao_evento"), edtObservacao_Evento->text().trimmed().left(200));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_operador"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("numero_registro_operador"), edtNumero_Registro_Operador->text().trimmed());
    // A refusal keeps the window open with what was typed.
    const QString recusa = Texto_da_Recusa(Executar_Comando(Enviar_Comando_SPR, comando), QStringLiteral("mensagem_rejeicao"));
    if (!recusa.isEmpty()) {
        vx::information(recusa);
        return;
    }
    accept();
}

void registerWindows_UfrmPR_Prod_Inicio_Fim_Turno()
{
    vx::registerWindow<TfrmPR_Prod_Inicio_Fim_Turno>(QStringLiteral("TfrmPR_Prod_Inicio_Fim_Turno"));
}
