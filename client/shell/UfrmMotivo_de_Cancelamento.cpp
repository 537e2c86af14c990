/*
 * Fills the cancellation dialog from its public fields at the moment it is shown, not when it is
 * built. The constructor only lays out empty labels and the memo; the show event then runs
 * FormShow, which composes the texts and looks up the description of the responsible user. A field
 * changed while the dialog is visible therefore reaches the screen only at the next show.
 */
#include "client/shell/UfrmMotivo_de_Cancelamento.h"

#include "client/shell/Consultas.h"

#include "platform/widgets/FormBuilder.h"

#include <QLabel>
#include <QPlainTextEdit>

TfrmMotivo_de_Cancelamento::TfrmMotivo_de_Cancelamento(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmMotivo_de_Cancelamento"));
    setWindowTitle(QStringLiteral("Informações"));
    vx::FormBuilder form(this);
    lblIdentificador_Processo = form.label(QStringLiteral("lblIdentificador_Processo"), QString());
    lblData_Cancelamento = form.label(QStringLiteral("lblData_Cancelamento"), QString());
    lblResp_Cancelamento = form.label(QStringLiteral("lblResp_Cancelamento"), QString());
    memoMotivo = form.add<QPlainTextEdit>(QStringLiteral("memoMotivo"), nullptr, QStringLiteral("Motivo do Cancelamento"));
    memoMotivo->setReadOnly(true);
    resize(420, 260);
}

void TfrmMotivo_de_Cancelamento::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TfrmMotivo_de_Cancelamento::FormShow()
{
    // A caption of blanks alone counts as unset, but one that is given is used untrimmed: its own
    // trailing space is what separates it from the value.
    const QString captionData = Caption_Label_Data.trimmed().isEmpty() ? QStringLiteral("Data do Cancelamento: ")
                                                                       : Caption_Label_Data;
    const QString captionResponsavel = Caption_Label_Responsavel.trimmed().isEmpty()
                                           ? QStringLiteral("Resp. Cancelamento: ")
                                           : Caption_Label_Responsavel;
    lblIdentificador_Processo->setText(Identificador_Processo);
    lblData_Cancelamento->setText(captionData + Data_Cancelamento);

    // The justification is appended on a new line, and an empty one adds no line break.
    QString memo = Motivo_Cancelamento;
    if (!Justificativa_Cancelamento.isEmpty())
        memo += QLatin1Char('\n') + Justificativa_Cancelamento;
    memoMotivo->setPlainText(memo);

    lblResp_Cancelamento->setText(captionResponsavel + Retornar_Descricao_Entidade(ID_Entidade_Resp_Cancelamento).trimmed());
}
