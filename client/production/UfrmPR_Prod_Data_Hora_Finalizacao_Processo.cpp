/*
 * Asks for the date and time at which a process ended and accepts them only if they come after the
 * latest event start for that process on the resource. The caller sets the three ID fields before
 * confirming, as the check queries by them. Each show proposes the current moment and resets
 * Confirmar, and only a successful confirmation sets it to true.
 */
#include "client/production/UfrmPR_Prod_Data_Hora_Finalizacao_Processo.h"

#include "client/shell/Select_Generico.h"

#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDateEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimeEdit>

TfrmPR_Prod_Data_Hora_Finalizacao_Processo::TfrmPR_Prod_Data_Hora_Finalizacao_Processo(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPR_Prod_Data_Hora_Finalizacao_Processo"));
    setWindowTitle(QStringLiteral("Data e Hora da Finalização Processo"));
    // Closed only through its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    vx::FormBuilder form(this);
    dtpData_Finalizacao = form.field<QDateEdit>(QStringLiteral("Data Finalizacao"), QStringLiteral("dtpData_Finalizacao"));
    dtpData_Finalizacao->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpData_Finalizacao->setCalendarPopup(true);
    // The zero date is the lowest date allowed, so btnCancelarClick can still store it in the
    // picker.
    dtpData_Finalizacao->setMinimumDate(Data_Zero());
    dtpHora_Finalizacao = form.field<QTimeEdit>(QStringLiteral("Hora Finalizacao"), QStringLiteral("dtpHora_Finalizacao"));
    dtpHora_Finalizacao->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    auto botoes = form.row();
    botoes.stretch();
    btnConfirmar = botoes.button(QStringLiteral("btnConfirmar"), QStringLiteral("&Confirmar"), [this] { btnConfirmarClick(); });
    btnCancelar = botoes.button(QStringLiteral("btnCancelar"), QStringLiteral("C&ancelar"), [this] { btnCancelarClick(); });
}

QDate TfrmPR_Prod_Data_Hora_Finalizacao_Processo::Data_Zero() { return QDate(1899, 12, 30); }

void TfrmPR_Prod_Data_Hora_Finalizacao_Processo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restoring the window must not replace what the user has already typed with the current time.
    if (event->spontaneous())
        return;
    const QDateTime agora = vx::now();
    dtpData_Finalizacao->setDate(agora.date());
    // Rebuilt from hour, minute and second to drop the milliseconds, which the picker does not
    // display.
    dtpHora_Finalizacao->setTime(QTime(agora.time().hour(), agora.time().minute(), agora.time().second()));
    Confirmar = false;
}

bool TfrmPR_Prod_Data_Hora_Finalizacao_Processo::Data_Hora_Anterior_ao_Ultimo_Evento(const QDateTime &Momento) const
{
    // Max over no rows yields null, which gives no date, and the function then returns false.
    const QString inicio = Select_Generico_Valor_SPR(
        QStringLiteral("Select Max(Data_Inicio_Evento)  From PR_Recurso_Evento  Where ID_Recurso = %1    and ID_Ordem_Producao = %2"
                       "    and ID_Ordem_Producao_Proc = %3")
            .arg(vx::sqlNumber(ID_Recurso_Atual), vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(ID_Ordem_Producao_Proc)));
    const std::optional<QDateTime> ultimo = vx::replyDateTime(inicio.trimmed());
    // An equal moment is refused too: with a latest start of 14:30:00, 14:30:00 is rejected and
    // 14:30:01 passes.
    return ultimo && Momento <= *ultimo;
}

void TfrmPR_Prod_Data_Hora_Finalizacao_Processo::btnConfirmarClick()
{
    // The zero date stands for a date not filled in.
    if (dtpData_Finalizacao->date() <= Data_Zero()) {
        vx::information(QStringLiteral("Obrigatório informar a Data de Finalização do Processo"));
        dtpData_Finalizacao->setFocus();
        return;
    }
    // Exactly midnight counts as a time not filled in, so the earliest time accepted on a day is
    // 00:00:01.
    if (dtpHora_Finalizacao->time() == QTime(0, 0)) {
        vx::information(QStringLiteral("Obrigatório informar a Hora de Finalização do Processo"));
        dtpHora_Finalizacao->setFocus();
        return;
    }
    // Last of the checks, as it needs a complete moment and a query to the server.
    if (Data_Hora_Anterior_ao_Ultimo_Evento(QDateTime(dtpData_Finalizacao->date(), dtpHora_Finalizacao->time()))) {
        vx::information(QStringLiteral("Data/Hora informadas não podem ser inferiores a Data/Hora do Evento anterior"));
        dtpData_Finalizacao->setFocus();
        return;
    }
    Confirmar = true;
    accept();
}

void TfrmPR_Prod_Data_Hora_Finalizacao_Processo::btnCancelarClick()
{
    // The date is overwritten before closing, so the proposed current date cannot be taken for an
    // answer.
    dtpData_Finalizacao->setDate(Data_Zero());
    reject();
}

void registerWindows_UfrmPR_Prod_Data_Hora_Finalizacao_Processo()
{
    vx::registerWindow<TfrmPR_Prod_Data_Hora_Finalizacao_Processo>(QStringLiteral("TfrmPR_Prod_Data_Hora_Finalizacao_Processo"));
}
