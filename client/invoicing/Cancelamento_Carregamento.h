#pragma once
// The cancellation steps a loading and its items share: asking for the reason, and showing the
// cancellation data of a cancelled row (both tables keep them in the same columns).

#include <QString>

class QWidget;
namespace vx {
class ClientDataSet;
}

// Asks "Confirma o cancelamento do Carregamento?" and then the reason in an input box titled
// Titulo; the trimmed reason, or empty when the user said no or typed none (then told so).
QString Pedir_Motivo_Cancelamento_Carregamento(const QString &Titulo);

// Shows TfrmMotivo_de_Cancelamento with the current row's Data_Cancelamento, Motivo_Cancelamento
// and ID_Resp_Cancelamento, for "Carregamento: " + the loading's number.
void Mostrar_Dados_Cancelamento_Carregamento(QWidget *Dono, qint64 ID_Carregamento, const vx::ClientDataSet &Tabela);
