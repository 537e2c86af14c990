/*
 * Handles the two dialogs around cancelling a Carregamento: one asks for confirmation and a
 * reason, the other shows the date, reason and responsible person recorded in a dataset's current
 * row. Neither changes data; the first just returns the reason to its caller.
 */
#include "client/invoicing/Cancelamento_Carregamento.h"

#include "client/shell/UfrmMotivo_de_Cancelamento.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Format.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"

#include <QWidget>

// An empty result means the cancellation must not go on. It covers a declined confirmation, which
// is silent, and a cancelled or blank input, which shows the message; "   " is trimmed and counts
// as blank.
QString Pedir_Motivo_Cancelamento_Carregamento(const QString &Titulo)
{
    if (!vx::confirm(QStringLiteral("Confirma o cancelamento do Carregamento?")))
        return {};
    const QString motivo = vx::inputBox(Titulo, QStringLiteral("Informe o motivo :"), QString()).value_or(QString()).trimmed();
    if (motivo.isEmpty())
        vx::information(QStringLiteral("Deve ser informado o motivo do cancelamento!"));
    return motivo;
}

void Mostrar_Dados_Cancelamento_Carregamento(QWidget *Dono, qint64 ID_Carregamento, const vx::ClientDataSet &Tabela)
{
    const vx::Field *data = Tabela.fieldByName(QStringLiteral("Data_Cancelamento"));
    const vx::Field *responsavel = Tabela.fieldByName(QStringLiteral("ID_Resp_Cancelamento"));
    TfrmMotivo_de_Cancelamento motivo(Dono);
    motivo.Identificador_Processo = QStringLiteral("Carregamento: ") + QString::number(ID_Carregamento);
    // A null date is shown as empty text. In this format "nn" stands for minutes, since "mm" is
    // the month.
    motivo.Data_Cancelamento = data->isNull() ? QString() : vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), data->asDateTime());
    motivo.Motivo_Cancelamento = Tabela.fieldByName(QStringLiteral("Motivo_Cancelamento"))->asString().trimmed();
    // A null responsible person is passed as 0.
    motivo.ID_Entidade_Resp_Cancelamento = responsavel->isNull() ? 0 : int(responsavel->asInteger());
    vx::showModal(motivo);
}
